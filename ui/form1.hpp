// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "chart/chart.hpp"
#include "model/experiment.hpp"
#include "model/sample.hpp"
#include "pattern/setting.hpp"
#include "platform/form.hpp"
#include "ui_form1.h"

class ChartTools;
class ExperimentPanel;
class QTimer;
class SeriesPanel;
class MeasurementTools;
class PanelDock;
class PatternPresenter;
class PhotonDetector;
class PhotonPanel;
class Presentation;
class SlitRow;
namespace model {
struct FringePattern;
}
namespace platform {
class Announcer;
}
namespace pattern {
struct FringeFit;
}

// The main window: the chart of the intensity curve, the fringe strip under
// it, and the panel with the sliders, the slit diagram and the swatch.
class TForm1 : public platform::Form, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    chart::LineSeries* Series1;
    ChartTools* chartTools;
    // The experiment beyond the sliders, in a window of its own, closed at
    // start-up and built when first used.
    ExperimentPanel& experimentPanel();
    // The practical's series and its straight line, in a window of its
    // own, closed at start-up and built when first used.
    SeriesPanel& seriesPanel();
    // A measurement laid over the chart and fitted, with its own panel.
    MeasurementTools* measurementTools;

    void FormCreate(QObject* Sender);
    void comcalcClick(QObject* Sender);
    void abarreChange(QObject* Sender);
    void dbarreChange(QObject* Sender);
    void lambbarreChange(QObject* Sender);
    void Image1Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    // The chart menu's "Expérience…": shows the experiment's panel.
    void ExperimentClick(QObject* Sender);
    // A control of the experiment's panel changed.
    void experimentChange(QObject* Sender);
    // The chart menu's "Comparer avec une mesure…": the measurement's panel.
    void CompareClick(QObject* Sender);
    // The chart menu's "Série de mesures…": the series' panel.
    void SeriesClick(QObject* Sender);
    // "Appliquer aux curseurs": the sliders and the screen's distance move
    // to the fitted lengths that fall in their ranges, rounded; says so.
    QString applyFit(const pattern::FringeFit& fit);

    const model::Experiment& experiment() const { return experiment_; }
    // The setting the sliders and the strip give now.
    pattern::Setting setting() const;
    // Moves the sliders and the experiment to `setting` without a
    // notification (the strip's size stays the window's), shows its labels,
    // light and slit diagram, and computes its pattern once.
    void setSetting(const pattern::Setting& setting);
    // The whole view's samples of the pattern shown, left to right.
    const std::vector<model::Sample>& samples() const;

    // "Photons un par un": the strip as a detector, with its panel; built
    // when first turned on.
    void photonModeChange(QObject* Sender);
    PhotonDetector* photons() const { return photons_; }
    PhotonPanel* photonPanel() const { return photonPanel_; }

    // Full screen for a projector, at the factor that fills it.
    Presentation& presentation() { return *presentation_; }
    // What a screen reader is told without moving the focus: the new
    // pattern once a change has held still, an outcome.
    platform::Announcer& announcer() { return *announcer_; }

private:
    std::unique_ptr<PatternPresenter> presenter_;
    ExperimentPanel* experimentPanel_ = nullptr;
    SeriesPanel* seriesPanel_ = nullptr;
    Presentation* presentation_ = nullptr;
    PhotonDetector* photons_ = nullptr;
    PhotonPanel* photonPanel_ = nullptr;
    // The photons' pattern follows the one shown; their hits on the strip.
    void followWithPhotons();
    void showPhotons();
    PanelDock* panelDock_ = nullptr;  // where the panels stand
    // The chart's columns stand over the strip's.
    void alignChartWithStrip();
    void showWidth();
    void showSeparation();
    void showWavelength();
    void layConnector();
    // The chart's foot and what a screen reader is told: the experiment
    // and the pattern shown.
    void describePattern(const model::FringePattern& shown);
    // The wavelength slider's light, or the lamp's: its label, the swatch
    // and the slits' colour.
    void showLight();
    // The slit diagram: the two slits and their connector, or a row of N.
    void showSlitDiagram();
    QString separationCaption() const;

    model::Experiment experiment_;
    SlitRow* slitRow_;
    platform::Label* overlapNote_;  // over the diagram while the slits overlap
    QString footAxis_;              // the layout's foot: what the chart's axis shows
    platform::Announcer* announcer_;
    // A new pattern is told once the change that made it has held still
    // (a slider dragged or stepped): what was last told, and the wait.
    QString toldPattern_;
    QTimer* patternSettles_;
    void tellPattern();
};

extern TForm1* Form1;
