// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizedata.h"

namespace Rimwise {

// The tread width as a share of the section width, chosen by the exact series;
// 0 for a series that has no factor (one that is not a multiple of 5 in 30..85).
double treadFactor(int series);

// Section width and tread width of a metric size from the table. Both outputs are
// always written; an unknown size (a table value of 0, or a size outside the
// table) gives 0 for both.
void LookupSectionWidth(qint16 series, qint16 width, float &sectionWidth, float &treadWidth,
                        const SectionWidthSlots &table);

} // namespace Rimwise
