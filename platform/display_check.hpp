// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace platform {

// False, after one line on standard error saying so, where nothing names a
// display or a window-system platform: neither the environment nor Qt's
// -display and -platform options. That line, and the guard's below, end
// with the command that runs the program without a display, naming it as
// argv[0] does ("xvfb-run -a build/release/ondavix (package xvfb)").
bool displayAvailable(int argc, char** argv);

// False, after one line on standard error, where QT_SCALE_FACTOR or an
// entry of QT_SCREEN_SCALE_FACTORS is not a number from 0.5 to 8: Qt would
// show no window at all, or one too large to be held in memory.
bool scaleFactorsUsable();

// Held while the application object connects to the window system. Qt
// aborts the process (a signal and a core dump) when no platform plugin
// can start, after a few lines of its own; while a guard is held such a
// failure is instead one line on standard error, naming what failed and
// what to try, and exit status 1. Qt's other messages of that time are
// passed on once the guard is released, so nothing is lost when start-up
// goes well.
class PlatformFailureGuard {
public:
    PlatformFailureGuard();
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;

    // The window system is reached: back to Qt's usual handling.
    void release();

private:
    QtMessageHandler previous_;
    bool held_ = true;
};

}  // namespace platform
