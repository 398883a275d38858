// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace pattern {

// What went wrong with a file, for whoever says it in its own language:
// the step that failed, the path it failed on (the folder, for `createIn`)
// and the system's error number where the system gave one (0 where the
// step says it all).
struct FileFailure {
    enum class Step {
        none,
        noName,          // no path given
        lookAt,          // what the path names could not be told
        linkLoop,        // a loop of symbolic links
        device,          // a disk or a device, not a file
        folder,          // a folder, not a file
        readOnly,        // a read-only file, left as it was
        open,            // a stream or a file to read could not be opened
        createIn,        // no new file could be made in the folder
        setPermissions,  // the new file's permissions could not be set
        write,
        replace,  // the new file could not take the old one's place
        read,
        pipe,          // a pipe, where only a file is read
        notRegular,    // neither a file nor a folder, a pipe or a device: a socket
        noReader,      // a FIFO no program opened to read, in the time waited
        writeStalled,  // a stream that stopped taking bytes, in the time waited
        readStalled,   // a pipe that gave nothing, nor an end, in the time waited
    };
    Step step = Step::none;
    std::string path;
    int error = 0;

    bool failed() const { return step != Step::none; }
};

// The failure in English as the command-line tools say it, the path
// shortened to 80 characters and the reason the system's own:
// "cannot create a file in /data: Permission denied".
std::string inEnglish(const FileFailure& failure);

}  // namespace pattern
