// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

enum class Format { csv, json };

// One setting of the experiment as a teacher states it, and the strip size.
struct PatternOptions {
    int widthMicrometres = 12;
    int separationMicrometres = 50;
    int wavelengthNanometres = 633;
    int stripWidth = 594;
    int stripHeight = 31;
    Format format = Format::csv;
    bool help = false;
};

// Either the options or one line saying what is wrong with the arguments.
struct ParseResult {
    std::optional<PatternOptions> options;
    std::string error;
};

// Reads the arguments after the program name. Accepts "--flag value" and
// "--flag=value"; a later flag overrides an earlier one.
ParseResult parsePatternArguments(const std::vector<std::string_view>& arguments);

std::string patternUsage();

}  // namespace tools
