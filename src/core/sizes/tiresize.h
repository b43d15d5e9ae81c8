// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/sizedata.h"
#include "sizes/tiredimensions.h"

#include <QString>

namespace Rimwise {

enum class TireKind { Passenger, LightTruck, Flotation };
enum class Tread { Highway, Traction };

// The choices of one metric list of the window, from first to last in steps.
// The original side's lists hold exactly these; the new side's arrows step
// within the same limits.
struct SizeRange
{
    int first;
    int last;
    int step;

    constexpr int count() const { return (last - first) / step + 1; }
    constexpr int at(int index) const { return first + index * step; }
    constexpr bool contains(int value) const
    {
        return value >= first && value <= last && (value - first) % step == 0;
    }
    // The list index of a value, -1 when the list does not hold it.
    constexpr int indexOf(int value) const { return contains(value) ? (value - first) / step : -1; }
    // One click of an up (direction > 0) or down arrow: the value moves one step
    // while it is inside the limits and stays at a limit.
    constexpr int stepped(int value, int direction) const
    {
        if (direction > 0)
            return value < last ? value + step : value;
        return value > first ? value - step : value;
    }
};

// Nominal widths 145..395 mm (the widths that end in 5), series 30..85, rims 12..24 in.
constexpr SizeRange WidthRange{145, 395, 10};
constexpr SizeRange SeriesRange{30, 85, 5};
constexpr SizeRange RimRange{12, 24, 1};

// The size the window starts with, 195/60R15.
constexpr int DefaultWidth = 195;
constexpr int DefaultSeries = 60;
constexpr int DefaultRim = 15;

// One tire size as the window's lamps and lists describe it: the kind, the
// tread, and either the metric width, series and rim or an entry of the
// flotation list.
struct TireSize
{
    TireKind kind = TireKind::Passenger;
    Tread tread = Tread::Highway;
    int width = DefaultWidth;      // metric sizes: nominal section width, mm
    int series = DefaultSeries;    // metric sizes: aspect ratio
    int rim = DefaultRim;          // metric sizes: rim diameter, inches
    int flotationIndex = -1;       // flotation sizes: entry of the size data's list

    bool isMetric() const { return kind != TireKind::Flotation; }
    bool isFlotation() const { return kind == TireKind::Flotation; }
    bool isTraction() const { return tread == Tread::Traction; }

    friend bool operator==(const TireSize &a, const TireSize &b)
    {
        return a.kind == b.kind && a.tread == b.tread && a.width == b.width && a.series == b.series
            && a.rim == b.rim && a.flotationIndex == b.flotationIndex;
    }
    friend bool operator!=(const TireSize &a, const TireSize &b) { return !(a == b); }
};

// The dimensions of a size. A metric size keeps previous's nothing; a flotation
// size keeps previous's section height, as the window's records do.
TireDimensions tireDimensions(const TireSize &size, const SizeData &data,
                              const TireDimensions &previous = TireDimensions());

// Whether the window's lists can show the size: width, series and rim in their
// lists for a metric size, an entry of the flotation list for a flotation size.
bool isSelectable(const TireSize &size, const SizeData &data);

// The size's canonical name, as the window's titles spell it: "P195/60R15",
// "LT285/75R16", a flotation size's name as the size data lists it. Empty for a
// flotation entry the data does not hold.
QString sizeName(const TireSize &size, const SizeData &data);

// A metric size's numbers without the kind: "195/60R15".
QString metricName(int width, int series, int rim);

enum class Side { Original, New };

// The title above one side of the window: "Original:  P195/60R15",
// "New:  33x12.50R15LT", or "Original: Unknown Size Selected" when no section
// width is known for the size.
QString sideTitle(Side side, const TireSize &size, bool known, const SizeData &data);
// The same for a size already named.
QString sideTitle(Side side, const QString &name, bool known);

} // namespace Rimwise
