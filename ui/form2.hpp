// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog.hpp"
#include "ui_form2.h"

// The information dialog: a short note on the limits of the simulation.
class TForm2 : public platform::Dialog, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The note names the screen's distance the calculations use: at 1 m
    // the note as it always read, at another distance the same with that D.
    void showScreenDistance(int centimetres);

private:
    QString note_;  // as the dialog's layout writes it, for a screen at 1 m
};

extern TForm2* Form2;
