// SPDX-License-Identifier: GPL-3.0-or-later
// colorlamb over every input of its types: any position, any intensity.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/colour.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t position = 0;
    float intensity = 0.0f;
    if (size >= 4)
        std::memcpy(&position, data, 4);
    if (size >= 8)
        std::memcpy(&intensity, data + 4, 4);

    const model::ColourValue colour = model::colorlamb(position, intensity);
    if (colour >> 24)
        __builtin_trap();  // the top byte is always zero

    // On the slider and from 0 to 1: never more of a component than at
    // full intensity, and black at 0.
    const int p = static_cast<int>(static_cast<std::uint32_t>(position) % 351u);
    const float i = std::isfinite(intensity) ? std::fabs(std::fmod(intensity, 1.0f)) : 1.0f;
    const model::ColourValue shown = model::colorlamb(p, i), full = model::colorlamb(p, 1.0f);
    if (model::redOf(shown) > model::redOf(full) || model::greenOf(shown) > model::greenOf(full) ||
        model::blueOf(shown) > model::blueOf(full))
        __builtin_trap();
    if (model::colorlamb(p, 0.0f) != 0)
        __builtin_trap();
    return 0;
}
