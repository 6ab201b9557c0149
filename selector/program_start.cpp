// LISTMULE from its command line to the browse loop: the banner, the list's
// path, the windows and the settings form, the start of the load behind the
// splash, and the out-of-memory notice that fits the screen it appears on.
#include "selector/program_start.h"

#include <cctype>
#include <cstring>

#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/browse/browse_loop.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"
#include "selector/browse/statistics.h"
#include "selector/command_line.h"
#include "selector/list/list_loader.h"
#include "selector/list/memory_reserve.h"
#include "selector/settings/program_versions.h"
#include "selector/settings/settings_form.h"

namespace {

CommandLine command_line;

constexpr const char* VERSION_TITLE = "LISTMULE  Version " LISTMULE_OWN_VERSION;
constexpr const char* OLD_PCBOARD_LABEL = "Are you using a version of PCBoard <14.0 ? ";
constexpr uint16_t MAIN_WINDOW_FLAGS = WF_VISIBLE | WF_CURSOR | WF_EFFECT_EXPLODE;
constexpr uint16_t BORDER_STYLE_SINGLE = 0x0020;
// The other five are created hidden, to appear only when shown.
constexpr uint16_t HIDDEN_WINDOW_FLAGS = WF_BORDER | WF_CURSOR | BORDER_STYLE_SINGLE | WF_EFFECT_EXPLODE;

void reset_program_state() {
    settings = listmule_defaults;
    std::memset(search_text, ' ', SEARCH_TEXT_SIZE - 1);
    search_text[SEARCH_TEXT_SIZE - 1] = '\0';
    selected_count = 0;
    selected_bytes = 0;
    list_cut_at_line = 0;
}

void show_banner() {
    console_printf("\n%s\n", VERSION_TITLE);
    console_printf("Compiled on %s.\n", __DATE__);
}

std::string list_path(FILE* console_input) {
    if (command_line.has_path) return command_line.path;
    console_write("\nPlease enter file containing PCBoard file list:");
    return read_word(console_input);
}

void create_program_windows() {
    main_window = create_window_ex(0, 0, 24, 79, "", MAIN_WINDOW_FLAGS, 25, 80);
    default_flags = HIDDEN_WINDOW_FLAGS;
    form_window = create_window(0, 0, 24, 79, VERSION_TITLE);
    backward_window = create_window(10, 10, 12, 70, "BACKWARD SEARCH");
    forward_window = create_window(10, 10, 12, 70, "FORWARD SEARCH");
    statistics_window = create_statistics_window();
    help_window = create_window(7, 10, 22, 70, "HELP");
}

void show_splash() {
    select_window(main_window);
    print_at(10, 36, "ListMule");
    print_at(14, 33, "Please Wait...");
    update_screen();  // a long list loads for a while behind it
}

// The pick list of the settings form steps with PgDn and PgUp, and F2 has
// to reach the browse loop instead of starting a window move.
void set_program_keys() {
    key_list_next = KC_PGDN;
    key_list_prev = KC_PGUP;
    set_move_key(0);
}

// Set once the list is on the screen: memory may then run out while the rest
// of a long list is read behind it.
bool list_shown = false;

// With the screen active the notice appears at the cursor, as console
// output did there, or over the status line once the list is shown; the key
// is read from the console. Keys typed before the notice appeared were meant
// for the browse screen and are kept for it, and the screen is put back as
// it was.
void screen_out_of_memory_notice() {
    queue_typed_keys();
    if (list_shown) set_hardware_cursor(STATUS_ROW, 0);
    console_write("All of file not read in...press any key to continue");
    if (console_read_char() == 0) console_read_char();  // an extended key comes as two
    flush_window_down(main_window);
    update_cursor(current_window);
}

void take_list_attributes() {
    const WindowRecord* record = get_window_record(main_window);
    text_attr = record->text_attr;
    active_field_attr = record->active_field_attr;
}

}  // namespace

std::string read_word(FILE* in) {
    int ch = std::fgetc(in);
    while (ch != EOF && std::isspace(ch)) ch = std::fgetc(in);
    std::string word;
    while (ch != EOF && !std::isspace(ch)) {
        word += static_cast<char>(ch);
        ch = std::fgetc(in);
    }
    return word;
}

int listmule_run(int argc, char** argv, FILE* console_input) {
    reset_program_state();
    const int status = parse_command_line(argc, argv, command_line);
    if (status >= 0) return status;
    auto_start = auto_start_entry(command_line);
    every_skipped_line = command_line.verbose;
    show_banner();
    const std::string path = list_path(console_input);
    FILE* list_file = open_file_list(path.c_str());
    if (list_file == nullptr) return 1;
    start_windows(1);
    create_program_windows();
    read_settings(settings);
    select_window(form_window);
    // The form keeps pointers into the list until the run ends.
    ChoiceItem* const protocols = build_protocol_list();
    define_settings_form(settings, protocols, OLD_PCBOARD_LABEL);
    show_splash();
    list_shown = false;
    hold_memory_reserve();  // given back when the load ends, however it ends
    start_file_list(list_file, screen_out_of_memory_notice);
    list_cut_at_line = file_list_cut_at_line();
    set_program_keys();
    clear_window();
    show_status_line();
    take_list_attributes();
    list_shown = true;
    const int result = browse_list();
    free_choice_list(protocols);
    return result;
}
