// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "pattern/file_failure.hpp"
#include "pattern/stream_wait.hpp"

namespace pattern {

// What a path names, as the writer sees it: symbolic links followed to the
// end.
struct OutputTarget {
    enum class Kind {
        absent,    // nothing there yet: a new file
        file,      // a regular file the writer may replace
        readOnly,  // a regular file the writer may not write
        stream,    // a FIFO, a terminal, a character device: written as it is
        folder,
        refused,  // a disk or anything else no export belongs on
    };
    Kind kind = Kind::absent;
    std::string resolved;  // the file the links lead to
    std::string error;     // why it cannot be looked at, for `refused`, in English
    FileFailure failure;   // the same, for a window to say in its language
};
OutputTarget outputTargetOf(const std::string& path);

// What a replaced file could not keep, or the disk not take yet.
struct WriteNote {
    enum class Owner {
        kept,
        ownerAndGroupLost,  // root could not set them (`ownerError` says why)
        groupLost,          // only a member of the group may keep it
        nowYours,           // it belonged to another user
        nowYoursGroupLost,  // the same, and its group could not be kept either
    };
    Owner owner = Owner::kept;
    int ownerError = 0;
    int flushError = 0;  // why the folder was not flushed to the disk; 0: it was
    bool any() const { return owner != Owner::kept || flushError != 0; }
};

// What became of a write: an error (nothing was changed), or written,
// with a note where something of the old file could not be kept. The
// texts are English, for the tools; `failure` and `kept` say the same for
// a window to put in its own language.
struct Written {
    std::string error;
    std::string note;
    FileFailure failure;
    WriteNote kept;
    bool ok() const { return error.empty(); }
};

// The note in English: "<path> was written, but its group could not be
// kept (...)"; empty when there is nothing to note.
std::string inEnglish(const std::string& path, const WriteNote& note);

// Writes `contents` to `path`. A regular file is replaced all at once or
// not at all: written into a hidden temporary file beside it, flushed to
// the disk, renamed over it, the folder flushed after. The file a link
// names is replaced and the link stays; a replaced file keeps its
// permissions, and its owner and group where the writer may set them (the
// note says so where it may not). A stream (a FIFO, a terminal) is
// written as it is, opened without waiting: a FIFO no program reads, or a
// reader that stops taking the bytes, is waited on for `patience`, then
// given up (`noReader`, `writeStalled`). A name of the process's own open
// descriptor (/dev/stdout, /dev/fd/1, /proc/self/fd/1) is written into
// that descriptor as the process was given it: appended to where the
// shell appends, never replaced. A signal that ends the program during a
// write takes the temporary file with it (TemporaryCleanup). Refused: a
// read-only file, a folder, a disk. Messages name the path shortened to
// 80 characters.
Written writeFile(const std::string& path, std::string_view contents,
                  std::chrono::milliseconds patience = kStreamPatience);

}  // namespace pattern
