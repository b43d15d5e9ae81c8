// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalentsreport.h"

#include "table/numberformat.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace Rimwise {

namespace {

QString percentText(double percent)
{
    return formatNumber(percent, finePercentChangePattern());
}

QString withinText(const EquivalentsReport &r)
{
    return QString::number(r.filter.withinPercent, 'g', 15);
}

// What the search was limited to, in words; empty when it looked at every size.
QString filterText(const EquivalentsReport &r)
{
    QStringList parts;
    if (r.filter.kind == EquivalentsFilter::Kind::Metric)
        parts << QStringLiteral("metric sizes only");
    else if (r.filter.kind == EquivalentsFilter::Kind::Flotation)
        parts << QStringLiteral("flotation sizes only");
    if (!r.filter.rims.isEmpty()) {
        QStringList rims;
        for (int rim : r.filter.rims)
            rims << QString::number(rim);
        parts << QStringLiteral("rims of %1 inches").arg(rims.join(QStringLiteral(", ")));
    }
    if (r.filter.widthWithinPercent)
        parts << QStringLiteral("section widths within %1% of the original's")
                     .arg(QString::number(*r.filter.widthWithinPercent, 'g', 15));
    if (r.filter.diameter == EquivalentsFilter::Diameter::Larger)
        parts << QStringLiteral("larger diameters only");
    else if (r.filter.diameter == EquivalentsFilter::Diameter::Smaller)
        parts << QStringLiteral("smaller diameters only");
    if (r.filter.includeNotMade)
        parts << QStringLiteral("sizes not made included");
    return parts.join(QStringLiteral("; "));
}

QString heading(const EquivalentsReport &r)
{
    QString text = QStringLiteral("Sizes within %1% of the overall diameter of %2 (%3, %4 mm)")
                       .arg(withinText(r), r.original.name, inches(r.original.dimensions.Diameter),
                            formatNumber(r.original.dimensions.Diameter, QStringLiteral("#0.0")));
    const QString filter = filterText(r);
    if (!filter.isEmpty())
        text += QStringLiteral(", ") + filter;
    return text + QStringLiteral(": ") + QString::number(r.sizes.size());
}

QStringList header()
{
    return {QStringLiteral("Size"), QStringLiteral("Diameter"), QStringLiteral("Change"),
            QStringLiteral("Section width"), QStringLiteral("At 60 mph indicated")};
}

QList<QStringList> displayRows(const EquivalentsReport &r)
{
    QList<QStringList> rows{header()};
    for (const EquivalentSize &size : r.sizes)
        rows << QStringList{size.name, inches(size.tire.Diameter), percentText(size.changePercent) + QLatin1Char('%'),
                            inches(size.tire.SectionWidth), oneDecimal(size.speedAt60) + QStringLiteral(" mph")};
    return rows;
}

QString formatText(const EquivalentsReport &r)
{
    QString out = heading(r) + QLatin1Char('\n');
    if (r.sizes.isEmpty())
        return out;
    return out + QLatin1Char('\n') + textTable(displayRows(r));
}

QString formatMarkdown(const EquivalentsReport &r)
{
    QString out = QLatin1String("**") + heading(r) + QLatin1String("**\n");
    if (r.sizes.isEmpty())
        return out;
    return out + QLatin1Char('\n') + markdownTable(displayRows(r));
}

QString formatCsv(const EquivalentsReport &r)
{
    QString out = csvRecord({QStringLiteral("Size"), QStringLiteral("Diameter (in)"), QStringLiteral("Change (%)"),
                             QStringLiteral("Section width (in)"), QStringLiteral("Speed at 60 mph indicated (mph)")});
    for (const EquivalentSize &size : r.sizes)
        out += csvRecord({size.name, inchNumber(size.tire.Diameter), percentText(size.changePercent),
                          inchNumber(size.tire.SectionWidth), oneDecimal(size.speedAt60)});
    return out;
}

} // namespace

EquivalentsReport computeEquivalents(const TireSize &original, const std::optional<ServiceDescription> &service,
                                     const EquivalentsFilter &filter, const SizeData &data)
{
    EquivalentsReport report;
    TireSize size = original;
    if (size.kind == TireKind::Passenger)
        size.tread = Tread::Highway;
    report.original = makeReportTire(size, service, tireDimensions(size, data), data);
    report.filter = filter;
    report.sizes = findEquivalents(size, data, filter);
    return report;
}

QString equivalentKindCode(const EquivalentSize &size)
{
    return size.size.isFlotation() ? QStringLiteral("FLT") : QStringLiteral("metric");
}

QJsonObject equivalentsJson(const EquivalentsReport &r)
{
    QJsonArray sizes;
    for (const EquivalentSize &size : r.sizes) {
        sizes.append(QJsonObject{
            {QStringLiteral("size"), size.name},
            {QStringLiteral("kind"), equivalentKindCode(size)},
            {QStringLiteral("diameter_mm"), exactFloat(size.tire.Diameter)},
            {QStringLiteral("change_percent"), size.changePercent},
            {QStringLiteral("section_width_mm"), exactFloat(size.tire.SectionWidth)},
            {QStringLiteral("actual_mph_at_60"), std::round(size.speedAt60 * 10) / 10},
        });
    }
    QJsonArray rims;
    for (int rim : r.filter.rims)
        rims.append(rim);
    QString kinds = QStringLiteral("all");
    if (r.filter.kind == EquivalentsFilter::Kind::Metric)
        kinds = QStringLiteral("metric");
    else if (r.filter.kind == EquivalentsFilter::Kind::Flotation)
        kinds = QStringLiteral("flotation");
    QString diameter = QStringLiteral("either");
    if (r.filter.diameter == EquivalentsFilter::Diameter::Larger)
        diameter = QStringLiteral("larger");
    else if (r.filter.diameter == EquivalentsFilter::Diameter::Smaller)
        diameter = QStringLiteral("smaller");
    return QJsonObject{
        {QStringLiteral("original"), tireJson(r.original)},
        {QStringLiteral("within_percent"), r.filter.withinPercent},
        {QStringLiteral("width_within_percent"),
         r.filter.widthWithinPercent ? QJsonValue(*r.filter.widthWithinPercent) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("diameter"), diameter},
        {QStringLiteral("rims"), rims},
        {QStringLiteral("kinds"), kinds},
        {QStringLiteral("include_not_made"), r.filter.includeNotMade},
        {QStringLiteral("sizes"), sizes},
    };
}

QString formatEquivalents(const EquivalentsReport &report, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Text:
        return formatText(report);
    case ReportFormat::Csv:
        return formatCsv(report);
    case ReportFormat::Json:
        return QString::fromUtf8(QJsonDocument(equivalentsJson(report)).toJson(QJsonDocument::Indented));
    case ReportFormat::Markdown:
        return formatMarkdown(report);
    }
    return QString();
}

} // namespace Rimwise
