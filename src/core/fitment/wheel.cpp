// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheel.h"

#include "table/numberformat.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

// Reads wheels and single fields from text, checks them against the limits, converts between
// offset and backspacing, and writes wheels and ranges back as text. Typed text becomes numbers
// through readWheel's own pattern or through plainNumber, then passes the range checks before a
// caller gets a value. The limits, the range texts and the backspacing all rest on an overall
// width of the rim width plus one inch. That sum is written out in several functions, so it has to
// change in all of them together.
struct Texts
{
    // Gives tr() the context "Fitment", the one rimVerdictText also translates in.
    Q_DECLARE_TR_FUNCTIONS(Fitment)
};

// A plain decimal number: digits with a point (or the reader's decimal comma)
// and more digits perhaps.
std::optional<double> plainNumber(QStringView text)
{
    // Takes "5." and ".5" but no exponent and no grouping marks.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    QString trimmed = text.trimmed().toString();
    // The typographic minus sign becomes a hyphen, the only minus the pattern knows.
    trimmed.replace(QChar(0x2212), QLatin1Char('-'));
    const QChar point = numberStyle().decimalPoint;
    // A decimal point is still read when the reader's own mark is a comma, as only that mark is
    // replaced.
    if (point != QLatin1Char('.'))
        trimmed.replace(point, QLatin1Char('.'));
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString numberText(double value)
{
    // Twelve significant digits without trailing zeros, and a point in every language, which
    // readWheel's pattern needs: 6.5 gives "6.5", 16 gives "16".
    return QString::number(value, 'g', 12);
}

} // namespace

bool isRimWidthInRange(double inches)
{
    if (!std::isfinite(inches) || inches < NarrowestRimWidthIn || inches > WidestRimWidthIn)
        return false;
    // A step of 0.5 divides without rounding error, so the exact comparison holds: 7.5 gives 15
    // and passes, 7.25 gives 14.5 and fails.
    const double steps = inches / RimWidthStepIn;
    return steps == std::floor(steps);
}

bool isOffsetInRange(double mm)
{
    return std::isfinite(mm) && mm >= LowestOffsetMm && mm <= HighestOffsetMm;
}

double largestOffsetMm(double rimWidthIn)
{
    // A 6.5-inch rim allows 95.25 mm; from 7 inches up half the overall width is 101.6 mm or more,
    // and the general limit of 100 applies.
    return std::min(HighestOffsetMm, (rimWidthIn + 1.0) / 2 * MmPerInch);
}

bool isOffsetPossible(double rimWidthIn, double offsetMm)
{
    // The small slack keeps an offset computed from a backspacing at the very edge from being
    // refused for a rounding error.
    return isOffsetInRange(offsetMm) && std::abs(offsetMm) <= largestOffsetMm(rimWidthIn) + 1e-9;
}

QString offsetRangeText(double rimWidthIn)
{
    const double largest = largestOffsetMm(rimWidthIn);
    // largestOffsetMm is capped at HighestOffsetMm, so reaching it means the rim sets no limit of
    // its own.
    if (largest >= HighestOffsetMm)
        return offsetRangeText();
    // To the tenth below, so that the figure shown is one the field takes.
    const QString text = fixedNumber(std::floor(largest * 10 + 1e-9) / 10, 1);
    //: the offsets a narrow rim takes, in millimetres
    return Texts::tr("-%1 to +%1 mm").arg(text);
}

QString rimWidthRangeText()
{
    //: the rim widths a wheel may have: "3.5 to 17 inches in steps of 0.5"
    return Texts::tr("%1 to %2 inches in steps of %3")
        .arg(shortestNumber(NarrowestRimWidthIn, 1), shortestNumber(WidestRimWidthIn, 1),
             shortestNumber(RimWidthStepIn, 1));
}

QString offsetRangeText()
{
    // Written out, not filled in from LowestOffsetMm and HighestOffsetMm: a change to those has to
    // be made here too.
    return Texts::tr("-100 to +100 mm");
}

QString backspacingRangeText(double rimWidthIn, UnitSystem units)
{
    // The backspacing at zero offset; the range reaches equally far to both sides of it.
    const double middle = (rimWidthIn + 1.0) / 2;
    const double largest = largestOffsetMm(rimWidthIn) / MmPerInch;
    if (units == UnitSystem::Metric) {
        // Whole millimetres inside the range, so that both ends are taken.
        const double low = std::ceil((middle - largest) * MmPerInch - 1e-9) + 0.0;
        // The 1e-9 keeps an end that is a whole millimetre but for rounding error from losing one.
        // Adding 0.0 turns a negative zero, which ceil can give for the low end on a narrow rim,
        // into a plain one.
        const double high = std::floor((middle + largest) * MmPerInch + 1e-9) + 0.0;
        //: the backspacings a wheel may have, in millimetres
        return Texts::tr("%1 to %2 mm").arg(groupedNumber(low), groupedNumber(high));
    }
    //: the backspacings a wheel may have, in inches
    return Texts::tr("%1 to %2 inches").arg(fixedNumber(middle - largest, 2), fixedNumber(middle + largest, 2));
}

double overallWidthIn(const Wheel &wheel)
{
    return wheel.rimWidthIn + 1.0;
}

double backspacingIn(const Wheel &wheel)
{
    // A 7-inch rim at +35 mm gives 4 + 1.378 = 5.378 in, which leaves 2.622 in of front spacing.
    return overallWidthIn(wheel) / 2 + wheel.offsetMm / MmPerInch;
}

double frontSpacingIn(const Wheel &wheel)
{
    return overallWidthIn(wheel) - backspacingIn(wheel);
}

double offsetForBackspacing(double rimWidthIn, double backspacing)
{
    // The inverse of backspacingIn: 5.378 in on a 7-inch rim gives +35 mm again, to rounding.
    return (backspacing - (rimWidthIn + 1.0) / 2) * MmPerInch;
}

WheelReading readWheel(QStringView text, double tireRimDiameterIn)
{
    // Groups 1 and 2 are the two sizes, 3 and 4 the sign and digits after ET, 5 and 6 those of an
    // offset without ET, where the sign is required. The whole offset is optional here so that
    // leaving it out gets a message of its own.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*J?\\s*[x\\x{00D7}]\\s*(\\d+(?:\\.\\d+)?)\\s*J?\\s*"
                       "(?:(?:ET)\\s*([+-]?)\\s*(\\d+(?:\\.\\d+)?)|([+-])\\s*(\\d+(?:\\.\\d+)?))?"
                       "\\s*(MM)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QString normal = text.toString();
    normal.replace(QChar(0x2212), QLatin1Char('-'));
    // Messages quote the text as it was typed, not the copy with the minus replaced.
    const auto shown = QStringLiteral("\"%1\"").arg(text.toString());
    const QRegularExpressionMatch match = pattern.match(normal);
    if (!match.hasMatch())
        return {std::nullopt, Texts::tr("%1 is not a wheel; write it as 7x15+35, 7Jx15 ET35 or 15x7 +35 "
                                        "(width and diameter in inches, offset in mm)")
                                  .arg(shown)};
    // The digits are tested, not the sign, because the sign may be absent after ET.
    const bool withEt = match.capturedLength(4) > 0;
    const bool withSign = match.capturedLength(6) > 0;
    if (!withEt && !withSign)
        return {std::nullopt, Texts::tr("%1 has no offset; give it signed or after ET, as in 7x15+35, "
                                        "7x15 ET0 or 17x9-12")
                                  .arg(shown)};
    const double first = QLocale::c().toDouble(match.captured(1));
    const double second = QLocale::c().toDouble(match.captured(2));
    double offset = QLocale::c().toDouble(withEt ? match.captured(4) : match.captured(6));
    if ((withEt ? match.captured(3) : match.captured(5)) == QLatin1String("-"))
        offset = -offset;

    Wheel wheel;
    wheel.rimDiameterIn = tireRimDiameterIn;
    // The second number is tried first, so when both equal the tire's diameter the first is the
    // width. With a 15-inch tire, 7x15 and 15x7 both give a width of 7.
    if (second == tireRimDiameterIn)
        wheel.rimWidthIn = first;
    else if (first == tireRimDiameterIn)
        wheel.rimWidthIn = second;
    else
        return {std::nullopt, Texts::tr("%1 does not fit the tire: its diameter must be the tire's rim "
                                        "diameter, %2 inches")
                                  .arg(shown, shortestNumber(tireRimDiameterIn, 12))};
    wheel.offsetMm = offset;
    // The width is checked before the offsets, since the last check computes its limit from it.
    if (!isRimWidthInRange(wheel.rimWidthIn))
        return {std::nullopt, Texts::tr("%1: the rim width %2 is not one of %3")
                                  .arg(shown, shortestNumber(wheel.rimWidthIn, 12), rimWidthRangeText())};
    if (!isOffsetInRange(wheel.offsetMm))
        return {std::nullopt, Texts::tr("%1: the offset %2 mm is outside %3")
                                  .arg(shown, shortestNumber(wheel.offsetMm, 12), offsetRangeText())};
    // An offset of +60 mm passes the general range but fails here on a 3.5-inch rim, which allows
    // 57.15; the message then names that rim's own range.
    if (!isOffsetPossible(wheel.rimWidthIn, wheel.offsetMm))
        return {std::nullopt, Texts::tr("%1: the offset %2 mm would put the mounting face outside the wheel; "
                                        "a %3-inch rim takes %4")
                                  .arg(shown, shortestNumber(wheel.offsetMm, 12), shortestNumber(wheel.rimWidthIn, 12),
                                       offsetRangeText(wheel.rimWidthIn))};
    return {wheel, QString()};
}

std::optional<double> readRimWidthField(QStringView text)
{
    const auto value = plainNumber(text);
    if (!value || !isRimWidthInRange(*value))
        return std::nullopt;
    return value;
}

std::optional<double> readOffsetField(QStringView text)
{
    const auto value = plainNumber(text);
    // The rim width is not known here, so a narrow rim's tighter limit is left to
    // isOffsetPossible.
    if (!value || !isOffsetInRange(*value))
        return std::nullopt;
    return value;
}

std::optional<double> readBackspacingField(QStringView text, double rimWidthIn, UnitSystem units)
{
    const auto value = plainNumber(text);
    // The width is checked first because the offset is measured from the middle of that wheel.
    if (!value || *value < 0 || !isRimWidthInRange(rimWidthIn))
        return std::nullopt;
    const double inches = units == UnitSystem::Metric ? *value / MmPerInch : *value;
    // In metric, 137 mm on a 7-inch rim is 5.394 in, which is 1.394 in past the middle and gives
    // an offset of +35.4 mm.
    const double offset = offsetForBackspacing(rimWidthIn, inches);
    if (!isOffsetPossible(rimWidthIn, offset))
        return std::nullopt;
    return offset;
}

QString wheelName(const Wheel &wheel)
{
    // On a 3.5-inch rim 57.15 rounds to 57.2, which is not possible, so 57.1 is used. An offset
    // such as -0.04 rounds to a negative zero, which still equals 0 and is written ET0.
    double offset = std::round(wheel.offsetMm * 10) / 10;
    // At a narrow rim's largest offset the tenth is taken toward zero, so that
    // the name stays one the reader takes.
    if (!isOffsetPossible(wheel.rimWidthIn, offset))
        offset = std::trunc(wheel.offsetMm * 10) / 10;
    // A zero offset is written ET0, which the reader takes back (a bare 0 it
    // would not). A name of the trade, the same in every language and plain.
    // not translated: the wheel's code
    QString offsetText = offset == 0 ? QStringLiteral("ET0")
                                     : QString::number(offset, 'f', offset == std::round(offset) ? 0 : 1);
    // A negative number brings its own minus; the plus has to be added because readWheel takes no
    // unsigned offset without ET.
    if (offset > 0)
        offsetText.prepend(QLatin1Char('+'));
    return QStringLiteral("%1x%2 %3").arg(numberText(wheel.rimWidthIn), numberText(wheel.rimDiameterIn), offsetText);
}

} // namespace Rimwise
