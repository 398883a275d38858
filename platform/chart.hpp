// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

#include "model/colour.hpp"

namespace platform {

class Chart;

// The chart's one line: points kept sorted by x, drawn in one colour. A
// sweep's changes are recorded here and reach the chart in one refresh once
// the running handler has returned.
class LineSeries : public QObject {
    Q_OBJECT
public:
    void clear();
    // A point whose x is not below the last one's goes at the end.
    void append(double x, double y);
    void setSeriesColour(model::ColourValue colour);

    model::ColourValue seriesColour() const;
    const QList<QPointF>& points() const { return points_; }
    int count() const { return static_cast<int>(points_.size()); }

    // Hands what was recorded to the chart now instead of after the handler.
    void refresh();

private:
    friend class Chart;
    explicit LineSeries(Chart* chart);
    void scheduleRefresh();

    Chart* chart_;
    QList<QPointF> points_;
    QColor colour_ = Qt::white;
    bool refreshPending_ = false;
};

// A flat chart with one line series and fixed axes that never follow the
// data, painted with QPainter. What does not change from one sweep to the
// next (background, bevel, title, foot, plotting area, grid, labels) is
// drawn once into a pixmap; a sweep repaints only the curve over it.
// Dragging a rectangle zooms into it. Under the curve it can draw
// vertical marks and other curves kept for comparison; over it, a readout
// box that follows the pointer, or a cursor moved with the keys.
class Chart : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText)
    Q_PROPERTY(QColor titleColour READ titleColour WRITE setTitleColour)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont)
    Q_PROPERTY(QString footText READ footText WRITE setFootText)
    Q_PROPERTY(QColor footColour READ footColour WRITE setFootColour)
    Q_PROPERTY(QFont footFont READ footFont WRITE setFootFont)
    Q_PROPERTY(QColor plotAreaColour READ plotAreaColour WRITE setPlotAreaColour)
    Q_PROPERTY(QColor gridColour READ gridColour WRITE setGridColour)
    Q_PROPERTY(double bottomMinimum READ bottomMinimum WRITE setBottomMinimum)
    Q_PROPERTY(double bottomMaximum READ bottomMaximum WRITE setBottomMaximum)
    Q_PROPERTY(double bottomIncrement READ bottomIncrement WRITE setBottomIncrement)
    Q_PROPERTY(double leftMinimum READ leftMinimum WRITE setLeftMinimum)
    Q_PROPERTY(double leftMaximum READ leftMaximum WRITE setLeftMaximum)
    Q_PROPERTY(double leftIncrement READ leftIncrement WRITE setLeftIncrement)
    Q_PROPERTY(QColor seriesColour READ seriesColour WRITE setSeriesColour)
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    LineSeries* series() const { return series_; }

    QString titleText() const { return title_.text; }
    void setTitleText(const QString& text);
    QColor titleColour() const { return title_.colour; }
    void setTitleColour(const QColor& colour);
    QFont titleFont() const { return title_.font; }
    void setTitleFont(const QFont& font);
    QString footText() const { return foot_.text; }
    void setFootText(const QString& text);
    QColor footColour() const { return foot_.colour; }
    void setFootColour(const QColor& colour);
    QFont footFont() const { return foot_.font; }
    void setFootFont(const QFont& font);
    QColor plotAreaColour() const { return plotAreaColour_; }
    void setPlotAreaColour(const QColor& colour);
    QColor gridColour() const { return gridColour_; }
    void setGridColour(const QColor& colour);

    double bottomMinimum() const { return bottom_.minimum; }
    void setBottomMinimum(double v);
    double bottomMaximum() const { return bottom_.maximum; }
    void setBottomMaximum(double v);
    double bottomIncrement() const { return bottom_.increment; }
    void setBottomIncrement(double v);
    double leftMinimum() const { return left_.minimum; }
    void setLeftMinimum(double v);
    double leftMaximum() const { return left_.maximum; }
    void setLeftMaximum(double v);
    double leftIncrement() const { return left_.increment; }
    void setLeftIncrement(double v);

    QColor seriesColour() const;
    void setSeriesColour(const QColor& colour);

    // The plotting area's columns, in the chart's own pixels: `left` shows
    // the horizontal axis's minimum and left + width its maximum. Set so
    // that each position stands above the strip column that paints it.
    void setPlotColumns(int left, int width);

    // The plotting area in the chart's pixels, edges included.
    QRect plotArea() const;

    // Back to the fixed ranges after a zoom.
    void restoreAxes();
    // Shows this range of values; the labels follow it.
    void zoomTo(const QRectF& values);
    bool isZoomed() const;

    // The ranges the axes show now.
    QPointF bottomRange() const { return {view_.left(), view_.right()}; }
    QPointF leftRange() const { return {view_.top(), view_.bottom()}; }

    // The labels each axis shows now, as values.
    QList<double> bottomLabels() const;
    QList<double> leftLabels() const;

    // An axis label's text: the value in the widget's locale (a decimal
    // comma in French).
    QString labelText(double value) const;

    // The pixel where a value lands, in the chart's pixels (not rounded).
    QPointF pixelOf(QPointF value) const;
    QPointF valueAt(QPointF pixel) const;

    // A dragged rectangle smaller than this on either side is a click, not a zoom.
    static constexpr int kMinimumZoomDrag = 6;

    // A curve kept beside the live one, drawn one pixel wide under it.
    struct KeptCurve {
        QList<QPointF> points;
        QColor colour;
        QString label;  // what the readout says of it
    };
    void setKeptCurves(const QList<KeptCurve>& curves);
    const QList<KeptCurve>& keptCurves() const { return kept_; }

    // A vertical dashed line across the plotting area at x, under the curves.
    struct Mark {
        double x;
        QColor colour;
    };
    void setMarks(const QList<Mark>& marks);
    const QList<Mark>& marks() const { return marks_; }

    // A curve's value at x as drawn: on the segment joining the points
    // either side; none outside the curve. `points` sorted by x.
    static std::optional<double> valueOnSegments(const QList<QPointF>& points, double x);
    // The same for the live curve.
    std::optional<double> curveValueAt(double x) const { return valueOnSegments(series_->points(), x); }

    // What the readout box shows for a place on the curve: x, the live
    // curve's value there, and the kept curves that pass near the pointer.
    struct Readout {
        double x = 0;
        std::optional<double> y;
        QList<int> nearKeptCurves;
    };
    using ReadoutText = std::function<QStringList(const Readout&)>;
    // Turns the readout on: hovering the plotting area shows the box at the
    // pointer; with the focus, Left and Right (Shift: ten at a time) move a
    // cursor from sample to sample and the box shows it.
    void setReadoutText(ReadoutText text);
    // The box as last painted, in the chart's pixels; empty when none shows.
    QRect readoutBox() const { return readoutBox_; }
    QStringList readoutLines() const;
    // The keyboard cursor's sample, or -1.
    int cursorSample() const { return cursorSample_; }

    // The chart as it shows, without readout or zoom rectangle, painted
    // afresh with `p` (onto a picture file, vector where it can be).
    void paintPicture(QPainter& p);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class LineSeries;

    struct Caption {
        QString text;
        QColor colour;
        QFont font;
    };
    struct AxisSettings {
        double minimum, maximum, increment;
    };

    // What the series holds changed: the curve is laid out again.
    void seriesChanged();
    // The static part changed: the pixmap is drawn again at the next paint.
    void invalidateBackground();
    void ensureLaidOut() const;
    void layOut();
    void drawBackground();
    void paintStatic(QPainter& p) const;
    void paintCurves(QPainter& p);
    void layOutCurve();
    void setAxisSetting(double& setting, double value);
    void layOutKeptCurves();
    void paintMarksAndKeptCurves(QPainter& p);
    void paintReadout(QPainter& p);
    void announceReadout();
    // Where the readout is now: the hovered or the cursor's place.
    std::optional<Readout> currentReadout(QPoint* anchor) const;

    LineSeries* series_;
    Caption title_;
    Caption foot_;
    QColor plotAreaColour_ = Qt::black;
    QColor gridColour_ = Qt::gray;
    AxisSettings bottom_{-100, 100, 2};
    AxisSettings left_{0, 1, 0.1};
    QRectF view_{-100, 0, 200, 1};  // x from left() to right(), y from top() to bottom()
    int plotLeft_ = 40;
    int plotWidth_ = -1;  // until set: as wide as the chart allows

    // Laid out from the settings and the size.
    QRect plot_;
    QList<double> bottomLabels_, leftLabels_;
    bool laidOut_ = false;
    bool curveValid_ = false;
    QPixmap background_;
    bool backgroundValid_ = false;
    std::vector<QLineF> curve_;
    QPen curvePen_;

    // A zoom being dragged, in the chart's pixels.
    bool dragging_ = false;
    QPoint dragFrom_, dragTo_;

    QList<KeptCurve> kept_;
    std::vector<std::vector<QLineF>> keptLines_;
    bool keptValid_ = false;
    QList<Mark> marks_;
    ReadoutText readoutText_;
    std::optional<QPoint> hover_;
    int cursorSample_ = -1;
    QRect readoutBox_;
};

}  // namespace platform
