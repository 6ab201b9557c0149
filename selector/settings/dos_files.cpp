#include "selector/settings/dos_files.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

std::string text_without_trailing_blanks(const char *text, std::size_t max_length)
{
    std::size_t length = strnlen(text, max_length);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return std::string(text, length);
}

std::string settings_name_to_path(const char *name, std::size_t max_length)
{
    std::string path = text_without_trailing_blanks(name, max_length);
    for (char &c : path)
        if (c == '\\')
            c = '/';
    return path;
}

namespace {

char fold_case(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool same_dos_name(const char *a, const std::string &b)
{
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i)
        if (fold_case(a[i]) != fold_case(b[i]))
            return false;
    return a[i] == '\0' && i == b.size();
}

}  // namespace

std::string find_dos_name(const std::string &path)
{
    struct stat status;
    if (path.empty() || lstat(path.c_str(), &status) == 0)
        return path;
    std::size_t slash = path.rfind('/');
    std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string base = path.substr(prefix.size());
    if (base.empty())
        return path;
    DIR *dir = opendir(prefix.empty() ? "." : prefix.c_str());
    if (dir == nullptr)
        return path;
    std::string chosen;
    while (const dirent *entry = readdir(dir)) {
        if (same_dos_name(entry->d_name, base) && (chosen.empty() || chosen > entry->d_name))
            chosen = entry->d_name;
    }
    closedir(dir);
    return chosen.empty() ? path : prefix + chosen;
}
