// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/interface_language.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kSourceLanguage = QStringLiteral("fr");
// The program's translations, built into it: ondavix_<code>.qm.
const QString kTranslations = QStringLiteral(":/i18n");

QStringList translatedLanguages()
{
    QStringList codes;
    for (const QString& file : QDir(kTranslations).entryList({QStringLiteral("ondavix_*.qm")}))
        codes << QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
    return codes;
}

}  // namespace

QString interfaceLanguage(const QStringList& desktopLanguages, const QStringList& translated)
{
    for (const QString& wanted : desktopLanguages) {
        const QString code = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == kSourceLanguage)
            return kSourceLanguage;
        if (translated.contains(code))
            return code;
    }
    return kSourceLanguage;
}

QString installInterfaceLanguage()
{
    const QString language = interfaceLanguage(QLocale::system().uiLanguages(), translatedLanguages());
    // Kept for the program's life: the application holds only pointers.
    static QTranslator program, qt;
    if (language != kSourceLanguage && program.load(QStringLiteral("ondavix_") + language, kTranslations))
        QCoreApplication::installTranslator(&program);
    // Qt's own texts (standard buttons, context menus) in the same language.
    if (qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    QLocale::setDefault(QLocale(language));
    return language;
}
