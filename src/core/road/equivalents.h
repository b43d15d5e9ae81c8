// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/tiresize.h"

#include <QList>

#include <optional>

namespace Rimwise {

// Which sizes a search for equivalent sizes looks at.
struct EquivalentsFilter
{
    enum class Kind { All, Metric, Flotation };
    // The section width beside the original's.
    enum class Width { All, Narrower, Same, Wider };
    // The overall diameter beside the original's: larger and smaller leave out
    // the sizes of exactly the original's diameter.
    enum class Diameter { Either, Larger, Smaller };

    double withinPercent = 3.0;  // the largest change of overall diameter, either way
    QList<int> rims;             // rim diameters to keep, inches; empty keeps every rim
    Kind kind = Kind::All;
    Width width = Width::All;
    // The largest change of section width (the tire's measured width, not the
    // width in its name), either way, in percent of the original's; none: any.
    std::optional<double> widthWithinPercent;
    Diameter diameter = Diameter::Either;
    // Metric sizes that no maker lists (SizeData::Made) are left out unless this
    // is set; data without the made-sizes table counts every size as made.
    bool includeNotMade = false;
};

// One size whose overall diameter is close to the original's.
struct EquivalentSize
{
    // A metric size is listed once, as a passenger size (a light-truck size of the
    // same numbers has the same dimensions); a flotation size by its list entry.
    TireSize size;
    QString name;            // "195/60R15" for a metric size, the listed name for a flotation size
    TireDimensions tire;     // highway tread
    double changePercent;    // (new - original) / original x 100, from the stored diameters
    double speedAt60;        // the actual speed while the speedometer shows 60 mph: 60 x new / original
    double widthChangePercent = 0;  // of the section width, (new - original) / original x 100
};

// Every size the window can select (each metric width, series and rim of its
// lists with a known section width that is made, or every one with
// includeNotMade, and each flotation size of the data), other
// than the original itself, whose overall diameter lies within the filter's
// percent of the original's (and whose rim, kind, section width and diameter
// beside the original's the filter keeps), sorted by the absolute change, then by name. The
// sizes are taken with highway tread; the original as it is (a traction
// original includes its allowance). Nothing for an unknown original.
QList<EquivalentSize> findEquivalents(const TireSize &original, const SizeData &data,
                                      const EquivalentsFilter &filter = EquivalentsFilter());

// What to tell a person whose search found nothing, naming the control to change
// as the finder labels it: the first of the filter's limits whose loosening alone
// brings sizes back (the width change, then the section width, the diameter, the
// rim, the kind, the sizes not made, and the change of diameter up to
// `widestWithin`); when no one
// limit does, the limits that must all be loosened together; when nothing could,
// that there is none. Empty when the search finds sizes.
QString equivalentsHint(const TireSize &original, const SizeData &data, const EquivalentsFilter &filter,
                        double widestWithin);

} // namespace Rimwise
