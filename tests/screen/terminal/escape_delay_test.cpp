// The ESCDELAY setting: how long a pause after Esc makes it the Esc key.
#include <gtest/gtest.h>

#include "screen/terminal/escape_delay.h"

namespace {

TEST(EscapeDelay, TakesMillisecondsAndFallsBackTo25) {
    const struct {
        const char* setting;
        int ms;
    } cases[] = {
        {nullptr, 25}, {"", 25},   {"200", 200}, {"0", 0},     {"1000", 1000},
        {"-5", 25},    {"+5", 25}, {" 40", 25},  {"40ms", 25}, {"99999999999999999999", 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escape_delay_ms(c.setting), c.ms) << (c.setting ? c.setting : "(unset)");
}

}  // namespace
