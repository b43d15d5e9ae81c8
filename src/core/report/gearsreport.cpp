// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearsreport.h"

#include "report/reportcommon.h"
#include "table/numberformat.h"

#include <QCoreApplication>

namespace Rimwise {

namespace {

// Turns one set of gear figures into the gear part of a report, as JSON, plain text, Markdown,
// HTML and CSV. The text, Markdown and HTML forms share one caption and one list of rows, which
// they hand to the table writers of reportcommon, while JSON and CSV walk the gears themselves.
// Those walks match a gear's figures to the table's speeds by position, so both lists must keep
// the same order and length. The struct lends its translation context to the free functions here.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Details)
};

QJsonObject pairJson(const TirePair &pair)
{
    return QJsonObject{{QStringLiteral("original"), pair.original}, {QStringLiteral("new"), pair.replacement}};
}

// The header has to be row 0, because markdownTable and htmlTable take the first row as the
// heading.
QList<QStringList> tableWithHeader(const GearsFigures &figures)
{
    QList<QStringList> rows{gearTableHeader(figures.unit)};
    rows << gearTableRows(figures);
    return rows;
}

// A low range of exactly 1.0 counts as none, since a factor of 1 changes no ratio.
QString tableCaption(const GearsFigures &figures)
{
    //: %1 "low range 2.72" or "no low range"
    return Texts::tr("Gears (each figure original / new tires, at true road speeds; %1):")
        .arg(figures.lowRange != 1.0 ? Texts::tr("low range %1").arg(ratioText(figures.lowRange))
                                     : Texts::tr("no low range"));
}

} // namespace

QJsonArray gearsJson(const GearsFigures &figures)
{
    // The unit goes into the key names: rpm_at_mph with mph_at_rpm, or rpm_at_kmh with kmh_at_rpm.
    const QString speedKey = QStringLiteral("rpm_at_") + (figures.unit == SpeedUnit::Mph ? QStringLiteral("mph")
                                                                                        : QStringLiteral("kmh"));
    const QString rpmKey = (figures.unit == SpeedUnit::Mph ? QStringLiteral("mph") : QStringLiteral("kmh"))
        + QStringLiteral("_at_rpm");
    QJsonArray gears;
    for (const GearFigures &gear : figures.gears) {
        QJsonObject atSpeed;
        // Entry i of engineSpeeds belongs to entry i of this list, so the gear must hold at least
        // as many figures as there are speeds.
        const QList<int> speeds = gearTableSpeeds(figures.unit);
        for (int i = 0; i < speeds.size(); ++i)
            atSpeed.insert(QString::number(speeds.at(i)), pairJson(gear.engineSpeeds.at(i)));
        QJsonObject atRpm;
        const QList<int> rpms = gearTableEngineSpeeds();
        for (int i = 0; i < rpms.size(); ++i)
            atRpm.insert(QString::number(rpms.at(i)), pairJson(gear.roadSpeeds.at(i)));
        gears.append(QJsonObject{{QStringLiteral("gear"), gear.gear},
                                 {QStringLiteral("ratio"), gear.ratio},
                                 {speedKey, atSpeed},
                                 {rpmKey, atRpm}});
    }
    return gears;
}

// The object is built even when the gear list is empty, unlike the text, Markdown and HTML forms,
// which then return an empty string.
QJsonObject crawlRatioJson(const GearsFigures &figures)
{
    return QJsonObject{{QStringLiteral("original"), figures.crawl.original},
                       {QStringLiteral("new"), figures.crawl.replacement},
                       {QStringLiteral("low_range"), figures.lowRange}};
}

QString gearsText(const GearsFigures &figures)
{
    if (figures.gears.isEmpty())
        return QString();
    // textTable ends its last row with a line break, so the sentence starts on a line of its own.
    return tableCaption(figures) + QLatin1Char('\n') + textTable(tableWithHeader(figures))
        + crawlRatioSentence(figures) + QLatin1Char('\n');
}

QString gearsMarkdown(const GearsFigures &figures)
{
    if (figures.gears.isEmpty())
        return QString();
    // The blank line after the caption lets the table start as its own block, and the one after
    // the table ends it; without that the sentence would be read as one more row.
    return QStringLiteral("**") + tableCaption(figures) + QStringLiteral("**\n\n") + markdownTable(tableWithHeader(figures))
        + QLatin1Char('\n') + crawlRatioSentence(figures) + QLatin1String("\n\n");
}

QString gearsHtml(const GearsFigures &figures)
{
    if (figures.gears.isEmpty())
        return QString();
    // htmlTable escapes its own cells, so just the caption and the sentence are escaped here.
    return QLatin1String("<p><b>") + tableCaption(figures).toHtmlEscaped() + QLatin1String("</b></p>\n")
        + htmlTable(tableWithHeader(figures)) + QLatin1String("<p>") + crawlRatioSentence(figures).toHtmlEscaped()
        + QLatin1String("</p>\n");
}

QString gearsCsv(const GearsFigures &figures)
{
    // Another program reads the numbers; the captions are the reader's.
    const PlainNumbers plain;
    QString out;
    const QString unit = speedUnitName(figures.unit);
    for (const GearFigures &gear : figures.gears) {
        const QList<int> speeds = gearTableSpeeds(figures.unit);
        for (int i = 0; i < speeds.size(); ++i) {
            const TirePair &pair = gear.engineSpeeds.at(i);
            // Grouping commas are taken out, so 2,345 is written as 2345 and needs no quotes. The
            // two empty fields keep the record at five.
            out += csvRecord({Texts::tr("Gear %1 (%2) rpm at %3 %4")
                                  .arg(gear.gear)
                                  .arg(ratioText(gear.ratio))
                                  .arg(speeds.at(i))
                                  .arg(unit),
                              groupedNumber(pair.original).remove(QLatin1Char(',')),
                              groupedNumber(pair.replacement).remove(QLatin1Char(',')), QString(), QString()});
        }
        const QList<int> rpms = gearTableEngineSpeeds();
        for (int i = 0; i < rpms.size(); ++i) {
            const TirePair &pair = gear.roadSpeeds.at(i);
            // The two-string arg fills %2 and %3 together, which leaves %4 for the engine speed.
            out += csvRecord({Texts::tr("Gear %1 (%2) %3 at %4 rpm")
                                  .arg(gear.gear)
                                  .arg(ratioText(gear.ratio), unit)
                                  .arg(rpms.at(i)),
                              oneDecimal(pair.original), oneDecimal(pair.replacement), QString(), QString()});
        }
    }
    if (!figures.gears.isEmpty()) {
        const TirePair &crawl = figures.crawl;
        // The change stays empty unless both ratios are above zero, which also keeps the division
        // off a zero. With 50 and 45 it is (45 / 50 - 1) * 100, a fall of 10 percent.
        const QString change = crawl.original > 0 && crawl.replacement > 0
            ? signedOneDecimal((crawl.replacement / crawl.original - 1) * 100) + QLatin1Char('%')
            : QString();
        out += csvRecord({Texts::tr("Crawl ratio"), formatNumber(crawl.original, QStringLiteral("0.00")),
                          formatNumber(crawl.replacement, QStringLiteral("0.00")), change, crawlRatioSentence(figures)});
    }
    return out;
}

} // namespace Rimwise
