// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fringe_model.hpp"

model::State fringeModel;
