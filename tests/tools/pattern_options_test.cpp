// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pattern_options.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using tools::parsePatternArguments;

TEST(PatternOptions, DefaultsAreTheStoredSettings)
{
    const auto r = parsePatternArguments({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->setting.widthMicrometres, 12);
    EXPECT_EQ(r.options->setting.separationMicrometres, 50);
    EXPECT_EQ(r.options->setting.wavelengthNanometres, 633);
    EXPECT_EQ(r.options->setting.stripWidth, 594);
    EXPECT_EQ(r.options->setting.stripHeight, 31);
    EXPECT_EQ(r.options->format, tools::Format::csv);
}

TEST(PatternOptions, ReadsEveryFlagInBothForms)
{
    const auto r = parsePatternArguments(
        {"--width", "100", "--separation=0", "--wavelength", "750", "--strip=16384x1", "--format", "json"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->setting.widthMicrometres, 100);
    EXPECT_EQ(r.options->setting.separationMicrometres, 0);
    EXPECT_EQ(r.options->setting.wavelengthNanometres, 750);
    EXPECT_EQ(r.options->setting.stripWidth, 16384);
    EXPECT_EQ(r.options->setting.stripHeight, 1);
    EXPECT_EQ(r.options->format, tools::Format::json);
}

TEST(PatternOptions, PhotonsTakeACountAndASeed)
{
    const auto none = parsePatternArguments({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->photons);
    const auto r = parsePatternArguments({"--photons=10000000", "--seed", "2147483647"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->photons, 10000000);
    EXPECT_EQ(r.options->seed, 2147483647);
    const auto unseeded = parsePatternArguments({"--photons", "1"});
    ASSERT_TRUE(unseeded.options) << unseeded.error;
    EXPECT_EQ(unseeded.options->seed, 1);
    const auto tooMany = parsePatternArguments({"--photons", "10000001"});
    EXPECT_FALSE(tooMany.options);
    EXPECT_EQ(tooMany.error, "--photons takes an integer from 1 to 10000000 (photons), not '10000001'");
}

struct BadArguments {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* error;
};

// GoogleTest names a row by its name, never by its bytes.
void PrintTo(const BadArguments& row, std::ostream* out) { *out << row.name; }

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
                     "unknown option '-w'; the options are --width, --separation, --wavelength, --slits, "
                     "--distance, --white, --strip, --format, --csv-style, --photons, --seed, --output, "
                     "--version and --help"},
        BadArguments{
            "Stray", {"--width", "12", "50"}, "unexpected argument '50'; every value follows its option"},
        BadArguments{"HelpWithValue", {"--help=yes"}, "--help takes no value"},
        BadArguments{"ControlCharactersEscaped",
                     {"--width", "1\n2\t\x1b[31m"},
                     "--width takes an integer from 10 to 100 (micrometres), not '1\\n2\\t\\x1b[31m'"},
        BadArguments{"NulInsideAnArgument",
                     {std::string_view("--colour\0x", 10)},
                     "unknown option '--colour\\x00x'; the options are --width, --separation, --wavelength, "
                     "--slits, --distance, --white, --strip, --format, --csv-style, --photons, --seed, "
                     "--output, --version and --help"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

using tools::parsePatternArguments;

TEST(PatternOptions, ReadsTheExperiment)
{
    const auto r = parsePatternArguments({"--slits", "20", "--distance=300", "--white", "A"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->setting.slits, 20);
    EXPECT_EQ(r.options->setting.distanceCentimetres, 300);
    EXPECT_EQ(r.options->setting.light, model::Light::incandescentA);
    const auto defaults = parsePatternArguments({});
    EXPECT_TRUE(defaults.options->setting.experiment().isDoubleSlitAtOneMetre());
    EXPECT_EQ(parsePatternArguments({"--white", "D65", "--wavelength", "500"}).error,
              "--white and --wavelength do not go together: white light holds every wavelength");
}

TEST(PatternOptions, ReadsTheOutputOptions)
{
    const auto r = parsePatternArguments({"-o", "a.csv", "--csv-style", "fr", "--version"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->output, "a.csv");
    EXPECT_EQ(r.options->csvStyle, pattern::CsvStyle::french);
    EXPECT_TRUE(r.options->version);
    const auto later = parsePatternArguments({"-o", "a.csv", "--output=-"});
    ASSERT_TRUE(later.options);
    EXPECT_EQ(later.options->output, "-");
    EXPECT_EQ(parsePatternArguments({"--output="}).error,
              "--output takes a file name, or - for standard output, not an empty name");
}

}  // namespace
