// SPDX-License-Identifier: GPL-3.0-or-later
// A series' straight line as the panel and ondavix-fit --line fit it (the
// refusal check, GSL's weighted fit, its chance of chi^2, the residuals),
// beside the plainest careful fit of the same points: the weighted sums of
// the closed form and the residuals, nothing else. And the read of a
// series' text beside the plainest split of its lines and fields.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "fit/line_fit.hpp"
#include "fit/series_file.hpp"

namespace {

// A practical's series: 10 rows, i against D with u(i) (and a class of
// 40 such series, for the reader).
std::vector<pattern::LinePoint> series()
{
    std::vector<pattern::LinePoint> points;
    for (int k = 0; k < 10; ++k) {
        const double d = 0.5 + 0.25 * k;
        points.push_back({d, 0.005, 6.33 * d + 0.01 * std::sin(k), 0.03 + 0.001 * k});
    }
    return points;
}

void LineThroughTheOrigin(benchmark::State& state)
{
    const auto points = series();
    for (auto _ : state) {
        bool refused = pattern::whyNoLine(points, pattern::LineForm::throughOrigin).has_value();
        benchmark::DoNotOptimize(refused);
        pattern::LineFit fit = pattern::fitLine(points, pattern::LineForm::throughOrigin);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(LineThroughTheOrigin);

void LineAffine(benchmark::State& state)
{
    const auto points = series();
    for (auto _ : state) {
        bool refused = pattern::whyNoLine(points, pattern::LineForm::affine).has_value();
        benchmark::DoNotOptimize(refused);
        pattern::LineFit fit = pattern::fitLine(points, pattern::LineForm::affine);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(LineAffine);

// The floor: the same slope, intercept, uncertainties, chi^2 and
// residuals from the weighted sums, in one pass and one more.
void FloorAffineBySums(benchmark::State& state)
{
    const auto points = series();
    std::vector<double> residuals(points.size());
    for (auto _ : state) {
        double s = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const auto& p : points) {
            const double w = 1 / (*p.yUncertainty * *p.yUncertainty);
            s += w;
            sx += w * p.x;
            sy += w * p.y;
            sxx += w * p.x * p.x;
            sxy += w * p.x * p.y;
        }
        const double delta = s * sxx - sx * sx;
        const double slope = (s * sxy - sx * sy) / delta, intercept = (sxx * sy - sx * sxy) / delta;
        double chi2 = 0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            residuals[k] = points[k].y - (intercept + slope * points[k].x);
            chi2 += residuals[k] * residuals[k] / (*points[k].yUncertainty * *points[k].yUncertainty);
        }
        double uSlope = std::sqrt(s / delta), uIntercept = std::sqrt(sxx / delta);
        benchmark::DoNotOptimize(uSlope);
        benchmark::DoNotOptimize(uIntercept);
        benchmark::DoNotOptimize(chi2);
        benchmark::DoNotOptimize(residuals.data());
    }
}
BENCHMARK(FloorAffineBySums);

std::string seriesText()
{
    std::string text = "D (m);u(D) (m);i (mm);u(i) (mm)\n";
    for (int k = 0; k < 400; ++k)
        text += std::to_string(k) + ",5;0,005;" + std::to_string(6 * k) + ",33;0,05\n";
    return text;
}

void ReadSeriesText(benchmark::State& state)
{
    const std::string text = seriesText();
    for (auto _ : state) {
        pattern::SeriesText read = pattern::readSeriesText(text);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(ReadSeriesText);

// The floor: each line split at its semicolons, each field's comma made a
// point, from_chars; the header passed over; no checks beyond the number.
void FloorSplitAndParse(benchmark::State& state)
{
    const std::string text = seriesText();
    for (auto _ : state) {
        std::vector<pattern::LinePoint> points;
        std::size_t start = text.find('\n') + 1;
        std::string field;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            double values[4] = {};
            std::size_t from = start;
            for (double& value : values) {
                const std::size_t stop = std::min(text.find(';', from), end);
                field.assign(text, from, stop - from);
                for (char& c : field)
                    if (c == ',')
                        c = '.';
                std::from_chars(field.data(), field.data() + field.size(), value);
                from = stop + 1;
            }
            points.push_back({values[0], values[1], values[2], values[3]});
            start = end + 1;
        }
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(FloorSplitAndParse);

}  // namespace

BENCHMARK_MAIN();
