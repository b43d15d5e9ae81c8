// SPDX-License-Identifier: GPL-3.0-or-later
#include "../tiresizes.h"
#include "sizes/tiresize.h"

#include <QTest>

using namespace Rimwise;
using Rimwise::TestSupport::flotation;
using Rimwise::TestSupport::metric;

// Checks the tire size model without a window: stepping through the width, series and rim lists,
// writing names and titles, working out dimensions and deciding whether a size can be selected.
// Sizes come from the metric() and flotation() helpers, and the tests that need tables build a
// small SizeData of their own, so no test depends on what another left behind. Qt Test runs each
// _data slot before the slot of the same name and calls the latter once per row. The metatype
// declaration lets a TireSize travel through those rows as a column.
Q_DECLARE_METATYPE(Rimwise::TireSize)

namespace {

// Holds two metric section widths and two flotation entries; the tests rely on everything else
// being absent.
SizeData fixtureData()
{
    SizeData data;
    // The table is indexed by width and series divided by 5, so 195/60 lands at 39, 12 and holds
    // 201 mm.
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    data.SectionWidthTable.set(285 / 5, 75 / 5, 290);
    // Each entry is section width in mm, diameter in mm, then rim in inches. Names are matched by
    // position, so entry 1 here must stay in step with the second name below.
    data.FlotationSizes[0] = {267, 787, 15};
    data.FlotationSizes[1] = {368, 1067, 20};
    data.FlotationNames << QStringLiteral("31x10.50R15LT") << QStringLiteral("42x14.50R20LT");
    return data;
}

} // namespace

class TestTireSize : public QObject
{
    Q_OBJECT

private slots:
    void listRanges()
    {
        // The window's three lists: 26 widths 145..395, 12 series 30..85, 13 rims 12..24.
        QCOMPARE(WidthRange.count(), 26);
        QCOMPARE(WidthRange.at(0), 145);
        // Widths go up by 10: 145 + 5 x 10 = 195.
        QCOMPARE(WidthRange.at(5), 195);
        QCOMPARE(WidthRange.at(25), 395);
        QCOMPARE(SeriesRange.count(), 12);
        // Series go up by 5: (60 - 30) / 5 = 6.
        QCOMPARE(SeriesRange.indexOf(60), 6);
        QCOMPARE(RimRange.count(), 13);
        QCOMPARE(RimRange.indexOf(15), 3);
        // 150 lies between the ends but off the step of 10, so being within the limits is not
        // enough.
        QVERIFY(!WidthRange.contains(150));
        QVERIFY(!WidthRange.contains(405));
        QVERIFY(!SeriesRange.contains(62));
        QVERIFY(!RimRange.contains(11));
        QCOMPARE(WidthRange.indexOf(200), -1);
    }

    void arrowSteps_data()
    {
        QTest::addColumn<int>("which");  // 0 width, 1 series, 2 rim
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        QTest::newRow("width up") << 0 << 195 << 1 << 205;
        QTest::newRow("width up at 395 stays") << 0 << 395 << 1 << 395;
        QTest::newRow("width down at 145 stays") << 0 << 145 << -1 << 145;
        QTest::newRow("series down") << 1 << 60 << -1 << 55;
        QTest::newRow("series up at 85 stays") << 1 << 85 << 1 << 85;
        QTest::newRow("rim up") << 2 << 23 << 1 << 24;
        QTest::newRow("rim down at 12 stays") << 2 << 12 << -1 << 12;
    }
    void arrowSteps()
    {
        QFETCH(int, which);
        QFETCH(int, value);
        QFETCH(int, direction);
        QFETCH(int, expected);
        // The order must match the numbers in the "which" column, since the row's value indexes
        // this array.
        const SizeRange ranges[] = {WidthRange, SeriesRange, RimRange};
        QCOMPARE(ranges[which].stepped(value, direction), expected);
    }

    void names_data()
    {
        QTest::addColumn<TireSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("originalTitle");
        QTest::addColumn<QString>("newTitle");
        QTest::newRow("passenger") << metric(TireKind::Passenger, 195, 60, 15) << "P195/60R15"
                                   << "Original:  P195/60R15" << "New:  P195/60R15";
        // Traction leaves no mark in the name, though it does change the diameter.
        QTest::newRow("light truck, traction") << metric(TireKind::LightTruck, 285, 75, 16, Tread::Traction)
                                               << "LT285/75R16" << "Original:  LT285/75R16" << "New:  LT285/75R16";
        QTest::newRow("flotation") << flotation(1) << "42x14.50R20LT" << "Original:  42x14.50R20LT"
                                   << "New:  42x14.50R20LT";
        // The fixture ends at index 1, so index 5 gives an empty name, and the title keeps its
        // prefix with both trailing blanks.
        QTest::newRow("flotation, no entry") << flotation(5) << "" << "Original:  " << "New:  ";
    }
    void names()
    {
        QFETCH(TireSize, size);
        QFETCH(QString, name);
        QFETCH(QString, originalTitle);
        QFETCH(QString, newTitle);
        const SizeData data = fixtureData();
        QCOMPARE(sizeName(size, data), name);
        QCOMPARE(sideTitle(Side::Original, size, true, data), originalTitle);
        QCOMPARE(sideTitle(Side::New, size, true, data), newTitle);
    }

    // The bare name has no P or LT prefix. The lowest int is written as a subtraction because
    // 2147483648 does not fit in an int.
    void metricNames()
    {
        QCOMPARE(metricName(195, 60, 15), QStringLiteral("195/60R15"));
        QCOMPARE(metricName(145, 30, 12), QStringLiteral("145/30R12"));
        QCOMPARE(metricName(395, 85, 24), QStringLiteral("395/85R24"));
        // Whatever numbers it is given, it writes them whole.
        QCOMPARE(metricName(-2147483647 - 1, 2147483647, 0), QStringLiteral("-2147483648/2147483647R0"));
    }

    void unknownTitles()
    {
        const SizeData data = fixtureData();
        // The false flag alone selects the unknown title, which has one blank after the colon
        // where the known titles have two.
        const TireSize size = metric(TireKind::Passenger, 145, 30, 12);
        QCOMPARE(sideTitle(Side::Original, size, false, data), QStringLiteral("Original: Unknown Size Selected"));
        QCOMPARE(sideTitle(Side::New, size, false, data), QStringLiteral("New: Unknown Size Selected"));
    }

    void dimensions()
    {
        const SizeData data = fixtureData();
        // 195/60R15: height 195 x 0.60 = 117, rim 15 x 25.4 = 381, diameter 2 x 117 + 381 = 615.
        const TireDimensions p = tireDimensions(metric(TireKind::Passenger, 195, 60, 15), data);
        QCOMPARE(p.SectionWidth, 201.0f);
        // QCOMPARE on floats allows a small relative error, so the product need not match the
        // literal to the last bit.
        QCOMPARE(p.TreadWidth, 180.9f);  // 201 x 0.90
        QCOMPARE(p.SectionHeight, 117.0f);
        QCOMPARE(p.RimDiameter, 381.0f);
        QCOMPARE(p.Diameter, 615.0f);
        // Traction adds 6 mm to the diameter only: 285 x 0.75 = 213.75, 2 x 213.75 + 406.4 = 833.9, + 6.
        const TireDimensions lt = tireDimensions(metric(TireKind::LightTruck, 285, 75, 16, Tread::Traction), data);
        QCOMPARE(lt.Diameter, 839.9f);
        QCOMPARE(lt.SectionWidth, 290.0f);
        // A flotation size reads its entry and keeps the previous section height.
        TireDimensions previous;
        // A flotation entry carries no section height, so a nonzero value is set here to show that
        // it passes through.
        previous.SectionHeight = 117;
        const TireDimensions f = tireDimensions(flotation(1), data, previous);
        QCOMPARE(f.Diameter, 1067.0f);
        QCOMPARE(f.SectionWidth, 368.0f);
        QCOMPARE(f.TreadWidth, 368.0f);
        QCOMPARE(f.RimDiameter, 508.0f);  // 20 x 25.4
        QCOMPARE(f.SectionHeight, 117.0f);
        // No section width known: unknown.
        QVERIFY(!tireDimensions(metric(TireKind::Passenger, 145, 30, 12), data).isKnown());
        // Index 7 is past the two entries and yields unknown dimensions.
        QVERIFY(!tireDimensions(flotation(7), data).isKnown());
    }

    void selectable_data()
    {
        QTest::addColumn<TireSize>("size");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("195/60R15") << metric(TireKind::Passenger, 195, 60, 15) << true;
        QTest::newRow("width 200") << metric(TireKind::Passenger, 200, 60, 15) << false;
        QTest::newRow("width 405") << metric(TireKind::Passenger, 405, 60, 15) << false;
        QTest::newRow("series 90") << metric(TireKind::Passenger, 195, 90, 15) << false;
        QTest::newRow("rim 25") << metric(TireKind::LightTruck, 195, 60, 25) << false;
        QTest::newRow("flotation 1") << flotation(1) << true;
        // Indexes start at 0, so with two entries 2 is the first one out of range.
        QTest::newRow("flotation 2 of 2") << flotation(2) << false;
        QTest::newRow("flotation -1") << flotation(-1) << false;
    }
    void selectable()
    {
        QFETCH(TireSize, size);
        QFETCH(bool, selectable);
        QCOMPARE(isSelectable(size, fixtureData()), selectable);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTireSize)
#include "tst_tiresize.moc"
