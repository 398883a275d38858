// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.hpp"

#include <QSet>
#include <cmath>
#include <functional>
#include <string_view>

#include "fit/fringe_fit.hpp"
#include "model/colour.hpp"
#include "model/fringe_pattern.hpp"
#include "model/state.hpp"
#include "platform/bitmap.hpp"
#include "platform/colour.hpp"
#include "ui/applied_fit.hpp"
#include "ui/chart_tools.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form2.hpp"
#include "ui/fringe_model.hpp"
#include "ui/homepage.hpp"
#include "ui/measurement_tools.hpp"
#include "ui/pattern_presenter.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/presentation.hpp"
#include "ui/series_panel.hpp"
#include "ui/slit_diagram.hpp"
#include "ui/slit_row.hpp"

TForm1* Form1 = nullptr;

namespace {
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
const QColor kWhiteLight(Qt::white);
}  // namespace

TForm1::TForm1(QWidget* parent) : platform::Form(parent)
{
    setupUi(this);
    finishLayout();
    centreWhenFirstShown();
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
    slitRow_ = new SlitRow(Panel1);
    slitRow_->setGeometry(kSlitRowArea);
    slitRow_->setAxis(kSlitDiagramAxis);
    slitRow_->hide();
    footAxis_ = Chart1->footText();
    // The chart reads out with the keys: after the wavelength, before "?".
    setTabOrder(lambbarre, Chart1);
    setTabOrder(Chart1, BitBtn1);

    using platform::connectHandler;
    connectHandler(this, &platform::Form::created, [this](QObject* s) { FormCreate(s); });
    connectHandler(comcalc, &QPushButton::clicked, [this](QObject* s) { comcalcClick(s); });
    connectHandler(abarre, &platform::TrackBar::changed, [this](QObject* s) { abarreChange(s); });
    connectHandler(dbarre, &platform::TrackBar::changed, [this](QObject* s) { dbarreChange(s); });
    connectHandler(lambbarre, &platform::TrackBar::changed, [this](QObject* s) { lambbarreChange(s); });
    connectHandler(Image1, &platform::Image::clicked, [this](QObject* s) { Image1Click(s); });
    connectHandler(BitBtn1, &QPushButton::clicked, [this](QObject* s) { BitBtn1Click(s); });
    connectHandler(chartTools->showExperiment, &QAction::triggered,
                   [this](QObject* s) { ExperimentClick(s); });
    connectHandler(chartTools->compareMeasurement, &QAction::triggered,
                   [this](QObject* s) { CompareClick(s); });
    connectHandler(chartTools->showSeries, &QAction::triggered, [this](QObject* s) { SeriesClick(s); });
    // The curve and the strip follow a zoom.
    Chart1->setNarrowestZoom(model::kNarrowestViewMillimetres);
    connectHandler(Chart1, &chart::Chart::viewChanged, [this](QObject* s) { comcalcClick(s); });

    presentation_ =
        new Presentation(*this, *Chart1, *chartTools->presentationMode, *chartTools->highContrast);
    presentation_->laidOut = [this](double factor) {
        alignChartWithStrip();
        slitRow_->setPixelScale(factor);
    };
    connectHandler(chartTools->presentationMode, &QAction::toggled,
                   [this](QObject*) { presentation_->setOn(chartTools->presentationMode->isChecked()); });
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
}

void TForm1::describePattern(const model::FringePattern& shown)
{
    // Every picture names its experiment.
    const QString foot =
        PatternTexts::foot(footAxis_, experiment_, model::wavelengthNanometres(lambbarre->position()));
    if (Chart1->footText() != foot)
        Chart1->setFootText(foot);
    Chart1->setAccessibleDescription(PatternTexts::patternDescription(shown.values, experiment_));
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

void TForm1::BitBtn1Click(QObject*) { Form2->exec(); }

ExperimentPanel& TForm1::experimentPanel()
{
    if (!experimentPanel_) {
        experimentPanel_ = new ExperimentPanel(this);
        platform::connectHandler(experimentPanel_, &ExperimentPanel::changed,
                                 [this](QObject* s) { experimentChange(s); });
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
    experimentPanel().show();
    experimentPanel().raise();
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
    if (!two) {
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
