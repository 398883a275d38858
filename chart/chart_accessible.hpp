// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace chart {

// Tells assistive technologies what a chart is: its description tells the
// pattern (the application sets it), its value is the keyboard cursor's
// place on the horizontal axis, and its value text and its text are what
// the readout shows now, at the keyboard cursor or the pointer. Every chart
// installs it; installing it again does nothing.
void installChartAccessibility();

}  // namespace chart
