// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/enter_presses_buttons.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {

EnterPressesButtons::EnterPressesButtons() { qApp->installEventFilter(this); }

EnterPressesButtons::~EnterPressesButtons()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter alone; with Ctrl or Alt it is somebody else's shortcut.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || button != QApplication::focusWidget())
        return false;
    // Space's own handling, auto-repeat and all: what Space does, Enter does.
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat(),
                    static_cast<quint16>(key->count()));
    QCoreApplication::sendEvent(button, &space);
    return true;
}

}  // namespace platform
