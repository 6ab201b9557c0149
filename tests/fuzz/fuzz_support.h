// What every fuzz target shares: the libFuzzer entry point, reading a
// structured input from the fuzzer's bytes, and stopping on a broken rule so
// that the fuzzer keeps the input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Prints what was broken and aborts: libFuzzer saves the input as a crash,
// the corpus test fails.
[[noreturn]] void fuzz_failure(const char* target, const std::string& what);
#define FUZZ_REQUIRE(condition, what)                   \
    do {                                                \
        if (!(condition)) fuzz_failure(__FILE__, what); \
    } while (0)

// The input read front to back; once it is used up every read gives zeros
// or empty texts, so any input is a complete one.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    int16_t int16() {
        const uint8_t low = byte();
        return static_cast<int16_t>(low | byte() << 8);
    }
    // A value in [low, low + span) taken from one byte.
    int16_t in_range(int16_t low, int span) { return static_cast<int16_t>(low + byte() % span); }
    // The next `count` bytes, fewer when the input ends.
    std::string bytes(size_t count);
    // A text of up to `limit` bytes whose length is given by the byte before it.
    std::string counted(size_t limit) { return bytes(byte() % (limit + 1)); }
    // The bytes up to (and without) the next `end`.
    std::string until(char end);
    std::string rest();

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// The length of the UTF-8 sequence that `lead` starts (2 to 4); 0 for a byte
// that starts none.
size_t utf8_lead_length(uint8_t lead);

// UTF-8's rule for the first byte after `lead` (later ones are always
// 80..BF), which leaves out overlong forms, surrogates and code points past
// 10FFFF.
bool utf8_first_continuation_fits(uint8_t lead, uint8_t byte);

// The PC code whose glyph is `code_point`, from 1 on; -1 when the set has
// none.
int pc_code_of(char32_t code_point);

// A private directory for the files a target writes, made on first use and
// removed when the process ends. Its path is at most 16 characters long.
const std::string& fuzz_scratch_dir();

// The messages are judged in a UTF-8 locale, whatever the fuzzer's
// environment: call before anything is printed.
void use_utf8_locale();

// True when `text` holds nothing a terminal would act on but line ends:
// no control character (C0 but '\n', DEL, C1) and only valid UTF-8.
bool prints_as_text(const std::string& text);

// Standard output goes into a file of the scratch directory from the first
// call on; standard_output() is what was written since the last
// forget_standard_output().
void keep_standard_output();
void forget_standard_output();
std::string standard_output();

// An empty directory "run" in the scratch directory, for the files one input
// makes; the one of the input before is removed.
std::string fresh_run_directory();
