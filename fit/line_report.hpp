// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "fit/line_fit.hpp"
#include "fit/line_quantity.hpp"

namespace pattern {

// A series' line and what it gives, as ondavix-fit --line prints it.
struct LineReport {
    SeriesKind kind = SeriesKind::spacingAgainstDistance;
    LineFit fit;
    std::optional<LineDoubt> doubt;   // the line is not credible
    std::optional<Quantity> target;   // asked for with --derive
    std::optional<Derived> derived;   // absent where the slope gives none
    std::optional<double> reference;  // the target's reference value, for the z-score
    std::string source;               // what was read, said for a terminal
};

// The line (its form, points, weights), the slope and the intercept with
// their standard uncertainties, chi^2 per degree of freedom and its
// chance, the residuals; the length asked for, rounded as a class writes
// it, and its z-score; or why the line is not credible.
std::string lineReportText(const LineReport& report);

// The same as JSON: {"format_version": 1, "credible": ..., ["problem": ...,]
// "series": "i-D" | ..., "form": "through_origin" | "affine", "weighted": ...,
// "points": ..., "slope": {"value", "uncertainty", "unit"}, "intercept":
// null | {"value", "uncertainty", "unit"}, "chi2": ..., "dof": ...,
// "chi2_per_dof": ..., "chi2_probability": null | ..., "residuals": [...],
// "derived": null | {"name", "unit", "value", "uncertainty", "written",
// "reference", "z_score"}}; "derived" is null also where asked for and
// the slope gives none, and then "problem" says why.
std::string lineReportJson(const LineReport& report);

}  // namespace pattern
