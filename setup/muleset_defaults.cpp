// What MULESET stores for names and directories left blank in the form: the
// defaults; a name without an extension gets the usual one.
#include <cstring>

#include "selector/settings/dos_files.h"
#include "setup/setup.h"

namespace {

// Without its trailing blanks; a field of nothing but blanks is empty.
std::size_t used_length(const char* text) { return text_without_trailing_blanks(text, NAME_SIZE - 1).size(); }

void complete_name(char (&name)[NAME_SIZE], const char* default_name, const char* extension) {
    const std::size_t length = used_length(name);
    if (length == 0) {
        std::strcpy(name, default_name);
        return;
    }
    if (std::memchr(name, '.', length) != nullptr) return;
    if (length + std::strlen(extension) > NAME_SIZE - 1) return;
    std::strcpy(name + length, extension);
}

void complete_directory(char (&directory)[NAME_SIZE], const char* default_directory) {
    if (used_length(directory) == 0) std::strcpy(directory, default_directory);
}

}  // namespace

void complete_settings(SettingsRecord& record) {
    complete_name(record.script_name, "LISTMULE.SCR", ".SCR");
    complete_name(record.list_name, "LISTMULE.LST", ".LST");
    if (record.protocol[0] == '\0' || record.protocol[0] == ' ') std::strcpy(record.protocol, "Y");
    complete_directory(record.download_dir, "\\download");
    complete_directory(record.upload_dir, "\\upload");
}
