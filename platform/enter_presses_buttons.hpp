// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace platform {

// Return and the keypad's Enter press the focused push button as Space
// does, in every window: down while the key is held, clicked when it is
// released. Qt lets Enter press a push button only in a dialog, and on
// its key press; in the main window Enter did nothing.
class EnterPressesButtons : public QObject {
    Q_OBJECT
public:
    EnterPressesButtons();
    ~EnterPressesButtons() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
