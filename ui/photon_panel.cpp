// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/photon_panel.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

#include "ui/photon_detector.hpp"

namespace {
// The rate at start: a hundred a second, the fringes there within a minute.
constexpr int kFirstPosition = 2 * PhotonPanel::kStepsPerDecade;
constexpr int kLargestSeed = 2147483647;
}  // namespace

double PhotonPanel::rateAt(int position)
{
    // Whole decades exactly: 10^k is exact in a double, a power of 10 of a tenth is not.
    return std::round(std::pow(10.0, double(position) / kStepsPerDecade) * 1000) / 1000;
}

PhotonPanel::PhotonPanel(PhotonDetector& detector, QWidget* parent) : QDialog(parent), detector_(detector)
{
    setWindowTitle(tr("Photons un par un"));
    setModal(false);
    auto* grid = new QGridLayout(this);
    auto* rateLabel = new QLabel(tr("&Cadence\u202F:"), this);
    rate = new QSlider(Qt::Horizontal, this);
    rate->setRange(0, 5 * kStepsPerDecade);
    rate->setPageStep(kStepsPerDecade);
    rate->setValue(kFirstPosition);
    rateLabel->setBuddy(rate);
    rateValue = new QLabel(this);
    grid->addWidget(rateLabel, 0, 0);
    grid->addWidget(rate, 0, 1);
    grid->addWidget(rateValue, 0, 2);

    auto* buttons = new QHBoxLayout;
    pause = new QPushButton(tr("&Pause"), this);
    pause->setCheckable(true);
    onePhoton = new QPushButton(tr("&Un photon"), this);
    clear = new QPushButton(tr("&Effacer"), this);
    for (QPushButton* b : {pause, onePhoton, clear}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 1, 0, 1, 3);

    auto* seedLabel = new QLabel(tr("&Graine\u202F:"), this);
    seed = new QSpinBox(this);
    seed->setRange(0, kLargestSeed);
    seed->setValue(static_cast<int>(detector.seed()));
    seedLabel->setBuddy(seed);
    grid->addWidget(seedLabel, 2, 0);
    grid->addWidget(seed, 2, 1, 1, 2);

    count = new QLabel(this);
    chiSquare = new QLabel(this);
    beyond = new QLabel(this);
    for (QLabel* l : {count, chiSquare, beyond})
        l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    grid->addWidget(count, 3, 0, 1, 3);
    grid->addWidget(chiSquare, 4, 0, 1, 3);
    grid->addWidget(beyond, 5, 0, 1, 3);
    tellCount = new QPushButton(tr("&Dire le compte"), this);
    tellCount->setAutoDefault(false);
    tellWhileRunning = new QCheckBox(tr("&Annoncer toutes les 5 secondes"), this);
    grid->addWidget(tellCount, 6, 0);
    grid->addWidget(tellWhileRunning, 6, 1, 1, 2);
    closeButton = new QPushButton(tr("&Fermer"), this);
    closeButton->setAutoDefault(false);
    grid->addWidget(closeButton, 7, 2);
    telling_ = new QTimer(this);
    telling_->setInterval(kTellEveryMilliseconds);

    detector.setRate(rateAt(rate->value()));
    connect(rate, &QSlider::valueChanged, this, [this](int position) {
        detector_.setRate(rateAt(position));
        showRate();
    });
    connect(pause, &QPushButton::toggled, this, [this](bool paused) { detector_.setRunning(!paused); });
    connect(onePhoton, &QPushButton::clicked, this, [this] { detector_.addPhotons(1); });
    connect(clear, &QPushButton::clicked, this, [this] { detector_.clear(); });
    connect(seed, &QSpinBox::valueChanged, this,
            [this](int value) { detector_.setSeed(static_cast<std::uint64_t>(value)); });
    connect(tellCount, &QPushButton::clicked, this, [this] { announce(spokenCount()); });
    connect(tellWhileRunning, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            telling_->start();
        else
            telling_->stop();
    });
    // Only while photons arrive: a paused screen has nothing new to tell.
    connect(telling_, &QTimer::timeout, this, [this] {
        if (!pause->isChecked())
            announce(spokenCount());
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    showRate();
    showCount();
}

void PhotonPanel::showRate()
{
    const QLocale locale;
    rateValue->setText(tr("%1 photons/s").arg(locale.toString(detector_.rate(), 'f', 0)));
    rate->setAccessibleName(tr("Cadence"));
    rate->setAccessibleDescription(rateValue->text());
}

void PhotonPanel::showCount()
{
    const QLocale locale;
    count->setText(tr("Photons détectés\u202F: %1").arg(locale.toString(qulonglong(detector_.count()))));
    const auto chi = detector_.chiSquare();
    chiSquare->setText(chi ? tr("χ² par degré de liberté\u202F: %1").arg(locale.toString(*chi, 'f', 2))
                           : tr("χ² par degré de liberté\u202F: —"));
    beyond->setText(tr("Lumière hors de la vue\u202F: %1\u202F%")
                        .arg(locale.toString(detector_.beyondView() * 100, 'f', 1)));
}

QString PhotonPanel::spokenCount() const
{
    const QLocale locale;
    const QString photons = tr("%1 photons").arg(locale.toString(qulonglong(detector_.count())));
    const auto chi = detector_.chiSquare();
    if (!chi)
        return photons;
    return tr("%1, khi deux par degré de liberté %2").arg(photons, locale.toString(*chi, 'f', 2));
}
