// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.hpp"

#include <QCheckBox>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "fit/fringe_fit.hpp"
#include "model/colour.hpp"
#include "model/fringe_pattern.hpp"
#include "model/state.hpp"
#include "platform/announcer.hpp"
#include "platform/bitmap.hpp"
#include "platform/colour.hpp"
#include "ui/applied_fit.hpp"
#include "ui/chart_tools.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form2.hpp"
#include "ui/fringe_model.hpp"
#include "ui/homepage.hpp"
#include "ui/measurement_tools.hpp"
#include "ui/panel_dock.hpp"
#include "ui/pattern_presenter.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/photon_detector.hpp"
#include "ui/photon_panel.hpp"
#include "ui/presentation.hpp"
#include "ui/series_panel.hpp"
#include "ui/slit_diagram.hpp"
#include "ui/slit_row.hpp"

TForm1* Form1 = nullptr;

namespace {
// A photon's dot in presentation mode, in the strip's pixels (each shown
// at the presentation's factor): large enough for the back of a room.
constexpr int kPresentedDot = 2;
// In the layout's units, whatever the factor the window is shown at.
void setLeft(platform::Form& form, QWidget* control, int left)
{
    form.setLayoutGeometry(
        control, form.layoutGeometry(control).translated(left - form.layoutGeometry(control).x(), 0));
}
void setWidth(platform::Form& form, QWidget* control, int width)
{
    QRect geometry = form.layoutGeometry(control);
    geometry.setWidth(width);
    form.setLayoutGeometry(control, geometry);
}

// Where the row of N slits is drawn in the panel: between the separation's
// label and the "Calculer" button, about the two-slit diagram's axis.
const QRect kSlitRowArea(236, 1, 254, 76);
// Kept free between the slit labels' text and the row of slits.
constexpr int kLabelGap = 4;
// That the slits overlap, over the diagram's slits: right of the "a" over
// the left slit wherever it stands (333 at most, 6 wide), left of "Calculer".
const QPoint kOverlapNotePlace(345, 1);
const QColor kWhiteLight(Qt::white);
// How long a change holds still before a screen reader hears the new
// pattern: a dragged or stepped slider is told once it rests.
constexpr int kPatternSettlesMilliseconds = 500;
}  // namespace

TForm1::TForm1(QWidget* parent) : platform::Form(parent)
{
    setupUi(this);
    finishLayout();
    centreWhenFirstShown();
    announcer_ = new platform::Announcer(this);
    patternSettles_ = new QTimer(this);
    patternSettles_->setSingleShot(true);
    patternSettles_->setInterval(kPatternSettlesMilliseconds);
    connect(patternSettles_, &QTimer::timeout, this, &TForm1::tellPattern);
    Series1 = Chart1->series();
    // The chart's fixed axis shows the stretch of screen the strip paints,
    // each position standing above the strip column that paints it.
    Chart1->setBottomMinimum(-model::kViewHalfWidthMillimetres);
    Chart1->setBottomMaximum(model::kViewHalfWidthMillimetres);
    alignChartWithStrip();
    // Assistive technologies read the positions as the labels show them.
    abarre->setValueText([](int p) { return PatternTexts::micrometres(p); });
    dbarre->setValueText([](int p) { return PatternTexts::micrometres(p); });
    lambbarre->setValueText(PatternTexts::nanometres);
    // ... and their values as the quantities they set, in their units.
    lambbarre->setQuantity(model::wavelengthNanometres, model::wavelengthPosition);
    // The keys go to the first slider from the start.
    abarre->setFocus();
    presenter_ = std::make_unique<PatternPresenter>(*Series1, *pic, fringeModel);
    chartTools = new ChartTools(*Chart1, *pic,
                                {presenter_->shown().values,
                                 [this]() -> const model::FringePattern& { return presenter_->whole(); },
                                 experiment_, [this] { return setting(); }},
                                this);
    measurementTools = new MeasurementTools(*chartTools, chartTools->shownPattern(), this);
    measurementTools->applyToWindow = [this](const pattern::FringeFit& fit) { return applyFit(fit); };
    measurementTools->announce = [this](const QString& message) { announcer_->say(message); };
    slitRow_ = new SlitRow(Panel1);
    slitRow_->setGeometry(kSlitRowArea);
    slitRow_->setAxis(kSlitDiagramAxis);
    slitRow_->hide();
    overlapNote_ = new platform::Label(Panel1);
    overlapNote_->setObjectName(QStringLiteral("overlapNote"));
    overlapNote_->move(kOverlapNotePlace);
    overlapNote_->setCaption(PatternTexts::overlap());
    // The diagram's navy, as its "d".
    overlapNote_->setPalette(Label4->palette());
    overlapNote_->hide();
    footAxis_ = Chart1->footText();
    // The chart reads out with the keys: after the wavelength, before "?".
    setTabOrder(lambbarre, Chart1);
    setTabOrder(Chart1, BitBtn1);

    using platform::connectHandler;
    connectHandler(this, &platform::Form::created, [this](QObject* s) { FormCreate(s); });
    connectHandler(comcalc, &QPushButton::clicked, [this](QObject* s) {
        comcalcClick(s);
        // "Calculer" answers at once, even with the pattern unchanged.
        patternSettles_->stop();
        tellPattern();
    });
    connectHandler(abarre, &platform::TrackBar::changed, [this](QObject* s) { abarreChange(s); });
    connectHandler(dbarre, &platform::TrackBar::changed, [this](QObject* s) { dbarreChange(s); });
    connectHandler(lambbarre, &platform::TrackBar::changed, [this](QObject* s) { lambbarreChange(s); });
    connectHandler(Image1, &platform::Image::clicked, [this](QObject* s) { Image1Click(s); });
    connectHandler(BitBtn1, &QPushButton::clicked, [this](QObject* s) { BitBtn1Click(s); });
    connectHandler(chartTools->showExperiment, &QAction::triggered,
                   [this](QObject* s) { ExperimentClick(s); });
    connectHandler(chartTools->photonMode, &QAction::toggled, [this](QObject* s) { photonModeChange(s); });
    connectHandler(chartTools->compareMeasurement, &QAction::triggered,
                   [this](QObject* s) { CompareClick(s); });
    connectHandler(chartTools->showSeries, &QAction::triggered, [this](QObject* s) { SeriesClick(s); });
    // The curve and the strip follow a zoom.
    Chart1->setNarrowestZoom(model::kNarrowestViewMillimetres);
    connectHandler(Chart1, &chart::Chart::viewChanged, [this](QObject* s) { comcalcClick(s); });

    presentation_ =
        new Presentation(*this, *Chart1, *chartTools->presentationMode, *chartTools->highContrast);
    panelDock_ = new PanelDock(*this, *presentation_);
    measurementTools->showBesideWindow = [this](QDialog& panel) { panelDock_->show(panel); };
    presentation_->laidOut = [this](double factor) {
        alignChartWithStrip();
        slitRow_->setPixelScale(factor);
        // Dots seen from the back of the room.
        if (photons_)
            photons_->setDotSize(factor > 1 ? kPresentedDot : 1);
        panelDock_->laidOut(factor);
    };
    connectHandler(chartTools->presentationMode, &QAction::toggled, [this](QObject*) {
        const bool on = chartTools->presentationMode->isChecked();
        presentation_->setOn(on);
        announcer_->say(on ? tr("Mode présentation activé") : tr("Mode présentation désactivé"));
    });
    // Toggled only within the presentation (greyed outside it).
    connect(chartTools->highContrast, &QAction::toggled, this, [this](bool on) {
        if (chartTools->highContrast->isEnabled())
            announcer_->say(on ? tr("Contraste élevé activé") : tr("Contraste élevé désactivé"));
    });
}

TForm1::~TForm1() = default;

void TForm1::alignChartWithStrip() { Chart1->setPlotColumns(pic->x() - Chart1->x(), pic->width()); }

void TForm1::FormCreate(QObject* Sender)
{
    layConnector();
    showWavelength();
    comcalcClick(Sender);
    setBorderIcons(borderIcons() & ~platform::biMaximize);

    platform::Bitmap logo;
    logo.loadFromResource(QStringLiteral("tavrel"));
    Image1->canvas().draw(0, 0, logo);
}

void TForm1::comcalcClick(QObject*)
{
    const model::FringePattern& shown = presenter_->show(setting(), PatternPresenter::viewOf(*Chart1, *pic));
    describePattern(shown);
    chartTools->patternChanged();
    if (chartTools->photonMode->isChecked())
        followWithPhotons();
}

void TForm1::photonModeChange(QObject*)
{
    const bool on = chartTools->photonMode->isChecked();
    if (on && !photons_) {
        photons_ = new PhotonDetector(this);
        photonPanel_ = new PhotonPanel(*photons_, this);
        photonPanel_->announce = [this](const QString& message) { announcer_->say(message); };
        platform::connectHandler(photons_, &PhotonDetector::photonsAdded,
                                 [this](QObject*) { showPhotons(); });
        // Closing the panel ends the mode.
        platform::connectHandler(photonPanel_, &QDialog::finished,
                                 [this](QObject*) { chartTools->photonMode->setChecked(false); });
    }
    if (!photons_)
        return;
    if (on) {
        photons_->setDotSize(presentation_->isOn() ? kPresentedDot : 1);
        followWithPhotons();
        photons_->setRunning(!photonPanel_->pause->isChecked());
        photonPanel_->show();
        photonPanel_->raise();
    } else {
        photons_->setRunning(false);
        photonPanel_->hide();
        chartTools->showPhotonHistogram({});
        // The strip shows the pattern again.
        comcalcClick(nullptr);
    }
}

void TForm1::followWithPhotons()
{
    const PatternPresenter::View view = PatternPresenter::viewOf(*Chart1, *pic);
    photons_->setPattern(setting(), view.span, pic->canvas().bitmap().size());
    showPhotons();
}

void TForm1::showPhotons()
{
    if (!chartTools->photonMode->isChecked())
        return;
    pic->canvas().draw(0, 0, photons_->hits());
    chartTools->showPhotonHistogram(photons_->histogramCurve());
    photonPanel_->showCount();
}

void TForm1::describePattern(const model::FringePattern& shown)
{
    // Every picture names its experiment.
    const pattern::Setting now = setting();
    const QString foot = PatternTexts::foot(footAxis_, now);
    if (Chart1->footText() != foot)
        Chart1->setFootText(foot);
    QString description = PatternTexts::patternDescription(shown.values, experiment_);
    if (now.slitsOverlap())
        description = tr("%1\u202F; %2", "the pattern, then that the slits overlap")
                          .arg(description, PatternTexts::overlap());
    Chart1->setAccessibleDescription(description);
    // The pattern the window opens with is the reader's to present.
    if (toldPattern_.isNull())
        toldPattern_ = description;
    else if (description != toldPattern_)
        patternSettles_->start();
    else
        patternSettles_->stop();  // back to what was told: nothing new to tell
}

void TForm1::tellPattern()
{
    toldPattern_ = Chart1->accessibleDescription();
    announcer_->say(toldPattern_);
}

const std::vector<model::Sample>& TForm1::samples() const { return presenter_->whole().curve; }

void TForm1::abarreChange(QObject* Sender)
{
    Label1->setCaption(PatternTexts::micrometres("a", abarre->position()));
    comcalcClick(Sender);
    showWidth();
    measurementTools->experimentChanged();
}

void TForm1::dbarreChange(QObject* Sender)
{
    Label2->setCaption(separationCaption());
    comcalcClick(Sender);
    showSeparation();
    measurementTools->experimentChanged();
}

void TForm1::lambbarreChange(QObject* Sender)
{
    showWavelength();
    comcalcClick(Sender);
    measurementTools->experimentChanged();
}

void TForm1::Image1Click(QObject*) { openurl(kHomePageAddress); }

void TForm1::BitBtn1Click(QObject*)
{
    Form2->showScreenDistance(experiment_.distanceCentimetres);
    Form2->exec();
}

ExperimentPanel& TForm1::experimentPanel()
{
    if (!experimentPanel_) {
        experimentPanel_ = new ExperimentPanel(this);
        platform::connectHandler(experimentPanel_, &ExperimentPanel::changed,
                                 [this](QObject* s) { experimentChange(s); });
        // The panel's box and the chart menu's entry are one switch.
        QAction* photonMode = chartTools->photonMode;
        experimentPanel_->photonMode->setChecked(photonMode->isChecked());
        connect(experimentPanel_->photonMode, &QCheckBox::toggled, photonMode, &QAction::setChecked);
        connect(photonMode, &QAction::toggled, experimentPanel_->photonMode, &QCheckBox::setChecked);
    }
    return *experimentPanel_;
}

SeriesPanel& TForm1::seriesPanel()
{
    if (!seriesPanel_)
        seriesPanel_ = new SeriesPanel(
            [this] {
                return Bench{experiment_, {abarre->position(), dbarre->position(), lambbarre->position()}};
            },
            this);
    return *seriesPanel_;
}

void TForm1::SeriesClick(QObject*)
{
    seriesPanel().show();
    seriesPanel().raise();
    seriesPanel().activateWindow();
}

void TForm1::ExperimentClick(QObject*)
{
    experimentPanel().setExperiment(experiment_);
    // Opened, the panel takes the keyboard; already open, it only comes
    // into view, and the keys typed next go on where they were going.
    const bool open = experimentPanel().isVisible();
    panelDock_->show(experimentPanel());
    experimentPanel().raise();
    if (!open)
        experimentPanel().activateWindow();
}

void TForm1::experimentChange(QObject* Sender)
{
    experiment_ = experimentPanel().experiment();
    showLight();
    Label2->setCaption(separationCaption());
    comcalcClick(Sender);
    showSlitDiagram();
    measurementTools->experimentChanged();
}

void TForm1::CompareClick(QObject*) { measurementTools->showPanel(); }

QString TForm1::applyFit(const pattern::FringeFit& fit)
{
    // Each length the fit may set, by name: where it stands now, its
    // control's range, and where it goes in the window's setting. A held
    // length is the experiment's own, and the fit never moves it; in white
    // light lambda is no slider's.
    struct Control {
        const char* name;
        const char* unit;
        const pattern::FittedValue& fitted;
        int now, minimum, maximum;
        int pattern::Setting::*in;
    };
    const Control controls[] = {
        {"a", "µm", fit.a, abarre->position(), abarre->minimum(), abarre->maximum(),
         &pattern::Setting::widthMicrometres},
        {"d", "µm", fit.d, dbarre->position(), dbarre->minimum(), dbarre->maximum(),
         &pattern::Setting::separationMicrometres},
        {"λ", "nm", fit.lambda, model::wavelengthNanometres(lambbarre->position()),
         model::wavelengthNanometres(lambbarre->minimum()), model::wavelengthNanometres(lambbarre->maximum()),
         &pattern::Setting::wavelengthNanometres},
        {"D", "cm", fit.distance, experiment_.distanceCentimetres, model::kNearestScreenCentimetres,
         model::kFarthestScreenCentimetres, &pattern::Setting::distanceCentimetres},
    };
    const auto moves = [&](const Control& c) {
        return c.fitted.free && !(c.name == std::string_view("λ") && experiment_.isWhite()) &&
               !(c.name == std::string_view("d") && experiment_.slits == 1);
    };

    // The setting the fit gives, then the controls moved to it silently and
    // the pattern computed once.
    QList<PatternTexts::AppliedLength> said;
    pattern::Setting next = setting();
    bool moved = false;
    for (const Control& c : controls) {
        if (!moves(c))
            continue;
        const std::optional<SliderValue> to = sliderValueOf(c.fitted.value, c.minimum, c.maximum);
        said << PatternTexts::AppliedLength{c.name, c.unit, c.fitted.value, c.now, to, c.minimum, c.maximum};
        if (to && to->value != c.now) {
            next.*c.in = to->value;
            moved = true;
        }
    }
    if (moved)
        setSetting(next);
    return PatternTexts::appliedFit(said);
}

void TForm1::setSetting(const pattern::Setting& setting)
{
    abarre->setPosition(setting.widthMicrometres);
    dbarre->setPosition(setting.separationMicrometres);
    lambbarre->setPosition(model::wavelengthPosition(setting.wavelengthNanometres));
    experiment_ = setting.experiment();
    if (experimentPanel_)
        experimentPanel_->setExperiment(experiment_);
    // What the handlers show, each once, and one computation.
    Label1->setCaption(PatternTexts::micrometres("a", abarre->position()));
    Label2->setCaption(separationCaption());
    showLight();
    comcalcClick(nullptr);
    showWidth();
    showSeparation();
    // A fit shown for the lengths before is stale, as after any handler.
    measurementTools->experimentChanged();
}

// The slits' width in the diagram.
void TForm1::showWidth()
{
    setWidth(*this, f1, abarre->position());
    setWidth(*this, f2, abarre->position());
    layConnector();
    showSlitDiagram();
}

// The slits' places in the diagram.
void TForm1::showSeparation()
{
    setLeft(*this, f1, leftSlitLeft(dbarre->position()));
    setLeft(*this, f2, rightSlitLeft(dbarre->position()));
    setLeft(*this, Label3, layoutGeometry(f1).x());
    layConnector();
    showSlitDiagram();
}

// The wavelength's colour on the swatch and both slits, its value in the
// program's record, and its label.
void TForm1::showWavelength()
{
    model::setWavelength(fringeModel, lambbarre->position());
    const QColor lambColour = platform::toQColor(model::lambcolorOf(lambbarre->position()));
    test->setBrushColour(lambColour);
    f1->setBrushColour(lambColour);
    f2->setBrushColour(lambColour);
    etiklamb->setCaption(PatternTexts::nanometres(lambbarre->position()));
}

void TForm1::showLight()
{
    const bool white = experiment_.isWhite();
    // In white light the wavelength slider has nothing to set.
    lambbarre->setEnabled(!white);
    if (!white) {
        showWavelength();
        slitRow_->setColour(platform::toQColor(model::lambcolorOf(lambbarre->position())));
        return;
    }
    for (platform::Shape* shape : {test, f1, f2})
        shape->setBrushColour(kWhiteLight);
    slitRow_->setColour(kWhiteLight);
    etiklamb->setCaption(experiment_.light == model::Light::incandescentA ? QStringLiteral("A")
                                                                          : QStringLiteral("D65"));
}

void TForm1::showSlitDiagram()
{
    const bool two = experiment_.slits == 2;
    for (QWidget* part : std::initializer_list<QWidget*>{f1, f2, shapedist, Label3, Label4})
        part->setVisible(two);
    slitRow_->setVisible(!two);
    overlapNote_->setVisible(setting().slitsOverlap());
    if (!two) {
        // Clear of the labels' text, which grows with their numbers (and
        // with the window's factor): the row keeps its right end.
        const platform::LayoutScale& scale = layoutScale();
        const double factor = scale.isScaled() ? scale.factor() : 1.0;
        const int labelsEnd = std::max(Label1->geometry().right(), Label2->geometry().right()) + 1;
        QRect area = kSlitRowArea;
        area.setLeft(
            std::max(kSlitRowArea.left(), static_cast<int>(std::ceil(labelsEnd / factor)) + kLabelGap));
        setLayoutGeometry(slitRow_, area);
        slitRow_->setSlits(experiment_.slits, abarre->position(), dbarre->position());
        slitRow_->setColour(experiment_.isWhite()
                                ? kWhiteLight
                                : platform::toQColor(model::lambcolorOf(lambbarre->position())));
    }
}

// "d: 50 micromètres"; with one slit, d plays no part and the label says so.
QString TForm1::separationCaption() const
{
    const QString caption = PatternTexts::micrometres("d", dbarre->position());
    return experiment_.slits == 1 ? tr("%1 (sans effet)").arg(caption) : caption;
}

pattern::Setting TForm1::setting() const
{
    const QRect strip = layoutGeometry(pic);
    return {abarre->position(),
            dbarre->position(),
            model::wavelengthNanometres(lambbarre->position()),
            strip.width(),
            strip.height(),
            experiment_.slits,
            experiment_.distanceCentimetres,
            experiment_.light};
}

// The dotted line from a point of the left slit to the same point of the right one.
void TForm1::layConnector()
{
    const QRect left = layoutGeometry(f1);
    const Connector connector = connectorBetween(left.x(), left.width(), layoutGeometry(f2).x());
    setLeft(*this, shapedist, connector.left);
    setWidth(*this, shapedist, connector.width);
}
