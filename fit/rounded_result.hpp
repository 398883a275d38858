// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace pattern {

// A result as a class writes it: the uncertainty to two significant
// figures when they begin with 1 or 2 (where one figure would move it by up
// to a quarter), to one otherwise, and the value to the same decimal place.
struct RoundedResult {
    std::string value, uncertainty;  // "633", "9"; "0.0123", "0.0011"
};
// The uncertainty must be positive and both finite; `decimalPoint` is ','
// in French.
RoundedResult roundedResult(double value, double uncertainty, char decimalPoint = '.');
// "(633 ± 9) nm"
std::string resultText(double value, double uncertainty, std::string_view unit, char decimalPoint = '.');

}  // namespace pattern
