// SPDX-License-Identifier: GPL-3.0-or-later
// calc over every input of its types: position, slit width, separation and
// wavelength as any 32-bit floats, NaN and infinities included.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/extended.hpp"
#include "model/intensity.hpp"
#include "model/state.hpp"

namespace {

float floatAt(const std::uint8_t* data, std::size_t size, std::size_t index)
{
    float value = 0.0f;
    if (size >= 4 * (index + 1))
        std::memcpy(&value, data + 4 * index, sizeof value);
    return value;
}

// Byte n picks a slider position; the slider's range is kept by wrapping.
int positionAt(const std::uint8_t* data, std::size_t size, std::size_t index, int count)
{
    return size > index ? data[index] % count : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const float x = floatAt(data, size, 0), a = floatAt(data, size, 1), d = floatAt(data, size, 2),
                lamb = floatAt(data, size, 3);

    // Any input: the shortcut still agrees with the extended evaluation.
    const float any = model::calc(x, a, d, lamb);
    const float anyExact = model::calcExtended(x, a, d, lamb);
    if (model::kExactExtended && !(any == anyExact || (std::isnan(any) && std::isnan(anyExact))))
        __builtin_trap();

    // Slider settings and a position on the swept screen: an intensity from
    // 0 to 1, exactly the extended one.
    const float sa = model::slitMetres(10 + positionAt(data, size, 16, 91));
    const float sd = model::slitMetres(positionAt(data, size, 17, 101));
    const float sl = model::wavelengthMetres((positionAt(data, size, 18, 256) * 351) / 256);
    const float xmax = 3 * sl / sa;
    const float sx = std::isfinite(x) ? std::fmod(x, xmax) : 0.0f;
    const float i = model::calc(sx, sa, sd, sl);
    if (!(i >= 0.0f && i <= 1.0f))
        __builtin_trap();
    if (model::kExactExtended && i != model::calcExtended(sx, sa, sd, sl))
        __builtin_trap();
    return 0;
}
