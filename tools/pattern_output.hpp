// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "model/state.hpp"
#include "tools/pattern_options.hpp"

namespace tools {

// One sample of a sweep as the pattern tool prints it.
struct PatternSample {
    double xMillimetres;
    float intensity;
    int column;
    model::ColourValue colour;
};

// A whole sweep for one setting: the model values it left and its samples.
struct Pattern {
    model::State state;
    float step;
    std::vector<PatternSample> samples;
};

Pattern computePattern(const PatternOptions& options);

// "#RRGGBB", as colours are written on the web.
std::string hexColour(model::ColourValue colour);

// CSV as most programs read it (commas, decimal points), or as a French
// spreadsheet reads numbers: semicolons between fields, decimal commas.
std::string patternCsv(const Pattern& pattern, CsvStyle style = CsvStyle::plain);
std::string patternJson(const PatternOptions& options, const Pattern& pattern);

}  // namespace tools
