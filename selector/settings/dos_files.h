// Files as the programs expect them from their home system: names that are
// not case-sensitive and carry no trailing blanks, text lines ended by CR LF,
// and writes that cannot fail unnoticed.
#pragma once
#include <sys/types.h>
#include <cstddef>
#include <cstdio>
#include <string>

// The text up to its NUL or `max_length` characters, without trailing blanks.
std::string text_without_trailing_blanks(const char* text, std::size_t max_length);

// A file name from the settings as a path here: trailing blanks dropped and
// every backslash taken as a directory separator.
std::string settings_name_to_path(const char* name, std::size_t max_length);

// The existing file that `path` names when each of its components is
// compared without regard to case. In each directory an exact match wins;
// among several others the one first in byte order is taken; with none the
// component stays as given, and so does the rest of the path.
std::string find_dos_name(const std::string& path);

// An output file whose every failure is noticed. `replace` writes a
// temporary file beside the target and renames it over the target only when
// all of it reached the disk, so a failure leaves the old file as it was (a
// target that is not a regular file, such as a device, is written directly).
// `append` cuts the file back to its old length on failure.
class OutputFile {
public:
    enum class Mode { replace, append };

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { discard(); }

    // False when the file cannot be created or opened.
    bool open(const std::string& path, Mode mode);
    void write(const void* bytes, std::size_t size);
    // Writes `text` with every "\n" as CR LF.
    void write_text(const std::string& text);
    // Pushes everything written so far into the file; false on any failure.
    bool flush();
    // Flushes, closes and puts the file in place; false on any failure, after
    // which the target is as it was before open.
    bool finish();
    // Gives up: the target is left as it was before open.
    void discard();

private:
    bool drain();

    int fd_ = -1;
    Mode mode_ = Mode::replace;
    std::string target_;
    std::string temporary_;  // empty when writing the target directly
    off_t original_size_ = -1;
    bool failed_ = false;
    std::string pending_;
};
