// A line longer than a node, or a capture's row that wrapped, keeps its rest
// in the nodes after it, and that rest is never a file line of its own.
#include <gtest/gtest.h>

#include <vector>

#include "load_helpers.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/script/script_writer.h"
#include "selector/settings/settings.h"

namespace {

const std::string description(100, 'd');
const std::string coloured_long_line = "\x1b[1;33mFOO.ZIP\x1b[0m  12  " + description;
const std::string rendered_long_line = "FOO.ZIP  12  " + description;

TEST(OverLongLine, RestGoesOnInTheNextNodes) {
    const struct {
        const char* what;
        std::string file;
        std::vector<LoadedNode> nodes;
    } cases[] = {
        {"wrapped by the terminal",
         "A\r\n" + coloured_long_line + "\r\n   | more\r\n",
         {{"A", false},
          {rendered_long_line.substr(0, 80), false},
          {rendered_long_line.substr(80), true},
          {"   | more", false}}},
        {"plain first line",
         rendered_long_line + "\r\nB",
         {{rendered_long_line.substr(0, 79), false}, {rendered_long_line.substr(79), true}, {"B", false}}},
        {"over two nodes",
         "A\r\n" + std::string(200, 'x'),
         {{"A", false},
          {std::string(81, 'x'), false},
          {std::string(81, 'x'), true},
          {std::string(38, 'x'), true}}},
    };
    for (const auto& c : cases) {
        load_file_list(stream_of(c.file));
        EXPECT_EQ(loaded_nodes(), c.nodes) << c.what;
        discard_line_list();
    }
}

TEST(OverLongLine, MarkedRestGivesNoBlockAndTheListFileGetsWholeLines) {
    InScratchDir scratch;
    // Its tail starts at column 80 and looks like a name and a size.
    const std::string bar = "BAR.ZIP      34  " + std::string(63, 'b') + "scription.ZIP  5";
    const std::string continuation = "                               | " + std::string(60, 'c');
    load_file_list(
        stream_of("HEAD\r\n" + coloured_long_line + "\r\n" + continuation + "\r\n" + bar + "\r\n"));
    LineNode* foo = line_list_head->next;
    LineNode* bar_rest = foo;
    while (bar_rest->next != nullptr) bar_rest = bar_rest->next;
    ASSERT_STREQ(bar_rest->text, "scription.ZIP  5");
    ASSERT_TRUE(bar_rest->rest_of_line);
    foo->marked = 1;
    bar_rest->marked = 1;

    testing::internal::CaptureStdout();
    EXPECT_EQ(write_transfer_script(line_list_head, listmule_defaults), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a rest is not even a skipped name";
    const std::string script = read_file("listmule.scr");
    EXPECT_NE(script.find("Downloading FOO.ZIP"), std::string::npos);
    EXPECT_EQ(script.find("SYNC2"), std::string::npos) << script;
    EXPECT_EQ(script.find("scription"), std::string::npos) << script;
    EXPECT_EQ(read_file("listmule.lst"), rendered_long_line + "\r\n" + continuation + "\r\n");
    discard_line_list();
}

}  // namespace
