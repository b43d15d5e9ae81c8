// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitment/rimwidth.h"
#include "fitment/wheel.h"
#include "sizes/sizedata.h"
#include "sizes/tiredimensions.h"
#include "sizes/tiresize.h"
#include "state/comparisonstate.h"

#include <optional>

namespace Rimwise {

// One tire on its wheel. Positions are measured from the hub mounting face:
// the tire's centre line lies at the wheel's, so its inner sidewall lies
// offset + section width / 2 toward the suspension and its outer sidewall
// section width / 2 - offset toward the fender.
struct FitmentSide
{
    Wheel wheel;
    double backspacingIn = 0;
    double frontSpacingIn = 0;
    std::optional<RimWidths> rims;            // nothing for a size without them
    std::optional<RimVerdict> verdict;
    std::optional<double> sectionWidthMm;     // on this rim width; nothing for an unknown size
    std::optional<double> innerSidewallMm;
    std::optional<double> outerSidewallMm;

    bool rimOk() const { return verdict == RimVerdict::Within; }
};

// From the original assembly to the new one, in millimetres: the inner
// sidewall's move toward the suspension, the outer sidewall's move toward the
// fender (both positive outward from the wheel's mounting face), the track
// width (-2 x the change of offset) and the scrub radius (the decrease of
// offset).
struct FitmentChange
{
    std::optional<double> innerMm;
    std::optional<double> outerMm;
    // The wheel's own edges, new minus original: a deeper backspacing takes its
    // inner edge toward the suspension, a larger front spacing its face out.
    double backspacingMm = 0;
    double frontSpacingMm = 0;
    // The new wheel's offset that would put the new tire's inner sidewall where
    // the original's is: the original's inner sidewall less half the new section
    // width; nothing when either is unknown. keepsInnerPossible says whether a
    // wheel of the new rim width can have that offset.
    std::optional<double> keepingInnerOffsetMm;
    bool keepsInnerPossible = false;
    double trackMm = 0;
    double scrubRadiusMm = 0;
};

// Both assemblies and the change. A side may be missing (a field of the window
// that cannot be read); the change needs both.
struct Fitment
{
    std::optional<FitmentSide> original;
    std::optional<FitmentSide> newer;
    std::optional<FitmentChange> change;
};

// The wheel a side's entry stands for on a tire of this size: the entry's rim
// width, or the tire's measuring rim for a width of 0, the tire's rim diameter
// and the entry's offset. Nothing when the size has no rim widths or rim
// diameter, or the entry is out of range (an offset that would put the
// mounting face outside the wheel included).
std::optional<Wheel> wheelForEntry(const WheelEntry &entry, const TireSize &size, const SizeData &data);

FitmentSide fitmentSide(const TireSize &size, const TireDimensions &tire, const Wheel &wheel, const SizeData &data);
// The side for an entry: nothing when wheelForEntry gives no wheel.
std::optional<FitmentSide> fitmentForEntry(const WheelEntry &entry, const TireSize &size, const TireDimensions &tire,
                                           const SizeData &data);
FitmentChange fitmentChange(const FitmentSide &original, const FitmentSide &newer);
// The fitment of both sides; the change when both are there.
Fitment makeFitment(std::optional<FitmentSide> original, std::optional<FitmentSide> newer);
// The fitment of the comparison's sizes on its wheels.
Fitment stateFitment(const ComparisonState &state, const SizeData &data);

// One assembly in section, seen from the front of the vehicle: lateral
// positions in millimetres from the hub mounting face, positive outward
// (toward the fender), and radii from the wheel's axis. The wheel reaches
// from its inner to its outer edge; the tire from its inner to its outer
// sidewall and from the rim's radius to its own.
struct AssemblySection
{
    double wheelInnerMm = 0;
    double wheelOuterMm = 0;
    double tireInnerMm = 0;
    double tireOuterMm = 0;
    double rimRadiusMm = 0;
    double tireRadiusMm = 0;
};
// Nothing when the side's tire width is not known.
std::optional<AssemblySection> assemblySection(const FitmentSide &side, const TireDimensions &tire);

} // namespace Rimwise
