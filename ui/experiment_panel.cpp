// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/experiment_panel.hpp"

#include <QButtonGroup>

#include "platform/dispatch.hpp"
#include "platform/radio_group_focus.hpp"
#include "ui/pattern_texts.hpp"

ExperimentPanel::ExperimentPanel(QWidget* parent) : platform::Dialog(parent)
{
    setupUi(this);
    finishLayout();
    setModal(false);
    setBorderIcons(platform::biSystemMenu);
    // Screen readers hear each slider's value as its label shows it.
    slitsBar->setValueText([](int count) { return PatternTexts::slits(count); });
    distanceBar->setValueText([](int centimetres) { return PatternTexts::distance(centimetres); });
    auto* lightGroup = new QButtonGroup(this);
    for (QRadioButton* light : {monochromatic, daylight, incandescent})
        lightGroup->addButton(light);
    platform::tabToTheCheckedButton(lightGroup->buttons());

    using platform::connectHandler;
    connectHandler(slitsBar, &platform::TrackBar::changed, [this](QObject*) { userChanged(); });
    connectHandler(distanceBar, &platform::TrackBar::changed, [this](QObject*) { userChanged(); });
    for (QRadioButton* light : {monochromatic, daylight, incandescent})
        connectHandler(light, &QRadioButton::clicked, [this](QObject*) { userChanged(); });
    connectHandler(reset, &QPushButton::clicked, [this](QObject*) {
        setExperiment(model::Experiment{});
        emit changed();
    });
    connectHandler(closeButton, &QPushButton::clicked, [this](QObject*) { close(); });
    showValues();
}

model::Experiment ExperimentPanel::experiment() const
{
    model::Experiment e;
    e.slits = slitsBar->position();
    e.distanceCentimetres = distanceBar->position();
    e.light = daylight->isChecked()       ? model::Light::daylightD65
              : incandescent->isChecked() ? model::Light::incandescentA
                                          : model::Light::monochromatic;
    return e;
}

void ExperimentPanel::setExperiment(const model::Experiment& experiment)
{
    slitsBar->setPosition(experiment.slits);
    distanceBar->setPosition(experiment.distanceCentimetres);
    (experiment.light == model::Light::daylightD65     ? daylight
     : experiment.light == model::Light::incandescentA ? incandescent
                                                       : monochromatic)
        ->setChecked(true);
    showValues();
}

void ExperimentPanel::showValues()
{
    const model::Experiment e = experiment();
    slitsValue->setCaption(PatternTexts::slits(e.slits));
    distanceValue->setCaption(PatternTexts::distance(e.distanceCentimetres));
    whiteNote->setVisible(e.isWhite());
}

void ExperimentPanel::userChanged()
{
    showValues();
    emit changed();
}
