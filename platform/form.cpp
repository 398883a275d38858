// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.hpp"

#include <QEvent>

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) { setBorderIcons(borderIcons_); }

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        adoptLayoutFont(this);
    QWidget::changeEvent(event);
}

void Form::setBorderIcons(BorderIcons icons)
{
    borderIcons_ = icons;
    applyBorderIcons(this, icons);
}

}  // namespace platform
