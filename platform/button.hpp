// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include "platform/dispatch.hpp"

namespace platform {

// A push button whose OnClick runs when it is clicked, or pressed by key
// while it has the focus.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    Handler OnClick;
};

}  // namespace platform
