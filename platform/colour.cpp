// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colour.hpp"

namespace platform {

QColor toQColor(model::ColourValue colour)
{
    return QColor(model::redOf(colour), model::greenOf(colour), model::blueOf(colour));
}

model::ColourValue fromQColor(const QColor& colour)
{
    return model::rgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform
