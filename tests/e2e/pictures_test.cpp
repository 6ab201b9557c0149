// Every picture the README shows is what its program shows today.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../support/test_name.h"
#include "picture_scenes.h"

namespace {

std::string stored_picture(const std::string& name) {
    std::ifstream in(PICTURES_DIR "/" + name + ".svg", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two texts differ, for the failure message.
std::string first_difference(const std::string& stored, const std::string& fresh) {
    std::istringstream a(stored), b(fresh);
    std::string line_a, line_b;
    for (int line = 1;; line++) {
        const bool more_a = bool(std::getline(a, line_a)), more_b = bool(std::getline(b, line_b));
        if (!more_a && !more_b) return "";
        if (line_a != line_b || more_a != more_b)
            return "line " + std::to_string(line) + ":\n  stored: " + line_a + "\n  now:    " + line_b;
    }
}

class Pictures : public testing::TestWithParam<std::string> {};

TEST_P(Pictures, MatchTheProgramsScreen) {
    std::string svg, failure;
    ASSERT_TRUE(take_picture(GetParam(), &svg, &failure)) << failure;
    const std::string stored = stored_picture(GetParam());
    EXPECT_TRUE(stored == svg) << "docs/pictures/" << GetParam()
                               << ".svg is out of date; run scripts/pictures.sh\n"
                               << first_difference(stored, svg);
}

std::string picture_test_name(const testing::TestParamInfo<std::string>& info) {
    return test_name_of(info.param);
}

INSTANTIATE_TEST_SUITE_P(Readme, Pictures, testing::ValuesIn(picture_names()), picture_test_name);

}  // namespace
