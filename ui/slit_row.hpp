// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// The slit diagram for any number of slits but two (which the panel's own
// shapes draw): N rectangles a wide, centres d apart, one pixel per
// micrometre about the same axis, squeezed to fit where they would not,
// with N written beneath and the scale when squeezed.
class SlitRow : public QWidget {
    Q_OBJECT
public:
    explicit SlitRow(QWidget* parent = nullptr);

    // The column the two-slit diagram's slits are symmetric about.
    void setAxis(int column) { axis_ = column; }
    void setSlits(int count, int widthMicrometres, int separationMicrometres);
    void setColour(const QColor& colour);
    // Drawn at this many pixels per layout pixel (a window shown larger).
    void setPixelScale(double scale);

    // How many micrometres one pixel shows: 1 unless the row is squeezed.
    double micrometresPerPixel() const;
    int count() const { return count_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the middle of the row falls, and its width, in layout pixels.
    double centre() const;
    double layoutWidth() const { return width() / scale_; }

    int axis_ = 0;
    int count_ = 2;
    int width_ = 12;
    int separation_ = 50;
    QColor colour_ = Qt::white;
    double scale_ = 1;
};
