// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "model/colour.hpp"

namespace platform {

// The program's colour values (0x00BBGGRR) and Qt's colours meet here only.
QColor toQColor(model::ColourValue colour);
model::ColourValue fromQColor(const QColor& colour);

// The same colour as an opaque pixel of a 32-bit image (0xFFRRGGBB): red and
// blue change places, which a sweep does for every stroke.
constexpr QRgb toPixel(model::ColourValue colour)
{
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

}  // namespace platform
