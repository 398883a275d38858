// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pattern_options.hpp"

#include <gtest/gtest.h>

namespace {

using tools::parsePatternArguments;

TEST(PatternOptions, DefaultsAreTheStoredSettings)
{
    const auto r = parsePatternArguments({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->widthMicrometres, 12);
    EXPECT_EQ(r.options->separationMicrometres, 50);
    EXPECT_EQ(r.options->wavelengthNanometres, 633);
    EXPECT_EQ(r.options->stripWidth, 594);
    EXPECT_EQ(r.options->stripHeight, 31);
    EXPECT_EQ(r.options->format, tools::Format::csv);
}

TEST(PatternOptions, ReadsEveryFlagInBothForms)
{
    const auto r = parsePatternArguments(
        {"--width", "100", "--separation=0", "--wavelength", "750", "--strip=16384x1", "--format", "json"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->widthMicrometres, 100);
    EXPECT_EQ(r.options->separationMicrometres, 0);
    EXPECT_EQ(r.options->wavelengthNanometres, 750);
    EXPECT_EQ(r.options->stripWidth, 16384);
    EXPECT_EQ(r.options->stripHeight, 1);
    EXPECT_EQ(r.options->format, tools::Format::json);
}

struct BadArguments {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* error;
};

class RejectsBadArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(RejectsBadArguments, WithOneClearLine)
{
    const auto r = parsePatternArguments(GetParam().arguments);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectsBadArguments,
    ::testing::Values(
        BadArguments{
            "BelowRange", {"--width", "9"}, "--width takes an integer from 10 to 100 (micrometres), not '9'"},
        BadArguments{"AboveRange",
                     {"--separation", "101"},
                     "--separation takes an integer from 0 to 100 (micrometres), not '101'"},
        BadArguments{"Overflow",
                     {"--wavelength", "4294967696"},
                     "--wavelength takes an integer from 400 to 750 (nanometres), not '4294967696'"},
        BadArguments{"LeadingPlus",
                     {"--width", "+12"},
                     "--width takes an integer from 10 to 100 (micrometres), not '+12'"},
        BadArguments{"TrailingText",
                     {"--width", "12um"},
                     "--width takes an integer from 10 to 100 (micrometres), not '12um'"},
        BadArguments{
            "EmptyValue", {"--width="}, "--width takes an integer from 10 to 100 (micrometres), not ''"},
        BadArguments{"Missing",
                     {"--wavelength"},
                     "--wavelength takes an integer from 400 to 750 (nanometres); no value given"},
        BadArguments{"StripWithoutHeight",
                     {"--strip", "594x"},
                     "--strip takes WIDTHxHEIGHT, each an integer from 1 to 16384 (pixels), not '594x'"},
        BadArguments{"StripTooWide",
                     {"--strip", "16385x31"},
                     "--strip takes WIDTHxHEIGHT, each an integer from 1 to 16384 (pixels), not '16385x31'"},
        BadArguments{"StripNegative",
                     {"--strip", "-594x31"},
                     "--strip takes WIDTHxHEIGHT, each an integer from 1 to 16384 (pixels), not '-594x31'"},
        BadArguments{"UnknownFormat", {"--format", "CSV"}, "--format takes csv or json, not 'CSV'"},
        BadArguments{"UnknownFlag",
                     {"-w", "12"},
                     "unknown option '-w'; the options are --width, --separation, --wavelength, --strip, "
                     "--format, --csv-style, --output, --version and --help"},
        BadArguments{
            "Stray", {"--width", "12", "50"}, "unexpected argument '50'; every value follows its option"},
        BadArguments{"HelpWithValue", {"--help=yes"}, "--help takes no value"},
        BadArguments{"ControlCharactersEscaped",
                     {"--width", "1\n2\t\x1b[31m"},
                     "--width takes an integer from 10 to 100 (micrometres), not '1\\n2\\t\\x1b[31m'"},
        BadArguments{"NulInsideAnArgument",
                     {std::string_view("--colour\0x", 10)},
                     "unknown option '--colour\\x00x'; the options are --width, --separation, --wavelength, "
                     "--strip, --format, --csv-style, --output, --version and --help"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct Echo {
    const char* name;
    std::string_view argument;
    std::string shown;
};

class EchoedArgument : public ::testing::TestWithParam<Echo> {};

// Whatever an argument holds, its echo is one line that no terminal acts
// on and no reader is misled by.
TEST_P(EchoedArgument, IsEscapedAndCut)
{
    EXPECT_EQ(tools::quoted(GetParam().argument), GetParam().shown);
}

const std::string kLong(128 * 1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, EchoedArgument,
    ::testing::Values(Echo{"PlainAndAccentsKept", "12 µm, é", "'12 µm, é'"},
                      Echo{"C0AndDelete", "a\x1b[2J\x7f", "'a\\x1b[2J\\x7f'"},
                      Echo{"C1ControlSequenceIntroducer", "a\xc2\x9b" "31m", "'a\\x9b31m'"},
                      Echo{"RightToLeftOverride", "abc\xe2\x80\xae" "fed", "'abc\\u202efed'"},
                      Echo{"DirectionIsolates", "\xe2\x81\xa6x\xe2\x81\xa9", "'\\u2066x\\u2069'"},
                      Echo{"InvalidUtf8", "a\xff\xc3(\xed\xa0\x80", "'a\\xff\\xc3(\\xed\\xa0\\x80'"},
                      Echo{"OverlongEncoding", "\xc0\xaf", "'\\xc0\\xaf'"},
                      Echo{"TruncatedSequenceAtTheEnd", "ab\xe2\x80", "'ab\\xe2\\x80'"},
                      Echo{"LongArgumentCut", kLong, "'" + std::string(80, 'x') + "…'"},
                      Echo{"EightyCharactersKeptWhole", std::string_view(kLong).substr(0, 80),
                           "'" + std::string(80, 'x') + "'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternOptions, ReadsTheOutputOptions)
{
    const auto r = parsePatternArguments({"-o", "a.csv", "--csv-style", "fr", "--version"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->output, "a.csv");
    EXPECT_EQ(r.options->csvStyle, tools::CsvStyle::french);
    EXPECT_TRUE(r.options->version);
    const auto later = parsePatternArguments({"-o", "a.csv", "--output=-"});
    ASSERT_TRUE(later.options);
    EXPECT_EQ(later.options->output, "-");
    EXPECT_EQ(parsePatternArguments({"--output="}).error, "--output takes a file name, or - for standard output, not an empty name");
}

}  // namespace
