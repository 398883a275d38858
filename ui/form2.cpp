// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form2.hpp"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : platform::Form(parent)
{
    setupUi(this);
    finishLayout();
    setBorderIcons(biSystemMenu);
    setDialog(true);
    setPosition(Position::desktopCenter);
}
