// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string_view>

#include "fit/fringe_fit.hpp"
#include "pattern/photo_profile.hpp"
#include "ui/comparison.hpp"
#include "ui/fit_change.hpp"
#include "ui/fit_runner.hpp"
#include "ui/shown_pattern.hpp"

class ChartTools;
class ColumnDialog;
class MeasurementPanel;
class PhotoDialog;
class QWidget;

// A photograph's profile and the marks it was read with.
struct PhotoProfile {
    pattern::Measurement measurement;
    pattern::ProfileRequest marks;
};

// A measurement brought to the window: read from a sensor's file or from
// a photograph, laid over the chart, fitted, and its fit applied to the
// sliders. Bad input is told in a message box and leaves the chart as it
// was, the previous measurement kept.
//
// The fit is always of the experiment the window shows: its slits, light,
// lambda and D, and a and d as the panel holds them (their sliders, or a
// value typed in). A fit made for an experiment that has since changed in
// any of these is stale: its curve is no longer drawn, it cannot be
// applied, and the report says what it was made for. It runs on a thread
// of its own (FitRunner): the window goes on meanwhile, a bar shows its
// progress once it has run 0.2 s, and it can be cancelled, which leaves
// the previous fit as it was.
class MeasurementTools : public QObject {
    Q_OBJECT
public:
    MeasurementTools(ChartTools& chartTools, ShownPattern pattern, QWidget* window);
    // A fit still running is stopped and waited for.
    ~MeasurementTools() override;

    // The panel and the photograph's marks, built when first used: the
    // window starts without them.
    // The panel, when it shows, takes the keyboard: on its first control
    // unless one of its own has it.
    void takeTheKeys();
    // Tells a screen reader, without moving the focus (the window sets it).
    std::function<void(const QString&)> announce = [](const QString&) {};
    MeasurementPanel& panel();
    PhotoDialog& photoDialog();
    ColumnDialog& columnDialog();

    // The chart menu's entry: the panel, and at once the file chooser when
    // no measurement is held yet.
    void showPanel();
    void askAndOpen();
    // A CSV or text file read at once; a photograph through its marks.
    void open(const QString& path);
    // A CSV or text file read without asking anything; why not, else empty.
    QString load(const QString& path);
    // Starts a fit of the experiment as it is now, replacing one running.
    void fit();
    // The running fit stopped; the previous fit, if any, stays as it was.
    void cancelFit();
    void applyFit();
    void showResiduals(bool shown);
    void remove();
    // The experiment changed (a slider, the screen's distance, the slits,
    // the light): the panel's held lengths follow it, and a fit made for
    // another experiment is stale.
    void experimentChanged();

    const Comparison& comparison() const { return comparison_; }
    bool fitRunning() const { return runner_->running(); }
    // The fit held is of another experiment than the window's now.
    bool fitStale() const { return stale_.any(); }

    // Asks which file to open; empty: cancelled. A file dialog; tests put
    // their own answer here.
    std::function<QString()> chooseFile;
    // Asks for the marks on a photograph and reads its profile; none:
    // cancelled. The marks' dialog; tests put their own answer here.
    std::function<std::optional<PhotoProfile>(const QImage& photo, const QString& name)> askProfile;
    // Asks which columns hold what, where the file's header leaves it
    // open: the file's name, its columns and their headers, and why; none:
    // cancelled. The columns' dialog; tests put their own answer here.
    std::function<std::optional<pattern::ReadOptions>(const QString& name, const pattern::ReadDetail& columns,
                                                      const QString& why)>
        askColumns;
    // Sets the window's controls to a fit; says what it did.
    std::function<QString(const pattern::FringeFit& fit)> applyToWindow;
    // Shows the panel where the window keeps its panels (beside it, or in
    // the presentation's column); shown where it is without.
    std::function<void(QDialog& panel)> showBesideWindow;
    // The fit itself, run on the fit's thread: the fit library's; tests
    // put their own here, to follow or hold it.
    FitRunner::Fitter fitter;
    // Reads a measurement file's text with the columns chosen: the
    // library's reader; tests put their own here.
    std::function<pattern::MeasurementRead(std::string_view text, const pattern::ReadOptions& columns)>
        readText;

private:
    // What a file gave: its measurement or what is wrong with it, and the
    // photograph's marks or the file's number of columns.
    struct Source {
        pattern::MeasurementRead read;
        std::optional<pattern::ProfileRequest> marks;
        std::optional<std::size_t> columns;
    };
    // The file's measurement, or what is wrong with it; a photograph's
    // profile when the marks were given; nothing when cancelled.
    std::optional<Source> read(const QString& path, const pattern::ReadOptions& columns);
    // Where a new measurement came from, then the measurement itself.
    void takeFrom(const QString& path, Source source);
    void take(pattern::Measurement measurement, const QString& name);
    void tellRefused(const QString& path, const QString& why) const;
    // The file read again with the columns the panel chooses.
    void columnsChanged();
    void fitFinished(const pattern::FringeFit& fit, const pattern::FringeFitSetup& setup);
    // The panel's held lengths and whether the fit still holds, after a
    // change of the experiment or of what the panel holds; true when the
    // fit's state changed.
    bool followExperiment();
    HeldLengths windowLengths() const;
    // The chart, the panel's state and its report follow the comparison.
    void showComparison();
    // The panel alone: what the chart shows is unchanged.
    void showPanelState();
    QString source() const;

    ChartTools& chartTools_;
    ShownPattern pattern_;
    QWidget* window_;
    MeasurementPanel* panel_ = nullptr;
    PhotoDialog* photoDialog_ = nullptr;
    ColumnDialog* columnDialog_ = nullptr;
    FitRunner* runner_;
    QTimer progressDelay_;
    std::optional<double> progress_;  // the running fit's, as last said
    Comparison comparison_;
    FitChange stale_;
    // Where the measurement was read from, for the columns: a file's path
    // and its number of columns; a photograph's marks.
    QString path_;
    std::optional<std::size_t> fileColumns_;
    pattern::ReadOptions columns_;
    std::optional<pattern::ProfileRequest> photoMarks_;
    QString readProblem_;  // why the file could not be read again with other columns
    bool residualsShown_ = false;
    QString applied_;  // what applying the fit did, for the report
};
