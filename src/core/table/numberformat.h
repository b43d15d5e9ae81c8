// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units.h"

#include <QString>

class QLocale;

namespace Rimwise {

// How numbers are written for a person to read: the decimal point and the
// thousands separator. Every function below writes its numbers in the style in
// force on the calling thread: the reader's style, which the program sets once
// at start-up from the language it speaks (setReaderNumberStyle), or the plain
// style ('.' and ',') while a PlainNumbers lives on the thread.
struct NumberStyle
{
    QChar decimalPoint = QLatin1Char('.');
    QString groupSeparator = QStringLiteral(",");
};

// The reader's style becomes the locale's decimal point and group separator.
// Called at start-up, before any figure is written; until then (and in tests)
// it is the plain style.
void setReaderNumberStyle(const QLocale &locale);

// The style in force on this thread.
NumberStyle numberStyle();

// The reader's decimal point, whatever style is in force on the thread: the
// mark a person types in a number ('.' until setReaderNumberStyle is called).
QChar readerDecimalPoint();

// While it lives, numbers written on this thread are plain: JSON, CSV and every
// file another program reads are the same in every language.
class PlainNumbers
{
public:
    PlainNumbers();
    ~PlainNumbers();
    PlainNumbers(const PlainNumbers &) = delete;
    PlainNumbers &operator=(const PlainNumbers &) = delete;

private:
    bool m_wasPlain;
};

// Formats a number with a display pattern of one to three sections separated by
// ';': "positive;negative;zero". A section is made of literal characters around
// one number written with '0' (a digit that is always shown), '#' (a digit shown
// only when needed) and '.' (the decimal point, always '.', whatever the locale).
// Before the point the count of '0's is the least number of integer digits; after
// it the '0's are decimals always shown and the '#'s decimals shown when not zero.
// Characters after a section's number are literals, even '0', '#' or '.'.
//
// Which section is used:
// - The value is first rounded to the decimals of the section its sign selects
//   (the negative section for a negative value when there is one). A value that
//   rounds to zero, from either side, is zero: it is written in the zero section,
//   or in the first section without any sign when there is no zero section, so
//   -0.004 with two decimals reads "0.00", never "-0.00".
// - A negative value is written in the negative section without a sign of its own
//   (the section's literals carry it), or in the first section preceded by '-'
//   when there is no negative section (or it is empty).
// - Any other value is written in the first section.
//
// Rounding: the value is taken to 15 significant decimal digits, the precision a
// double carries, and a half at the last shown decimal goes away from zero. So
// 0.125 gives "0.13", -0.125 gives "-0.13", and 2.675 (stored as 2.67499999...)
// gives "2.68", as the decimal value reads. A single-precision value is passed as
// the double it converts to exactly: 0.05f is 0.0500000007... and gives "0.1".
// Digits beyond the 15th of a very large number are written as zeros.
//
// Not a number and the infinities give an empty string.
QString formatNumber(double value, const QString &pattern);

// The patterns of the comparison table.
inline QString lengthPattern() { return QStringLiteral("#0.00"); }                         // 24.21
inline QString percentChangePattern() { return QStringLiteral("+##0.0;-##0.0;##0.0"); }     // +3.2, -0.8, 0.0
inline QString lengthChangePattern() { return QStringLiteral("+##0.00;-##0.00;##0.00"); }   // +0.39, 0.00
inline QString clearancePattern() { return QStringLiteral("##0.00"); }                     // 0.20, -0.35
// A change in percent to two decimals, where one decimal would not tell close sizes apart.
inline QString finePercentChangePattern() { return QStringLiteral("+##0.00;-##0.00;##0.00"); } // +0.81, -1.38

// The inch mark that follows every length shown in inches.
inline QString inchMark() { return QStringLiteral("\""); }

// A length already in inches in the given pattern followed by the inch mark;
// empty when the number cannot be shown.
QString formatInches(double inches, const QString &pattern);

// A length in millimetres as the number of inches: mm / MmPerInch in "#0.00"
// (615 gives 24.21); empty when the number cannot be shown.
QString inchNumber(double mm);

// The same with the inch mark (615 gives 24.21").
QString inches(double mm);

// A length in millimetres in inches and in whole millimetres with a comma between
// thousands: 615 gives 24.21" / 615 mm, 1932.1 gives 76.07" / 1,932 mm. Empty for
// a length that is negative or not finite.
QString inchesAndMillimetres(double mm);

// A number rounded to `decimals` decimals (half away from zero) with the number
// style's separator (a comma in the plain style) between thousands: 10274.4 gives "10,274", -1234 gives "-1,234", 1104.545 with
// one decimal "1,104.5". Empty for a number that is not finite.
QString groupedNumber(double value, int decimals = 0);

// The same with a sign: "+274", "-1,234", and "0" for anything that rounds to 0.
QString signedGroupedNumber(double value);

// A number with only the decimals it needs, at most `maxDecimals`, without
// grouping and without a point when it is whole: 3 gives "3", 2.5 "2.5", 0.25
// with two decimals "0.25", -12.46 with one "-12.5".
QString shortestNumber(double value, int maxDecimals);

// A number to a fixed count of decimals, half away from zero and never "-0.0",
// without grouping: 140.25 with one decimal gives "140.3", -0.04 "0.0".
QString fixedNumber(double value, int decimals);

// One decimal, no grouping: 61.24 gives "61.2", 1932.08 "1932.1".
QString oneDecimal(double value);
// The same with a sign: "+1.2", "-0.4", and "0.0" for anything that rounds to 0.
QString signedOneDecimal(double value);

// A final drive ratio to 2 decimals: 3.8 gives "3.80", 10 gives "10.00". Empty
// for a ratio that is not positive.
QString ratioText(double ratio);

// A length in the unit system's own unit: 615 mm gives 24.21" (imperial) or
// 615 mm (metric, whole millimetres, grouped). Empty when it cannot be shown.
QString lengthText(double mm, UnitSystem units);

// A length in both units, the system's own first: 24.21" / 615 mm (imperial, as
// inchesAndMillimetres) or 615 mm / 24.21" (metric).
QString bothLengths(double mm, UnitSystem units);

// A road speed given in miles per hour in the system's own unit, whole: 60 mph
// gives "60 mph" or "97 km/h".
QString speedText(double mph, UnitSystem units);

// A road speed in both units, the system's own first: "60 mph / 97 km/h" or
// "97 km/h / 60 mph".
QString bothSpeeds(double mph, UnitSystem units);

} // namespace Rimwise
