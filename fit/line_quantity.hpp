// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fit/line_fit.hpp"

namespace pattern {

// The lengths a series speaks of, each in the unit a class writes it in:
// the wavelength in nm, the slits' separation and width in um, the
// screen's distance in cm.
enum class Quantity { wavelength, separation, width, distance };

struct QuantityName {
    Quantity quantity;
    const char* name;  // as the command line writes it: "lambda", "d", "a", "D"
    const char* unit;
    double metres;  // one unit in metres
};
const QuantityName& nameOf(Quantity quantity);
std::optional<Quantity> quantityNamed(std::string_view name);

// What a series plots: y against x, and what theory makes the slope.
enum class SeriesKind {
    spacingAgainstDistance,           // i = (lambda / d) D
    spacingAgainstInverseSeparation,  // i = (lambda D) (1/d)
    spacingAgainstWavelength,         // i = (D / d) lambda
    centralWidthAgainstDistance,      // 2 lambda D / a = (2 lambda / a) D
};

// An axis of a series: its symbol, its unit and one unit in metres (or
// per metre).
struct Axis {
    const char* symbol;
    const char* unit;
    double si;
};

// The slope, in SI, is factor * product of quantity^power over `powers`.
struct SeriesTheory {
    SeriesKind kind;
    const char* name;  // as the command line writes it
    Axis x, y;
    double factor;
    std::array<std::pair<Quantity, int>, 2> powers;
};
const SeriesTheory& theoryOf(SeriesKind kind);
std::span<const SeriesTheory> seriesTheories();
std::optional<SeriesKind> seriesNamed(std::string_view name);

// A length known beside the series, in its quantity's unit, with its
// standard uncertainty (0 when taken as exact).
struct Known {
    Quantity quantity;
    double value = 0;
    double uncertainty = 0;
};

// The length the slope gives, in its quantity's unit, with its standard
// uncertainty propagated from the slope's and the known lengths' (their
// relative uncertainties added in quadrature, each times its power).
struct Derived {
    Quantity quantity;
    double value = 0;
    double uncertainty = 0;
};

// Why `target` cannot be found from this kind of series with these
// lengths: it is not one the slope holds, or the other one is not known,
// or not positive; nothing when it can.
std::optional<std::string> whyNotDerivable(SeriesKind kind, Quantity target, std::span<const Known> known);
// With whyNotDerivable giving nothing: the length, or nothing where the
// slope is not positive or its uncertainty unknown.
std::optional<Derived> derive(SeriesKind kind, Quantity target, std::span<const Known> known,
                              const LineFit& fit);

// How far a result lies from a reference value, in its standard
// uncertainty: |x - reference| / u.
double zScore(double value, double uncertainty, double reference);

}  // namespace pattern
