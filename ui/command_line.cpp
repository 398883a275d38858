// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/program_notice.hpp"
#include "support/terminal_text.hpp"
#include "ui/form1.hpp"
#include "ui/interface_language.hpp"
#include "ui/locale_note.hpp"
#include "ui/measurement_panel.hpp"
#include "ui/measurement_tools.hpp"
#include "ui/program_arguments.hpp"

namespace {

// The window's own texts of --measurement in --help, in French as lupdate
// reads them.
constexpr const char* kMeasurementHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "Superpose une mesure à la courbe : un fichier CSV ou texte de positions (mm) et "
                   "d'intensités, à comparer et ajuster.");
constexpr const char* kMeasurementValue = QT_TRANSLATE_NOOP("CommandLine", "fichier");

// What the manual page says of each option after its --help line (Qt's own
// for --help, --help-all and --version): roff's font escapes allowed.
struct OptionDetails {
    const char* option;
    const char* text;
};
constexpr OptionDetails kOptionDetails[] = {
    {"--help", QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Dans la langue de l'interface (LANGUES plus bas) ; le programme se termine ensuite.")},
    {"--help-all", QT_TRANSLATE_NOOP("CommandLine", "Le programme se termine ensuite.")},
    {"--version",
     QT_TRANSLATE_NOOP("CommandLine", "Avec le copyright et la licence ; le programme se termine ensuite.")},
    {"--measurement",
     QT_TRANSLATE_NOOP("CommandLine", "Une fois la fenêtre ouverte, avec son panneau ; le fichier est "
                                      "lu comme \\fBondavix-fit\\fR(1) le lit.")},
};

QString translated(const char* french) { return QCoreApplication::translate("CommandLine", french); }

bool asksForInformation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (isInformationOption(argv[i]))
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

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Les fentes de Young pour l'enseignement : trois curseurs règlent la largeur des\n"
        "fentes, leur distance et la longueur d'onde, et la fenêtre montre la figure\n"
        "sur un écran à 1 m des fentes.\n"
        "Les options standard de Qt s'appliquent aussi, comme -display, -platform et -style."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {QStringLiteral("measurement"), translated(kMeasurementHelp), translated(kMeasurementValue)});
}

QString optionDetails(QStringView option)
{
    for (const OptionDetails& d : kOptionDetails)
        if (option == QLatin1StringView(d.option))
            return translated(d.text);
    return {};
}

QStringList untranslatedOptionTexts(const QString& language)
{
    QStringList missing;
    if (language == QLatin1StringView("fr"))
        return missing;
    // Where a translation lacks a text, Qt gives the French itself.
    const auto check = [&](const char* french) {
        if (translated(french) == QString::fromUtf8(french))
            missing << QString::fromUtf8(french);
    };
    check(kMeasurementHelp);
    check(kMeasurementValue);
    for (const OptionDetails& d : kOptionDetails)
        check(d.text);
    return missing;
}

std::optional<int> answerInformationOptions(int argc, char** argv)
{
    if (!asksForInformation(argc, argv))
        return std::nullopt;
    // A core application needs no display; the help speaks the language
    // the window would. Under a C locale Qt notes as it starts that it
    // writes UTF-8: the answer is all that is asked for.
    const WithoutLocaleSwitchNote quiet;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ondavix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDAVIX_VERSION));
    installInterfaceLanguage();
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt's own options are left to Qt.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(application);  // Qt's own options too, then exits
    if (parser.isSet(QStringLiteral("version")))
        return writeToStandardOutput(QByteArray::fromStdString(notice::versionText("ondavix")));
    const QString reporting =
        QCoreApplication::translate("CommandLine",
                                    "Signalez les anomalies sur <%1>.\nPage d'accueil d'Ondavix : <%2>.\n")
            .arg(QString::fromStdString(notice::bugTracker()), QString::fromStdString(notice::homePage()));
    return writeToStandardOutput((parser.helpText() + QLatin1Char('\n') + reporting).toLocal8Bit());
}

std::optional<int> refuseArguments(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<std::string> problem = unacceptedArgument(arguments);
    if (!problem)
        return std::nullopt;
    std::fprintf(stderr, "ondavix: %s\n", problem->c_str());
    return kExitBadArguments;
}

namespace {

int refuse(const std::string& message)
{
    std::fprintf(stderr, "ondavix: %s\n", message.c_str());
    return kExitBadArguments;
}
// Runs `then` once, when `window` is first activated, then goes.
class FirstActivation : public QObject {
public:
    FirstActivation(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && then_) {
            auto then = std::move(then_);
            then_ = nullptr;
            deleteLater();
            then();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

constexpr int kPanelWaitsForTheWindowMilliseconds = 1000;
}  // namespace

std::optional<int> openMeasurementArgument(const QStringList& arguments)
{
    static const QString option = QStringLiteral("--measurement");
    std::optional<QString> given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == option) {
            if (i + 1 >= arguments.size())
                return refuse("--measurement needs a file");
            given = arguments[++i];
        } else if (a.startsWith(option + QLatin1Char('='))) {
            given = a.mid(option.size() + 1);
        }
    }
    if (!given)
        return std::nullopt;
    // An empty name is a mistake in a script, not "no measurement".
    if (given->isEmpty())
        return refuse("--measurement needs a file; an empty name was given");
    const QString& path = *given;
    const QString why = Form1->measurementTools->load(path);
    if (!why.isEmpty())
        return refuse(terminal::quoted(path.toStdString()) + ": " + terminal::escaped(why.toStdString()));
    // Beside the main window once it shows.
    // Beside the main window once the window manager has given that the
    // keyboard: a panel shown before would lose it to the main window.
    // Where no window is ever activated, after a moment.
    auto* panel = &Form1->measurementTools->panel();
    auto* shown = new QTimer(panel);
    shown->setSingleShot(true);
    QObject::connect(shown, &QTimer::timeout, panel, [panel, shown] {
        shown->deleteLater();
        panel->show();
        Form1->measurementTools->takeTheKeys();
    });
    auto* activation = new FirstActivation(Form1, [shown = QPointer<QTimer>(shown)] {
        if (shown)
            shown->start(0);
    });
    static_cast<void>(activation);
    shown->start(kPanelWaitsForTheWindowMilliseconds);
    return std::nullopt;
}
