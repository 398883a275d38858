// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QDialog;
class Presentation;
namespace platform {
class Form;
}

// Where the main window's panels (the Experiment's, the measurement's)
// stand, so that they never hide the chart: beside the window, on the side
// of the screen with room for them, and moved with it; while presenting,
// in a column the full-screen layout leaves them at the side of the chart,
// at the presentation's scale and in its colours, and back beside the
// window with it.
class PanelDock : public QObject {
public:
    PanelDock(platform::Form& window, Presentation& presentation);

    // Shows a panel where it belongs (placed beside the window when it
    // opens, not moved when it is already open).
    void show(QDialog& panel);

    // The layout's width the presentation keeps for the panels, in layout
    // units: none while none is open.
    static constexpr int kColumnLayoutWidth = 250;
    // After the presentation laid the window out (factor 1: back).
    void laidOut(double factor);

    // Where a panel of `panel` size stands beside `window`'s frame within
    // the screen's `available` area: right of it if there is room, else
    // left, else on the side with more room, inside the area.
    static QPoint besideWindow(const QRect& available, const QRect& window, const QSize& panel);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Docked {
        QPointer<QDialog> panel;
        QFont font;
        bool ownFont = false;
        QPalette palette;
        bool ownPalette = false;
        QSize minimum, maximum;
        bool docked = false;
    };
    Docked& known(QDialog& panel);
    void placeBeside(QDialog& panel) const;
    // The open panels into the presentation's column, or back out of it.
    void dock(Docked& d, double factor, const QRect& column);
    void undock(Docked& d);
    void restack();
    bool presenting() const;

    platform::Form& window_;
    Presentation& presentation_;
    std::vector<Docked> panels_;
    QPoint windowAt_;
    double factor_ = 1;
};
