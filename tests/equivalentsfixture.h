// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size data of the equivalent-size tests: a few known section widths and
// three flotation sizes, two of one diameter.

#include "sizes/sizedata.h"

namespace Rimwise::TestSupport {

inline SizeData equivalentsFixtureData()
{
    SizeData data;
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    data.SectionWidthTable.set(205 / 5, 55 / 5, 214);
    data.SectionWidthTable.set(185 / 5, 65 / 5, 190);
    data.SectionWidthTable.set(215 / 5, 50 / 5, 220);
    data.FlotationSizes[0] = {203, 620, 15};
    data.FlotationSizes[1] = {191, 620, 15};
    data.FlotationSizes[2] = {254, 700, 16};
    data.FlotationNames << QStringLiteral("24x 8.00R15LT") << QStringLiteral("24x 7.50R15LT")
                        << QStringLiteral("28x10.00R16LT");
    return data;
}

} // namespace Rimwise::TestSupport
