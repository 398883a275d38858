// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {

namespace {

// The note that carries the message, by its own class name for the factory.
class AnnouncedNote : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

QAccessibleInterface* describe(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("platform::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String("platform::AnnouncedNote"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window), note_(new AnnouncedNote(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    static_cast<void>(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    note_->setGeometry(0, 0, 1, 1);
    note_->hide();
    lower();
}

void Announcer::say(const QString& message)
{
    lastSaid_ = message;
    if (!QAccessible::isActive())
        return;
    // Hidden, named, then shown: the appearing is what readers speak.
    note_->hide();
    note_->setAccessibleName(message);
    note_->show();
}

}  // namespace platform

#include "announcer.moc"
