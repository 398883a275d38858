// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_group_focus.hpp"

#include <algorithm>

namespace platform {

void tabToTheCheckedButton(const QList<QAbstractButton*>& group)
{
    if (group.isEmpty())
        return;
    const auto follow = [group] {
        const auto checked =
            std::find_if(group.begin(), group.end(), [](const QAbstractButton* b) { return b->isChecked(); });
        const QAbstractButton* reached = checked != group.end() ? *checked : group.constFirst();
        for (QAbstractButton* button : group)
            button->setFocusPolicy(button == reached ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QAbstractButton* button : group)
        QObject::connect(button, &QAbstractButton::toggled, button, follow);
    follow();
}

}  // namespace platform
