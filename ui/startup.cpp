// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup.hpp"

#include <QLocale>

#include "ui/form1.hpp"
#include "ui/form2.hpp"

void startUp(platform::Application& application)
{
    application.Initialize();
    // The interface is French, its numbers too: a decimal comma.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    application.setTitle(QStringLiteral("Ondavix"));
    application.setIdentity(QStringLiteral(ONDAVIX_VERSION), QStringLiteral(ONDAVIX_APP_ID));
    application.CreateForm(Form1);
    application.CreateForm(Form2);
}
