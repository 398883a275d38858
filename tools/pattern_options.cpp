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
    if (flag == "--csv-style")
        return "--csv-style takes plain or fr";
    if (flag == "--output" || flag == "-o")
        return std::string(flag) + " takes a file name, or - for standard output";
    return "--format takes csv or json";
}

bool takesValue(std::string_view flag)
{
    return integerFlagNamed(flag) || flag == kStripSide.name || flag == "--format" || flag == "--csv-style" ||
           flag == "--output" || flag == "-o";
}

ParseResult failure(std::string message) { return ParseResult{std::nullopt, std::move(message)}; }

// The length of the UTF-8 sequence starting at text[i] and its code point,
// or 0 when the bytes there are no valid sequence.
std::size_t utf8Sequence(std::string_view text, std::size_t i, char32_t& code)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return code = lead, 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, minimum = 0x10000;
    else
        return 0;
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Code points a terminal acts on or that reorder the text around them.
bool mustEscape(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x061C;
}

std::string hex(unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k, value >>= 4)
        out[static_cast<std::size_t>(k)] = kDigits[value & 0xF];
    return out;
}

constexpr std::size_t kShownCharacters = 80;

}  // namespace

std::string quoted(std::string_view text) { return "'" + escaped(text, kShownCharacters) + "'"; }

std::string escaped(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (shown == limit)
            return out + "…";
        char32_t code = 0;
        const std::size_t length = utf8Sequence(text, i, code);
        if (length == 0) {
            out += "\\x" + hex(static_cast<unsigned char>(text[i]), 2);
            ++i;
        } else {
            if (code == '\n')
                out += "\\n";
            else if (code == '\t')
                out += "\\t";
            else if (code < 0x100 && mustEscape(code))
                out += "\\x" + hex(code, 2);
            else if (mustEscape(code))
                out += "\\u" + hex(code, 4);
            else
                out.append(text.substr(i, length));
            i += length;
        }
        ++shown;
    }
    return out;
}

std::string patternUsage()
{
    return "Usage: ondavix-pattern [--width UM] [--separation UM] [--wavelength NM] [--strip WxH]\n"
           "                       [--format csv|json] [--csv-style plain|fr] [-o FILE]\n"
           "Prints the interference pattern of two slits on a screen 1 m behind them:\n"
           "one line per sample, left to right, with the position in millimetres, the\n"
           "relative intensity, the fringe strip's column and the stroke's colour.\n"
           "\n"
           "  --width UM        slit width, integer micrometres from 10 to 100 (default 12)\n"
           "  --separation UM   distance between the slit centres, 0 to 100 (default 50)\n"
           "  --wavelength NM   wavelength, integer nanometres from 400 to 750 (default 633)\n"
           "  --strip WxH       fringe strip size in pixels, each 1 to 16384 (default 594x31)\n"
           "  --format FORMAT   csv (default) or json\n"
           "  --csv-style STYLE plain (default: commas, decimal points) or fr (semicolons,\n"
           "                    decimal commas, as a French spreadsheet reads numbers)\n"
           "  -o, --output FILE write to FILE, replaced all at once; - is standard output\n"
           "  --version         show the version\n"
           "  --help            show this text\n"
           "\n"
           "Exit status: 0 done; 1 the output could not be written; 2 bad arguments.\n";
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

        if (flag == "--help" || flag == "-h" || flag == "--version") {
            if (value)
                return failure(std::string(flag) + " takes no value");
            (flag == "--version" ? options.version : options.help) = true;
            continue;
        }

        const IntegerFlag* integer = integerFlagNamed(flag);
        if (!takesValue(flag)) {
            if (flag.starts_with("-"))
                return failure("unknown option " + quoted(flag) +
                               "; the options are --width, --separation, --wavelength, --strip, "
                               "--format, --csv-style, --output, --version and --help");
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
        } else if (flag == "--output" || flag == "-o") {
            if (value->empty())
                return failure(expected(flag) + ", not an empty name");
            options.output = std::string(*value);
        } else if (flag == "--csv-style") {
            if (*value != "plain" && *value != "fr")
                return failure(expected(flag) + ", not " + quoted(*value));
            options.csvStyle = *value == "fr" ? CsvStyle::french : CsvStyle::plain;
        } else if (*value == "csv" || *value == "json") {
            options.format = *value == "csv" ? Format::csv : Format::json;
        } else {
            return failure(expected(flag) + ", not " + quoted(*value));
        }
    }
    return {options, {}};
}

}  // namespace tools
