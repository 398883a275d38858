// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/file_read.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pattern {

FileRead readFile(const std::string& path, std::size_t largest)
{
    using Step = FileFailure::Step;
    if (path.empty())
        return {{}, false, {Step::noName, path, 0}};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {{}, false, {Step::open, path, errno}};
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    if (known && S_ISDIR(status.st_mode)) {
        ::close(fd);
        return {{}, false, {Step::folder, path, 0}};
    }
    // One byte more than the largest tells a file that is too large, from
    // a stream as well as from a file; the room grows as the bytes come.
    const std::size_t limit = largest + 1;
    const std::size_t expected = known && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) + 1 : 65536;
    FileRead read;
    std::string& bytes = read.contents;
    bytes.resize(std::min(expected, limit));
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
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return {{}, false, {Step::read, path, error}};
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > largest)
        return {{}, true, {}};
    bytes.resize(got);
    return read;
}

}  // namespace pattern
