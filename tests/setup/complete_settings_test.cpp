// The defaults MULESET gives the fields left blank before it stores them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setup/setup.h"

namespace {

std::string padded(const std::string& text) { return (text + std::string(39, ' ')).substr(0, 39); }

struct NameCase {
    const char* what;
    std::string typed;
    std::string script_stored, list_stored;
};

class CompleteName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CompleteName, BothNamesGetTheirDefaultOrExtension) {
    const NameCase& c = GetParam();
    SettingsRecord record = muleset_defaults;
    std::strcpy(record.script_name, c.typed.c_str());
    std::strcpy(record.list_name, c.typed.c_str());
    complete_settings(record);
    EXPECT_EQ(c.script_stored, record.script_name);
    EXPECT_EQ(c.list_stored, record.list_name);
}

const std::string NAME_35(35, 'N');
const std::string NAME_36(36, 'N');

INSTANTIATE_TEST_SUITE_P(
    Names, CompleteName,
    ::testing::Values(
        NameCase{"blanks", padded(""), "LISTMULE.SCR", "LISTMULE.LST"},
        NameCase{"empty", "", "LISTMULE.SCR", "LISTMULE.LST"},
        NameCase{"padded", padded("MYFILE"), "MYFILE.SCR", "MYFILE.LST"},
        NameCase{"unpadded", "MYFILE", "MYFILE.SCR", "MYFILE.LST"},
        NameCase{"inner_blank", padded("MY FILE"), "MY FILE.SCR", "MY FILE.LST"},
        NameCase{"leading_blanks", padded("  LEAD"), "  LEAD.SCR", "  LEAD.LST"},
        NameCase{"with_extension", padded("GET.TXT"), padded("GET.TXT"), padded("GET.TXT")},
        NameCase{"relative_path", padded("..\\SCRIPTS\\GET"), padded("..\\SCRIPTS\\GET"),
                 padded("..\\SCRIPTS\\GET")},
        NameCase{"room_for_the_extension", padded(NAME_35), NAME_35 + ".SCR", NAME_35 + ".LST"},
        NameCase{"no_room_for_the_extension", padded(NAME_36), padded(NAME_36), padded(NAME_36)},
        NameCase{"full_length", std::string(39, 'N'), std::string(39, 'N'), std::string(39, 'N')}),
    [](const ::testing::TestParamInfo<NameCase>& param_info) { return std::string(param_info.param.what); });

TEST(CompleteSettings, ProtocolBlankOrEmptyBecomesYmodemBatch) {
    for (const char* protocol : {"", " ", "Z", "y"}) {
        SettingsRecord record = muleset_defaults;
        std::strcpy(record.protocol, protocol);
        complete_settings(record);
        const bool given = protocol[0] == '\0' || protocol[0] == ' ';
        EXPECT_STREQ(given ? "Y" : protocol, record.protocol) << '"' << protocol << '"';
    }
}

TEST(CompleteSettings, BlankDirectoriesGetTheirDefaults) {
    SettingsRecord record = muleset_defaults;
    std::strcpy(record.download_dir, padded("").c_str());
    std::strcpy(record.upload_dir, "");
    complete_settings(record);
    EXPECT_STREQ("\\download", record.download_dir);
    EXPECT_STREQ("\\upload", record.upload_dir);

    std::strcpy(record.download_dir, padded("D:\\IN").c_str());
    std::strcpy(record.upload_dir, " X");
    complete_settings(record);
    EXPECT_EQ(padded("D:\\IN"), record.download_dir);
    EXPECT_STREQ(" X", record.upload_dir);
}

TEST(CompleteSettings, FilledRecordIsLeftAlone) {
    SettingsRecord record = muleset_defaults;
    complete_settings(record);
    EXPECT_EQ(0, std::memcmp(&record, &muleset_defaults, sizeof record));
}

}  // namespace
