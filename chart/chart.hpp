// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

#include "chart/line_series.hpp"
#include "chart/plot_view.hpp"
#include "chart/readout.hpp"

namespace chart {

// A flat chart with one line series and fixed axes that never follow the
// data, painted with QPainter through a PlotView, whose layers keep what
// does not change from one sweep to the next (the axes, marks and kept
// curves under the live curve as one picture, the residuals' points, the
// legend): a sweep repaints little more than the curve. Dragging a
// rectangle zooms into it. Under the curve it can draw vertical marks and
// other curves kept for comparison; over it, residuals, a legend and a
// readout box that follows the pointer, or a cursor moved with the keys.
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

    QString titleText() const { return view_.look().title.text; }
    void setTitleText(const QString& text);
    QColor titleColour() const { return view_.look().title.colour; }
    void setTitleColour(const QColor& colour);
    QFont titleFont() const { return view_.look().title.font; }
    void setTitleFont(const QFont& font);
    QString footText() const { return view_.look().foot.text; }
    void setFootText(const QString& text);
    QColor footColour() const { return view_.look().foot.colour; }
    void setFootColour(const QColor& colour);
    QFont footFont() const { return view_.look().foot.font; }
    void setFootFont(const QFont& font);
    QColor plotAreaColour() const { return view_.look().plotAreaColour; }
    void setPlotAreaColour(const QColor& colour);
    QColor gridColour() const { return view_.look().gridColour; }
    void setGridColour(const QColor& colour);

    // A stored axis setting: the axes show the new fixed range at once.
    double bottomMinimum() const { return view_.look().bottom.minimum; }
    void setBottomMinimum(double v);
    double bottomMaximum() const { return view_.look().bottom.maximum; }
    void setBottomMaximum(double v);
    double bottomIncrement() const { return view_.look().bottom.increment; }
    void setBottomIncrement(double v);
    double leftMinimum() const { return view_.look().left.minimum; }
    void setLeftMinimum(double v);
    double leftMaximum() const { return view_.look().left.maximum; }
    void setLeftMaximum(double v);
    double leftIncrement() const { return view_.look().left.increment; }
    void setLeftIncrement(double v);

    QColor seriesColour() const { return series_->colour(); }
    void setSeriesColour(const QColor& colour);

    // The plotting area's columns, in the chart's own pixels: `left` shows
    // the horizontal axis's minimum and left + width its maximum.
    void setPlotColumns(int left, int width);

    // The chart's own sizes and line widths at a scale (see
    // PlotView::setPixelScale); its fonts are the widget's.
    void setPixelScale(double scale);
    double pixelScale() const { return view_.pixelScale(); }
    // Curves lightened to at least this contrast with the plotting area; 0: as they are.
    void setCurveContrast(double ratio);
    double curveContrast() const { return view_.look().curveContrast; }

    // The chart's layout, mapping and painting, as it shows now.
    const PlotView& view() const;

    // The plotting area in the chart's pixels, edges included.
    QRect plotArea() const { return view().plotArea(); }

    // Back to the fixed ranges after a zoom.
    void restoreAxes();
    // Shows this range of values; the labels follow it. Horizontally the
    // view stays within the fixed axis and no narrower than the narrowest
    // zoom (its centre kept where it can).
    void zoomTo(const QRectF& values);
    bool isZoomed() const { return view_.isZoomed(); }
    // The narrowest horizontal range a zoom may show; none at first.
    void setNarrowestZoom(double width) { narrowestZoom_ = width; }
    // Zooms horizontally by `factor` (above 1: in) about the keyboard
    // cursor when it shows, else the view's centre, which keeps its pixel;
    // the vertical range stays. Out to the whole fixed axis is back to the
    // fixed axes.
    void zoomHorizontally(double factor);
    // Moves the view by `fraction` of its width (negative: to the left),
    // within the fixed axis.
    void panHorizontally(double fraction);

    // The ranges the axes show now.
    QPointF bottomRange() const { return {view_.view().left(), view_.view().right()}; }
    QPointF leftRange() const { return {view_.view().top(), view_.view().bottom()}; }

    // The labels each axis shows now, as values, and a label's text.
    QList<double> bottomLabels() const { return view().bottomLabels(); }
    QList<double> leftLabels() const { return view().leftLabels(); }
    QString labelText(double value) const { return view().labelText(value); }

    // The pixel where a value lands, in the chart's pixels (not rounded), and back.
    QPointF pixelOf(QPointF value) const { return view().pixelOf(value); }
    QPointF valueAt(QPointF pixel) const { return view().valueAt(pixel); }

    // A dragged rectangle smaller than this on either side is a click, not a zoom.
    static constexpr int kMinimumZoomDrag = 6;

    void setKeptCurves(const QList<KeptCurve>& curves);
    const QList<KeptCurve>& keptCurves() const { return view_.keptCurves(); }
    void setMarks(const QList<Mark>& marks);
    const QList<Mark>& marks() const { return view_.marks(); }
    void setResiduals(const Residuals& residuals);
    const Residuals& residuals() const { return view_.residuals(); }
    // The legend's box as last painted; empty when the chart shows none.
    QRect legendBox() const { return view_.legendBox(); }

    // Off: every paint draws every layer afresh, the readout's box too
    // (PlotView::setCaching); on at first.
    void setCaching(bool on);
    bool isCaching() const { return view_.isCaching(); }

    // A curve's value at x as drawn: on the segment joining the points
    // either side; none outside the curve. `points` sorted by x.
    static std::optional<double> valueOnSegments(const QList<QPointF>& points, double x);
    // The same for the live curve.
    std::optional<double> curveValueAt(double x) const { return valueOnSegments(series_->points(), x); }

    // Turns the readout on: hovering the plotting area shows the box at the
    // pointer; with the focus, Left and Right (Shift: ten at a time) move a
    // cursor from sample to sample within the view and the box shows it.
    // The cursor shows once the keyboard brought the focus (Tab) or moved
    // it; a click hides it until a cursor key is pressed, so that the box
    // leaves with the pointer.
    void setReadoutText(Readout::Text text);
    // The box as last painted, in the chart's pixels; empty when none shows.
    QRect readoutBox() const { return readout_.box(); }
    QStringList readoutLines() const;
    // The lines as one sentence, as a screen reader reads them.
    QString readoutText() const;
    // What a screen reader says of the keyboard cursor's place at each step,
    // in words ("12,4 millimètres, intensité 0,81"); without it, the lines.
    using Words = std::function<QString(const Readout::Place&)>;
    void setSpokenReadout(Words words) { spokenReadout_ = std::move(words); }
    // What the chart says now to a screen reader: the last cursor step, or
    // the constants asked for (key I), until the focus leaves the chart.
    QString accessibleSaying() const { return saying_; }
    bool isSaying() const { return sayingShown_; }
    // Which of the chart's two accessible children says it (each saying
    // passes the focus to the other).
    int saidStepIndex() const { return saidSteps_ % 2; }
    // The keyboard cursor's sample, or -1.
    int cursorSample() const { return readout_.cursorSample(scene()); }
    // Where the cursor stands on the horizontal axis: at its sample, or at
    // the view's centre where it starts.
    double cursorPosition() const;
    // Puts the cursor on the sample nearest x within the view, and shows it
    // (an assistive technology setting the chart's value).
    void moveCursorTo(double x);
    // Steps the cursor that many samples, stopping at the view's ends, and
    // shows it (a cursor key, or an assistive technology's Increase).
    void stepCursor(int samples);
    // Where the keyboard cursor stands while it shows (the chart has the
    // keys), in the chart's pixels, within the plotting area.
    std::optional<QPoint> cursorPixel() const;

    // The chart as it shows, without readout or zoom rectangle, painted
    // afresh with `p` (onto a picture file, vector where it can be).
    void paintPicture(QPainter& p) const;

signals:
    // The shown ranges changed: a zoom, or back to the fixed axes.
    void viewChanged();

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

    // What the series holds changed: the curve is laid out again.
    void seriesChanged();
    void changeLook(const std::function<void(Look&)>& change);
    // The view's frame follows the widget's size, font, palette and locale.
    void updateFrame();
    Readout::Scene scene() const;
    // The readout to assistive technologies; `spoken`: said in words too.
    void announceReadout(bool spoken = true);
    // Says `words` to a screen reader: the focus passes to the chart's
    // accessible child that carries them.
    void say(const QString& words);
    // The keyboard cursor's sample while it shows (the chart has the keys
    // and the cursor was brought by them), or -1.
    int shownCursorSample() const;
    // The keyboard cursor's x while it shows: its sample within the view.
    std::optional<double> cursorX() const;

    LineSeries* series_;
    PlotView view_;

    // A zoom being dragged, in the chart's pixels.
    bool dragging_ = false;
    QPoint dragFrom_, dragTo_;

    Readout readout_;
    double narrowestZoom_ = 0;
    // The cursor shows with the focus: brought by the keyboard, or moved.
    bool keyboardCursor_ = false;
    // The readout as a screen reader last heard it.
    QString announced_;
    Words spokenReadout_;
    // What the chart says, and how many times it said something.
    QString saying_;
    bool sayingShown_ = false;
    unsigned saidSteps_ = 0;
};

}  // namespace chart
