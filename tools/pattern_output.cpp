// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pattern_output.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "model/sweep.hpp"

namespace tools {

namespace {

// Collects the sweep's curve points and strokes into samples: each sample
// gives its point first, then its stroke.
class SampleCollector : public model::IntensityCurve, public model::FringeStrip {
public:
    SampleCollector(int width, int height, std::vector<PatternSample>& samples)
        : width_(width), height_(height), samples_(samples)
    {
    }
    void empty() override { samples_.clear(); }
    void setColour(model::ColourValue) override {}
    void append(double x, double y) override { samples_.push_back({x, static_cast<float>(y), 0, 0}); }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void setPenColour(model::ColourValue colour) override { samples_.back().colour = colour; }
    void moveTo(int column, int) override { samples_.back().column = column; }
    void lineTo(int, int) override {}

private:
    int width_, height_;
    std::vector<PatternSample>& samples_;
};

// The shortest text that reads back to the same value.
template <typename Number>
std::string shortest(Number value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

Pattern computePattern(const PatternOptions& options)
{
    const int position = model::wavelengthPosition(options.wavelengthNanometres);
    Pattern pattern{};
    model::setWavelength(pattern.state, position);
    SampleCollector collector(options.stripWidth, options.stripHeight, pattern.samples);
    model::sweep(pattern.state, {options.widthMicrometres, options.separationMicrometres, position},
                 collector, collector);
    pattern.step = model::sweepStep(pattern.state.xmax);
    return pattern;
}

std::string hexColour(model::ColourValue colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", model::redOf(colour), model::greenOf(colour),
                  model::blueOf(colour));
    return text;
}

std::string patternCsv(const Pattern& pattern, CsvStyle style)
{
    const char separator = style == CsvStyle::french ? ';' : ',';
    // The shortest text is plain ASCII: one point at most, which becomes a comma.
    const auto number = [style](auto value) {
        std::string text = shortest(value);
        if (style == CsvStyle::french)
            std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::string out = std::string("x_mm") + separator + "intensity" + separator + "column" + separator + "colour\n";
    for (const PatternSample& s : pattern.samples)
        out += number(s.xMillimetres) + separator + number(s.intensity) + separator + std::to_string(s.column) +
               separator + hexColour(s.colour) + '\n';
    return out;
}

std::string patternJson(const PatternOptions& options, const Pattern& pattern)
{
    const model::State& m = pattern.state;
    std::string out = "{\n";
    out += "  \"format_version\": 1,\n";
    out += "  \"units\": {\"settings\": \"width_um and separation_um in micrometres, wavelength_nm in "
           "nanometres, strip sizes in pixels\", \"a\": \"m\", \"d\": \"m\", \"lamb\": \"m\", \"xmax\": \"m\", "
           "\"step\": \"m\", \"x_mm\": \"mm\", \"intensity\": \"relative to the central maximum\"},\n";
    out += "  \"settings\": {\"width_um\": " + std::to_string(options.widthMicrometres) +
           ", \"separation_um\": " + std::to_string(options.separationMicrometres) +
           ", \"wavelength_nm\": " + std::to_string(options.wavelengthNanometres) +
           ", \"strip_width\": " + std::to_string(options.stripWidth) +
           ", \"strip_height\": " + std::to_string(options.stripHeight) + "},\n";
    out += "  \"a\": " + shortest(m.a) + ",\n";
    out += "  \"d\": " + shortest(m.d) + ",\n";
    out += "  \"lamb\": " + shortest(m.lamb) + ",\n";
    out += "  \"xmax\": " + shortest(m.xmax) + ",\n";
    out += "  \"step\": " + shortest(pattern.step) + ",\n";
    out += "  \"lambcolor\": \"" + hexColour(m.lambcolor) + "\",\n";
    out += "  \"sample_count\": " + std::to_string(pattern.samples.size()) + ",\n";
    out += "  \"samples\": [\n";
    for (std::size_t i = 0; i < pattern.samples.size(); ++i) {
        const PatternSample& s = pattern.samples[i];
        out += "    {\"x_mm\": " + shortest(s.xMillimetres) + ", \"intensity\": " + shortest(s.intensity) +
               ", \"column\": " + std::to_string(s.column) + ", \"colour\": \"" + hexColour(s.colour) + "\"}";
        out += i + 1 < pattern.samples.size() ? ",\n" : "\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace tools
