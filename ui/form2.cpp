// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form2.hpp"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : platform::Dialog(parent)
{
    setupUi(this);
    finishLayout();
    setBorderIcons(platform::biSystemMenu);
    // The note reads like printed text on the window's grey.
    QPalette grey = Memo1->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    Memo1->setPalette(grey);
    centreWhenFirstShown();
}
