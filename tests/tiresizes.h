// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tire sizes as the tests write them: a metric size by its kind and numbers, a
// flotation size by its index in the size data.

#include "sizes/tiresize.h"

namespace Rimwise::TestSupport {

inline TireSize metric(TireKind kind, int width, int series, int rim, Tread tread = Tread::Highway)
{
    TireSize size;
    size.kind = kind;
    size.tread = tread;
    size.width = width;
    size.series = series;
    size.rim = rim;
    return size;
}

inline TireSize flotation(int index, Tread tread = Tread::Highway)
{
    TireSize size;
    size.kind = TireKind::Flotation;
    size.tread = tread;
    size.flotationIndex = index;
    return size;
}

} // namespace Rimwise::TestSupport
