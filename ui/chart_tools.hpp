// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QObject>
#include <memory>
#include <optional>

#include "chart/plot_view.hpp"
#include "ui/chart_export.hpp"
#include "ui/shown_pattern.hpp"

namespace chart {
class Chart;
}
namespace platform {
class Image;
}

// The teaching tools on the main window's chart, all in its context menu
// (a right click, or Shift+F10 or the Menu key anywhere in the window):
// the readout under the pointer, theory marks, frozen curves for
// comparison, and the picture and data taken out of the window. Nothing
// here changes the live curve, the strip or the slit diagram.
class ChartTools : public QObject {
    Q_OBJECT
public:
    ChartTools(chart::Chart& chart, platform::Image& strip, ShownPattern pattern, QObject* parent);

    // After each sweep: the marks follow the new setting.
    void patternChanged();

    // The kept curves at most; the oldest goes first. Each has its own dashes.
    static constexpr int kMaximumFrozen = 3;

    ChartExport& exports() { return *exports_; }
    const ShownPattern& shownPattern() const { return pattern_; }

    // A measurement and what was laid over it (its points, its fit) beside
    // the frozen curves, and the residuals at the chart's foot.
    void showComparison(const QList<chart::KeptCurve>& curves, const chart::Residuals& residuals);
    // The photons' histogram scaled to the curve, over the kept curves; none when empty.
    void showPhotonHistogram(const QList<QPointF>& points);

    QAction* resetZoom;
    QAction* zoomIn;
    QAction* zoomOut;
    QAction* panLeft;
    QAction* panRight;
    QAction* showExperiment;
    QAction* compareMeasurement;
    QAction* showSeries;
    // The strip as a detector of photons arriving one by one: off at start-up.
    QAction* photonMode;
    QAction* showMarks;
    QAction* showSlitZeros;
    QAction* freeze;
    QAction* clearFrozen;
    QAction* copyPicture;
    QAction* savePictureAs;
    // The setting written under every picture taken out (on at start-up).
    QAction* pictureCaption;
    QAction* exportData;
    QAction* exportDataFrench;
    // The window full screen at the scale that fills it, and its high-contrast look.
    QAction* presentationMode;
    QAction* highContrast;

    // The menu as Shift+F10 or the Menu key open it: at the chart's
    // keyboard cursor while it shows, else amid the plotting area.
    void openMenuFromKeys();

private:
    QAction* addAction(const QString& text, const QKeySequence& shortcut,
                       Qt::ShortcutContext context = Qt::WindowShortcut);
    void addSeparator();
    void updateMarks();
    void freezeCurve();
    QStringList readoutLines(double xMillimetres, std::optional<double> intensity,
                             const QList<int>& nearFrozen) const;
    // The cursor's step as a screen reader says it.
    QString spokenStep(double xMillimetres, std::optional<double> intensity,
                       const QList<int>& nearFrozen) const;
    // How finely the readout tells places apart: the view's pixel, or the
    // samples' step where finer.
    double readoutResolution() const;
    // The chart's kept curves: the frozen ones, then the comparison's.
    void showKept();

    chart::Chart& chart_;
    QList<chart::KeptCurve> frozen_;
    QList<chart::KeptCurve> comparison_;
    QList<chart::KeptCurve> photons_;
    ShownPattern pattern_;
    std::unique_ptr<ChartExport> exports_;
};
