// Output files written beside their target under a temporary name and put
// in its place only once every byte has reached the disk; only files the
// user may have meant: no link planted by another user, no special file.
#include "selector/settings/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::size_t DRAIN_SIZE = 1 << 16;
const int LINK_LIMIT = 40;  // as the kernel's

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string base_name_of(const std::string& path) { return path.substr(directory_of(path).size()); }

// The start of every temporary name beside `target`: the process id and a
// counter follow it.
std::string temporary_prefix(const std::string& target) { return "." + base_name_of(target) + "."; }

// A name beside the target that no other file has; the process id keeps two
// programs apart, the counter two files of one program.
int create_temporary_beside(const std::string& target, std::string& name) {
    const std::string start =
        directory_of(target) + temporary_prefix(target) + std::to_string(getpid()) + ".";
    for (unsigned attempt = 0;; ++attempt) {
        name = start + std::to_string(attempt);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) name.clear();
            return fd;
        }
    }
}

// Removes the temporaries that a run killed while writing `target` left
// beside it: the user's own regular files named by the pattern, of a
// process that no longer runs.
void remove_stale_temporaries(const std::string& target) {
    const std::string directory = directory_of(target);
    const std::string prefix = temporary_prefix(target);
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (end == name.c_str() + prefix.size() || *end != '.' || pid <= 0 || pid == getpid()) continue;
        const char* counter = end + 1;
        if (*counter == '\0' || std::strspn(counter, "0123456789") != std::strlen(counter)) continue;
        struct stat status;
        if (::lstat((directory + name).c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != geteuid())
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) stale.push_back(directory + name);
    }
    closedir(listing);
    for (const std::string& name : stale) ::unlink(name.c_str());
}

bool is_dev_null(const struct stat& status) {
    struct stat null_status;
    return S_ISCHR(status.st_mode) && ::stat("/dev/null", &null_status) == 0 &&
           status.st_rdev == null_status.st_rdev;
}

bool trusted_link_owner(uid_t owner) { return owner == geteuid() || owner == 0; }

std::vector<std::string> components_of(const std::string& path) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Each link on the way is followed only when the user or root owns it, as
// the kernel's protected-symlinks rule has it for sticky directories; what
// is left is a path without links, up to a component that does not exist.
OutputFile::Refusal resolve_own_links(const std::string& path, std::string& resolved) {
    std::string done = !path.empty() && path[0] == '/' ? "/" : "";
    std::vector<std::string> left = components_of(path);
    std::reverse(left.begin(), left.end());  // the next one last
    int links = 0;
    while (!left.empty()) {
        const std::string part = left.back();
        left.pop_back();
        const std::string candidate = done + part;
        struct stat status;
        if (::lstat(candidate.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            done = left.empty() ? candidate : candidate + "/";
            continue;
        }
        if (!trusted_link_owner(status.st_uid)) return OutputFile::Refusal::foreign_link;
        if (++links > LINK_LIMIT) {
            errno = ELOOP;
            return OutputFile::Refusal::system;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(candidate.c_str(), target, sizeof target);
        if (length < 0) return OutputFile::Refusal::system;
        const std::string linked(target, static_cast<std::size_t>(length));
        if (!linked.empty() && linked[0] == '/') done = "/";
        std::vector<std::string> parts = components_of(linked);
        left.insert(left.end(), parts.rbegin(), parts.rend());
    }
    resolved = done.empty() ? "." : done;
    return OutputFile::Refusal::none;
}

}  // namespace

bool OutputFile::open(const std::string& path, Mode mode) {
    discard();
    failed_ = false;
    refusal_ = Refusal::none;
    // A blank name from the settings names no file, not a temporary beside one.
    if (path.empty()) return refuse(Refusal::system, ENOENT);
    // A name that ends with a separator names a directory, never a file.
    if (path.back() == '/') return refuse(Refusal::system, EISDIR);
    const Refusal links = resolve_own_links(path, target_);
    if (links != Refusal::none) return refuse(links, errno);
    struct stat status;
    const bool exists = ::lstat(target_.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) return refuse(Refusal::system, EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
        // A FIFO would block and a device is no file to keep; /dev/null
        // throws the output away, as asked.
        if (!is_dev_null(status)) return refuse(Refusal::not_regular, 0);
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        return fd_ >= 0 || refuse(Refusal::system, errno);
    }
    // A file that could not be opened for writing is not replaced either.
    if (exists && ::access(target_.c_str(), W_OK) != 0) return refuse(Refusal::system, errno);
    remove_stale_temporaries(target_);
    fd_ = create_temporary_beside(target_, temporary_);
    if (fd_ < 0) return refuse(Refusal::system, errno);
    if (exists) {
        // The replacement keeps the permissions of the file it replaces.
        (void)::fchmod(fd_, status.st_mode & 07777);
        if (mode == Mode::append && !copy_old_contents()) {
            const int reason = errno;
            discard();
            return refuse(Refusal::system, reason);
        }
    }
    return true;
}

bool OutputFile::refuse(Refusal refusal, int reason) {
    refusal_ = refusal;
    errno_ = reason;
    errno = reason;
    return false;
}

const char* OutputFile::refusal_text() const {
    switch (refusal_) {
    case Refusal::foreign_link: return "symbolic link owned by another user";
    case Refusal::not_regular: return "Not a regular file";
    case Refusal::system: return std::strerror(errno_);
    case Refusal::none: break;
    }
    return "";
}

bool OutputFile::same_file_as(const OutputFile& other) const {
    if (temporary_.empty() || other.temporary_.empty()) return false;
    std::error_code ignored;
    return std::filesystem::weakly_canonical(target_, ignored) ==
           std::filesystem::weakly_canonical(other.target_, ignored);
}

// The appended lines go after a copy of the old ones, so that the file is
// either as it was or has all of them, however the program ends.
bool OutputFile::copy_old_contents() {
    const int old = ::open(target_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (old < 0) return false;
    std::vector<char> block(DRAIN_SIZE);
    ssize_t got;
    while ((got = ::read(old, block.data(), block.size())) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        pending_.append(block.data(), static_cast<std::size_t>(got));
        if (!drain()) break;
    }
    const int reason = errno;
    ::close(old);
    errno = reason;
    return got == 0 && !failed_;
}

void OutputFile::write(const void* bytes, std::size_t size) {
    if (fd_ < 0 || failed_) return;
    pending_.append(static_cast<const char*>(bytes), size);
    if (pending_.size() >= DRAIN_SIZE) drain();
}

void OutputFile::write_text(const std::string& text) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        write(text.data() + start, end - start);
        write("\r\n", 2);
    }
    write(text.data() + start, text.size() - start);
}

bool OutputFile::drain() {
    const char* data = pending_.data();
    std::size_t left = pending_.size();
    while (left > 0 && !failed_) {
        ssize_t written = ::write(fd_, data, left);
        if (written > 0) {
            data += written;
            left -= static_cast<std::size_t>(written);
        } else if (written == 0 || errno != EINTR) {
            failed_ = true;
        }
    }
    pending_.clear();
    return !failed_;
}

bool OutputFile::flush() {
    if (fd_ < 0 || !drain()) return false;
    // The rename must not put a file in place whose data never reached the disk.
    if (!temporary_.empty() && ::fsync(fd_) != 0) failed_ = true;
    return !failed_;
}

bool OutputFile::finish() {
    if (!flush()) {
        discard();
        return false;
    }
    int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 || (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0)) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_.clear();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}
