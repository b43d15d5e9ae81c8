// SPDX-License-Identifier: GPL-3.0-or-later
#include "rimwidth.h"

#include "fitment/wheel.h"
#include "sizes/sizename.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Rimwise {

// Works out which rims suit a tire size and how wide the tire sits on one. rimWidths sends a
// metric size through measuringRimFactor to metricRimWidths, and a flotation size, by the numbers
// in its name, to flotationRimWidths. rimVerdict places a rim width in the resulting range. No
// state is kept between calls.
double nearestHalf(double value)
{
    return std::round(value * 2) / 2;
}

double measuringRimFactor(int series)
{
    if (series >= 75 && series <= 85)
        return 0.70;
    if (series >= 60 && series < 75)
        return 0.75;
    if (series >= 50 && series < 60)
        return 0.80;
    if (series >= 45 && series < 50)
        return 0.85;
    if (series >= 30 && series < 45)
        return 0.90;
    return 0;
}

RimWidths metricRimWidths(int widthMm, int series)
{
    const double nominalIn = widthMm / MmPerInch;
    RimWidths widths;
    widths.measuringIn = nearestHalf(nominalIn * measuringRimFactor(series));
    widths.narrowestIn = widths.measuringIn - 0.5;
    // For 245/40 the nominal width is 9.65 in, so the measuring rim is 8.5 and 0.90 x 9.65 rounds
    // to 8.5 as well; the measuring rim plus one inch wins, and the range is 8.0 to 9.5.
    widths.widestIn = std::max(nearestHalf(0.90 * nominalIn), widths.measuringIn + 1.0);
    return widths;
}

RimWidths flotationRimWidths(double nominalWidthIn)
{
    RimWidths widths;
    // A nominal width of 12.5 in gives 10.0, with a range of 8.5 to 11.0.
    widths.measuringIn = nearestHalf(0.80 * nominalWidthIn);
    widths.narrowestIn = nearestHalf(0.68 * nominalWidthIn);
    widths.widestIn = nearestHalf(0.88 * nominalWidthIn);
    return widths;
}

std::optional<RimWidths> rimWidths(const TireSize &size, const SizeData &data)
{
    if (size.isMetric()) {
        // Without a factor metricRimWidths would give a measuring rim of 0 and a range starting at
        // -0.5.
        if (size.width <= 0 || measuringRimFactor(size.series) == 0)
            return std::nullopt;
        return metricRimWidths(size.width, size.series);
    }
    const auto numbers = flotationNumbers(sizeName(size, data));
    if (!numbers || numbers->width <= 0)
        return std::nullopt;
    return flotationRimWidths(numbers->width);
}

std::optional<double> tireRimDiameterIn(const TireSize &size, const SizeData &data)
{
    if (size.isMetric())
        return double(size.rim);
    const auto numbers = flotationNumbers(sizeName(size, data));
    if (!numbers)
        return std::nullopt;
    return numbers->rim;
}

RimVerdict rimVerdict(const RimWidths &widths, double rimWidthIn)
{
    // Both ends of the range count as within it.
    if (rimWidthIn < widths.narrowestIn)
        return RimVerdict::Narrower;
    if (rimWidthIn > widths.widestIn)
        return RimVerdict::Wider;
    return RimVerdict::Within;
}

QString rimVerdictText(RimVerdict verdict)
{
    //: a rim width against the range the tire's maker approves
    switch (verdict) {
    case RimVerdict::Within:
        return QCoreApplication::translate("Fitment", "within the approved range");
    case RimVerdict::Narrower:
        return QCoreApplication::translate("Fitment", "narrower than approved");
    case RimVerdict::Wider:
        return QCoreApplication::translate("Fitment", "wider than approved");
    }
    return QString();
}

double sectionWidthOnRimMm(double sectionWidthMm, double measuringRimIn, double rimWidthIn)
{
    // One inch over the measuring rim adds 10.16 mm; a narrower rim takes width away.
    return sectionWidthMm + 0.4 * (rimWidthIn - measuringRimIn) * MmPerInch;
}

} // namespace Rimwise
