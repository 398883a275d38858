// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart.hpp"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "chart/chart_accessible.hpp"
#include "chart/segments.hpp"

namespace chart {

namespace {
constexpr int kShiftStep = 10;  // samples a Shift+arrow moves the cursor
}  // namespace

Chart::Chart(QWidget* parent) : QFrame(parent), series_(new LineSeries(this))
{
    installChartAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    changeLook([this](Look& look) {
        look.title.colour = palette().color(QPalette::WindowText);
        look.foot.colour = palette().color(QPalette::WindowText);
    });
    updateFrame();
}

Chart::~Chart() = default;

void Chart::changeLook(const std::function<void(Look&)>& change)
{
    Look look = view_.look();
    change(look);
    const QRectF before = view_.view();
    view_.setLook(look);
    update();
    if (view_.view() != before)
        emit viewChanged();
}

void Chart::setTitleText(const QString& text)
{
    changeLook([&](Look& l) { l.title.text = text; });
}
void Chart::setTitleColour(const QColor& colour)
{
    changeLook([&](Look& l) { l.title.colour = colour; });
}
void Chart::setTitleFont(const QFont& font)
{
    changeLook([&](Look& l) { l.title.font = font; });
}
void Chart::setFootText(const QString& text)
{
    changeLook([&](Look& l) { l.foot.text = text; });
}
void Chart::setFootColour(const QColor& colour)
{
    changeLook([&](Look& l) { l.foot.colour = colour; });
}
void Chart::setFootFont(const QFont& font)
{
    changeLook([&](Look& l) { l.foot.font = font; });
}
void Chart::setPlotAreaColour(const QColor& colour)
{
    changeLook([&](Look& l) { l.plotAreaColour = colour; });
}
void Chart::setGridColour(const QColor& colour)
{
    changeLook([&](Look& l) { l.gridColour = colour; });
}
void Chart::setBottomMinimum(double v)
{
    changeLook([&](Look& l) { l.bottom.minimum = v; });
}
void Chart::setBottomMaximum(double v)
{
    changeLook([&](Look& l) { l.bottom.maximum = v; });
}
void Chart::setBottomIncrement(double v)
{
    changeLook([&](Look& l) { l.bottom.increment = v; });
}
void Chart::setLeftMinimum(double v)
{
    changeLook([&](Look& l) { l.left.minimum = v; });
}
void Chart::setLeftMaximum(double v)
{
    changeLook([&](Look& l) { l.left.maximum = v; });
}
void Chart::setLeftIncrement(double v)
{
    changeLook([&](Look& l) { l.left.increment = v; });
}

void Chart::setPlotColumns(int left, int width)
{
    changeLook([&](Look& l) {
        l.plotLeft = left;
        l.plotWidth = width;
    });
}

void Chart::setPixelScale(double scale)
{
    view_.setPixelScale(scale);
    update();
}

void Chart::setCurveContrast(double ratio)
{
    changeLook([&](Look& l) { l.curveContrast = ratio; });
}

void Chart::setSeriesColour(const QColor& colour)
{
    series_->setColour(colour);
    series_->refresh();
}

const PlotView& Chart::view() const { return view_; }

void Chart::restoreAxes()
{
    const QRectF before = view_.view();
    view_.showFixedAxes();
    update();
    if (view_.view() != before)
        emit viewChanged();
}

void Chart::zoomTo(const QRectF& values)
{
    const QRectF before = view_.view();
    const AxisRange& axis = view_.look().bottom;
    const double full = axis.maximum - axis.minimum;
    QRectF shown = values.normalized();
    const double width = std::min(std::max(shown.width(), narrowestZoom_), full);
    const double left = std::clamp(shown.center().x() - width / 2, axis.minimum, axis.maximum - width);
    shown.setLeft(left);
    shown.setRight(width == full ? axis.maximum : left + width);
    view_.zoomTo(shown);
    update();
    if (view_.view() != before)
        emit viewChanged();
}

void Chart::zoomHorizontally(double factor)
{
    const QRectF now = view_.view();
    const AxisRange& axis = view_.look().bottom;
    const double width = now.width() / factor;
    if (width >= axis.maximum - axis.minimum) {
        restoreAxes();
        return;
    }
    // The fixed point keeps its place across the view.
    const double about = cursorX().value_or(now.center().x());
    const double share = (about - now.left()) / now.width();
    const double left = about - share * width;
    zoomTo(QRectF(QPointF(left, now.top()), QPointF(left + width, now.bottom())));
}

void Chart::panHorizontally(double fraction)
{
    const QRectF now = view_.view();
    zoomTo(now.translated(fraction * now.width(), 0));
}

int Chart::shownCursorSample() const
{
    return hasFocus() && keyboardCursor_ && readout_.isOn() ? cursorSample() : -1;
}

std::optional<double> Chart::cursorX() const
{
    const int sample = shownCursorSample();
    if (sample < 0)
        return std::nullopt;
    return series_->points()[sample].x();
}

void Chart::updateFrame()
{
    view_.setFrame(size(), font(), palette(), locale());
    update();
}

void Chart::seriesChanged()
{
    view_.setLiveCurve(series_->points(), series_->colour());
    update();
}

std::optional<double> Chart::valueOnSegments(const QList<QPointF>& points, double x)
{
    return chart::valueOnSegments(
        points, x, [](const QPointF& p) { return p.x(); }, [](const QPointF& p) { return p.y(); });
}

void Chart::setKeptCurves(const QList<KeptCurve>& curves)
{
    if (view_.setKeptCurves(curves))
        update();
}

void Chart::setMarks(const QList<Mark>& marks)
{
    if (view_.setMarks(marks))
        update();
}

void Chart::setResiduals(const Residuals& residuals)
{
    if (view_.setResiduals(residuals))
        update();
}

void Chart::setCaching(bool on)
{
    view_.setCaching(on);
    update();
}

void Chart::setReadoutText(Readout::Text text)
{
    readout_.setText(std::move(text));
    const bool on = readout_.isOn();
    setMouseTracking(on);
    // With the readout the chart does something with keys: it takes the focus.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

Readout::Scene Chart::scene() const
{
    return {view_, series_->points(), view_.keptCurves(), hasFocus() && keyboardCursor_};
}

QStringList Chart::readoutLines() const { return readout_.lines(scene()); }

QString Chart::readoutText() const { return readoutLines().join(QStringLiteral("; ")); }

double Chart::cursorPosition() const
{
    const int sample = cursorSample();
    return sample >= 0 ? series_->points()[sample].x() : view_.view().center().x();
}

void Chart::moveCursorTo(double x)
{
    if (!readout_.isOn())
        return;
    readout_.placeCursorAt(x);
    keyboardCursor_ = true;
    update();
    announceReadout();
}

std::optional<QPoint> Chart::cursorPixel() const
{
    const int sample = shownCursorSample();
    if (sample < 0)
        return std::nullopt;
    const QPoint at = pixelOf(series_->points()[sample]).toPoint();
    const QRect plot = plotArea();
    return QPoint(std::clamp(at.x(), plot.left(), plot.right()),
                  std::clamp(at.y(), plot.top(), plot.bottom()));
}

void Chart::paintPicture(QPainter& p) const { view_.paintPicture(p); }

void Chart::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    QPainter p(this);
    view_.paint(p, ratio);
    readout_.paint(p, scene(), font(), palette(), ratio, view_.isCaching());
    if (dragging_) {
        p.setClipping(false);
        p.setPen(QPen(Qt::white, 0, Qt::DotLine));
        p.drawRect(QRect(dragFrom_, dragTo_).normalized());
    }
}

void Chart::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    updateFrame();
}

void Chart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::LocaleChange)
        updateFrame();
    QFrame::changeEvent(event);
}

void Chart::mousePressEvent(QMouseEvent* event)
{
    // The pointer reads the chart now: the keyboard's cursor waits for a key.
    if (keyboardCursor_) {
        keyboardCursor_ = false;
        update();
    }
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && plotArea().contains(at)) {
        dragging_ = true;
        dragFrom_ = dragTo_ = at;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!dragging_) {
        if (readout_.isOn() &&
            readout_.hover(plotArea().contains(at) ? std::optional<QPoint>(at) : std::nullopt))
            update();
        QFrame::mouseMoveEvent(event);
        return;
    }
    const QRect plot = plotArea();
    dragTo_ = {std::clamp(at.x(), plot.left(), plot.right()), std::clamp(at.y(), plot.top(), plot.bottom())};
    update();
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    const QRect dragged = QRect(dragFrom_, dragTo_).normalized();
    // A jitter while clicking is no zoom.
    if (dragged.width() >= kMinimumZoomDrag && dragged.height() >= kMinimumZoomDrag)
        zoomTo(QRectF(valueAt(dragged.bottomLeft()), valueAt(dragged.topRight())));
    update();
}

void Chart::leaveEvent(QEvent* event)
{
    if (readout_.hover(std::nullopt))
        update();
    QFrame::leaveEvent(event);
}

// Screen readers hear the readout as the chart's value and its text: the
// bridge to the desktop sends a value change only for an object with a
// value, and a text change only for one with a text. Readers differ in what
// they speak of these for a chart (Orca 43 speaks neither), so the step is
// said in words too.
void Chart::announceReadout(bool spoken)
{
    if (!QAccessible::isActive())
        return;
    const QString now = readoutText();
    QAccessibleValueChangeEvent valueChanged(this, cursorPosition());
    QAccessible::updateAccessibility(&valueChanged);
    QAccessibleTextUpdateEvent textChanged(this, 0, announced_, now);
    QAccessible::updateAccessibility(&textChanged);
    announced_ = now;
    if (spoken && hasFocus()) {
        QPoint anchor;
        const auto place = readout_.place(scene(), &anchor);
        if (place)
            say(spokenReadout_ ? spokenReadout_(*place) : now);
    }
}

void Chart::say(const QString& words)
{
    saying_ = words;
    sayingShown_ = true;
    ++saidSteps_;
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* step = chart ? chart->child(saidStepIndex()) : nullptr) {
        QAccessibleEvent focused(step, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void Chart::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool reading = readout_.isOn() && !series_->points().isEmpty();
    const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (!reading || !plain) {
        QFrame::keyPressEvent(event);
        return;
    }
    const QRectF shown = view_.view();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = (event->modifiers() & Qt::ShiftModifier) ? kShiftStep : 1;
        stepCursor(key == Qt::Key_Left ? -step : step);
        break;
    }
    // The view's ends, and a tenth of the view at a time: the cursor keeps
    // to the samples the view shows.
    case Qt::Key_Home:
        moveCursorTo(shown.left());
        break;
    case Qt::Key_End:
        moveCursorTo(shown.right());
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const double tenth = shown.width() / 10 * (key == Qt::Key_PageUp ? -1 : 1);
        moveCursorTo(std::clamp(cursorPosition() + tenth, shown.left(), shown.right()));
        break;
    }
    // I, for "informations": the pattern's constants, said again.
    case Qt::Key_I:
        if (QAccessible::isActive())
            say(accessibleDescription());
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Chart::stepCursor(int samples)
{
    if (!readout_.isOn() || series_->points().isEmpty())
        return;
    readout_.moveCursor(samples, scene());
    keyboardCursor_ = true;
    update();
    announceReadout();
}

void Chart::focusInEvent(QFocusEvent* event)
{
    // With the focus a reader presents the chart: its name and the
    // application's description, the pattern's constants.
    sayingShown_ = false;
    // The cursor starts on the sample nearest the centre of the view.
    if (readout_.isOn())
        readout_.placeCursorNear(view_.view().center().x());
    // Tab brings the cursor; a click hides it (mousePressEvent); a window
    // or a menu giving the focus back leaves it as it was.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        keyboardCursor_ = true;
    update();
    QFrame::focusInEvent(event);
    // The step is said from the first key on: the focus speaks the constants.
    if (keyboardCursor_)
        announceReadout(false);
}

void Chart::focusOutEvent(QFocusEvent* event)
{
    sayingShown_ = false;
    update();
    QFrame::focusOutEvent(event);
}

}  // namespace chart
