// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/layout_scale.hpp"

#include <QApplication>
#include <QFocusFrame>
#include <QMetaProperty>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "platform/label.hpp"
#include "platform/scaled_style.hpp"
#include "platform/shape.hpp"

namespace platform {

namespace {

QFont scaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

int scaled(int layout, double factor) { return static_cast<int>(std::lround(layout * factor)); }

// The widget's own font properties beyond QWidget's (a chart's title font).
std::vector<std::pair<int, QFont>> fontProperties(const QWidget* widget)
{
    std::vector<std::pair<int, QFont>> found;
    const QMetaObject* type = widget->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.metaType().id() == QMetaType::QFont && property.isWritable())
            found.emplace_back(i, property.read(widget).value<QFont>());
    }
    return found;
}

// The controls of the window, each after its parent; other windows left
// out, and the focus ring, which places itself around the control it follows.
void collect(QWidget* parent, std::vector<QWidget*>& into)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || qobject_cast<QFocusFrame*>(widget))
            continue;
        into.push_back(widget);
        collect(widget, into);
    }
}

}  // namespace

LayoutScale::LayoutScale(QWidget& window) : window_(window) {}

LayoutScale::~LayoutScale()
{
    // The window's controls outlive this (they go with its QWidget part):
    // none may keep the style that goes with it.
    for (const Control& control : controls_)
        if (qobject_cast<QSlider*>(control.widget.data()))
            control.widget->setStyle(nullptr);
}

void LayoutScale::record()
{
    controls_.clear();
    windowOwnFont_ = window_.testAttribute(Qt::WA_SetFont);
    windowFont_ = window_.font();
    std::vector<QWidget*> widgets;
    collect(&window_, widgets);
    for (QWidget* widget : widgets) {
        Control control{widget, widget->geometry(), false, widget->font(), fontProperties(widget)};
        control.ownSize =
            widget->testAttribute(Qt::WA_SetFont) && (widget->font().resolveMask() & QFont::SizeResolved);
        controls_.push_back(std::move(control));
    }
}

const LayoutScale::Control* LayoutScale::find(const QWidget* widget) const
{
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [widget](const Control& c) { return c.widget == widget; });
    return it == controls_.end() ? nullptr : &*it;
}

QRect LayoutScale::layoutGeometry(const QWidget* control) const
{
    if (scaled_)
        if (const Control* known = find(control))
            return known->geometry;
    return control->geometry();
}

void LayoutScale::setLayoutGeometry(QWidget* control, const QRect& geometry)
{
    if (scaled_)
        for (Control& known : controls_)
            if (known.widget == control) {
                known.geometry = geometry;
                place(known);
                return;
            }
    control->setGeometry(geometry);
}

QPoint LayoutScale::windowOrigin(const QWidget* control) const
{
    QPoint origin;
    for (const QWidget* w = control; w && w != &window_; w = w->parentWidget())
        origin += layoutGeometry(w).topLeft();
    return origin;
}

QRect LayoutScale::pixelsOf(const QRect& inWindow) const
{
    // Each edge rounded on its own: controls that touch in the layout touch
    // at any factor.
    const int left = scaled(inWindow.left(), factor_), top = scaled(inWindow.top(), factor_);
    const int right = scaled(inWindow.left() + inWindow.width(), factor_);
    const int bottom = scaled(inWindow.top() + inWindow.height(), factor_);
    return QRect(origin_ + QPoint(left, top), QSize(right - left, bottom - top));
}

void LayoutScale::place(const Control& control) const
{
    QWidget* widget = control.widget;
    const QWidget* parent = widget->parentWidget();
    const QPoint parentPixels =
        parent == &window_ ? QPoint() : pixelsOf(QRect(windowOrigin(parent), QSize())).topLeft();
    const QRect pixels =
        pixelsOf(QRect(windowOrigin(parent) + control.geometry.topLeft(), control.geometry.size()));
    if (auto* label = qobject_cast<Label*>(widget)) {
        // A label fits its text at any size.
        label->move(pixels.topLeft() - parentPixels);
        label->resize(label->sizeHint());
        return;
    }
    widget->setGeometry(pixels.translated(-parentPixels));
}

void LayoutScale::scaleTo(double factor, QPoint origin)
{
    if (!scaled_)
        record();
    scaled_ = true;
    factor_ = factor;
    origin_ = origin;
    // Fonts before places: a label's size follows its font.
    window_.setFont(scaledFont(windowOwnFont_ ? windowFont_ : QApplication::font(&window_), factor));
    auto sliderStyle = std::make_unique<ScaledSliderStyle>(factor);
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        if (!widget)
            continue;
        if (control.ownSize)
            widget->setFont(scaledFont(control.font, factor));
        for (const auto& [index, font] : control.fontProperties)
            widget->metaObject()->property(index).write(widget, scaledFont(font, factor));
        if (auto* shape = qobject_cast<Shape*>(widget))
            shape->setPixelScale(factor);
        if (qobject_cast<QSlider*>(widget))
            widget->setStyle(sliderStyle.get());
    }
    // The sliders have left the style of the factor before.
    sliderStyle_ = std::move(sliderStyle);
    for (const Control& control : controls_)
        if (control.widget)
            place(control);
}

void LayoutScale::restore()
{
    if (!scaled_)
        return;
    window_.setFont(windowOwnFont_ ? windowFont_ : QFont());
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        if (!widget)
            continue;
        if (control.ownSize)
            widget->setFont(control.font);
        for (const auto& [index, font] : control.fontProperties)
            widget->metaObject()->property(index).write(widget, font);
        if (auto* shape = qobject_cast<Shape*>(widget))
            shape->setPixelScale(1);
        if (qobject_cast<QSlider*>(widget))
            widget->setStyle(nullptr);
    }
    sliderStyle_.reset();
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        if (!widget)
            continue;
        if (auto* label = qobject_cast<Label*>(widget)) {
            label->move(control.geometry.topLeft());
            label->resize(label->sizeHint());
        } else {
            widget->setGeometry(control.geometry);
        }
    }
    scaled_ = false;
    factor_ = 1;
    origin_ = {};
    controls_.clear();
}

}  // namespace platform
