// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

#include "platform/layout_units.hpp"

namespace platform {

namespace {
// Only fonts that the layout set on the widget itself; the others follow
// their parent's.
void fontToPixels(QWidget* widget)
{
    if (widget->font().resolveMask() & QFont::SizeResolved)
        widget->setFont(layoutFont(widget->font()));
}
}  // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) { setBorderIcons(borderIcons_); }

void Form::finishLayout()
{
    fontToPixels(this);
    for (QWidget* child : findChildren<QWidget*>())
        fontToPixels(child);
}

void Form::setBorderIcons(BorderIcons icons)
{
    borderIcons_ = icons;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons & biMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void Form::showEvent(QShowEvent* event)
{
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        if (position_ == Position::desktopCenter) {
            if (const QScreen* desktop = screen()) {
                QRect frame = frameGeometry();
                frame.moveCenter(desktop->availableGeometry().center());
                move(frame.topLeft());
            }
        }
    }
    QWidget::showEvent(event);
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

int Form::ShowModal()
{
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    const auto connection = connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    show();
    activateWindow();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    disconnect(connection);
    if (previouslyActive && previouslyActive->isVisible())
        previouslyActive->activateWindow();
    return mrCancel;
}

}  // namespace platform
