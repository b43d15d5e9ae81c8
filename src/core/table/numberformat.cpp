// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberformat.h"

#include "units.h"

#include <QStringList>

#include <cmath>
#include <cstdio>

namespace Rimwise {
namespace {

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
            if (c == QLatin1Char('0'))
                ++section.minIntegerDigits;
        } else {
            ++section.maxDecimals;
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

Digits roundedDigits(double magnitude, int decimals)
{
    // 15 significant digits: "d.dddddddddddddde±x".
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    const QString text = QString::fromLatin1(buffer);
    const int e = text.indexOf(QLatin1Char('e'));
    const QString mantissa = text.left(1) + text.mid(2, e - 2);
    const int exponent = text.mid(e + 1).toInt();

    // All digits with the point after `pointAt` of them.
    QString all;
    int pointAt;
    if (exponent >= 0) {
        all = mantissa;
        pointAt = exponent + 1;
        if (all.size() < pointAt)
            all += QString(pointAt - all.size(), QLatin1Char('0'));
    } else {
        all = QString(-exponent, QLatin1Char('0')) + mantissa;
        pointAt = 1;
    }
    if (all.size() < pointAt + decimals)
        all += QString(pointAt + decimals - all.size(), QLatin1Char('0'));

    const bool roundUp = all.size() > pointAt + decimals
        && all.at(pointAt + decimals) >= QLatin1Char('5');
    all.truncate(pointAt + decimals);
    if (roundUp) {
        int i = all.size() - 1;
        for (; i >= 0; --i) {
            if (all.at(i) == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
            } else {
                all[i] = QChar(all.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            all.prepend(QLatin1Char('1'));
            ++pointAt;
        }
    }

    Digits digits;
    digits.integer = all.left(pointAt);
    digits.fraction = all.mid(pointAt);
    int leadingZeros = 0;
    while (leadingZeros < digits.integer.size() && digits.integer.at(leadingZeros) == QLatin1Char('0'))
        ++leadingZeros;
    digits.integer.remove(0, leadingZeros);
    return digits;
}

QString writeSection(const Section &section, const Digits &digits)
{
    QString integer = digits.integer;
    if (integer.size() < section.minIntegerDigits)
        integer.prepend(QString(section.minIntegerDigits - integer.size(), QLatin1Char('0')));

    QString fraction = digits.fraction;
    while (fraction.size() > section.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    QString number = integer;
    if (section.decimalPoint)
        number += QLatin1Char('.') + fraction;
    return section.prefix + number + section.suffix;
}

} // namespace

QString formatNumber(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return QString();

    const QStringList texts = pattern.split(QLatin1Char(';'));
    const Section positive = parseSection(texts.at(0));
    const bool hasNegative = texts.size() > 1 && !texts.at(1).isEmpty();
    const bool hasZero = texts.size() > 2 && !texts.at(2).isEmpty();

    const bool negative = std::signbit(value);
    const Section signSection = (negative && hasNegative) ? parseSection(texts.at(1)) : positive;
    const Digits digits = roundedDigits(std::fabs(value), signSection.maxDecimals);

    if (digits.isZero()) {
        const Section zeroSection = hasZero ? parseSection(texts.at(2)) : positive;
        return writeSection(zeroSection, roundedDigits(0.0, zeroSection.maxDecimals));
    }
    if (negative && !hasNegative)
        return QLatin1Char('-') + writeSection(positive, digits);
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
    const int start = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int point = int(digits.indexOf(QLatin1Char('.')));
    for (int at = (point < 0 ? int(digits.size()) : point) - 3; at > start; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QString signedGroupedNumber(double value)
{
    const QString text = groupedNumber(value);
    if (text.isEmpty() || text == QLatin1String("0") || text.startsWith(QLatin1Char('-')))
        return text;
    return QLatin1Char('+') + text;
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
    return ratio > 0 && std::isfinite(ratio) ? formatNumber(ratio, QStringLiteral("0.00")) : QString();
}

} // namespace Rimwise
