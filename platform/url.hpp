// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace platform {

// Opens a web address with the user's browser, never through a shell
// command line. True when the opening was started.
bool openWebAddress(const QString& address);

// Who opens addresses; tests put a recorder here. Returns the one replaced.
using UrlOpener = std::function<bool(const QString& address)>;
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace platform
