// DOS names on a case-sensitive disk: a name from the settings found among
// the entries of its directory in any case, without its trailing blanks;
// and a file opened to read only when it is a regular one.
#include "selector/settings/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "selector/settings/ascii_case.h"

std::string text_without_trailing_blanks(const char* text, std::size_t max_length) {
    std::size_t length = strnlen(text, max_length);
    while (length > 0 && text[length - 1] == ' ') --length;
    return std::string(text, length);
}

std::string settings_name_to_path(const char* name, std::size_t max_length) {
    std::string path = text_without_trailing_blanks(name, max_length);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

namespace {

bool same_dos_name(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i)
        if (upper_case(a[i]) != upper_case(b[i])) return false;
    return a[i] == '\0' && i == b.size();
}

// The entry of `dir` (with its trailing slash; empty for the current
// directory) that `name` stands for.
std::string dos_entry_name(const std::string& dir, const std::string& name) {
    struct stat status;
    if (name.empty() || name == "." || name == ".." || lstat((dir + name).c_str(), &status) == 0) return name;
    DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
    if (listing == nullptr) return name;
    std::string chosen;
    while (const dirent* entry = readdir(listing)) {
        if (same_dos_name(entry->d_name, name) && (chosen.empty() || chosen > entry->d_name))
            chosen = entry->d_name;
    }
    closedir(listing);
    return chosen.empty() ? name : chosen;
}

}  // namespace

std::string find_dos_name(const std::string& path) {
    std::string found;
    for (std::size_t start = 0;;) {
        std::size_t slash = path.find('/', start);
        found +=
            dos_entry_name(found, path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) return found;
        found += '/';
        start = slash + 1;
    }
}

FILE* open_regular_file(const std::string& path, const char** reason) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        *reason = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        *reason = std::strerror(EISDIR);
    } else if (!S_ISREG(status.st_mode)) {
        *reason = "Not a regular file";
    } else if (FILE* file = ::fcntl(fd, F_SETFL, 0) == 0 ? ::fdopen(fd, "rb") : nullptr) {
        return file;
    } else {
        *reason = std::strerror(errno);
    }
    if (fd >= 0) ::close(fd);
    return nullptr;
}
