// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit_options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "fit/fit_bounds.hpp"
#include "model/experiment.hpp"
#include "support/terminal_text.hpp"
#include "tools/flag_table.hpp"

namespace tools {

namespace {

using FitFlag = Flag<FitOptions>;
// The four lengths by their names on the command line, and their units.
struct LengthName {
    // Names are matched exactly and case counts: "d" and "D" are two different lengths.
    std::string_view name;
    std::string_view unit;
    // A pointer to member, so that one loop over the table can reach each length of a setup as
    // `o.setup.*l.length`.
    pattern::FitLength pattern::FringeFitSetup::*length;
};
// The order is also the order in which parseFitArguments fills the setup, so when both a and d
// lack a value the message is about a. The array has static storage, which keeps the pointers that
// lengthNamed returns valid.
constexpr LengthName kLengths[] = {{"a", "micrometres", &pattern::FringeFitSetup::a},
                                   {"d", "micrometres", &pattern::FringeFitSetup::d},
                                   {"lambda", "nanometres", &pattern::FringeFitSetup::lambda},
                                   {"D", "centimetres", &pattern::FringeFitSetup::distance}};

// The entry in kLengths, or null for a name that is none of the four, the empty name included. The
// readers below use it as a yes or no test.
const LengthName* lengthNamed(std::string_view name)
{
    for (const LengthName& l : kLengths)
        if (l.name == name)
            return &l;
    return nullptr;
}

// Splits at every comma and keeps empty items, so that the readers can refuse them: "a,,d" gives
// "a", "" and "d", and an empty text gives one empty item. The items are views into `text` and
// hold only as long as its characters do.
std::vector<std::string_view> listed(std::string_view text)
{
    std::vector<std::string_view> items;
    // The test is <= so that a comma at the end still yields an empty item. For "a," (size 2) the
    // first pass takes "a" and sets start to 2; the second takes "" and sets start to 3, which
    // ends the loop. With < the stray comma would go unnoticed.
    for (std::size_t start = 0; start <= text.size();) {
        // Without a further comma find gives npos, which min turns into the text's size: the last
        // item runs to the end, and start then passes the size.
        const auto end = std::min(text.find(',', start), text.size());
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// Where the pattern's centre starts, in --start: a position, any sign.
constexpr std::string_view kCentre = "centre";

// "a=20,lambda=632.8": each name one of the four, each value a positive
// number; with `centre` also centre=-1.5, in millimetres.
bool readAssignments(std::string_view text, std::vector<std::pair<std::string, double>>& into, bool centre)
{
    // Pairs are appended as they are read, so after a false return `into` may already hold those
    // before the bad item. A name given twice is kept twice; parseFitArguments lets the last one
    // count.
    for (const std::string_view item : listed(text)) {
        // The first '=' parts name from value. In "a=2=3" the value is "2=3", whose parsing stops
        // at the second '=' and is refused below.
        const auto equals = item.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = item.substr(0, equals);
        // --fix passes `centre` as false, so there the word falls through to lengthNamed and is
        // refused like any unknown name.
        const bool isCentre = centre && name == kCentre;
        if (!isCentre && !lengthNamed(name))
            return false;
        const std::string_view number = item.substr(equals + 1);
        double value = 0;
        // from_chars takes a decimal point whatever the locale, and accepts neither leading spaces
        // nor a plus sign.
        const auto [stop, status] = std::from_chars(number.data(), number.data() + number.size(), value);
        // `stop` must reach the end, or "20mm" would pass as 20. from_chars also reads "inf" and
        // "nan", hence isfinite, and reports a value too large for a double in `status`. Zero is
        // refused for a length but allowed for the centre.
        if (number.empty() || status != std::errc() || stop != number.data() + number.size() ||
            !std::isfinite(value) || (!isCentre && !(value > 0)))
            return false;
        // The name is copied into a std::string here, so the stored pair does not depend on the
        // argument's text.
        into.emplace_back(name, value);
    }
    return true;
}

// "4,2" or "4,2,3": two or three whole numbers, apart by commas (0 and a
// column given twice are told afterwards, each in its own words).
bool readColumns(std::string_view text, std::vector<std::size_t>& into)
{
    // The items are counted before any is parsed: "4" and "4,2,3,1" are refused whatever their
    // items hold.
    const std::vector<std::string_view> items = listed(text);
    if (items.size() < 2 || items.size() > 3)
        return false;
    // Collected apart and assigned only at the end: a bad item leaves `into` as it was, and a good
    // list replaces an earlier one rather than adding to it.
    std::vector<std::size_t> columns;
    for (const std::string_view item : items) {
        std::size_t column = 0;
        // The target is unsigned, so from_chars refuses "-1"; "2.5" stops at the point and fails
        // the end test; a number too large shows in `status`. A 0 passes here and is left to
        // checkColumns.
        const auto [stop, status] = std::from_chars(item.data(), item.data() + item.size(), column);
        if (item.empty() || status != std::errc() || stop != item.data() + item.size())
            return false;
        columns.push_back(column);
    }
    into = columns;
    return true;
}

// The columns --columns gives, for the reader, or what is wrong with them.
std::optional<std::string> checkColumns(const std::vector<std::size_t>& given, pattern::ReadOptions& columns)
{
    // Empty means that --columns was not given, since readColumns never stores fewer than two.
    // `columns` then keeps its defaults.
    if (given.empty())
        return std::nullopt;
    for (std::size_t k = 0; k < given.size(); ++k) {
        if (given[k] == 0)
            return std::string("--columns counts the columns from 1: 0 is not a column");
        // Each pair is compared once. With 4,2,4 the match is found at k = 0 and j = 2, and the
        // message names column 4.
        for (std::size_t j = k + 1; j < given.size(); ++j)
            if (given[k] == given[j])
                return "--columns gives column " + std::to_string(given[k]) +
                       " twice: the position, the intensity and the sigma are each a column of their own";
    }
    // The third number is 0 when only two were given. It cannot be mistaken for a column, as a
    // given 0 was refused above.
    columns = {given[0], given[1], given.size() > 2 ? given[2] : 0};
    return std::nullopt;
}

// A number as the manual writes it, with the language's decimal mark.
std::string decimal(double value)
{
    // %g writes at most six significant digits, with an exponent where the number is large:
    // 10000000 becomes "1e+07". The longest such text is far shorter than the 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    std::string written = text;
    // TRANSLATORS: the decimal mark of the numbers in the manual page.
    const std::string mark = tr(N_("."));
    // The search goes on after the mark just put in, not at it, so a translated mark that itself
    // held a point could not loop for ever.
    for (std::size_t at = written.find('.'); at != std::string::npos;
         at = written.find('.', at + mark.size()))
        written.replace(at, 1, mark);
    return written;
}

// What the manual says of --fix beyond its help: an example, and the bounds
// that every length given to --fix and --start is checked against.
std::string boundsParagraph()
{
    // The figures come from pattern::lengthBounds(), so the manual follows any change of them. The
    // flag table holds this function itself, not its result, because the paragraph has to be put
    // together from those numbers.
    std::string bounds;
    // A comma goes before each entry but the first, which finds `bounds` still empty. The
    // std::string copies give %s a terminated text, which a string_view does not promise, and they
    // live until the whole statement is done.
    for (const pattern::LengthBounds& b : pattern::lengthBounds())
        bounds += (bounds.empty() ? "" : ", ") +
                  trFormat(N_("%s from %s to %s %s"), std::string(b.name).c_str(), decimal(b.lowest).c_str(),
                           decimal(b.highest).c_str(), std::string(b.unit).c_str());
    return trFormat(
        N_("As in \\fB--fix lambda=532,D=150\\fR. Every length given here or to \\fB--start\\fR "
           "lies within bounds far beyond the window's sliders: %s; a value outside them is refused."),
        bounds.c_str());
}

using FitRead = std::function<bool(std::string_view, FitOptions&)>;

// A flag's reader that also notes that the flag was given, in `given`.
FitRead noting(const char* name, std::vector<std::string> FitOptions::*given, FitRead read)
{
    // The closure keeps copies of its three captures, as it outlives this call. Of `name` that is
    // the pointer alone, so it must point to a literal or something as lasting. The name is noted
    // before the value is read, hence even when `read` then returns false.
    return [name, given, read](std::string_view text, FitOptions& o) {
        (o.*given).emplace_back(name);
        return read(text, o);
    };
}

// "633" or "633+-2": a positive length and its standard uncertainty, 0 or more.
bool readKnown(std::string_view text, std::vector<pattern::Known>& into)
{
    // Traced for "d=100+-2": the name is "d", `rest` is "100+-2", "+-" is found at 3, and the two
    // numbers are "100" and "2", which makes a value of 100 with an uncertainty of 2.
    for (const std::string_view item : listed(text)) {
        const auto equals = item.find('=');
        if (equals == std::string_view::npos)
            return false;
        // Here pattern::quantityNamed decides which names count, not kLengths as for --fix and
        // --start.
        const auto quantity = pattern::quantityNamed(item.substr(0, equals));
        if (!quantity)
            return false;
        const std::string_view rest = item.substr(equals + 1);
        const auto plusMinus = rest.find("+-");
        // The same demands as in readAssignments: not empty, read to its last character, within
        // range and finite. The sign is left to the caller, since the value must be above zero and
        // the uncertainty may be zero.
        const auto number = [](std::string_view s, double& value) {
            const auto [stop, status] = std::from_chars(s.data(), s.data() + s.size(), value);
            return !s.empty() && status == std::errc() && stop == s.data() + s.size() && std::isfinite(value);
        };
        // The uncertainty stays 0 when no "+-" follows the value.
        pattern::Known known{*quantity, 0, 0};
        // Without "+-" the count is npos, and substr then takes the whole of `rest`.
        if (!number(rest.substr(0, plusMinus), known.value) || !(known.value > 0))
            return false;
        // In "d=100+-" the part after the sign is empty, and `number` refuses it: a "+-" must be
        // followed by a figure. "100+--2" reads as -2 and is refused as negative.
        if (plusMinus != std::string_view::npos &&
            (!number(rest.substr(plusMinus + 2), known.uncertainty) || known.uncertainty < 0))
            return false;
        into.push_back(known);
    }
    return true;
}

// The one table behind the parser, the usage text and the manual, so a new entry reaches all
// three. A reader wrapped in `noting` ties its flag to one mode: those noted in fringeFlags are
// refused with --line, those in lineFlags without it. --line, --format, --version and --help are
// not wrapped and go with both. The name passed to `noting` must repeat the entry's own, as it is
// what the messages show.
const std::vector<FitFlag>& flags()
{
    // A local static is built at the first call and once only, so the reference handed out stays
    // valid for later calls.
    static const std::vector<FitFlag> table = {
        {"--free",
         "",
         N_("LIST"),
         "a list of a, d, lambda and D, such as a,d",
         helpText(N_("the lengths the fit sets free, apart by commas, among a, d (micrometres), lambda "
                     "(nanometres) and D (centimetres); default a,d. The others are held")),
         {},
         noting("--free", &FitOptions::fringeFlags,
                [](std::string_view text, FitOptions& o) {
                    // o.free is set only once every name is known to be good. Left without a value
                    // it means that --free was not given, which parseFitArguments tells apart from
                    // a list that was.
                    std::vector<std::string> names;
                    for (const std::string_view item : listed(text)) {
                        if (!lengthNamed(item))
                            return false;
                        names.emplace_back(item);
                    }
                    o.free = names;
                    return true;
                })},
        {"--fix", "", N_("LIST"),
         "NAME=VALUE pairs apart by commas, such as lambda=633,D=100, each value positive",
         helpText(
             N_("holds lengths at these values; a held length not given here is held at 633 nm (lambda) or "
                "100 cm (D)")),
         boundsParagraph,
         noting("--fix", &FitOptions::fringeFlags,
                [](std::string_view text, FitOptions& o) { return readAssignments(text, o.held, false); })},
        {"--start", "", N_("LIST"),
         "NAME=VALUE pairs apart by commas, such as a=20,centre=-1.5, each length positive",
         helpText(
             N_("where free lengths, and the pattern's centre (centre=MM, millimetres), start; what is not "
                "given here starts from what the data show, wherever the pattern lies in the scan (d from "
                "the fringe spacing, a from the envelope's width, the centre on the brightest fringe)")),
         helpText(N_("A centre given lies within the measurement's positions.")),
         noting("--start", &FitOptions::fringeFlags,
                [](std::string_view text, FitOptions& o) { return readAssignments(text, o.starts, true); })},
        {"--slits", "", N_("N"), integerRange(model::kFewestSlits, model::kMostSlits, "slits"),
         [] {
             // A function rather than a fixed text, because the limits are filled in. They are the
             // same constants that the reader below checks against, so help and check agree.
             return trFormat(
                 N_("the number of slits of the experiment, an integer from %d to %d (slits); default 2. "
                    "Behind one slit only a can be free, and there is no d"),
                 model::kFewestSlits, model::kMostSlits);
         },
         helpText(N_("There a is free by default, and no separation is asked for or reported.")),
         noting("--slits", &FitOptions::fringeFlags,
                [](std::string_view text, FitOptions& o) {
                    // The count is stored only when it lies in the range. parseFitArguments later
                    // reads it to tell whether there is a separation d at all.
                    const auto n = integerIn(text, model::kFewestSlits, model::kMostSlits);
                    if (n)
                        o.setup.slits = *n;
                    return n.has_value();
                })},
        {"--white",
         "",
         "D65|A",
         "D65 or A",
         helpText(
             N_("the measurement was lit by white light: daylight (D65) or an incandescent lamp (A); the "
                "model is then the luminance Y of every wavelength, and lambda cannot be free")),
         {},
         noting("--white", &FitOptions::fringeFlags,
                [](std::string_view text, FitOptions& o) {
                    // Both names are checked before the choice below, which can then take anything
                    // but "A" as D65. Case counts: "d65" is refused.
                    if (text != "D65" && text != "A")
                        return false;
                    o.setup.light = text == "A" ? model::Light::incandescentA : model::Light::daylightD65;
                    return true;
                })},
        {"--columns", "", N_("X,I[,S]"),
         "two or three column numbers apart by commas: the position's, the intensity's and the sigma's, such "
         "as 4,2",
         helpText(N_(
             "the columns that hold the position, the intensity and, if given, the intensity's standard "
             "uncertainty, counted from 1, such as 4,2 or 4,2,3; by default the header's names choose them "
             "(position, x; intensity, I, light, V, signal; sigma, uncertainty), or, without a header, two "
             "columns are the position then the intensity")),
         helpText(
             N_("As in \\fB--columns 4,2\\fR for a sensor's export of time, light, angle and position.")),
         noting("--columns", &FitOptions::fringeFlags,
                [](std::string_view text, FitOptions& o) { return readColumns(text, o.columnsGiven); })},
        {"--weights", "", "equal|poisson|sigma", "equal, poisson or sigma",
         helpText(
             N_("how the points weigh: equal; poisson, each point's variance its count (counts of a "
                "photon counter; a count of zero weighs as one count); or sigma, the standard uncertainty "
                "the file gives each point, which the uncertainties then follow unscaled; default sigma "
                "when the file gives one, equal otherwise")),
         helpText(N_(
             "The weights are those of the sum of squares. With \\fBequal\\fR weights the "
             "uncertainties are scaled by the reduced chi-squared. With \\fBpoisson\\fR the fit is "
             "weighed again by the fitted pattern's counts, which is Poisson's maximum likelihood, and the "
             "uncertainties are scaled by the reduced chi-squared (near 1 for counts, near g for counts "
             "times a gain g). With \\fBsigma\\fR, chi-squared per degree of freedom, near 1, checks "
             "the sigmas.")),
         noting("--weights", &FitOptions::fringeFlags,
                [](std::string_view text, FitOptions& o) {
                    // An unknown word returns false with the weighting left as it was.
                    if (text == "equal")
                        o.setup.weighting = pattern::Weighting::equal;
                    else if (text == "poisson")
                        o.setup.weighting = pattern::Weighting::poisson;
                    else if (text == "sigma")
                        o.setup.weighting = pattern::Weighting::givenSigma;
                    else
                        return false;
                    return true;
                })},
        {"--progress", "", "", "", helpText(N_("show the fit's progress on standard error")),
         helpText(N_("A line at each tenth; nothing is printed there otherwise.")),
         noting("--progress", &FitOptions::fringeFlags,
                [](std::string_view, FitOptions& o) {
                    o.progress = true;
                    return true;
                })},
        {"--line", "", "", "",
         helpText(N_("FILE is a series of measurements, each row x and y, or x, u(x), y and u(y), and its "
                     "straight line is fitted, by least squares weighted by u(y) where every row gives it")),
         helpText(N_("Fields apart by commas with decimal points, or by semicolons or tabs with decimal "
                     "commas; a first line that does not start with a number is a header. Without u(y) the "
                     "uncertainties come from the scatter about the line; u(x) is read but does not weigh. "
                     "The line is not credible, and the exit status 1, where no degree of freedom is left "
                     "without u(y), or where the chance of so large a chi-squared is below one in a "
                     "thousand.")),
         [](std::string_view, FitOptions& o) {
             // Only records the mode. What goes with it is checked after all arguments are read,
             // so --line may stand before or after the flags that belong to it.
             o.line = true;
             return true;
         }},
        {"--series",
         "",
         "i-D|i-1/d|i-lambda|width-D",
         "i-D, i-1/d, i-lambda or width-D",
         helpText(N_("what the series plots: the fringe spacing i (mm) against D (m), against 1/d (1/mm) "
                     "or against lambda (nm), or the central width 2 lambda D / a (mm) against D (m); "
                     "default i-D")),
         {},
         noting("--series", &FitOptions::lineFlags,
                [](std::string_view text, FitOptions& o) {
                    // An unknown name leaves o.series unchanged.
                    const auto kind = pattern::seriesNamed(text);
                    if (kind)
                        o.series = *kind;
                    return kind.has_value();
                })},
        {"--through-origin",
         "",
         "",
         "",
         helpText(N_("fits y = slope x, as theory has it, rather than y = slope x + intercept, which takes "
                     "up an offset of x (a distance measured from the wrong mark)")),
         {},
         noting("--through-origin", &FitOptions::lineFlags,
                [](std::string_view, FitOptions& o) {
                    o.lineForm = pattern::LineForm::throughOrigin;
                    return true;
                })},
        {"--derive", "", "lambda|d|a|D", "lambda, d, a or D",
         helpText(N_("the length the slope gives, with its propagated standard uncertainty and rounded as "
                     "a class writes it: lambda (nm), d or a (micrometres), D (cm); the other length of "
                     "the slope is given with --with")),
         helpText(N_("The slope of \fBi-D\fR is lambda/d, of \fBi-1/d\fR lambda D, of "
                     "\fBi-lambda\fR D/d and of \fBwidth-D\fR 2 lambda/a.")),
         noting("--derive", &FitOptions::lineFlags,
                [](std::string_view text, FitOptions& o) {
                    // The result is assigned before it is tested, so an unknown name leaves
                    // `derive` without a value and the flag is refused.
                    o.derive = pattern::quantityNamed(text);
                    return o.derive.has_value();
                })},
        {"--with",
         "",
         N_("LIST"),
         "NAME=VALUE or NAME=VALUE+-U pairs apart by commas, such as d=100+-2",
         helpText(N_("the lengths known beside the series, NAME=VALUE or NAME=VALUE+-U with its standard "
                     "uncertainty, apart by commas, among lambda (nm), d, a (micrometres) and D (cm)")),
         {},
         noting("--with", &FitOptions::lineFlags,
                [](std::string_view text, FitOptions& o) { return readKnown(text, o.with); })},
        {"--reference",
         "",
         N_("VALUE"),
         "a number, in the unit of the length derived",
         helpText(N_("a reference value of the length derived, in its unit: the report gives the z-score "
                     "|x - reference| / u")),
         {},
         noting("--reference", &FitOptions::lineFlags,
                [](std::string_view text, FitOptions& o) {
                    // Any finite number is accepted here, zero and negative ones too; unlike the
                    // lengths of --fix, it is not tested for its sign.
                    double value = 0;
                    const auto [stop, status] =
                        std::from_chars(text.data(), text.data() + text.size(), value);
                    if (text.empty() || status != std::errc() || stop != text.data() + text.size() ||
                        !std::isfinite(value))
                        return false;
                    o.reference = value;
                    return true;
                })},
        {"--format", "", "text|json", "text or json", helpText(N_("text (the default) or json")),
         helpText(N_("\\fBjson\\fR is an object with \\fBformat_version\\fR 2, \\fBconverged\\fR "
                     "(true only for a fit found credible), \\fBproblem\\fR when not, \\fBpoints\\fR, "
                     "\\fBiterations\\fR, \\fBchi2_per_dof\\fR, \\fBrefused\\fR, \\fBweighting\\fR, "
                     "\\fBuncertainties\\fR (\\fBscaled_by_chi2\\fR or \\fBabsolute\\fR), "
                     "\\fBpoints_used\\fR, \\fBsaturation\\fR (null, or its \\fBlevel\\fR, "
                     "\\fBpoints_left_out\\fR and \\fBnear_points_left_out\\fR) and \\fBparameters\\fR, "
                     "whose \\fBa_um\\fR, \\fBd_um\\fR (null behind one slit), \\fBlambda_nm\\fR (null in "
                     "white light), \\fBD_cm\\fR, \\fBscale\\fR, \\fBbackground\\fR and "
                     "\\fBoffset_mm\\fR each hold \\fBvalue\\fR, \\fBuncertainty\\fR and \\fBfree\\fR. "
                     "Version 1 had no null and no verdict in \\fBconverged\\fR.")),
         [](std::string_view text, FitOptions& o) {
             // Setting `json` from the comparison, not just to true, lets "text" also undo an
             // earlier "json".
             if (text != "text" && text != "json")
                 return false;
             o.json = text == "json";
             return true;
         }},
        {"--version", "", "", "", helpText(N_("show the version")),
         helpText(N_("With the copyright and the licence; the tool then exits.")),
         [](std::string_view, FitOptions& o) {
             o.version = true;
             return true;
         }},
        {"--help", "-h", "", "", helpText(N_("show this text")),
         helpText(N_("A short help, in the interface's language (LANGUAGES below); the tool then exits.")),
         [](std::string_view, FitOptions& o) {
             o.help = true;
             return true;
         }},
    };
    return table;
}

// A failed result has no options and a message; a good one has options and an empty message.
// Callers tell them apart by whether the options are there.
FitParseResult failure(std::string message) { return {std::nullopt, std::move(message)}; }

// --line's arguments: a file, no flag of a pattern's fit, a length that
// the series' slope holds and the other one known.
FitParseResult checkLine(const FitOptions& o)
{
    // Flags of the wrong mode come first, so that they are named even when the file is missing
    // too. front() is the first one noted.
    if (!o.fringeFlags.empty())
        return failure(o.fringeFlags.front() + " applies to the fit of a pattern, not to --line");
    if (o.file.empty())
        return failure(
            "no series given: ondavix-fit --line FILE, FILE a CSV of x and y, or x, u(x), y and u(y)");
    // Without --derive there is no length, and so no unit, to compare the reference with.
    if (o.reference && !o.derive)
        return failure("--reference is a value of the length derived: give --derive too");
    // Only a derived length needs this check: without --derive any lengths given by --with pass
    // unexamined. whyNotDerivable returns a reason or nothing, and sees the series, the length
    // wanted and the known ones together.
    if (o.derive)
        if (const auto why = pattern::whyNotDerivable(o.series, *o.derive, o.with))
            return failure("--derive " + std::string(pattern::nameOf(*o.derive).name) + ": " + *why);
    return {o, {}};
}

}  // namespace

std::string fitUsage()
{
    return usageByTable(
        flags(), "ondavix-fit", tr(N_("FILE")),
        tr(N_("Fits the pattern of the slits to a measurement: FILE holds lines of position\n"
              "and intensity (comma, semicolon or tab between them; decimal point, or comma\n"
              "where fields are not apart by commas; a header line or none; the position in\n"
              "mm unless the header names its unit, as x (m), x_cm or x [um]); FILE may be a\n"
              "pipe, and - is standard input. The model is the intensity Ondavix computes,\n"
              "times a scale, plus a background, about a centre; it depends on the lengths\n"
              "only through a/(lambda D) and d/(lambda D), so two of them at most come out\n"
              "of a fit, and never lambda and D together.")),
        tr(N_("Exit status: 0 fitted; 1 the fit did not converge, too few points, or the\n"
              "fit is refused as no pattern of slits (a, d or the scale not above zero,\n"
              "the centre outside the measurement, a length out of bounds, an uncertainty\n"
              "zero or not finite); 2 bad arguments or a file that cannot be read.")) +
            "\n" +
            tr(N_("With --line: 0 a credible line; 1 a line not credible, or a slope that gives\n"
                  "no length; 2 bad arguments, or a file that is no series.")));
}

manual::Sections fitManual() { return manualByTable(flags(), "ondavix-fit", tr(N_("FILE"))); }

// Reads the arguments by the table, then checks them in an order that matters: help and version
// first, then the mode, the file and the columns, then the bounds, then which lengths are free,
// and last the setup as a whole. The first problem found is the one returned.
FitParseResult parseFitArguments(const std::vector<std::string_view>& arguments)
{
    // An empty o.file means that none was named yet, so a second name is refused with a message
    // that quotes it.
    const auto file = [](std::string_view argument, FitOptions& o) -> std::optional<std::string> {
        if (!o.file.empty())
            return "one measurement file at a time, not also " + terminal::quoted(argument);
        o.file = std::string(argument);
        return std::nullopt;
    };
    Parsed<FitOptions> parsed = parseByTable<FitOptions>(flags(), arguments, file);
    if (!parsed.options)
        return failure(parsed.error);
    FitOptions o = *parsed.options;
    // Before all the checks below, so that --help needs no file and is not refused for flags that
    // do not go together.
    if (o.help || o.version)
        return {o, {}};
    // Series options end here: nothing below, such as the defaults for free lengths, is applied to
    // them.
    if (o.line)
        return checkLine(o);
    // The counterpart of the first test in checkLine: a flag of the series without --line is
    // refused, not ignored.
    if (!o.lineFlags.empty())
        return failure(o.lineFlags.front() + " applies to a series' line: give --line too");
    if (o.file.empty())
        return failure(
            "no measurement file given: ondavix-fit FILE, FILE a CSV or text file of position and intensity");
    if (const auto why = checkColumns(o.columnsGiven, o.columns))
        return failure(*why);

    // Every length given, within its bounds; the centre where it starts.
    for (const auto& [name, value] : o.held)
        if (const auto why = pattern::whyOutOfBounds(name, value))
            return failure("--fix " + *why);
    // Takes the centre out of the starts and into the setup. It must come before the loops below,
    // which treat every start as a length and would refuse the centre as one that is not free.
    // From a=20,centre=-1.5 there remain a=20 in o.starts and -1.5 in centreStart.
    std::erase_if(o.starts, [&](const auto& s) {
        if (s.first != kCentre)
            return false;
        o.setup.centreStart = s.second;  // the last one counts
        return true;
    });
    for (const auto& [name, value] : o.starts)
        if (const auto why = pattern::whyOutOfBounds(name, value))
            return failure("--start " + *why);

    // Free: as --free says, or a and d (a alone behind one slit) less any
    // held by --fix.
    const bool oneSlit = o.setup.slits < 2;
    // --start frees nothing by itself: a start for lambda needs lambda in --free, or it is refused
    // below.
    std::vector<std::string> free =
        o.free.value_or(oneSlit ? std::vector<std::string>{"a"} : std::vector<std::string>{"a", "d"});
    // Only the default list is thinned. --fix a=40 alone leaves d free, whereas --free a with
    // --fix a=40 keeps a in both lists and is refused below as a contradiction.
    if (!o.free)
        std::erase_if(free, [&](const std::string& name) {
            return std::any_of(o.held.begin(), o.held.end(), [&](const auto& h) { return h.first == name; });
        });
    const auto isFree = [&](std::string_view name) {
        return std::find(free.begin(), free.end(), name) != free.end();
    };
    // Reached with a match only when --free was given, since the defaults have lost their held
    // names above.
    for (const auto& [name, value] : o.held)
        if (isFree(name))
            return failure(name + " cannot be both free (--free) and held (--fix)");
    // A start for a held length would otherwise be dropped silently, because the loop below looks
    // only in o.held for such a length.
    for (const auto& [name, value] : o.starts)
        if (!isFree(name))
            return failure("--start gives where free lengths start, and " + name + " is held");

    // From here on o.held names only held lengths and o.starts only free ones, so each length has
    // one list to look in.
    for (const LengthName& l : kLengths) {
        pattern::FitLength& length = o.setup.*l.length;
        // Set first, as the choice of list and the tests below depend on it.
        length.free = isFree(l.name);
        // Runs through the whole list instead of stopping at the first match: with d=100,d=200 it
        // returns 200.
        const auto given = [&](const std::vector<std::pair<std::string, double>>& pairs) {
            std::optional<double> value;
            for (const auto& [name, v] : pairs)
                if (name == l.name)
                    value = v;  // the last one counts
            return value;
        };
        // The braces set the value, whether it is free, and that it was given. Without a value, a
        // held a is an error, and so is a held d unless there is one slit: --free d alone asks for
        // --fix a=WIDTH. A held lambda or D passes all the branches and keeps the value the setup
        // already has. A free length is marked as not given.
        if (const auto v = given(length.free ? o.starts : o.held))
            length = {*v, length.free, true};
        else if (!length.free && (l.name == "a" || (l.name == "d" && !oneSlit)))
            return failure(std::string(l.name) + " is held: give its value with --fix " +
                           std::string(l.name) + "=" + (l.name == "a" ? "WIDTH" : "SEPARATION") + " (" +
                           std::string(l.unit) + ")");
        else if (length.free)
            length.given = false;
    }
    // Last, because it judges the finished setup: the slits, the light and the free lengths have
    // to be in place.
    if (const auto why = pattern::whyNotFittable(o.setup))
        return failure(*why);
    // The copy returned differs from what was parsed: its setup is filled in and its starts no
    // longer hold the centre. o.free still says only what --free gave; the lengths in the setup
    // carry the final choice.
    return {o, {}};
}

}  // namespace tools
