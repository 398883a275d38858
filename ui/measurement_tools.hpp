// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "pattern/fringe_fit.hpp"
#include "ui/comparison.hpp"
#include "ui/shown_pattern.hpp"

class ChartTools;
class MeasurementPanel;
class PhotoDialog;
class QWidget;

// A measurement brought to the window: read from a sensor's file or from
// a photograph, laid over the chart, fitted, and its fit applied to the
// sliders. Bad input is told in a message box and leaves the chart as it
// was, the previous measurement kept.
class MeasurementTools : public QObject {
    Q_OBJECT
public:
    MeasurementTools(ChartTools& chartTools, ShownPattern pattern, QWidget* window);

    // The panel and the photograph's marks, built when first used: the
    // window starts without them.
    MeasurementPanel& panel();
    PhotoDialog& photoDialog();

    // The chart menu's entry: the panel, and at once the file chooser when
    // no measurement is held yet.
    void showPanel();
    void askAndOpen();
    // A CSV or text file read at once; a photograph through its marks.
    void open(const QString& path);
    // A CSV or text file read without asking anything; why not, else empty.
    QString load(const QString& path);
    void fit();
    void applyFit();
    void showResiduals(bool shown);
    void remove();
    // The experiment changed: a fit made for other slits or another light
    // no longer holds (one at another distance does: it has its own D).
    void experimentChanged();

    const Comparison& comparison() const { return comparison_; }

    // Asks which file to open; empty: cancelled. A file dialog; tests put
    // their own answer here.
    std::function<QString()> chooseFile;
    // Asks for the marks on a photograph and reads its profile; none:
    // cancelled. The marks' dialog; tests put their own answer here.
    std::function<std::optional<pattern::Measurement>(const QImage& photo, const QString& name)> askProfile;
    // Sets the window's controls to a fit; says what it did.
    std::function<QString(const pattern::FringeFit& fit)> applyToWindow;

private:
    // The file's measurement, or what is wrong with it; a photograph's
    // profile when the marks were given; nothing when cancelled.
    std::optional<pattern::MeasurementRead> read(const QString& path);
    void take(pattern::Measurement measurement, const QString& name, bool fromPhoto);
    void tellRefused(const QString& path, const QString& why) const;
    // The chart, the panel's state and its report follow the comparison.
    void showComparison();
    QString source() const;

    ChartTools& chartTools_;
    ShownPattern pattern_;
    QWidget* window_;
    MeasurementPanel* panel_ = nullptr;
    PhotoDialog* photoDialog_ = nullptr;
    Comparison comparison_;
    model::Experiment placedIn_;  // the slits and light of the placement and fit
    bool fromPhoto_ = false;
    bool residualsShown_ = false;
    QString applied_;  // what applying the fit did, for the report
};
