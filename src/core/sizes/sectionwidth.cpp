// SPDX-License-Identifier: GPL-3.0-or-later
#include "sectionwidth.h"

#include "sizes/numeric.h"

namespace Rimwise {

double treadFactor(int series)
{
    switch (series) {
    case 30: case 35: case 40: case 45: case 50: case 55:
        return 0.95;
    case 60: case 65:
        return 0.90;
    case 70:
        return 0.85;
    case 75: case 80: case 85:
        return 0.80;
    default:
        return 0.0;
    }
}

void LookupSectionWidth(qint16 series, qint16 width, float &sectionWidth, float &treadWidth,
                        const SectionWidthSlots &table)
{
    // Slots are steps of 5, so a width between them takes the nearest: 225 gives slot 45, and 187
    // gives 37, the slot of 185.
    const int widthSlot = int(roundHalfEven(width / 5.0));
    const int seriesSlot = int(roundHalfEven(series / 5.0));
    // Outside the table no section width is known: the size shows as unknown.
    const qint16 value = table.at(widthSlot, seriesSlot);
    sectionWidth = single(value);
    if (value == 0) {
        treadWidth = 0;
        return;
    }
    // The factor goes by the exact series, not the rounded slot: 52 reads the section width of 50
    // but gets a tread width of 0.
    treadWidth = single(double(value) * treadFactor(series));
}

} // namespace Rimwise
