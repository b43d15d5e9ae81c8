// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisonstate.h"

namespace Rimwise {

// Answers questions about the two sides of a comparison and works out the next sizes, leaving the
// state it is given untouched. The side lookups return references into that state, so a result
// must not outlive it. The measured-diameter checks build on them: they pair a side's entry with
// that side's current size and let measurementHolds decide. The remaining functions return a new
// size or kind, which takes effect only once the caller stores it.
const TireSize &sideSize(const ComparisonState &state, Side side)
{
    return side == Side::Original ? state.original : state.replacement;
}

const MeasuredEntry &measuredEntry(const ComparisonState &state, Side side)
{
    return side == Side::Original ? state.originalMeasured : state.newMeasured;
}

const ServiceDescription &serviceDescription(const ComparisonState &state, Side side)
{
    return side == Side::Original ? state.originalService : state.newService;
}

bool measurementHolds(const TireSize &measuredOn, const TireSize &current)
{
    if (measuredOn.kind != current.kind || measuredOn.tread != current.tread)
        return false;
    // The kinds are equal by now, so testing one size settles which numbers count for both.
    if (current.isFlotation())
        return measuredOn.flotationIndex == current.flotationIndex;
    return measuredOn.width == current.width && measuredOn.series == current.series
        && measuredOn.rim == current.rim;
}

QString measuredTextInForce(const ComparisonState &state, Side side)
{
    const MeasuredEntry &entry = measuredEntry(state, side);
    return measurementHolds(entry.measuredOn, sideSize(state, side)) ? entry.text : QString();
}

QList<Side> staleMeasurements(const ComparisonState &state)
{
    QList<Side> stale;
    for (Side side : {Side::Original, Side::New}) {
        const MeasuredEntry &entry = measuredEntry(state, side);
        if (!entry.text.isEmpty() && !measurementHolds(entry.measuredOn, sideSize(state, side)))
            stale.append(side);
    }
    return stale;
}

TireSize withPassengerTread(TireSize size)
{
    if (size.kind == TireKind::Passenger)
        size.tread = Tread::Highway;
    return size;
}

TireKind kindAfterPictureClick(TireKind current)
{
    // From flotation one click gives passenger and a second light truck; no click leads back to
    // flotation.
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
        // Width, series and rim stay as they were, ready for a return to a metric kind.
        return next;
    }
    // A flotation original has no metric kind to copy, so the size then becomes passenger.
    if (next.isFlotation())
        next.kind = original.kind == TireKind::LightTruck ? TireKind::LightTruck : TireKind::Passenger;
    // The chosen size's tread is not copied on either path.
    next.width = chosen.width;
    next.series = chosen.series;
    next.rim = chosen.rim;
    return next;
}

} // namespace Rimwise
