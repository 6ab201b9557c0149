/*
 * Splits a list's header item into popup numbers and a title, with defaults for numbers left out.
 */
#include <cstdio>

#include "forms/pick_list.h"

ListHeader read_list_header(const char* header) {
    int numbers[4] = {0, 0, 999, 1};  // what a header that gives fewer numbers gets
    // Scanning stops at the first non-number: "5 10 Colour" gives 5, 10, 999, 1.
    std::sscanf(header, "%d %d %d %d ", &numbers[0], &numbers[1], &numbers[2], &numbers[3]);
    const char* title = header;
    while (*title != '\0' && !((*title >= 'A' && *title <= 'Z') || (*title >= 'a' && *title <= 'z')))
        ++title;
    return ListHeader{static_cast<int16_t>(numbers[0]), static_cast<int16_t>(numbers[1]),
                      static_cast<int16_t>(numbers[2]), static_cast<int16_t>(numbers[3]), title};
}
