// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/file_read.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pattern/stream_wait.hpp"

namespace pattern {

namespace {

using Step = FileFailure::Step;

// Why a file of this kind is not read, or none.
Step refusalOf(mode_t mode, Pipes pipes)
{
    if (S_ISREG(mode))
        return Step::none;
    if (S_ISDIR(mode))
        return Step::folder;
    if (S_ISFIFO(mode))
        return pipes == Pipes::readToEnd ? Step::none : Step::pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Step::device;
    return Step::notRegular;
}

// The bytes of an open file to its end, or why not. One byte more than the
// largest tells a file that is too large, from a stream as well as from a
// file; the room grows as the bytes come from a first guess, the file's
// size where it has one.
// A pipe opened here stays non-blocking: each read waits for its bytes
// up to `patience` (negative: for as long as it takes), then gives up.
FileRead readToEnd(int fd, const std::string& name, std::size_t largest, std::size_t expected,
                   std::chrono::milliseconds patience)
{
    const std::size_t limit = largest + 1;
    FileRead read;
    std::string& bytes = read.contents;
    bytes.resize(std::min(expected > 0 ? expected + 1 : 65536, limit));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() == limit)
                break;
            bytes.resize(std::min(2 * bytes.size(), limit));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        // A stream not ready yet: wait for its bytes.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (readyWithin(fd, POLLIN, patience))
                continue;
            return {{}, false, {Step::readStalled, name, 0}};
        }
        if (n < 0)
            return {{}, false, {Step::read, name, errno}};
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > largest)
        return {{}, true, {}};
    bytes.resize(got);
    return read;
}

std::size_t sizeOf(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

}  // namespace

FileRead readFile(const std::string& path, std::size_t largest, Pipes pipes,
                  std::chrono::milliseconds patience)
{
    if (path.empty())
        return {{}, false, {Step::noName, path, 0}};
    // Told by its name before it is opened: opening a device may do
    // something, and opening a pipe may wait for a writer.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0)
        return {{}, false, {Step::open, path, errno}};
    if (const Step refused = refusalOf(named.st_mode, pipes); refused != Step::none)
        return {{}, false, {refused, path, 0}};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {{}, false, {Step::open, path, errno}};
    // What was opened, which may not be what was named a moment before.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return {{}, false, {Step::read, path, error}};
    }
    if (const Step refused = refusalOf(status.st_mode, pipes); refused != Step::none) {
        ::close(fd);
        return {{}, false, {refused, path, 0}};
    }
    // Opened without waiting. A FIFO no program has opened to write yet
    // reads as its end at once: its first bytes, or its end once a writer
    // has come and gone, are waited for first.
    if (S_ISFIFO(status.st_mode) && !readyWithin(fd, POLLIN, patience)) {
        ::close(fd);
        return {{}, false, {Step::readStalled, path, 0}};
    }
    FileRead read = readToEnd(fd, path, largest, sizeOf(status), patience);
    ::close(fd);
    return read;
}

FileRead readStandardInput(std::size_t largest)
{
    const std::string name = "standard input";
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) != 0)
        return {{}, false, {Step::read, name, errno}};
    const bool terminal = S_ISCHR(status.st_mode) && ::isatty(STDIN_FILENO) == 1;
    if (!terminal && !S_ISSOCK(status.st_mode))
        if (const Step refused = refusalOf(status.st_mode, Pipes::readToEnd); refused != Step::none)
            return {{}, false, {refused, name, 0}};
    // Standard input is the user's to close: a terminal is typed into for
    // as long as it takes.
    return readToEnd(STDIN_FILENO, name, largest, sizeOf(status), std::chrono::milliseconds(-1));
}

}  // namespace pattern
