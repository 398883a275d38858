// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools.hpp"

#include <algorithm>
#include <cmath>

#include "chart/chart.hpp"
#include "chart/segments.hpp"
#include "model/pattern_scales.hpp"
#include "model/sweep.hpp"
#include "platform/colour.hpp"
#include "platform/dispatch.hpp"
#include "ui/pattern_texts.hpp"

namespace {

// Marks under the curve, in colours the curves do not use at full strength.
const QColor kEnvelopeZeroColour(150, 150, 150);
const QColor kBrightFringeColour(0, 170, 150);
const QColor kSlitZeroColour(200, 120, 40);
// Frozen curves are dimmed: the live curve stays the one that catches the eye.
constexpr int kFrozenAlpha = 140;

}  // namespace

ChartTools::ChartTools(chart::Chart& chart, platform::Image& strip, ShownPattern pattern, QObject* parent)
    : QObject(parent), chart_(chart), pattern_(pattern), exports_(std::make_unique<ChartExport>(chart, strip, pattern))
{
    chart.setContextMenuPolicy(Qt::ActionsContextMenu);
    resetZoom = addAction(tr("Réinitialiser le zoom"), QKeySequence(Qt::CTRL | Qt::Key_0));
    addSeparator();
    showExperiment = addAction(tr("Expérience…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    compareMeasurement = addAction(tr("Comparer avec une mesure…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    showMarks = addAction(tr("Repères théoriques"), QKeySequence(Qt::CTRL | Qt::Key_M));
    showMarks->setCheckable(true);
    showSlitZeros = addAction(tr("Zéros entre les franges (N fentes)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    showSlitZeros->setCheckable(true);
    freeze = addAction(tr("Figer la courbe"), QKeySequence(Qt::CTRL | Qt::Key_F));
    clearFrozen = addAction(tr("Effacer les courbes figées"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    addSeparator();
    copyPicture = addAction(tr("Copier l'image"), QKeySequence::Copy);
    savePictureAs = addAction(tr("Enregistrer l'image…"), QKeySequence::Save);
    exportData = addAction(tr("Exporter les données (CSV)…"), QKeySequence(Qt::CTRL | Qt::Key_E));
    exportDataFrench =
        addAction(tr("Exporter les données (CSV, tableur français)…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));

    using platform::connectHandler;
    connectHandler(resetZoom, &QAction::triggered, [this](QObject*) { chart_.restoreAxes(); });
    connectHandler(showMarks, &QAction::toggled, [this](QObject*) { updateMarks(); });
    connectHandler(showSlitZeros, &QAction::toggled, [this](QObject*) { updateMarks(); });
    connectHandler(freeze, &QAction::triggered, [this](QObject*) { freezeCurve(); });
    connectHandler(clearFrozen, &QAction::triggered, [this](QObject*) {
        frozen_.clear();
        showKept();
    });
    connectHandler(copyPicture, &QAction::triggered, [this](QObject*) { exports_->copyPicture(); });
    connectHandler(savePictureAs, &QAction::triggered, [this](QObject*) { exports_->askAndSavePicture(); });
    connectHandler(exportData, &QAction::triggered,
                   [this](QObject*) { exports_->askAndExportCsv(pattern::CsvStyle::plain); });
    connectHandler(exportDataFrench, &QAction::triggered,
                   [this](QObject*) { exports_->askAndExportCsv(pattern::CsvStyle::french); });

    chart.setReadoutText(
        [this](const chart::Readout::Place& place) { return readoutLines(place.x, place.nearKeptCurves); });
}

QAction* ChartTools::addAction(const QString& text, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, &chart_);
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    // Anywhere in the main window.
    action->setShortcutContext(Qt::WindowShortcut);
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
    QColor dimmed = pattern_.experiment.isWhite() ? QColor(Qt::white) : platform::toQColor(pattern_.state.lambcolor);
    dimmed.setAlpha(kFrozenAlpha);
    const QString label = PatternTexts::setting(pattern_.setting());
    frozen_.append({chart_.series()->points(), dimmed, label, false, PatternTexts::frozenName(label)});
    showKept();
}

void ChartTools::showComparison(const QList<chart::KeptCurve>& curves, const chart::Residuals& residuals)
{
    comparison_ = curves;
    showKept();
    chart_.setResiduals(residuals);
}

void ChartTools::showKept() { chart_.setKeptCurves(frozen_ + comparison_); }

// The live intensity is read from the sweep's own samples, on the same
// segments the chart draws between them.
QStringList ChartTools::readoutLines(double xMillimetres, const QList<int>& nearFrozen) const
{
    const std::optional<double> intensity =
        chart::valueOnSegments(pattern_.samples, xMillimetres, [](const model::Sample& s) { return s.xMillimetres(); },
                               [](const model::Sample& s) { return static_cast<double>(s.intensity); });
    // Each curve the pointer is on, by its name: frozen, or laid over from a measurement.
    QList<PatternTexts::NearCurve> near;
    const auto& kept = chart_.keptCurves();
    for (const int i : nearFrozen) {
        const chart::KeptCurve& curve = kept[i];
        const QString name = i < frozen_.size() ? PatternTexts::frozenName(curve.label) : curve.label;
        double value = chart::Chart::valueOnSegments(curve.points, xMillimetres).value_or(0);
        if (curve.dots) {
            // A measured point: the nearest one's own value.
            const auto nearest = std::min_element(curve.points.begin(), curve.points.end(), [&](const QPointF& p, const QPointF& q) {
                return std::fabs(p.x() - xMillimetres) < std::fabs(q.x() - xMillimetres);
            });
            value = nearest->y();
        }
        near.append({name, value});
    }
    // As finely as the chart's view tells places apart: its pixel, or the
    // samples' step where that is finer.
    const QPointF shown = chart_.bottomRange();
    double resolution = std::fabs(shown.y() - shown.x()) / std::max(1, chart_.plotArea().width());
    if (const auto& s = pattern_.samples; s.size() > 1)
        resolution = std::min(resolution, std::fabs(s.back().xMillimetres() - s.front().xMillimetres()) / static_cast<double>(s.size() - 1));
    return PatternTexts::readout(pattern_.setting(), xMillimetres, intensity, near, resolution);
}
