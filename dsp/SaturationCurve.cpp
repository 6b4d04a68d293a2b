/*
 * Builds the polynomial that shapes the output stage, and the input range over which it keeps
 * rising. A table of Chebyshev weights is first expanded into ordinary powers, then the real roots
 * of the derivative nearest to zero become the limits. The second step takes the coefficients of
 * the first, so the order is fixed.
 */
#include "SaturationCurve.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace QLA
{

namespace
{
using Series = std::array<double, saturationDegree + 1>;

// At an amplitude of 6.5, entry k is the level of the k-th harmonic.
constexpr Series chebyshevSeries {
    0.0, 6.165950018614822, 0.00033884415613920203, -0.10351421666793438, 0.00026001595631652694, -0.0001445439770745928
};
constexpr double inverseAmplitude = 0.15384615384615385;
} // namespace

void chebyshevToPowerSeries (int degree, double* coefficients)
{
    if (degree < 1)
        return;

    std::fill_n (coefficients, degree + 1, 0.0);
    coefficients[0] = chebyshevSeries[0];
    coefficients[1] = chebyshevSeries[1];

    Series beforeLast { 1.0 }, last { 0.0, 1.0 };

    // Each Chebyshev polynomial is 2x times the last one, minus the one before. For k = 2 that
    // gives 2x^2 - 1, stored as -1, 0, 2.
    for (int k = 2; k <= degree; ++k)
    {
        Series next {};

        for (int j = 0; j <= degree; ++j)
        {
            next[j] = (j > 0 ? 2.0 * last[j - 1] : 0.0) - beforeLast[j];
            coefficients[j] += chebyshevSeries[k] * next[j];
        }

        beforeLast = std::exchange (last, next);
    }

    auto scale = 1.0;

    // Replaces x by x / 6.5. The linear coefficient goes from about 6.476 to 0.996, close to unity
    // gain.
    for (int j = 1; j <= degree; ++j)
    {
        scale *= inverseAmplitude;
        coefficients[j] *= scale;
    }
}

void findClipLimits (int degree, const double* coefficients, double& clipLow, double& clipHigh)
{
    clipLow = clipHigh = 0.0;

    // The roots of the derivative are the eigenvalues of its companion matrix.
    const auto derivative = [coefficients] (int i) { return (i + 1) * coefficients[i + 1]; };
    const auto size = degree - 1;
    // The top coefficient must not be 0. Degree 5 gives a 4 by 4 matrix.
    const auto normaliser = -1.0 / derivative (size);
    Eigen::MatrixXd companion = Eigen::MatrixXd::Zero (size, size);

    for (int row = 0; row < size; ++row)
    {
        if (row > 0)
            companion (row, row - 1) = 1.0;

        companion (row, size - 1) = derivative (row) * normaliser;
    }

    const Eigen::EigenSolver<Eigen::MatrixXd> solver (companion, false);
    auto above = std::numeric_limits<double>::infinity();
    auto below = -above;

    for (int i = 0; i < size; ++i)
    {
        const auto root = solver.eigenvalues()[i];

        // Real eigenvalues carry an imaginary part of exactly 0 here.
        if (root.imag() == 0.0 && root.real() > 0.0)
            above = std::min (above, root.real());
        else if (root.imag() == 0.0 && root.real() < 0.0)
            below = std::max (below, root.real());
    }

    if (std::isfinite (below) && std::isfinite (above))
    {
        clipLow = below;
        clipHigh = above;
    }
}

} // namespace QLA
