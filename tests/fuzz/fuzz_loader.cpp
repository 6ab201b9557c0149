// The file-list loader on any file: the nodes must be the lines of a plain
// list or the rows a capture shows on the caller's terminal
// (capture_model.h), cut at the node limits with no character lost, a
// wrapped row the rest of the one before unless it is a file line, and the
// size column and continuation test must follow their rules.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "capture_model.h"
#include "fuzz_support.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "tests/selector/selector_test_support.h"

namespace {

struct ModelNode {
    std::string text;
    bool rest;  // of the row in the node before
};

// Each row in nodes: the first node holds 79 characters, the others 81; a
// longer row goes on in the next nodes.
std::vector<ModelNode> model_nodes(const std::vector<ModelRow>& rows) {
    std::vector<ModelNode> nodes;
    for (const ModelRow& row : rows) {
        const bool rest = row.wrapped && !nodes.empty() && !model_whole_file_line(row.text);
        size_t at = 0;
        do {
            const size_t limit = nodes.empty() ? FIRST_LINE_LIMIT : LINE_TEXT_SIZE - 1;
            nodes.push_back({row.text.substr(at, limit), rest || at > 0});
            at += limit;
        } while (at < row.text.size());
    }
    if (nodes.empty()) nodes.push_back({"", false});
    return nodes;
}

int32_t model_size(const std::string& text) {
    if (text.size() < SIZE_COLUMN) return 0;
    size_t i = SIZE_COLUMN;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT64_C(1) << 32);
    value = negative ? -value : value;
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value)));
}

bool model_continuation(const std::string& text) {
    return text.find_first_not_of(' ') == text.find('|') || text.find_first_not_of(' ') == std::string::npos;
}

void out_of_memory() { fuzz_failure(__FILE__, "out of memory while loading a small file"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz_scratch_dir() + "/list";
    std::string bytes(reinterpret_cast<const char*>(data), size);
    write_file(path, bytes);
    FILE* file = open_file_list(path.c_str());
    FUZZ_REQUIRE(file != nullptr, "the list file did not open");
    load_file_list(file, out_of_memory);

    bool capture = false;
    const std::vector<ModelNode> expected = model_nodes(model_list_rows(bytes, capture));
    size_t index = 0;
    const LineNode* prev = nullptr;
    for (const LineNode* node = line_list_head; node != nullptr; prev = node, node = node->next, ++index) {
        const std::string what = "node " + std::to_string(index);
        FUZZ_REQUIRE(index < expected.size(), "more nodes than lines");
        FUZZ_REQUIRE(node->prev == prev, what + ": prev link");
        FUZZ_REQUIRE(node->marked == 0, what + ": marked on loading");
        const std::string& shown = expected[index].text;
        FUZZ_REQUIRE(shown == node->text, what + (capture ? " of a capture" : " of a plain list") + ": \"" +
                                              node->text + "\" where the line shows \"" + shown + "\"");
        FUZZ_REQUIRE(node->rest_of_line == expected[index].rest, what + ": rest of line");
        FUZZ_REQUIRE(line_file_size(node->text) == model_size(shown), what + ": size column");
        FUZZ_REQUIRE(is_continuation_line(node->text) == model_continuation(shown), what + ": continuation");
    }
    FUZZ_REQUIRE(index == expected.size(), "fewer nodes than lines");
    discard_line_list();
    return 0;
}
