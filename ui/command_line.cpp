// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "pattern/terminal_text.hpp"
#include "ui/form1.hpp"
#include "ui/measurement_panel.hpp"
#include "ui/measurement_tools.hpp"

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

// All of `text` on standard output, or one line saying why not, exit 1.
int writeToStandardOutput(const QByteArray& text)
{
    errno = 0;
    const bool written = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
                             static_cast<std::size_t>(text.size()) &&
                         std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return 0;
    const int error = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "ondavix: cannot write to standard output: %s\n", std::strerror(error));
    return 1;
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
    parser.addOption({QStringLiteral("measurement"),
                      QStringLiteral("Lays a measurement over the chart: a CSV or text file of "
                                     "position (mm) and intensity, to compare and fit."),
                      QStringLiteral("file")});
    // Qt's own options are left to Qt.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(application);  // Qt's own options too, then exits
    const QByteArray text = parser.isSet(QStringLiteral("version"))
                                ? QByteArrayLiteral("ondavix " ONDAVIX_VERSION "\n")
                                : parser.helpText().toLocal8Bit();
    return writeToStandardOutput(text);
}

namespace {
constexpr int kExitBadMeasurement = 2;

int refuse(const std::string& message)
{
    std::fprintf(stderr, "ondavix: %s\n", message.c_str());
    return kExitBadMeasurement;
}
}  // namespace

std::optional<int> openMeasurementArgument(const QStringList& arguments)
{
    static const QString option = QStringLiteral("--measurement");
    QString path;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == option) {
            if (i + 1 >= arguments.size())
                return refuse("--measurement needs a file");
            path = arguments[++i];
        } else if (a.startsWith(option + QLatin1Char('='))) {
            path = a.mid(option.size() + 1);
        }
    }
    if (path.isEmpty())
        return std::nullopt;
    const QString why = Form1->measurementTools->load(path);
    if (!why.isEmpty())
        return refuse(terminal::quoted(path.toStdString()) + ": " + terminal::escaped(why.toStdString()));
    // Beside the main window once it shows.
    QTimer::singleShot(0, &Form1->measurementTools->panel(), [] { Form1->measurementTools->panel().show(); });
    return std::nullopt;
}
