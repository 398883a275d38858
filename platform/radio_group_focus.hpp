// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QList>

namespace platform {

// Tab and Shift+Tab reach a group of radio buttons at its checked button,
// however it came to be checked (a click, the arrows, the program), and
// the next Tab leaves the group; the arrows move within it. Qt would land
// on the button last focused. The others stay out of the Tab chain, and a
// click still focuses them. With none checked, the first is the one.
void tabToTheCheckedButton(const QList<QAbstractButton*>& group);

}  // namespace platform
