// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/chart.hpp"
#include "ui/chart_tools.hpp"
#include "platform/form.hpp"
#include "ui_form1.h"

// The main window: the chart of the intensity curve, the fringe strip under
// it, and the panel with the sliders, the slit diagram and the swatch.
class TForm1 : public platform::Form, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    platform::LineSeries* Series1;
    ChartTools* chartTools;

    void FormCreate(QObject* Sender);
    void comcalcClick(QObject* Sender);
    void abarreChange(QObject* Sender);
    void dbarreChange(QObject* Sender);
    void lambbarreChange(QObject* Sender);
    void Image1Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);

private:
    void showWavelength();
    void layConnector();
};

extern TForm1* Form1;
