// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurement_tools.hpp"

#include <QApplication>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include "pattern/file_read.hpp"
#include "platform/dispatch.hpp"
#include "ui/chart_tools.hpp"
#include "ui/column_dialog.hpp"
#include "ui/file_problems.hpp"
#include "ui/measurement_panel.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/photo_dialog.hpp"
#include "ui/photo_reader.hpp"
#include "ui/recent_folder.hpp"
#include "ui/spoken_texts.hpp"

namespace {
// A photograph larger than this is not read: Qt's readers refuse a larger
// image than 256 MB by default, and a camera's file is far smaller.
constexpr std::size_t kLargestPhotoBytes = std::size_t{256} << 20;

// A fit that runs longer than this shows its progress and a way to stop
// it; a shorter one comes and goes without the panel flickering.
constexpr int kProgressDelayMilliseconds = 200;

}  // namespace

MeasurementTools::MeasurementTools(ChartTools& chartTools, ShownPattern pattern, QWidget* window)
    : QObject(window), chartTools_(chartTools), pattern_(std::move(pattern)), window_(window),
      runner_(new FitRunner(this))
{
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(window_, tr("Comparer avec une mesure"), recentFolder(),
                                            tr("Mesures (*.csv *.txt *.dat *.png *.jpg *.jpeg);;"
                                               "Fichiers de mesure (*.csv *.txt *.dat);;"
                                               "Photographies (*.png *.jpg *.jpeg);;Tous les fichiers (*)"));
    };
    askProfile = [this](const QImage& photo, const QString& name) -> std::optional<PhotoProfile> {
        photoDialog().setPhoto(photo, name);
        if (photoDialog().exec() != QDialog::Accepted || !photoDialog().profile())
            return std::nullopt;
        return PhotoProfile{*photoDialog().profile(), photoDialog().profileMarks()};
    };
    askColumns = [this](const QString& name, const pattern::ReadDetail& columns,
                        const QString& why) -> std::optional<pattern::ReadOptions> {
        columnDialog().setColumns(name, columns.columnCount, columns.headers, why);
        if (columnDialog().exec() != QDialog::Accepted)
            return std::nullopt;
        return columnDialog().chosen();
    };
    fitter = [](const pattern::Measurement& measurement, const pattern::FringeFitSetup& setup,
                const pattern::FitControl& control) {
        return pattern::fitFringes(measurement, setup, control);
    };
    readText = [](std::string_view text, const pattern::ReadOptions& columns) {
        return pattern::readMeasurement(text, columns);
    };

    progressDelay_.setSingleShot(true);
    progressDelay_.setInterval(kProgressDelayMilliseconds);
    using platform::connectHandler;
    connectHandler(&progressDelay_, &QTimer::timeout, [this](QObject*) {
        if (!runner_->running())
            return;
        panel().showFitProgress(progress_);
        panel().showFitRunning(true);
    });
    connect(runner_, &FitRunner::progressed, this, [this](double fraction) {
        progress_ = fraction;
        if (panel_ && panel_->showsFitRunning())
            panel_->showFitProgress(fraction);
    });
    connect(runner_, &FitRunner::finished, this,
            [this](const pattern::FringeFit& fit, const pattern::FringeFitSetup& setup) {
                platform::dispatch([&](QObject*) { fitFinished(fit, setup); }, this);
            });
    // Quitting while a fit runs: it stops, and its thread ends, before the
    // windows it would report to go.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { runner_->cancelAndWait(); });
}

MeasurementTools::~MeasurementTools() { runner_->cancelAndWait(); }

MeasurementPanel& MeasurementTools::panel()
{
    if (panel_)
        return *panel_;
    panel_ = new MeasurementPanel(window_);
    using platform::connectHandler;
    connectHandler(panel_, &MeasurementPanel::openRequested, [this](QObject*) { askAndOpen(); });
    connectHandler(panel_, &MeasurementPanel::fitRequested, [this](QObject*) { fit(); });
    connectHandler(panel_, &MeasurementPanel::cancelRequested, [this](QObject*) { cancelFit(); });
    connectHandler(panel_, &MeasurementPanel::applyRequested, [this](QObject*) { applyFit(); });
    connectHandler(panel_, &MeasurementPanel::residualsToggled,
                   [this](QObject*) { showResiduals(panel_->residualsBox->isChecked()); });
    connectHandler(panel_, &MeasurementPanel::removeRequested, [this](QObject*) { remove(); });
    connectHandler(panel_, &MeasurementPanel::heldChanged, [this](QObject*) { experimentChanged(); });
    connectHandler(panel_, &MeasurementPanel::columnsChanged, [this](QObject*) { columnsChanged(); });
    // A fit asked for in the panel ends with it.
    connectHandler(panel_, &MeasurementPanel::closed, [this](QObject*) { cancelFit(); });
    panel_->showWindowLengths(windowLengths());
    return *panel_;
}

ColumnDialog& MeasurementTools::columnDialog()
{
    if (!columnDialog_)
        columnDialog_ = new ColumnDialog(window_);
    return *columnDialog_;
}

PhotoDialog& MeasurementTools::photoDialog()
{
    if (!photoDialog_)
        photoDialog_ = new PhotoDialog(window_);
    return *photoDialog_;
}

void MeasurementTools::showPanel()
{
    // Opened, the panel takes the keyboard; already open, it only comes
    // into view, and the keys typed next go on where they were going.
    const bool open = panel().isVisible();
    if (showBesideWindow)
        showBesideWindow(panel());
    else
        panel().show();
    panel().raise();
    if (!open)
        panel().activateWindow();
    if (!comparison_.holdsMeasurement())
        askAndOpen();
}

void MeasurementTools::askAndOpen()
{
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    rememberFolderOf(path);
    open(path);
}

std::optional<MeasurementTools::Source> MeasurementTools::read(const QString& path,
                                                               const pattern::ReadOptions& columns)
{
    // Why a file cannot be read, said in the interface's language.
    const auto refused = [](const QString& why) {
        return Source{pattern::MeasurementRead{std::nullopt, why.toStdString(), {}, {}}, {}, {}};
    };
    const bool photograph = isPhotoPath(path);
    pattern::FileRead file = pattern::readFile(
        path.toStdString(), photograph ? kLargestPhotoBytes : pattern::kLargestMeasurementBytes,
        pattern::Pipes::refused);
    if (file.failure.failed())
        return refused(FileProblems::failure(file.failure));
    if (photograph) {
        if (file.tooLarge)
            return refused(tr("La photographie dépasse 256 Mio\u202F: elle n'est pas lue."));
        QImage photo;
        QString unreadable;
        {
            // The bytes read, not copied.
            QByteArray bytes =
                QByteArray::fromRawData(file.contents.data(), static_cast<qsizetype>(file.contents.size()));
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer);
            photo = reader.read();
            unreadable =
                reader.errorString();  // Qt's own words, in the language of its installed translation
        }
        // The file's bytes go before the marks are asked for: the decoded
        // image is all the photograph the dialog needs.
        std::string().swap(file.contents);
        if (photo.isNull())
            return refused(unreadable);
        std::optional<PhotoProfile> profile = askProfile(photo, QFileInfo(path).fileName());
        if (!profile)
            return std::nullopt;
        return Source{
            pattern::MeasurementRead{std::move(profile->measurement), {}, {}, {}}, profile->marks, {}};
    }
    if (file.tooLarge)
        return Source{pattern::refusedRead(pattern::ReadProblem::tooLarge), {}, {}};
    pattern::MeasurementRead got = readText(file.contents, columns);
    // The file's columns as the reader counted them, read or refused.
    std::optional<std::size_t> count;
    if (got.measurement && got.measurement->columns)
        count = got.measurement->columns->count;
    else if (got.detail.columnCount > 0)
        count = got.detail.columnCount;
    return Source{std::move(got), {}, count};
}

namespace {
// Refusals that a choice of columns answers: the header names none, or
// several, for a role.
bool columnsToChoose(const pattern::MeasurementRead& read)
{
    using P = pattern::ReadProblem;
    switch (read.problem) {
    case P::noPosition:
    case P::twoPositions:
    case P::noIntensity:
    case P::twoIntensities:
    case P::twoSigmas:
    case P::unnamedColumns:
        return read.detail.columnCount >= 2;
    default:
        return false;
    }
}
}  // namespace

void MeasurementTools::open(const QString& path)
{
    std::optional<Source> got = read(path, {});
    if (!got)
        return;  // the marks' dialog was cancelled: nothing changes
    pattern::ReadOptions chosen;
    if (!got->read.measurement && columnsToChoose(got->read) && askColumns) {
        // The header leaves the columns open: asked, then read with them.
        const std::optional<pattern::ReadOptions> asked =
            askColumns(QFileInfo(path).fileName(), got->read.detail, PatternTexts::readProblem(got->read));
        if (!asked)
            return;  // cancelled: nothing changes
        chosen = *asked;
        got = read(path, chosen);
        if (!got)
            return;
    }
    if (!got->read.measurement) {
        tellRefused(path, got->read.problem == pattern::ReadProblem::none
                              ? QString::fromStdString(got->read.error)
                              : PatternTexts::readProblem(got->read));
        return;
    }
    takeFrom(path, std::move(*got));
    // The columns chosen stand in the panel, to be chosen again there.
    if (chosen.positionColumn != 0) {
        columns_ = chosen;
        panel().showColumns(fileColumns_, columns_);
    }
}

QString MeasurementTools::load(const QString& path)
{
    if (isPhotoPath(path))
        return tr("une photographie se compare depuis la fenêtre, où l'on trace la ligne et l'échelle");
    std::optional<Source> got = read(path, {});
    if (!got->read.measurement)
        return got->read.problem == pattern::ReadProblem::none ? QString::fromStdString(got->read.error)
                                                               : PatternTexts::readProblem(got->read);
    takeFrom(path, std::move(*got));
    return {};
}

void MeasurementTools::takeFrom(const QString& path, Source source)
{
    photoMarks_ = source.marks;
    path_ = photoMarks_ ? QString() : path;
    fileColumns_ = source.columns;
    columns_ = {};
    take(std::move(*source.read.measurement), QFileInfo(path).fileName());
}

void MeasurementTools::tellRefused(const QString& path, const QString& why) const
{
    // Over the panel when it shows, so that the keyboard comes back to it.
    QWidget* over = panel_ && panel_->isVisible() ? static_cast<QWidget*>(panel_) : window_;
    QMessageBox::warning(over, tr("Comparer avec une mesure"),
                         tr("%1 n'a pas été chargé\u202F; ce que montre la courbe reste tel quel.\n%2")
                             .arg(PatternTexts::shownPath(path), why));
}

void MeasurementTools::take(pattern::Measurement measurement, const QString& name)
{
    // A fit of the measurement before is of no use now.
    cancelFit();
    // The held lengths start from what the window shows, and follow it.
    panel().followSliders();
    panel().showWindowLengths(windowLengths());
    panel().showMeasurementKind(measurement.hasSigma);
    panel().showColumns(fileColumns_, columns_);
    comparison_.setMeasurement(std::move(measurement), name, panel().setup(pattern_.experiment));
    stale_ = {};
    applied_.clear();
    readProblem_.clear();
    showComparison();
    announce(
        SpokenTexts::measurementRead(name, static_cast<qsizetype>(comparison_.measurement().points.size())));
    // The keyboard goes where the work goes on: the panel, not the window
    // the file dialog came back to.
    takeTheKeys();
}

void MeasurementTools::takeTheKeys()
{
    if (!panel().isVisible())
        return;
    panel().raise();
    panel().activateWindow();
    if (panel().isAncestorOf(QApplication::focusWidget()))
        return;
    // Its first control that Tab reaches.
    QWidget* control = &panel();
    do
        control = control->nextInFocusChain();
    while (control != &panel() && !(panel().isAncestorOf(control) && control->isVisible() &&
                                    control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)));
    if (control != &panel())
        control->setFocus(Qt::TabFocusReason);
}

void MeasurementTools::columnsChanged()
{
    if (path_.isEmpty())
        return;
    const pattern::ReadOptions chosen = panel().columns();
    std::optional<Source> got = read(path_, chosen);
    if (!got || !got->read.measurement) {
        // The columns as they were, and the measurement with them.
        const QString why = !got ? QString()
                            : got->read.problem == pattern::ReadProblem::none
                                ? QString::fromStdString(got->read.error)
                                : PatternTexts::readProblem(got->read);
        readProblem_ =
            tr("Avec ces colonnes, la mesure ne se lit pas\u202F; elle reste celle d'avant.\n%1").arg(why);
        panel().showColumns(fileColumns_, columns_);
        showPanelState();
        return;
    }
    const QString path = path_;
    takeFrom(path, std::move(*got));
    columns_ = chosen;
    panel().showColumns(fileColumns_, columns_);
}

QString MeasurementTools::source() const
{
    return tr("%1, %2 points").arg(comparison_.name()).arg(comparison_.measurement().points.size());
}

HeldLengths MeasurementTools::windowLengths() const
{
    const pattern::Setting now = pattern_.setting();
    return {static_cast<double>(now.widthMicrometres), static_cast<double>(now.separationMicrometres),
            static_cast<double>(now.wavelengthNanometres), static_cast<double>(now.distanceCentimetres)};
}

void MeasurementTools::fit()
{
    if (!comparison_.holdsMeasurement())
        return;
    // The experiment as it is at the click, and a hold on the measurement:
    // the fit reads nothing of the window's while it runs.
    followExperiment();
    runner_->start(comparison_.sharedMeasurement(), panel().setup(pattern_.experiment), fitter);
    progress_.reset();
    progressDelay_.start();
}

void MeasurementTools::cancelFit()
{
    runner_->cancel();
    progressDelay_.stop();
    progress_.reset();
    if (panel_)
        panel_->showFitRunning(false);
}

void MeasurementTools::fitFinished(const pattern::FringeFit& fit, const pattern::FringeFitSetup& setup)
{
    progressDelay_.stop();
    progress_.reset();
    panel().showFitRunning(false);
    if (fit.cancelled)
        return;  // stopped before it found anything: the previous fit stands
    comparison_.setFit(fit, setup);
    applied_.clear();
    if (fit.converged)
        panel().showFitted(fit);
    // The experiment may have changed while it ran: then it comes stale.
    followExperiment();
    showComparison();
    announce(SpokenTexts::fitOutcome(fit));
}

void MeasurementTools::applyFit()
{
    const auto& fitted = comparison_.fitted();
    if (!fitted || !fitted->converged || fitStale() || !applyToWindow)
        return;
    const pattern::FringeFit fit = *fitted;
    applied_ = applyToWindow(fit);
    followExperiment();
    showComparison();
}

void MeasurementTools::showResiduals(bool shown)
{
    residualsShown_ = shown;
    showComparison();
}

void MeasurementTools::remove()
{
    cancelFit();
    comparison_.clear();
    stale_ = {};
    path_.clear();
    fileColumns_.reset();
    photoMarks_.reset();
    readProblem_.clear();
    applied_.clear();
    if (panel_)
        panel_->showColumns(std::nullopt, {});
    showComparison();
}

bool MeasurementTools::followExperiment()
{
    const bool wasStale = fitStale();
    panel().showWindowLengths(windowLengths());
    stale_ = comparison_.holdsMeasurement() && comparison_.fitted()
                 ? changeSince(comparison_.fitMadeFor(), pattern_.experiment, panel().heldLengths())
                 : FitChange{};
    if (fitStale() && !wasStale)
        applied_.clear();
    return fitStale() != wasStale;
}

void MeasurementTools::experimentChanged()
{
    // No panel yet: no measurement, nothing follows.
    if (!panel_)
        return;
    // The chart is laid out again only when the fit's curve comes or goes.
    if (followExperiment())
        showComparison();
    else
        showPanelState();
}

void MeasurementTools::showComparison()
{
    const bool holds = comparison_.holdsMeasurement();
    const auto& fitted = comparison_.fitted();
    const bool current = fitted && fitted->converged && !fitStale();
    const QString measuredName = holds ? PatternTexts::measured(comparison_.name()) : QString();
    chartTools_.showComparison(
        comparison_.curves(measuredName, current ? PatternTexts::fitted(*fitted) : QString(), current),
        residualsShown_ ? comparison_.residuals(tr("Résidus\u202F: mesure − ajustement"), current)
                        : chart::Residuals{});
    showPanelState();
}

void MeasurementTools::showPanelState()
{
    const bool holds = comparison_.holdsMeasurement();
    const auto& fitted = comparison_.fitted();
    const bool current = fitted && fitted->converged && !fitStale();
    panel().showSource(holds ? source() : QString());
    panel().showState(pattern_.experiment, holds, current);
    // What a photograph's profile was read with, and what it assumes; or
    // which columns of a file and in which unit.
    QString photo;
    if (photoMarks_)
        photo = PatternTexts::photoScale(*photoMarks_) + QLatin1Char('\n') + PatternTexts::photoAssumption();
    else if (holds && comparison_.measurement().columns)
        photo = PatternTexts::columnsRead(*comparison_.measurement().columns);
    QString report;
    if (holds && fitted) {
        // The report counts the points itself.
        report = PatternTexts::fitReport(*fitted, comparison_.name(), photo);
        if (fitStale())
            report =
                PatternTexts::staleFit(comparison_.fitMadeFor(), stale_) + QStringLiteral("\n\n") + report;
        else if (!applied_.isEmpty())
            report += QLatin1Char('\n') + applied_;
    } else if (holds) {
        report = tr("Choisissez les longueurs libres, puis « Ajuster ».");
        if (!photo.isEmpty())
            report += QLatin1Char('\n') + photo;
    }
    if (!readProblem_.isEmpty())
        report = readProblem_ + QStringLiteral("\n\n") + report;
    panel().showReport(report);
}
