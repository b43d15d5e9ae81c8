/*
 * Searches the selectable tire sizes for those whose overall diameter is close to a given
 * original's. The original is resolved to dimensions first, and its diameter and section width
 * become the reference for every later test. Two passes then produce candidates, one over the
 * metric grid of rim, width and series, one over the flotation list, and both hand them to the
 * same local function, which applies the remaining tests and appends what passes. The list is
 * sorted once, after both passes.
 */
#include "equivalents.h"

#include "display/gaugemath.h"

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

// The comparison allows for the rounding of the percent itself: a change of
// exactly 3 % is within 3 %.
constexpr double PercentTolerance = 1e-9;

// Passenger and light-truck sizes with the same numbers count as the same size, since only
// flotation is told apart. A light-truck original therefore keeps its passenger twin out of the
// results.
bool sameSize(const TireSize &a, const TireSize &b)
{
    if (a.isFlotation() != b.isFlotation())
        return false;
    if (a.isFlotation())
        return a.flotationIndex == b.flotationIndex;
    return a.width == b.width && a.series == b.series && a.rim == b.rim;
}

} // namespace

QList<EquivalentSize> findEquivalents(const TireSize &original, const SizeData &data,
                                      const EquivalentsFilter &filter)
{
    QList<EquivalentSize> found;
    const TireDimensions originalTire = tireDimensions(original, data);
    // The diameter is a divisor below, so a zero one must stop here along with an unknown size.
    if (!originalTire.isKnown() || !(originalTire.Diameter > 0))
        return found;
    const double originalDiameter = originalTire.Diameter;
    const double originalWidth = originalTire.SectionWidth;
    // Section widths are whole millimetres, so "same" is an exact comparison.
    const auto widthWanted = [&](double width) {
        switch (filter.width) {
        case EquivalentsFilter::Width::All: return true;
        case EquivalentsFilter::Width::Narrower: return width < originalWidth;
        case EquivalentsFilter::Width::Same: return width == originalWidth;
        case EquivalentsFilter::Width::Wider: return width > originalWidth;
        }
        return true;
    };
    const auto rimWanted = [&](int rim) { return filter.rims.isEmpty() || filter.rims.contains(rim); };
    // The name is made only for a size that is listed.
    const auto consider = [&](const TireSize &size, const auto &nameOf, const TireDimensions &tire) {
        if (!tire.isKnown() || sameSize(size, original) || !widthWanted(tire.SectionWidth))
            return;
        // Signed, so a smaller tire gives a negative change: 615 mm to 627 mm is 12 / 615, about
        // +1.95 %, which a 3 % limit keeps.
        const double change = (double(tire.Diameter) - originalDiameter) / originalDiameter * 100.0;
        if (std::abs(change) > filter.withinPercent + PercentTolerance)
            return;
        const double widthChange = (double(tire.SectionWidth) - originalWidth) / originalWidth * 100.0;
        // The braces fill EquivalentSize by position, so this order must follow the order of its
        // fields.
        found.append({size, nameOf(), tire, change, actualSpeed(tire.Diameter, originalTire.Diameter, 60),
                      widthChange});
    };

    if (filter.kind != EquivalentsFilter::Kind::Flotation) {
        for (int rim = RimRange.first; rim <= RimRange.last; rim += RimRange.step) {
            if (!rimWanted(rim))
                continue;
            for (int width = WidthRange.first; width <= WidthRange.last; width += WidthRange.step) {
                for (int series = SeriesRange.first; series <= SeriesRange.last; series += SeriesRange.step) {
                    // Most sizes fall far outside: skip them before the table is read.
                    const double diameter = metricDiameter(width, series, rim);
                    // Same limit and tolerance as in consider, so the two tests have to change
                    // together.
                    if (std::abs(diameter - originalDiameter) / originalDiameter * 100.0
                        > filter.withinPercent + PercentTolerance)
                        continue;
                    TireSize size;
                    size.width = width;
                    size.series = series;
                    size.rim = rim;
                    consider(size, [&] { return metricName(width, series, rim); },
                             metricDimensions(width, series, rim, data));
                }
            }
        }
    }
    if (filter.kind != EquivalentsFilter::Kind::Metric) {
        for (int index = 0; index < data.FlotationNames.size(); ++index) {
            // Names and sizes are parallel lists: one index must mean the same entry in both.
            const FlotationSize &entry = data.FlotationSizes[size_t(index)];
            if (!rimWanted(entry.RimInches))
                continue;
            TireSize size;
            size.kind = TireKind::Flotation;
            size.flotationIndex = index;
            consider(size, [&] { return data.FlotationNames.at(index); },
                     flotationDimensions(index, TireDimensions(), data));
        }
    }

    // Closest first whichever the direction, so -1.5 % comes before +2 %. Changes are compared
    // exactly, because a tolerance here could break the consistent ordering std::sort requires.
    std::sort(found.begin(), found.end(), [](const EquivalentSize &a, const EquivalentSize &b) {
        const double ca = std::abs(a.changePercent);
        const double cb = std::abs(b.changePercent);
        if (ca != cb)
            return ca < cb;
        return a.name < b.name;
    });
    return found;
}

} // namespace Rimwise
