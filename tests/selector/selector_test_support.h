// What the selector tests share: the scratch-file helpers and the line list.
#pragma once
#include "selector/list/line_list.h"
#include "tests/support/scratch_files.h"
