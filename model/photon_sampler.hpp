// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "model/column_grid.hpp"
#include "model/experiment.hpp"
#include "model/lengths.hpp"
#include "model/photon_random.hpp"
#include "model/slit_pattern.hpp"

namespace model {

// One detection on the screen.
struct Photon {
    double x;        // metres from the centre
    double height;   // on the strip, from 0 (top) to 1 (bottom), uniform: the slits are long
    int wavelength;  // white light: the index of its wavelength (WhiteLight::wavelengthMetres); else -1
};

// Photons drawn one by one from the pattern of an experiment over a
// stretch of the screen: the intensity there taken as the probability
// density of where a photon lands, normalised over the stretch. The
// pattern is the model's own, the table of slitPattern that samplePattern
// reads (lengthsOf's lengths, the same for the curve). Each x is drawn by
// inverse transform of the table's exact running integral: the cell by a
// guide table over the integral at its nodes, then within the cell the
// cubic's integral solved by Newton's method. In white light a photon's
// wavelength comes first, drawn with the weight of the light of that
// wavelength that falls within the stretch (the lamp's spectrum times the
// eye's sensitivity ybar, times the pattern's area there), so that the
// hits' density is the curve's luminance Y.
class PhotonSampler {
public:
    PhotonSampler(const Experiment& experiment, const SliderPositions& sliders, ScreenSpan span);

    // False where the lengths stand for no pattern or the stretch for nothing.
    bool canDraw() const { return inView_ > 0; }
    Photon draw(PhotonRandom& random) const;

    // The share of the light through the slits that lands beyond the
    // stretch (in white light, of the eye-weighted light): photons that
    // the detector would miss, and which the density above leaves out.
    double beyondView() const { return beyond_; }
    ScreenSpan span() const { return span_; }
    // The integral of the intensity over the stretch, in metres (in white
    // light of the luminance Y, which the curve shows).
    double inViewIntegral() const { return inView_; }
    // The chance that a photon lands within [from, to] (of the stretch):
    // the share of the density there, which a histogram of hits is
    // measured against.
    double shareWithin(double from, double to) const;

private:
    struct Wavelength {
        double metresPerNode;  // lambda D times the table's step
        double low, high;      // the running integral at the stretch's ends, in u
        double weight;         // its light's weight, times lambda D: each u of it, in metres
    };
    double xFrom(const Wavelength& light, double uniform) const;
    double integralAt(double at) const;
    int wavelengthFrom(double uniform) const;

    ScreenSpan span_;
    PatternTable table_;
    struct Node {
        double integral, value;  // the table's running integral and its value at a node
    };
    std::vector<Node> nodes_;
    std::vector<unsigned> guide_;      // the first cell holding each of guide_.size() equal shares of it
    double perShare_ = 0;              // guide_.size() over the integral at the last node
    std::vector<Wavelength> lights_;   // one in monochromatic light
    std::vector<double> lightShares_;  // white light: the running sum of each wavelength's weight, to 1
    static constexpr int kLightGuide = 256;
    std::array<unsigned char, kLightGuide> lightGuide_{};  // the first wavelength of each 256th of it
    double inView_ = 0, beyond_ = 1;
    bool white_ = false;
};

// The integral of the slits' pattern (slitPattern's f) over every u:
//   (1 / (N^2 a)) sum over |m| < N of (N - |m|) max(0, 1 - |m| d / a),
// the Fourier transform of sinc^2 (a triangle) read at the interference
// factor's frequencies m d. 1 / (N a) wherever d >= a.
double wholePatternIntegral(const Slits& slits);

}  // namespace model
