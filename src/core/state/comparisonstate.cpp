// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisonstate.h"

namespace Rimwise {

TireSize withPassengerTread(TireSize size)
{
    if (size.kind == TireKind::Passenger)
        size.tread = Tread::Highway;
    return size;
}

TireKind kindAfterPictureClick(TireKind current)
{
    return current == TireKind::Passenger ? TireKind::LightTruck : TireKind::Passenger;
}

TireSize followOriginal(const TireSize &original, const TireSize &replacement)
{
    TireSize next = replacement;
    next.kind = original.kind;
    next.tread = original.tread;
    if (original.isFlotation()) {
        next.flotationIndex = original.flotationIndex;
    } else {
        next.width = original.width;
        next.series = original.series;
        next.rim = original.rim;
    }
    return next;
}

TireSize steppedSize(TireSize size, SizePart part, int direction)
{
    switch (part) {
    case SizePart::Width:
        size.width = WidthRange.stepped(size.width, direction);
        break;
    case SizePart::Series:
        size.series = SeriesRange.stepped(size.series, direction);
        break;
    case SizePart::Rim:
        size.rim = RimRange.stepped(size.rim, direction);
        break;
    }
    return size;
}

TireSize chosenReplacement(const TireSize &chosen, const TireSize &original, const TireSize &replacement)
{
    TireSize next = replacement;
    if (chosen.isFlotation()) {
        next.kind = TireKind::Flotation;
        next.flotationIndex = chosen.flotationIndex;
        return next;
    }
    if (next.isFlotation())
        next.kind = original.kind == TireKind::LightTruck ? TireKind::LightTruck : TireKind::Passenger;
    next.width = chosen.width;
    next.series = chosen.series;
    next.rim = chosen.rim;
    return next;
}

} // namespace Rimwise
