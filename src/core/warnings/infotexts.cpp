// SPDX-License-Identifier: GPL-3.0-or-later
#include "infotexts.h"

namespace Rimwise {

namespace {

constexpr QChar LineBreak(u'\r');

// The number with at least four digits, zero-padded, as the pattern "0000"
// writes it; a minus sign goes in front of the zeros.
QString fourDigits(int number)
{
    const qint64 magnitude = number < 0 ? -qint64(number) : qint64(number);
    const QString digits = QStringLiteral("%1").arg(magnitude, 4, 10, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

QString versionText(int major, int minor, int revision, const QString &comments)
{
    return QStringLiteral("Rimwise Version ") + QString::number(major) + QLatin1Char('.')
        + QString::number(minor) + QStringLiteral("  Build ") + fourDigits(revision)
        + LineBreak + comments;
}

QString disclaimerText(const QString &supportAddress)
{
    QString text;
    text += QStringLiteral("Tire dimensions are based on Tire And Rim Association Standards where applicable.  ");
    text += QStringLiteral("Not all sizes that can be manually entered exist as tires.  ");
    text += LineBreak;
    text += QStringLiteral("Rimwise cannot take into account all factors -- you must verify all fitments are proper.  ");
    text += QStringLiteral("All sizes, dimensions, and calculations are APPROXIMATE.");
    text += LineBreak;
    text += QStringLiteral("Limited support for this Freeware is available via email ONLY at: ") + supportAddress;
    return text;
}

QString creditsText()
{
    const QString twoBlanks = QStringLiteral("  ");
    return QLatin1Char(' ') + Publisher::Name
        + LineBreak + twoBlanks + Publisher::City
        + LineBreak + twoBlanks + Publisher::WebAddress
        + LineBreak + twoBlanks + Publisher::Advertisement;
}

} // namespace Rimwise
