// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace pattern {

// The shortest text that reads back to the same value; "null" for what is
// not finite, since JSON has no NaN.
std::string jsonNumber(double value);
// A JSON string: quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& text);

}  // namespace pattern
