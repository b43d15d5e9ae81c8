// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/reportcommon.h"
#include "state/candidates.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Rimwise {

// The candidates table, as the candidates window shows it and the command line
// prints it: the original on the first row, then one row per candidate.

enum class CandidateColumn {
    Size,
    Diameter,
    Change,
    SectionWidth,
    ActualAt60Mph,
    ActualAt100Kmh,
    EngineAt65Mph,    // with a final drive ratio only
    RestoringRatio,   // with a final drive ratio only
    LoadSpeed,        // when a service description is known for the original or a candidate
    RimWidth,         // when wheels are set: the wheel's rim width against each size's approved range
    Passes,
};

// The columns the table has.
QList<CandidateColumn> candidateColumns(const CandidatesTable &table);
// In metric the true speeds at 100 km/h come before those at 60 mph, the
// engine speed is at a true 100 km/h (the column stays EngineAt65Mph), and the
// diameter and section width are in whole millimetres.
QString candidateColumnHeader(CandidateColumn column, UnitSystem units = UnitSystem::Imperial);

// Row 0 is the original, row i the candidate i - 1.
int candidateTableRowCount(const CandidatesTable &table);
QString candidateCell(const CandidatesTable &table, int row, CandidateColumn column);
// The value a column sorts by (the figure, not its text); the size's name sorts
// by its overall diameter. A row without the figure sorts first.
double candidateSortValue(const CandidatesTable &table, int row, CandidateColumn column);

// The load and speed verdict in a few words: "equal or greater", "LOWER load",
// "LOWER speed", "LOWER load and speed"; empty when not known.
QString loadSpeedShortVerdict(const std::optional<LoadSpeedCheck> &check);

// JSON: "original" (the keys of a tire and its title), "candidates" (one object
// per candidate: the keys of a tire, its title, change_percent,
// actual_mph_at_60, actual_kmh_at_100, rpm_at_65 with a ratio, restoring_ratio,
// load_speed_ok, rim_width_ok when wheels are set, and passes), the ratios and
// top gear, and the wheels' rim widths when set.
QJsonObject candidatesJson(const CandidatesTable &table);
QString formatCandidates(const CandidatesTable &table, ReportFormat format);

} // namespace Rimwise
