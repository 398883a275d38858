// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "pattern/pattern_writer.hpp"
#include "pattern/setting.hpp"

namespace pattern {

// What a run of photons over the whole view is asked for.
struct PhotonRun {
    std::uint64_t count = 0;
    std::uint64_t seed = 0;
};

// `run.count` photons of the setting's pattern over the whole view, drawn
// from `run.seed` as the window draws them: one line each, x_mm, and in
// white light wavelength_nm, the shortest text that reads back the same.
std::string photonsCsv(const Setting& setting, const PhotonRun& run, CsvStyle style = CsvStyle::plain);

// The setting, the seed, the share of the light beyond the view and the
// photons' places (and wavelengths), as JSON.
std::string photonsJson(const Setting& setting, const PhotonRun& run);

}  // namespace pattern
