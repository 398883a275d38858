// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace model {

// N identical slits of width a (metres) whose centres lie d apart.
struct Slits {
    double a;
    double d;
    int count;
};

// The pattern of slits as a function of u = x / (lambda D), in 1/m: the
// same for every wavelength and screen distance, which only stretch it.
//   f(u) = (sin b / b)^2 [sin(N g) / (N sin g)]^2,  b = pi a u,  g = pi d u
// 1 at u = 0 and at every principal maximum (g a multiple of pi), where
// the second factor takes its limit. With its slope, in double precision.
struct PatternPoint {
    double value;
    double slope;  // df/du
};
PatternPoint slitPattern(const Slits& slits, double u);

// The same with its derivatives in a and in d (per metre), for a fit.
struct PatternPartials {
    double value;
    double perU, perA, perD;
};
PatternPartials slitPatternPartials(const Slits& slits, double u);

// The same pattern where its phases are at hand, as a fit over many points
// has them: b = pi a u and g = pi d u, each with its sine and cosine (one
// sincos per phase), with the pattern's derivatives in b and in g. No
// library call of its own: sin(N g) / (N sin g) is U_{N-1}(cos g) / N,
// Chebyshev's polynomial of the second kind, by its three-term recurrence
// (N <= kMostSlits: its rounding stays below about 1e-14), and its slope
// -sin g U'_{N-1}(cos g) / N by the recurrence's derivative, so nothing is
// divided by sin g and the principal maxima need no case of their own.
// Where |b| is small, (sin b / b)' by its series, which keeps its digits
// where cos b - sin b / b would cancel. It agrees with slitPattern and
// slitPatternPartials to about 1e-13 of the pattern's peak (1), and of
// their derivatives' scale.
struct PhasePattern {
    double value;
    double perB, perG;
};

inline PhasePattern slitPatternAtPhases(int count, double b, double sinB, double cosB, double sinG,
                                        double cosG)
{
    // sin b / b and its derivative in b; 1 and 0 at b = 0.
    double sinc = 1, sincSlope = 0;
    if (b != 0) {
        const double perB = 1 / b, b2 = b * b;
        sinc = sinB * perB;
        // Below 0.05 the series' first omitted term is 3e-17 of the slope at most;
        // above, the cancellation costs 1e-13 of it at most.
        sincSlope =
            b2 < 0.0025 ? -b / 3 * (1 - b2 / 10 * (1 - b2 / 28 * (1 - b2 / 54))) : (cosB - sinc) * perB;
    }
    const double envelope = sinc * sinc, envelopePerB = 2 * sinc * sincSlope;
    if (count < 2)
        return {envelope, envelopePerB, 0};
    // U_0 = 1, U_1 = 2c, U_{k+1} = 2c U_k - U_{k-1}; and their derivatives in c.
    const double twoC = 2 * cosG;
    double previous = 1, current = twoC, previousSlope = 0, currentSlope = 2;
    for (int k = 2; k < count; ++k) {
        const double next = twoC * current - previous;
        const double nextSlope = 2 * current + twoC * currentSlope - previousSlope;
        previous = current;
        current = next;
        previousSlope = currentSlope;
        currentSlope = nextSlope;
    }
    const double perN = 1.0 / count;
    const double ratio = current * perN, ratioPerG = -sinG * currentSlope * perN;
    const double interference = ratio * ratio, interferencePerG = 2 * ratio * ratioPerG;
    return {envelope * interference, envelopePerB * interference, envelope * interferencePerG};
}

// The sines and cosines of many phases at once, as a pass over many points
// wants them for slitPatternAtPhases: glibc's vector functions (libmvec),
// four phases at a time where the processor has AVX2, two otherwise, each
// within 4 units in the last place (std::sin and std::cos: within 1);
// sincos one by one where there is no libmvec. `sines` and `cosines` hold
// as many as `phases`.
void sinesAndCosinesOf(std::span<const double> phases, std::span<double> sines, std::span<double> cosines);

// The pattern tabulated from u = 0 to uMax on nodes fine enough for its
// narrowest lobes, with its running integral, so that its value anywhere
// and its mean over a stretch cost a few multiplications: one table serves
// every wavelength of white light and every column of the strip. Between
// nodes the pattern is the cubic through the nodes' values and slopes.
class PatternTable {
public:
    // `nodesPerLobe` across the narrowest lobe; with cubics through values
    // and slopes, 48 keep the table within about 1e-6 of the pattern, 16
    // within about 1e-4.
    PatternTable(const Slits& slits, double uMax, int nodesPerLobe);

    // The pattern is even: its value at -u is its value at u. The cubic
    // may stray past the pattern's bounds by its error (near a zero, or a
    // peak between nodes): the value is kept within [0, 1], where the
    // pattern lies.
    double value(double u) const { return valueAtNode(std::fabs(u) * perStep_); }
    // The integral from 0 to u; the pattern is even, its integral odd.
    double integral(double u) const
    {
        const double magnitude = integralAtNode(std::fabs(u) * perStep_);
        return u < 0 ? -magnitude : magnitude;
    }
    // The same at |u| = at times the step, counted in nodes from u = 0:
    // for a caller that scales its places to nodes once, not at each read.
    double valueAtNode(double at) const
    {
        double t;
        const Cell& c = cellAt(at, t);
        const double v = ((c.cubic * t + c.square) * t + c.linear) * t + c.constant;
        return std::min(std::max(v, 0.0), 1.0);
    }
    double integralAtNode(double at) const
    {
        double t;
        const Cell& c = cellAt(at, t);
        const double within = t * (c.constant + t * (c.linear / 2 + t * (c.square / 3 + t * (c.cubic / 4))));
        return c.before + step_ * within;
    }
    // The cubic's value (not kept within [0, 1]) and its integral from 0 at
    // once, at a place counted in nodes: for a caller that solves for the
    // place where the integral reaches a value, by Newton's method.
    struct AtNode {
        double value, integral;
    };
    AtNode atNode(double at) const
    {
        double t;
        const Cell& c = cellAt(at, t);
        const double within = t * (c.constant + t * (c.linear / 2 + t * (c.square / 3 + t * (c.cubic / 4))));
        return {((c.cubic * t + c.square) * t + c.linear) * t + c.constant, c.before + step_ * within};
    }
    // The mean of the pattern from u0 to u1.
    double mean(double u0, double u1) const;

    double step() const { return step_; }
    double perStep() const { return perStep_; }
    std::size_t nodes() const { return cells_.size() + 1; }

private:
    // The cubic on one cell between two nodes, in t from 0 to 1, and the
    // pattern's integral up to the cell.
    struct Cell {
        double constant, linear, square, cubic;
        double before;
    };

    const Cell& cellAt(double at, double& t) const
    {
        // Through a signed integer: one instruction where an unsigned one takes several.
        const auto k = static_cast<long>(at < lastCell_ ? at : lastCell_);
        t = at - static_cast<double>(k);
        return cells_[static_cast<std::size_t>(k)];
    }

    double step_, perStep_, lastCell_;
    std::vector<Cell> cells_;
};

}  // namespace model
