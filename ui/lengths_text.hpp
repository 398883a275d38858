// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// A length of the pattern as the window writes it: in millimetres, three
// significant digits, in the interface's locale ("12,7" in French).
inline QString millimetresText(double metres) { return QLocale().toString(metres * 1000, 'g', 3); }
