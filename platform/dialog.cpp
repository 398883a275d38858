// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog.hpp"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QShowEvent>
#include <QTimer>

#ifdef ONDAVIX_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

// Qt takes no notice when another X client destroys one of its windows: the
// dialog would stay visible and modal with no window on the screen, and its
// modal loop would never end. This watches the X events for the
// destruction of the dialog's window and rejects the dialog then.
class Dialog::ForeignDestruction : public QAbstractNativeEventFilter {
public:
    explicit ForeignDestruction(Dialog* dialog) : dialog_(dialog) { qApp->installNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
#ifdef ONDAVIX_HAVE_XCB
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (dialog_->isVisible() && dialog_->internalWinId() == destroyed->window)
            // After Qt has read the event, not inside its reading.
            QTimer::singleShot(0, dialog_, &QDialog::reject);
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    Dialog* dialog_;
};

Dialog::Dialog(QWidget* parent) : QDialog(parent), foreignDestruction_(std::make_unique<ForeignDestruction>(this)) {}

Dialog::~Dialog() = default;

void Dialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // The window to give back the keys to; shown again before that
        // window was active again, the dialog keeps the one it had.
        if (QWidget* active = QApplication::activeWindow(); active && active != this)
            activeBefore_ = active;
    }
    QDialog::showEvent(event);
}

void Dialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous() && activeBefore_ && activeBefore_->isVisible())
        activeBefore_->activateWindow();
}

}  // namespace platform
