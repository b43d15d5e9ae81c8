// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidates.h"

#include "fitment/fitment.h"
#include "report/comparisonreport.h"
#include "road/roadfigures.h"
#include "state/comparisonstate.h"
#include "table/gridcells.h"

#include <QCoreApplication>

#include <cmath>

namespace Rimwise {

bool sameTire(const TireSize &a, const TireSize &b)
{
    // Both sizes go through the same normalisation first, so a tread left set on a passenger size
    // does not make two equal tires differ.
    const TireSize x = withPassengerTread(a);
    const TireSize y = withPassengerTread(b);
    if (x.kind != y.kind || x.tread != y.tread)
        return false;
    // Numbers of the kind not in use may be left over from an earlier choice, so each kind
    // compares its own fields only.
    if (x.isFlotation())
        return x.flotationIndex == y.flotationIndex;
    return x.width == y.width && x.series == y.series && x.rim == y.rim;
}

CandidateList::Added CandidateList::add(const Candidate &candidate)
{
    // Tested before the limit, so a size already in a full list is reported as a duplicate. Only
    // the size counts: the same size with another load index or load range is refused too.
    if (indexOf(candidate.size) >= 0)
        return Added::Duplicate;
    if (isFull())
        return Added::Full;
    m_items.append(candidate);
    return Added::Yes;
}

bool CandidateList::remove(int index)
{
    // Checked here because removeAt() requires a valid index.
    if (index < 0 || index >= count())
        return false;
    m_items.removeAt(index);
    return true;
}

int CandidateList::indexOf(const TireSize &size) const
{
    for (int i = 0; i < count(); ++i) {
        if (sameTire(m_items.at(i).size, size))
            return i;
    }
    return -1;
}

bool operator==(const CandidateList &a, const CandidateList &b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        const Candidate &x = a.m_items.at(i);
        const Candidate &y = b.m_items.at(i);
        // Presence is compared first, so both services are dereferenced only when both exist; two
        // absent ones count as equal.
        const bool sameService = x.service.has_value() == y.service.has_value()
            && (!x.service || (x.service->loadIndex == y.service->loadIndex
                               && x.service->dualLoadIndex == y.service->dualLoadIndex
                               && x.service->speedSymbol == y.service->speedSymbol));
        // This is the field-by-field comparison of TireSize, stricter than sameTire(): lists whose
        // sizes differ only in unused numbers are unequal. Order matters as well, since entries
        // are compared by position.
        if (!(x.size == y.size) || !sameService || x.loadRange != y.loadRange)
            return false;
    }
    return true;
}

QString candidateRefusal(CandidateList::Added result, const QString &sizeName)
{
    switch (result) {
    case CandidateList::Added::Yes:
        return QString();
    case CandidateList::Added::Duplicate:
        return QCoreApplication::translate("Candidates", "%1 is a candidate already").arg(sizeName);
    case CandidateList::Added::Full:
        // The name is substituted last, so a percent sign in it cannot be taken for a placeholder
        // by a later arg().
        return QCoreApplication::translate("Candidates", "There are %1 candidates already; remove one to add %2")
            .arg(MaxCandidates)
            .arg(sizeName);
    }
    return QString();
}

std::optional<CandidateWheels> candidateWheels(const ComparisonState &state, const SizeData &data)
{
    if (!state.wheelsInUse)
        return std::nullopt;
    const auto original = wheelForEntry(state.originalWheel, state.original, data);
    // Worked out for the state's replacement size, not for a candidate, so one rim width serves
    // the whole list.
    const auto replacement = wheelForEntry(state.newWheel, state.replacement, data);
    if (!original || !replacement)
        return std::nullopt;
    return CandidateWheels{original->rimWidthIn, replacement->rimWidthIn};
}

CandidatesTable computeCandidates(const CandidatesInput &input, const SizeData &data)
{
    CandidatesTable table;
    table.ratio = input.ratio;
    // Without a ratio the new ratio is dropped even if one was given; with a ratio alone, both
    // sides use it.
    table.newRatio = input.ratio ? std::optional(input.newRatio.value_or(*input.ratio)) : std::nullopt;
    table.topGear = input.topGear;
    table.units = input.units;

    // One input serves every comparison below. The original's fields, the ratios and the speed
    // stay fixed, and only the three fields of the new side change.
    ComparisonInput pair;
    pair.original = input.original;
    pair.originalService = input.originalService;
    pair.originalLoadRange = input.originalLoadRange;
    pair.ratio = input.ratio;
    pair.newRatio = input.newRatio;
    pair.indicatedMph = CandidateIndicatedMph;

    // The original's own figures, from a comparison with itself.
    pair.newer = input.original;
    const Comparison self = computeComparison(pair, data);
    table.original = self.original;
    table.originalTitle = self.originalTitle;
    // In the comparison's table, row 0 is the diameter and row 1 the section width; column 1 is
    // the original, 2 the new tire and 3 the change.
    table.originalDiameterText = self.table[0][1];
    table.originalSectionWidthText = self.table[1][1];
    table.wheels = input.wheels;
    // A size without rim widths gives no verdict, which is different from a failed one: it does
    // not stop a candidate from passing.
    const auto verdictOn = [&](const TireSize &size, double rimWidthIn) -> std::optional<RimVerdict> {
        if (const auto widths = rimWidths(size, data))
            return Rimwise::rimVerdict(*widths, rimWidthIn);
        return std::nullopt;
    };
    if (input.wheels)
        table.originalRimVerdict = verdictOn(input.original, input.wheels->originalRimWidthIn);

    for (const Candidate &candidate : input.candidates) {
        // All three fields are assigned for each candidate, empty ones included, so no rating
        // carries over from the candidate before.
        pair.newer = candidate.size;
        pair.newService = candidate.service;
        pair.newLoadRange = candidate.loadRange;
        const Comparison c = computeComparison(pair, data);
        CandidateFigures row;
        row.tire = c.newer;
        row.title = c.newTitle;
        row.diameterText = c.table[0][2];
        row.changeText = c.table[0][3];
        row.sectionWidthText = c.table[1][2];
        row.changePercent = c.diameterChangePercent;
        const double originalMm = c.original.dimensions.Diameter;
        const double newMm = c.newer.dimensions.Diameter;
        // Holds for 60 mph because pair.indicatedMph was set to that above; the km/h figure needs
        // its own call.
        row.actualMphAt60 = c.trueMph;
        row.actualKmhAt100 = trueSpeed(originalMm, newMm, CandidateIndicatedKmh);
        // Without engine figures the two engine speeds and the restoring ratio stay empty.
        if (c.engine) {
            // At a true road speed of 65 mph, whatever the speedometer shows.
            row.rpmAt65 = engineSpeedRpm(newMm, CandidateEngineMph, c.engine->newRatio, input.topGear);
            // The speed is passed in miles per hour, so 100 km/h goes in as about 62.1.
            row.rpmAt100Kmh = engineSpeedRpm(newMm, CandidateEngineKmh / KilometresPerMile, c.engine->newRatio,
                                             input.topGear);
            row.restoringRatio = c.engine->restoringRatio;
        }
        row.loadSpeed = c.loadSpeed;
        if (input.wheels)
            row.rimVerdict = verdictOn(candidate.size, input.wheels->newRimWidthIn);
        // An unknown tire or a missing change fails the candidate, while a missing load and speed
        // check or rim verdict does not count against it. The limit is inclusive and works both
        // ways: -3 passes, 3.2 does not. The test for a value must come before the dereference.
        row.passes = c.original.known && c.newer.known && row.changePercent
            && std::fabs(*row.changePercent) <= CandidateDiameterLimitPercent && (!row.loadSpeed || row.loadSpeed->ok())
            && (!row.rimVerdict || *row.rimVerdict == RimVerdict::Within);
        // Failing candidates are kept too, so row i always belongs to candidate i of the input.
        table.rows.append(row);
    }
    return table;
}

} // namespace Rimwise
