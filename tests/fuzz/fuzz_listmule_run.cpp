// LISTMULE's whole run on the in-memory screen from any settings file, file
// list and keys: it must end with one of its exit statuses, print nothing a
// terminal would act on, leave no temporary behind, and every transfer
// script it writes must keep the terminal program's rules.
//
// Input: an option byte, the settings file (its length in the byte before
// it), the number of keys and a byte for each, then the file list.
#include <dirent.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "screen/key_codes.h"
#include "selector/list/list_loader.h"
#include "selector/program_start.h"
#include "selector/settings/settings.h"
#include "tests/selector/script_rules.h"
#include "tests/support/fresh_library.h"
#include "tests/support/scratch_files.h"

namespace {

enum Option : uint8_t {
    SETTINGS_FILE = 1,  // a listmule.cnf at all
    VERBOSE = 2,        // --verbose
};

// The keys that do something somewhere in the program; any other byte is
// typed as that character.
constexpr int16_t COMMAND_KEYS[] = {
    KC_INS,
    KC_DOWN,
    KC_UP,
    KC_PGDN,
    KC_PGUP,
    KC_HOME,
    KC_END,
    KC_CTRL_HOME,
    KC_CTRL_END,
    KC_ENTER,
    KC_CTRL_ENTER,
    KC_ESC,
    KC_F1,
    KC_F2,
    KC_F3,
    KC_F4,
    KC_DEL,
    KC_BACKSPACE,
    KC_LEFT,
    KC_RIGHT,
    KC_TAB,
    KC_MOUSE_CLICK,
    KC_MOUSE_DOUBLE_CLICK,
    KC_MOUSE_WHEEL_UP,
    KC_MOUSE_WHEEL_DOWN,
    ' ',
    '?',
    'u',
    'y',
    'n',
    'a',
    'l',
};
constexpr size_t COMMAND_KEY_COUNT = sizeof COMMAND_KEYS / sizeof COMMAND_KEYS[0];

// Bytes 0 to 31 choose a command key. A separator typed into a name field,
// or read from the settings, could name a file anywhere (the names are found
// in any case): the run is kept inside its directory.
int16_t key_of(uint8_t byte) {
    if (byte < COMMAND_KEY_COUNT) return COMMAND_KEYS[byte];
    return byte == '/' || byte == '\\' ? '_' : byte;
}

std::string settings_file_from(FuzzInput& in) {
    std::string image = in.counted(SETTINGS_FILE_SIZE + 16);
    const size_t names[][2] = {{2, 42}, {44, 84}};  // script_name, list_name
    for (const auto& name : names)
        for (size_t at = name[0]; at < name[1] && at < image.size(); ++at)
            if (image[at] == '/' || image[at] == '\\') image[at] = '_';
    return image;
}

std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> names;
    DIR* listing = opendir(dir.c_str());
    while (const dirent* entry = readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    closedir(listing);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    use_utf8_locale();
    keep_standard_output();
    forget_standard_output();
    const std::string run = fresh_run_directory();
    FuzzInput in(data, size);
    const uint8_t options = in.byte();
    const std::string settings_image = settings_file_from(in);
    const int key_count = in.byte();
    start_fresh_library();
    memory_clear_input();
    for (int i = 0; i < key_count; ++i) memory_feed_key(key_of(in.byte()));
    write_file(run + "/files.lst", in.rest());
    if (options & SETTINGS_FILE) write_file(run + "/listmule.cnf", settings_image);

    std::string args[] = {"listmule", "files.lst", "--verbose"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), nullptr};
    char* old_dir = getcwd(nullptr, 0);
    FUZZ_REQUIRE(chdir(run.c_str()) == 0, "cannot enter the run directory");
    // Once the keys run out, every read is ESC, which ends the program.
    const int status = listmule_run(options & VERBOSE ? 3 : 2, argv);
    FUZZ_REQUIRE(chdir(old_dir) == 0, "cannot leave the run directory");
    std::free(old_dir);
    discard_line_list();
    memory_clear_input();
    give_back_library();

    FUZZ_REQUIRE(status == 0 || status == 1 || status == -1, "exit status " + std::to_string(status));
    const std::string said = standard_output();
    FUZZ_REQUIRE(prints_as_text(said), "printed a control character: " + said);
    const std::string temporary_mark = "." + std::to_string(getpid()) + ".";
    for (const std::string& name : files_in(run)) {
        FUZZ_REQUIRE(name[0] != '.' || name.find(temporary_mark) == std::string::npos,
                     "a temporary is left: " + name);
        // The script ends without a line end; the list file, whose lines
        // could be a script's, ends with one.
        const std::string text = read_file(run + "/" + name);
        if (name == "files.lst" || name == "listmule.cnf" || !is_transfer_script(text) || text.back() == '\n')
            continue;
        const std::vector<std::string> faults = script_rule_faults(text);
        FUZZ_REQUIRE(faults.empty(), name + " breaks the terminal program's rules: " + faults[0]);
    }
    return 0;
}
