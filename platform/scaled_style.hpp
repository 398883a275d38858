// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace platform {

// The application's style with a slider's parts (handle, groove, ticks)
// made larger by a factor, for sliders laid out larger than their layout.
class ScaledSliderStyle : public QProxyStyle {
public:
    explicit ScaledSliderStyle(double factor) : factor_(factor) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

private:
    double factor_;
};

}  // namespace platform
