// Files as the programs expect them from their home system: names that are
// not case-sensitive and carry no trailing blanks, text lines ended by CR LF,
// and writes that cannot fail unnoticed.
#pragma once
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

// Opens `path` for reading, without waiting on a FIFO. Null, after setting
// `reason` to the system's words or "Not a regular file", when it cannot be
// opened or is not a regular file.
FILE* open_regular_file(const std::string& path, const char** reason);

// An output file whose every failure is noticed. It is written as a
// temporary file beside the target and renamed over the target only when
// all of it reached the disk, so a failure, or the end of the program at any
// moment, leaves the old file as it was; `append` starts the temporary with
// a copy of the old file. Temporaries of an earlier run that was killed are
// removed on the next open. A symbolic link on the way is followed only
// when the user or root owns it, and a target that is not a regular file is
// refused, except /dev/null, which is written directly.
class OutputFile {
public:
    enum class Mode { replace, append };
    enum class Refusal { none, system, foreign_link, not_regular };

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { discard(); }

    // False when the file cannot be created or opened, or is refused.
    bool open(const std::string& path, Mode mode);
    // Why the last open failed, and that in words: the system's, "Not a
    // regular file" or "symbolic link owned by another user".
    Refusal refusal() const { return refusal_; }
    const char* refusal_text() const;
    // True when both were opened and will be put in place as the same file
    // (a target written directly, such as /dev/null, is no file to keep).
    bool same_file_as(const OutputFile& other) const;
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
    bool refuse(Refusal refusal, int reason);
    bool copy_old_contents();

    int fd_ = -1;
    std::string target_;
    std::string temporary_;  // empty when writing the target directly
    bool failed_ = false;
    Refusal refusal_ = Refusal::none;
    int errno_ = 0;  // of a system refusal
    std::string pending_;
};
