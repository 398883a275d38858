// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/state.hpp"

// The model values that the handlers and the sweep share: a, d, lamb, xmax
// and lambcolor. They belong to the program, not to a window.
extern model::State fringeModel;
