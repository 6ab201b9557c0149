// Case as DOS folds it: the ASCII letters only, so the PC's own accented
// letters and box drawing stay as they are.
#pragma once

inline char upper_case(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
