// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace process {

// What every program of Ondavix does first. Standard input, output and
// error are opened on /dev/null where they are closed, so that no file or
// connection the program opens later takes their place (a display's
// socket on descriptor 2 would receive the first warning). A file-size
// limit (ulimit -f) makes a write fail with EFBIG, an ordinary write
// error, instead of ending the process with SIGXFSZ half-way through.
void prepareProcess();

// Whether standard input, output or error (0, 1, 2) was closed when the
// program started, before prepareProcess put /dev/null there: output for a
// closed standard output is lost, and a program that writes it says so
// rather than report success.
bool closedAtStart(int fd);

}  // namespace process
