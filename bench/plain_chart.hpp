// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <qdrawutil.h>
#include <vector>

#include "model/sweep.hpp"

// The floor of the chart benchmarks: the same picture as the program's
// chart, painted the plainest way a careful programmer would. What never
// changes (background and bevel, title and foot, the black plotting area,
// the grid, the labels) is drawn with QPainter once into a pixmap; every
// paint copies it and joins the curve's points with drawLines. No model:
// the points are handed over ready.
class PlainChart : public QWidget {
public:
    PlainChart(QRect plot, QFont labelFont, QFont titleFont, QFont footFont, QWidget* parent = nullptr)
        : QWidget(parent), plot_(plot), labelFont_(labelFont), titleFont_(titleFont), footFont_(footFont)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // New points in millimetres and intensities, as a sweep gives them;
    // those beyond the axis are left out but for one at each end.
    void setPoints(const std::vector<QPointF>& points, QColor colour = QColor(255, 88, 0))
    {
        colour_ = colour;
        lines_.clear();
        for (std::size_t i = 1; i < points.size(); ++i)
            if (points[i].x() >= -kView && points[i - 1].x() <= kView)
                lines_.emplace_back(toPixel(points[i - 1]), toPixel(points[i]));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (fixed_.size() != size() * devicePixelRatio()) {
            fixed_ = QPixmap(size() * devicePixelRatio());
            fixed_.setDevicePixelRatio(devicePixelRatio());
            QPainter f(&fixed_);
            paintFixed(f);
        }
        QPainter p(this);
        p.drawPixmap(0, 0, fixed_);
        p.setClipRect(plot_);
        p.setPen(QPen(colour_, 2, Qt::SolidLine, Qt::SquareCap));
        p.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    }

private:
    void paintFixed(QPainter& p)
    {
        p.fillRect(rect(), palette().window());
        qDrawShadePanel(&p, rect(), palette(), true, 1);
        qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
        p.setFont(titleFont_);
        p.setPen(Qt::red);
        p.drawText(QRect(0, 6, width(), 14), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Franges d'interférences"));
        p.fillRect(plot_, Qt::black);
        p.setPen(QPen(QColor(0, 64, 128), 0));
        for (int x = -kView; x <= kView; x += 20) {
            const int column = qRound(toPixel({double(x), 0}).x());
            p.drawLine(column, plot_.top(), column, plot_.bottom());
        }
        for (int k = 0; k < 10; ++k) {
            const int row = qRound(toPixel({0, 0.05 + 0.1 * k}).y());
            p.drawLine(plot_.left(), row, plot_.right(), row);
        }
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(plot_.left(), plot_.bottom() + 1, plot_.right(), plot_.bottom() + 1);
        p.setFont(labelFont_);
        const QFontMetrics metrics(labelFont_);
        for (int x = -kView; x <= kView; x += 20) {
            const int column = qRound(toPixel({double(x), 0}).x());
            p.drawLine(column, plot_.bottom() + 1, column, plot_.bottom() + 4);
            p.drawText(QRect(column - 20, plot_.bottom() + 6, 41, metrics.height()), Qt::AlignHCenter,
                       QString::number(x));
        }
        for (int k = 0; k <= 10; ++k) {
            const int row = qRound(toPixel({0, 0.1 * k}).y());
            p.drawText(QRect(0, row - metrics.height() / 2, plot_.left() - 4, metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(0.1 * k, 'g', 12));
        }
        p.setFont(footFont_);
        p.drawText(QRect(plot_.left(), plot_.bottom() + 6 + metrics.height() + 2, plot_.width(), 14),
                   Qt::AlignHCenter, QStringLiteral("Position (mm)"));
    }

    static constexpr int kView = model::kViewHalfWidthMillimetres;

    QPointF toPixel(QPointF value) const
    {
        return {plot_.left() + (value.x() + kView) / (2 * kView) * (plot_.width() - 1),
                plot_.bottom() - value.y() * (plot_.height() - 1)};
    }

    QRect plot_;
    QFont labelFont_, titleFont_, footFont_;
    QColor colour_;
    QPixmap fixed_;
    std::vector<QLineF> lines_;
};
