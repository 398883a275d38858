// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>

#include "ui/high_contrast.hpp"

class QAction;
namespace chart {
class Chart;
}
namespace platform {
class Form;
}

// The main window for a projector: full screen, every control laid out
// again at the factor that fills the screen (its proportions kept, centred,
// the rest in the window's ground), text drawn at the larger size, the
// chart's lines at least two pixels wide; on request in high contrast.
// Leaving puts the window back exactly: place, size, look and focus.
class Presentation : public QObject {
public:
    // `toggle` enters and leaves (and takes Escape while presenting);
    // `contrast` is the high-contrast look, offered while presenting. The
    // window is built from its layout, at the layout's size.
    Presentation(platform::Form& window, chart::Chart& chart, QAction& toggle, QAction& contrast);

    bool isOn() const { return on_; }
    void setOn(bool on);
    // What the window lays out itself after its controls: the chart's
    // columns over the strip, a drawing of its own, its panels; 1 when
    // back. Called again when the high contrast comes or goes.
    std::function<void(double factor)> laidOut;

    // A column of this many layout units kept right of the layout, for
    // panels (0: none): the layout is laid out at the factor that fills
    // the screen with both.
    void setSideRoom(int layoutWidth);
    // That column in the window's pixels while presenting; empty without it.
    QRect sideColumn() const;
    bool inHighContrast() const { return highContrast_.isOn(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void leave();
    // At the factor the window's size allows now.
    void layOut();

    platform::Form& window_;
    chart::Chart& chart_;
    QAction& toggle_;
    QAction& contrast_;
    HighContrast highContrast_;
    bool on_ = false;
    const QSize layoutSize_;
    int sideRoom_ = 0;
    QRect sideColumn_;
    double factor_ = 1;
    Qt::WindowStates normalState_;
    QPointer<QWidget> focus_;
};
