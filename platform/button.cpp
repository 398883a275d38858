// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.hpp"

namespace platform {

Button::Button(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] { dispatch(OnClick, this); });
}

}  // namespace platform
