// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scaled_style.hpp"

#include <QStyleOptionSlider>
#include <cmath>

namespace platform {

int ScaledSliderStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        return static_cast<int>(std::lround(base * factor_));
    default:
        return base;
    }
}

QRect ScaledSliderStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl part, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || part != SC_SliderGroove || !slider)
        return rect;
    // The groove as much thicker, about the same middle.
    const QPoint middle = rect.center();
    if (slider->orientation == Qt::Horizontal)
        rect.setHeight(static_cast<int>(std::lround(rect.height() * factor_)));
    else
        rect.setWidth(static_cast<int>(std::lround(rect.width() * factor_)));
    rect.moveCenter(middle);
    return rect;
}

}  // namespace platform
