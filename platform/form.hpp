// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "platform/dispatch.hpp"

namespace platform {

// A top-level window built from a stored layout made for 96 pixels per inch.
// Forms start hidden and live until the program ends.
class Form : public QWidget {
    Q_OBJECT
public:
    enum BorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
    Q_DECLARE_FLAGS(BorderIcons, BorderIcon)

    // Where the window appears when first shown.
    enum class Position { designed, desktopCenter };

    explicit Form(QWidget* parent = nullptr);

    // Run once the layout is built; CreateForm calls it through the dispatcher.
    Handler OnCreate;

    BorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(BorderIcons icons);

    void setPosition(Position position) { position_ = position; }

    // A dialog: assistive technologies are told so, and Escape closes it.
    bool isDialog() const { return dialog_; }
    void setDialog(bool dialog) { dialog_ = dialog; }

    // Shows the hidden form, keeps the other windows from taking input, and
    // returns when the user closes it; the form is then hidden again.
    int ShowModal();
    static constexpr int mrCancel = 2;

protected:
    // Turns the layout's point sizes into pixels at 96 per inch, as the
    // layout was drawn, so that text keeps its place in a fixed geometry.
    void finishLayout();

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    void hidden();

private:
    BorderIcons borderIcons_ = BorderIcons(biSystemMenu) | biMinimize | biMaximize;
    Position position_ = Position::designed;
    void centreFrame();
    // The window system's frame around the window, title bar included;
    // none until the window manager has framed it.
    QMargins frameMargins() const;

    bool shownBefore_ = false;
    bool dialog_ = false;
    bool awaitingFrame_ = false;
};

}  // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::Form::BorderIcons)
