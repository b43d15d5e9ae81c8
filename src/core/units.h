// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Rimwise {

// How the windows and the text reports show lengths and speeds: inches and
// miles per hour first, or millimetres and kilometres per hour first. A setting
// of the program (MORE > Units, --units), not part of a saved comparison.
enum class UnitSystem { Imperial, Metric };

// The units the program converts between, each named once.

// Tire sizes mix millimetres (widths) and inches (rims, flotation sizes, every
// length the window shows).
constexpr double MmPerInch = 25.4;
constexpr double InchesPerFoot = 12;
constexpr double FeetPerMile = 5280;

// Distances on the road, in millimetres.
constexpr double MmPerMile = 1609344.0;
constexpr double MmPerKilometre = 1000000.0;
constexpr double KilometresPerMile = MmPerMile / MmPerKilometre;

// Road speeds are per hour, engine speeds per minute.
constexpr double MinutesPerHour = 60;

// The tachometers read thousands of revolutions per minute.
constexpr double RpmPerTachometerUnit = 1000;

// Type is sized in points, the windows are laid out in twips, and both are
// designed for a screen of 96 logical pixels to the inch.
constexpr double PointsPerInch = 72;
constexpr double TwipsPerInch = 1440;
constexpr double DesignPixelsPerInch = 96;

} // namespace Rimwise
