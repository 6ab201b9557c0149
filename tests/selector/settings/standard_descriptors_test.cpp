// Started with standard descriptors closed, a program must not hand their
// numbers to the files it opens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "selector/settings/standard_descriptors.h"

namespace {

bool is_dev_null(int fd) {
    struct stat status, null_status;
    return fstat(fd, &status) == 0 && stat("/dev/null", &null_status) == 0 &&
           status.st_rdev == null_status.st_rdev && S_ISCHR(status.st_mode);
}

// In a child, with the descriptors of `closed` closed: 0 when each is
// /dev/null afterwards, the others are as they were, and the next file
// opened gets a number above 2.
int child_status(std::initializer_list<int> closed) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        struct stat before;
        const bool stderr_open = fstat(2, &before) == 0;
        for (int fd : closed) close(fd);
        open_closed_standard_descriptors();
        for (int fd : closed)
            if (!is_dev_null(fd)) _exit(1);
        struct stat after;
        if (stderr_open && std::find(closed.begin(), closed.end(), 2) == closed.end() &&
            (fstat(2, &after) != 0 || after.st_ino != before.st_ino))
            _exit(2);
        const int next = open("/dev/null", O_RDONLY);
        _exit(next > 2 ? 0 : 3);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandardDescriptors, ClosedOnesAreFilledWithDevNull) {
    EXPECT_EQ(child_status({1}), 0);
    EXPECT_EQ(child_status({0, 2}), 0);
    EXPECT_EQ(child_status({0, 1, 2}), 0);
    EXPECT_EQ(child_status({}), 0);
}

}  // namespace
