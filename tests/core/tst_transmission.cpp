// SPDX-License-Identifier: GPL-3.0-or-later
// The transmission: the gear list reader, engine and road speed in each gear,
// the crawl ratio, and the texts built on them. The expected figures are worked
// by hand for LT265/70R17 (802.8 mm) against 35x12.50R17LT (889 mm) on a 3.73
// final drive through 4.17 2.34 1.52 1.14 0.87 0.69 with a 2.72 low range:
//   rpm = speed x 1,609,344 mm / (pi x diameter) / 60 x gear x final drive.
#include "report/gearsreport.h"
#include "road/transmission.h"

#include <QtTest>

using namespace Rimwise;

namespace {

// Decodes a literal as UTF-8 into a real QString, so that the data rows hold exactly the type
// their QString columns declare and the lists of expected cells can be built in braces.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Both diameters in millimetres follow from the size names: 17 x 25.4 + 2 x 0.70 x 265 = 802.8,
// and 35 x 25.4 = 889.
constexpr double Original = 802.8;
constexpr double New = 889.0;
const QList<double> SixSpeed = {4.17, 2.34, 1.52, 1.14, 0.87, 0.69};

// Gives each test its own copy to change. Both final drives are equal, so original and new figures
// differ by the tire alone, by 802.8 / 889. The unit is left at its default, which the table and
// sentence tests rely on being mph.
Drivetrain workedDrivetrain()
{
    Drivetrain d;
    d.originalDiameterMm = Original;
    d.newDiameterMm = New;
    d.finalDrive = 3.73;
    d.newFinalDrive = 3.73;
    d.gears = SixSpeed;
    d.lowRange = 2.72;
    return d;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once for each
// row.
class TestTransmission : public QObject
{
    Q_OBJECT
private slots:
    void readsGearLists_data();
    void readsGearLists();
    void refusesBadGearLists_data();
    void refusesBadGearLists();
    void readsLowRange_data();
    void readsLowRange();
    void engineAndRoadSpeed_data();
    void engineAndRoadSpeed();
    void roadSpeedInvertsEngineSpeed();
    void unknownDiameterGivesNothing();
    void crawlRatioOfTheWorkedPair();
    void crawlRatioWithANewFinalDrive();
    void figuresOfEveryGear();
    void tableTexts();
    void metricTable();
    void sentences();
    void metricSentences();
    void germanNumbers();
    void chartLines();
    void presetsAreValidLists();
    void ordinals();
};

void TestTransmission::readsGearLists_data()
{
    // The column names and types must match the QFETCH lines of readsGearLists; a mismatch shows
    // up only when the test runs, not when it is compiled.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("ratios");
    QTest::newRow("blanks") << S("4.17 2.34 1.52 1.14 0.87 0.69") << SixSpeed;
    // A comma with blanks on either side, as in "1.52 ,1.14", is one separator and leaves no empty
    // gear between the two ratios.
    QTest::newRow("commas") << S("4.17,2.34, 1.52 ,1.14,0.87,0.69") << SixSpeed;
    QTest::newRow("tabs and semicolons") << S(" 4.17;\t2.34 ; 1.52\n1.14 0.87 0.69 ") << SixSpeed;
    QTest::newRow("one gear") << S("1") << QList<double>{1.0};
    // Both ends of the range are allowed: 8.00 and 0.40 themselves are read, while 8.01 and 0.39
    // are refused further down.
    QTest::newRow("limits") << S("8.00 0.40") << QList<double>{8.0, 0.4};
    QTest::newRow("ten gears") << S("4.7 2.99 2.15 1.8 1.52 1.28 1 0.85 0.69 0.64")
                               << QList<double>{4.7, 2.99, 2.15, 1.8, 1.52, 1.28, 1, 0.85, 0.69, 0.64};
    QTest::newRow("leading point") << S(".87 .69") << QList<double>{0.87, 0.69};
    // Nothing typed is a state of its own: there is no error, yet the result is not valid.
    // Separators alone, as in the next row, count as nothing typed.
    QTest::newRow("empty") << S("") << QList<double>{};
    QTest::newRow("blank") << S("   , ") << QList<double>{};
}

void TestTransmission::readsGearLists()
{
    QFETCH(QString, text);
    QFETCH(QList<double>, ratios);
    const GearRatios read = parseGearRatios(text);
    // The error is looked at first, so that a list wrongly refused fails with the reader's own
    // message instead of a bare difference between lists.
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.ratios, ratios);
    // An empty error does not mean there are gears: isValid() also needs at least one ratio, so
    // callers must not take the lack of an error for a usable list.
    QCOMPARE(read.isValid(), !ratios.isEmpty());
}

void TestTransmission::refusesBadGearLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");  // what the error must name
    QTest::newRow("a word") << S("4.17 second 1.52") << S("\"second\"");
    QTest::newRow("too high") << S("8.01 2.34") << S("8.01");
    QTest::newRow("too low") << S("4.17 0.39") << S("0.39");
    // A fault in the range is told by the gear's place, counted from 1, so the zero in second
    // place is "gear 2".
    QTest::newRow("zero") << S("4.17 0") << S("gear 2");
    QTest::newRow("negative") << S("-3.5") << S("\"-3.5\"");
    // The text looked for is not in the input: 0.40 comes from the allowed range that the message
    // quotes.
    QTest::newRow("decimal comma run together") << S("4,17 2,34") << S("0.40");  // read as 4 17 2 34: 17 is too high
    // Each of the eleven ratios lies within 0.40 to 8.00, so only their number can be at fault.
    // Ten gears are accepted above.
    QTest::newRow("eleven gears") << S("5 4 3 2.5 2 1.7 1.4 1.2 1 0.8 0.7") << S("11 gears");
    QTest::newRow("units") << S("4.17:1") << S("\"4.17:1\"");
}

void TestTransmission::refusesBadGearLists()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    const GearRatios read = parseGearRatios(text);
    QVERIFY(!read.isValid());
    // One bad entry refuses the whole list: "4.17 second 1.52" must not leave 4.17 behind as if it
    // were a one-gear transmission.
    QVERIFY(read.ratios.isEmpty());
    QVERIFY2(read.error.contains(named), qPrintable(read.error));
}

void TestTransmission::readsLowRange_data()
{
    // Three outcomes are told apart: left blank (valid, not given), typed and accepted (valid,
    // given) and refused (neither). In the first and last the ratio is 1.0, which changes nothing
    // when multiplied in.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("given");
    QTest::addColumn<double>("ratio");
    QTest::newRow("none") << S("") << true << false << 1.0;
    QTest::newRow("blank") << S("  ") << true << false << 1.0;
    QTest::newRow("2.72") << S("2.72") << true << true << 2.72;
    // A typed 1 gives the same ratio as an empty box but counts as given; the ratio alone cannot
    // tell the two apart.
    QTest::newRow("lowest") << S("1") << true << true << 1.0;
    QTest::newRow("highest") << S("5.00") << true << true << 5.0;
    QTest::newRow("above") << S("5.01") << false << false << 1.0;
    QTest::newRow("below") << S("0.9") << false << false << 1.0;
    QTest::newRow("word") << S("low") << false << false << 1.0;
}

void TestTransmission::readsLowRange()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, given);
    QFETCH(double, ratio);
    const LowRange read = parseLowRange(text);
    QCOMPARE(read.isValid(), valid);
    QCOMPARE(read.given, given);
    QCOMPARE(read.ratio, ratio);
    // The message must quote what was typed. It is compared trimmed, so blanks around the entry
    // need not appear in it.
    if (!valid)
        QVERIFY(read.error.contains(text.trimmed()));
}

void TestTransmission::engineAndRoadSpeed_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("speed");
    // The unit travels through the table as an int and is cast back to SpeedUnit in the test.
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("gear");
    QTest::addColumn<double>("rpm");
    // Worked by hand (see the top of the file).
    QTest::newRow("original, sixth, 70 mph") << Original << 70.0 << int(SpeedUnit::Mph) << 0.69 << 1916.0038;
    // Same speed and gear as the row above, so only the tire differs: 1916.0038 x 802.8 / 889 =
    // 1730.2225. A taller tire turns more slowly.
    QTest::newRow("new, sixth, 70 mph") << New << 70.0 << int(SpeedUnit::Mph) << 0.69 << 1730.2225;
    QTest::newRow("original, first, 30 mph") << Original << 30.0 << int(SpeedUnit::Mph) << 4.17 << 4962.5688;
    QTest::newRow("new, first, 30 mph") << New << 30.0 << int(SpeedUnit::Mph) << 4.17 << 4481.3838;
    QTest::newRow("original, fourth, 50 mph") << Original << 50.0 << int(SpeedUnit::Mph) << 1.14 << 2261.1225;
    // 110 km/h: 110 x 1,000,000 / (pi x 802.8) / 60 x 0.69 x 3.73.
    QTest::newRow("original, sixth, 110 km/h") << Original << 110.0 << int(SpeedUnit::Kmh) << 0.69 << 1870.8636;
}

void TestTransmission::engineAndRoadSpeed()
{
    QFETCH(double, diameter);
    QFETCH(double, speed);
    QFETCH(int, unit);
    QFETCH(double, gear);
    QFETCH(double, rpm);
    const double engine = gearEngineSpeed(diameter, speed, SpeedUnit(unit), gear, 3.73);
    // The hand figures are rounded to four decimals, so the tolerance is absolute. QCOMPARE's
    // relative tolerance for doubles is far finer and would reject a correct result.
    QVERIFY2(std::fabs(engine - rpm) < 0.0001, qPrintable(QString::number(engine, 'f', 6)));
}

void TestTransmission::roadSpeedInvertsEngineSpeed()
{
    // 2,000 rpm in sixth on the original tires: 73.0687 mph by hand; 3,000 rpm
    // in first on the new: 20.0831 mph.
    QVERIFY(std::fabs(gearRoadSpeed(Original, 2000, SpeedUnit::Mph, 0.69, 3.73) - 73.0687) < 0.0001);
    QVERIFY(std::fabs(gearRoadSpeed(New, 3000, SpeedUnit::Mph, 4.17, 3.73) - 20.0831) < 0.0001);
    // There and back in km/h, with a gear and final drive used nowhere above. No rounded hand
    // figure is involved, so the tolerance can be as tight as 1e-9.
    const double there = gearRoadSpeed(Original, 2500, SpeedUnit::Kmh, 1.52, 4.10);
    QVERIFY(std::fabs(gearEngineSpeed(Original, there, SpeedUnit::Kmh, 1.52, 4.10) - 2500) < 1e-9);
}

void TestTransmission::unknownDiameterGivesNothing()
{
    // A diameter or ratio of zero or less counts as unknown and gives exactly 0. Engine speed
    // divides by the diameter and road speed by the gearing, so without this rule infinities would
    // reach the texts.
    QCOMPARE(gearEngineSpeed(0, 70, SpeedUnit::Mph, 0.69, 3.73), 0.0);
    QCOMPARE(gearEngineSpeed(Original, 70, SpeedUnit::Mph, 0, 3.73), 0.0);
    QCOMPARE(gearRoadSpeed(-1, 2000, SpeedUnit::Mph, 0.69, 3.73), 0.0);
    QCOMPARE(effectiveCrawlRatio(4.17, 2.72, 3.73, Original, 0), 0.0);
    // The chart gets no points at all for an unknown diameter, rather than a flat line at 0 rpm.
    QVERIFY(gearLine(0, SpeedUnit::Mph, 1, 3.73).isEmpty());
}

void TestTransmission::crawlRatioOfTheWorkedPair()
{
    // 4.17 x 2.72 x 3.73 = 42.307152; on the new tires x 802.8 / 889 = 38.204929.
    QVERIFY(std::fabs(crawlRatio(4.17, 2.72, 3.73) - 42.307152) < 1e-9);
    // The tolerance is wider than for the plain product because 38.204929 is rounded to six
    // decimals, whereas 42.307152 is exact.
    QVERIFY(std::fabs(effectiveCrawlRatio(4.17, 2.72, 3.73, Original, New) - 38.204929) < 1e-6);
    // Without a low range the crawl ratio is first gear x final drive: 15.5541.
    QVERIFY(std::fabs(crawlRatio(4.17, 1.0, 3.73) - 15.5541) < 1e-9);
}

void TestTransmission::crawlRatioWithANewFinalDrive()
{
    // Regeared to 4.10: 4.17 x 2.72 x 4.10 x 802.8 / 889 = 41.994694.
    Drivetrain d = workedDrivetrain();
    // Only the new side is regeared. The original crawl ratio must stay at 42.307152, which shows
    // that the two final drives are not mixed up.
    d.newFinalDrive = 4.10;
    const GearsFigures figures = gearsFigures(d);
    QVERIFY(std::fabs(figures.crawl.original - 42.307152) < 1e-9);
    QVERIFY(std::fabs(figures.crawl.replacement - 41.994694) < 1e-6);
    // The new tires' engine speed goes through the new final drive: sixth at
    // 70 mph, 1730.2225 x 4.10 / 3.73 = 1901.8533.
    QVERIFY(std::fabs(figures.gears.last().engineSpeeds.last().replacement - 1901.8533) < 0.001);
    QVERIFY(std::fabs(figures.gears.last().engineSpeeds.last().original - 1916.0038) < 0.0001);
}

void TestTransmission::figuresOfEveryGear()
{
    const GearsFigures figures = gearsFigures(workedDrivetrain());
    QCOMPARE(figures.gears.size(), 6);
    // The list counts from 0 but the gear field from 1, so second gear is at index 1.
    const GearFigures &second = figures.gears.at(1);
    QCOMPARE(second.gear, 2);
    QCOMPARE(second.ratio, 2.34);
    // Three road speeds (30, 50 and 70 mph) and two engine speeds (2,000 and 3,000 rpm), in rising
    // order. Index 1 below therefore means 50 mph in the one list and 3,000 rpm in the other.
    QCOMPARE(second.engineSpeeds.size(), 3);
    QCOMPARE(second.roadSpeeds.size(), 2);
    // By hand: 50 mph in second, 4641.2514 and 4191.2223 rpm; 3,000 rpm in
    // second, 32.3189 and 35.7891 mph.
    QVERIFY(std::fabs(second.engineSpeeds.at(1).original - 4641.2514) < 0.0001);
    QVERIFY(std::fabs(second.engineSpeeds.at(1).replacement - 4191.2223) < 0.0001);
    QVERIFY(std::fabs(second.roadSpeeds.at(1).original - 32.3189) < 0.0001);
    QVERIFY(std::fabs(second.roadSpeeds.at(1).replacement - 35.7891) < 0.0001);

    // With no first gear there is nothing to multiply, so the crawl ratio is 0 even though the low
    // range and final drive are still set.
    Drivetrain none = workedDrivetrain();
    none.gears.clear();
    const GearsFigures empty = gearsFigures(none);
    QVERIFY(empty.gears.isEmpty());
    QCOMPARE(empty.crawl.original, 0.0);
}

void TestTransmission::tableTexts()
{
    // The expected list stands in parentheses because the preprocessor would otherwise take the
    // commas inside its braces as separating arguments of QCOMPARE. The header's seven columns
    // must keep the order of the cells in gearTableRows.
    QCOMPARE(gearTableHeader(SpeedUnit::Mph),
             (QStringList{S("Gear"), S("Ratio"), S("rpm at 30 mph"), S("rpm at 50 mph"), S("rpm at 70 mph"), S("mph at 2,000 rpm"),
                          S("mph at 3,000 rpm")}));
    const QList<QStringList> rows = gearTableRows(gearsFigures(workedDrivetrain()));
    QCOMPARE(rows.size(), 6);
    // Each cell reads original / new, with engine speeds in whole rpm and road speeds to one
    // decimal. The table has no upper limit: first gear at 70 mph is shown as 11,579 rpm, although
    // the chart line stops at 5,000.
    QCOMPARE(rows.first(), (QStringList{S("1st"), S("4.17"), S("4,963 / 4,481"), S("8,271 / 7,469"), S("11,579 / 10,457"),
                                        S("12.1 / 13.4"), S("18.1 / 20.1")}));
    QCOMPARE(rows.last(), (QStringList{S("6th"), S("0.69"), S("821 / 742"), S("1,369 / 1,236"), S("1,916 / 1,730"), S("73.1 / 80.9"),
                                       S("109.6 / 121.4")}));
}

void TestTransmission::metricTable()
{
    Drivetrain d = workedDrivetrain();
    d.unit = SpeedUnit::Kmh;
    const GearsFigures figures = gearsFigures(d);
    // Column 4 is the highest road speed and column 5 the first engine speed. Changing the unit
    // changes the speeds themselves, 70 mph becoming 110 km/h, not just the label.
    QCOMPARE(gearTableHeader(SpeedUnit::Kmh).at(4), QStringLiteral("rpm at 110 km/h"));
    QCOMPARE(gearTableHeader(SpeedUnit::Kmh).at(5), QStringLiteral("km/h at 2,000 rpm"));
    // 1870.8636 rpm by hand.
    QCOMPARE(gearTableRows(figures).last().at(4).section(QLatin1Char(' '), 0, 0), QStringLiteral("1,871"));
    // 2,000 rpm in sixth on the original: 73.0687 mph = 117.5925 km/h.
    QCOMPARE(gearTableRows(figures).last().at(5).section(QLatin1Char(' '), 0, 0), QStringLiteral("117.6"));
}

void TestTransmission::sentences()
{
    const GearsFigures figures = gearsFigures(workedDrivetrain());
    // 38.204929 / 42.307152 - 1 = -9.70%.
    QCOMPARE(crawlRatioSentence(figures),
             QStringLiteral("Crawl ratio (first gear \u00d7 low range 2.72 \u00d7 final drive): 42.31 on the original "
                            "tires, 38.20 on the new, referred to the original size (-9.7%)."));
    // The summary takes the last gear and the highest of the table's speeds, and rounds as the
    // table does: 1916.0038 becomes 1,916.
    QCOMPARE(gearChartSummary(figures),
             QStringLiteral("In sixth gear at 70 mph: 1,916 rpm on the original tires, 1,730 on the new."));
    // 60 x 889 / 802.8 = 66.44 mph.
    QCOMPARE(speedoChartSummary(Original, New, SpeedUnit::Mph),
             QStringLiteral("At an indicated 60 mph the new tires travel at 66.4 mph (+6.4 mph)."));

    Drivetrain direct = workedDrivetrain();
    // A low range of 1.0 drops out of the wording as well as the product. The expected text ends
    // in a blank after 15.55, so further decimals would fail.
    direct.lowRange = 1.0;
    QVERIFY(crawlRatioSentence(gearsFigures(direct)).startsWith(QStringLiteral("Crawl ratio (first gear \u00d7 final drive): 15.55 ")));
    // Without gears the sentences are empty, not filled with zeros, and so is the speedometer
    // sentence when a diameter is unknown.
    direct.gears.clear();
    QVERIFY(crawlRatioSentence(gearsFigures(direct)).isEmpty());
    QVERIFY(gearChartSummary(gearsFigures(direct)).isEmpty());
    QVERIFY(speedoChartSummary(0, New, SpeedUnit::Mph).isEmpty());
}

void TestTransmission::metricSentences()
{
    Drivetrain d = workedDrivetrain();
    d.unit = SpeedUnit::Kmh;
    // Sixth at 110 km/h: 1,870.86 rpm on the original tires, x 802.8 / 889 =
    // 1,689.44 on the new.
    QCOMPARE(gearChartSummary(gearsFigures(d)),
             QStringLiteral("In sixth gear at 110 km/h: 1,871 rpm on the original tires, 1,689 on the new."));
    // 100 x 889 / 802.8 = 110.74 km/h.
    QCOMPARE(speedoChartSummary(Original, New, SpeedUnit::Kmh),
             QStringLiteral("At an indicated 100 km/h the new tires travel at 110.7 km/h (+10.7 km/h)."));
}

// In German the table's numbers take the decimal comma and the point between
// thousands; what is typed back into the boxes and the CSV's numbers stay plain.
void TestTransmission::germanNumbers()
{
    setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
    // The number style is shared by the whole program. A failing QCOMPARE returns from the
    // function at once, so the guard is what puts the plain style back; otherwise the tests that
    // follow would run with German numbers.
    const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
    const GearsFigures figures = gearsFigures(workedDrivetrain());
    QCOMPARE(gearTableRows(figures).last(), (QStringList{S("6th"), S("0,69"), S("821 / 742"), S("1.369 / 1.236"),
                                                         S("1.916 / 1.730"), S("73,1 / 80,9"), S("109,6 / 121,4")}));
    QCOMPARE(gearTableHeader(SpeedUnit::Mph).at(5), S("mph at 2.000 rpm"));
    QCOMPARE(gearChartSummary(figures),
             QStringLiteral("In sixth gear at 70 mph: 1.916 rpm on the original tires, 1.730 on the new."));
    // The reader takes a comma as a separator, so a box filled with "4,17" would come back as the
    // two gears 4 and 17. This text therefore keeps the point in every language.
    QCOMPARE(gearRatiosText({4.17, 1.0, 0.7}), QStringLiteral("4.17 1.00 0.70"));
    // The range in the error keeps its points too, matching what the box accepts.
    QCOMPARE(parseGearRatios(S("4.17 9")).error, S("gear 2, 9, is outside 0.40 to 8.00"));

    // A comma separates the CSV's fields, so its numbers carry neither a decimal comma nor a
    // thousands mark: 1916 and not 1,916. Every row has five fields, and unused ones are left
    // empty.
    const QString csv = gearsCsv(figures);
    QVERIFY2(csv.contains(S("Gear 6 (0.69) rpm at 70 mph,1916,1730,,\r\n")), qPrintable(csv));
    QVERIFY2(csv.contains(S("Gear 6 (0.69) mph at 3000 rpm,109.6,121.4,,\r\n")), qPrintable(csv));
    QVERIFY2(csv.contains(S("Crawl ratio,42.31,38.20,-9.7%,")), qPrintable(csv));
}

void TestTransmission::chartLines()
{
    // Sixth on the original tires stays under 5,000 rpm to 80 mph:
    // 1916.0038 x 80 / 70 = 2189.7186 rpm.
    const QList<QPointF> sixth = gearLine(Original, SpeedUnit::Mph, 0.69, 3.73);
    // Engine speed is proportional to road speed, so the origin and one end point are enough. The
    // line ends at 80 mph or at 5,000 rpm, whichever comes first.
    QCOMPARE(sixth.size(), 2);
    QCOMPARE(sixth.first(), QPointF(0, 0));
    QCOMPARE(sixth.last().x(), 80.0);
    QVERIFY(std::fabs(sixth.last().y() - 2189.7186) < 0.001);
    // First reaches 5,000 rpm at 30 x 5000 / 4962.5688 = 30.2263 mph.
    const QList<QPointF> first = gearLine(Original, SpeedUnit::Mph, 4.17, 3.73);
    // First gear would pass 5,000 rpm long before 80 mph, so here the end point is fixed by the
    // engine speed and the road speed is worked back from it.
    QCOMPARE(first.last().y(), 5000.0);
    QVERIFY(std::fabs(first.last().x() - 30.2263) < 0.0001);
    // The speedometer lines: at 80 mph indicated, 80 x 889 / 802.8 = 88.5899.
    const QList<QPointF> actual = actualSpeedLine(Original, New, SpeedUnit::Mph);
    QVERIFY(std::fabs(actual.last().y() - 88.5899) < 0.0001);
    // Both speedometer lines have the indicated speed along x. This one is the plain diagonal, and
    // the axis ends at 130 in km/h instead of 80.
    QCOMPARE(indicatedSpeedLine(SpeedUnit::Kmh).last(), QPointF(130, 130));
}

void TestTransmission::presetsAreValidLists()
{
    QVERIFY(gearPresets().size() >= 3);
    QStringList names;
    for (const GearPreset &preset : gearPresets()) {
        // The presets are kept as text and go through the same reader as a typed list, so the
        // limits on range and number of gears hold for them too.
        const GearRatios read = parseGearRatios(preset.ratios);
        QVERIFY2(read.isValid(), qPrintable(preset.name + S(": ") + read.error));
        // Named by gear count and kind: the count is the list's.
        QVERIFY2(preset.name.startsWith(QString::number(read.ratios.size()) + QStringLiteral("-speed ")),
                 qPrintable(preset.name));
        // First gear is the lowest.
        QVERIFY(std::is_sorted(read.ratios.rbegin(), read.ratios.rend()));
        // The names are collected so that the set below can show them to be distinct: a repeated
        // name would make the set smaller than the list.
        names << preset.name;
    }
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

void TestTransmission::ordinals()
{
    // Only 1, 2 and 3 have endings of their own in this range. The gear reader stops at ten gears,
    // so 11th to 13th do not come up.
    QCOMPARE(gearOrdinal(1), QStringLiteral("1st"));
    QCOMPARE(gearOrdinal(2), QStringLiteral("2nd"));
    QCOMPARE(gearOrdinal(3), QStringLiteral("3rd"));
    QCOMPARE(gearOrdinal(4), QStringLiteral("4th"));
    QCOMPARE(gearOrdinal(10), QStringLiteral("10th"));
    // The word form is the one used within sentences, as in "In sixth gear at 70 mph"; the table
    // uses the short form.
    QCOMPARE(gearOrdinalWord(6), QStringLiteral("sixth"));
    QCOMPARE(gearOrdinalWord(10), QStringLiteral("tenth"));
    QCOMPARE(gearRatiosText({4.17, 1.0, 0.7}), QStringLiteral("4.17 1.00 0.70"));
}

// The APPLESS main creates no application object, so nothing tested here may need one. The moc
// output is included below because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestTransmission)
#include "tst_transmission.moc"
