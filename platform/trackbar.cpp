// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trackbar.hpp"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionSlider>

namespace platform {

namespace {
// The keys a slider moves by: their release ends a key press.
bool movesSlider(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}
}  // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setSingleStep(1);  // an arrow key
    setPageStep(2);    // a page key, or a click on the track
    setTickPosition(QSlider::TicksBothSides);
    setFocusPolicy(Qt::StrongFocus);
    // Every key, click and drag step that the slider acts on, before the
    // value follows; a drag step that leaves the thumb in place is none.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        announcedPosition_ = sliderPosition();
        notify();
    });
    // The end of a drag, or a press and release of the thumb.
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { notify(); });
    // Qt sets the value right after an action: that change was notified
    // with the action. Any other change of the value is notified here.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        const bool announced = announcedPosition_ == value;
        announcedPosition_.reset();
        if (!announced && !silent_)
            notify();
    });
}

void TrackBar::setPosition(int position)
{
    const QScopedValueRollback<bool> quiet(silent_, true);
    setValue(position);
}

void TrackBar::setQuantity(Mapping quantityOf, Mapping positionOf)
{
    quantityOf_ = std::move(quantityOf);
    positionOf_ = std::move(positionOf);
}

void TrackBar::keyReleaseEvent(QKeyEvent* event)
{
    QSlider::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && movesSlider(event->key()) && event->modifiers() == Qt::NoModifier)
        notify();
}

QRect TrackBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TrackBar::notify() { emit changed(); }

QString TrackBar::valueText() const { return valueText_ ? valueText_(value()) : QString::number(value()); }

}  // namespace platform
