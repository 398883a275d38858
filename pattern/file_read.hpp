// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "pattern/file_failure.hpp"

namespace pattern {

// A file read whole: its bytes, or why not. A file larger than `largest`
// bytes is not read: `tooLarge`, and no bytes.
struct FileRead {
    std::string contents;
    bool tooLarge = false;
    FileFailure failure;
};
FileRead readFile(const std::string& path, std::size_t largest);

}  // namespace pattern
