// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace pattern {

// While a writer's hidden temporary file exists, SIGTERM, SIGHUP and SIGINT
// remove it before they end the program as they would have: the handler
// unlinks the one path registered, puts back the disposition it found and
// raises the signal again. A signal the program ignores stays ignored.
// One write at a time holds it (the writer serialises them); the
// temporary's creation and its rename run with the three signals blocked,
// so that the path registered is always the one on the disk.
class TemporaryCleanup {
public:
    TemporaryCleanup();
    ~TemporaryCleanup();
    TemporaryCleanup(const TemporaryCleanup&) = delete;
    TemporaryCleanup& operator=(const TemporaryCleanup&) = delete;

    // Makes a temporary file from `pattern` (mkostemp's XXXXXX, which it
    // fills in) with the signals blocked, and registers it: its descriptor,
    // or -1 with errno set.
    int create(std::string& pattern);
    // Renames the temporary over `target` with the signals blocked, and
    // forgets it: rename's result, errno set on failure (the temporary
    // then removed).
    int renameOver(const std::string& target);
    // Removes the temporary, if one is registered, and forgets it.
    void remove();
};

}  // namespace pattern
