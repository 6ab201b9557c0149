// Output files written beside their target under a temporary name and put
// in its place only once every byte has reached the disk.
#include "selector/settings/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

const std::size_t DRAIN_SIZE = 1 << 16;

// A name beside the target that no other file has; the process id keeps two
// programs apart, the counter two files of one program.
int create_temporary_beside(const std::string& target, std::string& name) {
    std::size_t slash = target.rfind('/');
    std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = "." + target.substr(prefix.size()) + "." + std::to_string(getpid()) + ".";
    for (unsigned attempt = 0;; ++attempt) {
        name = prefix + base + std::to_string(attempt);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) name.clear();
            return fd;
        }
    }
}

}  // namespace

bool OutputFile::open(const std::string& path, Mode mode) {
    discard();
    target_ = path;
    mode_ = mode;
    failed_ = false;
    original_size_ = -1;
    // A blank name from the settings names no file, not a temporary beside one.
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    struct stat status;
    bool exists = ::stat(path.c_str(), &status) == 0;
    if (mode == Mode::append) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (fd_ >= 0 && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode))
            original_size_ = status.st_size;
    } else if (exists && S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return false;
    } else if (exists && !S_ISREG(status.st_mode)) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    } else if (exists && ::access(path.c_str(), W_OK) != 0) {
        // A file that could not be opened for writing is not replaced either.
        return false;
    } else {
        // Renaming over a link would cut it off from its file: replace that file.
        char linked[PATH_MAX];
        if (exists && ::realpath(path.c_str(), linked) != nullptr) target_ = linked;
        fd_ = create_temporary_beside(target_, temporary_);
        // The replacement keeps the permissions of the file it replaces.
        if (fd_ >= 0 && exists) (void)::fchmod(fd_, status.st_mode & 07777);
    }
    return fd_ >= 0;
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
    original_size_ = -1;
    return true;
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_.clear();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    if (mode_ == Mode::append && original_size_ >= 0) (void)::truncate(target_.c_str(), original_size_);
    original_size_ = -1;
}
