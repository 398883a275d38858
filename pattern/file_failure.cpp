// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/file_failure.hpp"

#include <cstring>

#include "support/terminal_text.hpp"

namespace pattern {

std::string inEnglish(const FileFailure& failure)
{
    using Step = FileFailure::Step;
    const std::string path = terminal::shortened(failure.path);
    const auto because = [&](const std::string& what) { return what + ": " + std::strerror(failure.error); };
    switch (failure.step) {
    case Step::none:
        return {};
    case Step::noName:
        return "no file name given";
    case Step::lookAt:
        return because("cannot look at " + path);
    case Step::linkLoop:
        return path + " is a loop of symbolic links";
    case Step::device:
        return path + " is a disk or a device, not a file";
    case Step::folder:
        return path + " is a folder, not a file";
    case Step::readOnly:
        return path + " is read-only: it stays as it was";
    case Step::open:
        return because("cannot open " + path);
    case Step::createIn:
        return because("cannot create a file in " + path);
    case Step::setPermissions:
        return because("cannot set the permissions of " + path);
    case Step::write:
        return because("cannot write " + path);
    case Step::replace:
        return because("cannot replace " + path);
    case Step::read:
        return because("cannot read " + path);
    case Step::pipe:
        return path + " is not a regular file but a pipe: only a file is read here";
    case Step::notRegular:
        return path + " is not a regular file";
    case Step::noReader:
        return "no program reads from " + path + ": nothing was written";
    case Step::writeStalled:
        return path + " stopped taking data: the write was given up";
    case Step::readStalled:
        return "nothing came from " + path + " in time: the read was given up";
    }
    return {};
}

}  // namespace pattern
