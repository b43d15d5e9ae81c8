// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberformat.h"

#include "units.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace Rimwise {
namespace {

// The reader's style, set at start-up before any thread writes a figure.
NumberStyle &readerStyle()
{
    static NumberStyle style;
    return style;
}

// Each thread has its own flag, so plain figures on one thread leave the others in the reader's
// style.
thread_local bool plainOnThisThread = false;

// One section of a pattern, taken apart.
struct Section
{
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool decimalPoint = false;
};

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.');
}

// Splits a section into literals, a run of placeholders and literals again: "+0.0" gives the
// prefix "+", one integer digit and exactly one decimal, while "0.##" allows zero to two decimals.
Section parseSection(const QString &text)
{
    Section section;
    int i = 0;
    while (i < text.size() && !isPlaceholder(text.at(i)))
        section.prefix += text.at(i++);
    for (; i < text.size() && isPlaceholder(text.at(i)); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            if (section.decimalPoint)
                break;  // a second point starts the literals
            section.decimalPoint = true;
        } else if (!section.decimalPoint) {
            // A '#' before the point counts for nothing, since integer digits are never dropped
            // anyway.
            if (c == QLatin1Char('0'))
                ++section.minIntegerDigits;
        } else {
            ++section.maxDecimals;
            // The last 0 sets the minimum, so "0.#0" asks for two decimals.
            if (c == QLatin1Char('0'))
                section.minDecimals = section.maxDecimals;
        }
    }
    section.suffix = text.mid(i);
    return section;
}

// The digits of a non-negative finite value rounded to the given decimals: the
// integer digits without leading zeros (empty for 0) and exactly `decimals`
// fraction digits.
struct Digits
{
    QString integer;
    QString fraction;
    bool isZero() const
    {
        return integer.isEmpty() && fraction.count(QLatin1Char('0')) == fraction.size();
    }
};

// Rounds half up on the decimal digits, not on the binary value: 2.675 to two decimals is held as
// slightly less, but its 15 digits read 2.67500000000000, so the result is 2.68.
Digits roundedDigits(double magnitude, int decimals)
{
    // 15 significant digits: "d.dddddddddddddde±x". The digits are worked on as
    // plain characters; only the result is made a QString.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    // Infinity and NaN print without an exponent and would leave this pointer null; formatNumber
    // turns them away first.
    const char *e = std::strchr(buffer, 'e');
    std::string mantissa(1, buffer[0]);
    mantissa.append(buffer + 2, std::size_t(e - (buffer + 2)));
    const int exponent = std::atoi(e + 1);

    // All digits with the point after `pointAt` of them.
    std::string all;
    int pointAt;
    // 1234.5 has exponent 3, so the point follows four digits. 0.05 has exponent -2 and gets two
    // zeros in front, "005...", with the point after the first.
    if (exponent >= 0) {
        all = mantissa;
        pointAt = exponent + 1;
        if (int(all.size()) < pointAt)
            all.append(std::size_t(pointAt) - all.size(), '0');
    } else {
        all.assign(std::size_t(-exponent), '0');
        all += mantissa;
        pointAt = 1;
    }
    if (int(all.size()) < pointAt + decimals)
        all.append(std::size_t(pointAt + decimals) - all.size(), '0');

    // The deciding digit has to be read before the resize cuts it off.
    const bool roundUp = int(all.size()) > pointAt + decimals && all[std::size_t(pointAt + decimals)] >= '5';
    all.resize(std::size_t(pointAt + decimals));
    if (roundUp) {
        int i = int(all.size()) - 1;
        // Carries through nines: 9.96 to one decimal is cut to "99", turns into "00" and runs off
        // the front, so a 1 is inserted and the point moves right, giving 10.0.
        for (; i >= 0; --i) {
            if (all[std::size_t(i)] == '9') {
                all[std::size_t(i)] = '0';
            } else {
                ++all[std::size_t(i)];
                break;
            }
        }
        if (i < 0) {
            all.insert(all.begin(), '1');
            ++pointAt;
        }
    }

    int leadingZeros = 0;
    // Stops at the point, so zeros that open the fraction survive.
    while (leadingZeros < pointAt && all[std::size_t(leadingZeros)] == '0')
        ++leadingZeros;
    Digits digits;
    digits.integer = QString::fromLatin1(all.data() + leadingZeros, pointAt - leadingZeros);
    digits.fraction = QString::fromLatin1(all.data() + pointAt, qsizetype(all.size()) - pointAt);
    return digits;
}

QString writeSection(const Section &section, const Digits &digits)
{
    QString integer = digits.integer;
    // Pads but never cuts: 0.5 arrives with no integer digits and gets its 0 back here.
    if (integer.size() < section.minIntegerDigits)
        integer.prepend(QString(section.minIntegerDigits - integer.size(), QLatin1Char('0')));

    QString fraction = digits.fraction;
    while (fraction.size() > section.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    QString number = integer;
    // The point comes from the style in force now, which is why cached patterns hold no separator.
    if (section.decimalPoint)
        number += numberStyle().decimalPoint + fraction;
    return section.prefix + number + section.suffix;
}

// A pattern taken apart: its positive section, and its negative and zero
// sections where it has them.
struct Pattern
{
    Section positive;
    std::optional<Section> negative;
    std::optional<Section> zero;
};

Pattern parsePattern(const QString &text)
{
    const QStringList texts = text.split(QLatin1Char(';'));
    Pattern pattern;
    pattern.positive = parseSection(texts.at(0));
    // An empty section counts as absent, so formatNumber falls back to the positive one.
    if (texts.size() > 1 && !texts.at(1).isEmpty())
        pattern.negative = parseSection(texts.at(1));
    if (texts.size() > 2 && !texts.at(2).isEmpty())
        pattern.zero = parseSection(texts.at(2));
    return pattern;
}

// The program writes its figures in a handful of patterns: each is taken apart once.
Pattern knownPattern(const QString &text)
{
    static QMutex mutex;
    static QHash<QString, Pattern> known;
    // The lock covers both lookup and insertion, and the pattern is returned by value because
    // another thread's insertion could move the stored entries.
    const QMutexLocker locker(&mutex);
    const auto found = known.constFind(text);
    if (found != known.constEnd())
        return *found;
    const Pattern pattern = parsePattern(text);
    // The limit bounds the memory used; patterns beyond it still work but are parsed on each call.
    if (known.size() < 256)
        known.insert(text, pattern);
    return pattern;
}

} // namespace

void setReaderNumberStyle(const QLocale &locale)
{
    NumberStyle style;
    style.decimalPoint = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
    style.groupSeparator = locale.groupSeparator();
    readerStyle() = style;
}

NumberStyle numberStyle()
{
    return plainOnThisThread ? NumberStyle() : readerStyle();
}

// Ignores the plain flag, so it gives the reader's point even while PlainNumbers is in force,
// unlike numberStyle.
QChar readerDecimalPoint()
{
    return readerStyle().decimalPoint;
}

PlainNumbers::PlainNumbers()
    : m_wasPlain(plainOnThisThread)
{
    plainOnThisThread = true;
}

PlainNumbers::~PlainNumbers()
{
    // Restoring the earlier value lets scopes nest: an inner one ending does not switch plain
    // figures off for the outer. The object must end on the thread that made it.
    plainOnThisThread = m_wasPlain;
}

QString formatNumber(double value, const QString &text)
{
    // The empty text tells callers there is no figure, and they test for it before adding a unit.
    if (!std::isfinite(value))
        return QString();

    const Pattern pattern = knownPattern(text);
    const bool negative = std::signbit(value);
    const Section &signSection = (negative && pattern.negative) ? *pattern.negative : pattern.positive;
    const Digits digits = roundedDigits(std::fabs(value), signSection.maxDecimals);

    // Zero is judged after rounding, so -0.04 with one decimal is written as zero, without a minus
    // sign.
    if (digits.isZero()) {
        const Section &zeroSection = pattern.zero ? *pattern.zero : pattern.positive;
        // The digits are made anew because the zero section may ask for a different number of
        // decimals.
        return writeSection(zeroSection, roundedDigits(0.0, zeroSection.maxDecimals));
    }
    if (negative && !pattern.negative)
        return QLatin1Char('-') + writeSection(pattern.positive, digits);
    return writeSection(signSection, digits);
}

QString formatInches(double inches, const QString &pattern)
{
    const QString number = formatNumber(inches, pattern);
    return number.isEmpty() ? number : number + inchMark();
}

QString inchNumber(double mm)
{
    return formatNumber(mm / MmPerInch, lengthPattern());
}

QString inches(double mm)
{
    const QString number = inchNumber(mm);
    return number.isEmpty() ? number : number + inchMark();
}

QString inchesAndMillimetres(double mm)
{
    // NaN compares false with 0, so the finite test is needed beside the sign test.
    if (!std::isfinite(mm) || mm < 0)
        return QString();
    return inches(mm) + QStringLiteral(" / ") + groupedNumber(mm) + QStringLiteral(" mm");
}

QString groupedNumber(double value, int decimals)
{
    const QString pattern = decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))
                                         : QStringLiteral("0");
    QString digits = formatNumber(value, pattern);
    if (digits.isEmpty())
        return digits;
    // This must be the style formatNumber has just used, or the point would not be found below.
    const NumberStyle style = numberStyle();
    const int start = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int point = decimals > 0 ? int(digits.indexOf(style.decimalPoint)) : -1;
    // Works from the right, so an insertion does not shift the places still to come: 1234567 is
    // split at 4, then at 1. Stopping at start keeps a separator from following the minus in
    // -123456.
    for (int at = (point < 0 ? int(digits.size()) : point) - 3; at > start; at -= 3)
        digits.insert(at, style.groupSeparator);
    return digits;
}

QString signedGroupedNumber(double value)
{
    const QString text = groupedNumber(value);
    // The test is on the rounded text, so 0.4 gives "0" and not "+0".
    if (text.isEmpty() || text == QLatin1String("0") || text.startsWith(QLatin1Char('-')))
        return text;
    return QLatin1Char('+') + text;
}

QString shortestNumber(double value, int maxDecimals)
{
    QString text = formatNumber(value, QStringLiteral("0.") + QString(maxDecimals, QLatin1Char('#')));
    // The pattern's point stands even without decimals.
    if (text.endsWith(numberStyle().decimalPoint))
        text.chop(1);
    return text;
}

QString fixedNumber(double value, int decimals)
{
    return formatNumber(value, decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))
                                            : QStringLiteral("0"));
}

QString oneDecimal(double value)
{
    return formatNumber(value, QStringLiteral("0.0"));
}

QString signedOneDecimal(double value)
{
    return formatNumber(value, QStringLiteral("+0.0;-0.0;0.0"));
}

QString ratioText(double ratio)
{
    // NaN fails the first test and infinity the second.
    return ratio > 0 && std::isfinite(ratio) ? formatNumber(ratio, QStringLiteral("0.00")) : QString();
}

QString lengthText(double mm, UnitSystem units)
{
    if (units == UnitSystem::Imperial)
        return inches(mm);
    const QString number = groupedNumber(mm);
    return number.isEmpty() ? number : number + QStringLiteral(" mm");
}

QString bothLengths(double mm, UnitSystem units)
{
    if (units == UnitSystem::Imperial)
        return inchesAndMillimetres(mm);
    // The check is made here because lengthText and inches both accept negative values.
    if (!std::isfinite(mm) || mm < 0)
        return QString();
    return lengthText(mm, units) + QStringLiteral(" / ") + inches(mm);
}

QString speedText(double mph, UnitSystem units)
{
    // Without this a non-finite speed would come out as a bare unit.
    if (!std::isfinite(mph))
        return QString();
    if (units == UnitSystem::Imperial)
        return groupedNumber(mph) + QStringLiteral(" mph");
    return groupedNumber(mph * KilometresPerMile) + QStringLiteral(" km/h");
}

QString bothSpeeds(double mph, UnitSystem units)
{
    // Both figures start from the same mph value, so the second does not inherit the first one's
    // rounding.
    const UnitSystem other = units == UnitSystem::Imperial ? UnitSystem::Metric : UnitSystem::Imperial;
    const QString first = speedText(mph, units);
    return first.isEmpty() ? first : first + QStringLiteral(" / ") + speedText(mph, other);
}

} // namespace Rimwise
