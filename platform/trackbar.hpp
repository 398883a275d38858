// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

#include "platform/dispatch.hpp"

namespace platform {

// A horizontal slider that notifies its OnChange handler once per user
// action: each key press (auto-repeat included) and the key's release, each
// click on the track, each step of a drag and the drag's end, also when the
// position stays the same. Setting the position from code notifies nothing.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    Handler OnChange;

    // The position the user has moved the thumb to, current during a notification.
    int Position() const { return sliderPosition(); }
    void setPosition(int position) { setValue(position); }

    // Where the thumb is drawn, in the slider's own coordinates.
    QRect thumbRect() const;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void notify();
};

}  // namespace platform
