// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/line_quantity.hpp"

#include <cmath>

namespace pattern {

namespace {

constexpr std::array kQuantities{
    QuantityName{Quantity::wavelength, "lambda", "nm", 1e-9},
    QuantityName{Quantity::separation, "d", "µm", 1e-6},
    QuantityName{Quantity::width, "a", "µm", 1e-6},
    QuantityName{Quantity::distance, "D", "cm", 1e-2},
};

// i in mm, D in m, 1/d in 1/mm, lambda in nm: the units a bench reads.
constexpr std::array kTheories{
    SeriesTheory{SeriesKind::spacingAgainstDistance,
                 "i-D",
                 {"D", "m", 1},
                 {"i", "mm", 1e-3},
                 1,
                 {{{Quantity::wavelength, 1}, {Quantity::separation, -1}}}},
    SeriesTheory{SeriesKind::spacingAgainstInverseSeparation,
                 "i-1/d",
                 {"1/d", "1/mm", 1e3},
                 {"i", "mm", 1e-3},
                 1,
                 {{{Quantity::wavelength, 1}, {Quantity::distance, 1}}}},
    SeriesTheory{SeriesKind::spacingAgainstWavelength,
                 "i-lambda",
                 {"lambda", "nm", 1e-9},
                 {"i", "mm", 1e-3},
                 1,
                 {{{Quantity::distance, 1}, {Quantity::separation, -1}}}},
    SeriesTheory{SeriesKind::centralWidthAgainstDistance,
                 "width-D",
                 {"D", "m", 1},
                 {"2 lambda D / a", "mm", 1e-3},
                 2,
                 {{{Quantity::wavelength, 1}, {Quantity::width, -1}}}},
};

const Known* knownOf(std::span<const Known> known, Quantity quantity)
{
    // A later value of the same length overrides an earlier one.
    const Known* found = nullptr;
    for (const Known& k : known)
        if (k.quantity == quantity)
            found = &k;
    return found;
}

}  // namespace

const QuantityName& nameOf(Quantity quantity)
{
    for (const QuantityName& q : kQuantities)
        if (q.quantity == quantity)
            return q;
    return kQuantities.front();
}

std::optional<Quantity> quantityNamed(std::string_view name)
{
    for (const QuantityName& q : kQuantities)
        if (name == q.name)
            return q.quantity;
    return std::nullopt;
}

const SeriesTheory& theoryOf(SeriesKind kind)
{
    for (const SeriesTheory& t : kTheories)
        if (t.kind == kind)
            return t;
    return kTheories.front();
}

std::span<const SeriesTheory> seriesTheories() { return kTheories; }

std::optional<SeriesKind> seriesNamed(std::string_view name)
{
    for (const SeriesTheory& t : kTheories)
        if (name == t.name)
            return t.kind;
    return std::nullopt;
}

std::optional<std::string> whyNotDerivable(SeriesKind kind, Quantity target, std::span<const Known> known)
{
    const SeriesTheory& theory = theoryOf(kind);
    bool held = false;
    for (const auto& power : theory.powers)
        held = held || power.first == target;
    if (!held)
        return std::string("the slope of ") + theory.name + " holds no " + nameOf(target).name;
    for (const auto& [quantity, power] : theory.powers) {
        if (quantity == target)
            continue;
        const QuantityName& other = nameOf(quantity);
        const Known* k = knownOf(known, quantity);
        if (!k)
            return std::string("finding ") + nameOf(target).name + " from this series needs the value of " +
                   other.name;
        if (!(k->value > 0) || !std::isfinite(k->value) || !(k->uncertainty >= 0) ||
            !std::isfinite(k->uncertainty))
            return std::string(other.name) + " must be a positive length with an uncertainty of zero or more";
    }
    return std::nullopt;
}

std::optional<Derived> derive(SeriesKind kind, Quantity target, std::span<const Known> known,
                              const LineFit& fit)
{
    if (!(fit.slope > 0) || !std::isfinite(fit.slope) || !std::isfinite(fit.slopeUncertainty))
        return std::nullopt;
    const SeriesTheory& theory = theoryOf(kind);
    // slope = factor * target^p * other^q, all in SI: target = (slope /
    // (factor other^q))^(1/p); its relative uncertainty is that of the
    // slope and q times the other's, in quadrature, over |p|.
    const double slope = fit.slope * theory.y.si / theory.x.si;
    double rest = theory.factor;
    double relativeSquared = std::pow(fit.slopeUncertainty / fit.slope, 2);
    int power = 1;
    for (const auto& [quantity, p] : theory.powers) {
        if (quantity == target) {
            power = p;
            continue;
        }
        const Known& k = *knownOf(known, quantity);
        rest *= std::pow(k.value * nameOf(quantity).metres, p);
        relativeSquared += std::pow(p * k.uncertainty / k.value, 2);
    }
    const double value = std::pow(slope / rest, 1.0 / power) / nameOf(target).metres;
    return Derived{target, value, value * std::sqrt(relativeSquared) / std::abs(power)};
}

double zScore(double value, double uncertainty, double reference)
{
    return std::abs(value - reference) / uncertainty;
}

}  // namespace pattern
