// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/application.hpp"

// Everything before the event loop: the application's title, the main
// window (whose creation handler draws the first pattern), then the
// information dialog, hidden.
void startUp(platform::Application& application);
