// LISTMULE's own code, over the settings both programs share: the line list
// and its loading, and the transfer script writer.
#pragma once
#include "selector/line_list.h"
#include "selector/script_writer.h"
#include "selector/settings/settings.h"
