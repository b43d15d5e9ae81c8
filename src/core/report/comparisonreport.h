// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitment/fitment.h"
#include "report/reportcommon.h"
#include "road/transmission.h"
#include "sizes/loadspeed.h"
#include "table/gridcells.h"
#include "units.h"
#include "warnings/warningtexts.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Rimwise {

// The comparison of two sizes as one piece of data, with the numbers the main
// window shows after the user entered the same two sizes, and its writers.

// The default indicated speed, and the range the command line accepts.
constexpr int DefaultIndicatedMph = 65;
constexpr int LowestIndicatedMph = 1;
constexpr int HighestIndicatedMph = 130;

struct ComparisonInput
{
    TireSize original;
    TireSize newer;
    std::optional<ServiceDescription> originalService;
    std::optional<ServiceDescription> newService;
    QString originalLoadRange;               // "C" to "F", empty when the name gave none
    QString newLoadRange;
    int indicatedMph = DefaultIndicatedMph;   // what the speedometer shows
    // How the text, Markdown, CSV and HTML reports show lengths and speeds; the
    // JSON and the plain CSV are the same in either.
    UnitSystem units = UnitSystem::Imperial;
    std::optional<double> ratio;             // final drive ratio with the original tires
    std::optional<double> newRatio;          // with the new tires; the ratio when not given
    // The transmission's gears, first gear first (none: no gear figures), and
    // the transfer case's low range (1 for none). The gear figures need a ratio.
    QList<double> gears;
    double lowRange = 1.0;
    // Each side's wheel, when wheels are part of the comparison.
    bool wheelsInUse = false;
    WheelEntry originalWheel;
    WheelEntry newWheel;
};

// Engine speed as the two tachometers show it.
struct EngineFigures
{
    double ratio = 0;
    double newRatio = 0;
    double originalTach = 0;   // the tachometers' values, thousands of revolutions per minute
    double newTach = 0;
    double originalRpm = 0;    // the same, in revolutions per minute
    double newRpm = 0;         // at the actual speed the readout shows, rounded to a whole mph
    // The engine speed on the new tires at the same true road speed as on the
    // original tires (the indicated speed), through the new ratio, unrounded.
    double newRpmSameRoadSpeed = 0;
    double restoringRatio = 0; // the ratio that gives the new tires the original engine speed
};

// The main table's rows 1 to 4, each the row caption and four cell texts.
using ComparisonTable = std::array<std::array<QString, GridColumnCount>, GridRowCount - 1>;

struct Comparison
{
    ReportTire original;
    ReportTire newer;
    QString originalTitle;      // "Original:  P195/60R15", as above the window's original side
    QString newTitle;           // "New:  P205/55R16"
    GridContents grid;          // every value cell with its colour
    // The texts of rows 1..4, caption first, as the window shows them (inches),
    // in the number style of the computation; the writers make their own in
    // the style in force and in the units asked for.
    ComparisonTable table;
    std::optional<float> diameterChangePercent;      // as the table computes it, before rounding;
    std::optional<float> sectionWidthChangePercent;  // nothing when a side is unknown
    UnitSystem units = UnitSystem::Imperial;  // as the input gives them
    int indicatedMph = DefaultIndicatedMph;
    int actualMph = 0;          // what the actual-speed readout shows
    double trueMph = 0;         // the same before rounding
    std::optional<EngineFigures> engine;
    std::optional<GearsFigures> gears;  // with a ratio and gears (report/gearsreport.h)
    QList<double> gearRatios;           // the input's gears and low range, ratio or none
    double lowRange = 1.0;
    WarningChoice warning;      // the warning box's choice (colour, RTF, row)
    QStringList cautions;       // its text as plain lines, blank lines dropped
    std::optional<LoadSpeedCheck> loadSpeed;  // when both tires carry a service description
    std::optional<Fitment> fitment;           // when wheels are part of the comparison
};

Comparison computeComparison(const ComparisonInput &input, const SizeData &data);

// The header row of the main table: "", "ORIGINAL SIZE", "NEW SIZE", "CHANGE", ...
QStringList comparisonTableHeader();

// The verdict of the load and speed check in a sentence.
QString loadSpeedVerdict(const Comparison &comparison);

QJsonObject comparisonJson(const Comparison &comparison);
QString formatComparison(const Comparison &comparison, ReportFormat format);

// The comparison as CSV for a spreadsheet: a header row naming each column with
// its unit, then one record for the original tire and one for the new, every
// figure a plain number ("24.21", "2.7", "-0.17") with the precision the window
// shows; the changes and clearances stand in the new tire's record. A cell with
// nothing to show is empty.
QString comparisonPlainCsv(const Comparison &comparison);

// The main table's cells: the header row and rows 1 to 4, each cell in the
// colour the window gives it; as HTML.
QList<QList<HtmlCell>> comparisonTableCells(const Comparison &comparison);
QString comparisonTableHtml(const Comparison &comparison);
// The comparison as an HTML document holding what the text report holds: the two
// sizes, the main table, the road figures, the sentences and the cautions. For
// the clipboard, beside the text report, so that a word processor or a
// spreadsheet receives tables.
QString comparisonHtml(const Comparison &comparison);

} // namespace Rimwise
