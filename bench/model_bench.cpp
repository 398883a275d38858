// SPDX-License-Identifier: GPL-3.0-or-later
// The fringe model alone: one sweep, and its two computations.
#include <benchmark/benchmark.h>

#include "plain_sums.hpp"

#include "model/colour.hpp"
#include "model/experiment_sweep.hpp"
#include "model/intensity.hpp"
#include "model/state.hpp"
#include "model/sweep.hpp"
#include "model/view_pattern.hpp"

namespace {

// Targets that keep nothing, so only the model's own work is measured.
class NullTargets : public model::IntensityCurve, public model::FringeStrip {
public:
    void empty() override {}
    void setColour(model::ColourValue c) override { benchmark::DoNotOptimize(c); }
    void append(double x, double y) override
    {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    int width() const override { return 594; }
    int height() const override { return 31; }
    void setPenColour(model::ColourValue c) override { benchmark::DoNotOptimize(c); }
    void moveTo(int c, int r) override { benchmark::DoNotOptimize(c + r); }
    void lineTo(int c, int r) override { benchmark::DoNotOptimize(c + r); }
};

void sweepAt(benchmark::State& bench, int width, int separation, int position)
{
    model::State state;
    model::setWavelength(state, position);
    NullTargets targets;
    std::vector<model::Sample> record;
    for (auto _ : bench)
        model::sweep(state, {width, separation, position}, targets, targets, record);
}

void BM_SweepStoredSettings(benchmark::State& s) { sweepAt(s, 12, 50, 233); }

// Beyond two slits at 1 m: white light and a grating, each beside its floor.
void sweepExperimentAt(benchmark::State& bench, int width, int separation, int position,
                       const model::Experiment& experiment)
{
    model::State state;
    model::setWavelength(state, position);
    NullTargets targets;
    std::vector<model::Sample> record;
    for (auto _ : bench)
        model::sweepAny(state, {width, separation, position}, experiment, targets, targets, record);
    bench.counters["samples"] = static_cast<double>(record.size());
}

void plainSumsAt(benchmark::State& bench, int width, int separation, int position,
                 const model::Experiment& experiment)
{
    model::State state;
    model::setWavelength(state, position);
    state.a = model::slitMetres(width);
    state.d = model::slitMetres(separation);
    const PlainSums floor(state, experiment, 594);
    for (auto _ : bench)
        benchmark::DoNotOptimize(floor.run(position));
}

const model::Experiment kDaylight{2, 100, model::Light::daylightD65};
const model::Experiment kTwentySlits{20, 100, model::Light::monochromatic};
const model::Experiment kTwoSlits{};

// What a zoomed window adds to a sweep: the pattern of -17 to 23 mm for the
// strip's 594 columns, two curve points a column.
void viewPatternAt(benchmark::State& bench, int width, int separation, int position, const model::Experiment& experiment)
{
    model::ViewPattern view;
    for (auto _ : bench) {
        view = model::viewPattern(experiment, {width, separation, position}, {-0.017, 0.023}, 594, 2 * 594);
        benchmark::DoNotOptimize(view.columns.data());
    }
    bench.counters["points"] = static_cast<double>(view.curve.size());
}
void BM_SweepWidest(benchmark::State& s) { sweepAt(s, 10, 50, 350); }
void BM_SweepNarrowest(benchmark::State& s) { sweepAt(s, 100, 50, 0); }

// The same thousand samples as the stored settings' sweep.
template <float (*Intensity)(float, float, float, float)>
void BM_Intensity(benchmark::State& bench)
{
    const float a = model::slitMetres(12), d = model::slitMetres(50), lamb = model::wavelengthMetres(233);
    const float step = model::sweepStep(0.15825f);
    for (auto _ : bench)
        for (float x = -0.15825f; x < 0.15825f; x += step)
            benchmark::DoNotOptimize(Intensity(x, a, d, lamb));
    bench.SetItemsProcessed(bench.iterations() * 1000);
}

void BM_Colorlamb(benchmark::State& bench)
{
    for (auto _ : bench)
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(model::colorlamb(233, static_cast<float>(i) / 1000));
    bench.SetItemsProcessed(bench.iterations() * 1000);
}

void BM_WavelengthColourCached(benchmark::State& bench)
{
    const model::WavelengthColour colour(233);
    for (auto _ : bench)
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(colour.at(static_cast<float>(i) / 1000));
    bench.SetItemsProcessed(bench.iterations() * 1000);
}

}  // namespace

BENCHMARK(BM_SweepStoredSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sweepExperimentAt, WhiteD65_12um_50um, 12, 50, 233, kDaylight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plainSumsAt, WhiteD65_12um_50um_floor, 12, 50, 233, kDaylight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sweepExperimentAt, TwentySlits_12um_100um_400nm, 12, 100, 0, kTwentySlits)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plainSumsAt, TwentySlits_12um_100um_400nm_floor, 12, 100, 0, kTwentySlits)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(viewPatternAt, Zoomed_TwoSlits_12um_50um, 12, 50, 233, kTwoSlits)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(viewPatternAt, Zoomed_WhiteD65_12um_50um, 12, 50, 233, kDaylight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(viewPatternAt, Zoomed_TwentySlits_12um_100um_400nm, 12, 100, 0, kTwentySlits)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SweepWidest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SweepNarrowest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Intensity<model::calc>)->Name("BM_Calc_1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Intensity<model::calcExtended>)->Name("BM_CalcExtended_1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Colorlamb)->Name("BM_Colorlamb_1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WavelengthColourCached)->Name("BM_WavelengthColourCached_1000")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
