// The rows a capture leaves on the terminal model, for tests to compare.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "selector/list/terminal_model.h"

struct CollectedRows : TerminalRows {
    std::vector<std::string> rows;
    std::vector<bool> wrapped;
    bool add_row(const char* text, std::size_t length, bool row_wrapped) override {
        rows.emplace_back(text, length);
        wrapped.push_back(row_wrapped);
        return true;
    }
};

// The rows of the whole capture, played in pieces of `piece` bytes (all at
// once for 0).
inline CollectedRows played_rows(std::string_view bytes, bool utf8 = false, std::size_t piece = 0) {
    CollectedRows collected;
    TerminalModel model(utf8, collected);
    if (piece == 0) piece = bytes.size() + 1;
    for (std::size_t at = 0; at < bytes.size(); at += piece) model.play(bytes.substr(at, piece));
    model.finish();
    return collected;
}

// The same rows, "+" before each that was reached by wrapping.
inline std::vector<std::string> model_rows(std::string_view bytes, bool utf8 = false, std::size_t piece = 0) {
    CollectedRows collected = played_rows(bytes, utf8, piece);
    for (std::size_t i = 0; i < collected.rows.size(); ++i)
        if (collected.wrapped[i]) collected.rows[i].insert(0, "+");
    return collected.rows;
}
