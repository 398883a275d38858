// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace platform {

// Stored layouts are drawn at 96 pixels per inch, with fonts in points: a
// font keeps the pixel size it had on that screen (8 pt is 11 pixels), so
// text stays in step with the fixed geometry around it. Its family becomes
// the one the system has (see installedFamily).
QFont layoutFont(QFont font);

// The first of a family and its substitutes (QFont::substitutes) that the
// system has, the family itself when none is; found once per family. A
// family the system lacks would cost a search of every installed font
// each time a size or weight of it is first drawn.
QString installedFamily(const QString& family);

}  // namespace platform
