// Loading a list from bytes and reading back what the loader kept.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "selector/line_list.h"
#include "selector_test_support.h"

inline FILE* stream_of(const std::string& bytes) {
    FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// The loaded lines, after checking the links and marks of every node.
inline std::vector<std::string> loaded_lines() {
    std::vector<std::string> lines;
    const LineNode* prev = nullptr;
    for (const LineNode* node = line_list_head; node != nullptr; node = node->next) {
        EXPECT_EQ(node->prev, prev);
        EXPECT_EQ(node->marked, 0);
        lines.push_back(node->text);
        prev = node;
    }
    return lines;
}

inline std::vector<std::string> load(const std::string& bytes) {
    load_file_list(stream_of(bytes));
    std::vector<std::string> lines = loaded_lines();
    discard_line_list();
    return lines;
}

// The lines of a file whose lines all fit, split at CR LF as DOS reads them.
inline std::vector<std::string> split_at_crlf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    lines.push_back(bytes.substr(start));
    return lines;
}
