// SPDX-License-Identifier: GPL-3.0-or-later
#include "../equivalentsfixture.h"
#include "report/equivalentsreport.h"
#include "table/numberformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

using namespace Rimwise;
using Rimwise::TestSupport::equivalentsFixtureData;

namespace {

// Builds the report that most tests below format: the default tire size, P195/60R15 at 615 mm,
// against the fixture's sizes, with the second argument left empty. Called without a filter it
// gives six sizes within 3 %, of either kind and either side of the original diameter. Units stay
// at the default, which prints inches and mph.
EquivalentsReport reportFor(const EquivalentsFilter &filter = EquivalentsFilter())
{
    return computeEquivalents(TireSize(), std::nullopt, filter, equivalentsFixtureData());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Most of them build a report from
// the same fixture and compare the output with a literal, so a change in wording, padding,
// rounding or line endings shows up here. The reader's number style is the one setting that
// outlives a report, and the test that changes it has to put it back.
class TestEquivalentsReport : public QObject
{
    Q_OBJECT

private slots:
    // P195/60R15 is 615 mm. By hand: the two 24-inch flotation sizes 620 mm (24.41", +0.81 %,
    // 60 x 620 / 615 = 60.49 mph), 215/50R16 621.4 mm (24.46", +1.04 %, 60.62), 185/65R15
    // 621.5 mm (24.47", +1.06 %, 60.63), 205/55R15 606.5 mm (23.88", -1.38 %, 59.17),
    // 205/55R16 631.9 mm (24.88", +2.75 %, 61.65). Widths 191, 203, 220, 190, 214 mm.
    void csv()
    {
        // Rows run by the size of the change whatever its sign, so -1.38 comes after +1.06 and
        // before +2.75. Cells are rounded from the full value: 60 x 631.9 / 615 = 61.6488 gives
        // 61.6, although the 61.65 noted above would suggest 61.7. Lines end in CR LF, the last
        // one included.
        QCOMPARE(formatEquivalents(reportFor(), ReportFormat::Csv),
                 QStringLiteral("Size,Diameter (in),Change (%),Section width (in),Speed at 60 mph indicated (mph)\r\n"
                                "24x 7.50R15LT,24.41,+0.81,7.52,60.5\r\n"
                                "24x 8.00R15LT,24.41,+0.81,7.99,60.5\r\n"
                                "215/50R16,24.46,+1.04,8.66,60.6\r\n"
                                "185/65R15,24.47,+1.06,7.48,60.6\r\n"
                                "205/55R15,23.88,-1.38,8.43,59.2\r\n"
                                "205/55R16,24.88,+2.75,8.43,61.6\r\n"));
    }

    void text()
    {
        // Each column but the last is as wide as its longest cell or caption plus three blanks:
        // "24x 7.50R15LT" has 13 characters, so Diameter starts after 16. The heading gives the
        // original's diameter in both units, 615 / 25.4 = 24.21 inches.
        QCOMPARE(formatEquivalents(reportFor(), ReportFormat::Text),
                 QStringLiteral("Sizes within 3% of the overall diameter of P195/60R15 (24.21\", 615.0 mm): 6\n"
                                "\n"
                                "Size            Diameter   Change   Section width   At 60 mph indicated\n"
                                "24x 7.50R15LT   24.41\"     +0.81%   7.52\"           60.5 mph\n"
                                "24x 8.00R15LT   24.41\"     +0.81%   7.99\"           60.5 mph\n"
                                "215/50R16       24.46\"     +1.04%   8.66\"           60.6 mph\n"
                                "185/65R15       24.47\"     +1.06%   7.48\"           60.6 mph\n"
                                "205/55R15       23.88\"     -1.38%   8.43\"           59.2 mph\n"
                                "205/55R16       24.88\"     +2.75%   8.43\"           61.6 mph\n"));
    }

    void markdown()
    {
        EquivalentsFilter filter;
        // Only the rims are narrowed and the 3 % limit stays, so of the six sizes the two on
        // 16-inch rims remain, in the same order. The heading has to name this filter as well as
        // the limit.
        filter.rims = {16};
        QCOMPARE(formatEquivalents(reportFor(filter), ReportFormat::Markdown),
                 QStringLiteral("**Sizes within 3% of the overall diameter of P195/60R15 (24.21\", 615.0 mm), rims "
                                "of 16 inches: 2**\n"
                                "\n"
                                "| Size | Diameter | Change | Section width | At 60 mph indicated |\n"
                                "|---|---|---|---|---|\n"
                                "| 215/50R16 | 24.46\" | +1.04% | 8.66\" | 60.6 mph |\n"
                                "| 205/55R16 | 24.88\" | +2.75% | 8.43\" | 61.6 mph |\n"));
    }

    void json()
    {
        EquivalentsFilter filter;
        filter.kind = EquivalentsFilter::Kind::Flotation;
        // 1.5 % of 615 mm is 9.2 mm, and the flotation pair lies 5 mm away, so both sizes stay.
        filter.withinPercent = 1.5;
        const QString written = formatEquivalents(reportFor(filter), ReportFormat::Json);
        QJsonParseError error;
        // The text is parsed again rather than compared as a string, so the checks do not depend
        // on indentation. A parse error would leave an empty object, which is why the error is
        // checked first.
        const QJsonObject json = QJsonDocument::fromJson(written.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // keys() returns the names sorted, so the expected list is alphabetical whatever order
        // they were written in. Comparing the whole list makes an added, renamed or dropped key
        // fail.
        QCOMPARE(json.keys(), QStringList({QStringLiteral("diameter"), QStringLiteral("include_not_made"),
                                           QStringLiteral("kinds"), QStringLiteral("original"), QStringLiteral("rims"),
                                           QStringLiteral("sizes"), QStringLiteral("width_within_percent"),
                                           QStringLiteral("within_percent")}));
        QCOMPARE(json.value(QStringLiteral("include_not_made")).toBool(), false);
        // An unset width limit has to be written as null. A key that is absent reads as undefined,
        // for which isNull() is false.
        QVERIFY(json.value(QStringLiteral("width_within_percent")).isNull());
        QCOMPARE(json.value(QStringLiteral("diameter")).toString(), QStringLiteral("either"));
        QCOMPARE(json.value(QStringLiteral("within_percent")).toDouble(), 1.5);
        QCOMPARE(json.value(QStringLiteral("kinds")).toString(), QStringLiteral("flotation"));
        QVERIFY(json.value(QStringLiteral("rims")).toArray().isEmpty());
        const QJsonObject original = json.value(QStringLiteral("original")).toObject();
        QCOMPARE(original.value(QStringLiteral("size")).toString(), QStringLiteral("P195/60R15"));
        QCOMPARE(original.value(QStringLiteral("diameter_mm")).toDouble(), 615.0);
        const QJsonArray sizes = json.value(QStringLiteral("sizes")).toArray();
        QCOMPARE(sizes.size(), 2);
        const QJsonObject first = sizes.at(0).toObject();
        QCOMPARE(first.keys(), QStringList({QStringLiteral("actual_mph_at_60"), QStringLiteral("change_percent"),
                                            QStringLiteral("diameter_mm"), QStringLiteral("kind"),
                                            QStringLiteral("section_width_mm"), QStringLiteral("size")}));
        QCOMPARE(first.value(QStringLiteral("size")).toString(), QStringLiteral("24x 7.50R15LT"));
        QCOMPARE(first.value(QStringLiteral("kind")).toString(), QStringLiteral("FLT"));
        QCOMPARE(first.value(QStringLiteral("diameter_mm")).toDouble(), 620.0);
        QCOMPARE(first.value(QStringLiteral("section_width_mm")).toDouble(), 191.0);
        // The change is written unrounded, 5 / 615 x 100 = 0.813008..., hence the tiny tolerance.
        // The speed below is rounded to a tenth: 60.4878 becomes 60.5.
        QVERIFY(std::abs(first.value(QStringLiteral("change_percent")).toDouble() - 5.0 / 615 * 100) < 1e-12);
        QCOMPARE(first.value(QStringLiteral("actual_mph_at_60")).toDouble(), 60.5);

        // Index 2 is the first metric size, after the two flotation sizes. This goes through
        // equivalentsJson() directly, without the text form.
        const QJsonObject metric = equivalentsJson(reportFor()).value(QStringLiteral("sizes")).toArray().at(2).toObject();
        QCOMPARE(metric.value(QStringLiteral("size")).toString(), QStringLiteral("215/50R16"));
        QCOMPARE(metric.value(QStringLiteral("kind")).toString(), QStringLiteral("metric"));
        // QCOMPARE allows doubles to differ by about one part in 10^12, so a float 621.4 merely
        // widened to double, 621.4000244, would not pass.
        QCOMPARE(metric.value(QStringLiteral("diameter_mm")).toDouble(), 621.4);
    }

    // The width and diameter filters are named in the heading and kept in the JSON.
    void widthAndDiameterFilters()
    {
        EquivalentsFilter filter;
        // 5 % of 201 mm is 10.05 mm, so widths from 190.95 to 211.05 mm pass: 191 is just inside,
        // and the 190 mm of 185/65R15 just outside.
        filter.widthWithinPercent = 5;
        filter.diameter = EquivalentsFilter::Diameter::Larger;
        const EquivalentsReport report = reportFor(filter);
        // Larger and within 5 % of 201 mm: the 24-inch pair (191 and 203 mm).
        QCOMPARE(formatEquivalents(report, ReportFormat::Markdown),
                 QStringLiteral("**Sizes within 3% of the overall diameter of P195/60R15 (24.21\", 615.0 mm), section "
                                "widths within 5% of the original's; larger diameters only: 2**\n"
                                "\n"
                                "| Size | Diameter | Change | Section width | At 60 mph indicated |\n"
                                "|---|---|---|---|---|\n"
                                "| 24x 7.50R15LT | 24.41\" | +0.81% | 7.52\" | 60.5 mph |\n"
                                "| 24x 8.00R15LT | 24.41\" | +0.81% | 7.99\" | 60.5 mph |\n"));
        const QJsonObject json = equivalentsJson(report);
        QCOMPARE(json.value(QStringLiteral("width_within_percent")).toDouble(), 5.0);
        QCOMPARE(json.value(QStringLiteral("diameter")).toString(), QStringLiteral("larger"));
        // The report carries the filter it was computed with, so a new one is needed here. No size
        // is both smaller and within the width limit (205/55R15 is 214 mm wide); only the filter's
        // name in the JSON is compared.
        filter.diameter = EquivalentsFilter::Diameter::Smaller;
        QCOMPARE(equivalentsJson(reportFor(filter)).value(QStringLiteral("diameter")).toString(),
                 QStringLiteral("smaller"));
    }

    void nothingWithin()
    {
        EquivalentsFilter filter;
        // 0.5 % of 615 mm is 3.075 mm, while the nearest metric size, 215/50R16, is 6.4 mm away.
        filter.withinPercent = 0.5;
        filter.kind = EquivalentsFilter::Kind::Metric;
        const EquivalentsReport report = reportFor(filter);
        QVERIFY(report.sizes.isEmpty());
        // With no sizes the text is the heading alone, ending in the count 0, without the blank
        // line or the column captions.
        QCOMPARE(formatEquivalents(report, ReportFormat::Text),
                 QStringLiteral("Sizes within 0.5% of the overall diameter of P195/60R15 (24.21\", 615.0 mm), metric "
                                "sizes only: 0\n"));
        // The CSV keeps its header record even when empty, so a program reading it still finds the
        // columns.
        QCOMPARE(formatEquivalents(report, ReportFormat::Csv),
                 QStringLiteral("Size,Diameter (in),Change (%),Section width (in),Speed at 60 mph indicated (mph)\r\n"));
    }

    // The sizes of text() in metric: diameters 620, 621.4 -> 621, 621.5 -> 622
    // (half away from zero), 606.5 -> 607, 631.9 -> 632 mm; widths as listed;
    // at 100 km/h indicated 100 x 620 / 615 = 100.81, 101.04, 101.06, 98.62 and
    // 102.748 km/h.
    void metricText()
    {
        EquivalentsReport report = reportFor();
        // The units are a field of the finished report and take effect when it is formatted;
        // nothing is computed again. They change the table's figures and the reference speed, and
        // put millimetres first in the heading.
        report.units = UnitSystem::Metric;
        QCOMPARE(formatEquivalents(report, ReportFormat::Text),
                 QStringLiteral("Sizes within 3% of the overall diameter of P195/60R15 (615.0 mm, 24.21\"): 6\n"
                                "\n"
                                "Size            Diameter   Change   Section width   At 100 km/h indicated\n"
                                "24x 7.50R15LT   620 mm     +0.81%   191 mm          100.8 km/h\n"
                                "24x 8.00R15LT   620 mm     +0.81%   203 mm          100.8 km/h\n"
                                "215/50R16       621 mm     +1.04%   220 mm          101.0 km/h\n"
                                "185/65R15       622 mm     +1.06%   190 mm          101.1 km/h\n"
                                "205/55R15       607 mm     -1.38%   214 mm          98.6 km/h\n"
                                "205/55R16       632 mm     +2.75%   214 mm          102.7 km/h\n"));
        // The CSV and the JSON do not change with the units.
        const EquivalentsReport imperial = reportFor();
        QCOMPARE(formatEquivalents(report, ReportFormat::Csv), formatEquivalents(imperial, ReportFormat::Csv));
        QCOMPARE(formatEquivalents(report, ReportFormat::Json), formatEquivalents(imperial, ReportFormat::Json));
    }

    // In the German number style the text reads "24,21" and "2,5%"; the CSV and
    // the JSON stay plain.
    void readerNumberStyle()
    {
        EquivalentsFilter filter;
        filter.withinPercent = 2.5;
        // The CSV and JSON are taken before the style changes, to serve as the plain reference for
        // the German ones.
        const QString csv = formatEquivalents(reportFor(filter), ReportFormat::Csv);
        const QString json = formatEquivalents(reportFor(filter), ReportFormat::Json);
        setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
        const EquivalentsReport report = reportFor(filter);
        const QString text = formatEquivalents(report, ReportFormat::Text);
        const QString germanCsv = formatEquivalents(report, ReportFormat::Csv);
        const QString germanJson = formatEquivalents(report, ReportFormat::Json);
        // The style is shared by the whole process, and a failing QVERIFY or QCOMPARE returns from
        // the test at once. Everything is therefore formatted first and the style put back before
        // the first check, so a failure cannot leave decimal commas for the tests that follow.
        setReaderNumberStyle(QLocale::c());
        // The 2.5 % limit drops 205/55R16 at +2.75 %, leaving five of the six sizes.
        QVERIFY2(text.startsWith(QStringLiteral(
                     "Sizes within 2,5% of the overall diameter of P195/60R15 (24,21\", 615,0 mm): 5\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("215/50R16       24,46\"     +1,04%   8,66\"           60,6 mph\n")));
        QCOMPARE(germanCsv, csv);
        QCOMPARE(germanJson, json);
    }

    void tractionOriginalIncludesItsAllowance()
    {
        // LT195/60R15 traction: 615 + 6 = 621 mm; 215/50R16 (621.4, +0.06 %) is now the closest.
        TireSize original;
        original.kind = TireKind::LightTruck;
        original.tread = Tread::Traction;
        // Calls computeEquivalents() itself because reportFor() fixes the original to the default
        // size.
        const EquivalentsReport report = computeEquivalents(original, std::nullopt, {}, equivalentsFixtureData());
        // The literal is a float because QCOMPARE needs both sides to have the same type.
        QCOMPARE(report.original.dimensions.Diameter, 621.0f);
        // From 621 mm the 24-inch pair is now 1 mm smaller (-0.16 %) and 185/65R15 is +0.08 %, so
        // both fall behind 215/50R16.
        QCOMPARE(report.sizes.first().name, QStringLiteral("215/50R16"));
        QCOMPARE(equivalentsJson(report).value(QStringLiteral("original")).toObject().value(QStringLiteral("tread")),
                 QJsonValue(QStringLiteral("traction")));
    }
};

// Starts the tests with a core application and no GUI, so no display is needed. The moc include
// has to follow because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestEquivalentsReport)
#include "tst_equivalentsreport.moc"
