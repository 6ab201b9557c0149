// Outside text on the way to the user's terminal: whatever the locale, no
// byte that a terminal acts on gets through, and plain text stays as it is.
#include <gtest/gtest.h>

#include <string>

#include "screen/charset/printable_text.h"

namespace {

TEST(PrintableText, ControlBytesAreShownAsHex) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"LISTMULE.SCR", "LISTMULE.SCR"},
        {"a b~!\"$%^&*()[]{}\\", "a b~!\"$%^&*()[]{}\\"},
        {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
        {"\x1b]52;c;aGk=\x1b\\", "\\x1B]52;c;aGk=\\x1B\\"},
        {"x\x1b[6n\x1b[c", "x\\x1B[6n\\x1B[c"},
        {"one\r\ntwo", "one\\x0D\\x0Atwo"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"del\x7f", "del\\x7F"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(printable_text(c.text), c.shown) << c.shown;
}

// A C1 control, alone or encoded as UTF-8, and a broken sequence are not
// printable in any locale.
TEST(PrintableText, HighBytesThatPrintNothingAreShownAsHex) {
    EXPECT_NE(printable_text("\x9b"
                             "6n")
                  .find("\\x9B6n"),
              std::string::npos);
    EXPECT_NE(printable_text("\xc2\x9b"
                             "6n")
                  .find("\\x9B6n"),
              std::string::npos);
    EXPECT_EQ(printable_text("CAF\xc9"), "CAF\\xC9");
}

}  // namespace
