// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog.hpp"
#include "ui_form2.h"

// The information dialog: a short note on the limits of the simulation.
class TForm2 : public platform::Dialog, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
