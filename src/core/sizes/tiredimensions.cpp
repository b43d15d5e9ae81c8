// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiredimensions.h"

#include "numeric.h"
#include "sizes/sectionwidth.h"

namespace Rimwise {
namespace {

// The heights of a metric size, each stored in single precision.
void setMetricHeights(TireDimensions &tire, double width, double series, double rim)
{
    // The products are computed in double and rounded as they are stored. For 195/60R15 the rim is
    // 15 x 25.4 = 381 mm and the height 195 x 0.60 = 117 mm.
    tire.RimDiameter = single(rim * MmPerInch);
    tire.SectionHeight = single(width * (series / 100.0));
    // Built from the two stored, already rounded values rather than from the arguments, so it
    // carries their rounding: 2 x 117 + 381 = 615 mm.
    tire.Diameter = single(double(tire.SectionHeight) * 2 + double(tire.RimDiameter));
}

} // namespace

TireDimensions metricDimensions(double width, double series, double rim, const SizeData &data)
{
    TireDimensions tire;
    // The lookup takes 16-bit whole numbers; the heights below still use the width and series as
    // given.
    LookupSectionWidth(roundToInt16(series), roundToInt16(width), tire.SectionWidth, tire.TreadWidth,
                       data.SectionWidthTable);
    setMetricHeights(tire, width, series, rim);
    return tire;
}

float metricDiameter(double width, double series, double rim)
{
    TireDimensions tire;
    setMetricHeights(tire, width, series, rim);
    return tire.Diameter;
}

TireDimensions flotationDimensions(int index, const TireDimensions &previous, const SizeData &data)
{
    TireDimensions tire = previous;
    // The bounds are tested before the cast, because a negative index would turn into a huge
    // size_t.
    const FlotationSize size = (index >= 0 && index < FlotationSlotCount)
        ? data.FlotationSizes[size_t(index)] : FlotationSize{};
    tire.SectionWidth = single(size.WidthMm);
    tire.TreadWidth = tire.SectionWidth;
    tire.RimDiameter = single(size.RimInches * MmPerInch);
    tire.Diameter = single(size.DiameterMm);
    return tire;
}

} // namespace Rimwise
