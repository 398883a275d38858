// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.hpp"

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) { setBorderIcons(borderIcons_); }

void Form::setBorderIcons(BorderIcons icons)
{
    borderIcons_ = icons;
    applyBorderIcons(this, icons);
}

}  // namespace platform
