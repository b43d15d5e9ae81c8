// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/sizedata.h"
#include "units.h"

#include <QString>

namespace Rimwise {

// One tire's dimensions in millimetres, single precision as stored.
struct TireDimensions
{
    float Diameter = 0;
    float RimDiameter = 0;
    float SectionWidth = 0;   // 0: no section width is known, the size is unknown
    float TreadWidth = 0;
    float SectionHeight = 0;  // kept from the last metric size while a flotation size is shown

    bool isKnown() const { return SectionWidth > 0; }
    friend bool operator==(const TireDimensions &a, const TireDimensions &b)
    {
        return a.Diameter == b.Diameter && a.RimDiameter == b.RimDiameter
            && a.SectionWidth == b.SectionWidth && a.TreadWidth == b.TreadWidth
            && a.SectionHeight == b.SectionHeight;
    }
    friend bool operator!=(const TireDimensions &a, const TireDimensions &b) { return !(a == b); }
};

constexpr float TractionAllowanceMm = 6.0f;

// The dimensions of a metric size (no traction allowance): the section and tread
// widths from the table, the section height width x series / 100 and the
// diameter twice the height plus the rim, each step stored in single precision.
TireDimensions metricDimensions(double width, double series, double rim, const SizeData &data);

// The overall diameter metricDimensions gives, without reading the table.
float metricDiameter(double width, double series, double rim);

// The dimensions of entry `index` of the flotation list (no traction allowance);
// previous supplies the section height, which a flotation size keeps. An index
// outside the list reads as an empty entry: an unknown size.
TireDimensions flotationDimensions(int index, const TireDimensions &previous, const SizeData &data);

} // namespace Rimwise
