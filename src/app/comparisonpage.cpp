// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisonpage.h"

#include "display/gaugemath.h"
#include "fonts.h"
#include "gearcharts.h"
#include "road/transmission.h"
#include "report/fitmentreport.h"
#include "version.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

namespace Rimwise {

namespace {

// The printed page's own texts.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ComparisonPage)
};

// Plain text goes in and is escaped here, so callers must not pass HTML. An empty text gives no
// element at all, so a sentence that does not apply leaves no gap on the page.
QString paragraph(const QString &text)
{
    return text.isEmpty() ? QString() : QLatin1String("<p>") + text.toHtmlEscaped() + QLatin1String("</p>\n");
}

// A small empty line below a table. The text layout lays a paragraph that
// follows a table straight under it, whatever that paragraph's top margin; after
// this line the margin counts.
QString belowTable()
{
    return QStringLiteral("<p style=\"margin: 0; font-size: 8px\">&#160;</p>\n");
}

// A section's heading, well clear of the section above it.
QString heading(const QString &text)
{
    return QStringLiteral("<p style=\"font-size: 15px; font-weight: bold; margin-top: %1px; margin-bottom: %2px\">")
               .arg(PageSectionGap)
               .arg(PageSectionGap / 3)
        + text.toHtmlEscaped() + QLatin1String("</p>\n");
}

// A figure's text for the page, a number kept on one line with its unit: the
// blank between a digit and a word or a percent sign does not break ("116 km/h",
// "3.700 U/min", "+2,7 %").
QString figureHtml(const QString &text)
{
    QString kept = text;
    for (qsizetype i = 1; i + 1 < kept.size(); ++i) {
        const QChar next = kept.at(i + 1);
        if (kept.at(i) == QLatin1Char(' ') && kept.at(i - 1).isDigit()
            && (next.isLetter() || next == QLatin1Char('%')))
            kept[i] = QChar::Nbsp;
    }
    return kept.toHtmlEscaped();
}

// A table on the page: a heading cell (of its row or column) is bold and
// centred or at the left, a figure stands at the right of its column.
QString pageTable(const QList<QList<HtmlCell>> &rows)
{
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "  // not translated: markup
                                   "style=\"border-collapse: collapse\">\n");  // not translated: markup
    for (qsizetype r = 0; r < rows.size(); ++r) {
        table += QLatin1String("<tr>");
        for (qsizetype c = 0; c < rows.at(r).size(); ++c) {
            const HtmlCell &cell = rows.at(r).at(c);
            const QLatin1String tag = cell.header ? QLatin1String("th") : QLatin1String("td");
            table += QLatin1Char('<') + tag;
            // The column headings centred, the row headings at the left, the figures at the right.
            if (!cell.header)
                table += QLatin1String(" align=\"right\"");
            else if (r > 0)
                table += QLatin1String(" align=\"left\"");
            if (cell.background != 0)
                table += QStringLiteral(" style=\"background-color: #%1\"")
                             .arg(cell.background & 0xffffffu, 6, 16, QLatin1Char('0'));
            table += QLatin1Char('>') + (cell.header ? cell.text.toHtmlEscaped() : figureHtml(cell.text))
                + QLatin1String("</") + tag + QLatin1Char('>');
        }
        table += QLatin1String("</tr>\n");
    }
    return table + QLatin1String("</table>\n");
}

// The main window's table: its column headings, and each row's caption and figures.
QString comparisonTableOnPage(const Comparison &c)
{
    return pageTable(comparisonTableCells(c));
}

// A table with a row of column headings; every other cell a figure.
QList<HtmlCell> headings(const QStringList &texts)
{
    QList<HtmlCell> row;
    for (const QString &text : texts)
        row.append(HtmlCell{text, true, 0});
    return row;
}

QList<HtmlCell> figures(const QStringList &texts)
{
    QList<HtmlCell> row;
    for (const QString &text : texts)
        row.append(HtmlCell{text, false, 0});
    return row;
}

// The speedometer's rows of one unit, as the details window lists them.
QString speedTableHtml(const QList<SpeedRow> &rows, SpeedUnit unit)
{
    QList<QList<HtmlCell>> table{headings({Texts::tr("Speedometer shows"), Texts::tr("Actual speed"),
                                           Texts::tr("Difference")})};
    for (const SpeedRow &row : rows) {
        if (row.unit == unit)
            table.append(figures({row.indicatedText, row.actualText, row.differenceText}));
    }
    return pageTable(table);
}

// Engine speed on both tires at the speeds the details window gives.
QString engineTableHtml(double oldDiameter, double newDiameter, double ratio, UnitSystem units)
{
    QList<QList<HtmlCell>> table{headings({Texts::tr("Engine speed"), Texts::tr("Original tires"),
                                           Texts::tr("New tires")})};
    for (const EngineSpeedRow &row : engineSpeedTable(oldDiameter, newDiameter, ratio, 1.0, units))
        table.append(figures({row.speed, row.original, row.replacement}));
    return pageTable(table);
}

// The final drive that restores the engine speed, and the common ratios nearest to it.
QString restoringHtml(double oldDiameter, double newDiameter, double ratio, UnitSystem units)
{
    const QString restoring = restoringRatioSentence(ratio, oldDiameter, newDiameter);
    if (restoring.isEmpty())
        return QString();
    QString html = paragraph(restoring) + paragraph(nearestRatiosCaption(units));
    for (const QString &line : nearestRatioLines(ratio, oldDiameter, newDiameter, 1.0, units))
        html += paragraph(line);
    return html;
}

// The gears of the comparison through the page's final drive, on the nominal sizes.
Drivetrain pageDrivetrain(const ComparisonPage &page)
{
    const Comparison &c = page.comparison;
    Drivetrain d;
    d.originalDiameterMm = effectiveDiameter(c.original.dimensions, MeasuredDiameter());
    d.newDiameterMm = effectiveDiameter(c.newer.dimensions, MeasuredDiameter());
    d.finalDrive = page.finalDrive.ratio;
    d.newFinalDrive = page.finalDrive.ratio;
    d.gears = c.gearRatios;
    d.lowRange = c.lowRange;
    d.unit = speedUnitOf(c.units);
    return d;
}

// The gear table, the crawl ratio and the engine-speed chart, when gears are entered.
QString gearsHtml(const ComparisonPage &page)
{
    const Drivetrain drivetrain = pageDrivetrain(page);
    if (drivetrain.gears.isEmpty())
        return QString();
    const GearsFigures gears = gearsFigures(drivetrain);
    QString html = heading(Texts::tr("Gears (final drive %1; each figure original / new tires)")
                               .arg(ratioText(drivetrain.finalDrive)));
    QList<QList<HtmlCell>> table{headings(gearTableHeader(drivetrain.unit))};
    for (const QStringList &row : gearTableRows(gears))
        table.append(figures(row));
    html += pageTable(table) + belowTable();
    html += paragraph(crawlRatioSentence(gears));
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"/></p>\n")
                .arg(pageGearChartUrl())
                .arg(PageGearChartSize.width())
                .arg(PageGearChartSize.height());
    html += paragraph(gearChartSummary(gears));
    return html;
}

// The fitment's table, as the fitment window and the reports give it.
QString fitmentOnPage(const Fitment &fitment, UnitSystem units)
{
    const QList<QStringList> rows = fitmentRows(fitment, units);
    QList<QList<HtmlCell>> table{headings(rows.first())};
    for (qsizetype r = 1; r < rows.size(); ++r) {
        QList<HtmlCell> line{HtmlCell{rows.at(r).first(), true, 0}};
        line += figures(rows.at(r).mid(1));
        table.append(line);
    }
    QString html = heading(Texts::tr("Wheels and fitment")) + pageTable(table) + belowTable();
    for (const QString &note : fitmentNotes())
        html += paragraph(note);
    return html;
}

// Tables side by side, each with its top at the top, 12 pixels apart.
QString abreast(const QStringList &tables)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>");
    for (qsizetype i = 0; i < tables.size(); ++i)
        html += (i + 1 < tables.size() ? QStringLiteral("<td valign=\"top\" style=\"padding-right: 12px\">")
                                       : QStringLiteral("<td valign=\"top\">"))
            + tables.at(i) + QLatin1String("</td>");
    return html + QLatin1String("</tr></table>\n");
}

// Whether the document's tables keep their words and figures whole: a heading
// breaks its lines only at a blank or after a hyphen, a figure (the cells at the
// right of their columns) only at a blank in its note in brackets ("65 mph" and
// "(main speedometer)"), so "Geschwindigke|it" and "2,788 | rpm" are not whole.
bool tableWordsWhole(const QTextDocument &document)
{
    document.size();  // lays the document out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable())
            continue;
        const bool figure = block.blockFormat().alignment() & Qt::AlignRight;
        const QString text = block.text();
        const qsizetype note = text.indexOf(QLatin1String(" ("));
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int start = layout->lineAt(i).textStart();
            const QChar before = text.at(start - 1);
            const bool whole = figure ? before.isSpace() && note >= 0 && start > note
                                      : before.isSpace() || before == QLatin1Char('-');
            if (!whole)
                return false;
        }
    }
    return true;
}

} // namespace

QString comparisonPageHtml(const ComparisonPage &page, EngineTablePlace engineTable)
{
    const Comparison &c = page.comparison;
    // The details window's figures for the nominal sizes.
    const double oldDiameter = effectiveDiameter(c.original.dimensions, MeasuredDiameter());
    const double newDiameter = effectiveDiameter(c.newer.dimensions, MeasuredDiameter());

    QString html = QStringLiteral("<html><body>\n");
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                           "<td style=\"font-size: 20px; font-weight: bold\">%1</td>"
                           "<td align=\"right\" style=\"font-size: 20px; font-weight: bold\">%2</td>"
                           "</tr></table>\n")
                .arg(c.originalTitle.toHtmlEscaped(), c.newTitle.toHtmlEscaped());
    if (!page.picture.isNull()) {
        const QSizeF size = page.picture.deviceIndependentSize();
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"/></p>\n")
                    .arg(pagePictureUrl())
                    .arg(qRound(PageWidth))
                    .arg(qRound(PageWidth * size.height() / size.width()));
    }
    html += comparisonTableOnPage(c) + belowTable();

    const double ratio = page.finalDrive.ratio;
    html += heading(speedAndGearingHeading(page.finalDrive));
    html += paragraph(gearingRatioNote(page.finalDrive));
    // The speeds and distances of the comparison's own units first.
    const UnitSystem units = c.units;
    const bool metric = units == UnitSystem::Metric;
    const SpeedUnit first = speedUnitOf(units);
    const SpeedUnit second = metric ? SpeedUnit::Mph : SpeedUnit::Kmh;
    // The main speedometer's row names the actual-speed readout as the window shows it.
    const int readout = metric ? actualSpeedKmh(c.newer.dimensions.Diameter, c.original.dimensions.Diameter,
                                                c.indicatedMph)
                               : c.actualMph;
    const QList<SpeedRow> speeds = speedTable(oldDiameter, newDiameter, c.indicatedMph, readout, units);
    const QString speedTables[] = {speedTableHtml(speeds, first), speedTableHtml(speeds, second)};
    const QString engineSpeeds = engineTableHtml(oldDiameter, newDiameter, ratio, units);
    if (engineTable == EngineTablePlace::BelowSpeedTables)
        html += abreast({speedTables[0], speedTables[1]}) + belowTable() + engineSpeeds;
    else
        html += abreast({speedTables[0], speedTables[1], engineSpeeds});
    html += belowTable();
    html += restoringHtml(oldDiameter, newDiameter, ratio, units);
    html += paragraph(odometerSentence(oldDiameter, newDiameter, first));
    html += paragraph(odometerSentence(oldDiameter, newDiameter, second));
    html += paragraph(correctionFactorSentence(oldDiameter, newDiameter));
    html += paragraph(calibratorSentence(newDiameter, units));
    html += paragraph(drivetrainText(oldDiameter, newDiameter, units));
    html += gearsHtml(page);
    if (c.fitment)
        html += fitmentOnPage(*c.fitment, units);

    //: the printed page's heading over the cautions
    html += heading(Texts::tr("Cautions"));
    for (const QString &line : c.cautions)
        html += paragraph(line);
    return html + QLatin1String("</body></html>\n");
}

QString pageFooterProgram()
{
    // Not translated: the program's name and version.
    return QStringLiteral("Rimwise %1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision);
}

QString pageFooterDate(const QDate &date)
{
    // English keeps the date as it always was; another language writes it its own way.
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return date.toString(Qt::ISODate);
    return locale.toString(date, QLocale::LongFormat);
}

void layOutComparisonPage(QTextDocument &document, const ComparisonPage &page)
{
    // Laid out with the fonts' own metrics, not a screen's, since it is drawn at
    // the printer's resolution.
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    document.setDefaultFont(designFont(arial(), 10));
    document.addResource(QTextDocument::ImageResource, QUrl(pagePictureUrl()), page.picture);
    const Drivetrain drivetrain = pageDrivetrain(page);
    if (!drivetrain.gears.isEmpty())
        document.addResource(QTextDocument::ImageResource, QUrl(pageGearChartUrl()),
                             gearChartPicture(drivetrain, PageGearChartSize, PageGearChartPixelRatio));
    document.setHtml(comparisonPageHtml(page));
    document.setTextWidth(PageWidth);
    // Three tables side by side can leave their columns too narrow for the
    // words of a language: the engine speeds then go below the speed tables.
    if (!tableWordsWhole(document)) {
        document.setHtml(comparisonPageHtml(page, EngineTablePlace::BelowSpeedTables));
        document.setTextWidth(PageWidth);
    }
}

void paintComparisonPage(QPainter &painter, const QRectF &area, const ComparisonPage &page)
{
    QTextDocument document;
    layOutComparisonPage(document, page);

    // The page is PageWidth pixels wide whatever the device's resolution.
    const double scale = area.width() / PageWidth;
    const double pageHeight = area.height() / scale;
    const QFont footerFont = designFont(arial(), 9);
    const double footerLine = QFontMetricsF(footerFont).height();
    const double footerTop = pageHeight - footerLine;
    const double bodyHeight = footerTop - footerLine;
    // A body taller than the page is made smaller, never split.
    const double fit = qMin(1.0, bodyHeight / document.size().height());

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.save();
    painter.translate(PageWidth * (1 - fit) / 2, 0);
    painter.scale(fit, fit);
    document.drawContents(&painter);
    painter.restore();

    painter.setPen(QPen(Qt::gray, 0.5));
    painter.drawLine(QPointF(0, footerTop - footerLine / 4), QPointF(PageWidth, footerTop - footerLine / 4));
    painter.setPen(Qt::black);
    painter.setFont(footerFont);
    const QRectF footer(0, footerTop, PageWidth, footerLine);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, pageFooterProgram());
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, pageFooterDate(page.date));
    painter.restore();
}

} // namespace Rimwise
