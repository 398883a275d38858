// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fit/fringe_fit.hpp"
#include "fit/line_fit.hpp"
#include "fit/line_quantity.hpp"
#include "pattern/measurement.hpp"
#include "tools/manual_text.hpp"

namespace tools {

// What ondavix-fit was asked for.
struct FitOptions {
    std::string file;  // the measurement: a CSV or text file of position and intensity; "-" standard input
    pattern::ReadOptions
        columns;  // --columns: which of the file's columns hold what; 0 where its header says
    pattern::FringeFitSetup setup;
    bool json = false;
    bool progress = false;  // the fit's progress on standard error
    bool help = false;
    bool version = false;

    // As the flags gave them, before they are put together into `setup`.
    std::optional<std::vector<std::string>> free;
    std::vector<std::pair<std::string, double>> held, starts;  // starts may name the centre, in mm
    std::vector<std::size_t> columnsGiven;  // --columns, before they are checked into `columns`
    bool wavelengthFreeOrHeld = false;

    // --line: FILE is a series of (x, y) rows, and its straight line is fitted.
    bool line = false;
    pattern::LineForm lineForm = pattern::LineForm::affine;
    pattern::SeriesKind series = pattern::SeriesKind::spacingAgainstDistance;
    std::optional<pattern::Quantity> derive;
    std::vector<pattern::Known> with;
    std::optional<double> reference;
    // The flags given that apply only to a pattern's fit, or only to a
    // line, for the check that each was given where it applies.
    std::vector<std::string> fringeFlags, lineFlags;
};

struct FitParseResult {
    std::optional<FitOptions> options;
    std::string error;
};

// Reads the arguments after the program name: one measurement file and the
// flags. By default a and d are free (a alone behind one slit), lambda held
// at 633 nm and D at 100 cm; --free names the free lengths, --fix holds
// lengths at values, --start gives free ones (and the centre) their
// starting values; every length given within pattern::lengthBounds().
FitParseResult parseFitArguments(const std::vector<std::string_view>& arguments);

std::string fitUsage();

// The manual page's SYNOPSIS and OPTIONS in roff, from the same table, in
// the help's language.
manual::Sections fitManual();

// The exit statuses (with --line: 0 a credible line, 1 a line not
// credible, 2 bad arguments or a file that is no series).
inline constexpr int kExitNotFitted = 1;
inline constexpr int kExitFitBadUsage = 2;

}  // namespace tools
