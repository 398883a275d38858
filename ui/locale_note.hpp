// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Started under a locale whose characters are not UTF-8 (LC_ALL=C), Qt
// switches the characters to UTF-8, and Qt 6.8 (Debian 13's) says so on
// standard error in four lines ("Detected locale "C" with character encoding
// "ANSI_X3.4-1968", which is not UTF-8. Qt depends on a UTF-8 locale, and
// has switched to "C.UTF-8" instead. …"). True for that note; false for
// the warning that Qt could not switch, and for any other message.
bool isLocaleSwitchNote(QtMsgType type, const QString& message);

// While one lives, Qt's note that it switched to UTF-8 is left out, and
// every other message goes where it went before; where it goes then is
// where messages go again after. An answer to --help or --version is
// written in UTF-8 all the same, and asked for alone.
class WithoutLocaleSwitchNote {
public:
    WithoutLocaleSwitchNote();
    ~WithoutLocaleSwitchNote();
    WithoutLocaleSwitchNote(const WithoutLocaleSwitchNote&) = delete;
    WithoutLocaleSwitchNote& operator=(const WithoutLocaleSwitchNote&) = delete;

private:
    QtMessageHandler previous_;
    QtMessageHandler outerForward_;
};
