// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// Says a short message to a screen reader without moving the focus (a new
// result after a change, an outcome). Qt before 6.8 has no announcement
// for it, so the message is a notification inside a status bar, shown
// anew for each message: readers speak a notification as it appears, and
// within a status bar without the word "notification". Neither shows on
// screen (one pixel, nothing painted) nor takes the keyboard.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);
    void say(const QString& message);
    QString lastSaid() const { return lastSaid_; }

private:
    QWidget* note_;
    QString lastSaid_;
};

}  // namespace platform
