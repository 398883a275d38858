// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>

#include "platform/layout_units.hpp"
#include "platform/placement.hpp"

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
            centreFrame();
            // Under X11 the window manager puts its frame around the window
            // only once it is mapped: centre again when the frame is known.
            awaitingFrame_ = frameMargins().isNull();
        }
    }
    QWidget::showEvent(event);
}

bool Form::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (awaitingFrame_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // The user has the window now: it stays where it is.
            awaitingFrame_ = false;
            break;
        case QEvent::Paint:
        case QEvent::WindowActivate:
        case QEvent::Move:
            if (!frameMargins().isNull()) {
                awaitingFrame_ = false;
                centreFrame();
            }
            break;
        default:
            break;
        }
    }
    return handled;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (dialog_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QMargins Form::frameMargins() const
{
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void Form::centreFrame()
{
    if (const QScreen* desktop = screen())
        move(centredFrameTopLeft(desktop->availableGeometry(), size().grownBy(frameMargins())));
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
