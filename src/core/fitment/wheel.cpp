// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheel.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace Rimwise {

namespace {

// A plain decimal number: digits with a point and more digits perhaps.
std::optional<double> plainNumber(QStringView text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    QString trimmed = text.trimmed().toString();
    trimmed.replace(QChar(0x2212), QLatin1Char('-'));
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
    return QString::number(value, 'g', 12);
}

} // namespace

bool isRimWidthInRange(double inches)
{
    if (!std::isfinite(inches) || inches < NarrowestRimWidthIn || inches > WidestRimWidthIn)
        return false;
    const double steps = inches / RimWidthStepIn;
    return steps == std::floor(steps);
}

bool isOffsetInRange(double mm)
{
    return std::isfinite(mm) && mm >= LowestOffsetMm && mm <= HighestOffsetMm;
}

QString rimWidthRangeText()
{
    return QStringLiteral("3.5 to 16 inches in steps of 0.5");
}

QString offsetRangeText()
{
    return QStringLiteral("-100 to +100 mm");
}

QString backspacingRangeText(double rimWidthIn)
{
    const double middle = (rimWidthIn + 1.0) / 2;
    return QStringLiteral("%1 to %2 inches")
        .arg(QString::number(middle + LowestOffsetMm / MmPerInch, 'f', 2),
             QString::number(middle + HighestOffsetMm / MmPerInch, 'f', 2));
}

double overallWidthIn(const Wheel &wheel)
{
    return wheel.rimWidthIn + 1.0;
}

double backspacingIn(const Wheel &wheel)
{
    return overallWidthIn(wheel) / 2 + wheel.offsetMm / MmPerInch;
}

double frontSpacingIn(const Wheel &wheel)
{
    return overallWidthIn(wheel) - backspacingIn(wheel);
}

double offsetForBackspacing(double rimWidthIn, double backspacing)
{
    return (backspacing - (rimWidthIn + 1.0) / 2) * MmPerInch;
}

WheelReading readWheel(QStringView text, double tireRimDiameterIn)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*J?\\s*[x\\x{00D7}]\\s*(\\d+(?:\\.\\d+)?)\\s*J?\\s*"
                       "(?:(?:ET)\\s*([+-]?)\\s*(\\d+(?:\\.\\d+)?)|([+-])\\s*(\\d+(?:\\.\\d+)?))?"
                       "\\s*(MM)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QString normal = text.toString();
    normal.replace(QChar(0x2212), QLatin1Char('-'));
    const auto shown = QStringLiteral("\"%1\"").arg(text.toString());
    const QRegularExpressionMatch match = pattern.match(normal);
    if (!match.hasMatch())
        return {std::nullopt, QStringLiteral("%1 is not a wheel; write it as 7x15+35, 7Jx15 ET35 or 15x7 +35 "
                                             "(width and diameter in inches, offset in mm)")
                                  .arg(shown)};
    const bool withEt = match.capturedLength(4) > 0;
    const bool withSign = match.capturedLength(6) > 0;
    if (!withEt && !withSign)
        return {std::nullopt, QStringLiteral("%1 has no offset; give it signed or after ET, as in 7x15+35, "
                                             "7x15 ET0 or 17x9-12")
                                  .arg(shown)};
    const double first = QLocale::c().toDouble(match.captured(1));
    const double second = QLocale::c().toDouble(match.captured(2));
    double offset = QLocale::c().toDouble(withEt ? match.captured(4) : match.captured(6));
    if ((withEt ? match.captured(3) : match.captured(5)) == QLatin1String("-"))
        offset = -offset;

    Wheel wheel;
    wheel.rimDiameterIn = tireRimDiameterIn;
    if (second == tireRimDiameterIn)
        wheel.rimWidthIn = first;
    else if (first == tireRimDiameterIn)
        wheel.rimWidthIn = second;
    else
        return {std::nullopt, QStringLiteral("%1 does not fit the tire: its diameter must be the tire's rim "
                                             "diameter, %2 inches")
                                  .arg(shown, numberText(tireRimDiameterIn))};
    wheel.offsetMm = offset;
    if (!isRimWidthInRange(wheel.rimWidthIn))
        return {std::nullopt, QStringLiteral("%1: the rim width %2 is not one of %3")
                                  .arg(shown, numberText(wheel.rimWidthIn), rimWidthRangeText())};
    if (!isOffsetInRange(wheel.offsetMm))
        return {std::nullopt, QStringLiteral("%1: the offset %2 mm is outside %3")
                                  .arg(shown, numberText(wheel.offsetMm), offsetRangeText())};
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
    if (!value || !isOffsetInRange(*value))
        return std::nullopt;
    return value;
}

std::optional<double> readBackspacingField(QStringView text, double rimWidthIn)
{
    const auto value = plainNumber(text);
    if (!value || *value < 0 || !isRimWidthInRange(rimWidthIn))
        return std::nullopt;
    const double offset = offsetForBackspacing(rimWidthIn, *value);
    if (!isOffsetInRange(offset))
        return std::nullopt;
    return offset;
}

QString wheelName(const Wheel &wheel)
{
    const double offset = std::round(wheel.offsetMm * 10) / 10;
    QString offsetText = offset == 0 ? QStringLiteral("0") : QString::number(offset, 'f', offset == std::round(offset) ? 0 : 1);
    if (offset > 0)
        offsetText.prepend(QLatin1Char('+'));
    return QStringLiteral("%1x%2 %3").arg(numberText(wheel.rimWidthIn), numberText(wheel.rimDiameterIn), offsetText);
}

} // namespace Rimwise
