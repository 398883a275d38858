// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/stream_wait.hpp"

#include <cerrno>
#include <poll.h>

namespace pattern {

bool readyWithin(int fd, short events, std::chrono::milliseconds patience)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    for (;;) {
        int wait = -1;
        if (patience.count() >= 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
        pollfd ready{fd, events, 0};
        const int n = ::poll(&ready, 1, wait);
        if (n > 0)
            return true;
        if (n == 0)
            return false;
        if (errno != EINTR)
            return true;  // the read or write says why
    }
}

}  // namespace pattern
