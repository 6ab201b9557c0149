#include "selector/script_writer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "selector/settings/dos_files.h"

namespace {

char upper_case(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A one-letter answer equals `letter` when it is that letter alone.
bool answer_is(const char *answer, char letter)
{
    return answer[0] == letter && answer[1] == '\0';
}

bool upper_answer_is(const char *answer, char letter)
{
    return upper_case(answer[0]) == letter && answer[1] == '\0';
}

// Names come from a list captured from the board. The terminal program reads
// variables, control characters, comments, word and string ends and paths
// in script lines, so only names made of these characters go into one.
bool is_plain_file_name(const std::string &name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        bool letter_or_digit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter_or_digit && (c == '\0' || std::strchr("!#$%&'()-@_`{}~.", c) == nullptr))
            return false;
    }
    return true;
}

// The name is the board's, and the message goes to the user's terminal: a
// control or high byte there could start an escape sequence, so it is shown
// as \xNN instead.
std::string printable_name(const std::string &name)
{
    std::string out;
    for (unsigned char c : name) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// "$$" is the terminal program's literal "$"; a lone one starts a variable.
std::string literal_dollars(const std::string &text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '$')
            out += '$';
    }
    return out;
}

// Text inside a quoted SEND string that can neither end the string nor send
// control characters.
std::string send_string_text(const std::string &text)
{
    std::string out;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 0xFF)
            continue;
        if (c == '"')
            out += '\'';
        else if (c == '^')
            out += "^^";
        else if (c == '$')
            out += "$$";
        else
            out += c;
    }
    return out;
}

struct BlockValues {
    std::string name;         // written into script lines
    std::string label;
    char sent_protocol;       // upper-cased, for the board
    char stored_protocol;     // as stored, for the terminal program
    bool status_line;
};

// Wakes the board to its command prompt; from there on, 25 seconds of
// silence skip to the next file.
std::string command_prompt(const BlockValues &v)
{
    return "\nWHEN"
           "\nTIMEOUT 10 SYNC" + v.label +
           "\nSYNC" + v.label + ":"
           "\nSEND \"^M\""
           "\nWAITFOR \"Command\""
           "\n\nTIMEOUT 25 NEXT" + v.label;
}

// The terminal program's own transfer of the file, then the label that the
// timeout and the board's refusals jump to.
std::string transfer_and_next(const BlockValues &v, const char *command, const std::string &directory)
{
    return "\n" + std::string(command) + " " + v.stored_protocol + " " + directory + "\\" + v.name +
           "\n\nNEXT" + v.label + ":\n";
}

std::string download_block(const BlockValues &v, const std::string &directory)
{
    return "\n\n; ***Code for Downloading " + v.name + " ***" + command_prompt(v) +
           "\nWHEN \"not found\" NEXT" + v.label +
           "\nSEND \"D " + v.name + " " + v.sent_protocol + "^M\""
           "\nWAITFOR \"Aborts Transfer\"" +
           transfer_and_next(v, v.status_line ? "DOWNLD" : "DOWNLOAD", directory);
}

// The transfer line ends after the file name: the terminal program would
// send every further word of it as one more file.
std::string upload_block(const BlockValues &v, const std::string &directory, const std::string &description)
{
    return "\n\n; *** Code for Uploading " + v.name + " ***" + command_prompt(v) +
           "\nWHEN \"duplicates\" NEXT" + v.label +
           "\nWHEN \"exists\" NEXT" + v.label +
           "\nWHEN \"Keep upload inside\" \"Y^M\""
           "\nSEND \"U " + v.name + " " + v.sent_protocol + "^M\""
           "\nWAITFOR \"description\""
           "\nSEND \"" + description + "^M\""
           "\nWAITFOR \"Aborts Transfer\"" +
           transfer_and_next(v, v.status_line ? "UPLD" : "UPLOAD", directory);
}

std::string auto_start_block(const AutoStartEntry &auto_start)
{
    std::string block;
    if (auto_start.start_time != nullptr && std::strcmp(auto_start.start_time, "00:00:00") != 0)
        block += std::string("\n\nWAITUNTIL ") + auto_start.start_time;
    return block + "\nDIAL \"" + literal_dollars(auto_start.dial_entry) + "\"" + "\nSCRIPT QM_PCB.SCR";
}

// The marked line and the continuation lines after it, as the list file keeps them.
void append_to_list(OutputFile &list, const LineNode *line)
{
    list.write_text(std::string(line->text) + "\n");
    for (const LineNode *next = line->next; next != nullptr && is_continuation_line(next->text); next = next->next)
        list.write_text(std::string(next->text) + "\n");
}

std::string file_path(const char *name)
{
    return find_dos_name(settings_name_to_path(name, NAME_SIZE - 1));
}

int report(const char *what, const char *name)
{
    std::printf("%s: %.*s", what, static_cast<int>(NAME_SIZE - 1), name);
    return -1;
}

}  // namespace

int write_transfer_script(const LineNode *first, const SettingsRecord &settings, const AutoStartEntry &auto_start)
{
    OutputFile script;
    if (!script.open(file_path(settings.script_name), OutputFile::Mode::replace))
        return report("Error opening", settings.script_name);
    bool make_list = !upper_answer_is(settings.make_list, 'N');
    OutputFile list;
    if (make_list && !list.open(file_path(settings.list_name), OutputFile::Mode::append))
        return report("Error opening", settings.list_name);

    script.write_text("\n;***** QModem Script file produced by LISTMULE");
    if (upper_answer_is(settings.start_mode, 'A'))
        script.write_text(auto_start_block(auto_start));

    bool download = answer_is(settings.direction, 'D');
    std::string directory = literal_dollars(
        text_without_trailing_blanks(download ? settings.download_dir : settings.upload_dir, NAME_SIZE - 1));
    BlockValues values;
    values.sent_protocol = upper_case(settings.protocol[0]);
    values.stored_protocol = settings.protocol[0];
    values.status_line = upper_answer_is(settings.transfer_display, 'L');
    unsigned long long label = 0;
    for (const LineNode *line = first; line != nullptr; line = line->next) {
        if (line->marked != 1)
            continue;
        if (make_list)
            append_to_list(list, line);
        std::string text = line->text;
        std::string name = text.substr(0, text.find(' '));
        if (!is_plain_file_name(name)) {
            std::printf("Skipped unsafe file name: %s\n", printable_name(name).c_str());
            continue;
        }
        values.name = literal_dollars(name);
        values.label = std::to_string(++label);
        if (download) {
            script.write_text(download_block(values, directory));
        } else {
            std::string description = text.size() > DESCRIPTION_COLUMN ? text.substr(DESCRIPTION_COLUMN) : "";
            script.write_text(upload_block(values, directory, send_string_text(description)));
        }
    }

    script.write_text("\n\nSEND \"^M\"\nBEEP 400");
    if (upper_answer_is(settings.auto_logoff, 'Y'))
        script.write_text("\n\nSEND \"^M\"\nWAITFOR \"Command\"\nSEND \"g^M\"");

    // Neither file changes unless both were written completely.
    if (!script.flush())
        return report("Error writing", settings.script_name);
    if (make_list && !list.flush())
        return report("Error writing", settings.list_name);
    if (!script.finish())
        return report("Error writing", settings.script_name);
    if (make_list && !list.finish())
        return report("Error writing", settings.list_name);
    return 0;
}
