// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/temporary_cleanup.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace pattern {

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

// What the handler reads: only these, written with the signals blocked.
char registeredPath[PATH_MAX + 1];
volatile std::sig_atomic_t registered = 0;
struct sigaction previous[kSignals.size()];
bool installed[kSignals.size()];

// One write at a time owns the handler and the registered path.
std::mutex owner;

std::size_t indexOf(int signal)
{
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (kSignals[i] == signal)
            return i;
    return 0;
}

extern "C" void removeTemporaryThenEnd(int signal)
{
    const int saved = errno;
    if (registered != 0)
        ::unlink(registeredPath);
    registered = 0;
    // The disposition found, and the signal again: it is blocked while this
    // runs, and taken the old way once the handler returns.
    ::sigaction(signal, &previous[indexOf(signal)], nullptr);
    ::raise(signal);
    errno = saved;
}

class BlockedSignals {
public:
    BlockedSignals()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : kSignals)
            sigaddset(&set, s);
        ::pthread_sigmask(SIG_BLOCK, &set, &before_);
    }
    ~BlockedSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    sigset_t before_{};
};

}  // namespace

TemporaryCleanup::TemporaryCleanup()
{
    owner.lock();
    const BlockedSignals blocked;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        installed[i] = false;
        struct sigaction now {};
        if (::sigaction(kSignals[i], nullptr, &now) != 0 || now.sa_handler == SIG_IGN)
            continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = removeTemporaryThenEnd;
        sigemptyset(&cleanup.sa_mask);
        for (const int s : kSignals)
            sigaddset(&cleanup.sa_mask, s);
        cleanup.sa_flags = SA_RESTART;
        if (::sigaction(kSignals[i], &cleanup, &previous[i]) == 0)
            installed[i] = true;
    }
}

TemporaryCleanup::~TemporaryCleanup()
{
    remove();
    {
        const BlockedSignals blocked;
        // Put back only what this one installed and the handler has not
        // already put back.
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            struct sigaction now {};
            if (installed[i] && ::sigaction(kSignals[i], nullptr, &now) == 0 &&
                now.sa_handler == removeTemporaryThenEnd)
                ::sigaction(kSignals[i], &previous[i], nullptr);
        }
    }
    owner.unlock();
}

int TemporaryCleanup::create(std::string& pattern)
{
    if (pattern.size() > PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const BlockedSignals blocked;
    std::memcpy(registeredPath, pattern.c_str(), pattern.size() + 1);
    const int fd = ::mkostemp(registeredPath, O_CLOEXEC);
    if (fd < 0)
        return -1;
    pattern = registeredPath;
    registered = 1;
    return fd;
}

int TemporaryCleanup::renameOver(const std::string& target)
{
    const BlockedSignals blocked;
    const int result = ::rename(registeredPath, target.c_str());
    const int error = errno;
    if (result != 0)
        ::unlink(registeredPath);
    registered = 0;
    errno = error;
    return result;
}

void TemporaryCleanup::remove()
{
    const BlockedSignals blocked;
    if (registered != 0)
        ::unlink(registeredPath);
    registered = 0;
}

}  // namespace pattern
