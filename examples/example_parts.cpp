// PARTS, a small workshop parts list in the style of the DOS programs this
// library came from: a main menu, a scrolling browse window, a form with
// text, numeric and choice fields, validators, a message for every field on
// the status line and help on F1, a search prompt read at the cursor, a key
// filter (Alt-X and Ctrl-C leave from anywhere), an idle hook that totals the
// stock while the user thinks, and a shell started from the menu.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/forms.h"
#include "screen/screen.h"

namespace {

struct Part {
    char number[9];        // "AAA-9999"
    char description[25];  // 24 characters, padded with blanks
    int16_t quantity;
    double price;
    char bin[2];  // a letter from bin_choices
};

constexpr int MOST_PARTS = 40;
Part parts[MOST_PARTS] = {
    {"BLT-0006", "Hex bolt M6 x 30", 1200, 0.12, "A"},
    {"BLT-0008", "Hex bolt M8 x 40", 850, 0.21, "A"},
    {"NUT-0006", "Hex nut M6", 2400, 0.04, "A"},
    {"NUT-0008", "Hex nut M8", 1900, 0.06, "A"},
    {"WSH-0006", "Washer 6 mm", 3000, 0.02, "B"},
    {"WSH-0008", "Washer 8 mm", 2600, 0.03, "B"},
    {"SCR-0435", "Wood screw 4 x 35", 5000, 0.03, "B"},
    {"SCR-0550", "Wood screw 5 x 50", 3500, 0.05, "B"},
    {"BRG-6202", "Ball bearing 6202", 40, 3.80, "C"},
    {"BRG-6204", "Ball bearing 6204", 25, 4.95, "C"},
    {"BLT-1260", "V-belt A 1260", 12, 7.40, "C"},
    {"GSK-0100", "Gasket 100 mm", 60, 1.15, "C"},
    {"FUS-0005", "Fuse 5 A slow", 300, 0.35, "D"},
    {"FUS-0010", "Fuse 10 A slow", 250, 0.35, "D"},
    {"REL-0024", "Relay 24 V two-way", 18, 6.20, "D"},
    {"SWT-0250", "Toggle switch 250 V", 30, 2.45, "D"},
    {"CBL-0150", "Cable 3 x 1.5 per metre", 400, 0.85, "E"},
    {"CBL-0250", "Cable 3 x 2.5 per metre", 220, 1.30, "E"},
    {"TAP-0019", "Insulating tape 19 mm", 75, 0.90, "E"},
    {"GLV-0009", "Work gloves size 9", 48, 2.10, "F"},
};
int part_count = 20;

// Header (top row, left column, rows shown, title), then name and code pairs.
// clang-format off
const char* const bin_choices[] = {
    "9 44 6 Pick a bin with <END> and <HOME>", "",
    "A  Bolts and nuts", "A",
    "B  Washers and screws", "B",
    "C  Bearings and belts", "C",
    "D  Electrical", "D",
    "E  Cable and tape", "E",
    "F  Safety", "F",
    nullptr,
};
// clang-format on

// What F1 explains: the library hands a field's help to the help hook as
// help_context, and the menu sets its own.
struct HelpText {
    const char* text;
};
HelpText menu_help{"Up and Down choose, Enter or the first letter starts. Alt-X or Ctrl-C leaves PARTS."};
HelpText number_help{"Three letters for the kind of part, a dash, four digits: BLT-0006."};
HelpText description_help{"What the part is, as the supplier names it."};
HelpText quantity_help{"How many are in stock, 0 to 32,767."};
HelpText price_help{"The price of one, above 0."};
HelpText bin_help{"The bin the part is kept in; pick it from the list."};

int16_t status_window;
bool leave_asked = false;  // by Alt-X or Ctrl-C, seen by every loop
int totalled = 0;          // parts the idle hook has added up so far
double stock_value = 0;

// --- Status line, idle hook, key filter, help hook --------------------------

void show_stock_value() {
    char text[24];
    std::snprintf(text, sizeof text, "Stock %14.2f", stock_value);
    window_print_at(status_window, 0, 41, text);
}

// Adds up one part per call, so that a key is never kept waiting, and stops
// itself when all are counted.
void total_one_part() {
    if (totalled == 0) stock_value = 0;
    if (totalled < part_count) {
        stock_value += parts[totalled].quantity * parts[totalled].price;
        ++totalled;
        return;
    }
    show_stock_value();
    idle_hook = nullptr;
}

void total_again() {
    totalled = 0;
    window_print_at(status_window, 0, 41, "Stock     counting..");
    idle_hook = total_one_part;
}

// Alt-X and Ctrl-C (key 3, as set_ctrl_c_key makes it) leave from anywhere:
// every loop and form ends as on Esc, and the menu then asks.
int16_t leave_keys(int16_t key) {
    if (key != KC_ALT_X && key != 3) return key;
    leave_asked = true;
    return key_escape;
}

void show_help() {
    const HelpText* help = static_cast<const HelpText*>(help_context);
    int16_t window = create_window_ex(8, 14, 14, 65, "HELP", WF_BORDER | WF_VISIBLE | WF_WRAP, 0, 0);
    print_at(0, 0, help->text);
    print_at(4, 0, "Press a key to go on.");
    get_key();
    close_window(window);
}

bool ask(const char* question) {
    int16_t window = create_window_ex(11, 24, 13, 55, nullptr, WF_BORDER | WF_VISIBLE | WF_CURSOR, 0, 0);
    print_at(0, 2, question);
    leave_asked = false;
    int16_t key;
    while ((key = get_key()) != 'y' && key != 'Y' && key != 'n' && key != 'N' && key != key_escape) beep();
    close_window(window);
    leave_asked = false;
    return key == 'y' || key == 'Y';
}

// --- The part form ----------------------------------------------------------

int16_t number_complete(char* text, Form*) {
    for (int i = 0; text[i] != '\0'; ++i) {
        if (text[i] != ' ') continue;
        show_message("Part numbers: 3 letters, dash, 4 digits.", -1);
        beep();
        return static_cast<int16_t>(i + 1);  // editing goes on at the gap
    }
    return 0;
}

int16_t price_above_zero(char* text, Form*) {
    if (std::atof(text) > 0) return 0;
    show_message("A price must be above 0.", -1);
    beep();
    return 1;
}

void define_part_field(int16_t row, const char* label, FieldVariable variable, const char* picture,
                       FieldValidateFn validate, const char* message, HelpText* help, uint16_t flags,
                       ChoiceItem* choices = nullptr) {
    print_at(row, 2, label);
    define_field_ex(row, 19, variable, picture, validate, message, help, USE_DEFAULT, USE_DEFAULT,
                    USE_DEFAULT, flags, choices);
}

// The form over one part; true when it was stored.
bool edit_part(Part& part, ChoiceItem* bins) {
    int16_t window = create_window(5, 8, 18, 65, "PART");
    define_part_field(1, "Part number ....", part.number, "AAA-9999", number_complete,
                      "Three letters, a dash, four digits.", &number_help, FF_TEXT);
    define_part_field(3, "Description ....", part.description, nullptr, nullptr, "What the part is.",
                      &description_help, FF_TEXT);
    define_part_field(5, "Quantity .......", &part.quantity, "##,###", nullptr, "How many are in stock.",
                      &quantity_help, FF_INT | FF_CLEAR_ON_TYPE);
    define_part_field(7, "Unit price .....", &part.price, "$#,###.##", price_above_zero, "The price of one.",
                      &price_help, FF_DOUBLE | FF_CLEAR_ON_TYPE);
    define_part_field(9, "Bin ............", part.bin, "X", nullptr, "The bin it is kept in.", &bin_help,
                      FF_TEXT | FF_CHOICE_ONLY, bins);
    print_at(11, 2, "Enter next  Up back  Ctrl-Enter store  Esc cancel");
    const int16_t key = read_fields();
    close_window(window);
    if (key == key_escape) return false;
    total_again();
    return true;
}

// --- Browse window ----------------------------------------------------------

void print_part_row(int16_t window, int index) {
    const Part& p = parts[index];
    char line[56];
    std::snprintf(line, sizeof line, " %s  %-24.24s %6d %8.2f %s", p.number, p.description, p.quantity,
                  p.price, p.bin);
    window_print_at(window, static_cast<int16_t>(index), 0, line);
}

void browse_parts(ChoiceItem* bins) {
    int16_t window =
        create_window_ex(2, 1, 21, 56, "PARTS LIST", WF_BORDER | WF_VISIBLE | WF_SCROLLBARS, MOST_PARTS, 0);
    const int16_t width = window_interior_cols(window);
    const int16_t page = window_interior_rows(window);
    for (int i = 0; i < part_count; ++i) print_part_row(window, i);
    show_message("Enter edits, Esc goes back to the menu.", -1);
    const WindowRecord* record = get_window_record(window);
    int current = 0;
    while (!leave_asked) {
        paint_list_row(window, static_cast<int16_t>(current), 0, record->active_field_attr, width);
        const int16_t key = get_key();
        paint_list_row(window, static_cast<int16_t>(current), 0, record->text_attr, width);
        int next = current;
        if (key == key_escape) break;
        if (key == KC_UP) next = current - 1;
        if (key == KC_DOWN) next = current + 1;
        if (key == KC_PGUP) next = current - page;
        if (key == KC_PGDN) next = current + page;
        if (key == KC_HOME || key == KC_CTRL_PGUP) next = 0;
        if (key == KC_END || key == KC_CTRL_PGDN) next = part_count - 1;
        if (key == KC_ENTER) {
            if (edit_part(parts[current], bins)) print_part_row(window, current);
            continue;
        }
        if (next < 0) next = 0;
        if (next > part_count - 1) next = part_count - 1;
        if (next == current) beep();
        current = next;
    }
    show_message(" ", -1);
    close_window(window);
}

// --- Menu entries -----------------------------------------------------------

void add_part(ChoiceItem* bins) {
    if (part_count == MOST_PARTS) {
        show_message("The list is full.", -1);
        beep();
        return;
    }
    Part& part = parts[part_count];
    part = Part{"   -    ", "                        ", 0, 0.0, "A"};
    if (edit_part(part, bins)) ++part_count;
}

void find_part(ChoiceItem* bins) {
    int16_t window = create_window_ex(16, 20, 18, 60, "FIND", WF_BORDER | WF_VISIBLE | WF_CURSOR, 0, 0);
    char wanted[9] = "        ";
    print_at(0, 2, "Part number: ");
    const int16_t key = read_at_cursor(wanted, "XXX-9999");
    close_window(window);
    if (key == key_escape) return;
    for (int i = 0; i < part_count; ++i) {
        if (std::strcmp(parts[i].number, wanted) != 0) continue;
        edit_part(parts[i], bins);
        return;
    }
    char message[40];
    std::snprintf(message, sizeof message, "No part %s.", wanted);
    show_message(message, -1);
    beep();
}

void shell_to_dos() {
    const char* shell = std::getenv("SHELL");
    run_shell_command(shell != nullptr && *shell != '\0' ? shell : "/bin/sh");
}

// --- Main menu --------------------------------------------------------------

const char* const menu_entries[] = {" Browse parts ", " Add a part   ", " Find a part  ", " Shell to DOS ",
                                    " Quit         "};
constexpr int MENU_SIZE = 5;

// The entry chosen with Enter or its first letter; the last (Quit) for Esc.
int choose_from_menu(int16_t window, int& current) {
    const WindowRecord* record = get_window_record(window);
    const int16_t width = window_interior_cols(window);
    help_context = &menu_help;
    for (;;) {
        paint_list_row(window, static_cast<int16_t>(current), 0, record->active_field_attr, width);
        int16_t key = get_key();
        paint_list_row(window, static_cast<int16_t>(current), 0, record->text_attr, width);
        if (key == key_escape || key == KC_ENTER) {
            help_context = nullptr;
            return key == KC_ENTER && !leave_asked ? current : MENU_SIZE - 1;
        }
        if (key == KC_UP || key == KC_DOWN) {
            current = (current + (key == KC_UP ? MENU_SIZE - 1 : 1)) % MENU_SIZE;
            continue;
        }
        if (key >= 'a' && key <= 'z') key = static_cast<int16_t>(key - 'a' + 'A');
        int found = 0;
        while (found < MENU_SIZE && menu_entries[found][1] != key) ++found;
        if (found == MENU_SIZE) {
            beep();
            continue;
        }
        current = found;
        help_context = nullptr;
        return found;
    }
}

// Text fields edit their variable at the length of its string, as on DOS.
void pad_with_blanks(char* text, size_t size) {
    for (size_t i = std::strlen(text); i + 1 < size; ++i) text[i] = ' ';
    text[size - 1] = '\0';
}

}  // namespace

int main() {
    for (int i = 0; i < part_count; ++i) pad_with_blanks(parts[i].description, sizeof parts[i].description);
    console_write("PARTS  Version 2.1  The workshop's parts list\n");
    set_ctrl_c_key(1);  // Ctrl-C is a key here, as on DOS
    start_windows(1);
    key_filter = leave_keys;
    help_hook = show_help;
    ChoiceItem* bins = build_choice_list(bin_choices);
    int16_t title = create_window_ex(0, 0, 0, 79, nullptr, WF_VISIBLE, 0, 0);
    print_at(0, 1, "PARTS  Version 2.1");
    status_window = create_window_full(24, 0, 24, 79, nullptr, WF_VISIBLE, 0, 0, 1, ' ');
    window_print_at(status_window, 0, 62, "F1 Help Alt-X Quit");
    set_message_window(status_window);
    total_again();

    int16_t menu = create_window(3, 56, 9, 71, "MENU");
    for (int16_t i = 0; i < MENU_SIZE; ++i) print_at(i, 0, menu_entries[i]);
    int current = 0;
    for (;;) {
        const int entry = choose_from_menu(menu, current);
        if (entry == 0) browse_parts(bins);
        if (entry == 1) add_part(bins);
        if (entry == 2) find_part(bins);
        if (entry == 3) shell_to_dos();
        if ((entry == MENU_SIZE - 1 || leave_asked) && ask("Leave PARTS? (Y/N)")) break;
        select_window(menu);
    }
    close_window(menu);
    close_window(status_window);
    close_window(title);
    end_windows(1);
    free_choice_list(bins);
    // The closing message goes to the normal screen, below what was there.
    console_printf("PARTS ended with %d parts in the list.\n", part_count);
    return 0;
}
