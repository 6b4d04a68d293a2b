#pragma once

namespace QLA
{

constexpr int saturationDegree = 5;

/** Writes the output stage's curve as degree + 1 power-series coefficients, the constant first.
    The degree is at most saturationDegree; below 1, nothing is written.
*/
void chebyshevToPowerSeries (int degree, double* coefficients);

/** Finds the polynomial's nearest turning point on either side of zero. Beyond them the curve would fold back.
    Both limits are 0 if one side has none.
*/
void findClipLimits (int degree, const double* coefficients, double& clipLow, double& clipHigh);

} // namespace QLA
