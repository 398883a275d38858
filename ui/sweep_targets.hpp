// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/strip_fill.hpp"
#include "model/sweep.hpp"
#include "platform/chart.hpp"
#include "platform/image.hpp"

// The sweep's intensity curve is the chart's line series.
class CurveOnSeries : public model::IntensityCurve {
public:
    explicit CurveOnSeries(platform::LineSeries& series) : series_(series) {}
    void empty() override { series_.clear(); }
    void setColour(model::ColourValue colour) override { series_.setSeriesColour(colour); }
    void append(double x, double y) override { series_.append(x, y); }

private:
    platform::LineSeries& series_;
};

// The sweep's fringe strip is the canvas of an image.
class StripOnImage : public model::FringeStrip {
public:
    explicit StripOnImage(platform::Image& image) : image_(image) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void setPenColour(model::ColourValue colour) override { image_.canvas().setPenColour(colour); }
    void moveTo(int column, int row) override { image_.canvas().moveTo(column, row); }
    void lineTo(int column, int row) override { image_.canvas().lineTo(column, row); }

private:
    platform::Image& image_;
};

// The curve points a sweep left on the series, as the model reads them.
inline std::vector<model::CurvePoint> curvePoints(const platform::LineSeries& series)
{
    std::vector<model::CurvePoint> points;
    points.reserve(series.points().size());
    for (const QPointF& p : series.points())
        points.push_back({p.x(), p.y()});
    return points;
}
