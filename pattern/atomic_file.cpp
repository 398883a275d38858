// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/atomic_file.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "pattern/stream_wait.hpp"
#include "pattern/temporary_cleanup.hpp"
#include "support/process_start.hpp"
#include "support/terminal_text.hpp"

namespace pattern {

namespace {

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A failure, its English line written from it.
Written failedAt(FileFailure::Step step, const std::string& path, int error = 0)
{
    FileFailure failure{step, path, error};
    std::string english = inEnglish(failure);
    return {std::move(english), {}, std::move(failure), {}};
}

// The permissions a new file gets: what the umask leaves of rw-rw-rw-.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where a chain of symbolic links ends, the last one possibly naming
// nothing yet; empty when the chain loops.
std::string endOfLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length < 0)
            return path;
        std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
    return {};
}

// All of `contents` into `fd`; a descriptor that would block is waited
// for, up to `patience` each time it takes nothing. False with errno set,
// ETIMEDOUT where the patience ran out.
bool writeAll(int fd, std::string_view contents, std::chrono::milliseconds patience)
{
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (readyWithin(fd, POLLOUT, patience))
                continue;
            errno = ETIMEDOUT;
            return false;
        }
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, std::string_view contents)
{
    return writeAll(fd, contents, std::chrono::milliseconds(-1));
}

// A FIFO, a terminal or a character device, opened without waiting: a
// FIFO that no program reads is waited on for `patience`, then given up;
// a reader that stops taking the bytes the same.
Written stream(const std::string& path, std::string_view contents, std::chrono::milliseconds patience)
{
    using Step = FileFailure::Step;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    int fd = -1;
    for (;;) {
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0)
            break;
        if (errno == EINTR)
            continue;
        // ENXIO: a FIFO with no reader yet.
        if (errno != ENXIO)
            return failedAt(Step::open, path, errno);
        if (Clock::now() >= deadline)
            return failedAt(Step::noReader, path);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // What was opened, which may not be what was named a moment before: a
    // regular file here would be written over without its old bytes gone.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) {
        ::close(fd);
        return failedAt(Step::notRegular, path);
    }
    if (!writeAll(fd, contents, patience)) {
        const int error = errno;
        ::close(fd);
        return failedAt(error == ETIMEDOUT ? Step::writeStalled : Step::write, path, error);
    }
    if (::close(fd) != 0)
        return failedAt(Step::write, path, errno);
    return {};
}

// The descriptor a name gives this process's own open file by (/dev/stdout
// is /proc/self/fd/1, /dev/fd/2 the same as /proc/<its pid>/fd/2), at any
// link of the chain it names; -1 for any other name.
int ownDescriptorOf(const std::string& name)
{
    const auto number = [](const std::string& s, std::size_t from) {
        if (from >= s.size() || s.size() - from > 9)
            return -1;
        int n = 0;
        for (std::size_t i = from; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9')
                return -1;
            n = n * 10 + (s[i] - '0');
        }
        return n;
    };
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    std::string path = name;
    for (int hop = 0; hop < 40; ++hop) {
        if (path == "/dev/stdout")
            return 1;
        if (path == "/dev/stderr")
            return 2;
        for (const std::string& folder : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                          std::string("/proc/thread-self/fd/"), own})
            if (path.compare(0, folder.size(), folder) == 0)
                if (const int fd = number(path, folder.size()); fd >= 0)
                    return fd;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return -1;
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length <= 0)
            return -1;
        std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
    return -1;
}

// The process's own descriptor, written as it was opened: at its offset,
// at the end where the shell opened it to append (`>> log`), never
// replaced or truncated; and left open.
Written intoDescriptor(int fd, const std::string& path, std::string_view contents,
                       std::chrono::milliseconds patience)
{
    using Step = FileFailure::Step;
    const int flags = ::fcntl(fd, F_GETFL);
    // Closed when the program started: what stands there now drops the bytes.
    if (flags == -1 || process::closedAtStart(fd))
        return failedAt(Step::open, path, EBADF);
    if ((flags & O_ACCMODE) == O_RDONLY)
        return failedAt(Step::open, path, EBADF);
    // A stream it was given non-blocking is waited on as a named one is.
    if (!writeAll(fd, contents, (flags & O_NONBLOCK) != 0 ? patience : std::chrono::milliseconds(-1))) {
        const int error = errno;
        return failedAt(error == ETIMEDOUT ? Step::writeStalled : Step::write, path, error);
    }
    return {};
}

// The owner and group of the file replaced, set on the new one where the
// writer may: both for root, the group for one of its members.
void keepOwner(int fd, const struct stat& old, WriteNote& note)
{
    using Owner = WriteNote::Owner;
    if (::geteuid() == 0) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            note.owner = Owner::ownerAndGroupLost;
            note.ownerError = errno;
        }
        return;
    }
    // Another user's file becomes the writer's: said, and with it a group
    // that could not be kept.
    const bool otherOwner = old.st_uid != ::geteuid();
    struct stat now {};
    const bool groupLost = ::fstat(fd, &now) == 0 && now.st_gid != old.st_gid &&
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0;
    if (otherOwner)
        note.owner = groupLost ? Owner::nowYoursGroupLost : Owner::nowYours;
    else if (groupLost)
        note.owner = Owner::groupLost;
}

Written replace(const std::string& path, const std::string& target, const struct stat* old,
                std::string_view contents)
{
    const std::string folder = folderOf(target);
    // A short hidden name, whatever the length of the file's own.
    std::string temporary = folder + "/.ondavix-XXXXXX";
    using Step = FileFailure::Step;
    TemporaryCleanup cleanup;
    const int fd = cleanup.create(temporary);
    if (fd < 0)
        return failedAt(Step::createIn, folder, errno);
    const auto abandon = [&](Step step) {
        const int error = errno;
        ::close(fd);
        cleanup.remove();
        return failedAt(step, path, error);
    };
    WriteNote note;
    if (old)
        keepOwner(fd, *old, note);
    // After the owner: changing it clears the set-id bits.
    if (::fchmod(fd, old ? (old->st_mode & 07777) : newFileMode()) != 0)
        return abandon(Step::setPermissions);
    if (!writeAll(fd, contents))
        return abandon(Step::write);
    if (::fsync(fd) != 0)
        return abandon(Step::write);
    if (::close(fd) != 0) {
        const int error = errno;
        cleanup.remove();
        return failedAt(Step::write, path, error);
    }
    if (cleanup.renameOver(target) != 0)
        return failedAt(Step::replace, path, errno);
    // The rename itself on the disk.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || ::fsync(folderFd) != 0)
        note.flushError = errno != 0 ? errno : EIO;
    if (folderFd >= 0)
        ::close(folderFd);
    return {{}, inEnglish(path, note), {}, note};
}

}  // namespace

std::string inEnglish(const std::string& path, const WriteNote& note)
{
    using Owner = WriteNote::Owner;
    std::string said;
    switch (note.owner) {
    case Owner::kept:
        break;
    case Owner::ownerAndGroupLost:
        said = "its owner and group could not be kept: " + std::string(std::strerror(note.ownerError));
        break;
    case Owner::groupLost:
        said = "its group could not be kept (only a member of the group may keep it)";
        break;
    case Owner::nowYours:
        said = "it now belongs to you, not to its former owner";
        break;
    case Owner::nowYoursGroupLost:
        said = "it now belongs to you, not to its former owner, and its group could not be kept (only a "
               "member of the group may keep it)";
        break;
    }
    if (note.flushError != 0)
        said += (said.empty() ? "" : "; ") + std::string("its folder could not be flushed to the disk: ") +
                std::strerror(note.flushError);
    if (said.empty())
        return {};
    return terminal::shortened(path) + " was written, but " + said;
}

OutputTarget outputTargetOf(const std::string& path)
{
    using Kind = OutputTarget::Kind;
    using Step = FileFailure::Step;
    const auto refused = [&](Step step, int error = 0) {
        FileFailure failure{step, path, error};
        std::string english = inEnglish(failure);
        return OutputTarget{Kind::refused, path, std::move(english), std::move(failure)};
    };
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return refused(Step::lookAt, errno);
        const std::string end = endOfLinks(path);
        if (end.empty())
            return refused(Step::linkLoop);
        return {Kind::absent, end, {}, {}};
    }
    if (S_ISDIR(status.st_mode))
        return {Kind::folder, path, {}, {}};
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISSOCK(status.st_mode))
        return {Kind::stream, path, {}, {}};
    if (!S_ISREG(status.st_mode))
        return refused(Step::device);
    const std::string end = endOfLinks(path);
    // Root may write anything: a file with no write permission at all is still read-only.
    const bool writable = (status.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
    return {writable ? Kind::file : Kind::readOnly, end.empty() ? path : end, {}, {}};
}

Written writeFile(const std::string& path, std::string_view contents, std::chrono::milliseconds patience)
{
    using Kind = OutputTarget::Kind;
    using Step = FileFailure::Step;
    if (path.empty())
        return failedAt(Step::noName, path);
    if (const int fd = ownDescriptorOf(path); fd >= 0)
        return intoDescriptor(fd, path, contents, patience);
    const OutputTarget target = outputTargetOf(path);
    switch (target.kind) {
    case Kind::refused:
        return {target.error, {}, target.failure, {}};
    case Kind::folder:
        return failedAt(Step::folder, path);
    case Kind::readOnly:
        return failedAt(Step::readOnly, path);
    case Kind::stream:
        return stream(path, contents, patience);
    case Kind::absent:
        return replace(path, target.resolved, nullptr, contents);
    case Kind::file:
        break;
    }
    struct stat old {};
    if (::stat(target.resolved.c_str(), &old) != 0)
        return failedAt(Step::lookAt, path, errno);
    return replace(path, target.resolved, &old, contents);
}

}  // namespace pattern
