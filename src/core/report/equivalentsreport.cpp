// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalentsreport.h"

#include "i18n/language.h"
#include "table/numberformat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace Rimwise {

namespace {

// The finder's texts, shared with its window.
struct Texts
{
    // Gives Texts a static tr() whose translation context is "Equivalents"; a changed context or
    // source string no longer finds its translation.
    Q_DECLARE_TR_FUNCTIONS(Equivalents)
};

// A percentage as given, in the number style in force: 3, 2.5, 0.25.
QString givenNumber(double value)
{
    return shortestNumber(value, 10);
}

// The sign "%" is left to the caller: the tables append it, the CSV names it in the column header
// instead.
QString percentText(double percent)
{
    return formatNumber(percent, finePercentChangePattern());
}

QString withinText(const EquivalentsReport &r)
{
    return givenNumber(r.filter.withinPercent);
}

// What the search was limited to, in words; empty when it looked at every size.
QString filterText(const EquivalentsReport &r)
{
    // Each limit in force adds one part, so a metric search on rims 15 and 16 gives "metric sizes
    // only; rims of 15, 16 inches".
    QStringList parts;
    if (r.filter.kind == EquivalentsFilter::Kind::Metric)
        parts << Texts::tr("metric sizes only");
    else if (r.filter.kind == EquivalentsFilter::Kind::Flotation)
        parts << Texts::tr("flotation sizes only");
    // An empty rim list adds nothing here, so the heading then mentions no rim limit.
    if (!r.filter.rims.isEmpty()) {
        QStringList rims;
        for (int rim : r.filter.rims)
            rims << QString::number(rim);
        parts << Texts::tr("rims of %1 inches").arg(rims.join(QStringLiteral(", ")));
    }
    // Tests whether a limit was given, not its value, so a limit of 0 is still named.
    if (r.filter.widthWithinPercent)
        parts << Texts::tr("section widths within %1% of the original's").arg(givenNumber(*r.filter.widthWithinPercent));
    if (r.filter.diameter == EquivalentsFilter::Diameter::Larger)
        parts << Texts::tr("larger diameters only");
    else if (r.filter.diameter == EquivalentsFilter::Diameter::Smaller)
        parts << Texts::tr("smaller diameters only");
    if (r.filter.includeNotMade)
        parts << Texts::tr("sizes not made included");
    return parts.join(QStringLiteral("; "));
}

// One line without a line break, shared by the text and Markdown writers. It ends with the number
// of sizes found, so an empty result still reads ": 0".
QString heading(const EquivalentsReport &r)
{
    const QString mm = formatNumber(r.original.dimensions.Diameter, QStringLiteral("#0.0"));
    // The stored diameter is in millimetres. Both unit systems show both lengths and only swap
    // which comes first, so the order of the arguments differs between the branches. All values go
    // into one arg() call, which fills the places in a single pass: a "%" followed by a digit
    // inside a name is not taken for another place.
    QString text = r.units == UnitSystem::Metric
        ? Texts::tr("Sizes within %1% of the overall diameter of %2 (%3 mm, %4)")
              .arg(withinText(r), r.original.name, mm, inches(r.original.dimensions.Diameter))
        : Texts::tr("Sizes within %1% of the overall diameter of %2 (%3, %4 mm)")
              .arg(withinText(r), r.original.name, inches(r.original.dimensions.Diameter), mm);
    const QString filter = filterText(r);
    if (!filter.isEmpty())
        text += QStringLiteral(", ") + filter;
    return text + QStringLiteral(": ") + QString::number(r.sizes.size());
}

// Five captions in the order in which displayRows() fills its cells; a column added or moved here
// must change in both unit branches there.
QStringList header(UnitSystem units)
{
    return {Texts::tr("Size"), Texts::tr("Diameter"), Texts::tr("Change"), Texts::tr("Section width"),
            units == UnitSystem::Metric ? Texts::tr("At 100 km/h indicated") : Texts::tr("At 60 mph indicated")};
}

QList<QStringList> displayRows(const EquivalentsReport &r)
{
    QList<QStringList> rows{header(r.units)};
    for (const EquivalentSize &size : r.sizes) {
        // A size that really does 61.2 mph at 60 indicated shows 61.2 / 60 * 100 = 102 km/h. The
        // quotient has no unit, so no factor from miles to kilometres is needed.
        if (r.units == UnitSystem::Metric) {
            // The actual speed scales with the indicated one: at 100 km/h it is
            // 100/60 of the actual speed at 60 mph, in km/h.
            const double kmh = size.speedAt60 / 60 * 100;
            rows << QStringList{size.name, lengthText(size.tire.Diameter, r.units),
                                percentText(size.changePercent) + QLatin1Char('%'),
                                lengthText(size.tire.SectionWidth, r.units), oneDecimal(kmh) + QStringLiteral(" km/h")};
        } else {
            rows << QStringList{size.name, inches(size.tire.Diameter),
                                percentText(size.changePercent) + QLatin1Char('%'), inches(size.tire.SectionWidth),
                                oneDecimal(size.speedAt60) + QStringLiteral(" mph")};
        }
    }
    return rows;
}

QString formatText(const EquivalentsReport &r)
{
    QString out = heading(r) + QLatin1Char('\n');
    // With no sizes the report is the heading alone, without a table that has only a header row.
    if (r.sizes.isEmpty())
        return out;
    return out + QLatin1Char('\n') + textTable(displayRows(r));
}

QString formatMarkdown(const EquivalentsReport &r)
{
    QString out = QLatin1String("**") + heading(r) + QLatin1String("**\n");
    if (r.sizes.isEmpty())
        return out;
    // The empty line ends the heading's paragraph, so that Markdown sees the table as a block of
    // its own.
    return out + QLatin1Char('\n') + markdownTable(displayRows(r));
}

QString formatCsv(const EquivalentsReport &r)
{
    // Stays in force until the function returns. The helpers below format in the style in force,
    // so this has to exist before the first record is built.
    const PlainNumbers plain;
    // not translated: the CSV's headers, which other programs read
    QString out = csvRecord({QStringLiteral("Size"), QStringLiteral("Diameter (in)"), QStringLiteral("Change (%)"),
                             QStringLiteral("Section width (in)"), QStringLiteral("Speed at 60 mph indicated (mph)")});  // not translated
    // The fields follow the header record's order. The report's units are not consulted: lengths
    // stay in inches and the speed in mph. With no sizes the header record remains.
    for (const EquivalentSize &size : r.sizes)
        out += csvRecord({size.name, inchNumber(size.tire.Diameter), percentText(size.changePercent),
                          inchNumber(size.tire.SectionWidth), oneDecimal(size.speedAt60)});
    return out;
}

} // namespace

// Fills everything except the units, which stay at their Imperial default until the caller sets
// them.
EquivalentsReport computeEquivalents(const TireSize &original, const std::optional<ServiceDescription> &service,
                                     const EquivalentsFilter &filter, const SizeData &data)
{
    EquivalentsReport report;
    // A passenger size is set to highway tread on a copy, before anything is calculated. The
    // original's dimensions and the search then start from the same size, whatever tread the
    // caller passed; other kinds keep theirs.
    TireSize size = original;
    if (size.kind == TireKind::Passenger)
        size.tread = Tread::Highway;
    report.original = makeReportTire(size, service, tireDimensions(size, data), data);
    // Kept with the result so that the heading and the JSON state the limits this list was found
    // with.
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
    // Both objects live to the end of the function, so they also cover the tireJson() call in the
    // final return.
    const PlainNumbers plain;
    const SourceLanguage english;
    QJsonArray sizes;
    for (const EquivalentSize &size : r.sizes) {
        // The change goes out as stored, while the speed is rounded to one decimal: 61.237 * 10
        // rounds to 612, which gives 61.2.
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
    // The filter's words are "all", "metric" and "flotation"; a single size's kind is written by
    // equivalentKindCode(), which says "FLT" for flotation.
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
    // QJsonObject keeps its keys sorted, so the order written here does not decide the order in
    // the output. A width limit that was not given becomes null, which keeps it distinct from a
    // limit of 0.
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
        // toJson() returns UTF-8 bytes, hence the explicit decoding.
        return QString::fromUtf8(QJsonDocument(equivalentsJson(report)).toJson(QJsonDocument::Indented));
    case ReportFormat::Markdown:
        return formatMarkdown(report);
    }
    // Reached for a format without a case above; the caller then gets an empty string.
    return QString();
}

} // namespace Rimwise
