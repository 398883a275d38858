// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools.hpp"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "chart/chart.hpp"
#include "model/pattern_scales.hpp"
#include "model/sweep.hpp"
#include "platform/colour.hpp"
#include "platform/dispatch.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/spoken_texts.hpp"

namespace {

// Marks under the curve, in colours the curves do not use at full strength.
const QColor kEnvelopeZeroColour(150, 150, 150);
const QColor kBrightFringeColour(0, 170, 150);
const QColor kSlitZeroColour(200, 120, 40);
// The photons' histogram: a colour no light of the spectrum takes.
const QColor kPhotonHistogramColour(255, 60, 200);
// Frozen curves are dimmed: the live curve stays the one that catches the eye.
constexpr int kFrozenAlpha = 140;
// A zoom key halves or doubles the view's width; a pan key moves it by a fifth.
constexpr double kZoomStep = 2;
constexpr double kPanStep = 0.2;
// Each frozen curve has its own line, told apart in one light too: long
// dashes, short ones, the two in turn (in pen widths; short dashes rather
// than dots, which a dimmed line one pixel wide loses).
const QList<QList<qreal>> kFrozenDashes = {{6, 3}, {2, 2}, {6, 2, 2, 2}};

}  // namespace

ChartTools::ChartTools(chart::Chart& chart, platform::Image& strip, ShownPattern pattern, QObject* parent)
    : QObject(parent), chart_(chart), pattern_(pattern),
      exports_(std::make_unique<ChartExport>(chart, strip, pattern))
{
    chart.setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each entry's letter (&) picks it in the open menu: one letter per entry.
    resetZoom = addAction(tr("&Réinitialiser le zoom"), QKeySequence(Qt::CTRL | Qt::Key_0));
    // The sliders take no + or -, which serve the whole window; they move
    // with an arrow under any modifier, so the pan keys serve the chart
    // only, when it has the keyboard.
    zoomIn = addAction(tr("Zoom a&vant"), QKeySequence(Qt::Key_Plus));
    zoomOut = addAction(tr("Zoom arr&ière"), QKeySequence(Qt::Key_Minus));
    panLeft =
        addAction(tr("Décaler la vue à &gauche"), QKeySequence(Qt::CTRL | Qt::Key_Left), Qt::WidgetShortcut);
    panRight =
        addAction(tr("Décaler la vue à dr&oite"), QKeySequence(Qt::CTRL | Qt::Key_Right), Qt::WidgetShortcut);
    addSeparator();
    showExperiment = addAction(tr("E&xpérience…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    compareMeasurement =
        addAction(tr("Comparer avec une &mesure…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    showSeries = addAction(tr("&Série de mesures…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    photonMode = addAction(tr("P&hotons un par un"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    photonMode->setCheckable(true);
    showMarks = addAction(tr("Repères &théoriques"), QKeySequence(Qt::CTRL | Qt::Key_M));
    showMarks->setCheckable(true);
    showSlitZeros =
        addAction(tr("&Zéros entre les franges (N fentes)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    showSlitZeros->setCheckable(true);
    freeze = addAction(tr("&Figer la courbe"), QKeySequence(Qt::CTRL | Qt::Key_F));
    clearFrozen =
        addAction(tr("Eff&acer les courbes figées"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    addSeparator();
    copyPicture = addAction(tr("&Copier l'image"), QKeySequence::Copy);
    savePictureAs = addAction(tr("&Enregistrer l'image…"), QKeySequence::Save);
    // On from the start: a picture shown to a class says what it shows.
    pictureCaption =
        addAction(tr("Le réglage so&us les images"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    pictureCaption->setCheckable(true);
    pictureCaption->setChecked(true);
    exportData = addAction(tr("Exporter les &données (CSV)…"), QKeySequence(Qt::CTRL | Qt::Key_E));
    exportDataFrench = addAction(tr("Exporter les données (CSV, ta&bleur français)…"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    addSeparator();
    // The window's, for a projector: off at start-up; the contrast only while presenting.
    presentationMode = addAction(tr("Mode &présentation"), QKeySequence(Qt::Key_F11));
    presentationMode->setCheckable(true);
    highContrast = addAction(tr("Contraste é&levé"), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    highContrast->setCheckable(true);
    highContrast->setEnabled(false);

    using platform::connectHandler;
    connectHandler(resetZoom, &QAction::triggered, [this](QObject*) { chart_.restoreAxes(); });
    connectHandler(zoomIn, &QAction::triggered, [this](QObject*) { chart_.zoomHorizontally(kZoomStep); });
    connectHandler(zoomOut, &QAction::triggered,
                   [this](QObject*) { chart_.zoomHorizontally(1 / kZoomStep); });
    connectHandler(panLeft, &QAction::triggered, [this](QObject*) { chart_.panHorizontally(-kPanStep); });
    connectHandler(panRight, &QAction::triggered, [this](QObject*) { chart_.panHorizontally(kPanStep); });
    connectHandler(showMarks, &QAction::toggled, [this](QObject*) { updateMarks(); });
    connectHandler(showSlitZeros, &QAction::toggled, [this](QObject*) { updateMarks(); });
    connectHandler(freeze, &QAction::triggered, [this](QObject*) { freezeCurve(); });
    connectHandler(clearFrozen, &QAction::triggered, [this](QObject*) {
        frozen_.clear();
        showKept();
    });
    connectHandler(copyPicture, &QAction::triggered, [this](QObject*) { exports_->copyPicture(); });
    connectHandler(savePictureAs, &QAction::triggered, [this](QObject*) { exports_->askAndSavePicture(); });
    connectHandler(pictureCaption, &QAction::toggled,
                   [this](QObject*) { exports_->setCaptioned(pictureCaption->isChecked()); });
    connectHandler(exportData, &QAction::triggered,
                   [this](QObject*) { exports_->askAndExportCsv(pattern::CsvStyle::plain); });
    connectHandler(exportDataFrench, &QAction::triggered,
                   [this](QObject*) { exports_->askAndExportCsv(pattern::CsvStyle::french); });

    chart.setReadoutText([this](const chart::Readout::Place& place) {
        return readoutLines(place.x, place.y, place.nearKeptCurves);
    });
    chart.setSpokenReadout([this](const chart::Readout::Place& place) {
        return spokenStep(place.x, place.y, place.nearKeptCurves);
    });

    // The menu is the window's only one, and its entries' shortcuts work
    // anywhere in the window: the keys that open a context menu open it
    // from any control of the window, not only from the chart.
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* opening = new QShortcut(keys, chart.window());
        opening->setContext(Qt::WindowShortcut);
        connectHandler(opening, &QShortcut::activated, [this](QObject*) { openMenuFromKeys(); });
    }
}

void ChartTools::openMenuFromKeys()
{
    const QPoint at = chart_.cursorPixel().value_or(chart_.plotArea().center());
    // Through the chart's own context menu, as a right click opens it.
    QContextMenuEvent opening(QContextMenuEvent::Keyboard, at, chart_.mapToGlobal(at));
    QCoreApplication::sendEvent(&chart_, &opening);
}

QAction* ChartTools::addAction(const QString& text, const QKeySequence& shortcut, Qt::ShortcutContext context)
{
    auto* action = new QAction(text, &chart_);
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    // Anywhere in the main window, unless told otherwise.
    action->setShortcutContext(context);
    chart_.addAction(action);
    return action;
}

void ChartTools::addSeparator()
{
    auto* separator = new QAction(&chart_);
    separator->setSeparator(true);
    chart_.addAction(separator);
}

void ChartTools::patternChanged()
{
    // In white light each wavelength has its own landmarks: none to draw.
    const bool white = pattern_.experiment.isWhite();
    showMarks->setEnabled(!white);
    showSlitZeros->setEnabled(!white);
    // Marks off stay off: nothing to follow.
    if (showMarks->isChecked() || showSlitZeros->isChecked() || !chart_.marks().isEmpty())
        updateMarks();
}

void ChartTools::updateMarks()
{
    QList<chart::Mark> marks;
    const model::State& state = pattern_.state;
    const model::Experiment& experiment = pattern_.experiment;
    const model::extended distance = experiment.distanceMetres();
    // Within the fixed axes.
    constexpr double reach = model::kViewHalfWidthMillimetres / 1000.0;
    if (!experiment.isWhite()) {
        if (showMarks->isChecked()) {
            for (const double x : model::envelopeZeros(state.lamb, state.a, reach, distance))
                marks.append({x * 1000, kEnvelopeZeroColour});
            if (experiment.slits >= 2)
                for (const double x : model::brightFringes(state.lamb, state.d, reach, distance))
                    marks.append({x * 1000, kBrightFringeColour});
        }
        if (showSlitZeros->isChecked())
            for (const double x : model::slitZeros(state.lamb, state.d, experiment.slits, reach, distance))
                marks.append({x * 1000, kSlitZeroColour});
    }
    chart_.setMarks(marks);
}

void ChartTools::freezeCurve()
{
    if (frozen_.size() >= kMaximumFrozen)
        frozen_.removeFirst();
    // The first line the curves kept still leave free.
    QList<qreal> dashes = kFrozenDashes.constFirst();
    for (const QList<qreal>& pattern : kFrozenDashes)
        if (std::none_of(frozen_.cbegin(), frozen_.cend(),
                         [&](const chart::KeptCurve& c) { return c.dashes == pattern; })) {
            dashes = pattern;
            break;
        }
    QColor dimmed =
        pattern_.experiment.isWhite() ? QColor(Qt::white) : platform::toQColor(pattern_.state.lambcolor);
    dimmed.setAlpha(kFrozenAlpha);
    const QString label = PatternTexts::setting(pattern_.setting());
    // The whole curve, the whole view's: the chart may show only a zoom's part of it.
    const std::vector<model::Sample>& samples = pattern_.whole().curve;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(samples.size()));
    for (const model::Sample& sample : samples)
        points.append({sample.xMillimetres(), static_cast<double>(sample.intensity)});
    frozen_.append({points, dimmed, label, false, PatternTexts::frozenName(label), dashes});
    showKept();
}

void ChartTools::showComparison(const QList<chart::KeptCurve>& curves, const chart::Residuals& residuals)
{
    comparison_ = curves;
    showKept();
    chart_.setResiduals(residuals);
}

void ChartTools::showPhotonHistogram(const QList<QPointF>& points)
{
    photons_.clear();
    if (!points.isEmpty())
        photons_.append(
            {points, kPhotonHistogramColour, tr("Photons détectés"), false, tr("Photons détectés")});
    showKept();
}

void ChartTools::showKept() { chart_.setKeptCurves(frozen_ + comparison_ + photons_); }

// The live intensity is the live curve's as the chart draws it: the
// sweep's samples, or a zoom's finer points.
QStringList ChartTools::readoutLines(double xMillimetres, std::optional<double> intensity,
                                     const QList<int>& nearFrozen) const
{
    // Each curve the pointer is on, by its name: frozen, or laid over from a measurement.
    QList<PatternTexts::NearCurve> near;
    const auto& kept = chart_.keptCurves();
    for (const int i : nearFrozen) {
        const chart::KeptCurve& curve = kept[i];
        const QString name = i < frozen_.size() ? PatternTexts::frozenName(curve.label) : curve.label;
        double value = chart::Chart::valueOnSegments(curve.points, xMillimetres).value_or(0);
        if (curve.dots) {
            // A measured point: the nearest one's own value.
            const auto nearest = std::min_element(
                curve.points.begin(), curve.points.end(), [&](const QPointF& p, const QPointF& q) {
                    return std::fabs(p.x() - xMillimetres) < std::fabs(q.x() - xMillimetres);
                });
            value = nearest->y();
        }
        near.append({name, value});
    }
    const QPointF shown = chart_.bottomRange();
    const double pixel = std::fabs(shown.y() - shown.x()) / std::max(1, chart_.plotArea().width());
    return PatternTexts::readout(pattern_.setting(), xMillimetres, intensity, near, readoutResolution(),
                                 pixel);
}

double ChartTools::readoutResolution() const
{
    // x as finely as the chart's view tells places apart: its pixel, or the
    // samples' step where that is finer. The pattern's lengths as finely as
    // the pixel only (PatternTexts::readout): the samples' step follows the
    // number of slits, and the spacing of one experiment reads the same
    // whatever their number.
    const QPointF shown = chart_.bottomRange();
    const double pixel = std::fabs(shown.y() - shown.x()) / std::max(1, chart_.plotArea().width());
    double resolution = pixel;
    if (const auto& s = pattern_.whole().curve; s.size() > 1)
        resolution = std::min(resolution, std::fabs(s.back().xMillimetres() - s.front().xMillimetres()) /
                                              static_cast<double>(s.size() - 1));
    return resolution;
}

QString ChartTools::spokenStep(double xMillimetres, std::optional<double> intensity,
                               const QList<int>& nearFrozen) const
{
    QList<SpokenTexts::NearCurve> near;
    const auto& kept = chart_.keptCurves();
    for (const int i : nearFrozen) {
        const chart::KeptCurve& curve = kept[i];
        const double value = chart::Chart::valueOnSegments(curve.points, xMillimetres).value_or(0);
        if (i < frozen_.size())
            near.append({SpokenTexts::CurveKind::frozen, i + 1, value});
        else if (i < frozen_.size() + comparison_.size())
            near.append(
                {curve.dots ? SpokenTexts::CurveKind::measurement : SpokenTexts::CurveKind::fit, 0, value});
    }
    return SpokenTexts::cursorStep(xMillimetres, PatternTexts::readoutDecimals(readoutResolution()),
                                   intensity, pattern_.setting().experiment().isWhite(), near);
}
