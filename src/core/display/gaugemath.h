// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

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

// The same actual speed in kilometres per hour: the ratio of the diameters times
// the indicated mph times 1.609344, rounded as above (a larger tire at an
// indicated 60 mph, 631.9 mm over 615 mm, travels 99 km/h). Converted before it
// is rounded, so it is not the rounded mph converted.
int actualSpeedKmh(float newDiameter, float oldDiameter, int indicated);

// Whether a final drive ratio text is a number: the whole text, blanks around it
// allowed, is an optional sign, ASCII digits with at most one decimal point and
// an optional exponent ("3.73", " 3.73 ", "-5", "1e3"). The decimal point is "."
// or the reader's own (readerDecimalPoint, table/numberformat.h): a German,
// French or Spanish reader may type "3,73", an English one may not. Not numeric:
// the empty text, letters, "nan", "inf", a comma where the reader writes a point,
// "0x10", digits of other scripts.
bool isNumericRatio(const QString &text);

// A ratio box's text as a file keeps it: a number typed with the reader's
// decimal comma is written with a point ("3,73" gives "3.73"), so that the file
// reads alike in every language; any other text as it is.
QString plainRatioText(const QString &text);

// The number at the start of a text, blanks anywhere being ignored: sign, digits,
// one decimal point (as above) and an optional exponent, up to the first other
// character.
// 0 when there is no number there, and 0 when the number is too large for a
// double (so the result is always finite).
double leadingNumber(const QString &text);

// Engine speed in thousands of revolutions per minute for a tire of `diameter`
// millimetres at `speed` miles per hour and a final drive `ratio`, with every
// step in single precision as the gauges have always computed it. A diameter
// that is not positive, or any result that is not a finite number, gives 0.
double tachometer(float diameter, double speed, double ratio);

// What a final drive ratio box's text holds: the one rule by which the
// tachometers, the reports (Copy, Save, the command line), the details window and
// the printed page read a ratio, so that a typed 10 is 10 in all of them.
//
// - tachometerNumber is what the tachometer multiplies by: 0 unless the text is
//   numeric (isNumericRatio), else the number at its start (leadingNumber). So
//   "" "abc" "3.73x" give 0, "-5" gives -5 and "1e400" (beyond a double) 0.
// - usable says whether that number is a final drive ratio: above 0 and at most
//   HighestUsableRatio. The texts that are not ("", "0", "abc", "-5", "1e308")
//   are alike everywhere but on the tachometer, which shows what
//   tachometerNumber gives: the reports leave the engine figures out, the details
//   window and the printed page use DefaultFinalDrive (road/details.h) and say so.
//
// No vehicle's final drive comes near HighestUsableRatio, and up to it every
// engine figure stays a finite number of a few digits; far above it the
// tachometers' single precision overflows and the figures would read 0 rpm.
constexpr double HighestUsableRatio = 100;

struct RatioReading
{
    double tachometerNumber = 0;
    bool usable = false;

    // The ratio when usable, nothing otherwise.
    std::optional<double> ratio() const
    {
        return usable ? std::optional<double>(tachometerNumber) : std::nullopt;
    }
};

RatioReading readRatioBox(const QString &text);

// The tachometer value for a ratio box's text: tachometer() with
// readRatioBox(text).tachometerNumber (so 0 for a text that is not numeric).
double tachometerForRatioText(float diameter, double speed, const QString &ratioText);

// One click of a speed arrow: up adds SpeedStep while the speed is below
// HighestIndicatedSpeed, down takes it away while the speed is above
// LowestIndicatedSpeed. Returns whether the speed moved; *next receives the
// new speed (the current one when it stays).
bool stepSpeed(double current, bool up, double *next);

} // namespace Rimwise
