// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What is wrong with the window's arguments (after the program's name),
// in one line, or nothing: its own options (--help, --version,
// --measurement FILE), Qt's standard ones (-platform NAME, -style NAME,
// -reverse …), and "--" ending them. Any other option, and any argument
// that is neither an option nor an option's value, is refused, before a
// display is looked for.
std::optional<std::string> unacceptedArgument(const std::vector<std::string_view>& arguments);

// One of the options that ask only for information (--help, --version and
// their short forms): answered without a display.
bool isInformationOption(std::string_view argument);
