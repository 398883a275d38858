// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "pattern/file_failure.hpp"
#include "pattern/stream_wait.hpp"

namespace pattern {

// A file read whole: its bytes, or why not. A file larger than `largest`
// bytes is not read: `tooLarge`, and no bytes.
struct FileRead {
    std::string contents;
    bool tooLarge = false;
    FileFailure failure;
};

// What a read does with a pipe (a FIFO, or `<(command)`), which a program
// may write into for as long as it likes, or never open at all.
enum class Pipes {
    refused,    // at once: `FileFailure::Step::pipe`
    readToEnd,  // until its writer closes it, waiting for each of its bytes up to the patience
};

// A regular file, or a pipe as `pipes` says. Nothing waits to be opened
// (a pipe is opened without waiting for a writer); a folder, a device, a
// socket or anything else that is not a file is refused before it is
// opened. A pipe's read is given up (`readStalled`) when no writer comes,
// or none writes nor closes it, within `patience`.
FileRead readFile(const std::string& path, std::size_t largest, Pipes pipes,
                  std::chrono::milliseconds patience = kStreamPatience);

// Standard input, read to its end: a file, a pipe, a socket or a terminal;
// a disk or another device (/dev/null, /dev/zero) is refused. The failure
// names it "standard input".
FileRead readStandardInput(std::size_t largest);

}  // namespace pattern
