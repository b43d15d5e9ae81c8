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

inline TireDimensions p195_60R15() { return tire(615, 201, float(201 * 0.90), 117); }
inline TireDimensions p205_60R15() { return tire(627, 214, float(214 * 0.90), 123); }

} // namespace Rimwise::TestSupport
