// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/photon_detector.hpp"

#include <algorithm>
#include <cmath>

#include "model/state.hpp"
#include "model/white_light.hpp"
#include "platform/colour.hpp"

namespace {

// The timer's period: the window's own repaint rate, about.
constexpr int kTickMilliseconds = 40;
// After a stall (a modal dialog, a busy machine) no burst: at most this
// long's photons at once.
constexpr double kLongestCatchUpSeconds = 0.25;
// A colour's channels from 0 to 1.
std::array<float, 3> channels(const QColor& colour)
{
    return {static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
            static_cast<float>(colour.blueF())};
}

// One photon of a wavelength as the eye adds it up: the lamp-adapted linear
// sRGB of its light per unit of luminance (the photons are drawn with the
// eye's sensitivity, so each stands for the same luminance). Out of the
// display's gamut a channel is negative; it stays so in the sums, which
// come to the lamp's white where every wavelength lands alike.
std::array<float, 3> spectralColour(const model::WhiteLight& light, int index)
{
    const model::WhiteLight::Linear& seen = light.weight(index);
    if (!(seen.luminance > 0))
        return {0, 0, 0};
    return {static_cast<float>(seen.red / seen.luminance), static_cast<float>(seen.green / seen.luminance),
            static_cast<float>(seen.blue / seen.luminance)};
}

}  // namespace

PhotonDetector::PhotonDetector(QObject* parent) : QObject(parent)
{
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &PhotonDetector::tick);
}

void PhotonDetector::setPattern(const pattern::Setting& setting, model::ScreenSpan span, QSize strip)
{
    const Key key{setting.widthMicrometres,
                  setting.separationMicrometres,
                  setting.wavelengthNanometres,
                  setting.slits,
                  setting.distanceCentimetres,
                  setting.light,
                  span.from,
                  span.to,
                  strip.width(),
                  strip.height()};
    if (key_ == key)
        return;
    key_ = key;
    sampler_ = std::make_unique<model::PhotonSampler>(setting.experiment(), setting.sliders(), span);
    histogram_ = std::make_unique<model::PhotonHistogram>(span, strip.width());
    shares_ = histogram_->expectedShares(*sampler_);
    size_ = strip.expandedTo({1, 1});
    hitsAt_.assign(static_cast<std::size_t>(size_.width() * size_.height()), 0);
    colourSums_.assign(hitsAt_.size(), {0, 0, 0});
    hits_ = QImage(size_, QImage::Format_RGB32);
    monochromatic_ = channels(platform::toQColor(model::lambcolorOf(setting.sliders().wavelength)));
    linearSums_ = setting.experiment().isWhite();
    if (linearSums_) {
        const model::WhiteLight light(setting.light);
        for (int i = 0; i < model::cie::kWavelengths; ++i)
            spectral_[static_cast<std::size_t>(i)] = spectralColour(light, i);
    }
    clear();
}

void PhotonDetector::setRate(double perSecond) { rate_ = std::clamp(perSecond, kSlowest, kFastest); }

void PhotonDetector::setRunning(bool running)
{
    if (running == timer_.isActive())
        return;
    due_ = 0;
    if (running) {
        sinceTick_.start();
        timer_.start();
    } else {
        timer_.stop();
    }
}

void PhotonDetector::setSeed(std::uint64_t seed)
{
    seed_ = seed;
    clear();
}

void PhotonDetector::setDotSize(int pixels) { dotSize_ = std::max(pixels, 1); }

void PhotonDetector::clear()
{
    std::fill(hitsAt_.begin(), hitsAt_.end(), 0);
    std::fill(colourSums_.begin(), colourSums_.end(), std::array<float, 3>{0, 0, 0});
    drawn_ = false;
    if (histogram_)
        histogram_->clear();
    random_.emplace(seed_);
    due_ = 0;
    emit photonsAdded();
}

void PhotonDetector::addPhotons(std::uint64_t count)
{
    if (!sampler_ || !sampler_->canDraw() || count == 0)
        return;
    for (std::uint64_t i = 0; i < count; ++i) {
        const model::Photon photon = sampler_->draw(*random_);
        drawDot(photon, histogram_->add(photon.x));
    }
    emit photonsAdded();
}

// At the strip's column of the place, as the histogram counts it (and the
// strip paints places); the row from the uniform height.
void PhotonDetector::drawDot(const model::Photon& photon, int column)
{
    const int width = size_.width(), height = size_.height();
    if (column < 0 || column >= width)
        return;
    const int row = static_cast<int>(photon.height * height);
    const std::array<float, 3>& colour =
        photon.wavelength < 0 ? monochromatic_ : spectral_[static_cast<std::size_t>(photon.wavelength)];
    const int half = (dotSize_ - 1) / 2;
    for (int y = std::max(row - half, 0); y <= std::min(row - half + dotSize_ - 1, height - 1); ++y)
        for (int x = std::max(column - half, 0); x <= std::min(column - half + dotSize_ - 1, width - 1);
             ++x) {
            const auto at = static_cast<std::size_t>(y * width + x);
            ++hitsAt_[at];
            for (std::size_t c = 0; c < 3; ++c)
                colourSums_[at][c] += colour[c];
        }
    drawn_ = false;
}

const QImage& PhotonDetector::hits() const
{
    if (drawn_)
        return hits_;
    // A pixel's brightness is its share of the hits of the brightest but a
    // few (the 99th percentile of the pixels hit: the most-hit pixel alone
    // is a fluctuation above its neighbours, and would dim the fringes);
    // its colour the mean of its hits', brightest channel full (in white
    // light the sum of several wavelengths' light is paler, not darker).
    std::vector<std::uint32_t> hit;
    hit.reserve(hitsAt_.size());
    for (const std::uint32_t n : hitsAt_)
        if (n > 0)
            hit.push_back(n);
    float full = 1;
    if (!hit.empty()) {
        const auto at = hit.begin() + static_cast<std::ptrdiff_t>((hit.size() - 1) * 99 / 100);
        std::nth_element(hit.begin(), at, hit.end());
        full = static_cast<float>(std::max<std::uint32_t>(*at, 1));
    }
    const float perHit = 1.0f / full;
    for (int y = 0; y < size_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(hits_.scanLine(y));
        for (int x = 0; x < size_.width(); ++x) {
            const auto at = static_cast<std::size_t>(y * size_.width() + x);
            const auto& sum = colourSums_[at];
            if (linearSums_) {
                // White light: the hits' light added as the eye adds it,
                // then shown as a display shows light (sRGB encoded).
                const double r = std::max(sum[0], 0.0f), g = std::max(sum[1], 0.0f),
                             b = std::max(sum[2], 0.0f);
                const double brightest = std::max({r, g, b});
                const double scale =
                    brightest > 0 ? std::min(static_cast<double>(hitsAt_[at]) * perHit, 1.0) / brightest
                                  : 0.0;
                line[x] =
                    platform::toQColor(model::WhiteLight::displayed({0, r * scale, g * scale, b * scale}))
                        .rgb();
                continue;
            }
            const float brightest = std::max({sum[0], sum[1], sum[2]});
            const float scale = brightest > 0 ? static_cast<float>(hitsAt_[at]) * perHit / brightest : 0.0f;
            const auto level = [scale](float channel) {
                return static_cast<int>(std::min(channel * scale, 1.0f) * 255 + 0.5f);
            };
            line[x] = qRgb(level(sum[0]), level(sum[1]), level(sum[2]));
        }
    }
    drawn_ = true;
    return hits_;
}

void PhotonDetector::tick()
{
    const double seconds = std::min(static_cast<double>(sinceTick_.restart()) / 1000, kLongestCatchUpSeconds);
    due_ += rate_ * seconds;
    const double whole = std::floor(due_);
    due_ -= whole;
    addPhotons(static_cast<std::uint64_t>(whole));
}

std::optional<double> PhotonDetector::chiSquare() const
{
    if (!histogram_ || histogram_->total() == 0)
        return std::nullopt;
    const double value = model::chiSquarePerDegree(*histogram_, shares_);
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

QList<QPointF> PhotonDetector::histogramCurve() const
{
    QList<QPointF> points;
    if (!histogram_ || histogram_->total() == 0)
        return points;
    const model::ScreenSpan span = sampler_->span();
    const int columns = histogram_->columns();
    const double width = (span.to - span.from) / columns;
    // A column's share of the hits is its mean intensity times its width
    // over the pattern's integral across the stretch: the count, over the
    // count and that share per unit intensity, is the mean intensity seen.
    const double perHit = sampler_->inViewIntegral() / (width * static_cast<double>(histogram_->total()));
    points.reserve(columns);
    for (int c = 0; c < columns; ++c)
        points.append({(span.from + c * width) * 1000, static_cast<double>(histogram_->count(c)) * perHit});
    return points;
}
