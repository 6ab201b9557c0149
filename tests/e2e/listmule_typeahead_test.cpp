// Keys typed ahead on LISTMULE's browse screen: all answered, the screen
// drawn once they are, and that screen the one the keys give one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "listmule_session.h"

namespace {

#ifdef LISTMULE_PATH

constexpr int LIST_LINES = 3000;

std::string numbered_list() {
    std::vector<std::string> lines;
    for (int n = 1; n <= LIST_LINES; ++n)
        lines.push_back(pcb_line(("F" + std::to_string(n) + ".ZIP").c_str(), n * 10, "a file"));
    return lines_text(lines);
}

struct Seen {
    std::vector<std::pair<char32_t, int>> cells;
    int cursor_row = -1, cursor_col = -1, bells = -1;
    size_t bytes = 0;  // sent for the keys
};

Seen after_keys(const std::vector<VTermKey>& typed, bool at_once) {
    TerminalSession t(LISTMULE_PATH, with(numbered_list(), nullptr));
    Seen seen;
    if (!t.wait_idle()) {
        ADD_FAILURE() << t.failure();
        return seen;
    }
    const size_t start = t.bytes_received();
    if (at_once) {
        t.send_keys(typed);
        EXPECT_TRUE(t.wait_idle()) << t.failure();
    } else {
        keys(t, typed);
    }
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            seen.cells.emplace_back(t.cell(r, c).ch, pc_attribute_of(t.cell(r, c)));
    seen.cursor_row = t.cursor_row();
    seen.cursor_col = t.cursor_col();
    seen.bells = t.bell_count();
    seen.bytes = t.bytes_received() - start;
    EXPECT_TRUE(t.running()) << "a key typed ahead ended the program\n" << t.dump();
    return seen;
}

// Marks, moves in and across pages, both ends and a bell, several
// thousand bytes of keys: more than one read of the terminal.
std::vector<VTermKey> many_keys() {
    std::vector<VTermKey> typed;
    for (int i = 0; i < 80; ++i) typed = typed + std::vector<VTermKey>{VTERM_KEY_INS, VTERM_KEY_DOWN};
    return typed + times(VTERM_KEY_PAGEDOWN, 20) + times(VTERM_KEY_UP, 20) +
           std::vector<VTermKey>{VTERM_KEY_INS} + std::vector<VTermKey>{VTERM_KEY_END, VTERM_KEY_DOWN} +
           times(VTERM_KEY_PAGEUP, 5) + std::vector<VTermKey>{VTERM_KEY_HOME, VTERM_KEY_UP} +
           times(VTERM_KEY_DOWN, 20) + std::vector<VTermKey>{VTERM_KEY_INS};
}

TEST(ListmuleTypeahead, KeysTypedAtOnceEndOnTheScreenTheyGiveOneByOne) {
    const std::vector<VTermKey> typed = many_keys();
    const Seen at_once = after_keys(typed, true);
    const Seen one_by_one = after_keys(typed, false);
    EXPECT_EQ(at_once.cells, one_by_one.cells);
    EXPECT_EQ(at_once.cursor_row, one_by_one.cursor_row);
    EXPECT_EQ(at_once.cursor_col, one_by_one.cursor_col);
    EXPECT_EQ(at_once.bells, one_by_one.bells);
    // Not a picture for every key: the screen is drawn while no key waits.
    EXPECT_LT(at_once.bytes * 2, one_by_one.bytes);
}

#endif

}  // namespace
