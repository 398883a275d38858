// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/process_start.hpp"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace process {

namespace {
bool closed[3] = {false, false, false};
}

void prepareProcess()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        closed[fd] = true;
        // The lowest free descriptor: this one.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

bool closedAtStart(int fd) { return fd >= 0 && fd <= 2 && closed[fd]; }

}  // namespace process
