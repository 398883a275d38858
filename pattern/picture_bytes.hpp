// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace pattern {

// Whether a file's first bytes are those of a picture (PNG, JPEG, GIF,
// BMP, TIFF, WebP, the portable bitmaps P1 to P6), whatever its name: a
// photograph is not a measurement's text.
bool isPicture(std::string_view bytes);

}  // namespace pattern
