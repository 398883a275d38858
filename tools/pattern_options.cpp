// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pattern_options.hpp"

#include <charconv>

namespace tools {

namespace {

struct IntegerFlag {
    std::string_view name;
    int min, max;
    std::string_view unit;
    int PatternOptions::*field;
};

constexpr IntegerFlag kIntegerFlags[] = {
    {"--width", 10, 100, "micrometres", &PatternOptions::widthMicrometres},
    {"--separation", 0, 100, "micrometres", &PatternOptions::separationMicrometres},
    {"--wavelength", 400, 750, "nanometres", &PatternOptions::wavelengthNanometres},
};
constexpr IntegerFlag kStripSide{"--strip", 1, 16384, "pixels", nullptr};

std::string allowed(const IntegerFlag& flag)
{
    return std::string(flag.name) + " takes an integer from " + std::to_string(flag.min) + " to " +
           std::to_string(flag.max) + " (" + std::string(flag.unit) + ")";
}

// The whole text must be a decimal integer within the flag's range.
std::optional<int> integerIn(std::string_view text, const IntegerFlag& flag)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end || value < flag.min || value > flag.max)
        return std::nullopt;
    return value;
}

const IntegerFlag* integerFlagNamed(std::string_view name)
{
    for (const IntegerFlag& flag : kIntegerFlags)
        if (flag.name == name)
            return &flag;
    return nullptr;
}

// What a flag takes, for its error messages.
std::string expected(std::string_view flag)
{
    if (const IntegerFlag* integer = integerFlagNamed(flag))
        return allowed(*integer);
    if (flag == kStripSide.name)
        return "--strip takes WIDTHxHEIGHT, each an integer from 1 to 16384 (pixels)";
    return "--format takes csv or json";
}

// An argument as the error line shows it: control characters escaped, so
// the message stays on one line and sends nothing to the terminal.
std::string quoted(std::string_view text)
{
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "'";
}

ParseResult failure(std::string message) { return ParseResult{std::nullopt, std::move(message)}; }

}  // namespace

std::string patternUsage()
{
    return "Usage: ondavix-pattern [--width UM] [--separation UM] [--wavelength NM] [--strip WxH]\n"
           "                       [--format csv|json]\n"
           "Prints the interference pattern of two slits on a screen 1 m behind them:\n"
           "one line per sample, left to right, with the position in millimetres, the\n"
           "relative intensity, the fringe strip's column and the stroke's colour.\n"
           "\n"
           "  --width UM        slit width, integer micrometres from 10 to 100 (default 12)\n"
           "  --separation UM   distance between the slit centres, 0 to 100 (default 50)\n"
           "  --wavelength NM   wavelength, integer nanometres from 400 to 750 (default 633)\n"
           "  --strip WxH       fringe strip size in pixels, each 1 to 16384 (default 594x31)\n"
           "  --format FORMAT   csv (default) or json\n"
           "  --help            show this text\n";
}

ParseResult parsePatternArguments(const std::vector<std::string_view>& arguments)
{
    PatternOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        std::optional<std::string_view> value;
        if (const auto equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
            value = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }

        if (flag == "--help" || flag == "-h") {
            if (value)
                return failure("--help takes no value");
            options.help = true;
            continue;
        }

        const IntegerFlag* integer = integerFlagNamed(flag);
        if (!integer && flag != kStripSide.name && flag != "--format") {
            if (flag.starts_with("-"))
                return failure("unknown option " + quoted(flag) +
                               "; the options are --width, --separation, --wavelength, --strip, "
                               "--format and --help");
            return failure("unexpected argument " + quoted(flag) + "; every value follows its option");
        }
        if (!value) {
            if (i + 1 == arguments.size())
                return failure(expected(flag) + "; no value given");
            value = arguments[++i];
        }

        if (integer) {
            const auto n = integerIn(*value, *integer);
            if (!n)
                return failure(expected(flag) + ", not " + quoted(*value));
            options.*(integer->field) = *n;
        } else if (flag == kStripSide.name) {
            const auto x = value->find('x');
            const auto w =
                x == std::string_view::npos ? std::nullopt : integerIn(value->substr(0, x), kStripSide);
            const auto h =
                x == std::string_view::npos ? std::nullopt : integerIn(value->substr(x + 1), kStripSide);
            if (!w || !h)
                return failure(expected(flag) + ", not " + quoted(*value));
            options.stripWidth = *w;
            options.stripHeight = *h;
        } else if (*value == "csv" || *value == "json") {
            options.format = *value == "csv" ? Format::csv : Format::json;
        } else {
            return failure(expected(flag) + ", not " + quoted(*value));
        }
    }
    return {options, {}};
}

}  // namespace tools
