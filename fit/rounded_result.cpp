// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/rounded_result.hpp"

#include <cmath>
#include <cstdio>

namespace pattern {

namespace {

// `value` rounded to `decimals` places (negative: to tens, hundreds...),
// written without an exponent.
std::string fixed(double value, int decimals, char decimalPoint)
{
    const double scale = std::pow(10.0, -decimals);
    // Halves away from zero, as a class rounds (printf's ties go to even).
    const double rounded = std::round(value / scale) * scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals > 0 ? decimals : 0, rounded);
    std::string s = text;
    if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);  // no "-0"
    for (char& c : s)
        if (c == '.')
            c = decimalPoint;
    return s;
}

}  // namespace

RoundedResult roundedResult(double value, double uncertainty, char decimalPoint)
{
    int place = static_cast<int>(std::floor(std::log10(uncertainty)));
    // The first two figures, rounded: 10 to 100; 100 moves up a place.
    double firstTwo = std::round(uncertainty / std::pow(10.0, place - 1));
    if (firstTwo >= 100) {
        ++place;
        firstTwo = std::round(uncertainty / std::pow(10.0, place - 1));
    }
    const int figures = firstTwo < 30 ? 2 : 1;
    const int decimals = figures - 1 - place;
    return {fixed(value, decimals, decimalPoint), fixed(uncertainty, decimals, decimalPoint)};
}

std::string resultText(double value, double uncertainty, std::string_view unit, char decimalPoint)
{
    const RoundedResult r = roundedResult(value, uncertainty, decimalPoint);
    return "(" + r.value + " ± " + r.uncertainty + ") " + std::string(unit);
}

}  // namespace pattern
