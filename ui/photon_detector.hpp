// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/cie_tables.hpp"
#include "model/photon_histogram.hpp"
#include "model/photon_sampler.hpp"
#include "pattern/setting.hpp"

// The strip as a detector screen in "Photons un par un": photons of the
// pattern shown, drawn one by one from a seed by the model's sampler (the
// same photons as ondavix-pattern --photons), each a dot where it lands,
// counted in the strip's columns. Memory stays that of the picture and
// the counters whatever the number of hits. A timer adds the photons due
// at the rate since its last tick: one timer, whatever the rate.
class PhotonDetector : public QObject {
    Q_OBJECT
public:
    explicit PhotonDetector(QObject* parent = nullptr);

    // The pattern whose photons arrive, over the stretch the strip shows, on
    // a picture of the strip's size. Another pattern or stretch starts again
    // from the seed on a dark screen; the same one keeps its hits.
    void setPattern(const pattern::Setting& setting, model::ScreenSpan span, QSize strip);

    // Photons a second, from kSlowest to kFastest.
    static constexpr double kSlowest = 1, kFastest = 100000;
    void setRate(double perSecond);
    double rate() const { return rate_; }
    void setRunning(bool running);
    bool running() const { return timer_.isActive(); }
    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    // A dot's side in the picture's pixels (larger for a projector).
    void setDotSize(int pixels);

    void addPhotons(std::uint64_t count);
    // A dark screen, the count at zero, the seed's photons from their first.
    void clear();

    // The detector's picture: each pixel the colours of the hits on it
    // added, the most-hit pixel at full brightness, so that the fringes
    // show as the hits add up (a pixel hit once among few is bright).
    const QImage& hits() const;
    std::uint64_t count() const { return histogram_ ? histogram_->total() : 0; }
    // Chi-squared per degree of freedom of the hits in the columns against
    // the pattern; none before there are two classes of five expected.
    std::optional<double> chiSquare() const;
    double beyondView() const { return sampler_ ? sampler_->beyondView() : 0; }
    // Each column's hits scaled to the curve: the column's centre in
    // millimetres and its count over the count the curve's mean there
    // stands for.
    QList<QPointF> histogramCurve() const;

signals:
    void photonsAdded();

private:
    void tick();
    void drawDot(const model::Photon& photon, int column);

    std::unique_ptr<model::PhotonSampler> sampler_;
    std::unique_ptr<model::PhotonHistogram> histogram_;
    std::vector<double> shares_;
    std::optional<model::PhotonRandom> random_;
    // Each pixel's hits and the sum of their colours (0 to 1 a channel):
    // the picture's size, whatever the count.
    std::vector<std::uint32_t> hitsAt_;
    std::vector<std::array<float, 3>> colourSums_;
    QSize size_{1, 1};
    mutable QImage hits_;
    // White light: the sums are linear light, encoded as the picture is drawn.
    bool linearSums_ = false;
    mutable bool drawn_ = false;
    QTimer timer_;
    QElapsedTimer sinceTick_;
    double due_ = 0;
    double rate_ = 100;
    std::uint64_t seed_ = model::kDefaultPhotonSeed;
    int dotSize_ = 1;
    std::array<float, 3> monochromatic_{};
    std::array<std::array<float, 3>, model::cie::kWavelengths> spectral_{};
    // What the photons are of, to tell a new pattern from the same one.
    struct Key {
        int width, separation, wavelength, slits, distance;
        model::Light light;
        double from, to;
        int columns, rows;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> key_;
};
