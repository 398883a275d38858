// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>
#include <functional>

#include "platform/dispatch.hpp"

namespace platform {

// A horizontal slider that emits changed() once per user action: each key press (auto-repeat included) and
// the key's release, each click on the track, each step of a drag and the drag's end, also when the position
// stays the same. Setting the position from code notifies nothing.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    // The position the user has moved the thumb to, current during a notification.
    int position() const { return sliderPosition(); }
    void setPosition(int position) { setValue(position); }

    // Where the thumb is drawn, in the slider's own coordinates.
    QRect thumbRect() const;

    // The position as the window shows it, for assistive technologies
    // ("12 micromètres"); the bare number until a text is given.
    using ValueText = std::function<QString(int position)>;
    void setValueText(ValueText text) { valueText_ = std::move(text); }
    QString valueText() const;

signals:
    // The user moved the slider, or ended a move; the position is current.
    void changed();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    // On a screen scaled up, the ticks are laid on the screen's own pixels.
    void paintEvent(QPaintEvent* event) override;

private:
    void notify();

    ValueText valueText_;
};

}  // namespace platform
