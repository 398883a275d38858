// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The interface is written in French. It speaks the first of the desktop's
// languages (most wanted first, e.g. "en-GB", "fr", "de") that it has a
// translation for, or French where French comes first or none matches.
// Returns the language's code ("en"), or "fr".
QString interfaceLanguage(const QStringList& desktopLanguages, const QStringList& translated);

// Installs the program's translation and Qt's own for the desktop's
// languages, and sets the numbers' locale to match (a decimal comma in
// French). Returns the language chosen.
QString installInterfaceLanguage();
