// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// `ondavix --help` and `ondavix --version` print their text and end the
// program, without a display. Returns the exit status when one of them was
// asked for; otherwise nothing, and the arguments go to Qt, whose standard
// options (-display, -platform, -style, -reverse …) still work.
std::optional<int> answerInformationOptions(int argc, char** argv);
