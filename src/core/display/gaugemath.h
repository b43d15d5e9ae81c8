#pragma once

#include <QString>

namespace Rimwise {

// The speed arrows step the indicated speed by 5 between these limits.
constexpr double LowestIndicatedSpeed = 0;
constexpr double HighestIndicatedSpeed = 130;
constexpr double SpeedStep = 5;
// The indicated speed the speedometer starts at.
constexpr int StartingIndicatedSpeed = 65;

// The speed the vehicle really travels on the new tires while the speedometer,
// set for the original tires, shows `indicated`: new / old × indicated, rounded
// to the nearest integer with ties to even. An original diameter of 0 (or any
// result that is not a finite number) gives 0; results beyond the int range are
// held at its ends.
int actualSpeed(float newDiameter, float oldDiameter, int indicated);

// Whether a final drive ratio text is a number: the whole text, blanks around it
// allowed, is an optional sign, ASCII digits with at most one decimal point "."
// and an optional exponent ("3.73", " 3.73 ", "-5", "1e3"). Not numeric: the
// empty text, letters, "nan", "inf", a decimal comma, "0x10", digits of other
// scripts.
bool isNumericRatio(const QString &text);

// The number at the start of a text, blanks anywhere being ignored: sign, digits,
// one decimal point and an optional exponent, up to the first other character.
// 0 when there is no number there, and 0 when the number is too large for a
// double (so the result is always finite).
double leadingNumber(const QString &text);

// Engine speed in thousands of revolutions per minute for a tire of `diameter`
// millimetres at `speed` miles per hour and a final drive `ratio`, with every
// step in single precision as the gauges have always computed it. A diameter
// that is not positive, or any result that is not a finite number, gives 0.
double tachometer(float diameter, double speed, double ratio);

// The tachometer value for a ratio box's text: 0 unless the text is numeric,
// else tachometer() with the number at its start.
double tachometerForRatioText(float diameter, double speed, const QString &ratioText);

// One click of a speed arrow: up adds SpeedStep while the speed is below
// HighestIndicatedSpeed, down takes it away while the speed is above
// LowestIndicatedSpeed. Returns whether the speed moved; *next receives the
// new speed (the current one when it stays).
bool stepSpeed(double current, bool up, double *next);

} // namespace Rimwise
