// The settings reader on any file, then a write and a second read: the
// record must hold the file's bytes field by field over the defaults, every
// text ended within its field, and what is written must read back the same.
#include <algorithm>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "selector/settings/settings.h"
#include "tests/support/scratch_files.h"

namespace {

struct FieldPlace {
    const char* name;
    size_t offset;
    size_t size;
};

// The file's layout: eleven fields of 2 or 40 bytes in this order, no header.
constexpr FieldPlace FILE_FIELDS[] = {
    {"direction", 0, 2},    {"script_name", 2, 40},       {"make_list", 42, 2},    {"list_name", 44, 40},
    {"old_pcboard", 84, 2}, {"protocol", 86, 2},          {"upload_dir", 88, 40},  {"download_dir", 128, 40},
    {"start_mode", 168, 2}, {"transfer_display", 170, 2}, {"auto_logoff", 172, 2},
};

const char* field_of(const SettingsRecord& record, const FieldPlace& field) {
    const char* fields[] = {record.direction,        record.script_name,  record.make_list,
                            record.list_name,        record.old_pcboard,  record.protocol,
                            record.upload_dir,       record.download_dir, record.start_mode,
                            record.transfer_display, record.auto_logoff};
    return fields[&field - FILE_FIELDS];
}

// What the rules say the record holds after reading `file` over the defaults.
std::string expected_field(const std::string& file, const FieldPlace& field) {
    std::string value(field_of(listmule_defaults, field), field.size);
    if (field.offset < file.size())
        value.replace(0, std::min(field.size, file.size() - field.offset), file, field.offset, field.size);
    value.back() = '\0';
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    const std::string read_path = fuzz_scratch_dir() + "/read.cnf";
    const std::string written_path = fuzz_scratch_dir() + "/written.cnf";
    write_file(read_path, file);

    SettingsRecord record = listmule_defaults;
    read_settings(record, read_path.c_str());
    std::string image;
    for (const FieldPlace& field : FILE_FIELDS) {
        const std::string value(field_of(record, field), field.size);
        FUZZ_REQUIRE(value == expected_field(file, field), std::string(field.name) + " as read");
        FUZZ_REQUIRE(std::memchr(value.data(), '\0', value.size()) != nullptr,
                     std::string(field.name) + " not ended within its field");
        image += value;
    }

    FUZZ_REQUIRE(write_settings(record, written_path.c_str()) == 0, "writing the record failed");
    FUZZ_REQUIRE(read_file(written_path) == image, "the written file is not the record's image");
    SettingsRecord again = muleset_defaults;
    read_settings(again, written_path.c_str());
    for (const FieldPlace& field : FILE_FIELDS)
        FUZZ_REQUIRE(std::memcmp(field_of(again, field), field_of(record, field), field.size) == 0,
                     std::string(field.name) + " changed in the round trip");
    return 0;
}
