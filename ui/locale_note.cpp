// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/locale_note.hpp"

#include <QLatin1StringView>

namespace {

// Where messages went before the innermost WithoutLocaleSwitchNote: a
// message handler is a plain function, and Qt's start runs on one thread.
QtMessageHandler forwardTo = nullptr;

void leaveOutLocaleSwitchNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isLocaleSwitchNote(type, message) && forwardTo != nullptr)
        forwardTo(type, context, message);
}

}  // namespace

bool isLocaleSwitchNote(QtMsgType type, const QString& message)
{
    // The note's words, as Qt writes them.
    return type == QtWarningMsg && message.startsWith(QLatin1StringView("Detected locale \"")) &&
           message.contains(QLatin1StringView("Qt depends on a UTF-8 locale, and has switched to"));
}

WithoutLocaleSwitchNote::WithoutLocaleSwitchNote()
    : previous_(qInstallMessageHandler(leaveOutLocaleSwitchNote)), outerForward_(forwardTo)
{
    // Within another, messages already go through the filter.
    if (previous_ != leaveOutLocaleSwitchNote)
        forwardTo = previous_;
}

WithoutLocaleSwitchNote::~WithoutLocaleSwitchNote()
{
    qInstallMessageHandler(previous_);
    forwardTo = outerForward_;
}
