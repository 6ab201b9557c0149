// What the selector tests share: the scratch-file helpers, and letting go of
// the loaded list.
#pragma once
#include "selector/line_list.h"
#include "tests/support/scratch_files.h"

// The program keeps its list to the end; a test that loads one list after
// another lets go of each.
inline void free_line_list()
{
    for (LineNode *node = line_list_head; node != nullptr;) {
        LineNode *next = node->next;
        delete node;
        node = next;
    }
    line_list_head = nullptr;
}
