// The transfer script: every value checked before the old script is
// replaced, then the blocks for the marked lines and the list file appended.
#include "selector/script/script_writer.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "screen/charset/printable_text.h"
#include "selector/script/auto_start.h"
#include "selector/script/board_file_names.h"
#include "selector/script/skipped_lines.h"
#include "selector/settings/ascii_case.h"
#include "selector/settings/dos_files.h"
#include "selector/settings/script_values.h"

namespace {

// The longest line the writer makes is a transfer line whose directory and
// name are made of "$" only, each doubled.
static_assert(sizeof "DOWNLOAD p " - 1 + 2 * (NAME_SIZE - 1) + 1 + 2 * (LINE_TEXT_SIZE - 1) <=
                  SCRIPT_LINE_LIMIT,
              "a transfer line could pass the terminal program's line limit");

// A one-letter answer equals `letter` when it is that letter alone.
bool answer_is(const char* answer, char letter) { return answer[0] == letter && answer[1] == '\0'; }

bool upper_answer_is(const char* answer, char letter) {
    return upper_case(answer[0]) == letter && answer[1] == '\0';
}

// The terminal program compares the board's text with its own without
// regard to case.
bool holds_ignoring_case(const std::string& text, const char* part) {
    std::size_t length = std::strlen(part);
    for (std::size_t at = 0; at + length <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < length && upper_case(text[at + i]) == upper_case(part[i])) ++i;
        if (i == length) return true;
    }
    return false;
}

// A description as it can be sent: control bytes dropped, and a double
// quote, which would end the SEND string, turned into a single one.
std::string sendable_text(const std::string& text) {
    std::string out;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || byte == 0xFF) continue;
        out += c == '"' ? '\'' : c;
    }
    return out;
}

// The text inside a SEND string that makes the terminal program send `text`.
std::string send_string(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '^' ? std::string("^^") : c == '$' ? std::string("$$") : std::string(1, c);
    return out;
}

struct BlockValues {
    std::string name;     // as written into script lines
    std::string command;  // the board command as sent, before its CR
    std::string label;
    char stored_protocol;  // as stored, for the terminal program
    bool status_line;
};

struct Trap {
    const char* text;
    std::string action;  // a label to go to, or a quoted reply
};

Trap keep_upload_inside() { return {"Keep upload inside", "\"Y^M\""}; }

// The board echoes what it is sent, and the terminal program checks its
// traps against that echo too: a trap that the echo of `sent` would set off
// is left out, and the block's timeout moves on instead.
std::string trap_lines(std::initializer_list<Trap> traps, const std::string& sent) {
    std::string lines;
    for (const Trap& trap : traps)
        if (!holds_ignoring_case(sent, trap.text))
            lines += "\nWHEN \"" + std::string(trap.text) + "\" " + trap.action;
    return lines;
}

// Wakes the board to its command prompt; from there on, 25 seconds of
// silence skip to the next file.
std::string command_prompt(const BlockValues& v) {
    return "\nWHEN"
           "\nTIMEOUT 10 SYNC" +
           v.label + "\nSYNC" + v.label +
           ":"
           "\nSEND \"^M\""
           "\nWAITFOR \"Command\""
           "\n\nTIMEOUT 25 NEXT" +
           v.label;
}

// The terminal program's own transfer of the file, then the label that the
// timeout and the board's refusals jump to.
std::string transfer_and_next(const BlockValues& v, const char* command, const std::string& directory) {
    return "\n" + std::string(command) + " " + v.stored_protocol + " " + directory + "\\" + v.name +
           "\n\nNEXT" + v.label + ":\n";
}

std::string download_block(const BlockValues& v, const std::string& directory) {
    return "\n\n; ***Code for Downloading " + v.name + " ***" + command_prompt(v) +
           trap_lines({{"not found", "NEXT" + v.label}}, v.command) + "\nSEND \"" + send_string(v.command) +
           "^M\""
           "\nWAITFOR \"Aborts Transfer\"" +
           transfer_and_next(v, v.status_line ? "DOWNLD" : "DOWNLOAD", directory);
}

// The refusals matter only until the board asks for the description, whose
// echo must not set them off. The transfer line ends after the file name:
// the terminal program would send every further word of it as one more file.
std::string upload_block(const BlockValues& v, const std::string& directory, const std::string& description) {
    return "\n\n; *** Code for Uploading " + v.name + " ***" + command_prompt(v) +
           trap_lines({{"duplicates", "NEXT" + v.label}, {"exists", "NEXT" + v.label}, keep_upload_inside()},
                      v.command) +
           "\nSEND \"" + send_string(v.command) +
           "^M\""
           "\nWAITFOR \"description\""
           "\nWHEN" +
           trap_lines({keep_upload_inside()}, description) + "\nSEND \"" + send_string(description) +
           "^M\""
           "\nWAITFOR \"Aborts Transfer\"" +
           transfer_and_next(v, v.status_line ? "UPLD" : "UPLOAD", directory);
}

// The texts a block waits for after it sent its command: the echo of the
// command must not pass for one of them.
const char* echoed_wait(const std::string& command, bool download) {
    static const char* const download_waits[] = {"Aborts Transfer", nullptr};
    static const char* const upload_waits[] = {"description", "Aborts Transfer", nullptr};
    for (const char* const* wait = download ? download_waits : upload_waits; *wait != nullptr; ++wait)
        if (holds_ignoring_case(command, *wait)) return *wait;
    return nullptr;
}

// True, after telling `skipped`, when the marked line gets no block.
bool skip_marked_line(const std::string& text, const std::string& name, const std::string& command,
                      bool download, unsigned long line_number, SkippedLines& skipped) {
    if (name.empty() || is_continuation_line(text.c_str())) {
        skipped.add(SkipReason::no_file_name, name, line_number);
        return true;
    }
    if (!is_plain_file_name(name)) {
        skipped.add(SkipReason::unsafe_name, name, line_number);
        return true;
    }
    if (is_dos_device_name(name)) {
        skipped.add(SkipReason::device_name, name, line_number);
        return true;
    }
    if (const char* wait = echoed_wait(command, download)) {
        skipped.add(SkipReason::echoed_prompt, name, line_number, wait);
        return true;
    }
    return false;
}

std::string auto_start_block(const AutoStartEntry& auto_start) {
    std::string block;
    if (auto_start.start_time != nullptr && std::strcmp(auto_start.start_time, "00:00:00") != 0)
        block += std::string("\n\nWAITUNTIL ") + auto_start.start_time;
    // An empty DIAL string is an error that stops the terminal program's script.
    if (auto_start.dial_entry[0] != '\0')
        block += "\nDIAL \"" + literal_dollars(auto_start.dial_entry) + "\"";
    return block + "\nSCRIPT QM_PCB.SCR";
}

// The text of the line that starts at `node`, with the rests of it in the
// nodes after; `node` moves on to the next line.
std::string whole_line(const LineNode*& node) {
    std::string text = node->text;
    for (node = node->next; node != nullptr && node->rest_of_line; node = node->next) text += node->text;
    return text;
}

// The marked line and the continuation lines after it, as the list file
// keeps them; returns how many lines that is.
long append_to_list(OutputFile& list, const LineNode* line) {
    long lines = 0;
    do {
        list.write_text(whole_line(line) + "\n");
        ++lines;
    } while (line != nullptr && is_continuation_line(line->text));
    return lines;
}

std::string file_path(const char* name) { return find_dos_name(settings_name_to_path(name, NAME_SIZE - 1)); }

int report(const char* what, const char* name) {
    std::printf("%s: %s\n", what, shown_settings_name(name).c_str());
    return -1;
}

// Another user's link is refused before anything is written, in the words
// the user would see for a failed write.
int report_open_failure(const char* name, const OutputFile& file) {
    std::printf("%s: %s: %s\n",
                file.refusal() == OutputFile::Refusal::foreign_link ? "Error writing" : "Error opening",
                shown_settings_name(name).c_str(), file.refusal_text());
    return -1;
}

int refuse(const char* what, const std::string& value, const char* rule) {
    std::printf("Invalid %s for the script: %s (%s)\n", what, printable_text(value).c_str(), rule);
    return -1;
}

// A value that cannot stand in its script line is never written raw.
int check_values(const SettingsRecord& settings, const AutoStartEntry& auto_start, bool download,
                 const std::string& directory) {
    std::string protocol(settings.protocol, strnlen(settings.protocol, ANSWER_SIZE - 1));
    if (!is_script_protocol(protocol)) return refuse("protocol", protocol, PROTOCOL_RULE);
    if (!is_script_directory(directory))
        return refuse(download ? "download directory" : "upload directory", directory, DIRECTORY_RULE);
    if (!upper_answer_is(settings.start_mode, 'A')) return 0;
    if (!is_script_dial_entry(auto_start.dial_entry))
        return refuse("dial entry", auto_start.dial_entry, dial_entry_rule().c_str());
    if (auto_start.start_time != nullptr && !is_start_time(auto_start.start_time))
        return refuse("start time", auto_start.start_time, "HH:MM:SS");
    return 0;
}

}  // namespace

// The names come from the settings file, which anyone could have made.
std::string shown_settings_name(const char* name) {
    return printable_text(text_without_trailing_blanks(name, NAME_SIZE - 1));
}

int write_transfer_script(const LineNode* first, const SettingsRecord& settings,
                          const AutoStartEntry& auto_start, ScriptTotals* totals, bool every_skipped_line) {
    bool download = answer_is(settings.direction, 'D');
    std::string directory =
        text_without_trailing_blanks(download ? settings.download_dir : settings.upload_dir, NAME_SIZE - 1);
    if (check_values(settings, auto_start, download, directory) != 0) return -1;

    OutputFile script;
    if (!script.open(file_path(settings.script_name), OutputFile::Mode::replace))
        return report_open_failure(settings.script_name, script);
    bool make_list = !upper_answer_is(settings.make_list, 'N');
    OutputFile list;
    if (make_list && !list.open(file_path(settings.list_name), OutputFile::Mode::append))
        return report_open_failure(settings.list_name, list);
    // The one file would get either the script or the list, and list lines
    // after a script would be read as its commands.
    if (make_list && list.same_file_as(script)) {
        std::printf("Error opening: %s: the same file as the script\n",
                    shown_settings_name(settings.list_name).c_str());
        return -1;
    }
    ScriptTotals counted;

    script.write_text("\n;***** QModem Script file produced by LISTMULE");
    bool automatic = upper_answer_is(settings.start_mode, 'A');
    if (automatic) script.write_text(auto_start_block(auto_start));

    directory = literal_dollars(directory);
    char sent_protocol = upper_case(settings.protocol[0]);
    counted.download = download;
    counted.list_written = make_list;
    BlockValues values;
    values.stored_protocol = settings.protocol[0];
    values.status_line = upper_answer_is(settings.transfer_display, 'L');
    unsigned long long label = 0;
    unsigned long line_number = 0;
    SkippedLines skipped(every_skipped_line);
    for (const LineNode* line = first; line != nullptr; line = line->next) {
        if (line->rest_of_line)  // part of the line before, never a file line of its own
            continue;
        ++line_number;
        if (line->marked != 1) continue;
        if (make_list) counted.list_lines += append_to_list(list, line);
        std::string text = line->text;
        std::string name = text.substr(0, text.find(' '));
        std::string command = (download ? "D " : "U ") + name + " " + sent_protocol;
        if (skip_marked_line(text, name, command, download, line_number, skipped)) continue;
        values.name = literal_dollars(name);
        values.command = command;
        values.label = std::to_string(++label);
        ++counted.blocks;
        if (download) {
            script.write_text(download_block(values, directory));
        } else {
            std::string description = text.size() > DESCRIPTION_COLUMN ? text.substr(DESCRIPTION_COLUMN) : "";
            script.write_text(upload_block(values, directory, sendable_text(description)));
        }
    }

    skipped.print_summary();
    script.write_text("\n\nSEND \"^M\"\nBEEP 400");
    if (upper_answer_is(settings.auto_logoff, 'Y'))
        script.write_text("\n\nSEND \"^M\"\nWAITFOR \"Command\"\nSEND \"g^M\"");

    // Neither file changes unless both were written completely.
    if (!script.flush()) return report("Error writing", settings.script_name);
    if (make_list && !list.flush()) return report("Error writing", settings.list_name);
    if (!script.finish()) return report("Error writing", settings.script_name);
    if (make_list && !list.finish()) return report("Error writing", settings.list_name);
    if (automatic && auto_start.dial_entry[0] == '\0')
        std::printf("The script will not dial: run LISTMULE with --dial ENTRY to make it dial.\n");
    if (totals != nullptr) *totals = counted;
    return 0;
}
