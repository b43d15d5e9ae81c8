#pragma once

namespace Rimwise {

// The units the program converts between, each named once.

// Tire sizes mix millimetres (widths) and inches (rims, flotation sizes, every
// length the window shows).
constexpr double MmPerInch = 25.4;

// Type is sized in points, the windows are laid out in twips, and both are
// designed for a screen of 96 logical pixels to the inch.
constexpr double PointsPerInch = 72;
constexpr double TwipsPerInch = 1440;
constexpr double DesignPixelsPerInch = 96;

} // namespace Rimwise
