// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/high_contrast.hpp"

#include "chart/chart.hpp"
#include "platform/shape.hpp"

const QColor HighContrast::kGround(Qt::black);
const QColor HighContrast::kInk(Qt::white);
const QColor HighContrast::kGrid(128, 128, 128);
const QColor HighContrast::kButton(80, 80, 80);
const QColor HighContrast::kDisabledButton(40, 40, 40);

QPalette HighContrast::palette()
{
    QPalette p(kButton, kGround);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor ink = group == QPalette::Disabled ? kGrid : kInk;
        p.setColor(group, QPalette::Window, kGround);
        p.setColor(group, QPalette::Base, kGround);
        p.setColor(group, QPalette::AlternateBase, kButton);
        p.setColor(group, QPalette::Button, kButton);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::Text, ink);
        p.setColor(group, QPalette::ButtonText, ink);
        p.setColor(group, QPalette::ToolTipBase, kGround);
        p.setColor(group, QPalette::ToolTipText, ink);
        // The bevels stand out from the black ground.
        p.setColor(group, QPalette::Light, kInk);
        p.setColor(group, QPalette::Midlight, QColor(192, 192, 192));
        p.setColor(group, QPalette::Mid, kGrid);
        p.setColor(group, QPalette::Dark, kGrid);
        p.setColor(group, QPalette::Shadow, kGrid);
        p.setColor(group, QPalette::Highlight, QColor(255, 255, 0));
        p.setColor(group, QPalette::HighlightedText, kGround);
    }
    // A control that sets nothing (the wavelength's slider in white light)
    // is grey and dim, none of it as bright as a working one's white
    // bevels or yellow fill.
    p.setColor(QPalette::Disabled, QPalette::Button, kDisabledButton);
    p.setColor(QPalette::Disabled, QPalette::Light, kGrid);
    p.setColor(QPalette::Disabled, QPalette::Midlight, kGrid);
    p.setColor(QPalette::Disabled, QPalette::Highlight, kDisabledButton.lighter(160));
    return p;
}

void HighContrast::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    if (on) {
        windowHadPalette_ = window_.testAttribute(Qt::WA_SetPalette);
        windowPalette_ = window_.palette();
        const QPalette contrasting = palette();
        window_.setPalette(contrasting);
        // Controls with colours of their own (a navy label, a blue "?")
        // take the same white: a hue too dark for black ground is lost.
        controls_.clear();
        for (QWidget* widget : window_.findChildren<QWidget*>()) {
            if (widget->window() != &window_)
                continue;
            auto* shape = qobject_cast<platform::Shape*>(widget);
            const bool ownPalette = widget->testAttribute(Qt::WA_SetPalette);
            if (!ownPalette && !shape)
                continue;
            controls_.push_back(
                {widget, ownPalette, widget->palette(), shape ? shape->penColour() : QColor()});
            if (ownPalette)
                widget->setPalette(contrasting);
            if (shape)
                shape->setPenColour(kInk);
        }
        chartColours_ = chartColours();
        showChartIn({kInk, kInk, kGrid, kGround, kCurveContrast});
        return;
    }
    window_.setPalette(windowHadPalette_ ? windowPalette_ : QPalette());
    for (const OwnColours& own : controls_) {
        if (!own.widget)
            continue;
        if (own.hadPalette)
            own.widget->setPalette(own.palette);
        if (auto* shape = qobject_cast<platform::Shape*>(own.widget.data()))
            shape->setPenColour(own.penColour);
    }
    controls_.clear();
    showChartIn(chartColours_);
}

HighContrast::ChartColours HighContrast::chartColours() const
{
    return {chart_.titleColour(), chart_.footColour(), chart_.gridColour(), chart_.plotAreaColour(),
            chart_.curveContrast()};
}

void HighContrast::showChartIn(const ChartColours& colours)
{
    chart_.setTitleColour(colours.title);
    chart_.setFootColour(colours.foot);
    chart_.setGridColour(colours.grid);
    chart_.setPlotAreaColour(colours.plotArea);
    chart_.setCurveContrast(colours.curveContrast);
}
