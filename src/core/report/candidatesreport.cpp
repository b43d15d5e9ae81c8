// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidatesreport.h"

#include "fitment/rimwidth.h"
#include "fitment/wheel.h"
#include "road/roadfigures.h"
#include "table/numberformat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace Rimwise {

namespace {

// Turns a finished CandidatesTable into text, Markdown, CSV, JSON or single cells, without working
// out which candidates pass. Row 0 is the original and row n is candidate n - 1 throughout.
// candidateColumns picks the columns the table has data for, candidateColumnHeader and
// candidateCell give their wording, and candidateSortValue gives a number to order the same cells
// by. formatCandidates joins the cells for the three tabular formats, while candidatesJson works
// from the figures directly. The unit system decides which engine speed is shown, so header, cell
// and sort value must agree on it.
const QJsonValue Null(QJsonValue::Null);

// Puts this report's words in the "Candidates" translation context; renaming it would detach the
// existing translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Candidates)
};

bool metric(const CandidatesTable &table)
{
    return table.units == UnitSystem::Metric;
}

// One tire with a service description, the original or any candidate, is enough for the column to
// appear; tires without one then have a blank cell.
bool hasServiceColumn(const CandidatesTable &table)
{
    if (table.original.service)
        return true;
    for (const CandidateFigures &row : table.rows) {
        if (row.tire.service)
            return true;
    }
    return false;
}

// An unknown tire gets a fixed phrase in place of its name, in the table and in the Markdown
// heading alike.
QString sideName(const ReportTire &tire)
{
    return tire.known ? tire.name : Texts::tr("Unknown Size Selected");
}

QString whole(double value)
{
    return formatNumber(value, QStringLiteral("#0"));
}

// Dereferences the ratio unchecked, so callers must make sure that the table has one. The same
// holds for originalEngineRpm() below.
double originalRpmAt65(const CandidatesTable &table)
{
    return engineSpeedRpm(table.original.dimensions.Diameter, CandidateEngineMph, *table.ratio, table.topGear);
}

// The original's engine speed at the speed the column is headed with.
double originalEngineRpm(const CandidatesTable &table)
{
    if (!metric(table))
        return originalRpmAt65(table);
    // engineSpeedRpm() is given miles per hour, so the metric speed is converted first: 100 km/h
    // is about 62.1 mph.
    return engineSpeedRpm(table.original.dimensions.Diameter, CandidateEngineKmh / KilometresPerMile, *table.ratio,
                          table.topGear);
}

// Picks the candidate's figure for the same speed that originalEngineRpm() uses and
// candidateColumnHeader() names. If the three disagreed, the column would compare engine speeds at
// different road speeds.
std::optional<double> engineRpm(const CandidatesTable &table, const CandidateFigures &figures)
{
    return metric(table) ? figures.rpmAt100Kmh : figures.rpmAt65;
}

// The overall diameter and section width as the comparison table shows them,
// 24.88", or in whole millimetres in metric; written when the cell is, so that
// the CSV's numbers are plain.
QString lengthCell(const CandidatesTable &table, const ReportTire &tire, double mm)
{
    if (!tire.known)
        return QString();
    return metric(table) ? lengthText(mm, UnitSystem::Metric) : inches(mm);
}

// Blank when there is no change to give, which keeps it distinct from a change of zero.
QString changeCell(const CandidateFigures &figures)
{
    if (!figures.changePercent)
        return QString();
    return formatNumber(*figures.changePercent, percentChangePattern()) + QLatin1Char('%');
}

// Builds the header row, then the original, then the candidates: three candidates give 1 + 1 + 3 =
// 5 rows.
QList<QStringList> textRows(const CandidatesTable &table)
{
    // Chosen once for the whole table, so every row has the same cells in the same order as the
    // header.
    const QList<CandidateColumn> columns = candidateColumns(table);
    QList<QStringList> rows;
    QStringList header;
    for (CandidateColumn column : columns)
        header << candidateColumnHeader(column, table.units);
    rows << header;
    for (int row = 0; row < candidateTableRowCount(table); ++row) {
        QStringList cells;
        for (CandidateColumn column : columns)
            cells << candidateCell(table, row, column);
        rows << cells;
    }
    return rows;
}

// Explains the engine columns, or why they are missing: candidateColumns() leaves them out under
// the same condition, an absent ratio.
QString gearingLine(const CandidatesTable &table)
{
    if (!table.ratio)
        return Texts::tr("No final drive ratio: engine speeds and restoring ratios are left out.");
    // The new ratio is mentioned only where it differs. With 3.73 on both sides the shorter
    // sentence is used; with 3.73 and 4.10 both are named.
    if (table.newRatio && *table.newRatio != *table.ratio)
        return Texts::tr("Final drive %1 (%2 with the new tires), top gear %3.")
            .arg(ratioText(*table.ratio), ratioText(*table.newRatio), ratioText(table.topGear));
    return Texts::tr("Final drive %1, top gear %2.").arg(ratioText(*table.ratio), ratioText(table.topGear));
}

// States the rule behind the Passes column. The rim width clause is added only when wheels are
// given, in step with the Rim width column.
QString passNote(const CandidatesTable &table)
{
    const QString limit = groupedNumber(CandidateDiameterLimitPercent, 0);
    if (table.wheels)
        return Texts::tr("A candidate passes when its overall diameter is within %1 % of the original's and, "
                         "where both service descriptions are known, its load and speed ratings are equal or "
                         "greater, and the new wheel's rim width, %2 in, is within its approved range.")
            .arg(limit, fixedNumber(table.wheels->newRimWidthIn, 1));
    return Texts::tr("A candidate passes when its overall diameter is within %1 % of the original's and, "
                     "where both service descriptions are known, its load and speed ratings are equal or "
                     "greater.")
        .arg(limit);
}

QString rimCell(double rimWidthIn, const std::optional<RimVerdict> &verdict)
{
    // Without a verdict the cell stays blank even though the rim width itself is known.
    if (!verdict)
        return QString();
    //: a rim width in inches and how it suits the size: "7.5 in: wider than approved"
    return Texts::tr("%1 in: %2").arg(fixedNumber(rimWidthIn, 1), rimVerdictText(*verdict));
}

} // namespace

// Decides which columns exist and in what order, for the header and the rows together. Seven are
// always present; a ratio adds two, a service description one and wheels one, so the most is
// eleven.
QList<CandidateColumn> candidateColumns(const CandidatesTable &table)
{
    QList<CandidateColumn> columns{CandidateColumn::Size, CandidateColumn::Diameter, CandidateColumn::Change,
                                   CandidateColumn::SectionWidth};
    // The speeds in the reader's own unit first.
    if (metric(table))
        columns << CandidateColumn::ActualAt100Kmh << CandidateColumn::ActualAt60Mph;
    else
        columns << CandidateColumn::ActualAt60Mph << CandidateColumn::ActualAt100Kmh;
    // Both columns rest on the final drive ratio, so without one they would be blank all the way
    // down.
    if (table.ratio)
        columns << CandidateColumn::EngineAt65Mph << CandidateColumn::RestoringRatio;
    if (hasServiceColumn(table))
        columns << CandidateColumn::LoadSpeed;
    if (table.wheels)
        columns << CandidateColumn::RimWidth;
    // Kept last whatever optional columns come before it, so the verdict closes the row.
    columns << CandidateColumn::Passes;
    return columns;
}

// Only the engine speed header depends on the units. The two road speed columns keep their
// headings and merely change places in candidateColumns().
QString candidateColumnHeader(CandidateColumn column, UnitSystem units)
{
    switch (column) {
    //: the tire size's name
    case CandidateColumn::Size: return Texts::tr("Size");
    //: the tire's overall diameter
    case CandidateColumn::Diameter: return Texts::tr("Diameter");
    //: the change of overall diameter from the original, in percent
    case CandidateColumn::Change: return Texts::tr("Change");
    case CandidateColumn::SectionWidth: return Texts::tr("Section width");
    //: the true speed while the speedometer shows 60 mph
    case CandidateColumn::ActualAt60Mph: return Texts::tr("At 60 mph");
    //: the true speed while the speedometer shows 100 km/h
    case CandidateColumn::ActualAt100Kmh: return Texts::tr("At 100 km/h");
    // Despite its name this column shows the speed at 100 km/h in metric, as engineRpm() and
    // originalEngineRpm() do.
    case CandidateColumn::EngineAt65Mph:
        //: the engine speed at a true 100 km/h in top gear
        if (units == UnitSystem::Metric)
            return Texts::tr("rpm at 100 km/h");
        //: the engine speed at a true 65 mph in top gear
        return Texts::tr("rpm at 65 mph");
    //: the final drive ratio that gives the original engine speed back
    case CandidateColumn::RestoringRatio: return Texts::tr("Restoring ratio");
    //: the load index and speed symbol
    case CandidateColumn::LoadSpeed: return Texts::tr("Load and speed");
    case CandidateColumn::RimWidth: return Texts::tr("Rim width");
    //: whether the candidate passes every check
    case CandidateColumn::Passes: return Texts::tr("Passes");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new column.
    return QString();
}

int candidateTableRowCount(const CandidatesTable &table)
{
    // One more than the candidates, for the original in row 0. Valid rows for candidateCell() and
    // candidateSortValue() run from 0 to this count minus 1.
    return int(table.rows.size()) + 1;
}

// Gives an empty string when there was no check, which candidateCell() uses to leave the verdict
// out.
QString loadSpeedShortVerdict(const std::optional<LoadSpeedCheck> &check)
{
    if (!check)
        return QString();
    //: the candidate's load and speed ratings against the original's
    if (check->ok())
        return Texts::tr("equal or greater");
    // The double failure must be tested first; after it, a good load rating means that the speed
    // rating is the lower one, and the other way round.
    if (!check->loadOk && !check->speedOk)
        return Texts::tr("LOWER load and speed");
    return check->loadOk ? Texts::tr("LOWER speed") : Texts::tr("LOWER load");
}

// Gives the text of one cell, blank where there is no figure. It formats on each call and keeps
// nothing, so the number style in force at that moment applies.
QString candidateCell(const CandidatesTable &table, int row, CandidateColumn column)
{
    // The original is the yardstick, so its row shows the reference values themselves: the
    // indicated speeds, the present ratio and no change.
    if (row == 0) {
        const ReportTire &tire = table.original;
        switch (column) {
        case CandidateColumn::Size: return sideName(tire);
        case CandidateColumn::Diameter:
            return lengthCell(table, tire, tire.dimensions.Diameter);
        case CandidateColumn::Change: return QString();
        case CandidateColumn::SectionWidth:
            return lengthCell(table, tire, tire.dimensions.SectionWidth);
        //: a speed in miles per hour
        case CandidateColumn::ActualAt60Mph: return Texts::tr("%1 mph").arg(CandidateIndicatedMph);
        //: a speed in kilometres per hour
        case CandidateColumn::ActualAt100Kmh: return Texts::tr("%1 km/h").arg(CandidateIndicatedKmh);
        // The ratio must be tested before the call, since originalEngineRpm() dereferences it.
        case CandidateColumn::EngineAt65Mph: return table.ratio ? whole(originalEngineRpm(table)) : QString();
        // The original needs no restoring, so its own ratio stands here for the candidates' ratios
        // to be compared with.
        case CandidateColumn::RestoringRatio: return table.ratio ? ratioText(*table.ratio) : QString();
        case CandidateColumn::LoadSpeed: return tire.service ? tire.service->text() : QString();
        case CandidateColumn::RimWidth:
            return table.wheels ? rimCell(table.wheels->originalRimWidthIn, table.originalRimVerdict) : QString();
        //: the original's row of the Passes column
        case CandidateColumn::Passes: return Texts::tr("original");
        }
        return QString();
    }
    // Row 0 is taken by the original, so row 3 is the candidate at index 2. The row must be below
    // candidateTableRowCount(), as at() requires a valid index.
    const CandidateFigures &figures = table.rows.at(row - 1);
    switch (column) {
    case CandidateColumn::Size: return sideName(figures.tire);
    case CandidateColumn::Diameter:
        return lengthCell(table, figures.tire, figures.tire.dimensions.Diameter);
    case CandidateColumn::Change: return changeCell(figures);
    case CandidateColumn::SectionWidth:
        return lengthCell(table, figures.tire, figures.tire.dimensions.SectionWidth);
    case CandidateColumn::ActualAt60Mph:
        // The true speed follows from comparing the two tires, so it is shown only when both are
        // known.
        return figures.tire.known && table.original.known ? Texts::tr("%1 mph").arg(oneDecimal(figures.actualMphAt60))
                                                          : QString();
    case CandidateColumn::ActualAt100Kmh:
        return figures.tire.known && table.original.known ? Texts::tr("%1 km/h").arg(oneDecimal(figures.actualKmhAt100))
                                                          : QString();
    case CandidateColumn::EngineAt65Mph: {
        const auto rpm = engineRpm(table, figures);
        return rpm ? whole(*rpm) : QString();
    }
    case CandidateColumn::RestoringRatio: return figures.restoringRatio ? ratioText(*figures.restoringRatio) : QString();
    case CandidateColumn::LoadSpeed: {
        const QString verdict = loadSpeedShortVerdict(figures.loadSpeed);
        const QString service = figures.tire.service ? figures.tire.service->text() : QString();
        // Without a verdict the service description stands alone, with no colon trailing after it;
        // it may itself be empty.
        if (verdict.isEmpty())
            return service;
        //: a service description and its verdict: "121/118S: LOWER load"
        return Texts::tr("%1: %2").arg(service, verdict);
    }
    case CandidateColumn::RimWidth:
        // Each candidate is judged on the new wheel's rim width, while the original's row uses the
        // width of its own wheel.
        return table.wheels ? rimCell(table.wheels->newRimWidthIn, figures.rimVerdict) : QString();
    //: whether the candidate passes
    case CandidateColumn::Passes: return figures.passes ? Texts::tr("yes") : Texts::tr("no");
    }
    return QString();
}

// Gives a number to sort by, since the cell texts would sort wrongly: as text "10.2" comes before
// "9.8". The switches mirror those in candidateCell(), so a new column needs a case in both.
double candidateSortValue(const CandidatesTable &table, int row, CandidateColumn column)
{
    // Stands for a blank cell. It lies far below any real figure, so such rows gather at the low
    // end and stay apart from a true 0 such as no change or a failed check.
    const double none = -1e300;
    if (row == 0) {
        switch (column) {
        // Sizes are ordered by overall diameter and not by name, so this column sorts exactly like
        // the Diameter column.
        case CandidateColumn::Size:
        case CandidateColumn::Diameter: return table.original.dimensions.Diameter;
        case CandidateColumn::Change: return 0;
        case CandidateColumn::SectionWidth: return table.original.dimensions.SectionWidth;
        case CandidateColumn::ActualAt60Mph: return CandidateIndicatedMph;
        case CandidateColumn::ActualAt100Kmh: return CandidateIndicatedKmh;
        case CandidateColumn::EngineAt65Mph: return table.ratio ? originalEngineRpm(table) : none;
        case CandidateColumn::RestoringRatio: return table.ratio ? *table.ratio : none;
        case CandidateColumn::LoadSpeed: return none;
        case CandidateColumn::RimWidth:
            // Orders the rim widths as no verdict, then outside the approved range (0), then
            // within it (1).
            return table.originalRimVerdict ? (*table.originalRimVerdict == RimVerdict::Within ? 1 : 0) : none;
        // The original is not judged, so it sorts below the candidates that fail (0) and those
        // that pass (1).
        case CandidateColumn::Passes: return none;
        }
        return none;
    }
    const CandidateFigures &f = table.rows.at(row - 1);
    switch (column) {
    case CandidateColumn::Size:
    case CandidateColumn::Diameter: return f.tire.dimensions.Diameter;
    case CandidateColumn::Change: return f.changePercent ? double(*f.changePercent) : none;
    case CandidateColumn::SectionWidth: return f.tire.dimensions.SectionWidth;
    case CandidateColumn::ActualAt60Mph: return f.actualMphAt60;
    case CandidateColumn::ActualAt100Kmh: return f.actualKmhAt100;
    // Takes the engine speed in the same units as the cell, so that the order matches what is
    // shown.
    case CandidateColumn::EngineAt65Mph: return engineRpm(table, f).value_or(none);
    case CandidateColumn::RestoringRatio: return f.restoringRatio.value_or(none);
    case CandidateColumn::LoadSpeed: return f.loadSpeed ? (f.loadSpeed->ok() ? 1 : 0) : none;
    case CandidateColumn::RimWidth: return f.rimVerdict ? (*f.rimVerdict == RimVerdict::Within ? 1 : 0) : none;
    case CandidateColumn::Passes: return f.passes ? 1 : 0;
    }
    return none;
}

// Gives the figures as numbers rather than as formatted cells. The units of the table play no
// part: both road speeds are written, and the engine speed is the one at 65 mph even in metric.
QJsonObject candidatesJson(const CandidatesTable &table)
{
    // not translated: JSON keys
    QJsonObject original = tireJson(table.original);
    original.insert(QStringLiteral("title"), table.originalTitle);
    QJsonArray candidates;
    for (const CandidateFigures &f : table.rows) {
        QJsonObject object = tireJson(f.tire);
        object.insert(QStringLiteral("title"), f.title);
        // A figure that could not be worked out is written as null, so the key is still there and
        // cannot be mistaken for 0.
        object.insert(QStringLiteral("change_percent"),
                      f.changePercent ? QJsonValue(exactFloat(*f.changePercent)) : Null);
        object.insert(QStringLiteral("actual_mph_at_60"), f.actualMphAt60);
        object.insert(QStringLiteral("actual_kmh_at_100"), f.actualKmhAt100);
        // This key depends on the table, not on the row: with a ratio all candidates have it, null
        // where unknown; without one none has it. The rim width key below follows the wheels in
        // the same way.
        if (table.ratio)
            object.insert(QStringLiteral("rpm_at_65"), f.rpmAt65 ? QJsonValue(*f.rpmAt65) : Null);
        // Unlike the engine speed, this key is written even without a ratio.
        object.insert(QStringLiteral("restoring_ratio"), f.restoringRatio ? QJsonValue(*f.restoringRatio) : Null);
        object.insert(QStringLiteral("load_speed_ok"), f.loadSpeed ? QJsonValue(f.loadSpeed->ok()) : Null);
        if (table.wheels)
            object.insert(QStringLiteral("rim_width_ok"),
                          f.rimVerdict ? QJsonValue(*f.rimVerdict == RimVerdict::Within) : Null);
        // Always a plain true or false, so a reader of the JSON need not work out the verdict from
        // the nullable checks above.
        object.insert(QStringLiteral("passes"), f.passes);
        candidates.append(object);
    }
    QJsonObject root{
        {QStringLiteral("original"), original},
        {QStringLiteral("candidates"), candidates},
        {QStringLiteral("ratio"), table.ratio ? QJsonValue(*table.ratio) : Null},
        {QStringLiteral("new_ratio"), table.newRatio ? QJsonValue(*table.newRatio) : Null},
        {QStringLiteral("top_gear"), table.topGear},
    };
    // The whole object is left out when no wheels are given, along with each candidate's rim width
    // key, while the two ratios above are written as null.
    if (table.wheels) {
        root.insert(QStringLiteral("wheels"),
                    QJsonObject{{QStringLiteral("original_rim_width_in"), table.wheels->originalRimWidthIn},
                                {QStringLiteral("new_rim_width_in"), table.wheels->newRimWidthIn}});
    }
    return root;
}

// CSV holds the table alone, one record per row, while Markdown and text add the gearing line and
// the pass rule beneath it.
QString formatCandidates(const CandidatesTable &table, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Json:
        // toJson() gives UTF-8 bytes, so they are decoded as such; titles and names outside ASCII
        // would otherwise be garbled.
        return QString::fromUtf8(QJsonDocument(candidatesJson(table)).toJson(QJsonDocument::Indented));
    case ReportFormat::Csv: {
        // The headers are the reader's, the numbers plain for another program.
        const PlainNumbers plain;
        // Has to come after the plain number style is set up, as the cells are turned into text
        // inside this call.
        const QList<QStringList> rows = textRows(table);
        QString out;
        for (const QStringList &row : rows)
            out += csvRecord(row);
        return out;
    }
    case ReportFormat::Markdown: {
        const QList<QStringList> rows = textRows(table);
        // The heading names the original by size or by the unknown size phrase, whereas the text
        // format opens with the table's own title. Both values go into one arg() call, so a
        // percent sign in the name is left alone.
        return QStringLiteral("**%1** %2\n\n").arg(Texts::tr("Original:"), sideName(table.original)) + markdownTable(rows)
            + QLatin1Char('\n') + gearingLine(table) + QLatin1String("\n\n*") + passNote(table) + QLatin1String("*\n");
    }
    case ReportFormat::Text: {
        const QList<QStringList> rows = textRows(table);
        return table.originalTitle + QLatin1String("\n\n") + textTable(rows) + QLatin1Char('\n') + gearingLine(table)
            + QLatin1Char('\n') + passNote(table) + QLatin1Char('\n');
    }
    }
    return QString();
}

} // namespace Rimwise
