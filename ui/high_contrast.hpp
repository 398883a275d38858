// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace chart {
class Chart;
}

// A look for a projector in a bright room: black ground, white text and
// outlines, a grey grid, curves lightened to a contrast of at least 7:1;
// then back to the window's own colours exactly. (Contrast ratios as sRGB
// luminance gives them: white on black 21:1; the grid, #808080, 5.3:1;
// the buttons' white text on #505050, 8.1:1, a slider's thumb of that
// grey 2.6:1 on black beside its yellow track, 19.6:1; a greyed control
// dim grey throughout, its thumb #282828 and its track #404040, nothing of
// it brighter than the grid.)
class HighContrast {
public:
    static constexpr double kCurveContrast = 7.0;
    static const QColor kGround, kInk, kGrid, kButton, kDisabledButton;

    HighContrast(QWidget& window, chart::Chart& chart) : window_(window), chart_(chart) {}

    bool isOn() const { return on_; }
    void setOn(bool on);

    // The palette the window and each control with colours of its own take.
    static QPalette palette();

private:
    struct OwnColours {
        QPointer<QWidget> widget;
        bool hadPalette;
        QPalette palette;
        QColor penColour;  // of a shape
    };
    struct ChartColours {
        QColor title, foot, grid, plotArea;
        double curveContrast;
    };
    // The chart's colours as they are now, and the chart given others.
    ChartColours chartColours() const;
    void showChartIn(const ChartColours& colours);

    QWidget& window_;
    chart::Chart& chart_;
    bool on_ = false;
    bool windowHadPalette_ = false;
    QPalette windowPalette_;
    std::vector<OwnColours> controls_;
    ChartColours chartColours_{};
};
