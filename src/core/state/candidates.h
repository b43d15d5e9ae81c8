// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitment/rimwidth.h"
#include "report/reportcommon.h"
#include "sizes/loadspeed.h"
#include "state/comparisonstate.h"
#include "sizes/sizedata.h"
#include "sizes/tiresize.h"

#include <QList>
#include <QString>

#include <optional>

namespace Rimwise {

// The sizes a buyer weighs for one vehicle, each against the vehicle's
// original size, and the figures that set them side by side.

// At most this many candidates are kept.
constexpr int MaxCandidates = 8;

// One candidate: a size and what its name said beyond the size.
struct Candidate
{
    TireSize size;
    std::optional<ServiceDescription> service;
    QString loadRange;  // "C" to "F", empty when none
};

// Whether two sizes are the same tire: the same kind and tread, and the same
// width, series and rim (metric) or the same flotation entry. A passenger size
// is always a highway tire, and the numbers of the kind not in use do not count.
bool sameTire(const TireSize &a, const TireSize &b);

// The list of candidates: in the order they were added, no size twice, at most
// MaxCandidates.
class CandidateList
{
public:
    enum class Added { Yes, Duplicate, Full };

    Added add(const Candidate &candidate);
    // Removes the candidate at `index`; false when there is none.
    bool remove(int index);
    void clear() { m_items.clear(); }
    // The index of the candidate of that size; -1 when none.
    int indexOf(const TireSize &size) const;

    const QList<Candidate> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    bool isFull() const { return count() >= MaxCandidates; }

    friend bool operator==(const CandidateList &a, const CandidateList &b);

private:
    QList<Candidate> m_items;
};

// Why a candidate was not added, in a sentence; empty for Added::Yes.
QString candidateRefusal(CandidateList::Added result, const QString &sizeName);

// The rim widths the sizes are checked against when wheels are part of the
// comparison, in inches: the original's wheel, and the wheel the new tires go
// on (every candidate is checked against that one).
struct CandidateWheels
{
    double originalRimWidthIn = 0;
    double newRimWidthIn = 0;

    friend bool operator==(const CandidateWheels &a, const CandidateWheels &b)
    {
        return a.originalRimWidthIn == b.originalRimWidthIn && a.newRimWidthIn == b.newRimWidthIn;
    }
};

// The comparison's wheels as the candidates are checked against them: the
// rim widths the wheels-and-fitment window shows for each side (a rim width
// left at the measuring rim is that of the side's size). Nothing while wheels
// are not part of the comparison, or a side's wheel cannot be worked out.
std::optional<CandidateWheels> candidateWheels(const ComparisonState &state, const SizeData &data);

// What the candidates are compared under: the original with its ratings, the
// final drive ratios (the original tires' and, when another, the new tires')
// and the top gear.
struct CandidatesInput
{
    TireSize original;
    std::optional<ServiceDescription> originalService;
    QString originalLoadRange;
    QList<Candidate> candidates;
    std::optional<double> ratio;
    std::optional<double> newRatio;  // the ratio when not given
    double topGear = 1.0;
    std::optional<CandidateWheels> wheels;  // none: no rim width check
    // How the table shows lengths and speeds (the program's setting).
    UnitSystem units = UnitSystem::Imperial;
};

// The speeds at which each candidate is described.
constexpr int CandidateIndicatedMph = 60;
constexpr int CandidateIndicatedKmh = 100;
constexpr int CandidateEngineMph = 65;
// In metric the engine speed is given at a true 100 km/h.
constexpr int CandidateEngineKmh = 100;
// A change of overall diameter within this many percent, either way, passes
// (the comparison table's colour stays white).
constexpr double CandidateDiameterLimitPercent = 3;

// One candidate's figures against the original.
struct CandidateFigures
{
    ReportTire tire;
    QString title;                           // "New:  LT285/70R17", as the window's new side
    QString diameterText;                    // as the comparison table shows them: 33.70"
    QString changeText;                      // +3.2%
    QString sectionWidthText;                // 11.22"
    std::optional<float> changePercent;      // as the table computes it; nothing when a side is unknown
    double actualMphAt60 = 0;                // the true speed while the speedometer shows 60 mph
    double actualKmhAt100 = 0;               // and 100 km/h
    std::optional<double> rpmAt65;           // at a true 65 mph, through the final drive in use and top gear
    std::optional<double> rpmAt100Kmh;       // the same at a true 100 km/h
    std::optional<double> restoringRatio;    // the final drive that restores the original engine speed
    std::optional<LoadSpeedCheck> loadSpeed; // when both service descriptions are known
    // The new wheel's rim width against the candidate's approved range, when
    // wheels are set and the size has rim widths.
    std::optional<RimVerdict> rimVerdict;
    // The change of diameter is within the limit, the load and speed ratings
    // are equal or greater where both are known, and the new wheel's rim width
    // is within the approved range where it is checked.
    bool passes = false;
};

struct CandidatesTable
{
    ReportTire original;
    QString originalTitle;
    QString originalDiameterText;
    QString originalSectionWidthText;
    std::optional<double> ratio;
    std::optional<double> newRatio;
    double topGear = 1.0;
    std::optional<CandidateWheels> wheels;
    std::optional<RimVerdict> originalRimVerdict;  // the original on its own wheel
    QList<CandidateFigures> rows;
    UnitSystem units = UnitSystem::Imperial;
};

CandidatesTable computeCandidates(const CandidatesInput &input, const SizeData &data);

} // namespace Rimwise
