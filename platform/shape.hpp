// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPainter;

namespace platform {

// A filled figure with a one-pixel outline: a rectangle over the whole
// control, or a circle whose diameter is the control's smaller side,
// centred in it.
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Kind shape READ shape WRITE setShape)
    Q_PROPERTY(QColor brushColour READ brushColour WRITE setBrushColour)
    Q_PROPERTY(bool brushClear READ brushClear WRITE setBrushClear)
    Q_PROPERTY(QColor penColour READ penColour WRITE setPenColour)
    Q_PROPERTY(bool penDotted READ penDotted WRITE setPenDotted)
public:
    enum Kind { Rectangle, Circle };
    Q_ENUM(Kind)

    explicit Shape(QWidget* parent = nullptr);

    Kind shape() const { return kind_; }
    void setShape(Kind kind);

    QColor brushColour() const { return brush_; }
    void setBrushColour(const QColor& colour);
    bool brushClear() const { return brushClear_; }
    void setBrushClear(bool clear);
    QColor penColour() const { return pen_; }
    void setPenColour(const QColor& colour);
    bool penDotted() const { return penDotted_; }
    void setPenDotted(bool dotted);
    // The outline's width and dots in layout pixels at this scale.
    void setPixelScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRectangle(QPainter& painter) const;

    Kind kind_ = Rectangle;
    QColor brush_ = Qt::white;
    bool brushClear_ = false;
    QColor pen_ = Qt::black;
    bool penDotted_ = false;
    double scale_ = 1;
};

}  // namespace platform
