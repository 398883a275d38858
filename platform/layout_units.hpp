// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace platform {

// Stored layouts are drawn at 96 pixels per inch, with fonts in points: a
// font keeps the pixel size it had on that screen (8 pt is 11 pixels), so
// text stays in step with the fixed geometry around it.
QFont layoutFont(QFont font);

}  // namespace platform
