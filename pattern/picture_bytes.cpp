// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/picture_bytes.hpp"

namespace pattern {

bool isPicture(std::string_view bytes)
{
    using namespace std::string_view_literals;
    const auto starts = [&](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    if (starts("\x89PNG\r\n\x1a\n"sv) || starts("\xFF\xD8\xFF"sv) || starts("GIF87a"sv) ||
        starts("GIF89a"sv) || starts("II*\0"sv) || starts("MM\0*"sv))
        return true;
    // BMP: "BM", then the file's size and two reserved zero words.
    if (starts("BM"sv) && bytes.size() >= 14 && bytes.substr(6, 4) == "\0\0\0\0"sv)
        return true;
    if (starts("RIFF"sv) && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP"sv)
        return true;
    // P1 to P6 and white space: a number of a measurement never starts so.
    return bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6' &&
           (bytes[2] == '\n' || bytes[2] == ' ' || bytes[2] == '\r' || bytes[2] == '\t');
}

}  // namespace pattern
