// SPDX-License-Identifier: GPL-3.0-or-later
#include "infotexts.h"

#include <QCoreApplication>

namespace Rimwise {

namespace {

// The information dialog's texts.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Info)
};

constexpr QChar LineBreak(u'\r');

// The number with at least four digits, zero-padded, as the pattern "0000"
// writes it; a minus sign goes in front of the zeros.
QString fourDigits(int number)
{
    // Widened before the sign is changed, because the smallest int has no positive counterpart in
    // an int. The sign is added after the padding, so it takes none of the four places: 149 gives
    // "0149", -7 gives "-0007" and 12345 stays "12345".
    const qint64 magnitude = number < 0 ? -qint64(number) : qint64(number);
    const QString digits = QStringLiteral("%1").arg(magnitude, 4, 10, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

QString versionText(int major, int minor, int revision, const QString &comments)
{
    //: %1.%2 is the version, %3 the build number
    return Texts::tr("Rimwise Version %1.%2  Build %3")
               .arg(QString::number(major), QString::number(minor), fourDigits(revision))
        + LineBreak + comments;
}

QString disclaimerText(const QString &supportAddress)
{
    QString text;
    text += Texts::tr("Tire dimensions are based on Tire And Rim Association Standards where applicable.  ");
    text += Texts::tr("Not all sizes that can be manually entered exist as tires.  ");
    text += LineBreak;
    text += Texts::tr("Rimwise cannot take into account all factors -- you must verify all fitments are proper.  ");
    text += Texts::tr("All sizes, dimensions, and calculations are APPROXIMATE.");
    text += LineBreak;
    //: %1 is the support e-mail address
    text += Texts::tr("Limited support for this Freeware is available via email ONLY at: %1").arg(supportAddress);
    return text;
}

QString creditsText()
{
    const QString twoBlanks = QStringLiteral("  ");
    return QLatin1Char(' ') + Publisher::Name
        + LineBreak + twoBlanks + Publisher::City
        + LineBreak + twoBlanks + Publisher::WebAddress
        + LineBreak + twoBlanks + QCoreApplication::translate("Info", Publisher::Advertisement.data());
}

} // namespace Rimwise
