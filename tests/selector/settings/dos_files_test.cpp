#include <gtest/gtest.h>

#include <filesystem>

#include "selector/settings/dos_files.h"
#include "tests/selector/selector_test_support.h"

namespace {

TEST(FindDosName, MatchesEveryComponentWithoutRegardToCase) {
    InScratchDir scratch;
    std::filesystem::create_directories("sub/Deeper");
    std::filesystem::create_directory("twin");
    std::filesystem::create_directory("TWIN");
    for (const char* name : {"Report.TXT", "dup.txt", "DUP.TXT", "Dup.Txt", "sub/inner.X",
                             "sub/Deeper/end.scr", "twin/a", "TWIN/a"})
        write_file(name, name);
    const std::string here = std::filesystem::current_path().string();
    const struct {
        const char* given;
        const char* found;
    } cases[] = {
        {"report.txt", "Report.TXT"},  // one match
        {"REPORT.TXT", "Report.TXT"},
        {"Report.TXT", "Report.TXT"},
        {"dup.txt", "dup.txt"},  // several: the exact spelling
        {"Dup.Txt", "Dup.Txt"},
        {"dUP.txt", "DUP.TXT"},    // several, none exact: first in byte order
        {"none.txt", "none.txt"},  // none: created as given
        {"sub/INNER.x", "sub/inner.X"},
        {"SUB/INNER.X", "sub/inner.X"},  // a directory the same way
        {"SUB/DEEPER/END.SCR", "sub/Deeper/end.scr"},
        {"SUB/X.SCR", "sub/X.SCR"},  // a new file in an existing directory
        {"SUB/NONE/X.SCR", "sub/NONE/X.SCR"},
        {"nodir/x.scr", "nodir/x.scr"},
        {"twin/A", "twin/a"},  // several directories: the exact one
        {"Twin/A", "TWIN/a"},
        {"./REPORT.txt", "./Report.TXT"},
        {"Sub/../report.txt", "sub/../Report.TXT"},
        {"SUB//INNER.X", "sub//inner.X"},
        {"sub/", "sub/"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(find_dos_name(c.given), c.found) << c.given;
    EXPECT_EQ(find_dos_name(here + "/SUB/Inner.x"), here + "/sub/inner.X") << "from the root";
}

TEST(SettingsNames, LoseTrailingBlanksAndTakeBackslashesAsSeparators) {
    EXPECT_EQ(settings_name_to_path("\\DOWNLOAD\\FILES.LST   ", 39), "/DOWNLOAD/FILES.LST");
    EXPECT_EQ(settings_name_to_path("  lead blanks stay", 39), "  lead blanks stay");
    EXPECT_EQ(settings_name_to_path("       ", 39), "");
    const std::string unterminated(40, 'N');
    EXPECT_EQ(settings_name_to_path(unterminated.data(), 39), std::string(39, 'N'));
    EXPECT_EQ(text_without_trailing_blanks("\\UPLOAD \\ ", 39), "\\UPLOAD \\");
}

}  // namespace
