// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/application.hpp"
#include "support/modal_watch.hpp"
#include "support/process_start.hpp"
#include "ui/startup.hpp"

// Widget tests start the program as main() does, up to the event loop,
// then run their cases against the windows it built. What the program
// remembers between runs (the dialogs' folder) goes to a folder of the
// test's own, gone after it (the program's settings file is found under
// $XDG_CONFIG_HOME; Qt's own under QSettings' path). A modal window that a test does not say it
// expects fails it at once, closed (testing_support::ModalWatch).
#define ONDAVIX_WIDGET_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        process::prepareProcess();                                                                           \
        platform::Application application(argc, argv);                                                       \
        const QTemporaryDir settingsFolder;                                                                  \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());            \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));                                \
        startUp(application);                                                                                \
        const testing_support::ModalWatch modalWatch;                                                        \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
