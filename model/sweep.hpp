// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/colour.hpp"
#include "model/sample.hpp"
#include "model/state.hpp"

namespace model {

// The curve of relative intensity against position, drawn as one line in
// one colour. Positions arrive in millimetres.
class IntensityCurve {
public:
    virtual ~IntensityCurve() = default;
    virtual void empty() = 0;
    virtual void setColour(ColourValue colour) = 0;
    virtual void append(double xMillimetres, double intensity) = 0;
};

// The strip under the curve that paints each sample's intensity in the
// colour of the wavelength: a raster, column 0 at the left, row 0 on top.
class FringeStrip {
public:
    virtual ~FringeStrip() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setPenColour(ColourValue colour) = 0;
    virtual void moveTo(int column, int row) = 0;
    // Draws from the current point up to (column, row), that point excluded.
    virtual void lineTo(int column, int row) = 0;
};

// Paints a whole column of the strip in one colour.
void paintColumn(FringeStrip& strip, int column, ColourValue colour);

// Slider positions read by a sweep: micrometres for the slits, nanometres
// above 400 for the wavelength.
struct SliderPositions {
    int width;
    int separation;
    int wavelength;
};

// The sweep divides its range into this many steps; accumulated rounding
// makes it take 1000 or 1001 samples.
inline constexpr int kSweepSteps = 1000;

// The distance between two samples: a thousandth of the swept range.
float sweepStep(float xmax);

// The stretch of screen that the strip paints and the chart's fixed axis
// shows: -100 to 100 mm, whole millimetres so that the column mapping's
// factor is exact.
inline constexpr int kViewHalfWidthMillimetres = 100;

// The strip column of a screen position: the strip spans the 0.2 m from
// -0.1 m (column 0) to 0.1 m (column W, one past the last).
int stripColumn(float x, int stripWidth);
// The same place before rounding: where between two columns x falls.
double unroundedStripColumn(float x, int stripWidth);
// The stretch of screen, in metres, whose places round to `column`.
struct ScreenSpan {
    double from, to;
};
ScreenSpan columnSpan(int column, int stripWidth);

// Samples the screen from -xmax up to xmax, where xmax = 3 lambda D / a is
// the third zero of the single-slit envelope, and hands every sample to
// both targets: first its curve point, then its strip stroke. Writes a, d
// and xmax into `state`; reads lamb and lambcolor from it. `record` ends up
// holding this sweep's samples, left to right, for whatever reads the
// pattern afterwards.
void sweep(State& state, const SliderPositions& sliders, IntensityCurve& curve, FringeStrip& strip,
           std::vector<Sample>& record);

}  // namespace model
