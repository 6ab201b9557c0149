// Loading a list from bytes and reading back what the loader kept.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "tests/selector/selector_test_support.h"

inline FILE* stream_of(const std::string& bytes) {
    FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// A node as the tests compare it: its text, and whether it goes on with the
// line before ("+" when printed).
struct LoadedNode {
    std::string text;
    bool rest;
    bool operator==(const LoadedNode& other) const { return text == other.text && rest == other.rest; }
};

inline std::ostream& operator<<(std::ostream& out, const LoadedNode& node) {
    return out << (node.rest ? "+" : "") << '"' << node.text << '"';
}

// The nodes loaded so far, after checking their links and marks.
inline std::vector<LoadedNode> loaded_nodes() {
    std::vector<LoadedNode> nodes;
    const LineNode* prev = nullptr;
    for (const LineNode* node = line_list_head; node != nullptr; node = node->next) {
        EXPECT_EQ(node->prev, prev);
        EXPECT_EQ(node->marked, 0);
        nodes.push_back({node->text, node->rest_of_line});
        prev = node;
    }
    return nodes;
}

// The loaded lines' texts, after the same checks.
inline std::vector<std::string> loaded_lines() {
    std::vector<std::string> lines;
    for (const LoadedNode& node : loaded_nodes()) lines.push_back(node.text);
    return lines;
}

inline std::vector<std::string> load(const std::string& bytes) {
    load_file_list(stream_of(bytes));
    std::vector<std::string> lines = loaded_lines();
    discard_line_list();
    return lines;
}
