// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "chart/line_series.hpp"
#include "model/sweep.hpp"
#include "platform/colour.hpp"
#include "platform/image.hpp"

// The sweep's intensity curve is the chart's line series; the model's
// colour values become Qt's colours here. The points are gathered here and
// handed to the series in one piece when the sweep has finished.
class CurveOnSeries : public model::IntensityCurve {
public:
    explicit CurveOnSeries(chart::LineSeries& series) : series_(series) { points_.reserve(model::kSweepSteps + 2); }
    void empty() override { points_.clear(); }
    void setColour(model::ColourValue colour) override { series_.setColour(platform::toQColor(colour)); }
    void append(double x, double y) override { points_.emplace_back(x, y); }
    // The sweep's points become the series' points.
    void finish() { series_.setPoints(QList<QPointF>(points_.cbegin(), points_.cend())); }

private:
    chart::LineSeries& series_;
    std::vector<QPointF> points_;
};

// The sweep's fringe strip is the canvas of an image.
class StripOnImage : public model::FringeStrip {
public:
    explicit StripOnImage(platform::Image& image) : canvas_(image.canvas()) {}
    int width() const override { return canvas_.bitmap().width(); }
    int height() const override { return canvas_.bitmap().height(); }
    void setPenColour(model::ColourValue colour) override { canvas_.setPenColour(colour); }
    void moveTo(int column, int row) override { canvas_.moveTo(column, row); }
    void lineTo(int column, int row) override { canvas_.lineTo(column, row); }

private:
    platform::Canvas& canvas_;
};

// A sweep whose curve and strip a zoomed view replaces: its record and its
// curve's colour kept, its points and strokes dropped.
class ColourOfCurve : public model::IntensityCurve {
public:
    explicit ColourOfCurve(model::IntensityCurve& curve) : curve_(curve) {}
    void empty() override {}
    void setColour(model::ColourValue colour) override { curve_.setColour(colour); }
    void append(double, double) override {}

private:
    model::IntensityCurve& curve_;
};
class SizeOfStrip : public model::FringeStrip {
public:
    explicit SizeOfStrip(const model::FringeStrip& strip) : width_(strip.width()), height_(strip.height()) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void setPenColour(model::ColourValue) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}

private:
    int width_, height_;
};
