// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string_view>

namespace {

bool asksForInformation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" || a == "--version")
            return true;
    }
    return false;
}

}  // namespace

std::optional<int> answerInformationOptions(int argc, char** argv)
{
    if (!asksForInformation(argc, argv))
        return std::nullopt;
    // A core application needs no display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ondavix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDAVIX_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Young's double-slit experiment for teaching: three sliders set the slit width,\n"
                       "the distance between the slits and the wavelength, and the window shows the\n"
                       "pattern on a screen 1 m behind the slits.\n"
                       "Qt's standard options also apply, such as -display, -platform and -style."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Qt's own options are left to Qt.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(application);  // Qt's own options too, then exits
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("ondavix %s\n", ONDAVIX_VERSION);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    std::fputs(qPrintable(parser.helpText()), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
