// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/layout_units.hpp"

#include <cmath>

namespace platform {

QFont layoutFont(QFont font)
{
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    if (font.pointSizeF() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kPixelsPerPoint)));
    return font;
}

}  // namespace platform
