// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units.h"

#include <QRect>
#include <QtMath>

namespace Rimwise {

// Window positions and sizes are designed in twips: 1440 to the inch, 15 to a
// logical pixel at 96 dots per inch.
constexpr double TwipsPerPixel = TwipsPerInch / DesignPixelsPerInch;

inline int twipsToPixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace Rimwise
