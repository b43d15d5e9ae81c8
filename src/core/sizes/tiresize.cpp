// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiresize.h"

#include "sizes/numeric.h"
#include "sizes/sectionwidth.h"

#include <QCoreApplication>

namespace Rimwise {

TireDimensions tireDimensions(const TireSize &size, const SizeData &data, const TireDimensions &previous)
{
    TireDimensions tire;
    if (size.isFlotation())
        tire = flotationDimensions(size.flotationIndex, previous, data);
    else
        tire = metricDimensions(size.width, size.series, size.rim, data);
    // Added after either branch, and to the diameter alone: an LT285/75R16 goes from 833.9 to
    // 839.9 mm, while its section height and rim diameter stay as they were.
    if (size.isTraction())
        tire.Diameter = single(double(tire.Diameter) + TractionAllowanceMm);
    return tire;
}

bool isSelectable(const TireSize &size, const SizeData &data)
{
    // A flotation size that was never matched still has index -1 and is refused here.
    if (size.isFlotation())
        return size.flotationIndex >= 0 && size.flotationIndex < data.FlotationNames.size();
    // Being between the limits is not enough, since contains() also tests the step: width 200
    // fails because (200 - 145) % 10 is 5.
    return WidthRange.contains(size.width) && SeriesRange.contains(size.series) && RimRange.contains(size.rim);
}

namespace {

// Writes the decimal digits of value at out; returns the end.
QChar *writeNumber(QChar *out, int value)
{
    char digits[12];
    int count = 0;
    // Negated as unsigned, because negating the lowest int as a signed value would overflow.
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    // The loop body runs before the test, so that 0 still yields one digit. The digits come out
    // lowest first (195 gives 5, 9, 1) and are written back in reverse below.
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *out++ = QLatin1Char('-');
    while (count > 0)
        *out++ = QLatin1Char(digits[--count]);
    return out;
}

} // namespace

QString metricName(int width, int series, int rim)
{
    // Written into one buffer: a search for equivalent sizes names hundreds of
    // sizes, and building the name piece by piece costs several times as much.
    QChar text[40];
    // Each number takes at most 11 characters, sign included, so three of them with the slash and
    // the R need 35 of the 40.
    QChar *end = writeNumber(text, width);
    *end++ = QLatin1Char('/');
    end = writeNumber(end, series);
    *end++ = QLatin1Char('R');
    end = writeNumber(end, rim);
    // Nothing terminates the buffer; the length comes from the end pointer that each writeNumber()
    // call hands on.
    return QString(text, end - text);
}

QString sizeName(const TireSize &size, const SizeData &data)
{
    switch (size.kind) {
    case TireKind::Passenger:
        return QLatin1Char('P') + metricName(size.width, size.series, size.rim);
    case TireKind::LightTruck:
        return QLatin1String("LT") + metricName(size.width, size.series, size.rim);
    case TireKind::Flotation:
        break;
    }
    // Only flotation sizes get here, as both metric kinds have returned above.
    if (size.flotationIndex < 0 || size.flotationIndex >= data.FlotationNames.size())
        return QString();
    return data.FlotationNames.at(size.flotationIndex);
}

QString sideTitle(Side side, const TireSize &size, bool known, const SizeData &data)
{
    // The name is built only for a known size; the overload ignores it otherwise.
    return sideTitle(side, known ? sizeName(size, data) : QString(), known);
}

QString sideTitle(Side side, const QString &name, bool known)
{
    const QString caption = side == Side::Original ? QCoreApplication::translate("Comparison", "Original:")
                                                   : QCoreApplication::translate("Comparison", "New:");
    if (!known)
        return caption + QLatin1Char(' ') + QCoreApplication::translate("Comparison", "Unknown Size Selected");
    // Two blanks stand before a name, but one before the unknown-size text above.
    return caption + QLatin1String("  ") + name;
}

} // namespace Rimwise
