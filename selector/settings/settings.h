// The Settings record, both programs' built-in defaults and the 174-byte
// settings file that MULESET writes and LISTMULE reads at start.
#pragma once
#include <cstddef>
#include <string>

constexpr std::size_t ANSWER_SIZE = 2;  // one letter and its NUL
constexpr std::size_t NAME_SIZE = 40;   // up to 39 characters and a NUL
constexpr std::size_t SETTINGS_FILE_SIZE = 174;

// Fields in file order. Texts are NUL-terminated; the names of the defaults
// are padded with blanks to 39 characters.
struct SettingsRecord {
    char direction[ANSWER_SIZE];  // "D" downloads; anything else uploads
    char script_name[NAME_SIZE];
    char make_list[ANSWER_SIZE];  // any letter but N writes the list file
    char list_name[NAME_SIZE];
    char old_pcboard[ANSWER_SIZE];  // kept and edited only
    char protocol[ANSWER_SIZE];     // a code of protocol_choices
    char upload_dir[NAME_SIZE];
    char download_dir[NAME_SIZE];
    char start_mode[ANSWER_SIZE];        // A dials and runs QM_PCB.SCR
    char transfer_display[ANSWER_SIZE];  // L status line, else window
    char auto_logoff[ANSWER_SIZE];       // Y logs off at the end
};

extern const SettingsRecord listmule_defaults;
extern const SettingsRecord muleset_defaults;

// The protocol choice list in pairs (name, code): the pop-up header with an
// empty code, the ten protocols, then a null pointer.
extern const char* const protocol_choices[];

// The name each program gives the one settings file in the current directory.
constexpr const char* LISTMULE_SETTINGS_NAME = "listmule.cnf";
constexpr const char* MULESET_SETTINGS_NAME = "LISTMULE.CNF";

// Overwrites `record` with as many bytes as the file holds, field by field in
// file order; fields or parts of fields the file does not reach keep their
// values. A missing or unreadable file, or one that is not a regular file,
// changes nothing and is not reported.
// Every field is left terminated within its size.
void read_settings(SettingsRecord& record, const char* file_name = LISTMULE_SETTINGS_NAME);

// Replaces the settings file with the record's 174 bytes. The old file stays
// as it was unless the new one was written completely.
// Returns 0, -1 when the file cannot be created (or is not a regular file),
// -2 when writing it failed, -3 when the name is another user's symbolic
// link; after -1 and -3 `reason` (when given) says why in words.
int write_settings(const SettingsRecord& record, const char* file_name = MULESET_SETTINGS_NAME,
                   std::string* reason = nullptr);
