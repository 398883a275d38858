// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pattern/pattern_writer.hpp"
#include "pattern/setting.hpp"
#include "tools/manual_text.hpp"

namespace tools {

enum class Format { csv, json };

// What ondavix-pattern was asked for.
struct PatternOptions {
    pattern::Setting setting;
    Format format = Format::csv;
    pattern::CsvStyle csvStyle = pattern::CsvStyle::plain;
    std::string output = "-";  // a file, or "-" for standard output
    bool help = false;
    bool version = false;
    bool wavelengthGiven = false;  // --wavelength was given, which white light refuses
    // --photons: that many photons' places instead of the pattern, from --seed.
    std::optional<int> photons;
    int seed = 1;
    bool seedGiven = false;
};

// Either the options or one line saying what is wrong with the arguments.
struct ParseResult {
    std::optional<PatternOptions> options;
    std::string error;
};

// Reads the arguments after the program name. Accepts "--flag value" and
// "--flag=value"; a later flag overrides an earlier one.
ParseResult parsePatternArguments(const std::vector<std::string_view>& arguments);

// The --help text, made from the same table of flags as the parsing.
std::string patternUsage();

// The manual page's SYNOPSIS and OPTIONS in roff, from the same table, in
// the help's language.
manual::Sections patternManual();

// The exit statuses.
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitBadUsage = 2;

// The most photons --photons writes: some hundred megabytes of text.
inline constexpr int kMostPhotons = 10'000'000;
// The largest seed, the window's as the tool's.
inline constexpr int kLargestSeed = 2147483647;

}  // namespace tools
