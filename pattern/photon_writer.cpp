// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/photon_writer.hpp"

#include <algorithm>
#include <charconv>
#include <functional>

#include "model/photon_sampler.hpp"
#include "model/white_light.hpp"

namespace pattern {

namespace {

// The shortest text that reads back to the same value; the French style's
// decimal comma.
std::string number(double value, CsvStyle style = CsvStyle::plain)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string out(text, result.ptr);
    if (style == CsvStyle::french)
        std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

// Each photon's place in millimetres and its wavelength in nanometres (0
// in monochromatic light), in the order they are drawn.
void eachPhoton(const Setting& setting, const PhotonRun& run, const std::function<void(double, int)>& take)
{
    const model::PhotonSampler sampler(setting.experiment(), setting.sliders(), model::kWholeView);
    if (!sampler.canDraw())
        return;
    model::PhotonRandom random(run.seed);
    for (std::uint64_t i = 0; i < run.count; ++i) {
        const model::Photon p = sampler.draw(random);
        take(p.x * 1000, p.wavelength < 0 ? 0 : model::cie::nanometresAt(p.wavelength));
    }
}

}  // namespace

std::string photonsCsv(const Setting& setting, const PhotonRun& run, CsvStyle style)
{
    const bool white = setting.experiment().isWhite();
    const char separator = style == CsvStyle::french ? ';' : ',';
    std::string out = white ? std::string("x_mm") + separator + "wavelength_nm\n" : std::string("x_mm\n");
    out.reserve(out.size() + run.count * 24);
    eachPhoton(setting, run, [&](double x, int nanometres) {
        out += number(x, style);
        if (white)
            (out += separator) += std::to_string(nanometres);
        out += '\n';
    });
    return out;
}

std::string photonsJson(const Setting& setting, const PhotonRun& run)
{
    const bool white = setting.experiment().isWhite();
    const model::PhotonSampler sampler(setting.experiment(), setting.sliders(), model::kWholeView);
    std::string out = "{\n  \"format_version\": 1,\n";
    out += "  \"units\": {\"settings\": \"width_um and separation_um in micrometres, wavelength_nm in "
           "nanometres, distance_cm in centimetres\", \"x_mm\": \"mm from the centre of the screen\", "
           "\"wavelength_nm\": \"nm\", \"beyond_view\": \"the share of the light that falls beyond "
           "-100 to 100 mm, which no photon here stands for\"},\n";
    out += "  \"settings\": {\"width_um\": " + std::to_string(setting.widthMicrometres) +
           ", \"separation_um\": " + std::to_string(setting.separationMicrometres) + ", \"wavelength_nm\": " +
           (white ? std::string("null") : std::to_string(setting.wavelengthNanometres)) +
           ", \"slits\": " + std::to_string(setting.slits) +
           ", \"distance_cm\": " + std::to_string(setting.distanceCentimetres) + ", \"light\": \"" +
           lightName(setting.light) + "\"},\n";
    out += "  \"seed\": " + std::to_string(run.seed) + ",\n";
    out += "  \"photon_count\": " + std::to_string(sampler.canDraw() ? run.count : 0) + ",\n";
    out += "  \"beyond_view\": " + number(sampler.beyondView()) + ",\n";
    std::string places = "  \"x_mm\": [", wavelengths = "  \"wavelength_nm\": [";
    bool first = true;
    eachPhoton(setting, run, [&](double x, int nanometres) {
        if (!first)
            places += ", ";
        places += number(x);
        if (white)
            (wavelengths += first ? "" : ", ") += std::to_string(nanometres);
        first = false;
    });
    out += places + "]";
    if (white)
        out += ",\n" + wavelengths + "]";
    return out + "\n}\n";
}

}  // namespace pattern
