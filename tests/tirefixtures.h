// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tire records for the comparison-table tests, as the dimension model computes
// them from the shipped table (section widths 201 and 214, tread factor 0.90).

#include "sizes/tiredimensions.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Rimwise::TireDimensions)

namespace Rimwise::TestSupport {

inline TireDimensions tire(float diameter, float sectionWidth, float treadWidth, float sectionHeight)
{
    TireDimensions t;
    t.Diameter = diameter;
    t.RimDiameter = 381;
    t.SectionWidth = sectionWidth;
    t.TreadWidth = treadWidth;
    t.SectionHeight = sectionHeight;
    return t;
}

// Tread widths 201 x 0.90 = 180.9 and 214 x 0.90 = 192.6.
inline TireDimensions p195_60R15() { return tire(615, 201, 180.9f, 117); }
inline TireDimensions p205_60R15() { return tire(627, 214, 192.6f, 123); }

} // namespace Rimwise::TestSupport
