// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.hpp"

#include "model/colour.hpp"
#include "model/sweep.hpp"
#include "platform/bitmap.hpp"
#include "ui/form2.hpp"
#include "ui/fringe_model.hpp"
#include "ui/homepage.hpp"
#include "ui/slit_diagram.hpp"
#include "ui/sweep_targets.hpp"

TForm1* Form1 = nullptr;

namespace {
QString micrometres(const char* name, int position)
{
    return QStringLiteral("%1: %2 micromètres").arg(QLatin1String(name)).arg(position);
}

void setLeft(QWidget* control, int left) { control->move(left, control->y()); }
void setWidth(QWidget* control, int width) { control->resize(width, control->height()); }
}  // namespace

TForm1::TForm1(QWidget* parent) : platform::Form(parent)
{
    setupUi(this);
    finishLayout();
    setPosition(Position::desktopCenter);
    Series1 = Chart1->series();
    // Each position on the chart stands above the strip column that paints it.
    Chart1->setPlotColumns(pic->x() - Chart1->x(), pic->width());

    OnCreate = [this](QObject* s) { FormCreate(s); };
    comcalc->OnClick = [this](QObject* s) { comcalcClick(s); };
    abarre->OnChange = [this](QObject* s) { abarreChange(s); };
    dbarre->OnChange = [this](QObject* s) { dbarreChange(s); };
    lambbarre->OnChange = [this](QObject* s) { lambbarreChange(s); };
    Image1->OnClick = [this](QObject* s) { Image1Click(s); };
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
}

void TForm1::FormCreate(QObject* Sender)
{
    layConnector();
    showWavelength();
    comcalcClick(Sender);
    setBorderIcons(borderIcons() & ~biMaximize);

    platform::Bitmap logo;
    logo.LoadFromResourceName(QStringLiteral("tavrel"));
    Image1->canvas().draw(0, 0, logo.image());
}

void TForm1::comcalcClick(QObject*)
{
    CurveOnSeries curve(*Series1);
    StripOnImage strip(*pic);
    model::sweep(fringeModel, {abarre->Position(), dbarre->Position(), lambbarre->Position()}, curve, strip);
}

void TForm1::abarreChange(QObject* Sender)
{
    Label1->setCaption(micrometres("a", abarre->Position()));
    comcalcClick(Sender);
    setWidth(f1, abarre->Position());
    setWidth(f2, abarre->Position());
    layConnector();
}

void TForm1::dbarreChange(QObject* Sender)
{
    Label2->setCaption(micrometres("d", dbarre->Position()));
    comcalcClick(Sender);
    const int h = halfRoundedToEven(dbarre->Position());
    setLeft(f1, kSlitDiagramAxis - h);
    setLeft(f2, kSlitDiagramAxis + h);
    setLeft(Label3, f1->x());
    layConnector();
}

void TForm1::lambbarreChange(QObject* Sender)
{
    showWavelength();
    comcalcClick(Sender);
}

void TForm1::Image1Click(QObject*) { openurl(kHomePageAddress); }

void TForm1::BitBtn1Click(QObject*) { Form2->ShowModal(); }

// The wavelength's colour on the swatch and both slits, its value in the
// model, and its label.
void TForm1::showWavelength()
{
    fringeModel.lambcolor = model::colorlamb(lambbarre->Position(), 1.0f);
    test->setBrushColour(fringeModel.lambcolor);
    f1->setBrushColour(fringeModel.lambcolor);
    f2->setBrushColour(fringeModel.lambcolor);
    fringeModel.lamb = model::wavelengthMetres(lambbarre->Position());
    etiklamb->setCaption(QStringLiteral("%1 nm").arg(lambbarre->Position() + 400));
}

// The dotted line from a point of the left slit to the same point of the right one.
void TForm1::layConnector()
{
    setLeft(shapedist, f1->x() + halfRoundedToEven(f1->width()));
    setWidth(shapedist, f2->x() - f1->x());
}
