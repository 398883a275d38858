// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QObject>

class QWidget;

namespace platform {

// What a window's title bar offers.
enum BorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
Q_DECLARE_FLAGS(BorderIcons, BorderIcon)
Q_DECLARE_OPERATORS_FOR_FLAGS(BorderIcons)

void applyBorderIcons(QWidget* window, BorderIcons icons);

// Stored layouts are drawn at 96 pixels per inch: the point sizes the
// layout set become the pixels they had there, so that text keeps its
// place in the fixed geometry.
void applyLayoutFonts(QWidget* window);
// The font a layout sets on the window itself, made its layout font at
// once (for a window's font change event): the widgets the layout builds
// after it inherit a family the system has, never resolved by a search.
void adoptLayoutFont(QWidget* window);

// Centres a window's whole frame, title bar included, in the screen's
// available area when it is first shown, keeping the title bar on screen;
// under X11 again once the window manager has framed it.
class FirstPlacement : public QObject {
public:
    explicit FirstPlacement(QWidget* window);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();

    QWidget* window_;
    bool shownBefore_ = false;
    bool awaitingFrame_ = false;
};

}  // namespace platform
