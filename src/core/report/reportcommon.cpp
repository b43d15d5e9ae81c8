// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportcommon.h"

#include "road/roadfigures.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <charconv>
#include <cstdlib>

namespace Rimwise {

// Holds the pieces the reports are put together from: format names, one tire's figures and the
// writers of tables. makeReportTire works out the circumference and revolutions once, and tireJson
// later copies them from that record into an object. The CSV, Markdown and HTML writers quote or
// escape the text themselves, so callers pass it raw. Nothing is kept between calls. A format's
// name is matched against what reportFormatName returns, so reading and writing share one
// spelling.
std::optional<ReportFormat> reportFormatFromName(QStringView name)
{
    // A format added to the enum has to join this list too, or its name would not be recognised.
    for (ReportFormat format : {ReportFormat::Text, ReportFormat::Csv, ReportFormat::Json, ReportFormat::Markdown}) {
        if (name.compare(reportFormatName(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

QString reportFormatName(ReportFormat format)
{
    // Without a default branch the compiler can warn when an enumerator has no case; the empty
    // string below is for a value outside the enum.
    switch (format) {
    case ReportFormat::Text: return QStringLiteral("text");
    case ReportFormat::Csv: return QStringLiteral("csv");
    case ReportFormat::Json: return QStringLiteral("json");
    case ReportFormat::Markdown: return QStringLiteral("markdown");
    }
    return QString();
}

// The size data serves the name alone. The revolutions and the circumference all derive from the
// diameter and are worked out whether or not the size is known.
ReportTire makeReportTire(const TireSize &size, const std::optional<ServiceDescription> &service,
                          const TireDimensions &dimensions, const SizeData &data, const QString &loadRange)
{
    ReportTire tire;
    tire.size = size;
    tire.service = service;
    tire.name = sizeName(size, data);
    // The window's titles call a size unknown exactly when its section width is 0.
    tire.known = dimensions.SectionWidth != 0;
    tire.dimensions = dimensions;
    tire.circumferenceMm = circumferenceMm(dimensions.Diameter);
    tire.revolutionsPerMile = revolutionsPerMile(dimensions.Diameter);
    tire.revolutionsPerKm = revolutionsPerKilometre(dimensions.Diameter);
    tire.loadedRevolutionsPerMile = loadedRevolutionsPerMile(dimensions.Diameter);
    tire.loadedRevolutionsPerKm = loadedRevolutionsPerKilometre(dimensions.Diameter);
    tire.loadRange = loadRange;
    return tire;
}

QString revolutionsNote()
{
    // The context and the English text together are the key of the translation, so changing either
    // one loses the translated sentence until the catalogues follow.
    return QCoreApplication::translate("Comparison",
                                       "Revolutions are geometric, from the unloaded diameter; published figures, "
                                       "measured under load, run a few percent higher.");
}

QString loadedRevolutionsNote()
{
    return QCoreApplication::translate("Comparison",
                                       "Loaded revolutions are an estimate: a loaded tire rolls on a circumference "
                                       "about 3% smaller.");
}

// These codes are data for programs and so are not translated.
QString kindCode(TireKind kind)
{
    switch (kind) {
    case TireKind::Passenger: return QStringLiteral("P");
    case TireKind::LightTruck: return QStringLiteral("LT");
    case TireKind::Flotation: return QStringLiteral("FLT");
    }
    return QString();
}

QString treadCode(Tread tread)
{
    // Any value other than Traction is reported as highway.
    return tread == Tread::Traction ? QStringLiteral("traction") : QStringLiteral("highway");
}

double exactFloat(float value)
{
    // Widening a float directly would show its binary remainder: 0.1f becomes 0.10000000149. Its
    // shortest text is "0.1", and reading that as a double gives 0.1.
    char buffer[64];
    // to_chars writes no terminator, so one byte is held back for the zero that strtod needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

QJsonObject tireJson(const ReportTire &tire)
{
    const TireDimensions &d = tire.dimensions;
    QJsonObject object{
        {QStringLiteral("size"), tire.name},
        {QStringLiteral("kind"), kindCode(tire.size.kind)},
        {QStringLiteral("tread"), treadCode(tire.size.tread)},
        {QStringLiteral("known"), tire.known},
        {QStringLiteral("diameter_mm"), exactFloat(d.Diameter)},
        {QStringLiteral("section_width_mm"), exactFloat(d.SectionWidth)},
        {QStringLiteral("tread_width_mm"), exactFloat(d.TreadWidth)},
        {QStringLiteral("section_height_mm"),
         tire.size.isFlotation() ? QJsonValue(QJsonValue::Null) : QJsonValue(exactFloat(d.SectionHeight))},
        {QStringLiteral("rim_diameter_mm"), exactFloat(d.RimDiameter)},
        {QStringLiteral("circumference_mm"), tire.circumferenceMm},
        {QStringLiteral("revs_per_mile"), tire.revolutionsPerMile},
        {QStringLiteral("revs_per_km"), tire.revolutionsPerKm},
        {QStringLiteral("loaded_revs_per_mile"), tire.loadedRevolutionsPerMile},
        {QStringLiteral("loaded_revs_per_km"), tire.loadedRevolutionsPerKm},
        {QStringLiteral("load_range"), tire.loadRange.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(tire.loadRange)},
    };
    // Without a service description these keys are absent. With one they are all present, and a
    // load index or speed symbol that has no rating gives null for its own three keys while the
    // other's stay filled.
    if (tire.service) {
        const ServiceDescription &service = *tire.service;
        const auto load = loadRating(service.loadIndex);
        const auto speed = speedRating(service.speedSymbol);
        const QJsonValue null(QJsonValue::Null);
        object.insert(QStringLiteral("service_description"), service.text());
        object.insert(QStringLiteral("load_index"), load ? QJsonValue(load->index) : null);
        object.insert(QStringLiteral("load_kg"), load ? QJsonValue(load->kg) : null);
        object.insert(QStringLiteral("load_lb"), load ? QJsonValue(load->lb) : null);
        object.insert(QStringLiteral("speed_symbol"), speed ? QJsonValue(speed->symbol) : null);
        object.insert(QStringLiteral("speed_kmh"), speed ? QJsonValue(speed->kmh) : null);
        object.insert(QStringLiteral("speed_mph"), speed ? QJsonValue(speed->mph) : null);
    }
    return object;
}

QString csvField(const QString &field)
{
    // The emptiness test must come before front() and back(), which need at least one character.
    // An empty field is written as nothing, without quotes.
    const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
        || (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()));
    if (!quote)
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair is added, which must stay single: a"b becomes
    // "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvRecord(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

QString markdownTable(const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return QString();
    const auto cell = [](QString text) -> QString {
        // Backslashes go first. Done after the pipes, this step would double the backslash that
        // escapes a pipe, and the pipe would split the cell again.
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('|'), QLatin1String("\\|"));
        text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        return text;
    };
    // Declared QString: a deduced type would be a string builder referring to the local.
    const auto line = [&](const QStringList &row) -> QString {
        QString result = QStringLiteral("|");
        for (const QString &text : row)
            result += QLatin1Char(' ') + cell(text) + QLatin1String(" |");
        return result + QLatin1Char('\n');
    };
    QString table = line(rows.first());
    table += QLatin1Char('|');
    // The rule under the header gets one "---|" per header cell, so three columns give
    // "|---|---|---|". The first row therefore sets the number of columns.
    for (qsizetype i = 0; i < rows.first().size(); ++i)
        table += QLatin1String("---|");
    table += QLatin1Char('\n');
    for (qsizetype i = 1; i < rows.size(); ++i)
        table += line(rows.at(i));
    return table;
}

QString textTable(const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Columns are visited from left to right, so a longer row needs at most one new width
            // at each step; rows may differ in length.
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = qMax(widths[i], row.at(i).size());
        }
    }
    QString table;
    for (const QStringList &row : rows) {
        QString line;
        // The last cell of a row is not padded. In a column whose widest cell has 4 characters,
        // the others are filled to 7.
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row.at(i).leftJustified(widths[i] + 3) : row.at(i);
        // An empty last cell would otherwise leave the padding of the cell before it at the end of
        // the line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        table += line + QLatin1Char('\n');
    }
    return table;
}

QString htmlTable(const QList<QList<HtmlCell>> &rows)
{
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "  // not translated: HTML
                                   "style=\"border-collapse: collapse\">\n");
    for (const QList<HtmlCell> &row : rows) {
        table += QLatin1String("<tr>");
        for (const HtmlCell &cell : row) {
            const QLatin1String tag = cell.header ? QLatin1String("th") : QLatin1String("td");
            table += QLatin1Char('<') + tag;
            // Opaque black is 0xff000000 and not 0, so it still gets a style. The mask drops the
            // alpha byte and the number is padded to six hex digits: 0xff0080ff gives #0080ff.
            if (cell.background != 0)
                table += QStringLiteral(" style=\"background-color: #%1\"")
                             .arg(cell.background & 0xffffffu, 6, 16, QLatin1Char('0'));
            // Escaping comes before the line breaks are replaced, or the <br/> tags would show up
            // as text.
            QString text = cell.text.toHtmlEscaped();
            text.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
            table += QLatin1Char('>') + text + QLatin1String("</") + tag + QLatin1Char('>');
        }
        table += QLatin1String("</tr>\n");
    }
    return table + QLatin1String("</table>\n");
}

QString htmlTable(const QList<QStringList> &rows)
{
    QList<QList<HtmlCell>> cells;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QList<HtmlCell> line;
        for (const QString &text : rows.at(r))
            line.append(HtmlCell{text, r == 0, 0});
        // Cells of row 0 are marked as headers and none gets a background; the overload for
        // HtmlCell then does the writing.
        cells.append(line);
    }
    return htmlTable(cells);
}

} // namespace Rimwise
