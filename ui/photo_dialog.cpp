// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/photo_dialog.hpp"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dispatch.hpp"
#include "platform/radio_group_focus.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/photo_reader.hpp"

namespace {
QDoubleSpinBox* spinBox(QWidget* parent, const QString& name, double maximum, int decimals)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(decimals);
    box->setRange(0, maximum);
    box->setAccessibleName(name);
    box->setKeyboardTracking(false);
    return box;
}
}  // namespace

PhotoDialog::PhotoDialog(QWidget* parent) : platform::Dialog(parent)
{
    setWindowTitle(tr("Profil d'une photographie"));
    setBorderIcons(platform::biSystemMenu);
    view = new PhotoView(this);
    view->setAccessibleName(tr("Photographie des franges"));
    markLine = new QRadioButton(tr("Tracer la &ligne à travers les franges"), this);
    markScale = new QRadioButton(tr("Marquer l'é&chelle (deux points à distance connue)"), this);
    markLine->setChecked(true);
    platform::tabToTheCheckedButton({markLine, markScale});

    const QString names[] = {tr("Ligne, début, x (pixels)"),
                             tr("Ligne, début, y (pixels)"),
                             tr("Ligne, fin, x (pixels)"),
                             tr("Ligne, fin, y (pixels)"),
                             tr("Échelle, premier point, x (pixels)"),
                             tr("Échelle, premier point, y (pixels)"),
                             tr("Échelle, second point, x (pixels)"),
                             tr("Échelle, second point, y (pixels)")};
    for (std::size_t i = 0; i < points_.size(); ++i)
        points_[i] = spinBox(this, names[i], 100000, 1);
    band_ = spinBox(this, tr("Largeur de la bande (pixels)"), 100000, 0);
    scaleMillimetres_ = spinBox(this, tr("Distance entre les points de l'échelle (mm)"), 100000, 2);
    scaleMillimetres_->setValue(10);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->hide();

    auto* marks = new QGridLayout;
    const auto row = [&](int r, const QString& name, std::size_t first, const QString& lastName,
                         QDoubleSpinBox* last) {
        auto* label = new QLabel(name, this);
        label->setBuddy(points_[first]);
        marks->addWidget(label, r, 0);
        for (std::size_t k = 0; k < 4; ++k)
            marks->addWidget(points_[first + k], r, 1 + static_cast<int>(k));
        auto* lastLabel = new QLabel(lastName, this);
        lastLabel->setBuddy(last);
        marks->addWidget(lastLabel, r, 5);
        marks->addWidget(last, r, 6);
    };
    row(0, tr("Ligne (x, y → x, y)\u202F:"), 0, tr("&Bande (px)\u202F:"), band_);
    row(1, tr("Échelle (x, y → x, y)\u202F:"), 4, tr("&Distance (mm)\u202F:"), scaleMillimetres_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Lire le &profil"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    auto* choice = new QHBoxLayout;
    choice->addWidget(markLine);
    choice->addWidget(markScale);
    choice->addStretch();
    auto* columns = new QVBoxLayout(this);
    columns->addWidget(view, 1);
    columns->addLayout(choice);
    columns->addLayout(marks);
    columns->addWidget(problem_);
    columns->addWidget(buttons);

    using platform::connectHandler;
    connectHandler(buttons, &QDialogButtonBox::accepted, [this](QObject*) { accept(); });
    connectHandler(buttons, &QDialogButtonBox::rejected, [this](QObject*) { reject(); });
    connectHandler(markLine, &QRadioButton::toggled, [this](QObject*) {
        view->setMarking(markLine->isChecked() ? PhotoView::Marking::line : PhotoView::Marking::scale);
    });
    connectHandler(view, &PhotoView::marksChanged, [this](QObject*) { showMarks(); });
    for (QDoubleSpinBox* box : points_)
        connectHandler(box, &QDoubleSpinBox::valueChanged, [this](QObject*) { marksTyped(); });
    connectHandler(band_, &QDoubleSpinBox::valueChanged, [this](QObject*) { marksTyped(); });
    connectHandler(scaleMillimetres_, &QDoubleSpinBox::valueChanged, [this](QObject*) { marksTyped(); });
}

void PhotoDialog::setPhoto(const QImage& image, const QString& name)
{
    setWindowTitle(tr("Profil de %1").arg(name));
    photo_ = photoFrom(image);
    view->setImage(image);
    const double w = image.width(), h = image.height();
    pattern::ProfileRequest marks;
    marks.from = {0.1 * w, h / 2};
    marks.to = {0.9 * w, h / 2};
    marks.bandPixels = std::max(1.0, std::round(h / 20));
    marks.scaleMillimetres = scaleMillimetres_->value();
    for (std::size_t i = 0; i < points_.size(); ++i)
        points_[i]->setMaximum(i % 2 == 0 ? w : h);
    setMarks(marks);
    profile_.reset();
    profileMarks_ = {};
    problem_->hide();
}

void PhotoDialog::setMarks(const pattern::ProfileRequest& marks)
{
    view->setMarks(marks);
    showMarks();
}

void PhotoDialog::showMarks()
{
    const pattern::ProfileRequest& m = view->marks();
    const double values[] = {m.from.x,      m.from.y,      m.to.x,      m.to.y,
                             m.scaleFrom.x, m.scaleFrom.y, m.scaleTo.x, m.scaleTo.y};
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QSignalBlocker quiet(points_[i]);
        points_[i]->setValue(values[i]);
    }
    const QSignalBlocker quietBand(band_), quietScale(scaleMillimetres_);
    band_->setValue(m.bandPixels);
    scaleMillimetres_->setValue(m.scaleMillimetres);
}

// A value read from its text changes the marks as a confirmed one does.
void PhotoDialog::readTypedText()
{
    for (QDoubleSpinBox* box : points_)
        box->interpretText();
    band_->interpretText();
    scaleMillimetres_->interpretText();
}

void PhotoDialog::marksTyped()
{
    pattern::ProfileRequest m;
    m.from = {points_[0]->value(), points_[1]->value()};
    m.to = {points_[2]->value(), points_[3]->value()};
    m.scaleFrom = {points_[4]->value(), points_[5]->value()};
    m.scaleTo = {points_[6]->value(), points_[7]->value()};
    m.bandPixels = band_->value();
    m.scaleMillimetres = scaleMillimetres_->value();
    view->setMarks(m);
}

void PhotoDialog::accept()
{
    // However the dialog is confirmed (its button clicked or by its letter,
    // Enter anywhere), what the boxes show is what is read: a button's
    // letter confirms the dialog without confirming the box being typed in.
    readTypedText();
    const pattern::ProfileRequest marks = view->marks();
    pattern::MeasurementRead read = pattern::profileOf(photo_, marks);
    if (!read.measurement) {
        problem_->setText(PatternTexts::readProblem(read));
        problem_->show();
        return;
    }
    problem_->hide();
    problem_->clear();
    profile_ = std::move(read.measurement);
    profileMarks_ = marks;
    platform::Dialog::accept();
}

void PhotoDialog::done(int result)
{
    platform::Dialog::done(result);
    // The decoded photograph is large: nothing of it is kept past the dialog.
    photo_ = {};
    view->setImage(QImage());
}
