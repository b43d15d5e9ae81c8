#include "tiresize.h"

#include "sizes/numeric.h"
#include "sizes/sectionwidth.h"

namespace Rimwise {

TireDimensions tireDimensions(const TireSize &size, const SizeData &data, const TireDimensions &previous)
{
    TireDimensions tire;
    if (size.isFlotation())
        tire = flotationDimensions(size.flotationIndex, previous, data);
    else
        tire = metricDimensions(size.width, size.series, size.rim, data);
    if (size.isTraction())
        tire.Diameter = single(double(tire.Diameter) + TractionAllowanceMm);
    return tire;
}

bool isSelectable(const TireSize &size, const SizeData &data)
{
    if (size.isFlotation())
        return size.flotationIndex >= 0 && size.flotationIndex < data.FlotationNames.size();
    return WidthRange.contains(size.width) && SeriesRange.contains(size.series) && RimRange.contains(size.rim);
}

QString metricName(int width, int series, int rim)
{
    return QString::number(width) + QLatin1Char('/') + QString::number(series) + QLatin1Char('R')
        + QString::number(rim);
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
    if (size.flotationIndex < 0 || size.flotationIndex >= data.FlotationNames.size())
        return QString();
    return data.FlotationNames.at(size.flotationIndex);
}

QString sideTitle(Side side, const TireSize &size, bool known, const SizeData &data)
{
    const QString caption = side == Side::Original ? QStringLiteral("Original:") : QStringLiteral("New:");
    if (!known)
        return caption + QLatin1String(" Unknown Size Selected");
    return caption + QLatin1String("  ") + sizeName(size, data);
}

} // namespace Rimwise
