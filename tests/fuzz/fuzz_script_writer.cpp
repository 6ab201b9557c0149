// The script writer on any list, marks and settings: whatever the board's
// lines and the settings hold, every script line must stand in the terminal
// program's script language as written (the tests' rule checker: line ends
// and lengths, paired quotes, doubled "$", labels; here also: no control
// byte, DEL or 0xFF, SEND strings, transfer lines, blocks), and the list
// file must hold exactly the marked lines.
//
// Input: an option byte, a mark mask (line i is marked when bit i % 8 is
// set), the values the options ask for, then the file list itself.
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "selector/command_line.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/script/script_writer.h"
#include "selector/settings/dos_files.h"
#include "selector/settings/settings.h"
#include "tests/selector/script_rules.h"
#include "tests/selector/selector_test_support.h"

namespace {

enum Option : uint8_t {
    DOWNLOAD = 1,
    MAKE_LIST = 2,
    AUTO_START = 4,
    STATUS_LINE = 8,
    LOG_OFF = 16,
    RAW_VALUES = 32,    // protocol and directory from the input, any bytes
    COMMAND_LINE = 64,  // --dial and --at values from the input, as the program checks them
    RAW_NAME = 128,     // script name from the input
};

const char* const OLD_SCRIPT = "old script";
const char* const OLD_LIST = "old list\r\n";

void set_text(char* field, size_t size, const std::string& value) {
    std::memset(field, 0, size);
    std::memcpy(field, value.data(), std::min(value.size(), size - 1));
}

// The writer's messages go to standard output; the console of this program
// is the in-memory one.
void capture_standard_output() {
    platform_select(memory_device);
    keep_standard_output();
}

bool is_plain_name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::strchr("!#$%&'()-@_`{}~.", c) == nullptr)
            return false;
    return true;
}

std::string doubled_dollars(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '$' ? "$$" : std::string(1, c);
    return out;
}

std::vector<std::string> script_lines(const std::string& script) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = script.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(script.substr(start, end - start));
    lines.push_back(script.substr(start));
    return lines;
}

// A SEND string ends with the one control character ^M; any other ^ is
// doubled.
bool send_string_well_formed(const std::string& line) {
    size_t open = line.find('"'), close = line.rfind('"');
    if (open == std::string::npos || close == open) return false;
    const std::string text = line.substr(open + 1, close - open - 1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '^') continue;
        if (i + 1 < text.size() && text[i + 1] == '^')
            ++i;
        else
            return text.compare(i, std::string::npos, "^M") == 0;
    }
    return false;
}

void check_line(const std::string& line, size_t number) {
    const std::string where = "script line " + std::to_string(number + 1) + " \"" + line + "\": ";
    for (unsigned char c : line)
        FUZZ_REQUIRE(c >= 32 && c != 127 && c != 0xFF, where + "a control byte, DEL or 0xFF");
    if (line.compare(0, 5, "DIAL ") == 0)
        FUZZ_REQUIRE(line.find('^') == std::string::npos,
                     where + "a control-character mark in the dial entry");
    if (line.compare(0, 5, "SEND ") == 0)
        FUZZ_REQUIRE(send_string_well_formed(line), where + "SEND string not ended by one ^M");
    for (const char* command : {"DOWNLOAD ", "DOWNLD ", "UPLOAD ", "UPLD "}) {
        if (line.compare(0, std::strlen(command), command) != 0) continue;
        size_t blanks = 0;
        for (char c : line) blanks += c == ' ';
        FUZZ_REQUIRE(blanks == 2, where + "a transfer line of other than three words");
        FUZZ_REQUIRE(line.find_first_of("\";,") == std::string::npos,
                     where + "a transfer path with \", ; or ,");
        for (unsigned char c : line) FUZZ_REQUIRE(c < 127, where + "a byte outside ASCII in a transfer line");
    }
}

struct MarkedName {
    std::string written;  // as a script line would hold it
    bool plain;
};

size_t lines_starting(const std::string& text, const std::string& head) {
    std::istringstream lines(text);
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) count += line.compare(0, head.size(), head) == 0;
    return count;
}

// Blocks come in the order of the marked lines, only for plain names, each
// with its labels 1..k; a marked line without a block says so. Returns the
// number of blocks.
size_t check_blocks(const std::vector<std::string>& lines, const std::vector<MarkedName>& marked,
                    const std::string& said) {
    size_t blocks = 0, next = 0;
    int syncs = 0, nexts = 0;
    for (const std::string& line : lines) {
        for (const char* head : {"; ***Code for Downloading ", "; *** Code for Uploading "}) {
            if (line.compare(0, std::strlen(head), head) != 0) continue;
            const std::string name = line.substr(std::strlen(head), line.size() - std::strlen(head) - 4);
            while (next < marked.size() && !(marked[next].plain && marked[next].written == name)) ++next;
            FUZZ_REQUIRE(next < marked.size(),
                         "a block for a name not marked, unsafe or out of order: " + name);
            ++next;
            ++blocks;
        }
        if (line.compare(0, 15, "TIMEOUT 10 SYNC") == 0)
            FUZZ_REQUIRE(line == "TIMEOUT 10 SYNC" + std::to_string(++syncs), "labels not 1..k: " + line);
        if (line.compare(0, 4, "NEXT") == 0)
            FUZZ_REQUIRE(line == "NEXT" + std::to_string(++nexts) + ":", "labels not 1..k: " + line);
    }
    FUZZ_REQUIRE(syncs == static_cast<int>(blocks) && nexts == syncs, "a block without its labels");
    FUZZ_REQUIRE(lines_starting(said, "Skipped ") == marked.size() - blocks,
                 "a marked line got neither a block nor a message: " + said);
    return blocks;
}

void check_messages(const std::string& text) {
    FUZZ_REQUIRE(prints_as_text(text), "a message sends a control character: " + text);
}

SettingsRecord settings_from(FuzzInput& in, uint8_t options, const std::string& run) {
    SettingsRecord settings = listmule_defaults;
    std::strcpy(settings.direction, options & DOWNLOAD ? "D" : "U");
    std::strcpy(settings.make_list, options & MAKE_LIST ? "Y" : "N");
    std::strcpy(settings.start_mode, options & AUTO_START ? "A" : "M");
    std::strcpy(settings.transfer_display, options & STATUS_LINE ? "L" : "W");
    std::strcpy(settings.auto_logoff, options & LOG_OFF ? "Y" : "N");
    set_text(settings.script_name, NAME_SIZE, run + "/out.scr");
    set_text(settings.list_name, NAME_SIZE, run + "/out.lst");
    if (options & RAW_VALUES) {
        settings.protocol[0] = static_cast<char>(in.byte());
        set_text(options & DOWNLOAD ? settings.download_dir : settings.upload_dir, NAME_SIZE,
                 in.counted(NAME_SIZE - 1));
    }
    return settings;
}

// The values as LISTMULE takes them from its command line; refused ones are
// not used.
CommandLine command_line_from(FuzzInput& in) {
    std::vector<std::string> args = {"listmule", "list", "--dial", in.counted(NAME_SIZE - 1)};
    const std::string start_time = in.counted(8);
    if (!start_time.empty()) args.insert(args.end(), {"--at", start_time});
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());  // a NUL ends an argument, as it would on a real command line
    CommandLine command_line;
    if (!parse_command_line(static_cast<int>(argv.size()), argv.data(), command_line))
        command_line = CommandLine();
    return command_line;
}

// Any name that stays inside the run directory: no slash and no "..", but a
// backslash may name a directory that does not exist.
void set_script_name(FuzzInput& in, SettingsRecord& settings, const std::string& run) {
    std::string name = in.counted(NAME_SIZE - 1 - (run.size() + 2));
    for (size_t i = 0; i < name.size(); ++i)
        if (name[i] == '/' || (name[i] == '.' && i > 0 && name[i - 1] == '.')) name[i] = '_';
    set_text(settings.script_name, NAME_SIZE, run + "/s" + name);
}

struct Expected {
    std::string list = OLD_LIST;  // the list file after a run that writes it
    long list_lines = 0;          // appended to it
    std::vector<MarkedName> marked;
};

// The file line that starts at `node`, with the rests of it in the nodes
// after; `node` moves on to the next file line.
std::string whole_line(const LineNode*& node) {
    std::string text = node->text;
    for (node = node->next; node != nullptr && node->rest_of_line; node = node->next) text += node->text;
    return text;
}

// Marks the nodes by the mask and works out what the writer must make of
// them. A marked rest of an over-long line is no file line: it gets nothing.
Expected mark_lines(uint8_t marks) {
    Expected expected;
    size_t index = 0;
    for (LineNode* line = line_list_head; line != nullptr; line = line->next, ++index) {
        if (!(marks >> (index % 8) & 1)) continue;
        line->marked = 1;
        if (line->rest_of_line) continue;
        const LineNode* next = line;
        do {
            expected.list += whole_line(next) + "\r\n";
            ++expected.list_lines;
        } while (next != nullptr && is_continuation_line(next->text));
        const std::string text = line->text;
        const std::string name = text.substr(0, text.find(' '));
        expected.marked.push_back({doubled_dollars(name), is_plain_name(name)});
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    use_utf8_locale();
    capture_standard_output();
    const std::string run = fresh_run_directory();
    FuzzInput in(data, size);
    const uint8_t options = in.byte();
    const uint8_t marks = in.byte();
    SettingsRecord settings = settings_from(in, options, run);
    const CommandLine command_line = options & COMMAND_LINE ? command_line_from(in) : CommandLine();
    if (options & RAW_NAME) set_script_name(in, settings, run);
    const std::string list_path = run + "/out.lst";
    write_file(run + "/list", in.rest());
    write_file(run + "/out.scr", OLD_SCRIPT);
    write_file(list_path, OLD_LIST);
    load_file_list(std::fopen((run + "/list").c_str(), "rb"));
    const Expected expected = mark_lines(marks);
    const std::string script_name = find_dos_name(settings_name_to_path(settings.script_name, NAME_SIZE - 1));
    const std::string script_before = read_file(script_name);

    // Messages of a refused command line are the user's own values; only the
    // writer's are looked at.
    forget_standard_output();
    ScriptTotals totals;
    const int status =
        write_transfer_script(line_list_head, settings, auto_start_entry(command_line), &totals, true);
    discard_line_list();
    const std::string said = standard_output();
    check_messages(said);
    if (status != 0) {
        FUZZ_REQUIRE(status == -1, "an exit status other than 0 or -1");
        FUZZ_REQUIRE(options & (RAW_VALUES | RAW_NAME), "the built-in settings were refused: " + said);
        FUZZ_REQUIRE(!said.empty(), "refused without a message");
        FUZZ_REQUIRE(read_file(script_name) == script_before, "a refused script replaced the old one");
        FUZZ_REQUIRE(read_file(list_path) == OLD_LIST, "a refused run changed the list file");
        return 0;
    }
    const std::string script = read_file(script_name);
    const std::vector<std::string> faults = script_rule_faults(script);
    FUZZ_REQUIRE(faults.empty(), "the script breaks the terminal program's rules: " + faults[0]);
    const std::vector<std::string> lines = script_lines(script);
    for (size_t i = 0; i < lines.size(); ++i) check_line(lines[i], i);
    const size_t blocks = check_blocks(lines, expected.marked, said);
    // The counts of the summary line.
    FUZZ_REQUIRE(totals.download == ((options & DOWNLOAD) != 0) && totals.blocks == static_cast<long>(blocks),
                 "the totals do not count the blocks written");
    FUZZ_REQUIRE(totals.list_written == ((options & MAKE_LIST) != 0) &&
                     (!totals.list_written || totals.list_lines == expected.list_lines),
                 "the totals do not count the lines appended to the list file");
    FUZZ_REQUIRE(read_file(list_path) == (options & MAKE_LIST ? expected.list : OLD_LIST),
                 "the list file is not the marked lines with their continuation lines");
    return 0;
}
