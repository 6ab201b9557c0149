// LISTMULE's own code: the Settings record and settings file, the line list
// and its loading, and the transfer script writer.
#pragma once
#include "selector/settings.h"
#include "selector/line_list.h"
#include "selector/script_writer.h"
