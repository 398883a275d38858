// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class ScaledSliderStyle;

// The controls of a window built from a stored layout, laid out again at a
// factor: each control's place and size, every font the layout set (the
// window's, a control's own, a control's font properties) and the outline
// of shapes, the parts of sliders multiplied, the whole drawn from an origin in the window; then
// back exactly as they were. Text is drawn afresh at the larger size, not
// blown up. Labels keep fitting their text.
class LayoutScale {
public:
    explicit LayoutScale(QWidget& window);
    ~LayoutScale();

    bool isScaled() const { return scaled_; }
    double factor() const { return factor_; }

    // The layout as it stands when first scaled, at `factor`, its top-left
    // corner at `origin` in the window's pixels.
    void scaleTo(double factor, QPoint origin);
    // Every control as the layout had it, with the places set meanwhile.
    void restore();

    // Where a control lies in the stored layout's units, within its parent,
    // whatever the factor; setting it places the control at the factor.
    QRect layoutGeometry(const QWidget* control) const;
    void setLayoutGeometry(QWidget* control, const QRect& geometry);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        bool ownSize = false;  // a font size of its own
        QFont font;
        std::vector<std::pair<int, QFont>> fontProperties;
    };
    void record();
    const Control* find(const QWidget* widget) const;
    // The pixels of a rectangle given in the window's layout units.
    QRect pixelsOf(const QRect& inWindow) const;
    QPoint windowOrigin(const QWidget* control) const;
    void place(const Control& control) const;

    QWidget& window_;
    std::vector<Control> controls_;  // each after its parent
    bool windowOwnFont_ = false;
    QFont windowFont_;
    bool scaled_ = false;
    double factor_ = 1;
    QPoint origin_;
    std::unique_ptr<ScaledSliderStyle> sliderStyle_;
};

}  // namespace platform
