// SPDX-License-Identifier: GPL-3.0-or-later
// Photons drawn one by one: the program's sampler beside its floor, and the
// memory of a hundred million hits.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "plain_sampler.hpp"

#include "model/photon_histogram.hpp"
#include "model/photon_sampler.hpp"

namespace {

const model::Experiment kTwoSlits{};
const model::Experiment kTwentySlits{20, 50, model::Light::monochromatic};
const model::Experiment kDaylight{5, 100, model::Light::daylightD65};
constexpr model::SliderPositions kSliders{20, 80, 233};

void photonsOf(benchmark::State& bench, const model::Experiment& experiment)
{
    const model::PhotonSampler sampler(experiment, kSliders, model::kWholeView);
    model::PhotonRandom random(1);
    double sum = 0;
    for (auto _ : bench)
        sum += sampler.draw(random).x;
    benchmark::DoNotOptimize(sum);
    bench.SetItemsProcessed(bench.iterations());
}

void floorOf(benchmark::State& bench, const model::Experiment& experiment)
{
    const PlainSampler floor(experiment, kSliders, model::kViewHalfWidthMillimetres / 1000.0);
    model::PhotonRandom random(1);
    double sum = 0;
    for (auto _ : bench)
        sum += floor.draw(random);
    benchmark::DoNotOptimize(sum);
    bench.SetItemsProcessed(bench.iterations());
}

void BM_PhotonsTwoSlits(benchmark::State& s) { photonsOf(s, kTwoSlits); }
void BM_PhotonsTwentySlits(benchmark::State& s) { photonsOf(s, kTwentySlits); }
void BM_PhotonsDaylight(benchmark::State& s) { photonsOf(s, kDaylight); }
void BM_FloorTwoSlits(benchmark::State& s) { floorOf(s, kTwoSlits); }
void BM_FloorTwentySlits(benchmark::State& s) { floorOf(s, kTwentySlits); }
void BM_FloorDaylight(benchmark::State& s) { floorOf(s, kDaylight); }

// What the random numbers alone cost: a photon's three (in white light).
void BM_ThreeRandomNumbers(benchmark::State& bench)
{
    model::PhotonRandom random(1);
    double sum = 0;
    for (auto _ : bench)
        sum += random.uniform() + random.uniform() + random.uniform();
    benchmark::DoNotOptimize(sum);
    bench.SetItemsProcessed(bench.iterations());
}

long residentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Hits into the strip's histogram: the peak resident memory grows by
// nothing with the count (the counters are the strip's 594).
void BM_MemoryOfHits(benchmark::State& bench)
{
    const model::PhotonSampler sampler(kDaylight, kSliders, model::kWholeView);
    model::PhotonHistogram histogram(model::kWholeView, 594);
    const long before = residentKilobytes();
    for (auto _ : bench) {
        model::PhotonRandom random(1);
        histogram.clear();
        for (long i = 0; i < bench.range(0); ++i)
            histogram.add(sampler.draw(random).x);
        benchmark::DoNotOptimize(histogram.largest());
    }
    bench.counters["peak_growth_kB"] = static_cast<double>(residentKilobytes() - before);
    bench.counters["hits"] = static_cast<double>(histogram.total());
}

}  // namespace

BENCHMARK(BM_ThreeRandomNumbers);
BENCHMARK(BM_PhotonsTwoSlits);
BENCHMARK(BM_FloorTwoSlits);
BENCHMARK(BM_PhotonsTwentySlits);
BENCHMARK(BM_FloorTwentySlits);
BENCHMARK(BM_PhotonsDaylight);
BENCHMARK(BM_FloorDaylight);
BENCHMARK(BM_MemoryOfHits)->Arg(1'000'000)->Arg(100'000'000)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
