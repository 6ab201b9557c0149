// The pick-list popup of choice fields: its window, its keys, and what the
// field gets from it, on the in-memory screen with keys pushed into the queue.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "tests/forms/forms_test_support.h"

namespace {

// Keys the user types only after the popup has been rebuilt: served by the
// idle hook once everything typed ahead has been read or thrown away.
std::deque<int16_t> later_keys;
void type_later() {
    push_key(later_keys.empty() ? KC_ESC : later_keys.front());
    if (!later_keys.empty()) later_keys.pop_front();
}

// What the screen showed when the popup asked for its first key.
struct PopupView {
    bool seen = false;
    int16_t window = -1;
    WindowRecord record{};  // its title is gone with the window: see `title`
    std::string title;
    std::vector<uint8_t> screen;
    uint8_t ch(int r, int c) const { return screen[(r * 80 + c) * 2]; }
    uint8_t attr(int r, int c) const { return screen[(r * 80 + c) * 2 + 1]; }
    std::string text(int r, int c, int n) const {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(ch(r, c + i));
        return s;
    }
} view;

int16_t watch_popup(int16_t key) {
    if (!view.seen) {
        view.seen = true;
        view.window = current_window;
        if (const WindowRecord* r = get_window_record(current_window)) {
            view.record = *r;
            view.title = r->title ? r->title : "";
        }
        view.screen.assign(video_memory(), video_memory() + 4000);
    }
    return key;
}

class PickList : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        view = PopupView{};
        later_keys.clear();
        use_page_keys_for_lists();
        form_window = create_window(0, 0, 24, 79, "MULESET  Version 1.8");
    }

    // A list with `count` entries named "entry 1" ... and coded "1" ...
    ChoiceItem* numbered_list(const char* header, int count) {
        names.emplace_back(header);
        ChoiceItem* list = append_choice(nullptr, names.back().c_str(), "");
        for (int i = 1; i <= count; ++i) {
            names.push_back("entry " + std::to_string(i));
            codes.push_back(std::to_string(i));
        }
        for (int i = 0; i < count; ++i)
            append_choice(list, names[names.size() - count + i].c_str(),
                          codes[codes.size() - count + i].c_str());
        lists.push_back(list);
        return list;
    }
    Field* choice_field(char* variable, uint16_t flags, ChoiceItem* list) {
        EXPECT_EQ(0,
                  define_form_field_ex(form, USE_DEFAULT, 9, 22, variable, "", nullptr, nullptr, nullptr,
                                       USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, flags, list, nullptr, nullptr));
        return form->last_field;
    }
    int16_t form_window = -1;
    std::deque<std::string> names, codes;  // deque: the strings must not move
};

TEST_F(PickList, ProtocolPopupPlaceBorderTitleAndHighlight) {
    ChoiceItem* list = list_of(protocol_list);
    const std::vector<uint8_t> before = screen_snapshot();
    key_filter = watch_popup;
    keys({KC_ENTER});
    ChoiceItem* picked = nullptr;
    EXPECT_EQ(1, pick_from_list(list, &picked));
    ASSERT_NE(nullptr, picked);
    EXPECT_STREQ("A", picked->code);

    ASSERT_TRUE(view.seen);
    const WindowRecord& w = view.record;
    EXPECT_EQ(10, w.top);
    EXPECT_EQ(10, w.left);
    EXPECT_EQ(21, w.bottom) << "ten entries inside a border";
    EXPECT_EQ(42, w.right) << "as wide as the title, the longest text";
    EXPECT_EQ(WF_OPEN | WF_BORDER | WF_VISIBLE | WF_SCROLLBARS, w.flags);
    EXPECT_EQ("Use <PGUP> and <PGDN> to select", view.title);
    EXPECT_EQ(0xC9, view.ch(10, 10));
    EXPECT_EQ(0xBC, view.ch(21, 42));
    EXPECT_EQ("Use <PGUP> and <PGDN> to select", view.text(10, 11, 31));
    EXPECT_EQ("ASCII", view.text(11, 11, 5));
    EXPECT_EQ("Kermit (PCBoard/Columbia U)", view.text(20, 11, 27));
    for (int c = 11; c <= 41; ++c) {
        EXPECT_EQ(w.active_field_attr, view.attr(11, c)) << "entry 1 highlighted, column " << c;
        EXPECT_EQ(w.text_attr, view.attr(12, c)) << "entry 2 plain, column " << c;
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), video_memory()))
        << "the popup is gone and the screen is as it was";
    EXPECT_EQ(form_window, current_window);
}

TEST_F(PickList, ProgramsStepWithPageKeys) {
    ChoiceItem* list = list_of(protocol_list);
    struct {
        std::vector<int16_t> keys;
        int16_t result;
        const char* code;
        int beeps;
    } cases[] = {
        {{KC_PGDN, KC_PGDN, KC_PGUP, KC_ENTER}, 2, "X", 0},
        {{KC_PGUP, KC_ENTER}, 1, "A", 1},                // no wrap at the top
        {{KC_CTRL_END, KC_PGDN, KC_ENTER}, 10, "K", 1},  // a page is ten here
        {{KC_CTRL_END, KC_CTRL_HOME, KC_CTRL_HOME, KC_ENTER}, 1, "A", 1},
        {{KC_F1, KC_ENTER}, 1, "A", 0},  // other extended keys: silent
        {{KC_PGDN, KC_UP}, PICK_PREV_FIELD, "X", 0},
        {{KC_DOWN}, PICK_NEXT_FIELD, "A", 0},
        {{KC_PGDN, KC_ESC}, PICK_ESCAPE, "X", 0},
    };
    for (const auto& c : cases) {
        keys(c.keys);
        const int bells = memory_bell_count();
        ChoiceItem* picked = nullptr;
        EXPECT_EQ(c.result, pick_from_list(list, &picked));
        ASSERT_NE(nullptr, picked);
        EXPECT_STREQ(c.code, picked->code) << "the current entry's item";
        EXPECT_EQ(c.beeps, memory_bell_count() - bells);
        EXPECT_EQ(0, key_queue_count);
    }
}

TEST_F(PickList, CharacterKeyIsGivenBack) {
    ChoiceItem* list = list_of(protocol_list);
    keys({'q', KC_ENTER});
    ChoiceItem* picked = nullptr;
    EXPECT_EQ(PICK_TYPED, pick_from_list(list, &picked));
    ASSERT_EQ(2, key_queue_count);
    EXPECT_EQ(KC_ENTER, get_key());
    EXPECT_EQ('q', get_key()) << "given back behind what was already waiting";
}

TEST_F(PickList, CtrlEnterEndsThePopupOnlyWhenSwitchedOn) {
    ChoiceItem* list = list_of(protocol_list);
    ChoiceItem* picked = nullptr;
    keys({KC_CTRL_ENTER});
    EXPECT_EQ(PICK_TYPED, pick_from_list(list, &picked));
    EXPECT_EQ(1, key_queue_count);
    key_queue_count = 0;

    pick_accept_ends_form = 1;
    keys({KC_CTRL_ENTER});
    EXPECT_EQ(PICK_ACCEPT, pick_from_list(list, &picked));
    EXPECT_EQ(0, key_queue_count);
}

TEST_F(PickList, PopupIsMovedBackOntoTheScreen) {
    ChoiceItem* list = numbered_list("20 75 4 T", 6);  // entries are 7 wide
    key_filter = watch_popup;
    keys({KC_ENTER});
    ChoiceItem* picked = nullptr;
    EXPECT_EQ(1, pick_from_list(list, &picked));
    EXPECT_EQ(19, view.record.top);
    EXPECT_EQ(24, view.record.bottom);
    EXPECT_EQ(71, view.record.left);
    EXPECT_EQ(79, view.record.right);
}

// The screen as it was when Enter reached the popup.
std::vector<uint8_t> screen_at_enter;
int16_t watch_enter(int16_t key) {
    if (key == KC_ENTER) screen_at_enter.assign(video_memory(), video_memory() + 4000);
    return key;
}

TEST_F(PickList, LongListScrollsToTheHighlightAndMarksThePosition) {
    ChoiceItem* list = numbered_list("0 0 5 T", 12);  // rows 1-5 inside the border
    key_filter = watch_enter;
    keys({KC_CTRL_END, KC_CTRL_END, KC_ENTER});
    ChoiceItem* picked = nullptr;
    EXPECT_EQ(11, pick_from_list(list, &picked));
    ASSERT_FALSE(screen_at_enter.empty());
    auto ch = [](int r, int c) { return screen_at_enter[(r * 80 + c) * 2]; };
    auto attr = [](int r, int c) { return screen_at_enter[(r * 80 + c) * 2 + 1]; };
    std::string bottom_row;
    for (int c = 1; c <= 8; ++c) bottom_row += char(ch(5, c));
    EXPECT_EQ("entry 11", bottom_row) << "the view follows the highlight";
    EXPECT_NE(attr(5, 1), attr(4, 1)) << "entry 11 highlighted, entry 10 not";
    EXPECT_EQ(border_sets[0][10], ch(4, 0)) << "position mark on the left border";
}

TEST_F(PickList, OneLinePopupHasNoBorderAndWraps) {
    ChoiceItem* list = numbered_list("5 5 1 T", 3);
    key_filter = watch_popup;
    keys({KC_PGUP, KC_ENTER});
    ChoiceItem* picked = nullptr;
    EXPECT_EQ(3, pick_from_list(list, &picked));
    EXPECT_EQ(WF_OPEN | WF_VISIBLE | WF_SCROLLBARS, view.record.flags);
    EXPECT_EQ(5, view.record.top);
    EXPECT_EQ(5, view.record.bottom);
    EXPECT_EQ(11, view.record.right);
    EXPECT_EQ("entry 1", view.text(5, 5, 7));

    keys({KC_PGDN, KC_ENTER});
    EXPECT_EQ(2, pick_from_list(list, &picked));
    keys({KC_PGUP, KC_PGDN, KC_PGDN, KC_ENTER});  // 3, then round to 1, then 2
    EXPECT_EQ(2, pick_from_list(list, &picked));
}

TEST_F(PickList, PageStepsStopAtTheEnds) {
    ChoiceItem* list = numbered_list("0 0 10 5 T", 12);
    ChoiceItem* picked = nullptr;
    keys({KC_CTRL_END, KC_ENTER});
    EXPECT_EQ(12, pick_from_list(list, &picked)) << "from 5 by a page of 10 stops at 12";
    keys({KC_CTRL_HOME, KC_ENTER});
    EXPECT_EQ(1, pick_from_list(list, &picked));
    keys({KC_PGDN, KC_PGDN, KC_CTRL_HOME, KC_ENTER});
    EXPECT_EQ(1, pick_from_list(list, &picked));
}

TEST_F(PickList, UnusableListIsRefusedWithABeep) {
    const char* const header_only[] = {"0 0 5 T", "", nullptr};
    ChoiceItem* good = numbered_list("0 0 5 T", 3);
    ChoiceItem bad_magic = *good;
    bad_magic.magic = 0;
    struct {
        const char* what;
        ChoiceItem* list;
        int16_t error;
    } cases[] = {
        {"no list", nullptr, FORM_ERR_NOT_CHOICE_LIST},
        {"not a list", &bad_magic, FORM_ERR_NOT_CHOICE_LIST},
        {"no entries", list_of(header_only), FORM_ERR_NO_SUCH_CHOICE},
        {"initial entry past the end", numbered_list("0 0 5 4 T", 3), FORM_ERR_NO_SUCH_CHOICE},
        {"initial entry 0", numbered_list("0 0 5 0 T", 3), FORM_ERR_NO_SUCH_CHOICE},
    };
    for (const auto& c : cases) {
        keys({KC_ENTER});
        const int bells = memory_bell_count();
        last_error = 0;
        ChoiceItem* picked = good;
        EXPECT_EQ(PICK_NO_POPUP, pick_from_list(c.list, &picked)) << c.what;
        EXPECT_EQ(nullptr, picked) << c.what;
        EXPECT_EQ(c.error, last_error) << c.what;
        EXPECT_EQ(1, memory_bell_count() - bells) << c.what;
        EXPECT_EQ(1, key_queue_count) << c.what << ": no key read";
        EXPECT_EQ(1, open_count) << c.what << ": no window made";
        key_queue_count = 0;
    }
}

TEST_F(PickList, PopupWithoutRoomIsRefusedWithABeep) {
    ChoiceItem* too_long = numbered_list("0 0 999 T", 30);
    std::string wide(79, 'w');
    const char* const too_wide_array[] = {"0 0 5 T", "", wide.c_str(), "w", nullptr};
    ChoiceItem* too_wide = list_of(too_wide_array);
    ChoiceItem* fits = numbered_list("0 0 5 T", 3);
    ChoiceItem* picked = nullptr;
    for (ChoiceItem* list : {too_long, too_wide}) {
        const int bells = memory_bell_count();
        EXPECT_EQ(PICK_NO_POPUP, pick_from_list(list, &picked));
        EXPECT_EQ(nullptr, picked);
        EXPECT_EQ(1, memory_bell_count() - bells);
    }
    while (open_count < 50) ASSERT_GE(create_window(0, 0, 2, 2, nullptr), 0);
    const int bells = memory_bell_count();
    EXPECT_EQ(PICK_NO_POPUP, pick_from_list(fits, &picked)) << "no free window";
    EXPECT_EQ(1, memory_bell_count() - bells);
}

TEST_F(PickList, PickStoresTheCodeIntoTheFieldPaddedWithBlanks) {
    char variable[] = "ab";
    Field* field = choice_field(variable, FF_TEXT | FF_CHOICE_ONLY, list_of(protocol_list));
    keys({KC_PGDN, KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_field(form, field));
    EXPECT_STREQ("X ", field->text);
    EXPECT_STREQ("ab", variable) << "stored only with the form";
}

TEST_F(PickList, PopupOpensOnTheEntryOfTheFieldsValue) {
    ChoiceItem* protocols = list_of(protocol_list);
    for (const char* const* pair = protocol_list + 2; *pair; pair += 2) {
        char variable[2];
        std::strcpy(variable, pair[1]);
        Field* field = choice_field(variable, FF_TEXT | FF_CHOICE_ONLY, protocols);
        keys({KC_ENTER});
        EXPECT_EQ(KC_ENTER, read_field(form, field));
        EXPECT_STREQ(pair[1], field->text) << "Enter keeps " << pair[0];
    }
    struct {
        const char* header;
        const char* value;
        const char* after_enter;
    } cases[] = {
        {"0 0 999 T", "2 ", "2 "},  // the code as the field holds it, blank-padded
        {"0 0 999 T", "2x", "1 "},  // no entry's code: the initial entry
        {"0 0 999 3 T", "9 ", "3 "},
        {"0 0 999 3 T", "1 ", "1 "},  // the value's entry wins over the header's
    };
    for (const auto& c : cases) {
        char variable[3];
        std::strcpy(variable, c.value);
        Field* field = choice_field(variable, FF_TEXT | FF_CHOICE_ONLY, numbered_list(c.header, 4));
        keys({KC_ENTER});
        EXPECT_EQ(KC_ENTER, read_field(form, field));
        EXPECT_STREQ(c.after_enter, field->text) << c.header << " over " << c.value;
    }
}

TEST_F(PickList, NumberFieldOpensOnTheEntryOfItsValue) {
    const char* const amounts[] = {"0 0 5 T", "", "seven", "7", "twelve and a half", "12.5", nullptr};
    double amount = 12.5;
    ASSERT_EQ(0, define_form_field_ex(form, USE_DEFAULT, 3, 3, &amount, "###.##", nullptr, nullptr, nullptr,
                                      USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_DOUBLE, list_of(amounts),
                                      nullptr, nullptr));
    keys({KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_field(form, form->last_field));
    EXPECT_STREQ(" 12.50", form->last_field->text);
}

TEST_F(PickList, FieldResultForEachWayOutOfThePopup) {
    char variable[] = "O";
    Field* field = choice_field(variable, FF_TEXT | FF_CHOICE_ONLY, list_of(protocol_list));
    struct {
        std::vector<int16_t> keys;
        int16_t accept_switch;
        int16_t result;
    } cases[] = {
        {{KC_UP}, 0, KC_UP},
        {{KC_DOWN}, 0, KC_DOWN},
        {{KC_PGDN, KC_ESC}, 0, KC_ESC},
        {{KC_CTRL_ENTER}, 1, KC_CTRL_ENTER},
    };
    for (const auto& c : cases) {
        pick_accept_ends_form = c.accept_switch;
        keys(c.keys);
        EXPECT_EQ(c.result, read_field(form, field));
        EXPECT_STREQ("O", field->text) << "nothing picked";
    }
}

TEST_F(PickList, LetterInChoiceOnlyFieldRebuildsThePopupAndDropsTypeAhead) {
    char variable[] = "O";
    Field* field = choice_field(variable, FF_TEXT | FF_CHOICE_ONLY, list_of(protocol_list));
    keys({'q', 'w', KC_ENTER});
    memory_feed_key(KC_ENTER);  // typed ahead on the keyboard too
    later_keys = {KC_PGDN, KC_ENTER};
    idle_hook = type_later;
    EXPECT_EQ(KC_ENTER, read_field(form, field));
    EXPECT_STREQ("F", field->text) << "one step from the value's entry in a new popup";
    EXPECT_EQ(0, memory_chars_left());
}

TEST_F(PickList, CtrlEnterInLISTMULEsPopupIsThrownAwayLikeALetter) {
    char variable[] = "O";
    Field* field = choice_field(variable, FF_TEXT | FF_CHOICE_ONLY, list_of(protocol_list));
    keys({KC_CTRL_ENTER});
    later_keys = {KC_PGDN, KC_PGDN, KC_ENTER};
    idle_hook = type_later;
    EXPECT_EQ(KC_ENTER, read_field(form, field));
    EXPECT_STREQ("B", field->text) << "two steps from the value's entry";
}

TEST_F(PickList, LetterInOpenChoiceFieldGoesToTheEditor) {
    char variable[] = "ab";
    ChoiceItem* list = list_of(protocol_list);
    EXPECT_EQ(0,
              define_form_field_ex(form, USE_DEFAULT, 9, 22, variable, "xx", nullptr, nullptr, nullptr,
                                   USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_TEXT, list, nullptr, nullptr));
    keys({'q'});
    memory_feed_key(KC_ENTER);
    EXPECT_EQ(KC_ENTER, read_field(form, form->last_field));
    EXPECT_STREQ("qb", form->last_field->text) << "the letter is the editor's first key";
}

TEST_F(PickList, ChoiceFieldWithoutAPopupIsPassedOverOrTyped) {
    char only[] = "O";
    Field* choice_only = choice_field(only, FF_TEXT | FF_CHOICE_ONLY, numbered_list("0 0 999 T", 30));
    keys({KC_ENTER});
    EXPECT_EQ(0, read_field(form, choice_only)) << "like a field that cannot be read";
    EXPECT_STREQ("O", choice_only->text);
    EXPECT_EQ(1, key_queue_count) << "no key read";
    key_queue_count = 0;

    char open[] = "ab";
    Field* typed = choice_field(open, FF_TEXT, numbered_list("0 0 999 T", 30));
    keys({'z', KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_field(form, typed));
    EXPECT_STREQ("zb", typed->text);
}

TEST_F(PickList, NumberFieldTakesTheCodeAtItsPointAndViewOnlyFieldsStillPick) {
    const char* const amounts[] = {"0 0 5 T", "", "seven", "7", "twelve and a half", "12.5", nullptr};
    ChoiceItem* list = list_of(amounts);
    double amount = 3.25;
    ASSERT_EQ(0,
              define_form_field_ex(form, USE_DEFAULT, 3, 3, &amount, "###.##", nullptr, nullptr, nullptr,
                                   USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_DOUBLE, list, nullptr, nullptr));
    keys({KC_PGDN, KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_field(form, form->last_field));
    EXPECT_STREQ(" 12.50", form->last_field->text);

    char view_only[] = "ab";
    Field* field = choice_field(view_only, FF_TEXT | 90, list);
    keys({KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_field(form, field));
    EXPECT_STREQ("7 ", field->text) << "the list makes no access test";
}

TEST(PickListCode, PutChoiceCodeAlignsAtThePoint) {
    struct {
        const char* text;
        const char* code;
        const char* after;
    } cases[] = {
        {"123", "7", "  7"},     {"12.50", "3.5", " 3.50"}, {"12.50", "7", " 7.00"},
        {"123", "45678", "678"}, {"1.5", ".25", " .2"},     {"12.5", "", "  .0"},
    };
    for (const auto& c : cases) {
        char text[16];
        std::strcpy(text, c.text);
        EXPECT_EQ(0, put_choice_code(text, c.code));
        EXPECT_STREQ(c.after, text) << c.code << " into " << c.text;
    }
}

TEST(PickListHeader, NumbersAndTitle) {
    struct {
        const char* header;
        int16_t top, left, max_visible, initial;
        const char* title;
    } cases[] = {
        {"10 10 10 Use <PGUP> and <PGDN> to select", 10, 10, 10, 1, "Use <PGUP> and <PGDN> to select"},
        {"3 4 5 6 Title", 3, 4, 5, 6, "Title"},
        {"Just a title", 0, 0, 999, 1, "Just a title"},
        {"7 8 - <x>", 7, 8, 999, 1, "x>"},
        {"1 2", 1, 2, 999, 1, ""},
        {"", 0, 0, 999, 1, ""},
    };
    for (const auto& c : cases) {
        const ListHeader h = read_list_header(c.header);
        EXPECT_EQ(c.top, h.top) << c.header;
        EXPECT_EQ(c.left, h.left) << c.header;
        EXPECT_EQ(c.max_visible, h.max_visible) << c.header;
        EXPECT_EQ(c.initial, h.initial) << c.header;
        EXPECT_STREQ(c.title, h.title) << c.header;
    }
}

}  // namespace

// The protocol popup's entries are on rows 11 to 20, columns 11 to 41.
class PickListMouse : public PickList {
protected:
    void TearDown() override {
        memory_clear_input();
        PickList::TearDown();
    }
};

TEST_F(PickListMouse, AClickTakesTheEntryUnderIt) {
    ChoiceItem* list = list_of(protocol_list);
    ChoiceItem* picked = nullptr;
    memory_feed_mouse(KC_MOUSE_CLICK, 13, 41);
    EXPECT_EQ(3, pick_from_list(list, &picked));
    EXPECT_EQ(picked, list->next->next->next);
    const struct { int row, col; } outside[] = {{10, 20}, {21, 20}, {15, 10}, {15, 42}, {2, 2}};
    for (const auto& cell : outside) {
        memory_feed_mouse(KC_MOUSE_CLICK, cell.row, cell.col);
        memory_feed_key(KC_PGDN);
        memory_feed_key(KC_ENTER);
        EXPECT_EQ(2, pick_from_list(list, &picked))
            << "nothing for a click at " << cell.row << "," << cell.col;
    }
    EXPECT_EQ(0, memory_bell_count());
}

TEST_F(PickListMouse, TheWheelStepsAndStopsQuietlyAtTheEnds) {
    ChoiceItem* list = numbered_list("0 0 5 T", 12);  // rows 1-5 inside the border
    ChoiceItem* picked = nullptr;
    memory_feed_mouse(KC_MOUSE_WHEEL_UP, 3, 3);
    for (int i = 0; i < 7; ++i) memory_feed_mouse(KC_MOUSE_WHEEL_DOWN, 3, 3);
    memory_feed_mouse(KC_MOUSE_WHEEL_UP, 3, 3);
    memory_feed_key(KC_ENTER);
    EXPECT_EQ(7, pick_from_list(list, &picked));
    EXPECT_EQ(0, memory_bell_count());
    for (int i = 0; i < 13; ++i) memory_feed_mouse(KC_MOUSE_WHEEL_DOWN, 3, 3);
    memory_feed_mouse(KC_MOUSE_CLICK, 1, 1);  // the view shows entries 8 to 12
    EXPECT_EQ(8, pick_from_list(list, &picked));
    EXPECT_EQ(0, memory_bell_count());
}
