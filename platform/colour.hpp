// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "model/colour.hpp"

namespace platform {

// The program's colour values (0x00BBGGRR) and Qt's colours meet here only.
QColor toQColor(model::ColourValue colour);
model::ColourValue fromQColor(const QColor& colour);

}  // namespace platform
