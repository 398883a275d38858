// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog.hpp"

#include <QApplication>
#include <QShowEvent>

namespace platform {

Dialog::Dialog(QWidget* parent) : QDialog(parent) {}

Dialog::~Dialog() = default;

void Dialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        adoptLayoutFont(this);
    QDialog::changeEvent(event);
}

void Dialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // The window to give back the keys to; shown again before that
        // window was active again, the dialog keeps the one it had.
        if (QWidget* active = QApplication::activeWindow(); active && active != this)
            activeBefore_ = active;
    }
    QDialog::showEvent(event);
}

void Dialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous() && activeBefore_ && activeBefore_->isVisible())
        activeBefore_->activateWindow();
}

}  // namespace platform
