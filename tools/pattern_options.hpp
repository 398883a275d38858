// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

enum class Format { csv, json };

// CSV as most programs read it, or with semicolons and decimal commas.
enum class CsvStyle { plain, french };

// One setting of the experiment as a teacher states it, and the strip size.
struct PatternOptions {
    int widthMicrometres = 12;
    int separationMicrometres = 50;
    int wavelengthNanometres = 633;
    int stripWidth = 594;
    int stripHeight = 31;
    Format format = Format::csv;
    CsvStyle csvStyle = CsvStyle::plain;
    std::string output = "-";  // a file, or "-" for standard output
    bool help = false;
    bool version = false;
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

// An argument as an error line may show it: one line, nothing the terminal
// acts on (C0 and C1 controls, direction overrides, invalid UTF-8 are
// escaped), cut with an ellipsis past 80 characters, in single quotes.
std::string quoted(std::string_view text);
// The same escaping, unquoted, cut after `limit` characters.
std::string escaped(std::string_view text, std::size_t limit = std::string_view::npos);

// The exit statuses.
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitBadUsage = 2;

}  // namespace tools
