// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Rimwise {

// A wheel: its rim width between the bead seats and its diameter in inches,
// and its offset in millimetres, the distance from the wheel's centre line to
// its hub mounting face (positive: the face lies toward the street side, the
// wheel sits further in).
struct Wheel
{
    double rimWidthIn = 0;
    double rimDiameterIn = 0;
    double offsetMm = 0;
};



// The rim widths a wheel may have, 3.5 to 17 inches in steps of 0.5, and the
// offsets, -100 to +100 mm. 17 inches is the widest approved rim of the widest
// flotation size, 44x19.50R20LT (0.88 x 19.5 in, to the half inch).
constexpr double NarrowestRimWidthIn = 3.5;
constexpr double WidestRimWidthIn = 17.0;
constexpr double RimWidthStepIn = 0.5;
constexpr double LowestOffsetMm = -100;
constexpr double HighestOffsetMm = 100;

bool isRimWidthInRange(double inches);
bool isOffsetInRange(double mm);
// The mounting face lies within the wheel's overall width: the offset is at
// most half of it either way (and within the range). A narrow wheel allows
// less than 100 mm: 3.5 in, 4.5 in across, allows 57.15 mm.
double largestOffsetMm(double rimWidthIn);
bool isOffsetPossible(double rimWidthIn, double offsetMm);
// "-57.1 to +57.1 mm" on a 3.5-inch rim (57.15 to the tenth below); the
// whole range on a wide one.
QString offsetRangeText(double rimWidthIn);
// "3.5 to 17 inches in steps of 0.5", "-100 to +100 mm": what the fields and
// the command line accept.
QString rimWidthRangeText();
QString offsetRangeText();
// The backspacings a wheel of this rim width may have, those of its offsets:
// "0.31 to 8.19 inches" on 7.5 in, "0.00 to 4.50 inches" on 3.5 in; in
// millimetres in metric: "8 to 207 mm" on 7.5 in (whole millimetres inward, so
// that both ends are backspacings the field takes).
QString backspacingRangeText(double rimWidthIn, UnitSystem units = UnitSystem::Imperial);

// The flanges add about half an inch at each side: the overall width is the
// rim width and one inch.
double overallWidthIn(const Wheel &wheel);
// From the mounting face to the wheel's inner edge: (rim width + 1) / 2 +
// offset / 25.4 inches.
double backspacingIn(const Wheel &wheel);
// From the mounting face to the outer edge: the overall width less the
// backspacing.
double frontSpacingIn(const Wheel &wheel);
// The offset that gives a wheel of this rim width the backspacing.
double offsetForBackspacing(double rimWidthIn, double backspacingIn);

// A wheel as people write it: width and diameter joined by x, in either order,
// the width perhaps marked J, then the offset signed or after ET:
// "7x15+35", "7Jx15 ET35", "15x7 +35", "17x9-12", "8.5x17 ET20", "7x15 ET-5 mm".
// The number that equals the tire's rim diameter is the diameter.
struct WheelReading
{
    std::optional<Wheel> wheel;
    QString message;  // what is wrong, one line; empty when read
};
WheelReading readWheel(QStringView text, double tireRimDiameterIn);

// A field of a window: a number, blanks around it allowed, with a decimal point
// or the reader's decimal comma; nothing for an empty or non-numeric text or one
// out of the field's range.
std::optional<double> readRimWidthField(QStringView text);
std::optional<double> readOffsetField(QStringView text);
// A backspacing typed for a wheel of this rim width, in inches (or in
// millimetres in metric), as the offset it stands for; nothing when that offset
// is out of range.
std::optional<double> readBackspacingField(QStringView text, double rimWidthIn,
                                           UnitSystem units = UnitSystem::Imperial);

// "6.5x16 +45", "9x17 -12", "7x15 ET0": the wheel as the reports name it, a
// name readWheel reads back.
QString wheelName(const Wheel &wheel);

} // namespace Rimwise
