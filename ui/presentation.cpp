// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/presentation.hpp"

#include <QAction>
#include <QEvent>
#include <algorithm>
#include <cmath>

#include "chart/chart.hpp"
#include "platform/dispatch.hpp"
#include "platform/form.hpp"

Presentation::Presentation(platform::Form& window, chart::Chart& chart, QAction& toggle, QAction& contrast)
    : QObject(&window), window_(window), chart_(chart), toggle_(toggle), contrast_(contrast),
      highContrast_(window, chart), layoutSize_(window.size())
{
    platform::connectHandler(&contrast_, &QAction::toggled, [this](QObject*) {
        highContrast_.setOn(on_ && contrast_.isChecked());
        if (on_ && laidOut)
            laidOut(factor_);
    });
}

void Presentation::setSideRoom(int layoutWidth)
{
    if (layoutWidth == sideRoom_)
        return;
    sideRoom_ = layoutWidth;
    if (on_)
        layOut();
}

QRect Presentation::sideColumn() const { return on_ ? sideColumn_ : QRect(); }

void Presentation::setOn(bool on)
{
    if (on == on_)
        return;
    if (on)
        enter();
    else
        leave();
    if (toggle_.isChecked() != on_)
        toggle_.setChecked(on_);
}

void Presentation::enter()
{
    on_ = true;
    normalState_ = window_.windowState();
    focus_ = window_.focusWidget();
    toggle_.setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)});
    contrast_.setEnabled(true);
    window_.installEventFilter(this);
    window_.showFullScreen();
    layOut();
}

void Presentation::leave()
{
    on_ = false;
    window_.removeEventFilter(this);
    contrast_.setChecked(false);
    contrast_.setEnabled(false);
    highContrast_.setOn(false);
    toggle_.setShortcuts({QKeySequence(Qt::Key_F11)});
    window_.layoutScale().restore();
    chart_.setPixelScale(1);
    factor_ = 1;
    sideColumn_ = {};
    if (laidOut)
        laidOut(1);
    // The window system puts back the place and size it had.
    window_.setWindowState(normalState_);
    if (focus_)
        focus_->setFocus(Qt::OtherFocusReason);
}

void Presentation::layOut()
{
    const QSize room = window_.size();
    // The layout and, right of it, the panels' column, if any.
    const int wide = layoutSize_.width() + sideRoom_;
    const double factor = std::min(static_cast<double>(room.width()) / wide,
                                   static_cast<double>(room.height()) / layoutSize_.height());
    const QSize shown(static_cast<int>(std::lround(wide * factor)),
                      static_cast<int>(std::lround(layoutSize_.height() * factor)));
    const QPoint origin((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2);
    const int layoutRight = origin.x() + static_cast<int>(std::lround(layoutSize_.width() * factor));
    sideColumn_ = sideRoom_ > 0
                      ? QRect(QPoint(layoutRight, origin.y()),
                              QPoint(origin.x() + shown.width() - 1, origin.y() + shown.height() - 1))
                      : QRect();
    factor_ = factor;
    window_.layoutScale().scaleTo(factor, origin);
    chart_.setPixelScale(factor);
    if (laidOut)
        laidOut(factor);
}

bool Presentation::eventFilter(QObject* watched, QEvent* event)
{
    // The window system gives the full screen's size when it has it.
    if (on_ && watched == &window_ && event->type() == QEvent::Resize)
        layOut();
    return false;
}
