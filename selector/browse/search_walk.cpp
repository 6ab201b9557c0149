// The walk from the highlight to the next line that holds the search text,
// leaving the page as a walk of single steps would.
#include "screen/screen.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"
#include "selector/browse/search_internal.h"

namespace {

struct Walk {
    LineNode* LineNode::*ahead;
    LineNode* LineNode::*behind;
    int16_t edge_row;  // the row past which the page scrolls
    int16_t row_step;
    int16_t scroll;
};

constexpr Walk BACKWARD = {&LineNode::prev, &LineNode::next, 0, -1, SCROLL_DOWN};
constexpr Walk FORWARD = {&LineNode::next, &LineNode::prev, LAST_PAGE_ROW, 1, SCROLL_UP};

// One line further: within the page the row moves; at its edge the page
// scrolls a row and the new line is drawn on the edge row.
void step(const Walk& walk) {
    current_line = current_line->*walk.ahead;
    if (page_row != walk.edge_row) {
        page_row = static_cast<int16_t>(page_row + walk.row_step);
    } else {
        scroll_in_line(main_window, walk.scroll, current_line);
    }
}

}  // namespace

// The lines are tested first without drawing. Of the steps to the line found
// only the last page's worth change what the page shows: every earlier row
// has been scrolled off by then. So the earlier steps just move the row, and
// the last ones are taken as a line-by-line walk takes them.
bool walk_to_match(SearchDirection direction) {
    const Walk& walk = direction == SearchDirection::backward ? BACKWARD : FORWARD;
    LineNode* found = nullptr;
    long steps = 0;
    for (LineNode* line = current_line->*walk.ahead; line != nullptr; line = line->*walk.ahead) {
        ++steps;
        if (line_holds_text(line->text, search_text)) {
            found = line;
            break;
        }
    }
    if (found == nullptr) return false;
    const long replayed = steps < PAGE_ROWS ? steps : PAGE_ROWS;
    LineNode* line = found;
    for (long i = 0; i < replayed; ++i) line = line->*walk.behind;
    const long row = page_row + walk.row_step * (steps - replayed);
    current_line = line;
    page_row = static_cast<int16_t>(row < 0 ? 0 : row > LAST_PAGE_ROW ? LAST_PAGE_ROW : row);
    for (long i = 0; i < replayed; ++i) step(walk);
    return true;
}
