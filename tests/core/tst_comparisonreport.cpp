// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/comparisonreport.h"
#include "i18n/language.h"
#include "sizes/sizename.h"
#include "table/numberformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace Rimwise;

namespace {

// A catalogue that has every text: each in brackets.
class BracketTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded file counts as empty, and installTranslator() returns false for
    // an empty one. This override lets the catalogue be installed and the check on that call pass.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and number are ignored, so any text looked up comes back bracketed.
    // A sentence put together from translated pieces therefore shows nested brackets.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1String("[") + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// Section widths 201 (195/60), 214 (205/55), 290 (285/75) and 33x12.50R15LT
// at 318 mm wide and 838 mm tall on a 15-inch rim.
SizeData fixtureData()
{
    SizeData data;
    // Indexed by the size numbers divided by 5, so 195/60 is entry 39, 12 and 285/75 is entry 57,
    // 15. The rim plays no part: 285/75R15 and 285/75R16 share one width.
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    data.SectionWidthTable.set(205 / 5, 55 / 5, 214);
    data.SectionWidthTable.set(285 / 5, 75 / 5, 290);
    // Entry 0 goes with the first flotation name below: width and height in millimetres, then the
    // rim in inches.
    data.FlotationSizes[0] = {318, 838, 15};
    data.FlotationNames << QStringLiteral("33x12.50R15LT");
    return data;
}

// Reads two size names into an input for computeComparison, service descriptions included. A load
// range in the name is not carried over; a test that needs one sets it itself. The ratio, the
// units and the indicated speed keep their defaults, so a test changes just what it is about.
ComparisonInput input(const char *original, const char *newer, const SizeData &data = fixtureData())
{
    const SizeNameResult a = parseSizeName(QString::fromLatin1(original), data);
    const SizeNameResult b = parseSizeName(QString::fromLatin1(newer), data);
    // Stops the whole run with both messages, since a size that does not read would make the later
    // checks meaningless.
    if (!a.ok() || !b.ok())
        qFatal("fixture size names do not read: %s %s", qPrintable(a.message), qPrintable(b.message));
    ComparisonInput in;
    in.original = a.size;
    in.newer = b.size;
    in.originalService = a.service;
    in.newService = b.service;
    return in;
}

// Expected cells or lines as a list. The literals are read as UTF-8 because the cautions hold a
// bullet character.
QStringList row(std::initializer_list<const char *> cells)
{
    QStringList list;
    for (const char *cell : cells)
        list << QString::fromUtf8(cell);
    return list;
}

// One row of the comparison's table as a list, so that a whole row is compared at once. Index 0 is
// the diameter, 1 the section width, 2 the tread width and 3 the section height; the column
// headers are not among them.
QStringList tableRow(const Comparison &c, int index)
{
    const auto &cells = c.table.at(size_t(index));
    return QStringList(cells.begin(), cells.end());
}

// QJsonObject gives its keys in alphabetical order, so the expected lists in the tests must be
// sorted the same way, not in the order of the report.
QStringList keys(const QJsonObject &object)
{
    return object.keys();
}

// The tolerance is absolute, not relative to the value, so it is chosen to suit the digits of the
// worked figure. A NaN compares false and so fails the check.
bool near(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance;
}

// P195/60R15 to P205/55R16, by hand:
//   original: height 195 x 0.60 = 117, rim 381, diameter 615; width 201, tread 201 x 0.90 = 180.9
//   new:      height 205 x 0.55 = 112.75, rim 406.4, diameter 631.9; width 214, tread 214 x 0.95 = 203.3
//   diameter 24.21" / 24.88", +2.748 %, clearance 16.9 / 2 / 25.4 = 0.33"
//   width 7.91" / 8.43", +6.47 %, clearance 13 / 2 / 25.4 = 0.26"
//   tread 7.12" / 8.00", +22.4 / 25.4 = +0.88"
//   height shown less 12.7 mm: 104.3 -> 4.11", 100.05 -> 3.94", -4.25 / 25.4 = -0.17"
//   circumference pi x 615 = 1932.08, pi x 631.9 = 1985.17 mm
//   revolutions 1609344 / 1932.08 = 832.96 and 810.68 a mile, 517.58 and 503.73 a kilometre
//   loaded, on a circumference 3 % smaller: / 0.97 = 858.72 and 835.75 a mile, 533.58 and 519.31 a km
//   at 65 mph indicated: 65 x 631.9 / 615 = 66.79, shown 67
const char ExpectedText[] =
    "Original:  P195/60R15\n"
    "New:  P205/55R16\n"
    "\n"
    "                 ORIGINAL SIZE   NEW SIZE   CHANGE   EXTRA CLEARANCE EACH SIDE\n"
    "Tire Diameter    24.21\"          24.88\"     +2.7%    0.33\"\n"
    "Section Width    7.91\"           8.43\"      +6.5%    0.26\"\n"
    "Tread Width      7.12\"           8.00\"      +0.88\"\n"
    "Section Height   4.11\"           3.94\"      -0.17\"\n"
    "\n"
    "                                          P195/60R15   P205/55R16\n"
    "Circumference                             1932.1 mm    1985.2 mm\n"
    "Revolutions per mile                      833.0        810.7\n"
    "Revolutions per km                        517.6        503.7\n"
    "Revolutions per mile, loaded (estimate)   858.7        835.8\n"
    "Revolutions per km, loaded (estimate)     533.6        519.3\n"
    "Revolutions are geometric, from the unloaded diameter; published figures, measured under load, run a few "
    "percent higher.\n"
    "Loaded revolutions are an estimate: a loaded tire rolls on a circumference about 3% smaller.\n"
    "\n"
    "While the speedometer shows 65 mph, the actual speed on P205/55R16 is 67 mph.\n"
    "\n"
    "Cautions:\n"
    "  Special Cautions\n"
    "  \u2022 Always use speed ratings and load ratings equal to or greater than the OE fitment.\n"
    "  \u2022 Do not exceed recommended rim widths for a specific tire size\n";

// The same pair as CSV. Records end in CR LF while the line breaks inside the cautions cell are a
// plain LF. Inch marks are doubled inside quotes, and each record is padded with commas to five
// fields: the circumference has no change or clearance and so ends in two commas.
const char ExpectedCsv[] =
    "Measure,P195/60R15,P205/55R16,CHANGE,EXTRA CLEARANCE EACH SIDE\r\n"
    "Tire Diameter,\"24.21\"\"\",\"24.88\"\"\",+2.7%,\"0.33\"\"\"\r\n"
    "Section Width,\"7.91\"\"\",\"8.43\"\"\",+6.5%,\"0.26\"\"\"\r\n"
    "Tread Width,\"7.12\"\"\",\"8.00\"\"\",\"+0.88\"\"\",\r\n"
    "Section Height,\"4.11\"\"\",\"3.94\"\"\",\"-0.17\"\"\",\r\n"
    "Circumference (mm),1932.1,1985.2,,\r\n"
    "Revolutions per mile,833.0,810.7,,\r\n"
    "Revolutions per km,517.6,503.7,,\r\n"
    "\"Revolutions per mile, loaded (estimate)\",858.7,835.8,,\r\n"
    "\"Revolutions per km, loaded (estimate)\",533.6,519.3,,\r\n"
    "Speed (mph),65,67,,\r\n"
    "Cautions,\"Special Cautions\n"
    "\u2022 Always use speed ratings and load ratings equal to or greater than the OE fitment.\n"
    "\u2022 Do not exceed recommended rim widths for a specific tire size\",,,\r\n"
    "Note,\"Revolutions are geometric, from the unloaded diameter; published figures, measured under load, run a "
    "few percent higher.\",,,\r\n"
    "Note,Loaded revolutions are an estimate: a loaded tire rolls on a circumference about 3% smaller.,,,\r\n";

// The same pair as Markdown. The two blanks after the first size force a line break there. The two
// notes that are separate lines in the text report are joined into one paragraph in italics.
const char ExpectedMarkdown[] =
    "**Original:** P195/60R15  \n"
    "**New:** P205/55R16\n"
    "\n"
    "|  | ORIGINAL SIZE | NEW SIZE | CHANGE | EXTRA CLEARANCE EACH SIDE |\n"
    "|---|---|---|---|---|\n"
    "| Tire Diameter | 24.21\" | 24.88\" | +2.7% | 0.33\" |\n"
    "| Section Width | 7.91\" | 8.43\" | +6.5% | 0.26\" |\n"
    "| Tread Width | 7.12\" | 8.00\" | +0.88\" |  |\n"
    "| Section Height | 4.11\" | 3.94\" | -0.17\" |  |\n"
    "\n"
    "|  | P195/60R15 | P205/55R16 |\n"
    "|---|---|---|\n"
    "| Circumference | 1932.1 mm | 1985.2 mm |\n"
    "| Revolutions per mile | 833.0 | 810.7 |\n"
    "| Revolutions per km | 517.6 | 503.7 |\n"
    "| Revolutions per mile, loaded (estimate) | 858.7 | 835.8 |\n"
    "| Revolutions per km, loaded (estimate) | 533.6 | 519.3 |\n"
    "\n"
    "*Revolutions are geometric, from the unloaded diameter; published figures, measured under load, run a few "
    "percent higher. Loaded revolutions are an estimate: a loaded tire rolls on a circumference about 3% smaller.*\n"
    "\n"
    "**Speed:** While the speedometer shows 65 mph, the actual speed on P205/55R16 is 67 mph.\n"
    "\n"
    "**Special Cautions**\n"
    "\n"
    "- Always use speed ratings and load ratings equal to or greater than the OE fitment.\n"
    "- Do not exceed recommended rim widths for a specific tire size\n";

} // namespace

// Checks the comparison in two stages: computeComparison turns two sizes into figures, and the
// formatters write these as text, CSV, Markdown, JSON and plain CSV. Most tests build on the pair
// P195/60R15 to P205/55R16, whose figures are worked out by hand above, and change one thing: a
// ratio, the tread, the units, the number style or the language.
class TestComparisonReport : public QObject
{
    Q_OBJECT

private slots:
    void passengerPair()
    {
        // No ratio and no service descriptions, so this is the least a comparison holds.
        const Comparison c = computeComparison(input("P195/60R15", "P205/55R16"), fixtureData());
        QCOMPARE(c.originalTitle, QStringLiteral("Original:  P195/60R15"));
        QCOMPARE(c.newTitle, QStringLiteral("New:  P205/55R16"));
        QCOMPARE(c.original.dimensions.Diameter, 615.0f);
        // The dimensions are single precision, and QCOMPARE needs both sides to be of the same
        // type, hence the cast.
        QCOMPARE(c.newer.dimensions.Diameter, float(631.9));
        QCOMPARE(tableRow(c, 0), row({"Tire Diameter", "24.21\"", "24.88\"", "+2.7%", "0.33\""}));
        QCOMPARE(tableRow(c, 1), row({"Section Width", "7.91\"", "8.43\"", "+6.5%", "0.26\""}));
        QCOMPARE(tableRow(c, 2), row({"Tread Width", "7.12\"", "8.00\"", "+0.88\"", ""}));
        QCOMPARE(tableRow(c, 3), row({"Section Height", "4.11\"", "3.94\"", "-0.17\"", ""}));
        // The percentages are optional and are empty when a size is unknown. 16.9 / 615 gives
        // 2.74797 %, kept unrounded here while the table shows +2.7%.
        QVERIFY(near(*c.diameterChangePercent, 2.74797, 1e-4));
        QVERIFY(near(*c.sectionWidthChangePercent, 6.46766, 1e-4));
        // The circumference uses pi in full, unlike the engine speeds, which use 3.141.
        QVERIFY(near(c.original.circumferenceMm, 1932.0795, 1e-3));
        QVERIFY(near(c.newer.circumferenceMm, 1985.1725, 1e-3));
        QVERIFY(near(c.original.revolutionsPerMile, 832.9595, 1e-3));
        QVERIFY(near(c.newer.revolutionsPerMile, 810.6822, 1e-3));
        QVERIFY(near(c.original.revolutionsPerKm, 517.5771, 1e-3));
        QVERIFY(near(c.newer.revolutionsPerKm, 503.7346, 1e-3));
        // Loaded figures are the unloaded ones divided by 0.97: 832.9595 / 0.97 = 858.7212.
        QVERIFY(near(c.original.loadedRevolutionsPerMile, 858.7212, 1e-3));
        QVERIFY(near(c.newer.loadedRevolutionsPerMile, 835.7549, 1e-3));
        QVERIFY(near(c.original.loadedRevolutionsPerKm, 533.5846, 1e-3));
        QVERIFY(near(c.newer.loadedRevolutionsPerKm, 519.3140, 1e-3));
        QCOMPARE(c.indicatedMph, 65);
        // The speed is kept twice: rounded to a whole mph as the readout shows it, and unrounded
        // in trueMph.
        QCOMPARE(c.actualMph, 67);
        QVERIFY(near(c.trueMph, 66.7862, 1e-3));
        // The engine part needs a ratio and the load and speed check needs a service description
        // on both sides; with neither, both parts stay empty.
        QVERIFY(!c.engine);
        QVERIFY(!c.loadSpeed);
        QCOMPARE(c.warning.row, 2);  // passenger to passenger
        // The first entry is the heading, the others carry their bullets. The formatters rely on
        // this split: Markdown turns the heading bold and the bullets into dashes.
        QCOMPARE(c.cautions,
                 row({"Special Cautions",
                      "\u2022 Always use speed ratings and load ratings equal to or greater than the OE fitment.",
                      "\u2022 Do not exceed recommended rim widths for a specific tire size"}));
    }

    // Three engine speeds are told apart here: the original tachometer, the new tachometer at the
    // rounded actual speed, and the new tires at the unrounded indicated speed taken as road
    // speed. The first two are what the gauges show; the third is the fair comparison.
    void engineSpeedAsTheTachometersShowIt()
    {
        ComparisonInput in = input("P195/60R15", "P205/55R16");
        in.ratio = 3.73;
        Comparison c = computeComparison(in, fixtureData());
        // A failed check leaves the test, so the engine part is not read when it is missing.
        QVERIFY(c.engine);
        // The gauges take pi as 3.141: 65 mph x 63360 in a mile / (24.2126 in x 3.141) / 60 x 3.73
        // = 3366.49 rpm; the new tachometer reads the 67 mph the readout shows:
        // 67 x 63360 / (24.8780 x 3.141) / 60 x 3.73 = 3377.26 rpm.
        QVERIFY(near(c.engine->originalRpm, 3366.49, 0.02));
        // With the unrounded 66.79 mph the result would be near 3366.5, the same as the original,
        // as engine and speedometer turn together. The difference of about 11 rpm comes from the
        // rounding to 67.
        QVERIFY(near(c.engine->newRpm, 3377.26, 0.02));
        // The tachometer value is in thousands of rpm, so 3.36649 stands for 3366.49.
        QCOMPARE(c.engine->originalTach * 1000, c.engine->originalRpm);
        // No ratio was given for the new tires, so they take the original one.
        QCOMPARE(c.engine->newRatio, 3.73);
        // At the same road speed, 65 mph, the taller tire turns less often:
        // 65 x 63360 / (24.8780 x 3.141) / 60 x 3.73 = 3276.45 rpm.
        QVERIFY(near(c.engine->newRpmSameRoadSpeed, 3276.45, 0.02));
        // 3.73 x 631.9 / 615 = 3.83250
        QVERIFY(near(c.engine->restoringRatio, 3.83250, 1e-5));
        // In the sentence the engine speeds are rounded to whole rpm and the ratio to two
        // decimals: 3276.45 becomes 3276 and 3.8325 becomes 3.83.
        const QString text = formatComparison(c, ReportFormat::Text);
        QVERIFY2(text.contains(QStringLiteral("Engine speed while the speedometer shows 65 mph: 3366 rpm on P195/60R15 "
                                              "with a 3.73 final drive, 3377 rpm on P205/55R16 (actual 67 mph) with "
                                              "3.73. A final drive of 3.83 restores the original engine speed at the "
                                              "same road speed.\n"
                                              "At the same road speed, 65 mph, the engine turns 3276 rpm on "
                                              "P205/55R16 with 3.73, against 3366 rpm on P195/60R15; the 3377 rpm "
                                              "above is what the new tachometer shows, at the actual speed rounded "
                                              "to a whole mph.\n")),
                 qPrintable(text));
        // The second record repeats 3366 for the original tires: with them the indicated speed is
        // the road speed, so both engine speeds are the same.
        const QString csv = formatComparison(c, ReportFormat::Csv);
        QVERIFY2(csv.contains(QStringLiteral("Engine speed (rpm),3366,3377,,\r\n"
                                             "Engine speed at the same road speed (rpm),3366,3276,,\r\n")),
                 qPrintable(csv));

        // Another axle on the new tires, at another speed: 70 x 631.9 / 615 = 71.92, shown 72;
        // 72 x 63360 / (24.8780 x 3.141) / 60 x 4.10 = 3989.31 rpm.
        in.newRatio = 4.10;
        // Both changes go into the same input, so the comparison has to be computed anew; the
        // earlier result does not follow the input.
        in.indicatedMph = 70;
        c = computeComparison(in, fixtureData());
        QCOMPARE(c.actualMph, 72);
        QCOMPARE(c.engine->newRatio, 4.10);
        QVERIFY(near(c.engine->newRpm, 3989.31, 0.02));
        // At 70 mph on the new tires through 4.10: 70 x 63360 / (24.8780 x 3.141) / 60 x 4.10 = 3878.50 rpm.
        QVERIFY(near(c.engine->newRpmSameRoadSpeed, 3878.50, 0.02));
        QVERIFY(near(c.engine->restoringRatio, 3.83250, 1e-5));  // from the original ratio
    }

    void lightTruckTractionToFlotation()
    {
        // LT285/75R16 traction: 285 x 0.75 = 213.75, 2 x 213.75 + 406.4 = 833.9, + 6 = 839.9 mm;
        // width 290, tread 290 x 0.80 = 232, height shown (213.75 - 12.7) / 25.4 = 7.92".
        // 33x12.50R15LT: 838 mm, 318 wide: diameter -1.9 / 839.9 = -0.23 %, clearance -0.95 / 25.4 = -0.04";
        // width +28 / 290 = +9.66 %, clearance 14 / 25.4 = 0.55". A flotation size has no tread width
        // or section height to show.
        const Comparison c = computeComparison(input("LT285/75R16 TRAC", "33x12.5-15"), fixtureData());
        // The tread word is not part of the title. It appears in a row of its own in the text
        // report, checked at the end.
        QCOMPARE(c.originalTitle, QStringLiteral("Original:  LT285/75R16"));
        QCOMPARE(c.newTitle, QStringLiteral("New:  33x12.50R15LT"));
        // Compares the diameter with the 6 mm for the traction tread already in it.
        QCOMPARE(c.original.dimensions.Diameter, float(839.9));
        // The new tire is smaller, so both the change and the clearance are negative. The
        // clearance keeps its minus sign instead of being shown as zero or left out.
        QCOMPARE(tableRow(c, 0), row({"Tire Diameter", "33.07\"", "32.99\"", "-0.2%", "-0.04\""}));
        QCOMPARE(tableRow(c, 1), row({"Section Width", "11.42\"", "12.52\"", "+9.7%", "0.55\""}));
        // With one side missing there is no change to work out, so the change cell is empty as
        // well as the size's own.
        QCOMPARE(tableRow(c, 2), row({"Tread Width", "9.13\"", "", "", ""}));
        QCOMPARE(tableRow(c, 3), row({"Section Height", "7.92\"", "", "", ""}));
        QCOMPARE(c.actualMph, 65);  // 65 x 838 / 839.9 = 64.85
        // The warning depends on the kinds of both tires: row 4 for light truck to flotation,
        // against row 2 for two passenger sizes, with a longer set of cautions.
        QCOMPARE(c.warning.row, 4);
        QCOMPARE(c.cautions,
                 row({"Special Warnings!",
                      "\u2022 Always use speed ratings and load ratings equal to or greater than the OE fitment.  "
                      "This is CRITICAL when changing to a Flotation type tire.  Double-check the actual vehicle "
                      "full load vs. the load rating of the new tires at anticipated operating pressures.",
                      "\u2022 Do not exceed recommended rim widths for a specific tire size",
                      "\u2022 Consider clearance on vehicle before installing tires"}));

        // The JSON is also read for what the table hides: kind, tread and the dimensions in
        // millimetres.
        const QJsonObject json = comparisonJson(c);
        const QJsonObject original = json.value(QStringLiteral("original")).toObject();
        const QJsonObject newer = json.value(QStringLiteral("new")).toObject();
        QCOMPARE(original.value(QStringLiteral("kind")).toString(), QStringLiteral("LT"));
        QCOMPARE(original.value(QStringLiteral("tread")).toString(), QStringLiteral("traction"));
        // This is the full height, 285 x 0.75. The table's 7.92" is the height less 12.7 mm, so
        // the two do not convert into each other.
        QCOMPARE(original.value(QStringLiteral("section_height_mm")).toDouble(), 213.75);
        QCOMPARE(newer.value(QStringLiteral("kind")).toString(), QStringLiteral("FLT"));
        QCOMPARE(newer.value(QStringLiteral("tread")).toString(), QStringLiteral("highway"));
        // isNull() is true for a null value and false for a missing key, so this also proves that
        // the key is there.
        QVERIFY(newer.value(QStringLiteral("section_height_mm")).isNull());
        QCOMPARE(newer.value(QStringLiteral("size")).toString(), QStringLiteral("33x12.50R15LT"));
        // The row is written here because one tread is traction. The text expected for the
        // passenger pair has no such row.
        QVERIFY(formatComparison(c, ReportFormat::Text).contains(QStringLiteral("\nTread                                     traction      highway\n")));
    }

    void unknownSizeAsTheWindowShowsIt()
    {
        // The data is a copy to be changed: both names are read while 205/55 has a width, and the
        // width is set to 0 before the comparison is computed.
        SizeData data = fixtureData();
        ComparisonInput in = input("P195/60R15", "P205/55R16", data);
        data.SectionWidthTable.set(205 / 5, 55 / 5, 0);
        const Comparison c = computeComparison(in, data);
        // This title has one blank after the colon where a known size has two.
        QCOMPARE(c.newTitle, QStringLiteral("New: Unknown Size Selected"));
        QVERIFY(!c.newer.known);
        // The new diameter is left blank in the table although it could be worked out from the
        // name, and the change and clearance go with it.
        QCOMPARE(tableRow(c, 0), row({"Tire Diameter", "24.21\"", "", "", ""}));
        QVERIFY(!c.diameterChangePercent);
        QCOMPARE(c.actualMph, 67);  // the diameter does not need a section width
        const QJsonObject json = comparisonJson(c);
        // The change keeps its key with a null value, so a reader of the JSON finds the same
        // structure for known and unknown sizes.
        QVERIFY(json.value(QStringLiteral("change")).toObject().value(QStringLiteral("diameter_percent")).isNull());
        QCOMPARE(json.value(QStringLiteral("new")).toObject().value(QStringLiteral("known")).toBool(), false);
    }

    // A load range read from the name is shown in the text and the JSON; a
    // passenger tire has none. The bare 285/75R16 126/123R reads as light truck,
    // and its 1700 kg (index 126) is not divided by 1.10 as a passenger tire's would be.
    void loadRangeShown()
    {
        ComparisonInput in = input("LT285/75R16 121/118S Load Range E", "285/75R16 126/123R");
        // The helper drops the load range, so the name is read a second time to get it.
        SizeNameResult named = parseSizeName(u"LT285/75R16 121/118S Load Range E", fixtureData());
        in.originalLoadRange = named.loadRange;
        const Comparison c = computeComparison(in, fixtureData());
        // Read as a passenger tire it would be rated at 1700 / 1.10 = 1545.5 kg, so the kind
        // decides the figure checked below.
        QCOMPARE(c.newer.size.kind, TireKind::LightTruck);
        QVERIFY(c.loadSpeed);
        QVERIFY(!c.loadSpeed->newDerated);
        QCOMPARE(c.loadSpeed->newLoadKg, 1700.0);
        const QJsonObject json = comparisonJson(c);
        QCOMPARE(json.value(QStringLiteral("original")).toObject().value(QStringLiteral("load_range")).toString(),
                 QStringLiteral("E"));
        // The key stays with a null value when the name gives no load range.
        QVERIFY(json.value(QStringLiteral("new")).toObject().value(QStringLiteral("load_range")).isNull());
        const QString text = formatComparison(c, ReportFormat::Text);
        // The width of the columns is left open; what counts is the E under the original size and
        // the dash under the new one.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\nLoad range +E +-\n"))), qPrintable(text));
        // Without a load range on either side there is no such row.
        const Comparison plain = computeComparison(input("P195/60R15", "P205/55R16"), fixtureData());
        // The row appears when at least one side has a load range, as above, and is left out when
        // neither has.
        QVERIFY(!formatComparison(plain, ReportFormat::Text).contains(QStringLiteral("Load range")));
    }

    void passengerSizeHasHighwayTread()
    {
        ComparisonInput in = input("P195/60R15", "P205/55R16");
        // Set on the input after the name was read, so the correction has to happen in the
        // comparison and not in the parser.
        in.newer.tread = Tread::Traction;  // not a choice the window offers for a passenger size
        const Comparison c = computeComparison(in, fixtureData());
        QCOMPARE(c.newer.size.tread, Tread::Highway);
        // The diameter is the plain 112.75 x 2 + 406.4, with nothing added for a traction tread.
        QCOMPARE(c.newer.dimensions.Diameter, float(631.9));
    }

    // Covers both verdicts passing, each one failing on its own, and the two cases in which a
    // passenger tire replaces a light-truck one. newLoadKg is the load after the division by 1.10,
    // where that applies.
    void loadAndSpeedCheck_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("newer");
        QTest::addColumn<bool>("loadOk");
        QTest::addColumn<bool>("speedOk");
        QTest::addColumn<double>("newLoadKg");
        QTest::addColumn<QString>("verdict");

        // Load index 94 stands for 670 kg and 91 for 615 kg.
        QTest::newRow("greater") << "P195/60R15 91H" << "P205/55R16 94V" << true << true << 670.0
                                 << "Load and speed ratings of P205/55R16: its load rating is equal or greater (670 kg "
                                    "against 615 kg), and its speed rating is equal or greater (V against H).";
        // H lies between U and V: a V tire replaced by an H tire is slower.
        QTest::newRow("H below V") << "P195/60R15 91V" << "P205/55R16 91H" << true << false << 615.0
                                   << "Load and speed ratings of P205/55R16: its load rating is equal or greater "
                                      "(615 kg against 615 kg), and its speed rating is LOWER (H against V).";
        // A passenger tire on a light truck: 1250 kg / 1.10 = 1136.4 kg against 1450 kg.
        QTest::newRow("passenger replacing light truck")
            << "LT285/75R16 121/118S" << "P285/75R16 116T" << false << true << 1250 / 1.10
            << "Load and speed ratings of P285/75R16: its load rating is LOWER (1136.4 kg, its 1250 kg divided by "
               "1.10 for a passenger tire on a light truck, against 1450 kg), and its speed rating is equal or "
               "greater (T against S).";
        // A flotation size is a light-truck tire too: 109 is 1030 kg, / 1.10 = 936.4 kg against 108's 1000 kg.
        QTest::newRow("passenger replacing flotation")
            << "33x12.50R15LT 108Q" << "P285/75R15 109S" << false << true << 1030 / 1.10
            << "Load and speed ratings of P285/75R15: its load rating is LOWER (936.4 kg, its 1030 kg divided by "
               "1.10 for a passenger tire on a light truck, against 1000 kg), and its speed rating is equal or "
               "greater (S against Q).";
    }

    void loadAndSpeedCheck()
    {
        QFETCH(QString, original);
        QFETCH(QString, newer);
        QFETCH(bool, loadOk);
        QFETCH(bool, speedOk);
        QFETCH(double, newLoadKg);
        QFETCH(QString, verdict);
        // The char pointers from qPrintable point into temporaries that live until the end of this
        // full expression. The helper has read them by then; they must not be stored in variables
        // first.
        const Comparison c = computeComparison(input(qPrintable(original), qPrintable(newer)), fixtureData());
        QVERIFY(c.loadSpeed);
        QCOMPARE(c.loadSpeed->loadOk, loadOk);
        QCOMPARE(c.loadSpeed->speedOk, speedOk);
        // The figure is compared unrounded: 1250 / 1.10 is 1136.3636..., while the sentence shows
        // 1136.4.
        QVERIFY(near(c.loadSpeed->newLoadKg, newLoadKg, 1e-9));
        // Equal ratings count as enough, so 615 kg against 615 kg reads "equal or greater".
        QCOMPARE(loadSpeedVerdict(c), verdict);
        // The JSON has to give the same answers as the structure and the very same sentence.
        const QJsonObject check = comparisonJson(c).value(QStringLiteral("load_speed_check")).toObject();
        QCOMPARE(check.value(QStringLiteral("load_ok")).toBool(), loadOk);
        QCOMPARE(check.value(QStringLiteral("speed_ok")).toBool(), speedOk);
        // The overall result needs both ratings to pass; one that is too low is enough to make it
        // false.
        QCOMPARE(check.value(QStringLiteral("ok")).toBool(), loadOk && speedOk);
        QCOMPARE(check.value(QStringLiteral("text")).toString(), verdict);
    }

    void oneServiceDescriptionGivesNoCheck()
    {
        // The original size alone has a service description, so there is nothing to check it
        // against.
        const Comparison c = computeComparison(input("P195/60R15 91H", "P205/55R16"), fixtureData());
        QVERIFY(!c.loadSpeed);
        const QJsonObject json = comparisonJson(c);
        // The check is left out with its key, not written as null.
        QVERIFY(!json.contains(QStringLiteral("load_speed_check")));
        const QJsonObject original = json.value(QStringLiteral("original")).toObject();
        // The ratings of the one known description are still reported, decoded into kilograms and
        // km/h.
        QCOMPARE(original.value(QStringLiteral("load_index")).toInt(), 91);
        QCOMPARE(original.value(QStringLiteral("load_kg")).toInt(), 615);
        QCOMPARE(original.value(QStringLiteral("speed_symbol")).toString(), QStringLiteral("H"));
        QCOMPARE(original.value(QStringLiteral("speed_kmh")).toInt(), 210);
        // These keys are missing for a size without a description, unlike load_range, which stays
        // as null.
        QVERIFY(!json.value(QStringLiteral("new")).toObject().contains(QStringLiteral("load_index")));
        const QString text = formatComparison(c, ReportFormat::Text);
        // A dash fills the column of the size without a description, so the row keeps its two
        // values.
        QVERIFY(text.contains(QStringLiteral("\nService description                       91H                  -\n")));
        // Pounds and mph are rounded to whole numbers: 615 kg is 1355.8 lb, shown as 1356, and 210
        // km/h is 130.5 mph less a trifle, shown as 130.
        QVERIFY(text.contains(QStringLiteral("\nLoad per tire                             615 kg (1356 lb)     -\n")));
        QVERIFY(text.contains(QStringLiteral("\nSpeed rating                              210 km/h (130 mph)   -\n")));
    }

    void textFormat()
    {
        const Comparison c = computeComparison(input("P195/60R15", "P205/55R16"), fixtureData());
        // The whole report is compared, so a change in a blank, a column width or a line end fails
        // here too.
        QCOMPARE(formatComparison(c, ReportFormat::Text), QString::fromUtf8(ExpectedText));
    }

    void csvFormat()
    {
        const Comparison c = computeComparison(input("P195/60R15", "P205/55R16"), fixtureData());
        // Compares the line ends too: turning CR LF into LF would make this fail.
        QCOMPARE(formatComparison(c, ReportFormat::Csv), QString::fromUtf8(ExpectedCsv));
    }

    void markdownFormat()
    {
        const Comparison c = computeComparison(input("P195/60R15", "P205/55R16"), fixtureData());
        // The two trailing blanks after the original size are part of the expected text and must
        // survive an editor that trims lines.
        QCOMPARE(formatComparison(c, ReportFormat::Markdown), QString::fromUtf8(ExpectedMarkdown));
    }

    // The worked figures above without their units, the new record carrying the
    // changes; with 3.73, 3366 and 3377 rpm on the tachometers and 3276 rpm on
    // the new tires at the same road speed (worked in engineSpeedAsTheTachometersShowIt).
    void plainCsv()
    {
        ComparisonInput in = input("P195/60R15 91H", "P205/55R16 94V");
        in.ratio = 3.73;
        // With a load range given, the test also covers a filled cell in that column; the original
        // record leaves it empty.
        in.newLoadRange = QStringLiteral("E");  // not a passenger tire's, but the record shows what it is given
        const QString csv = comparisonPlainCsv(computeComparison(in, fixtureData()));
        const QStringList records = csv.split(QStringLiteral("\r\n"));
        // A header, one record for each tire, and the empty string that split() gives after the
        // last CR LF.
        QCOMPARE(records.size(), 4);
        QCOMPARE(records.at(3), QString());
        // The units stand in the header, which is what lets the cells hold bare numbers.
        QCOMPARE(records.at(0),
                 QStringLiteral("Tire,Size,Diameter (in),Section width (in),Tread width (in),Section height (in),"
                                "Diameter change (%),Diameter extra clearance each side (in),Section width change (%),"
                                "Section width extra clearance each side (in),Tread width change (in),"
                                "Section height change (in),Circumference (mm),Revolutions per mile,"
                                "Revolutions per km,Loaded revolutions per mile (estimate),"
                                "Loaded revolutions per km (estimate),Speed (mph),Final drive ratio,"
                                "Engine speed on the tachometer (rpm),Engine speed at the same road speed (rpm),"
                                "Load range,Load index,Load per tire (kg),Speed symbol,Speed rating (km/h)"));
        // The six change fields are empty, as the original size is what the changes are measured
        // from. Its two engine speeds are equal for the same reason as in the CSV report.
        QCOMPARE(records.at(1), QStringLiteral("original,P195/60R15,24.21,7.91,7.12,4.11,,,,,,,1932.1,833.0,517.6,"
                                               "858.7,533.6,65,3.73,3366,3366,,91,615,H,210"));
        // Changes lose their plus sign here and keep a minus: 2.7 for the diameter, -0.17 for the
        // section height.
        QCOMPARE(records.at(2), QStringLiteral("new,P205/55R16,24.88,8.43,8.00,3.94,2.7,0.33,6.5,0.26,0.88,-0.17,"
                                               "1985.2,810.7,503.7,835.8,519.3,67,3.73,3377,3276,E,94,670,V,240"));
        // Every field after the two names is a number or empty: no unit is left in a cell.
        for (int i = 1; i <= 2; ++i) {
            // Splitting at commas is enough because no field of these records needs quotes.
            const QStringList fields = records.at(i).split(QLatin1Char(','));
            QCOMPARE(fields.size(), 26);
            // Fields 0 and 1 are the record's name and the size.
            for (int f = 2; f < fields.size(); ++f) {
                if (f == 21 || f == 24)
                    continue;  // the load range and speed symbol are letters
                bool ok = fields.at(f).isEmpty();
                if (!ok)
                    fields.at(f).toDouble(&ok);
                QVERIFY2(ok, qPrintable(fields.at(f)));
            }
        }
    }

    void plainCsvOfAnUnknownSizeAndNoRatio()
    {
        SizeData data = fixtureData();
        ComparisonInput in = input("P195/60R15", "P205/55R16", data);
        // The width is taken away after the names were read, as in unknownSizeAsTheWindowShowsIt.
        data.SectionWidthTable.set(205 / 5, 55 / 5, 0);
        const QStringList records = comparisonPlainCsv(computeComparison(in, data)).split(QStringLiteral("\r\n"));
        // The table's cells of an unknown size are empty, and so are its dimensions and
        // changes here; without a ratio and a service description those cells are empty too.
        QVERIFY2(records.at(2).startsWith(QStringLiteral("new,Unknown Size Selected,,,,,,,,,,,")), qPrintable(records.at(2)));
        // Eight fields follow the speed: the ratio, two engine speeds, the load range and four for
        // the service description. They stay as empty fields so that the columns keep their
        // places.
        QVERIFY2(records.at(1).contains(QStringLiteral(",65,,,,,,,,")), qPrintable(records.at(1)));
    }

    void jsonFormat()
    {
        // Service descriptions on both sides and a ratio, so that the optional parts of the JSON
        // are present.
        ComparisonInput in = input("P195/60R15 91H", "P205/55R16 94V");
        in.ratio = 3.73;
        const Comparison c = computeComparison(in, fixtureData());
        QJsonParseError error;
        // The formatted text is parsed again, which checks that it is valid JSON and not just that
        // the object behind it is right.
        const QJsonDocument document = QJsonDocument::fromJson(formatComparison(c, ReportFormat::Json).toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject json = document.object();
        // The complete list of keys: adding, renaming or dropping one fails here, as readers of
        // the JSON depend on the names.
        QCOMPARE(keys(json), row({"cautions", "change", "engine", "load_speed_check", "new", "original", "speed",
                                  "table", "table_columns"}));
        const QJsonObject original = json.value(QStringLiteral("original")).toObject();
        QCOMPARE(keys(original),
                 row({"circumference_mm", "diameter_mm", "kind", "known", "load_index", "load_kg", "load_lb",
                      "load_range", "loaded_revs_per_km", "loaded_revs_per_mile", "revs_per_km", "revs_per_mile", "rim_diameter_mm", "section_height_mm", "section_width_mm",
                      "service_description", "size", "speed_kmh", "speed_mph", "speed_symbol", "title", "tread",
                      "tread_width_mm"}));
        const QJsonObject newer = json.value(QStringLiteral("new")).toObject();
        QCOMPARE(newer.value(QStringLiteral("size")).toString(), QStringLiteral("P205/55R16"));
        QCOMPARE(newer.value(QStringLiteral("kind")).toString(), QStringLiteral("P"));
        QCOMPARE(newer.value(QStringLiteral("title")).toString(), QStringLiteral("New:  P205/55R16"));
        // Single-precision lengths as the shortest decimals that read back to them.
        QCOMPARE(newer.value(QStringLiteral("diameter_mm")).toDouble(), 631.9);
        QCOMPARE(newer.value(QStringLiteral("tread_width_mm")).toDouble(), 203.3);
        // The full height again, not the 100.05 mm behind the table's 3.94".
        QCOMPARE(newer.value(QStringLiteral("section_height_mm")).toDouble(), 112.75);
        QCOMPARE(newer.value(QStringLiteral("rim_diameter_mm")).toDouble(), 406.4);
        QCOMPARE(original.value(QStringLiteral("section_width_mm")).toDouble(), 201.0);
        QVERIFY(near(newer.value(QStringLiteral("revs_per_mile")).toDouble(), 810.6822, 1e-3));
        QVERIFY(near(newer.value(QStringLiteral("loaded_revs_per_mile")).toDouble(), 835.7549, 1e-3));
        QVERIFY(near(newer.value(QStringLiteral("loaded_revs_per_km")).toDouble(), 519.3140, 1e-3));
        // Present as a key, but null, since neither name gives a load range.
        QVERIFY(newer.value(QStringLiteral("load_range")).isNull());
        QVERIFY(near(newer.value(QStringLiteral("circumference_mm")).toDouble(), 1985.1725, 1e-3));
        QCOMPARE(newer.value(QStringLiteral("speed_symbol")).toString(), QStringLiteral("V"));
        QCOMPARE(newer.value(QStringLiteral("load_kg")).toInt(), 670);

        // The table is there as shown to the reader: ready-made strings with units, one array for
        // each measure. The numbers for further use are in the other objects.
        const QJsonArray table = json.value(QStringLiteral("table")).toArray();
        QCOMPARE(table.size(), 4);
        QCOMPARE(table.at(0).toArray().toVariantList(),
                 QVariantList({QStringLiteral("Tire Diameter"), QStringLiteral("24.21\""), QStringLiteral("24.88\""),
                               QStringLiteral("+2.7%"), QStringLiteral("0.33\"")}));
        // Column 0 is the label column, so the first size is at index 1.
        QCOMPARE(json.value(QStringLiteral("table_columns")).toArray().at(1).toString(), QStringLiteral("ORIGINAL SIZE"));

        const QJsonObject speed = json.value(QStringLiteral("speed")).toObject();
        // actual_mph is the rounded readout, true_mph the value before rounding.
        QCOMPARE(keys(speed), row({"actual_mph", "indicated_mph", "true_mph"}));
        QCOMPARE(speed.value(QStringLiteral("indicated_mph")).toInt(), 65);
        QCOMPARE(speed.value(QStringLiteral("actual_mph")).toInt(), 67);
        const QJsonObject engine = json.value(QStringLiteral("engine")).toObject();
        QCOMPARE(keys(engine),
                 row({"new_ratio", "new_rpm", "new_rpm_same_road_speed", "original_rpm", "ratio", "restoring_ratio"}));
        QVERIFY(near(engine.value(QStringLiteral("new_rpm_same_road_speed")).toDouble(), 3276.45, 0.02));
        QVERIFY(near(engine.value(QStringLiteral("original_rpm")).toDouble(), 3366.49, 0.02));
        QVERIFY(near(engine.value(QStringLiteral("restoring_ratio")).toDouble(), 3.83250, 1e-5));
        QCOMPARE(keys(json.value(QStringLiteral("load_speed_check")).toObject()),
                 row({"load_ok", "new_load_derated", "new_load_kg", "ok", "original_load_kg", "speed_ok", "text"}));
        QCOMPARE(keys(json.value(QStringLiteral("change")).toObject()),
                 row({"diameter_percent", "section_width_percent"}));
        // The cautions are one string joined with line breaks, not an array.
        QVERIFY(json.value(QStringLiteral("cautions")).toString().startsWith(QStringLiteral("Special Cautions\n\u2022 ")));
        // Keys keep their order from run to run.
        QCOMPARE(formatComparison(c, ReportFormat::Json), formatComparison(c, ReportFormat::Json));
    }

    void csvQuoting_data()
    {
        // The two columns are the raw text and what the CSV file has to contain for it.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "P195/60R15" << "P195/60R15";
        QTest::newRow("empty") << "" << "";
        // The mark is doubled and the whole field quoted, which leaves three quotes in a row at
        // the end.
        QTest::newRow("inch mark") << "24.21\"" << "\"24.21\"\"\"";
        QTest::newRow("comma") << "a, b" << "\"a, b\"";
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
        // A lone carriage return needs quotes like a line feed, since either may be taken for the
        // end of a record.
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
        QTest::newRow("leading blank") << " a" << "\" a\"";
        // A percent sign or a leading plus does not call for quotes.
        QTest::newRow("percent and sign") << "+2.7%" << "+2.7%";
    }

    void csvQuoting()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        // Tests the quoting rule alone, apart from the reports that depend on it.
        QCOMPARE(csvField(field), written);
    }

    void markdownEscapes()
    {
        // The first row becomes the header, followed by the separator line. A bar would end the
        // cell and a line break the row, so the one is escaped and the other written as a br tag;
        // a backslash is doubled so that it does not escape what follows.
        QCOMPARE(markdownTable({row({"a|b", "c"}), row({"d\ne", "f\\g"})}),
                 QStringLiteral("| a\\|b | c |\n|---|---|\n| d<br>e | f\\\\g |\n"));
    }

    void formatNames()
    {
        // Names are matched without regard to case.
        QCOMPARE(reportFormatFromName(u"JSON"), ReportFormat::Json);
        QCOMPARE(reportFormatFromName(u"markdown"), ReportFormat::Markdown);
        // An unknown or empty name gives an empty result instead of a default format, so the
        // caller can tell that the name was wrong.
        QVERIFY(!reportFormatFromName(u"xml"));
        QVERIFY(!reportFormatFromName(u""));
    }

    // The same pair in metric, from the figures worked above: whole millimetres
    // where the table shows inches (615, 631.9 -> 632; 201, 214; 180.9 -> 181,
    // 203.3 -> 203; 104.3 -> 104, 100.05 -> 100), the changes of tread width
    // (+22.4 -> +22) and section height (-4.25 -> -4) and the clearances
    // (16.9 / 2 = 8.45 -> 8, 13 / 2 = 6.5 -> 7) in millimetres, the percentages
    // as they are; 65 and 67 mph are 104.6 -> 105 and 107.8 -> 108 km/h.
    void metricText()
    {
        ComparisonInput in = input("P195/60R15", "P205/55R16");
        // The sizes stay the same; the units just decide how the figures are written.
        in.units = UnitSystem::Metric;
        const Comparison c = computeComparison(in, fixtureData());
        const QString text = formatComparison(c, ReportFormat::Text);
        QVERIFY2(text.contains(QStringLiteral(
                     "                 ORIGINAL SIZE   NEW SIZE   CHANGE   EXTRA CLEARANCE EACH SIDE\n"
                     "Tire Diameter    615 mm          632 mm     +2.7%    8 mm\n"
                     "Section Width    201 mm          214 mm     +6.5%    7 mm\n"
                     "Tread Width      181 mm          203 mm     +22 mm\n"
                     "Section Height   104 mm          100 mm     -4 mm\n")),
                 qPrintable(text));
        // The road figures were in millimetres already, so they keep their one decimal and do not
        // change with the units.
        QVERIFY(text.contains(QStringLiteral("Circumference                             1932.1 mm    1985.2 mm\n")));
        // The km/h come from the rounded mph: 67 mph is 107.83 and shows as 108, whereas the
        // unrounded 66.79 mph would be 107.48 and show as 107.
        QVERIFY(text.contains(QStringLiteral(
            "While the speedometer shows 105 km/h / 65 mph, the actual speed on P205/55R16 is 108 km/h / 67 mph.\n")));

        const QString markdown = formatComparison(c, ReportFormat::Markdown);
        QVERIFY(markdown.contains(QStringLiteral("| Tire Diameter | 615 mm | 632 mm | +2.7% | 8 mm |\n")));
        QVERIFY(markdown.contains(QStringLiteral("| Section Height | 104 mm | 100 mm | -4 mm |  |\n")));

        const QString csv = formatComparison(c, ReportFormat::Csv);
        // In CSV the metric cells carry their unit, as the inch marks do, but need no quotes.
        QVERIFY(csv.contains(QStringLiteral("Tread Width,181 mm,203 mm,+22 mm,\r\n")));
        QVERIFY(csv.contains(QStringLiteral("Speed (km/h),105,108,,\r\n")));
        // The speed record is replaced by the metric one, not added to it.
        QVERIFY(!csv.contains(QStringLiteral("Speed (mph)")));

        // With 3.73, the engine speeds of engineSpeedAsTheTachometersShowIt, the
        // road speeds in km/h first.
        in.ratio = 3.73;
        // Computed again, as the ratio was added after the first comparison.
        const QString engine = formatComparison(computeComparison(in, fixtureData()), ReportFormat::Text);
        QVERIFY2(engine.contains(QStringLiteral(
                     "Engine speed while the speedometer shows 105 km/h / 65 mph: 3366 rpm on P195/60R15 with a "
                     "3.73 final drive, 3377 rpm on P205/55R16 (actual 108 km/h / 67 mph) with 3.73.")),
                 qPrintable(engine));
    }

    // The units change neither the JSON nor the plain CSV.
    void unitsLeaveJsonAndPlainCsv()
    {
        ComparisonInput in = input("P195/60R15", "P205/55R16");
        in.ratio = 3.73;
        // The two comparisons differ in the units alone, so any difference in the output comes
        // from them.
        const Comparison imperial = computeComparison(in, fixtureData());
        in.units = UnitSystem::Metric;
        const Comparison metric = computeComparison(in, fixtureData());
        QCOMPARE(formatComparison(metric, ReportFormat::Json), formatComparison(imperial, ReportFormat::Json));
        QCOMPARE(comparisonPlainCsv(metric), comparisonPlainCsv(imperial));
        // Comparing the two with each other would also pass if both were metric, so the inches are
        // checked once by value.
        QVERIFY(comparisonPlainCsv(metric).contains(QStringLiteral("new,P205/55R16,24.88,8.43,8.00,3.94,2.7,0.33,")));
    }

    // In the German number style the text and Markdown read "24,21", the CSV's
    // figures and the JSON stay plain, the JSON byte for byte as in English.
    void readerNumberStyle()
    {
        ComparisonInput in = input("P195/60R15 91H", "P205/55R16 94V");
        in.ratio = 3.73;
        // Both references are made before the number style changes; they are what the German
        // output is compared with.
        const QString englishJson = formatComparison(computeComparison(in, fixtureData()), ReportFormat::Json);
        const QString englishPlain = comparisonPlainCsv(computeComparison(in, fixtureData()));
        // The reader's style is restored however the test ends.
        struct German
        {
            // The style is shared by the whole program, not part of the input, so it has to be put
            // back for the tests that follow.
            German() { setReaderNumberStyle(QLocale(QStringLiteral("de_DE"))); }
            ~German() { setReaderNumberStyle(QLocale::c()); }
        };
        // The optional lets the style end at reset(), ahead of the checks, and still puts it back
        // through the destructor if the test is left earlier.
        std::optional<German> german;
        german.emplace();
        // Computed under the German style as well, because the comparison already holds finished
        // table texts, not just numbers.
        const Comparison c = computeComparison(in, fixtureData());
        const QString text = formatComparison(c, ReportFormat::Text);
        const QString markdown = formatComparison(c, ReportFormat::Markdown);
        const QString csv = formatComparison(c, ReportFormat::Csv);
        const QString json = formatComparison(c, ReportFormat::Json);
        const QString plain = comparisonPlainCsv(c);
        in.units = UnitSystem::Metric;
        const QString metricText = formatComparison(computeComparison(in, fixtureData()), ReportFormat::Text);
        // The outputs are plain strings by now, so the checks below do not depend on the style.
        german.reset();

        QVERIFY(text.contains(QStringLiteral("Tire Diameter    24,21\"          24,88\"     +2,7%    0,33\"\n")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\nCircumference +1932,1 mm +1985,2 mm\n"))));
        QVERIFY(text.contains(QStringLiteral("with a 3,73 final drive")));
        QVERIFY(markdown.contains(QStringLiteral("| Revolutions per mile | 833,0 | 810,7 |\n")));
        // Metric units and the German style work together: the same decimal comma appears.
        QVERIFY(metricText.contains(QRegularExpression(QStringLiteral("\nCircumference +1932,1 mm +1985,2 mm\n"))));
        // The comparison behind this CSV was made in the German style, yet its cells have decimal
        // points. A decimal comma would also be the field separator.
        QVERIFY(csv.contains(QStringLiteral("Tire Diameter,\"24.21\"\"\",\"24.88\"\"\",+2.7%,\"0.33\"\"\"\r\n")));
        QVERIFY(csv.contains(QStringLiteral("Circumference (mm),1932.1,1985.2,,\r\n")));
        QVERIFY(csv.contains(QStringLiteral("Final drive ratio,3.73,3.73,,\r\n")));
        QVERIFY(!json.contains(QStringLiteral("24,21")));
        QCOMPARE(json, englishJson);
        QCOMPARE(plain, englishPlain);
    }

    // With a catalogue installed, the text report speaks its language and the
    // JSON and the plain CSV stay in English, byte for byte.
    void jsonInEnglishWhateverTheLanguage()
    {
        // 87H has a lower load index than 91H, so the verdict includes the word LOWER, which is
        // translated separately.
        ComparisonInput in = input("P195/60R15 91H", "P205/55R16 87H");
        in.ratio = 3.73;
        // Computed and formatted before the catalogue is installed, as the English reference.
        const Comparison englishPair = computeComparison(in, fixtureData());
        const QString json = formatComparison(englishPair, ReportFormat::Json);
        const QString plain = comparisonPlainCsv(englishPair);
        // Makes sure that the JSON contains a translatable sentence; otherwise the comparison
        // below would prove little.
        QVERIFY(json.contains(QStringLiteral("Load and speed ratings of")));

        BracketTranslator catalogue;
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        installSourceLanguage();
        // Computed with the catalogue installed, so texts stored in the comparison are bracketed
        // too. The JSON has to return to English from there.
        const Comparison c = computeComparison(in, fixtureData());
        const QString text = formatComparison(c, ReportFormat::Text);
        const QString translatedJson = formatComparison(c, ReportFormat::Json);
        const QString translatedPlain = comparisonPlainCsv(c);
        // Removed before the outputs are checked, because a failing check leaves the test at once
        // and later tests expect English texts.
        QCoreApplication::removeTranslator(&catalogue);

        QVERIFY2(text.contains(QStringLiteral("[Revolutions per mile]")), qPrintable(text));
        // The nested brackets show that the sentence is put together from pieces that are
        // translated one by one.
        QVERIFY(text.contains(QStringLiteral("[Load and speed ratings of P205/55R16: [its load rating is [LOWER]")));
        // Byte for byte the same, the verdict sentence and the table labels included.
        QCOMPARE(translatedJson, json);
        QCOMPARE(translatedPlain, plain);
    }

    void exactFloats()
    {
        // exactFloat gives the double of the shortest decimal that reads back to the same float,
        // not the float's own value: 0.1f widened directly is 0.10000000149.
        QCOMPARE(exactFloat(631.9f), 631.9);
        QCOMPARE(exactFloat(0.1f), 0.1);
        // A computed value, rounded to single precision, comes back as the decimal one would write
        // by hand.
        QCOMPARE(exactFloat(float(201 * 0.90)), 180.9);
        QCOMPARE(exactFloat(615.0f), 615.0);
    }
};

// A core application is enough for these tests; it is also what installTranslator() works on.
QTEST_GUILESS_MAIN(TestComparisonReport)
#include "tst_comparisonreport.moc"
