// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisonreport.h"

#include "report/gearsreport.h"

#include "display/gaugemath.h"
#include "i18n/language.h"
#include "report/fitmentreport.h"
#include "road/details.h"
#include "road/roadfigures.h"
#include "state/comparisonstate.h"
#include "table/numberformat.h"
#include "warnings/rtfreader.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QMutex>
#include <QMutexLocker>
#include <QJsonDocument>

#include <cmath>

namespace Rimwise {

namespace {

// The comparison's texts.
struct Texts
{
    // Gives the struct a static tr() with the translation context "Comparison", so the free
    // functions below can translate without being members of a QObject. Catalogues look the texts
    // up by that context, so renaming it would leave their entries unmatched.
    Q_DECLARE_TR_FUNCTIONS(Comparison)
};

// A tread as a reader calls it ("highway", "traction"); JSON keeps treadCode().
QString treadName(Tread tread)
{
    //: a tire's tread pattern, as the HWY lamp names it
    return tread == Tread::Traction ? Texts::tr("traction") : Texts::tr("highway");
}

QString whole(double value)
{
    return formatNumber(value, QStringLiteral("#0"));
}

// Kilograms with one decimal only where the derating leaves a fraction.
QString kilograms(double kg)
{
    // The comparison with floor() is exact on purpose: a rating straight from the load table is a
    // whole number and prints as 615, while 615 divided by 1.10 is 559.09 and goes to
    // oneDecimal().
    return kg == std::floor(kg) ? whole(kg) : oneDecimal(kg);
}

// The warning box's paragraphs as plain lines: the blanks the box indents with
// and its empty spacing paragraphs dropped.
QStringList plainLines(const QString &rtf)
{
    // The cautions are a handful of fixed texts, each read once.
    static QMutex mutex;
    // Shared by all calls and keyed by the whole RTF text, so the same caution in another language
    // gets its own entry. Entries are not removed; the hash grows with the number of different
    // texts.
    static QHash<QString, QStringList> read;
    // Held through the lookup, the parsing and the insert, so two threads asking for the same text
    // cannot change the hash at once. The result is returned by value, which keeps the caller's
    // list valid after the lock is released.
    const QMutexLocker locker(&mutex);
    const auto known = read.constFind(rtf);
    if (known != read.constEnd())
        return *known;
    QStringList lines;
    for (const QString &line : rtfPlainText(readRtf(rtf)).split(QLatin1Char('\n'))) {
        // Trimming first makes a line of blanks count as empty. With such lines gone, entry 0 is
        // the first line that has text, which formatMarkdown() and comparisonHtml() set in bold as
        // the heading.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    read.insert(rtf, lines);
    return lines;
}

// The warning box's lines for the pair in the language in force (c.cautions
// holds them in the language of the computation).
QStringList cautionLines(const Comparison &c)
{
    const TireSize &o = c.original.size;
    const TireSize &n = c.newer.size;
    // Chooses the warning again instead of reading c.cautions, so that comparisonJson() gets the
    // text under its SourceLanguage. The arguments have to stay in step with the chooseWarning()
    // call in computeComparison(), or the JSON could carry another caution than the other formats.
    return plainLines(chooseWarning(o.kind == TireKind::Passenger, o.kind == TireKind::LightTruck, o.isFlotation(),
                                    n.kind == TireKind::Passenger, n.kind == TireKind::LightTruck, n.isFlotation())
                          .rtf);
}

// Falls back to a translated phrase when the size is not known, whatever the name then holds. The
// language is the one in force at the call, not the one of the computation.
QString sideName(const ReportTire &tire)
{
    return tire.known ? tire.name : Texts::tr("Unknown Size Selected");
}

QString serviceText(const ReportTire &tire)
{
    return tire.service ? tire.service->text() : QStringLiteral("-");
}

// A dash stands for two cases: no service description was entered, or loadRating() has no entry
// for its load index.
QString loadText(const ReportTire &tire)
{
    const auto load = tire.service ? loadRating(tire.service->loadIndex) : std::nullopt;
    if (!load)
        return QStringLiteral("-");
    //: a tire's load rating: kilograms, then pounds
    return Texts::tr("%1 kg (%2 lb)").arg(load->kg).arg(load->lb);
}

QString speedRatingText(const ReportTire &tire)
{
    const auto speed = tire.service ? speedRating(tire.service->speedSymbol) : std::nullopt;
    if (!speed)
        return QStringLiteral("-");
    // Such a symbol has no upper figure, so the number is given as a lower bound and the sentence
    // says "above".
    if (speed->isAboveY())
        return Texts::tr("above %1 km/h (above %2 mph)").arg(speed->kmh).arg(speed->mph);
    //: a tire's speed rating: km/h, then mph
    return Texts::tr("%1 km/h (%2 mph)").arg(speed->kmh).arg(speed->mph);
}

// One side is enough. The rows are then shown for both, and the side without a description gets
// dashes.
bool hasServiceDescriptions(const Comparison &c)
{
    return c.original.service.has_value() || c.newer.service.has_value();
}

QString speedSentence(const Comparison &c)
{
    // bothSpeeds() brings its own units, so the metric sentence has none after its places, unlike
    // the imperial one with its "mph". A translation has to keep that difference.
    if (c.units == UnitSystem::Metric)
        return Texts::tr("While the speedometer shows %1, the actual speed on %2 is %3.")
            .arg(bothSpeeds(c.indicatedMph, c.units), sideName(c.newer), bothSpeeds(c.actualMph, c.units));
    return Texts::tr("While the speedometer shows %1 mph, the actual speed on %2 is %3 mph.")
        .arg(c.indicatedMph)
        .arg(sideName(c.newer))
        .arg(c.actualMph);
}

QString engineSentence(const Comparison &c)
{
    // Dereferenced without a test: callers check c.engine first. The new figure e.newRpm is quoted
    // beside c.actualMph because it was computed at that speed, not at the indicated one.
    const EngineFigures &e = *c.engine;
    if (c.units == UnitSystem::Metric)
        return Texts::tr("Engine speed while the speedometer shows %1: %2 rpm on %3 with a %4 final drive, "
                         "%5 rpm on %6 (actual %7) with %8. A final drive of %9 restores the original "
                         "engine speed at the same road speed.")
            .arg(bothSpeeds(c.indicatedMph, c.units), whole(e.originalRpm), sideName(c.original),
                 ratioText(e.ratio), whole(e.newRpm), sideName(c.newer), bothSpeeds(c.actualMph, c.units),
                 ratioText(e.newRatio), ratioText(e.restoringRatio));
    return Texts::tr("Engine speed while the speedometer shows %1 mph: %2 rpm on %3 with a %4 final drive, "
                     "%5 rpm on %6 (actual %7 mph) with %8. A final drive of %9 restores the original "
                     "engine speed at the same road speed.")
        .arg(QString::number(c.indicatedMph), whole(e.originalRpm), sideName(c.original), ratioText(e.ratio),
             whole(e.newRpm), sideName(c.newer), QString::number(c.actualMph), ratioText(e.newRatio),
             ratioText(e.restoringRatio));
}

// Which engine figure is which: the same road speed against the new tachometer.
QString sameRoadSpeedSentence(const Comparison &c)
{
    // Needs c.engine as engineSentence() does, and follows it in the reports, since "the rpm
    // above" refers to the figure given there. It sets newRpmSameRoadSpeed against originalRpm,
    // the pair that shares one road speed.
    const EngineFigures &e = *c.engine;
    if (c.units == UnitSystem::Metric)
        return Texts::tr("At the same road speed, %1, the engine turns %2 rpm on %3 with %4, against %5 rpm on "
                         "%6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a "
                         "whole mph.")
            .arg(bothSpeeds(c.indicatedMph, c.units), whole(e.newRpmSameRoadSpeed), sideName(c.newer),
                 ratioText(e.newRatio), whole(e.originalRpm), sideName(c.original), whole(e.newRpm));
    return Texts::tr("At the same road speed, %1 mph, the engine turns %2 rpm on %3 with %4, against %5 rpm on "
                     "%6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a "
                     "whole mph.")
        .arg(QString::number(c.indicatedMph), whole(e.newRpmSameRoadSpeed), sideName(c.newer), ratioText(e.newRatio),
             whole(e.originalRpm), sideName(c.original), whole(e.newRpm));
}

QString loadRangeText(const ReportTire &tire)
{
    return tire.loadRange.isEmpty() ? QStringLiteral("-") : tire.loadRange;
}

// The figures beside the table, one row each: caption, original, new.
QList<QStringList> roadRows(const Comparison &c, bool withUnits)
{
    // The formats for reading carry the unit in the cell. The CSV passes false, which moves the
    // unit to the caption and leaves a bare number in the cell.
    const QString mm = withUnits ? QStringLiteral(" mm") : QString();
    QList<QStringList> rows;
    // The heading row for the text, Markdown and HTML tables. formatCsv() starts at row 1 to skip
    // it, so it has to stay first.
    rows << QStringList{QString(), sideName(c.original), sideName(c.newer)};
    rows << QStringList{withUnits ? Texts::tr("Circumference") : Texts::tr("Circumference (mm)"),
                        oneDecimal(c.original.circumferenceMm) + mm, oneDecimal(c.newer.circumferenceMm) + mm};
    rows << QStringList{Texts::tr("Revolutions per mile"), oneDecimal(c.original.revolutionsPerMile),
                        oneDecimal(c.newer.revolutionsPerMile)};
    rows << QStringList{Texts::tr("Revolutions per km"), oneDecimal(c.original.revolutionsPerKm),
                        oneDecimal(c.newer.revolutionsPerKm)};
    rows << QStringList{Texts::tr("Revolutions per mile, loaded (estimate)"),
                        oneDecimal(c.original.loadedRevolutionsPerMile), oneDecimal(c.newer.loadedRevolutionsPerMile)};
    rows << QStringList{Texts::tr("Revolutions per km, loaded (estimate)"),
                        oneDecimal(c.original.loadedRevolutionsPerKm), oneDecimal(c.newer.loadedRevolutionsPerKm)};
    // The tread lamps are shown beside a light-truck or flotation size.
    if (c.original.size.kind != TireKind::Passenger || c.newer.size.kind != TireKind::Passenger)
        //: a tire's tread pattern: highway or traction
        rows << QStringList{Texts::tr("Tread"), treadName(c.original.size.tread), treadName(c.newer.size.tread)};
    // From here on the rows depend on what is known, one side being enough, so the number of rows
    // varies. Find a row by its caption, not by its index.
    if (!c.original.loadRange.isEmpty() || !c.newer.loadRange.isEmpty())
        rows << QStringList{Texts::tr("Load range"), loadRangeText(c.original), loadRangeText(c.newer)};
    if (hasServiceDescriptions(c)) {
        //: the load index and speed symbol after a size, as 91H
        rows << QStringList{Texts::tr("Service description"), serviceText(c.original), serviceText(c.newer)};
        rows << QStringList{Texts::tr("Load per tire"), loadText(c.original), loadText(c.newer)};
        rows << QStringList{Texts::tr("Speed rating"), speedRatingText(c.original), speedRatingText(c.newer)};
    }
    // Every row has three cells (caption, original, new), and formatCsv() reads cells 0 to 2
    // without checking the length.
    return rows;
}

// The main table's rows 1 to 4 as the reports show them, in the number style in
// force: the window's texts (inches) in imperial; in metric, whole millimetres
// where the window shows inches, the changes of tread width and section height
// and the extra clearances in millimetres, the percentages as they are.
ComparisonTable shownTable(const Comparison &c, UnitSystem units)
{
    const TireDimensions &o = c.original.dimensions;
    const TireDimensions &n = c.newer.dimensions;
    // Computed again from the dimensions instead of copied from c.table, whose texts were made in
    // the language and number style of computeComparison(). This way the guards set by
    // comparisonJson() and comparisonPlainCsv() reach the titles and figures.
    const GridContents grid = computeGridCells(o, n, c.original.size.isFlotation(), c.newer.size.isFlotation());
    ComparisonTable table;
    for (int row = 1; row < GridRowCount; ++row) {
        // Grid row 0 and column 0 are headings. The table drops the heading row, so grid row 1 is
        // table[0], but keeps the column numbers, with the row title in column 0.
        auto &line = table[size_t(row - 1)];
        line[0] = gridRowTitle(row);
        for (int column = 1; column < GridColumnCount; ++column)
            line[size_t(column)] = grid.at(row, column).text;
    }
    if (units != UnitSystem::Metric)
        return table;
    // The section height is shown less half an inch, as the window shows it.
    const double allowance = MmPerInch / 2;
    // In the order of the grid's rows 1 to 4, because the loop below pairs them by index. The half
    // inch of 12.7 mm comes off both section heights: 133.25 mm is shown from 120.55 mm, and the
    // change between the two tires stays the same.
    const std::array<std::array<double, 2>, GridRowCount - 1> lengths{{
        {double(o.Diameter), double(n.Diameter)},
        {double(o.SectionWidth), double(n.SectionWidth)},
        {double(o.TreadWidth), double(n.TreadWidth)},
        {double(o.SectionHeight) - allowance, double(n.SectionHeight) - allowance},
    }};
    const QString mm = QStringLiteral(" mm");
    for (size_t row = 0; row < lengths.size(); ++row) {
        auto &line = table[row];
        const auto [before, after] = lengths[row];
        // An empty grid text marks a figure that is not there. It is left empty here, so an
        // unknown size does not turn into a length computed from its unset dimensions.
        if (!line[1].isEmpty())
            line[1] = lengthText(before, UnitSystem::Metric);
        if (!line[2].isEmpty())
            line[2] = lengthText(after, UnitSystem::Metric);
        // Rows 1 and 2 change in percent; rows 3 and 4 in length.
        if (row >= 2 && !line[3].isEmpty())
            line[3] = signedGroupedNumber(after - before) + mm;
        // Half the difference, as the growth is shared by the two sides: from 632 mm to 650 mm the
        // tire gains 18 mm, which is 9 mm on each side. A smaller new tire gives a negative
        // figure. Rows 3 and 4 have no clearance to convert.
        if (row < 2 && !line[4].isEmpty())
            line[4] = groupedNumber((after - before) / 2) + mm;
    }
    return table;
}

// The heading row and the four rows in the comparison's own units, for the text and Markdown
// tables. The HTML takes comparisonTableCells() instead, as it needs the backgrounds too.
QList<QStringList> tableRows(const Comparison &c)
{
    QList<QStringList> rows;
    rows << comparisonTableHeader();
    for (const auto &row : shownTable(c, c.units))
        rows << QStringList(row.begin(), row.end());
    return rows;
}

// The speeds are kept in mph and converted just for display: 60 mph is 96.56 km/h, then written
// without decimals.
QString wholeKmh(double mph)
{
    return whole(mph * KilometresPerMile);
}

// The sections come in the same order as in formatMarkdown() and comparisonHtml(): table, road
// figures, notes, speed, engine, gears, load and speed, fitment, cautions. An optional part that
// is not set leaves out its section with its caption, so a new section needs the same test in each
// format.
QString formatText(const Comparison &c)
{
    QString out = c.originalTitle + QLatin1Char('\n') + c.newTitle + QLatin1String("\n\n");
    out += textTable(tableRows(c)) + QLatin1Char('\n');
    out += textTable(roadRows(c, true));
    out += revolutionsNote() + QLatin1Char('\n') + loadedRevolutionsNote() + QLatin1String("\n\n");
    out += speedSentence(c) + QLatin1Char('\n');
    if (c.engine)
        out += engineSentence(c) + QLatin1Char('\n') + sameRoadSpeedSentence(c) + QLatin1Char('\n');
    if (c.gears)
        out += QLatin1Char('\n') + gearsText(*c.gears);
    if (c.loadSpeed)
        out += loadSpeedVerdict(c) + QLatin1Char('\n');
    if (c.fitment)
        out += QLatin1Char('\n') + fitmentText(*c.fitment, c.units);
    out += QLatin1Char('\n') + Texts::tr("Cautions:") + QLatin1Char('\n');
    // These lines are in the language of the computation, while the caption above is translated
    // now. The two agree as long as the language has not changed in between.
    for (const QString &line : c.cautions)
        out += QLatin1String("  ") + line + QLatin1Char('\n');
    return out;
}

QString formatMarkdown(const Comparison &c)
{
    // The two blanks before the line break are Markdown's hard break and keep the two names on
    // separate lines. A translation has to keep them, and the blank line at the end as well.
    QString out = Texts::tr("**Original:** %1  \n**New:** %2\n\n").arg(sideName(c.original), sideName(c.newer));
    // The added line break separates the table from what follows; without a blank line Markdown
    // would read the next block as further table rows.
    out += markdownTable(tableRows(c)) + QLatin1Char('\n');
    out += markdownTable(roadRows(c, true)) + QLatin1Char('\n');
    out += QLatin1Char('*') + revolutionsNote() + QLatin1Char(' ') + loadedRevolutionsNote() + QLatin1String("*\n\n");
    out += Texts::tr("**Speed:** ") + speedSentence(c) + QLatin1String("\n\n");
    if (c.engine)
        out += Texts::tr("**Engine:** ") + engineSentence(c) + QLatin1Char(' ') + sameRoadSpeedSentence(c)
            + QLatin1String("\n\n");
    if (c.gears)
        out += gearsMarkdown(*c.gears);
    if (c.loadSpeed)
        out += Texts::tr("**Load and speed:** ") + loadSpeedVerdict(c) + QLatin1String("\n\n");
    if (c.fitment)
        out += fitmentMarkdown(*c.fitment, c.units) + QLatin1Char('\n');
    for (qsizetype i = 0; i < c.cautions.size(); ++i) {
        QString line = c.cautions.at(i);
        if (i == 0) {
            // The first caution is the heading. It is followed by a blank line so that the points
            // after it start a list of their own.
            out += QLatin1String("**") + line + QLatin1String("**\n\n");
            continue;
        }
        // U+2022 is the bullet of the warning's own text. Markdown does not take it as a list
        // mark, so "• Check the clearance" becomes "- Check the clearance".
        if (line.startsWith(QChar(0x2022)))
            line = QLatin1String("- ") + line.mid(1).trimmed();
        out += line + QLatin1Char('\n');
    }
    return out;
}

// Expects PlainNumbers to be in force, which formatComparison() sees to, so the figures have no
// local separators. The captions stay in the reader's language; comparisonPlainCsv() is the
// variant with fixed English headers.
QString formatCsv(const Comparison &c)
{
    QStringList header = comparisonTableHeader();
    //: the heading of the CSV's first column, the figures' names
    header[0] = Texts::tr("Measure");
    // The heading row of the table names its columns in general terms. Here the two size columns
    // take the sizes themselves, as the records below have no other place that says which tire is
    // which.
    header[1] = c.original.name;
    header[2] = c.newer.name;
    QString out = csvRecord(header);
    for (const auto &row : shownTable(c, c.units))
        out += csvRecord(QStringList(row.begin(), row.end()));
    // Pads a record to five fields, in line with the table's title, original, new, change and
    // clearance, so that the figures below the table fall in the same columns.
    const auto record = [&](const QString &caption, const QString &original, const QString &newer,
                            const QString &change = QString()) {
        out += csvRecord({caption, original, newer, change, QString()});
    };
    const QList<QStringList> road = roadRows(c, false);
    // Starts at 1 because row 0 holds the names, which the CSV's header already gives.
    for (qsizetype i = 1; i < road.size(); ++i)
        record(road.at(i).at(0), road.at(i).at(1), road.at(i).at(2));
    if (c.units == UnitSystem::Metric)
        record(Texts::tr("Speed (km/h)"), wholeKmh(c.indicatedMph), wholeKmh(c.actualMph));
    else
        record(Texts::tr("Speed (mph)"), QString::number(c.indicatedMph), QString::number(c.actualMph));
    if (c.engine) {
        record(Texts::tr("Final drive ratio"), ratioText(c.engine->ratio), ratioText(c.engine->newRatio));
        record(Texts::tr("Engine speed (rpm)"), whole(c.engine->originalRpm), whole(c.engine->newRpm));
        // The original's figure is the same as in the record before: its indicated speed is taken
        // as the road speed, so its tachometer and its engine agree. The new tire's two figures
        // can differ.
        record(Texts::tr("Engine speed at the same road speed (rpm)"), whole(c.engine->originalRpm),
               whole(c.engine->newRpmSameRoadSpeed));
        // The original column is empty because this ratio concerns the new tire, the original
        // being the one whose engine speed is restored.
        record(Texts::tr("Ratio restoring the original engine speed"), QString(),
               ratioText(c.engine->restoringRatio));
    }
    if (c.gears)
        out += gearsCsv(*c.gears);
    if (c.loadSpeed)
        record(Texts::tr("Load and speed check"), loadSpeedVerdict(c), QString());
    if (c.fitment)
        out += fitmentCsvRecords(*c.fitment, c.units);
    // The cautions share one field with line breaks inside it, so the output cannot be cut into
    // records at line breaks alone.
    record(Texts::tr("Cautions"), c.cautions.join(QLatin1Char('\n')), QString());
    //: a CSV record's caption: a sentence about the figures follows
    const QString note = Texts::tr("Note");
    record(note, revolutionsNote(), QString());
    record(note, loadedRevolutionsNote(), QString());
    return out;
}

// A table cell's figure without its unit: 24.21" gives 24.21, +2.7% gives 2.7.
QString plainFigure(const QString &cell)
{
    QString text = cell.trimmed();
    // A loop, so several closing marks in a row come off as well. A leading minus is kept, since
    // -1.9% has to give -1.9, and an empty cell stays empty.
    while (text.endsWith(QLatin1Char('"')) || text.endsWith(QLatin1Char('%')))
        text.chop(1);
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    return text;
}

} // namespace

QString comparisonPlainCsv(const Comparison &c)
{
    // Both guards have to stand before the first text is made, as shownTable(), sideName() and the
    // number functions below follow the settings in force. They are named variables so that they
    // last until the function returns; an unnamed temporary would end at once.
    const PlainNumbers plain;
    const SourceLanguage english;
    // not translated: the plain CSV's headers, which other programs read
    QStringList header{
        QStringLiteral("Tire"),  // not translated
        QStringLiteral("Size"),  // not translated
        QStringLiteral("Diameter (in)"),  // not translated
        QStringLiteral("Section width (in)"),  // not translated
        QStringLiteral("Tread width (in)"),  // not translated
        QStringLiteral("Section height (in)"),  // not translated
        QStringLiteral("Diameter change (%)"),  // not translated
        QStringLiteral("Diameter extra clearance each side (in)"),  // not translated
        QStringLiteral("Section width change (%)"),  // not translated
        QStringLiteral("Section width extra clearance each side (in)"),  // not translated
        QStringLiteral("Tread width change (in)"),  // not translated
        QStringLiteral("Section height change (in)"),  // not translated
        QStringLiteral("Circumference (mm)"),  // not translated
        QStringLiteral("Revolutions per mile"),  // not translated
        QStringLiteral("Revolutions per km"),  // not translated
        QStringLiteral("Loaded revolutions per mile (estimate)"),  // not translated
        QStringLiteral("Loaded revolutions per km (estimate)"),  // not translated
        QStringLiteral("Speed (mph)"),  // not translated
        QStringLiteral("Final drive ratio"),  // not translated
        QStringLiteral("Engine speed on the tachometer (rpm)"),  // not translated
        QStringLiteral("Engine speed at the same road speed (rpm)"),  // not translated
        QStringLiteral("Load range"),  // not translated
        QStringLiteral("Load index"),  // not translated
        QStringLiteral("Load per tire (kg)"),  // not translated
        QStringLiteral("Speed symbol"),  // not translated
        QStringLiteral("Speed rating (km/h)"),  // not translated
    };
    // Tested again when a record is filled, so the extra headers and the extra fields come and go
    // together at the end of the row.
    if (c.fitment)
        header << fitmentPlainCsvHeader();
    // In inches even for a metric comparison, because the headers say "(in)" and the programs
    // reading them expect one unit.
    const ComparisonTable table = shownTable(c, UnitSystem::Imperial);
    const auto cell = [&](int row, int column) { return plainFigure(table[size_t(row)][size_t(column)]); };
    // Fills one tire's row. Fields are matched to the headers by position alone: 26 before the
    // fitment, made up of 2 names, 4 dimensions, 6 changes, 5 road figures, the speed, 3 engine
    // figures, the load range and 4 ratings. A field added here needs its header in the same
    // place.
    const auto record = [&](bool isNew) {
        const ReportTire &tire = isNew ? c.newer : c.original;
        const int column = isNew ? 2 : 1;
        // not translated: the plain CSV's keywords
        QStringList fields{isNew ? QStringLiteral("new") : QStringLiteral("original"), sideName(tire)};
        for (int row = 0; row < 4; ++row)
            fields << cell(row, column);
        // Rows 0 and 1 give a change and a clearance, rows 2 and 3 a change alone, which makes
        // six. The original has nothing to be compared with and gets six empty fields to keep the
        // later columns in place.
        if (isNew)
            fields << cell(0, 3) << cell(0, 4) << cell(1, 3) << cell(1, 4) << cell(2, 3) << cell(3, 3);
        else
            fields << QString() << QString() << QString() << QString() << QString() << QString();
        fields << oneDecimal(tire.circumferenceMm) << oneDecimal(tire.revolutionsPerMile)
               << oneDecimal(tire.revolutionsPerKm) << oneDecimal(tire.loadedRevolutionsPerMile)
               << oneDecimal(tire.loadedRevolutionsPerKm);
        // With the speedometer set for the original tires, the original's speed is the indicated
        // one and the new tire's is the actual one.
        fields << QString::number(isNew ? c.actualMph : c.indicatedMph);
        if (c.engine) {
            const EngineFigures &e = *c.engine;
            fields << ratioText(isNew ? e.newRatio : e.ratio) << whole(isNew ? e.newRpm : e.originalRpm)
                   << whole(isNew ? e.newRpmSameRoadSpeed : e.originalRpm);
        } else {
            // One empty field for each engine column, so the load range and the ratings do not
            // slide to the left.
            fields << QString() << QString() << QString();
        }
        fields << tire.loadRange;
        const auto load = tire.service ? loadRating(tire.service->loadIndex) : std::nullopt;
        const auto speed = tire.service ? speedRating(tire.service->speedSymbol) : std::nullopt;
        // Index and kilograms both come from the rating that was found, so an index without a
        // rating leaves both empty. The symbol and its km/h behave the same way.
        fields << (load ? QString::number(load->index) : QString()) << (load ? QString::number(load->kg) : QString())
               << (speed ? speed->symbol : QString()) << (speed ? QString::number(speed->kmh) : QString());
        if (c.fitment)
            fields << fitmentPlainCsvFields(*c.fitment, isNew);
        return csvRecord(fields);
    };
    return csvRecord(header) + record(false) + record(true);
}

// Read from the grid at each call, so the headings follow the language in force and are not stored
// in the Comparison.
QStringList comparisonTableHeader()
{
    QStringList header;
    for (int column = 0; column < GridColumnCount; ++column)
        header << gridColumnHeader(column);
    return header;
}

// Fills the result in order of dependence: the original's dimensions before the new tire's, both
// before the speeds, the actual speed before the new tachometer, and the engine figures before the
// gears. Parts the input gives nothing for stay unset, and the reports test for that before they
// use them.
Comparison computeComparison(const ComparisonInput &input, const SizeData &data)
{
    Comparison c;
    // The later steps use these two sizes and not the ones in the input, so dimensions, grid,
    // cautions, load check and fitment agree on the tread.
    const TireSize original = withPassengerTread(input.original);
    const TireSize newer = withPassengerTread(input.newer);

    // The window starts at its default size; the original is entered over it and
    // the new side starts as the original, so a flotation size keeps the section
    // height of the size before it, as the window's records do.
    const TireDimensions originalTire = tireDimensions(original, data, tireDimensions(TireSize(), data));
    const TireDimensions newTire = tireDimensions(newer, data, originalTire);
    c.original = makeReportTire(original, input.originalService, originalTire, data, input.originalLoadRange);
    c.newer = makeReportTire(newer, input.newService, newTire, data, input.newLoadRange);
    c.originalTitle = sideTitle(Side::Original, original, c.original.known, data);
    c.newTitle = sideTitle(Side::New, newer, c.newer.known, data);

    // Kept beside the texts for its cell backgrounds, which comparisonTableCells() reads later.
    // c.table takes its texts from here with the heading row dropped, grid row 1 becoming
    // table[0].
    c.grid = computeGridCells(originalTire, newTire, original.isFlotation(), newer.isFlotation());
    for (int row = 1; row < GridRowCount; ++row) {
        auto &line = c.table[size_t(row - 1)];
        line[0] = gridRowTitle(row);
        for (int column = 1; column < GridColumnCount; ++column)
            line[size_t(column)] = c.grid.at(row, column).text;
    }
    // With either size unknown both changes stay unset, which the JSON shows as null, instead of a
    // percentage worked out from missing dimensions.
    if (originalTire.isKnown() && newTire.isKnown()) {
        c.diameterChangePercent = percentChange(originalTire.Diameter, newTire.Diameter);
        c.sectionWidthChangePercent = percentChange(originalTire.SectionWidth, newTire.SectionWidth);
    }

    c.units = input.units;
    c.indicatedMph = input.indicatedMph;
    // This call takes the new diameter first and trueSpeed() below takes the original first. Both
    // are diameters, so the compiler would not notice a swap.
    c.actualMph = actualSpeed(newTire.Diameter, originalTire.Diameter, input.indicatedMph);
    c.trueMph = trueSpeed(originalTire.Diameter, newTire.Diameter, input.indicatedMph);

    c.gearRatios = input.gears;
    c.lowRange = input.lowRange;
    if (input.ratio) {
        // The original tachometer reads the indicated speed, the new one the
        // actual speed its readout shows.
        EngineFigures e;
        e.ratio = *input.ratio;
        // Without a new ratio the axle is taken as unchanged, and the two sides differ by their
        // tires alone.
        e.newRatio = input.newRatio.value_or(*input.ratio);
        e.originalTach = tachometer(originalTire.Diameter, input.indicatedMph, e.ratio);
        e.newTach = tachometer(newTire.Diameter, c.actualMph, e.newRatio);
        e.originalRpm = engineSpeedRpm(originalTire.Diameter, input.indicatedMph, e.ratio);
        // With a tire 3% larger, 60 mph indicated is 61.8 mph, read as 62. If the original gives
        // 2000 rpm and the ratio is the same, this is about 2000 * 62 / 61.8 = 2006 rpm, while the
        // figure at the same road speed below is about 2000 / 1.03 = 1942 rpm.
        e.newRpm = engineSpeedRpm(newTire.Diameter, c.actualMph, e.newRatio);
        // The speedometer is set for the original tires: the indicated speed is
        // their true road speed.
        e.newRpmSameRoadSpeed = engineSpeedRpm(newTire.Diameter, input.indicatedMph, e.newRatio);
        // Worked out from the original ratio, not from newRatio, so it does not depend on the
        // ratio chosen for the new tires. It grows with the diameter: 3.73 with a tire 3% larger
        // needs about 3.84.
        e.restoringRatio = restoringRatio(e.ratio, originalTire.Diameter, newTire.Diameter);
        c.engine = e;
        // Inside the ratio's branch because the gear figures need a final drive. Gears entered
        // without one are still kept in c.gearRatios, but c.gears stays unset and the reports have
        // no gear section.
        if (!input.gears.isEmpty()) {
            Drivetrain drivetrain;
            // An unknown size is handed over as a diameter of 0.0, whatever its Diameter field
            // holds.
            drivetrain.originalDiameterMm = originalTire.isKnown() ? double(originalTire.Diameter) : 0.0;
            drivetrain.newDiameterMm = newTire.isKnown() ? double(newTire.Diameter) : 0.0;
            drivetrain.finalDrive = e.ratio;
            drivetrain.newFinalDrive = e.newRatio;
            drivetrain.gears = input.gears;
            drivetrain.lowRange = input.lowRange;
            drivetrain.unit = speedUnitOf(input.units);
            c.gears = gearsFigures(drivetrain);
        }
    }

    c.warning = chooseWarning(original.kind == TireKind::Passenger, original.kind == TireKind::LightTruck,
                              original.isFlotation(), newer.kind == TireKind::Passenger,
                              newer.kind == TireKind::LightTruck, newer.isFlotation());
    // Read in the language in force now. The text, Markdown, CSV and HTML reports show these lines
    // as stored.
    c.cautions = plainLines(c.warning.rtf);

    // Both descriptions are needed, as one rating alone has nothing to be measured against.
    // loadSpeedVerdict() relies on this when it reads both services without a test.
    if (input.originalService && input.newService)
        c.loadSpeed = checkLoadSpeed(*input.originalService, original.kind, *input.newService, newer.kind);

    if (input.wheelsInUse) {
        // Uses the dimensions computed above, so the new wheel is judged with the same tire
        // figures that the table shows, including a section height taken over from the original.
        c.fitment = makeFitment(fitmentForEntry(input.originalWheel, original, originalTire, data),
                                fitmentForEntry(input.newWheel, newer, newTire, data));
    }
    return c;
}

QString loadSpeedVerdict(const Comparison &c)
{
    // No check gives an empty text. The reports test c.loadSpeed themselves, so that they do not
    // print a caption with nothing after it.
    if (!c.loadSpeed)
        return QString();
    const LoadSpeedCheck &check = *c.loadSpeed;
    const auto newLoad = loadRating(c.newer.service->loadIndex);
    QString newKg = kilograms(check.newLoadKg) + QStringLiteral(" kg");
    // Explains why the figure is below the tire's own rating: "559.1 kg, its 615 kg divided by
    // 1.10 for a passenger tire on a light truck," and then "against" the original's. The comma at
    // the end closes the aside and belongs in a translation too.
    if (check.newDerated && newLoad)
        newKg += Texts::tr(", its %1 kg divided by %2 for a passenger tire on a light truck,")
                     .arg(QString::number(newLoad->kg), formatNumber(1.10, QStringLiteral("0.00")));
    //: the verdict's words: "equal or greater" or "LOWER"
    const QString equalOrGreater = Texts::tr("equal or greater");
    //: the verdict's words: a rating below the original tire's
    const QString lower = Texts::tr("LOWER");
    //: %1 is "equal or greater" or "LOWER"
    const QString load = Texts::tr("its load rating is %1 (%2 against %3 kg)")
                             .arg(check.loadOk ? equalOrGreater : lower, newKg, kilograms(check.originalLoadKg));
    //: %1 is "equal or greater" or "LOWER"; %2 and %3 speed symbols
    const QString speed = Texts::tr("its speed rating is %1 (%2 against %3)")
                              .arg(check.speedOk ? equalOrGreater : lower, c.newer.service->speedSymbol,
                                   c.original.service->speedSymbol);
    return Texts::tr("Load and speed ratings of %1: %2, and %3.").arg(sideName(c.newer), load, speed);
}

QJsonObject comparisonJson(const Comparison &c)
{
    // The same in every language and in either units: the texts in English,
    // the table in inches, every number plain.
    const PlainNumbers plain;
    const SourceLanguage english;
    QJsonObject original = tireJson(c.original);
    // Made again under SourceLanguage, because c.originalTitle is in the language of the
    // computation.
    original.insert(QStringLiteral("title"), sideTitle(Side::Original, c.original.name, c.original.known));
    QJsonObject newer = tireJson(c.newer);
    newer.insert(QStringLiteral("title"), sideTitle(Side::New, c.newer.name, c.newer.known));

    QJsonArray table;
    for (const auto &row : shownTable(c, UnitSystem::Imperial)) {
        QJsonArray cells;
        for (const QString &text : row)
            cells.append(text);
        table.append(cells);
    }
    // Keeps the two keys under "change" in place when a size is unknown. The optional sections
    // further down work the other way: their keys are left out when there is nothing to report.
    const QJsonValue null(QJsonValue::Null);
    QJsonObject root{
        {QStringLiteral("original"), original},
        {QStringLiteral("new"), newer},
        {QStringLiteral("table_columns"), QJsonArray::fromStringList(comparisonTableHeader())},
        {QStringLiteral("table"), table},
        {QStringLiteral("change"),
         QJsonObject{
             {QStringLiteral("diameter_percent"),
              c.diameterChangePercent ? QJsonValue(exactFloat(*c.diameterChangePercent)) : null},
             {QStringLiteral("section_width_percent"),
              c.sectionWidthChangePercent ? QJsonValue(exactFloat(*c.sectionWidthChangePercent)) : null},
         }},
        {QStringLiteral("speed"),
         QJsonObject{
             {QStringLiteral("indicated_mph"), c.indicatedMph},
             {QStringLiteral("actual_mph"), c.actualMph},
             {QStringLiteral("true_mph"), c.trueMph},
         }},
        {QStringLiteral("cautions"), cautionLines(c).join(QLatin1Char('\n'))},
    };
    if (c.engine) {
        const EngineFigures &e = *c.engine;
        root.insert(QStringLiteral("engine"), QJsonObject{
                                                  {QStringLiteral("ratio"), e.ratio},
                                                  {QStringLiteral("new_ratio"), e.newRatio},
                                                  {QStringLiteral("original_rpm"), e.originalRpm},
                                                  {QStringLiteral("new_rpm"), e.newRpm},
                                                  {QStringLiteral("new_rpm_same_road_speed"), e.newRpmSameRoadSpeed},
                                                  {QStringLiteral("restoring_ratio"), e.restoringRatio},
                                              });
    }
    if (c.gears) {
        // Both keys depend on c.gears, so "crawl_ratio" is absent whenever "gears" is.
        root.insert(QStringLiteral("gears"), gearsJson(*c.gears));
        root.insert(QStringLiteral("crawl_ratio"), crawlRatioJson(*c.gears));
    }
    if (c.loadSpeed) {
        const LoadSpeedCheck &check = *c.loadSpeed;
        root.insert(QStringLiteral("load_speed_check"), QJsonObject{
                                                            {QStringLiteral("ok"), check.ok()},
                                                            {QStringLiteral("load_ok"), check.loadOk},
                                                            {QStringLiteral("speed_ok"), check.speedOk},
                                                            {QStringLiteral("original_load_kg"), check.originalLoadKg},
                                                            {QStringLiteral("new_load_kg"), check.newLoadKg},
                                                            {QStringLiteral("new_load_derated"), check.newDerated},
                                                            {QStringLiteral("text"), loadSpeedVerdict(c)},
                                                        });
    }
    if (c.fitment)
        root.insert(QStringLiteral("fitment"), fitmentJson(*c.fitment));
    return root;
}

QString formatComparison(const Comparison &comparison, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Text:
        return formatText(comparison);
    // The braces give the guard a scope of its own; without them the later cases would jump past
    // its initialization, which C++ does not allow.
    case ReportFormat::Csv: {
        // The captions in the reader's language, the figures plain.
        const PlainNumbers plain;
        // The guard above lasts until this call has returned its text. Text and Markdown have no
        // such guard and follow the number style in force, and comparisonJson() sets its own.
        return formatCsv(comparison);
    }
    case ReportFormat::Json:
        return QString::fromUtf8(QJsonDocument(comparisonJson(comparison)).toJson(QJsonDocument::Indented));
    case ReportFormat::Markdown:
        return formatMarkdown(comparison);
    }
    // Reached just for a value that is none of the cases above, such as a number cast to
    // ReportFormat.
    return QString();
}

QList<QList<HtmlCell>> comparisonTableCells(const Comparison &c)
{
    QList<QList<HtmlCell>> rows;
    QList<HtmlCell> header;
    for (const QString &text : comparisonTableHeader())
        header.append(HtmlCell{text, true, FixedCellRgb});
    rows.append(header);
    // The texts are made in the comparison's units, while the backgrounds below come from c.grid.
    // The colours therefore stay as computed when the figures are shown in millimetres.
    const ComparisonTable table = shownTable(c, c.units);
    for (int row = 1; row < GridRowCount; ++row) {
        const auto &texts = table[size_t(row - 1)];
        QList<HtmlCell> line{HtmlCell{texts[0], true, FixedCellRgb}};
        for (int column = 1; column < GridColumnCount; ++column) {
            // The permanently grey cells are asked for first and override the background in the
            // grid. The grid is read at row and the texts at row - 1, since the table has no
            // heading row.
            const CellBackground background = isPermanentlyGreyCell(row, column) ? CellBackground::Grey
                                                                                  : c.grid.at(row, column).background;
            line.append(HtmlCell{texts[size_t(column)], false, cellRgb(background)});
        }
        rows.append(line);
    }
    return rows;
}

QString comparisonTableHtml(const Comparison &c)
{
    return htmlTable(comparisonTableCells(c));
}

QString comparisonHtml(const Comparison &c)
{
    // Escapes the whole text, so it suits plain sentences. The tables, gears and fitment come with
    // their own tags and are added directly, or their tags would show as text.
    const auto paragraph = [](const QString &text) -> QString {
        return QLatin1String("<p>") + text.toHtmlEscaped() + QLatin1String("</p>\n");
    };
    // simplified() turns line breaks and runs of blanks in the titles into single blanks, as the
    // page title is one line. The names are joined before they are escaped, and escaped before
    // they go into the markup.
    QString out = QStringLiteral("<html>\n<head><meta charset=\"utf-8\"/><title>%1</title></head>\n<body>\n")
                      .arg(QStringLiteral("%1, %2").arg(c.originalTitle.simplified(), c.newTitle.simplified())
                               .toHtmlEscaped());
    // The translated text contains the tags itself, so just the names put into it are escaped.
    out += Texts::tr("<p><b>Original:</b> %1<br/><b>New:</b> %2</p>\n")
               .arg(sideName(c.original).toHtmlEscaped(), sideName(c.newer).toHtmlEscaped());
    out += comparisonTableHtml(c);
    out += QLatin1String("<p></p>\n") + htmlTable(roadRows(c, true));
    out += QLatin1String("<p><i>") + revolutionsNote().toHtmlEscaped() + QLatin1Char(' ')
        + loadedRevolutionsNote().toHtmlEscaped() + QLatin1String("</i></p>\n");
    out += paragraph(speedSentence(c));
    if (c.engine) {
        out += paragraph(engineSentence(c));
        out += paragraph(sameRoadSpeedSentence(c));
    }
    if (c.gears)
        out += gearsHtml(*c.gears);
    if (c.loadSpeed)
        out += paragraph(loadSpeedVerdict(c));
    if (c.fitment)
        out += fitmentHtml(*c.fitment, c.units);
    // The cautions: a heading, then points (the bulleted lines) and sentences.
    bool inList = false;
    for (qsizetype i = 0; i < c.cautions.size(); ++i) {
        const QString &line = c.cautions.at(i);
        // Entry 0 is the heading and does not count as a point, even if it began with a bullet.
        const bool point = i > 0 && line.startsWith(QChar(0x2022));
        // A list tag is written where the kind of line changes. For heading, point, point,
        // sentence the list opens before the first point and closes before the sentence, with both
        // points in one list.
        if (point != inList)
            out += point ? QLatin1String("<ul>\n") : QLatin1String("</ul>\n");
        inList = point;
        if (i == 0)
            out += QLatin1String("<p><b>") + line.toHtmlEscaped() + QLatin1String("</b></p>\n");
        else if (point)
            out += QLatin1String("<li>") + line.mid(1).trimmed().toHtmlEscaped() + QLatin1String("</li>\n");
        else
            out += paragraph(line);
    }
    // Closes the list when the last caution is a point, as no later line does it.
    if (inList)
        out += QLatin1String("</ul>\n");
    return out + QLatin1String("</body>\n</html>\n");
}

} // namespace Rimwise
