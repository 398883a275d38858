// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "platform/window_setup.hpp"

namespace platform {

// A dialog built from a stored layout made for 96 pixels per inch, shown
// modally with exec(): Escape, the close box and the system's close key
// end it, and it is hidden, not destroyed; the window that was active
// before is active again. Its window destroyed from outside ends it as the
// close box does (the application's ForeignDestructionWatch).
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    void setBorderIcons(BorderIcons icons) { applyBorderIcons(this, icons); }

    void centreWhenFirstShown() { new FirstPlacement(this); }

protected:
    void finishLayout() { applyLayoutFonts(this); }
    void changeEvent(QEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> activeBefore_;
};

}  // namespace platform
