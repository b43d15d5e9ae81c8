// SPDX-License-Identifier: GPL-3.0-or-later
#include "gaugemath.h"

#include "sizes/numeric.h"
#include "table/numberformat.h"
#include "units.h"

#include <cmath>
#include <limits>

namespace Rimwise {

namespace {

// The circumference has always been taken with this value of pi.
constexpr double CircumferencePi = 3.141;

// Only these four characters count. Any other space, such as a no-break space, makes a ratio text
// not numeric.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The decimal point of a typed ratio: '.', or the reader's own decimal point
// (the comma of a German, French or Spanish reader).
bool isDecimalMark(QChar c, QChar readerPoint)
{
    return c == QLatin1Char('.') || c == readerPoint;
}

} // namespace

namespace {

int heldInRange(double speed)
{
    if (!std::isfinite(speed))
        return 0;
    if (speed <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (speed >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(speed);
}

} // namespace

int actualSpeed(float newDiameter, float oldDiameter, int indicated)
{
    if (oldDiameter == 0)
        return 0;
    return heldInRange(roundHalfEven(double(newDiameter) / double(oldDiameter) * indicated));
}

int actualSpeedKmh(float newDiameter, float oldDiameter, int indicated)
{
    if (oldDiameter == 0)
        return 0;
    return heldInRange(roundHalfEven(double(newDiameter) / double(oldDiameter) * indicated * KilometresPerMile));
}

bool isNumericRatio(const QString &text)
{
    // Read by hand: the window asks this while it is first built, where
    // compiling a regular expression would cost more than the reading.
    const qsizetype end = text.size();
    qsizetype at = 0;
    const auto skip = [&text, end, &at](bool (*kind)(QChar)) {
        const qsizetype from = at;
        while (at < end && kind(text.at(at)))
            ++at;
        return at - from;
    };
    const auto sign = [&text, end, &at] {
        if (at < end && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
            ++at;
    };
    const QChar readerPoint = readerDecimalPoint();
    skip(isBlank);
    sign();
    qsizetype digits = skip(isAsciiDigit);
    if (at < end && isDecimalMark(text.at(at), readerPoint)) {
        ++at;
        digits += skip(isAsciiDigit);
    }
    if (digits == 0)
        return false;
    if (at < end && (text.at(at) == QLatin1Char('e') || text.at(at) == QLatin1Char('E'))) {
        ++at;
        sign();
        if (skip(isAsciiDigit) == 0)
            return false;
    }
    skip(isBlank);
    return at == end;
}

QString plainRatioText(const QString &text)
{
    const QChar readerPoint = readerDecimalPoint();
    if (readerPoint == QLatin1Char('.') || !isNumericRatio(text))
        return text;
    // A numeric text holds at most one decimal point.
    QString plain = text;
    plain.replace(readerPoint, QLatin1Char('.'));
    return plain;
}

double leadingNumber(const QString &text)
{
    // Gather the characters of the number, skipping blanks wherever they stand.
    QString number;
    enum class Part { Sign, Mantissa, ExponentSign, Exponent } part = Part::Sign;
    bool seenPoint = false;
    bool seenDigit = false;
    int exponentMark = -1; // where "e" was put, to drop it when no digit follows
    const QChar readerPoint = readerDecimalPoint();
    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        if (part == Part::Sign) {
            part = Part::Mantissa;
            if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
                number += c;
                continue;
            }
        }
        if (part == Part::Mantissa) {
            if (isAsciiDigit(c)) {
                number += c;
                seenDigit = true;
            } else if (isDecimalMark(c, readerPoint) && !seenPoint) {
                number += QLatin1Char('.');
                seenPoint = true;
            } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && seenDigit) {
                exponentMark = number.size();
                number += QLatin1Char('e');
                part = Part::ExponentSign;
            } else {
                break;
            }
            continue;
        }
        if (part == Part::ExponentSign) {
            part = Part::Exponent;
            if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
                number += c;
                continue;
            }
        }
        if (!isAsciiDigit(c))
            break;
        number += c;
        exponentMark = -1; // the exponent has a digit: keep it
    }
    if (!seenDigit)
        return 0;
    if (exponentMark >= 0)
        number.truncate(exponentMark);
    bool ok = false;
    const double value = number.toDouble(&ok);
    // toDouble refuses a number beyond the double range: no finite reading then.
    return ok && std::isfinite(value) ? value : 0;
}

double tachometer(float diameter, double speed, double ratio)
{
    if (!(diameter > 0))
        return 0;
    const float inches = single(double(diameter) / MmPerInch);
    const float circumference = single(double(inches) * CircumferencePi);
    const float feet = single(double(circumference) / InchesPerFoot);
    const float milesPerRevolution = single(double(feet) / FeetPerMile);
    if (!(milesPerRevolution > 0) || !std::isfinite(milesPerRevolution))
        return 0;
    const float revolutionsPerHour = single(speed / double(milesPerRevolution));
    const float engine = single(double(revolutionsPerHour) / MinutesPerHour * ratio);
    const float value = single(double(engine) / RpmPerTachometerUnit);
    return std::isfinite(value) ? double(value) : 0;
}

RatioReading readRatioBox(const QString &text)
{
    RatioReading reading;
    if (!isNumericRatio(text))
        return reading;
    reading.tachometerNumber = leadingNumber(text);
    // leadingNumber is always finite: the sign, 0 and the absurdly large remain to refuse.
    reading.usable = reading.tachometerNumber > 0 && reading.tachometerNumber <= HighestUsableRatio;
    return reading;
}

double tachometerForRatioText(float diameter, double speed, const QString &ratioText)
{
    return tachometer(diameter, speed, readRatioBox(ratioText).tachometerNumber);
}

bool stepSpeed(double current, bool up, double *next)
{
    double value = current;
    // The limit is tested before the step: 130 stays, but 128 would go to 133. Steps from the
    // starting 65 land exactly on 0 and 130.
    if (up && current < HighestIndicatedSpeed)
        value = current + SpeedStep;
    else if (!up && current > LowestIndicatedSpeed)
        value = current - SpeedStep;
    if (next)
        *next = value;
    // A speed that is not a number compares false both ways and so stays.
    return !std::isnan(current) && value != current;
}

} // namespace Rimwise
