// The built-in defaults and the settings file, read and written field by
// field in file order, never through the struct's own layout.
#include "selector/settings/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "selector/settings/dos_files.h"

const SettingsRecord listmule_defaults = {
    "D",
    "listmule.scr                           ",
    "Y",
    "listmule.lst                           ",
    "N",
    "O",
    "\\UPLOAD                                ",
    "\\DOWNLOAD                              ",
    "M",
    "W",
    "N",
};

namespace {

// MULESET has always offered the two file names in capitals.
SettingsRecord with_names_in_capitals(SettingsRecord record) {
    for (char* name : {record.script_name, record.list_name})
        for (; *name != '\0'; ++name)
            *name = static_cast<char>(std::toupper(static_cast<unsigned char>(*name)));
    return record;
}

}  // namespace

const SettingsRecord muleset_defaults = with_names_in_capitals(listmule_defaults);

const char* const protocol_choices[] = {
    "10 10 10 Use <PGUP> and <PGDN> to select",
    "",
    "ASCII",
    "A",
    "Xmodem (Checksum)",
    "X",
    "Xmodem-CRC",
    "C",
    "Xmodem (Relaxed)",
    "R",
    "1K-Xmodem (PCBoard Ymodem)",
    "O",
    "1K-Xmodem G (PCBoard Ymodem-G)",
    "F",
    "Ymodem (DSZ/Vellanor)",
    "B",
    "Ymodem Batch",
    "Y",
    "Zmodem (DSZ/Vellanor)",
    "Z",
    "Kermit (PCBoard/Columbia U)",
    "K",
    nullptr,
};

namespace {

template <typename Byte>
struct FieldBytes {
    Byte* bytes;
    std::size_t size;
};

// The file holds the fields in this order, each in its full size; the
// struct's own layout is never relied on.
template <typename Record, typename Byte = std::conditional_t<std::is_const_v<Record>, const char, char>>
std::array<FieldBytes<Byte>, 11> fields_in_file_order(Record& r) {
    return {{
        {r.direction, sizeof r.direction},
        {r.script_name, sizeof r.script_name},
        {r.make_list, sizeof r.make_list},
        {r.list_name, sizeof r.list_name},
        {r.old_pcboard, sizeof r.old_pcboard},
        {r.protocol, sizeof r.protocol},
        {r.upload_dir, sizeof r.upload_dir},
        {r.download_dir, sizeof r.download_dir},
        {r.start_mode, sizeof r.start_mode},
        {r.transfer_display, sizeof r.transfer_display},
        {r.auto_logoff, sizeof r.auto_logoff},
    }};
}

}  // namespace

void read_settings(SettingsRecord& record, const char* file_name) {
    const char* reason;
    FILE* file = open_regular_file(find_dos_name(file_name), &reason);
    if (file == nullptr) return;
    char image[SETTINGS_FILE_SIZE];
    std::size_t length = std::fread(image, 1, sizeof image, file);
    std::fclose(file);
    std::size_t offset = 0;
    for (const auto& field : fields_in_file_order(record)) {
        if (offset < length) std::memcpy(field.bytes, image + offset, std::min(field.size, length - offset));
        offset += field.size;
        // Whatever the file holds, no text may run past its field.
        field.bytes[field.size - 1] = '\0';
    }
}

int write_settings(const SettingsRecord& record, const char* file_name, std::string* reason) {
    OutputFile file;
    if (!file.open(find_dos_name(file_name), OutputFile::Mode::replace)) {
        if (reason != nullptr) *reason = file.refusal_text();
        return file.refusal() == OutputFile::Refusal::foreign_link ? -3 : -1;
    }
    for (const auto& field : fields_in_file_order(record)) file.write(field.bytes, field.size);
    return file.finish() ? 0 : -2;
}
