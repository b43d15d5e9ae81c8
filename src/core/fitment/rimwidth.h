// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/sizedata.h"
#include "sizes/tiresize.h"

#include <optional>

namespace Rimwise {

// The rim widths of a tire size, in inches: the measuring rim its published
// section width holds on, and the approved range.
//
// The measuring rim of a metric size is the nominal section width in inches
// times a factor of the series (75-85: 0.70, 60-70: 0.75, 50-55: 0.80, 45:
// 0.85, 30-40: 0.90), of a flotation size 0.80 times the nominal width; either
// rounded to the nearest half inch. The approved range is this program's
// approximation of the makers' tables: for a metric size from the measuring
// rim less half an inch to the larger of 0.90 times the nominal width and the
// measuring rim and one inch; for a flotation size from 0.68 to 0.88 times the
// nominal width; each rounded to the nearest half inch.
struct RimWidths
{
    double measuringIn = 0;
    double narrowestIn = 0;
    double widestIn = 0;
};

// A value rounded to the nearest half (halves of a half away from zero).
double nearestHalf(double value);

// The metric factor of a series; 0 for a series outside 30..85.
double measuringRimFactor(int series);

RimWidths metricRimWidths(int widthMm, int series);
RimWidths flotationRimWidths(double nominalWidthIn);

// The size's rim widths; nothing for a flotation entry the data does not hold
// or a metric series without a factor.
std::optional<RimWidths> rimWidths(const TireSize &size, const SizeData &data);

// The size's rim diameter in inches; nothing for a flotation entry the data
// does not hold.
std::optional<double> tireRimDiameterIn(const TireSize &size, const SizeData &data);

// Where a rim width lies against the approved range.
enum class RimVerdict { Within, Narrower, Wider };
RimVerdict rimVerdict(const RimWidths &widths, double rimWidthIn);
// "within the approved range", "narrower than approved", "wider than approved".
QString rimVerdictText(RimVerdict verdict);

// The section width a tire has on a rim width, from its section width on the
// measuring rim: 0.4 inch more for every inch of rim width more (0.2 inch per
// half inch), as tire retailers publish it.
double sectionWidthOnRimMm(double sectionWidthMm, double measuringRimIn, double rimWidthIn);

} // namespace Rimwise
