// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form2.hpp"

#include <QLocale>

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
    note_ = Memo1->toPlainText();
}

void TForm2::showScreenDistance(int centimetres)
{
    QString note = note_;
    if (centimetres != 100) {
        // The first paragraph says the distance; the others stay as they are.
        const qsizetype rest = note_.indexOf(QStringLiteral("\n\n"));
        note = tr("- Les calculs sont effectués sur la base d'un \nécran situé à %1 m des fentes.")
                   .arg(QLocale().toString(centimetres / 100.0, 'f', 2)) +
               (rest < 0 ? QString() : note_.mid(rest));
    }
    if (Memo1->toPlainText() != note)
        Memo1->setPlainText(note);
}
