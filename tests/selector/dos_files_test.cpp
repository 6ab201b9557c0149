#include <gtest/gtest.h>

#include <filesystem>

#include "selector/settings/dos_files.h"
#include "selector_test_support.h"

namespace {

TEST(FindDosName, MatchesTheLastComponentWithoutRegardToCase)
{
    InScratchDir scratch;
    std::filesystem::create_directory("sub");
    for (const char *name : {"Report.TXT", "dup.txt", "DUP.TXT", "Dup.Txt", "sub/inner.X"})
        write_file(name, name);
    const struct {
        const char *given;
        const char *found;
    } cases[] = {
        {"report.txt", "Report.TXT"},   // one match
        {"REPORT.TXT", "Report.TXT"},
        {"Report.TXT", "Report.TXT"},
        {"dup.txt", "dup.txt"},         // several: the exact spelling
        {"Dup.Txt", "Dup.Txt"},
        {"dUP.txt", "DUP.TXT"},         // several, none exact: first in byte order
        {"none.txt", "none.txt"},       // none: created as given
        {"sub/INNER.x", "sub/inner.X"},
        {"SUB/inner.x", "SUB/inner.x"}, // only the last component is looked up
        {"./REPORT.txt", "./Report.TXT"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find_dos_name(c.given), c.found) << c.given;
}

TEST(SettingsNames, LoseTrailingBlanksAndTakeBackslashesAsSeparators)
{
    EXPECT_EQ(settings_name_to_path("\\DOWNLOAD\\FILES.LST   ", 39), "/DOWNLOAD/FILES.LST");
    EXPECT_EQ(settings_name_to_path("  lead blanks stay", 39), "  lead blanks stay");
    EXPECT_EQ(settings_name_to_path("       ", 39), "");
    const std::string unterminated(40, 'N');
    EXPECT_EQ(settings_name_to_path(unterminated.data(), 39), std::string(39, 'N'));
    EXPECT_EQ(text_without_trailing_blanks("\\UPLOAD \\ ", 39), "\\UPLOAD \\");
}

}  // namespace
