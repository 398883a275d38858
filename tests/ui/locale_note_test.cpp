// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's note that it switched a C locale's characters to UTF-8 is left out
// of a help or version answer; nothing else Qt says is. The notes are
// written as Qt 6.8 (Debian 13) prints them under LC_ALL=C.
#include "ui/locale_note.hpp"

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <string>

namespace {

constexpr const char* kSwitched =
    "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
    "Qt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.\n"
    "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
    "for more information.";
// No UTF-8 locale to switch to: the answer's characters may come out
// wrong, which the user is told.
constexpr const char* kCouldNotSwitch =
    "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
    "Qt depends on a UTF-8 locale, but has failed to switch to one.\n"
    "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
    "for more information.";

struct NoteRow {
    const char* name;
    QtMsgType type;
    const char* message;
    bool leftOut;
};

constexpr NoteRow kNoteRows[] = {
    {"switched_to_utf8", QtWarningMsg, kSwitched, true},
    {"switched_from_french_latin1", QtWarningMsg,
     "Detected locale \"fr_FR\" with character encoding \"ISO-8859-1\", which is not UTF-8.\n"
     "Qt depends on a UTF-8 locale, and has switched to \"fr_FR.UTF-8\" instead.\n"
     "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
     "for more information.",
     true},
    {"could_not_switch", QtWarningMsg, kCouldNotSwitch, false},
    {"another_warning", QtWarningMsg,
     "QFont::setPointSizeF: Point size <= 0 (0.000000), must be greater than 0", false},
    {"the_note_as_a_critical", QtCriticalMsg, kSwitched, false},
    {"the_note_quoted_inside_another", QtWarningMsg,
     "a file named \"Detected locale \"C\"\": Qt depends on a UTF-8 locale, and has switched to", false},
};

void PrintTo(const NoteRow& row, std::ostream* out) { *out << row.name; }

class LocaleNote : public ::testing::TestWithParam<NoteRow> {};

TEST_P(LocaleNote, LeftOutOnlyWhenQtSwitched)
{
    const NoteRow& row = GetParam();
    EXPECT_EQ(isLocaleSwitchNote(row.type, QString::fromUtf8(row.message)), row.leftOut);
}

INSTANTIATE_TEST_SUITE_P(Messages, LocaleNote, ::testing::ValuesIn(kNoteRows),
                         [](const auto& row) { return std::string(row.param.name); });

QStringList received;
void receive(QtMsgType, const QMessageLogContext&, const QString& message) { received << message; }

// The messages reach the handler that was there before, the note alone
// left out, and the handler is there again after.
TEST(WithoutLocaleSwitchNote, ForwardsAllButTheNoteAndRestoresTheHandler)
{
    received.clear();
    const QtMessageHandler before = qInstallMessageHandler(receive);
    {
        const WithoutLocaleSwitchNote quiet;
        qWarning("%s", kSwitched);
        qWarning("%s", kCouldNotSwitch);
        {
            const WithoutLocaleSwitchNote within;
            qWarning("%s", kSwitched);
            qWarning("within");
        }
        qWarning("%s", kSwitched);
        qWarning("after the inner one");
    }
    qWarning("%s", kSwitched);
    qInstallMessageHandler(before);
    EXPECT_EQ(received, QStringList({QString::fromUtf8(kCouldNotSwitch), QStringLiteral("within"),
                                     QStringLiteral("after the inner one"), QString::fromUtf8(kSwitched)}));
}

}  // namespace
