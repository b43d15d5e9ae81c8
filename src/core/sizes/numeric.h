// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace Rimwise {

// Rounds to the nearest integer, a tie going to the even neighbour
// (8542.5 gives 8542, 2513.5 gives 2514).
inline double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which the program never changes
    // from round-to-nearest-even.
    return std::nearbyint(value);
}

// Rounds to a 16-bit integer, ties to even; values outside the 16-bit range
// (or not a number) are clamped so that arithmetic on them stays defined.
inline qint16 roundToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (r > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(r);
}

// The value as single precision: how the dimension records store every length.
inline float single(double value)
{
    return static_cast<float>(value);
}

} // namespace Rimwise
