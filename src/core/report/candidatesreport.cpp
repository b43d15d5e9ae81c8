// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidatesreport.h"

#include "fitment/rimwidth.h"
#include "road/roadfigures.h"
#include "table/numberformat.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Rimwise {

namespace {

const QJsonValue Null(QJsonValue::Null);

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

QString sideName(const ReportTire &tire)
{
    return tire.known ? tire.name : QStringLiteral("Unknown Size Selected");
}

QString whole(double value)
{
    return formatNumber(value, QStringLiteral("#0"));
}

double originalRpmAt65(const CandidatesTable &table)
{
    return engineSpeedRpm(table.original.dimensions.Diameter, CandidateEngineMph, *table.ratio, table.topGear);
}

QList<QStringList> textRows(const CandidatesTable &table)
{
    const QList<CandidateColumn> columns = candidateColumns(table);
    QList<QStringList> rows;
    QStringList header;
    for (CandidateColumn column : columns)
        header << candidateColumnHeader(column);
    rows << header;
    for (int row = 0; row < candidateTableRowCount(table); ++row) {
        QStringList cells;
        for (CandidateColumn column : columns)
            cells << candidateCell(table, row, column);
        rows << cells;
    }
    return rows;
}

QString gearingLine(const CandidatesTable &table)
{
    if (!table.ratio)
        return QStringLiteral("No final drive ratio: engine speeds and restoring ratios are left out.");
    QString line = QStringLiteral("Final drive %1").arg(ratioText(*table.ratio));
    if (table.newRatio && *table.newRatio != *table.ratio)
        line += QStringLiteral(" (%1 with the new tires)").arg(ratioText(*table.newRatio));
    return line + QStringLiteral(", top gear %1.").arg(ratioText(table.topGear));
}

QString passNote(const CandidatesTable &table)
{
    QString note = QStringLiteral("A candidate passes when its overall diameter is within %1 % of the original's and, "
                                  "where both service descriptions are known, its load and speed ratings are equal or "
                                  "greater")
                       .arg(CandidateDiameterLimitPercent);
    if (table.wheels)
        note += QStringLiteral(", and the new wheel's rim width, %1 in, is within its approved range")
                    .arg(QString::number(table.wheels->newRimWidthIn, 'f', 1));
    return note + QLatin1Char('.');
}

QString rimCell(double rimWidthIn, const std::optional<RimVerdict> &verdict)
{
    if (!verdict)
        return QString();
    return QStringLiteral("%1 in: %2").arg(QString::number(rimWidthIn, 'f', 1), rimVerdictText(*verdict));
}

} // namespace

QList<CandidateColumn> candidateColumns(const CandidatesTable &table)
{
    QList<CandidateColumn> columns{CandidateColumn::Size,          CandidateColumn::Diameter,
                                   CandidateColumn::Change,        CandidateColumn::SectionWidth,
                                   CandidateColumn::ActualAt60Mph, CandidateColumn::ActualAt100Kmh};
    if (table.ratio)
        columns << CandidateColumn::EngineAt65Mph << CandidateColumn::RestoringRatio;
    if (hasServiceColumn(table))
        columns << CandidateColumn::LoadSpeed;
    if (table.wheels)
        columns << CandidateColumn::RimWidth;
    columns << CandidateColumn::Passes;
    return columns;
}

QString candidateColumnHeader(CandidateColumn column)
{
    switch (column) {
    case CandidateColumn::Size: return QStringLiteral("Size");
    case CandidateColumn::Diameter: return QStringLiteral("Diameter");
    case CandidateColumn::Change: return QStringLiteral("Change");
    case CandidateColumn::SectionWidth: return QStringLiteral("Section width");
    case CandidateColumn::ActualAt60Mph: return QStringLiteral("At 60 mph");
    case CandidateColumn::ActualAt100Kmh: return QStringLiteral("At 100 km/h");
    case CandidateColumn::EngineAt65Mph: return QStringLiteral("rpm at 65 mph");
    case CandidateColumn::RestoringRatio: return QStringLiteral("Restoring ratio");
    case CandidateColumn::LoadSpeed: return QStringLiteral("Load and speed");
    case CandidateColumn::RimWidth: return QStringLiteral("Rim width");
    case CandidateColumn::Passes: return QStringLiteral("Passes");
    }
    return QString();
}

int candidateTableRowCount(const CandidatesTable &table)
{
    return int(table.rows.size()) + 1;
}

QString loadSpeedShortVerdict(const std::optional<LoadSpeedCheck> &check)
{
    if (!check)
        return QString();
    if (check->ok())
        return QStringLiteral("equal or greater");
    if (!check->loadOk && !check->speedOk)
        return QStringLiteral("LOWER load and speed");
    return check->loadOk ? QStringLiteral("LOWER speed") : QStringLiteral("LOWER load");
}

QString candidateCell(const CandidatesTable &table, int row, CandidateColumn column)
{
    if (row == 0) {
        const ReportTire &tire = table.original;
        switch (column) {
        case CandidateColumn::Size: return sideName(tire);
        case CandidateColumn::Diameter: return table.originalDiameterText;
        case CandidateColumn::Change: return QString();
        case CandidateColumn::SectionWidth: return table.originalSectionWidthText;
        case CandidateColumn::ActualAt60Mph: return QStringLiteral("%1 mph").arg(CandidateIndicatedMph);
        case CandidateColumn::ActualAt100Kmh: return QStringLiteral("%1 km/h").arg(CandidateIndicatedKmh);
        case CandidateColumn::EngineAt65Mph: return table.ratio ? whole(originalRpmAt65(table)) : QString();
        case CandidateColumn::RestoringRatio: return table.ratio ? ratioText(*table.ratio) : QString();
        case CandidateColumn::LoadSpeed: return tire.service ? tire.service->text() : QString();
        case CandidateColumn::RimWidth:
            return table.wheels ? rimCell(table.wheels->originalRimWidthIn, table.originalRimVerdict) : QString();
        case CandidateColumn::Passes: return QStringLiteral("original");
        }
        return QString();
    }
    const CandidateFigures &figures = table.rows.at(row - 1);
    switch (column) {
    case CandidateColumn::Size: return sideName(figures.tire);
    case CandidateColumn::Diameter: return figures.diameterText;
    case CandidateColumn::Change: return figures.changeText;
    case CandidateColumn::SectionWidth: return figures.sectionWidthText;
    case CandidateColumn::ActualAt60Mph:
        return figures.tire.known && table.original.known ? oneDecimal(figures.actualMphAt60) + QStringLiteral(" mph")
                                                          : QString();
    case CandidateColumn::ActualAt100Kmh:
        return figures.tire.known && table.original.known ? oneDecimal(figures.actualKmhAt100) + QStringLiteral(" km/h")
                                                          : QString();
    case CandidateColumn::EngineAt65Mph: return figures.rpmAt65 ? whole(*figures.rpmAt65) : QString();
    case CandidateColumn::RestoringRatio: return figures.restoringRatio ? ratioText(*figures.restoringRatio) : QString();
    case CandidateColumn::LoadSpeed: {
        const QString verdict = loadSpeedShortVerdict(figures.loadSpeed);
        const QString service = figures.tire.service ? figures.tire.service->text() : QString();
        if (verdict.isEmpty())
            return service;
        return QStringLiteral("%1: %2").arg(service, verdict);
    }
    case CandidateColumn::RimWidth:
        return table.wheels ? rimCell(table.wheels->newRimWidthIn, figures.rimVerdict) : QString();
    case CandidateColumn::Passes: return figures.passes ? QStringLiteral("yes") : QStringLiteral("no");
    }
    return QString();
}

double candidateSortValue(const CandidatesTable &table, int row, CandidateColumn column)
{
    const double none = -1e300;
    if (row == 0) {
        switch (column) {
        case CandidateColumn::Size:
        case CandidateColumn::Diameter: return table.original.dimensions.Diameter;
        case CandidateColumn::Change: return 0;
        case CandidateColumn::SectionWidth: return table.original.dimensions.SectionWidth;
        case CandidateColumn::ActualAt60Mph: return CandidateIndicatedMph;
        case CandidateColumn::ActualAt100Kmh: return CandidateIndicatedKmh;
        case CandidateColumn::EngineAt65Mph: return table.ratio ? originalRpmAt65(table) : none;
        case CandidateColumn::RestoringRatio: return table.ratio ? *table.ratio : none;
        case CandidateColumn::LoadSpeed: return none;
        case CandidateColumn::RimWidth:
            return table.originalRimVerdict ? (*table.originalRimVerdict == RimVerdict::Within ? 1 : 0) : none;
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
    case CandidateColumn::EngineAt65Mph: return f.rpmAt65.value_or(none);
    case CandidateColumn::RestoringRatio: return f.restoringRatio.value_or(none);
    case CandidateColumn::LoadSpeed: return f.loadSpeed ? (f.loadSpeed->ok() ? 1 : 0) : none;
    case CandidateColumn::RimWidth: return f.rimVerdict ? (*f.rimVerdict == RimVerdict::Within ? 1 : 0) : none;
    case CandidateColumn::Passes: return f.passes ? 1 : 0;
    }
    return none;
}

QJsonObject candidatesJson(const CandidatesTable &table)
{
    QJsonObject original = tireJson(table.original);
    original.insert(QStringLiteral("title"), table.originalTitle);
    QJsonArray candidates;
    for (const CandidateFigures &f : table.rows) {
        QJsonObject object = tireJson(f.tire);
        object.insert(QStringLiteral("title"), f.title);
        object.insert(QStringLiteral("change_percent"),
                      f.changePercent ? QJsonValue(exactFloat(*f.changePercent)) : Null);
        object.insert(QStringLiteral("actual_mph_at_60"), f.actualMphAt60);
        object.insert(QStringLiteral("actual_kmh_at_100"), f.actualKmhAt100);
        if (table.ratio)
            object.insert(QStringLiteral("rpm_at_65"), f.rpmAt65 ? QJsonValue(*f.rpmAt65) : Null);
        object.insert(QStringLiteral("restoring_ratio"), f.restoringRatio ? QJsonValue(*f.restoringRatio) : Null);
        object.insert(QStringLiteral("load_speed_ok"), f.loadSpeed ? QJsonValue(f.loadSpeed->ok()) : Null);
        if (table.wheels)
            object.insert(QStringLiteral("rim_width_ok"),
                          f.rimVerdict ? QJsonValue(*f.rimVerdict == RimVerdict::Within) : Null);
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
    if (table.wheels) {
        root.insert(QStringLiteral("wheels"),
                    QJsonObject{{QStringLiteral("original_rim_width_in"), table.wheels->originalRimWidthIn},
                                {QStringLiteral("new_rim_width_in"), table.wheels->newRimWidthIn}});
    }
    return root;
}

QString formatCandidates(const CandidatesTable &table, ReportFormat format)
{
    const QList<QStringList> rows = textRows(table);
    switch (format) {
    case ReportFormat::Json:
        return QString::fromUtf8(QJsonDocument(candidatesJson(table)).toJson(QJsonDocument::Indented));
    case ReportFormat::Csv: {
        QString out;
        for (const QStringList &row : rows)
            out += csvRecord(row);
        return out;
    }
    case ReportFormat::Markdown:
        return QStringLiteral("**Original:** %1\n\n").arg(sideName(table.original)) + markdownTable(rows)
            + QLatin1Char('\n') + gearingLine(table) + QLatin1String("\n\n*") + passNote(table) + QLatin1String("*\n");
    case ReportFormat::Text:
        return table.originalTitle + QLatin1String("\n\n") + textTable(rows) + QLatin1Char('\n') + gearingLine(table)
            + QLatin1Char('\n') + passNote(table) + QLatin1Char('\n');
    }
    return QString();
}

} // namespace Rimwise
