// The script-rule checker finds each rule broken, so that a script it lets
// pass keeps them all.
#include <gtest/gtest.h>

#include "script_writer_fixture.h"
#include "tests/selector/script_rules.h"

namespace {

using script_writer_test::crlf;

struct BrokenScript {
    const char* what;
    std::string script;  // "\n" stands for CR LF
    std::string fault;
};

void PrintTo(const BrokenScript& c, std::ostream* os) { *os << c.what; }

class ScriptRules : public testing::TestWithParam<BrokenScript> {};

TEST_P(ScriptRules, FindTheBrokenRule) {
    std::vector<std::string> faults = script_rule_faults(crlf(GetParam().script));
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0], GetParam().fault);
}

// Before the traps were cleared, the echo of an upload's description set
// off its own refusal.
const std::string ECHO_OF_THE_DESCRIPTION =
    "\n; *** Code for Uploading A.ZIP ***\nWHEN\nTIMEOUT 25 NEXT1"
    "\nWHEN \"exists\" NEXT1\nSEND \"U A.ZIP Z^M\"\nWAITFOR \"description\""
    "\nSEND \"Tells if a file Exists^M\"\nWAITFOR \"Aborts Transfer\"\nNEXT1:";

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptRules,
    testing::Values(
        BrokenScript{"long_line", "\nSEND \"" + std::string(248, 'x') + "\"", "line 2: 255 characters"},
        BrokenScript{"lone_line_feed", "\nSEND \"a\"\rBEEP 400",
                     "line 2: a CR or LF that does not end the line"},
        BrokenScript{"open_quote", "\nSEND \"D A.ZIP \"^M\"", "line 2: a double quote that is not closed"},
        BrokenScript{"lone_dollar", "\nDOWNLOAD Z \\D$\\A.ZIP", "line 2: a lone $"},
        BrokenScript{"odd_dollars", "\n; Code for A$$$.ZIP", "line 2: a lone $"},
        BrokenScript{"caret_before_nothing", "\nSEND \"D A.ZIP ^\"",
                     "line 2: a ^ before neither a letter nor ^"},
        BrokenScript{"caret_before_digit", "\nDIAL \"^1\"", "line 2: a ^ before neither a letter nor ^"},
        BrokenScript{"caret_in_a_transfer_path", "\nDOWNLOAD Z C:\\DL^\\A.ZIP",
                     "line 2: a transfer path with ^, a comma or a blank"},
        BrokenScript{"transfer_path_read_as_a_string", "\nUPLOAD Z 'UP\\A.ZIP",
                     "line 2: a transfer path that is not read as a plain word"},
        BrokenScript{"label_twice", "\nSYNC1:\nSYNC1:", "line 3: label SYNC1: defined again"},
        BrokenScript{"timeout_to_nowhere",
                     "\nTIMEOUT 25 NEXT2\nNEXT1:", "line 2: goes to NEXT2, which is not defined"},
        BrokenScript{"trap_to_nowhere", "\nWHEN \"not found\" NEXT9",
                     "line 2: goes to NEXT9, which is not defined"},
        BrokenScript{"echo_of_the_description", ECHO_OF_THE_DESCRIPTION,
                     "line 9: trap \"exists\" armed while the block's own echo holds it"},
        BrokenScript{"echo_of_the_name",
                     "\n; x\nTIMEOUT 25 NEXT1\nWHEN \"exists\" NEXT1\nSEND \"U EXISTS.ZIP Z^M\"\nWAITFOR "
                     "\"x\"\nNEXT1:",
                     "line 6: trap \"exists\" armed while the block's own echo holds it"}),
    [](const testing::TestParamInfo<BrokenScript>& param_info) {
        return std::string(param_info.param.what);
    });

TEST(ScriptRulesKept, ByTrapsClearedBeforeTheEchoAndByEveryOtherBlock) {
    std::string script =
        "\nSEND \"" + std::string(246, 'x') + "\"" +
        "\n; *** Code for Uploading A.ZIP ***\nWHEN\nTIMEOUT 25 NEXT1\nWHEN \"exists\" NEXT1"
        "\nSEND \"U A.ZIP Z^M\"\nWAITFOR \"description\"\nWHEN\nSEND \"Tells if a file Exists ^^ $$1^M\""
        "\nWAITFOR \"Aborts Transfer\"\nNEXT1:\n"
        "\n; *** Code for Uploading EXISTS.ZIP ***\nWHEN\nTIMEOUT 25 NEXT2\nWHEN \"duplicates\" NEXT2"
        "\nSEND \"U EXISTS.ZIP Z^M\"\nWAITFOR \"description\"\nNEXT2:\n\nSEND \"^M\"\nBEEP 400";
    EXPECT_EQ(script_rule_faults(crlf(script)), std::vector<std::string>());
}

}  // namespace
