// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitment.h"

namespace Rimwise {

// Works out how a wheel and tire sit on the vehicle and how a new pair moves against the original
// one. stateFitment sends each side of a comparison through fitmentForEntry, which builds a wheel
// from the entry and then measures it with fitmentSide; makeFitment joins the two and adds their
// differences. An entry that yields no possible wheel leaves its side empty, while missing rim or
// tire data only leaves some of a side's figures unset.
std::optional<Wheel> wheelForEntry(const WheelEntry &entry, const TireSize &size, const SizeData &data)
{
    const auto diameter = tireRimDiameterIn(size, data);
    if (!diameter)
        return std::nullopt;
    Wheel wheel;
    wheel.rimDiameterIn = *diameter;
    wheel.offsetMm = entry.offsetMm;
    // A width of zero or less counts as not given, so the size's measuring rim stands in. Rim data
    // is needed only in that case.
    if (entry.rimWidthIn > 0) {
        wheel.rimWidthIn = entry.rimWidthIn;
    } else {
        const auto rims = rimWidths(size, data);
        if (!rims)
            return std::nullopt;
        wheel.rimWidthIn = rims->measuringIn;
    }
    if (!isRimWidthInRange(wheel.rimWidthIn) || !isOffsetPossible(wheel.rimWidthIn, wheel.offsetMm))
        return std::nullopt;
    return wheel;
}

FitmentSide fitmentSide(const TireSize &size, const TireDimensions &tire, const Wheel &wheel, const SizeData &data)
{
    FitmentSide side;
    side.wheel = wheel;
    side.backspacingIn = backspacingIn(wheel);
    side.frontSpacingIn = frontSpacingIn(wheel);
    side.rims = rimWidths(size, data);
    if (side.rims) {
        side.verdict = rimVerdict(*side.rims, wheel.rimWidthIn);
        // The verdict needs only the rim widths, but the sidewall figures need a known tire as
        // well.
        if (tire.isKnown()) {
            const double width = sectionWidthOnRimMm(tire.SectionWidth, side.rims->measuringIn, wheel.rimWidthIn);
            side.sectionWidthMm = width;
            // Both distances are taken from the wheel's mounting face: offset 45 and width 205
            // give 147.5 inward and 57.5 outward, together the width again.
            side.innerSidewallMm = wheel.offsetMm + width / 2;
            side.outerSidewallMm = width / 2 - wheel.offsetMm;
        }
    }
    return side;
}

std::optional<FitmentSide> fitmentForEntry(const WheelEntry &entry, const TireSize &size, const TireDimensions &tire,
                                           const SizeData &data)
{
    const auto wheel = wheelForEntry(entry, size, data);
    if (!wheel)
        return std::nullopt;
    return fitmentSide(size, tire, *wheel, data);
}

Fitment stateFitment(const ComparisonState &state, const SizeData &data)
{
    return makeFitment(fitmentForEntry(state.originalWheel, state.original, state.originalTire, data),
                       fitmentForEntry(state.newWheel, state.replacement, state.newTire, data));
}

std::optional<AssemblySection> assemblySection(const FitmentSide &side, const TireDimensions &tire)
{
    if (!side.innerSidewallMm || !side.outerSidewallMm || !tire.isKnown())
        return std::nullopt;
    AssemblySection section;
    // Positions run along one axis with the mounting face at zero, so whatever lies inward is
    // negated.
    section.wheelInnerMm = -side.backspacingIn * MmPerInch;
    section.wheelOuterMm = side.frontSpacingIn * MmPerInch;
    section.tireInnerMm = -*side.innerSidewallMm;
    section.tireOuterMm = *side.outerSidewallMm;
    section.rimRadiusMm = side.wheel.rimDiameterIn * MmPerInch / 2;
    section.tireRadiusMm = tire.Diameter / 2.0;
    return section;
}

FitmentChange fitmentChange(const FitmentSide &original, const FitmentSide &newer)
{
    FitmentChange change;
    if (original.innerSidewallMm && newer.innerSidewallMm)
        change.innerMm = *newer.innerSidewallMm - *original.innerSidewallMm;
    if (original.outerSidewallMm && newer.outerSidewallMm)
        change.outerMm = *newer.outerSidewallMm - *original.outerSidewallMm;
    change.backspacingMm = (newer.backspacingIn - original.backspacingIn) * MmPerInch + 0.0;
    change.frontSpacingMm = (newer.frontSpacingIn - original.frontSpacingIn) * MmPerInch + 0.0;
    if (original.innerSidewallMm && newer.sectionWidthMm) {
        // The offset at which the new tire's inner sidewall stays where the original's was: 147.5
        // inward and a new width of 225 give 147.5 - 112.5 = 35.
        change.keepingInnerOffsetMm = *original.innerSidewallMm - *newer.sectionWidthMm / 2 + 0.0;
        change.keepsInnerPossible = isOffsetPossible(newer.wheel.rimWidthIn, *change.keepingInnerOffsetMm);
    }
    // Less offset moves the wheel outward, and track counts both wheels of the axle: from 45 to 35
    // is -10, so track grows by 20.
    const double offsetChange = newer.wheel.offsetMm - original.wheel.offsetMm;
    // Adding zero turns a negative zero (equal offsets) into zero.
    change.trackMm = -2 * offsetChange + 0.0;
    change.scrubRadiusMm = -offsetChange + 0.0;
    return change;
}

Fitment makeFitment(std::optional<FitmentSide> original, std::optional<FitmentSide> newer)
{
    Fitment fitment;
    fitment.original = std::move(original);
    fitment.newer = std::move(newer);
    // Reads the members because the parameters have been moved from.
    if (fitment.original && fitment.newer)
        fitment.change = fitmentChange(*fitment.original, *fitment.newer);
    return fitment;
}

} // namespace Rimwise
