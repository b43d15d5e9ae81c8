// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalents.h"

#include "table/numberformat.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Rimwise {

namespace {

// The finder's texts: its hints name its controls.
struct Texts
{
    // Sets the translation context for the tr() calls below. The name is part of the key the texts
    // are looked up by, so changing it here would lose existing translations.
    Q_DECLARE_TR_FUNCTIONS(Equivalents)
};

// The comparison allows for the rounding of the percent itself: a change of
// exactly 3 % is within 3 %.
constexpr double PercentTolerance = 1e-9;

// Compares just the fields that identify a size: the list index for flotation, the three numbers
// otherwise. Any other difference between two non-flotation sizes is ignored, so a light-truck
// original also counts as the same as the passenger size with its numbers.
bool sameSize(const TireSize &a, const TireSize &b)
{
    if (a.isFlotation() != b.isFlotation())
        return false;
    if (a.isFlotation())
        return a.flotationIndex == b.flotationIndex;
    return a.width == b.width && a.series == b.series && a.rim == b.rim;
}

} // namespace

// Candidates come from two sources, the grid of metric numbers and the data's flotation list. Both
// pass through the lambda `consider`, which applies the limits on width, diameter and percent,
// while rim, kind and the made-sizes test are settled in the loops before it. Sorting comes last,
// so the loops may run in whatever order is convenient.
QList<EquivalentSize> findEquivalents(const TireSize &original, const SizeData &data,
                                      const EquivalentsFilter &filter)
{
    QList<EquivalentSize> found;
    const TireDimensions originalTire = tireDimensions(original, data);
    // Later steps divide by this diameter. Writing the test as !(x > 0) also turns away a NaN,
    // which `x <= 0` would let through.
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
        // Reached only by a value that is none of the enumerators; the width then filters nothing.
        return true;
    };
    const auto widthChangeWanted = [&](double widthChange) {
        // An unset limit keeps every width. With a limit of 3, a change of -3 passes as +3 does,
        // since the sign is dropped.
        return !filter.widthWithinPercent || std::abs(widthChange) <= *filter.widthWithinPercent + PercentTolerance;
    };
    const auto diameterWanted = [&](double diameter) {
        switch (filter.diameter) {
        case EquivalentsFilter::Diameter::Either: return true;
        case EquivalentsFilter::Diameter::Larger: return diameter > originalDiameter;
        case EquivalentsFilter::Diameter::Smaller: return diameter < originalDiameter;
        }
        return true;
    };
    const auto rimWanted = [&](int rim) { return filter.rims.isEmpty() || filter.rims.contains(rim); };
    // The name is made only for a size that is listed.
    const auto consider = [&](const TireSize &size, const auto &nameOf, const TireDimensions &tire) {
        // Whether the dimensions are known is tested first, because the tests after it read them.
        // This is also where the original itself is left out.
        if (!tire.isKnown() || sameSize(size, original) || !widthWanted(tire.SectionWidth)
            || !diameterWanted(tire.Diameter))
            return;
        // Signed, so that a larger tire is positive: from 600 mm to 618 mm is 18 / 600 x 100 = +3
        // %. The stored diameters are widened to double before the subtraction.
        const double change = (double(tire.Diameter) - originalDiameter) / originalDiameter * 100.0;
        if (std::abs(change) > filter.withinPercent + PercentTolerance)
            return;
        // Measured against the original's section width, with the same sign rule: from 200 mm to
        // 210 mm is +5 %.
        const double widthChange = (double(tire.SectionWidth) - originalWidth) / originalWidth * 100.0;
        if (!widthChangeWanted(widthChange))
            return;
        // The values are matched to the members of EquivalentSize by position, and three of them
        // are plain doubles, so a changed order would still compile. For 600 mm against 618 mm the
        // speed is 60 x 618 / 600 = 61.8.
        found.append({size, nameOf(), tire, change, 60.0 * double(tire.Diameter) / originalDiameter, widthChange});
    };

    if (filter.kind != EquivalentsFilter::Kind::Flotation) {
        // The last value of each range is included. Rim is the outermost loop, so an unwanted rim
        // skips its whole grid of widths and series at once.
        for (int rim = RimRange.first; rim <= RimRange.last; rim += RimRange.step) {
            if (!rimWanted(rim))
                continue;
            for (int width = WidthRange.first; width <= WidthRange.last; width += WidthRange.step) {
                for (int series = SeriesRange.first; series <= SeriesRange.last; series += SeriesRange.step) {
                    if (!filter.includeNotMade && !data.Made.isMade(width, series, rim))
                        continue;
                    // Most sizes fall far outside: skip them before the table is read.
                    const double diameter = metricDiameter(width, series, rim);
                    // The same limit and tolerance as in `consider`, which tests the percent again
                    // on the full dimensions. A tighter test here would drop sizes that `consider`
                    // would have kept.
                    if (std::abs(diameter - originalDiameter) / originalDiameter * 100.0
                        > filter.withinPercent + PercentTolerance)
                        continue;
                    TireSize size;
                    size.width = width;
                    size.series = series;
                    size.rim = rim;
                    // The lambda refers to the loop variables by reference. That holds because
                    // `consider` calls it before returning and stores only the resulting string.
                    consider(size, [&] { return metricName(width, series, rim); },
                             metricDimensions(width, series, rim, data));
                }
            }
        }
    }
    // Flotation sizes are not checked against the made-sizes table, so includeNotMade makes no
    // difference to them.
    if (filter.kind != EquivalentsFilter::Kind::Metric) {
        for (int index = 0; index < data.FlotationNames.size(); ++index) {
            // One index serves both FlotationNames and FlotationSizes: the loop is bounded by the
            // names, so the sizes must have an entry for each name, in the same order.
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

    // Closest first, whichever way the change goes: -0.4, +0.9 and -0.2 come out as -0.2, -0.4,
    // +0.9. The changes are compared exactly, since a tolerance could make a equal b and b equal c
    // but not a equal c, an ordering std::sort does not allow.
    std::sort(found.begin(), found.end(), [](const EquivalentSize &a, const EquivalentSize &b) {
        const double ca = std::abs(a.changePercent);
        const double cb = std::abs(b.changePercent);
        if (ca != cb)
            return ca < cb;
        return a.name < b.name;
    });
    return found;
}

namespace {

QString percentNumber(double percent)
{
    return shortestNumber(percent, 10);
}

// One limit of a search, how to loosen it, and what to say when it alone keeps
// every size out.
struct Limit
{
    // Whether the filter really restricts the search here; the other members are to be used only
    // when it is true.
    bool set;
    QString control;  // the finder's label
    // Changes one member of the filter it is given, a different one for each limit, so several can
    // be applied to the same filter in any order.
    std::function<void(EquivalentsFilter &)> loosen;
    QString hint;
};

// Builds the texts for every limit, set or not. An unset limit therefore carries a meaningless
// hint, such as one with 0 % from value_or(0) or an incomplete section width sentence, and callers
// must check `set` first.
QList<Limit> limitsOf(const EquivalentsFilter &filter, const SizeData &data, double widestWithin)
{
    using Width = EquivalentsFilter::Width;
    using Diameter = EquivalentsFilter::Diameter;
    using Kind = EquivalentsFilter::Kind;
    QString sectionWidth;
    switch (filter.width) {
    case Width::All: break;
    case Width::Narrower: sectionWidth = Texts::tr("No size is narrower than the original."); break;
    case Width::Same: sectionWidth = Texts::tr("No size has the original's section width."); break;
    case Width::Wider: sectionWidth = Texts::tr("No size is wider than the original."); break;
    }
    QStringList rims;
    for (int rim : filter.rims)
        rims << QString::number(rim);
    // The order is the order of preference: equivalentsHint returns the first limit that helps by
    // itself. The made-sizes limit counts as set only when the data has that table and metric
    // sizes are searched, and "Within" only while there is still room to raise it to
    // `widestWithin`.
    return {
        {bool(filter.widthWithinPercent), Texts::tr("Width change within"),
         [](EquivalentsFilter &f) { f.widthWithinPercent.reset(); },
         Texts::tr("No size is within \u00b1%1 % of the original's section width. "
                        "Widen \"Width change within\".")
             .arg(percentNumber(filter.widthWithinPercent.value_or(0)))},
        {filter.width != Width::All, Texts::tr("Section width"), [](EquivalentsFilter &f) { f.width = Width::All; },
         sectionWidth + Texts::tr(" Set \"Section width\" to All.")},
        {filter.diameter != Diameter::Either, Texts::tr("Diameter"),
         [](EquivalentsFilter &f) { f.diameter = Diameter::Either; },
         (filter.diameter == Diameter::Larger ? Texts::tr("No size is larger in diameter than the original.")
                                              : Texts::tr("No size is smaller in diameter than the original."))
             + Texts::tr(" Set \"Diameter\" to Either.")},
        {!filter.rims.isEmpty(), Texts::tr("Rim"), [](EquivalentsFilter &f) { f.rims.clear(); },
         (filter.rims.size() == 1 ? Texts::tr("No size fits a %1-inch rim.").arg(rims.join(QString()))
                                  : Texts::tr("No size fits rims of %1 inches.").arg(rims.join(QStringLiteral(", "))))
             + Texts::tr(" Set \"Rim\" to All rims.")},
        {filter.kind != Kind::All, Texts::tr("Kind"), [](EquivalentsFilter &f) { f.kind = Kind::All; },
         (filter.kind == Kind::Metric ? Texts::tr("No metric size.") : Texts::tr("No flotation size."))
             + Texts::tr(" Set \"Kind\" to All.")},
        {!filter.includeNotMade && data.Made.isKnown() && filter.kind != Kind::Flotation,
         Texts::tr("Include sizes not made"), [](EquivalentsFilter &f) { f.includeNotMade = true; },
         Texts::tr("No size that makers list meets the filters. Tick \"Include sizes not made\".")},
        {filter.withinPercent < widestWithin, Texts::tr("Within"),
         [widestWithin](EquivalentsFilter &f) { f.withinPercent = widestWithin; },
         Texts::tr("No size is within %1 % of the original's diameter. Raise \"Within\".")
             .arg(percentNumber(filter.withinPercent))},
    };
}

} // namespace

// Works by trial: it repeats findEquivalents with loosened copies of the filter and looks only at
// whether anything is found. It tries each set limit alone, then all of them together, then drops
// those that need not give way.
QString equivalentsHint(const TireSize &original, const SizeData &data, const EquivalentsFilter &filter,
                        double widestWithin)
{
    const TireDimensions originalTire = tireDimensions(original, data);
    if (!originalTire.isKnown() || !(originalTire.Diameter > 0))
        return Texts::tr("No size can be compared: the original size's section width is not known.");
    if (!findEquivalents(original, data, filter).isEmpty())
        return QString();
    const QList<Limit> limits = limitsOf(filter, data, widestWithin);
    // Holds positions in `limits`, not the limits themselves, in ascending order.
    QList<int> set;
    for (int i = 0; i < limits.size(); ++i) {
        if (!limits.at(i).set)
            continue;
        // A fresh copy for each round, so that one limit is loosened while all the others still
        // apply.
        EquivalentsFilter loosened = filter;
        limits.at(i).loosen(loosened);
        if (!findEquivalents(original, data, loosened).isEmpty())
            return limits.at(i).hint;
        // Only limits that did not help alone get here, so after the loop no single limit in `set`
        // is enough.
        set << i;
    }
    const auto loosenedBy = [&](const QList<int> &which) {
        EquivalentsFilter loosened = filter;
        for (int i : which)
            limits.at(i).loosen(loosened);
        return loosened;
    };
    // With a single set limit this search would repeat the one made in the loop, so at least two
    // are required.
    if (set.size() > 1 && !findEquivalents(original, data, loosenedBy(set)).isEmpty()) {
        // Only the limits that must give way: from the last, each is kept while
        // the others loosened still find sizes.
        for (qsizetype i = set.size() - 1; i >= 0; --i) {
            // Going from the end, a removal does not shift the positions still to be visited. For
            // {1, 2, 4}, {1, 2} is tried first; if that finds sizes, 4 is dropped, and {1} and {2}
            // then fail as they did before.
            QList<int> without = set;
            without.removeAt(i);
            if (!findEquivalents(original, data, loosenedBy(without)).isEmpty())
                set = without;
        }
        QStringList controls;
        for (int i : set)
            controls << QLatin1Char('"') + limits.at(i).control + QLatin1Char('"');
        // At least two names are present, because no limit was enough alone and the reduction
        // cannot go below two. Both the list before "and" and the last name are therefore filled.
        const QString last = controls.takeLast();
        return Texts::tr("No size meets these filters together. Loosen %1 and %2.")
            .arg(controls.join(QStringLiteral(", ")), last);
    }
    // Reached when no limit is set, or when loosening all the set ones still finds nothing.
    return Texts::tr("No size is within %1 % of the original's diameter.").arg(percentNumber(filter.withinPercent));
}

} // namespace Rimwise
