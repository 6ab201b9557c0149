// A closed standard descriptor is filled before any file can take its number.
#include "selector/settings/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

void open_closed_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is `fd`, as the ones below it are open.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != fd) _exit(127);
    }
}
