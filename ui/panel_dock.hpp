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

    // After the presentation laid the window out (factor 1: back).
    void laidOut(double factor);

    // Where a panel of `panel` size stands beside `window`'s frame within
    // the screen's `available` area: right of it if there is room, else
    // left, else on the side with more room, inside the area.
    static QPoint besideWindow(const QRect& available, const QRect& window, const QSize& panel);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A font the layout set on the panel or one of its controls.
    struct OwnFont {
        QPointer<QWidget> widget;
        QFont font;
    };
    struct OwnHeight {
        QPointer<QWidget> widget;
        int minimum;
    };
    struct Docked {
        QPointer<QDialog> panel;
        std::vector<OwnFont> fonts;
        // Its text areas' least heights, let go in the column.
        std::vector<OwnHeight> scrolled;
        QPalette palette;
        bool ownPalette = false;
        QSize minimum, maximum;
        int layoutWidth = 0;  // its width at the layout's scale, as it asks for it
        bool docked = false;
    };
    Docked& known(QDialog& panel);
    void placeBeside(QDialog& panel) const;
    // The open panels into the presentation's column, or back out of it.
    void dock(Docked& d, double factor, const QSize& room);
    void undock(Docked& d);
    void restack();
    bool presenting() const;

    platform::Form& window_;
    Presentation& presentation_;
    std::vector<Docked> panels_;
    QPoint windowAt_;
    double factor_ = 1;
};
