// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QSize>
#include <QSlider>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/dispatch.hpp"

class QStyleOptionSlider;

namespace platform {

// A horizontal slider that emits changed() once per user action: each key
// press (auto-repeat included) and the key's release, each click on the
// track, each step of a drag and the drag's end, also when the position
// stays the same. A value that changes otherwise (an assistive technology,
// QSlider::setValue) notifies once too; setPosition() notifies nothing.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    // The position the user has moved the thumb to, current during a notification.
    int position() const { return sliderPosition(); }
    // Moves the thumb from code, silently: the caller runs what follows.
    void setPosition(int position);

    // Where the thumb is drawn, in the slider's own coordinates.
    QRect thumbRect() const;

    // The quantity a position stands for, in the unit the window shows
    // (633 nm for the wavelength's 233), and the position of a quantity;
    // the position itself until a mapping is given.
    using Mapping = std::function<int(int)>;
    void setQuantity(Mapping quantityOf, Mapping positionOf);
    int quantityOf(int position) const { return quantityOf_ ? quantityOf_(position) : position; }
    int positionOf(int quantity) const { return positionOf_ ? positionOf_(quantity) : quantity; }

    // The position as the window shows it, for assistive technologies
    // ("12 micromètres"); the bare number until a text is given.
    using ValueText = std::function<QString(int position)>;
    void setValueText(ValueText text) { valueText_ = std::move(text); }
    QString valueText() const;

signals:
    // The user moved the slider, or ended a move, or the value changed
    // otherwise; the position is current.
    void changed();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    // On a screen scaled up, the ticks are laid on the screen's own pixels.
    void paintEvent(QPaintEvent* event) override;

private:
    void notify();

    // One tick as the style draws it in layout pixels: its column, the
    // rows of each of its strokes (above and below the groove), its colour.
    struct Tick {
        int column = 0;
        std::vector<std::pair<int, int>> strokes;  // first and last row
        QRgb colour = 0;
    };
    // The style's ticks, read off its drawing of them alone, left to right;
    // read again only when what they depend on changes (the slider's size,
    // range, ticks and look, not its value).
    const std::vector<Tick>& styleTicks(const QStyleOptionSlider& option);
    using TicksDrawnFor = std::tuple<QSize, int, int, int, int, bool, bool, qint64, const QStyle*>;
    std::optional<TicksDrawnFor> ticksDrawnFor_;
    std::vector<Tick> ticks_;

    Mapping quantityOf_, positionOf_;
    ValueText valueText_;
    // A user action notified with this position, before Qt sets the value to it.
    std::optional<int> announcedPosition_;
    bool silent_ = false;
};

}  // namespace platform
