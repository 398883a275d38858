// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pattern_options.hpp"

#include "tools/flag_table.hpp"

namespace tools {

namespace {

using PatternFlag = Flag<PatternOptions>;

// `value`, `quantity`, `unit` and `manual` (what the manual page says
// more, if anything) marked N_, for the help says them in its language.
PatternFlag integerFlag(const char* name, const char* value, const char* quantity, int min, int max,
                        const char* unit, int pattern::Setting::*field, const char* manual = nullptr)
{
    const auto help = [=] {
        return trFormat(N_("%s, an integer from %d to %d (%s); default %d"), tr(quantity).c_str(), min, max,
                        tr(unit).c_str(), pattern::Setting{}.*field);
    };
    return {name,
            "",
            value,
            integerRange(min, max, unit),
            help,
            manual ? helpText(manual) : std::function<std::string()>(),
            [=](std::string_view text, PatternOptions& o) {
                const auto n = integerIn(text, min, max);
                if (n)
                    o.setting.*field = *n;
                return n.has_value();
            }};
}

constexpr int kLargestStrip = 16384;

const std::vector<PatternFlag>& flags()
{
    static const std::vector<PatternFlag> table = {
        integerFlag("--width", N_("UM"), N_("slit width"), 10, 100, N_("micrometres"),
                    &pattern::Setting::widthMicrometres),
        integerFlag("--separation", N_("UM"), N_("distance between the slit centres"), 0, 100,
                    N_("micrometres"), &pattern::Setting::separationMicrometres),
        [] {
            // Noted, for white light holds every wavelength.
            PatternFlag wavelength = integerFlag("--wavelength", N_("NM"), N_("wavelength"), 400, 750,
                                                 N_("nanometres"), &pattern::Setting::wavelengthNanometres);
            wavelength.read = [read = wavelength.read](std::string_view text, PatternOptions& o) {
                o.wavelengthGiven = true;
                return read(text, o);
            };
            return wavelength;
        }(),
        integerFlag("--slits", N_("N"), N_("number of identical slits, centres --separation apart"),
                    model::kFewestSlits, model::kMostSlits, N_("slits"), &pattern::Setting::slits,
                    N_("One slit gives the envelope alone.")),
        integerFlag("--distance", N_("CM"), N_("distance from the slits to the screen"),
                    model::kNearestScreenCentimetres, model::kFarthestScreenCentimetres, N_("centimetres"),
                    &pattern::Setting::distanceCentimetres),
        {"--white", "", "D65|A", "D65 or A",
         helpText(N_("white light instead of --wavelength: daylight (D65) or an incandescent lamp (A); the "
                     "intensity is then the luminance Y, the colours those of the light that falls there")),
         helpText(N_("Giving both is a usage error. The luminance is 1 for the lamp's own light, and each "
                     "sample's colour is that of the light there as an eye adapted to the lamp sees it.")),
         [](std::string_view text, PatternOptions& o) {
             if (text != "D65" && text != "A")
                 return false;
             o.setting.light = text == "A" ? model::Light::incandescentA : model::Light::daylightD65;
             return true;
         }},
        {"--strip",
         "",
         N_("WxH"),
         "WIDTHxHEIGHT, each " + integerRange(1, kLargestStrip, "pixels"),
         [] {
             return trFormat(
                 N_("fringe strip size, each side an integer from %d to %d (pixels); default 594x31"), 1,
                 kLargestStrip);
         },
         {},
         [](std::string_view text, PatternOptions& o) {
             const auto x = text.find('x');
             if (x == std::string_view::npos)
                 return false;
             const auto w = integerIn(text.substr(0, x), 1, kLargestStrip);
             const auto h = integerIn(text.substr(x + 1), 1, kLargestStrip);
             if (!w || !h)
                 return false;
             o.setting.stripWidth = *w;
             o.setting.stripHeight = *h;
             return true;
         }},
        {"--format", "", "csv|json", "csv or json", helpText(N_("csv (the default) or json")),
         helpText(N_("\\fBcsv\\fR: a header line, then one line per sample, "
                     "\\fBx_mm,intensity,column,colour\\fR. \\fBjson\\fR: the setting with its experiment, "
                     "the model values, the strip's colour column by column as the window paints it, and the "
                     "samples, with \\fBformat_version\\fR 1 and the units of every field: \\fBa\\fR, "
                     "\\fBd\\fR, \\fBlamb\\fR, \\fBxmax\\fR and \\fBstep\\fR in metres, the "
                     "settings in micrometres, nanometres and centimetres.")),
         [](std::string_view text, PatternOptions& o) {
             if (text != "csv" && text != "json")
                 return false;
             o.format = text == "csv" ? Format::csv : Format::json;
             return true;
         }},
        {"--csv-style",
         "",
         "plain|fr",
         "plain or fr",
         helpText(
             N_("plain (the default: commas, decimal points) or fr (semicolons, decimal commas, as a French "
                "spreadsheet reads numbers)")),
         {},
         [](std::string_view text, PatternOptions& o) {
             if (text != "plain" && text != "fr")
                 return false;
             o.csvStyle = text == "fr" ? pattern::CsvStyle::french : pattern::CsvStyle::plain;
             return true;
         }},
        {"--photons", "", N_("N"), integerRange(1, kMostPhotons, "photons"),
         [] {
             return trFormat(N_("N photons' places (x_mm, and wavelength_nm in white light) instead of the "
                                "pattern, an integer from %d to %d"),
                             1, kMostPhotons);
         },
         helpText(N_("Each photon lands with the pattern's intensity as its probability over the whole view, "
                     "-100 to 100 mm (the JSON says the share of the light beyond it), as the window's "
                     "\"Photons one at a time\" draws them; in white light its wavelength is drawn "
                     "first, with the lamp's spectrum seen by the eye. The same \\fB--seed\\fR gives the "
                     "same photons, byte for byte, on every system.")),
         [](std::string_view text, PatternOptions& o) {
             o.photons = integerIn(text, 1, kMostPhotons);
             return o.photons.has_value();
         }},
        {"--seed",
         "",
         N_("S"),
         "an integer from 0 to " + std::to_string(kLargestSeed),
         [] {
             return trFormat(
                 N_("the seed of --photons' random numbers, an integer from %d to %d; default %d"), 0,
                 kLargestSeed, 1);
         },
         {},
         [](std::string_view text, PatternOptions& o) {
             const auto n = integerIn(text, 0, kLargestSeed);
             if (n)
                 o.seed = *n;
             o.seedGiven = true;
             return n.has_value();
         }},
        {"--output", "-o", N_("FILE"), "a file name, or - for standard output",
         helpText(N_("write to FILE, replaced all at once; - is standard output (the default)")),
         helpText(N_("The file is written beside it, then renamed over it, so that a failed write leaves an "
                     "existing file as it was.")),
         [](std::string_view text, PatternOptions& o) {
             if (text.empty())
                 return false;
             o.output = std::string(text);
             return true;
         },
         true},
        {"--version", "", "", "", helpText(N_("show the version")),
         helpText(N_("With the copyright and the licence; the tool then exits.")),
         [](std::string_view, PatternOptions& o) {
             o.version = true;
             return true;
         }},
        {"--help", "-h", "", "", helpText(N_("show this text")),
         helpText(N_("A short help, in the interface's language (LANGUAGES below); the tool then exits.")),
         [](std::string_view, PatternOptions& o) {
             o.help = true;
             return true;
         }},
    };
    return table;
}

}  // namespace

std::string patternUsage()
{
    return usageByTable(flags(), "ondavix-pattern", "",
                        tr(N_("Prints the interference pattern of two slits on a screen 1 m behind them\n"
                              "(or of N slits, another distance, white light): one line per sample, left to\n"
                              "right, with the position in millimetres, the relative intensity, the fringe\n"
                              "strip's column and the sample's colour.")),
                        tr(N_("Exit status: 0 done; 1 the output could not be written; 2 bad arguments.")));
}

manual::Sections patternManual() { return manualByTable(flags(), "ondavix-pattern", ""); }

ParseResult parsePatternArguments(const std::vector<std::string_view>& arguments)
{
    // Every value follows its option: no argument stands alone.
    Parsed<PatternOptions> parsed = parseByTable<PatternOptions>(flags(), arguments, {});
    if (!parsed.options)
        return {std::nullopt, parsed.error};
    if (parsed.options->wavelengthGiven && parsed.options->setting.light != model::Light::monochromatic)
        return {std::nullopt,
                "--white and --wavelength do not go together: white light holds every wavelength"};
    if (parsed.options->seedGiven && !parsed.options->photons)
        return {std::nullopt, "--seed goes with --photons: it seeds the photons' random numbers"};
    return {parsed.options, {}};
}

}  // namespace tools
