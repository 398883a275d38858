// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace pattern {

// How long a command-line tool waits on a pipe that neither takes nor
// gives a byte (a FIFO nobody opened, a reader or writer gone quiet)
// before it gives up with one line: long enough for a program on the
// other end to start, short enough that a forgotten FIFO never holds a
// script for good.
inline constexpr std::chrono::milliseconds kStreamPatience{10000};

// Whether `fd` is ready for `events` (POLLIN, POLLOUT) within `patience`,
// the wait resumed after a signal for what is left of it; a hang-up or an
// error counts as ready, for the read or write that follows to tell.
// A negative patience waits for as long as it takes.
bool readyWithin(int fd, short events, std::chrono::milliseconds patience);

}  // namespace pattern
