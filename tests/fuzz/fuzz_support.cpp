#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "screen/charset/cp437.h"

void fuzz_failure(const char* target, const std::string& what) {
    const char* name = std::strrchr(target, '/');
    // What was broken often quotes the input: shown as \xNN, its control
    // bytes cannot act on the terminal that reads this.
    std::string shown;
    for (unsigned char c : what) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        shown += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : hex;
    }
    std::fprintf(stderr, "%s: rule broken: %s\n", name != nullptr ? name + 1 : target, shown.c_str());
    std::abort();
}

std::string FuzzInput::bytes(size_t count) {
    std::string out;
    while (out.size() < count && !empty()) out += static_cast<char>(byte());
    return out;
}

std::string FuzzInput::until(char end) {
    std::string out;
    for (char c; !empty() && (c = static_cast<char>(byte())) != end;) out += c;
    return out;
}

std::string FuzzInput::rest() {
    std::string out(reinterpret_cast<const char*>(data_ + (empty() ? size_ : pos_)),
                    empty() ? 0 : size_ - pos_);
    pos_ = size_;
    return out;
}

size_t utf8_lead_length(uint8_t lead) {
    return lead >= 0xC2 && lead <= 0xDF   ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
}

bool utf8_first_continuation_fits(uint8_t lead, uint8_t byte) {
    const uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    return byte >= low && byte <= high;
}

int pc_code_of(char32_t code_point) {
    for (int code = 1; code < 256; ++code)
        if (cp437_glyphs[code] == code_point) return code;
    return -1;
}

void use_utf8_locale() { setenv("LC_ALL", "C.UTF-8", 1); }

bool prints_as_text(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const uint8_t lead = static_cast<uint8_t>(text[at]);
        if (lead < 0x80) {
            if ((lead < 32 && lead != '\n') || lead == 127) return false;
            ++at;
            continue;
        }
        const size_t length = utf8_lead_length(lead);
        if (length == 0 || at + length > text.size() ||
            !utf8_first_continuation_fits(lead, static_cast<uint8_t>(text[at + 1])))
            return false;
        for (size_t i = 2; i < length; ++i)
            if ((static_cast<uint8_t>(text[at + i]) & 0xC0) != 0x80) return false;
        // U+0080 to U+009F, the C1 controls.
        if (lead == 0xC2 && static_cast<uint8_t>(text[at + 1]) < 0xA0) return false;
        at += length;
    }
    return true;
}

namespace {

std::string scratch;

void remove_scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

const std::string& fuzz_scratch_dir() {
    if (scratch.empty()) {
        // Short, so that paths inside fit the settings' 39-character names.
        std::string pattern = "/tmp/fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) fuzz_failure(__FILE__, "no scratch directory");
        scratch = pattern;
        std::atexit(remove_scratch);
    }
    return scratch;
}

namespace {

std::string output_path() { return fuzz_scratch_dir() + "/output"; }

}  // namespace

void keep_standard_output() {
    static bool kept = false;
    if (!kept && std::freopen(output_path().c_str(), "w+", stdout) == nullptr)
        fuzz_failure(__FILE__, "cannot keep standard output");
    kept = true;
}

void forget_standard_output() {
    std::fflush(stdout);
    if (ftruncate(fileno(stdout), 0) != 0) fuzz_failure(__FILE__, "cannot empty standard output");
    std::rewind(stdout);
}

std::string standard_output() {
    std::fflush(stdout);
    std::ifstream in(output_path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fresh_run_directory() {
    const std::string run = fuzz_scratch_dir() + "/run";
    std::filesystem::remove_all(run);
    std::filesystem::create_directory(run);
    return run;
}
