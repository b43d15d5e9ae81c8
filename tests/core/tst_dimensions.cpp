// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizes/tiredimensions.h"
#include "sizes/tiresize.h"
#include "sizes/sectionwidth.h"

#include <QTest>

using namespace Rimwise;

namespace {

// Builds the small data set the tests share. Section widths in mm sit in slots indexed by width /
// 5 and series / 5, so 195/60 lands in slot 39, 12. Slots not set here read as 0, which the lookup
// rows below rely on for unknown sizes.
SizeData fixtureData()
{
    SizeData data;
    data.SectionWidthTable.set(195 / 5, 60 / 5, 195);
    data.SectionWidthTable.set(195 / 5, 55 / 5, 200);
    data.SectionWidthTable.set(265 / 5, 70 / 5, 272);
    data.SectionWidthTable.set(235 / 5, 75 / 5, 240);
    data.SectionWidthTable.set(205 / 5, 65 / 5, 210);
    // Section width in mm, overall diameter in mm, rim in inches: flotationKeepsSectionHeight()
    // expects 267, 787 and 15 x 25.4 = 381 back from this entry.
    data.FlotationSizes[0] = {267, 787, 15};
    // The zero diameter is deliberate input for flotationEdges().
    data.FlotationSizes[1] = {318, 0, 17};
    data.FlotationNames << QStringLiteral("31x10.50R15LT") << QStringLiteral("35x12.50R17LT");
    return data;
}

TireSize metric(int width, int series, int rim, bool traction = false)
{
    TireSize size;
    size.kind = TireKind::LightTruck;
    size.width = width;
    size.series = series;
    size.rim = rim;
    size.tread = traction ? Tread::Traction : Tread::Highway;
    return size;
}

// The index is passed on unchecked, so flotationEdges() can ask for entries such as -1. The tread
// keeps its default, which must add no traction allowance for the 787 mm check to hold.
TireSize flotationEntry(int index)
{
    TireSize size;
    size.kind = TireKind::Flotation;
    size.flotationIndex = index;
    return size;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name, which then runs once per row.
class TestDimensions : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("width");
        QTest::addColumn<float>("sectionWidth");
        QTest::addColumn<float>("treadWidth");

        // Tread widths by hand: 195 x 0.90 = 175.5, 200 x 0.95 = 190, 272 x 0.85 = 231.2,
        // 240 x 0.80 = 192, 210 x 0.90 = 189.
        QTest::newRow("195/60: factor 0.90") << 60 << 195 << 195.0f << 175.5f;
        QTest::newRow("195/55: factor 0.95") << 55 << 195 << 200.0f << 190.0f;
        QTest::newRow("265/70: factor 0.85") << 70 << 265 << 272.0f << 231.2f;
        QTest::newRow("235/75: factor 0.80") << 75 << 235 << 240.0f << 192.0f;
        // The wrong factor would show: 210 x 0.85 = 178.5, not 189.
        QTest::newRow("205/65: factor 0.90, not 0.85") << 65 << 205 << 210.0f << 189.0f;
        QTest::newRow("table value 0") << 40 << 195 << 0.0f << 0.0f;
        // 62 / 5 = 12.4 rounds to slot 12, so the section width is found, but the tread factor
        // goes by the exact series and the tread width stays 0.
        QTest::newRow("series 62 reads series 60, has no factor") << 62 << 195 << 195.0f << 0.0f;
        QTest::newRow("width 150: slot never filled") << 60 << 150 << 0.0f << 0.0f;
        QTest::newRow("width 197 rounds to slot 39 (195)") << 60 << 197 << 195.0f << 175.5f;
        QTest::newRow("width 192.5 ties to even slot 38") << 60 << 193 << 195.0f << 175.5f;
        QTest::newRow("outside the table: unknown") << 60 << 500 << 0.0f << 0.0f;
        // -5 / 5 gives slot -1, which must be rejected and not read.
        QTest::newRow("negative series: unknown") << -5 << 195 << 0.0f << 0.0f;
    }

    void lookup()
    {
        QFETCH(int, series);
        QFETCH(int, width);
        QFETCH(float, sectionWidth);
        QFETCH(float, treadWidth);
        // Starting at -1 makes the zero rows meaningful: an output the lookup left unwritten would
        // fail against 0.
        float outSection = -1;
        float outTread = -1;
        LookupSectionWidth(qint16(series), qint16(width), outSection, outTread, fixtureData().SectionWidthTable);
        QCOMPARE(outSection, sectionWidth);
        QCOMPARE(outTread, treadWidth);
    }

    void metricSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("rim");
        QTest::addColumn<bool>("traction");
        QTest::addColumn<float>("diameter");
        QTest::addColumn<float>("rimDiameter");
        QTest::addColumn<float>("sectionHeight");
        QTest::addColumn<float>("sectionWidth");

        QTest::newRow("195/60R15 highway") << 195 << 60 << 15 << false << 615.0f << 381.0f << 117.0f << 195.0f;
        // The traction tread adds 6 mm to the diameter only, 615 + 6 = 621; the section height
        // stays at 195 x 0.60 = 117.
        QTest::newRow("195/60R15 traction") << 195 << 60 << 15 << true << 621.0f << 381.0f << 117.0f << 195.0f;
        // 265 x 0.70 = 185.5; 17 x 25.4 = 431.8; 2 x 185.5 + 431.8 = 802.8.
        QTest::newRow("265/70R17") << 265 << 70 << 17 << false << 802.8f << 431.8f << 185.5f << 272.0f;
        // Unknown size: no section width, but the other dimensions are computed.
        // 225 x 0.40 = 90; 18 x 25.4 = 457.2; 2 x 90 + 457.2 = 637.2.
        QTest::newRow("225/40R18 unknown") << 225 << 40 << 18 << false << 637.2f << 457.2f << 90.0f << 0.0f;
    }

    void metricSizes()
    {
        QFETCH(int, width);
        QFETCH(int, series);
        QFETCH(int, rim);
        QFETCH(bool, traction);
        const TireDimensions tire = tireDimensions(metric(width, series, rim, traction), fixtureData());
        QTEST(tire.Diameter, "diameter");
        QTEST(tire.RimDiameter, "rimDiameter");
        QTEST(tire.SectionHeight, "sectionHeight");
        QTEST(tire.SectionWidth, "sectionWidth");
        // The diameter alone, without the table and without the traction allowance.
        QFETCH(float, diameter);
        // metricDiameter() takes no tread, so the allowance comes off the expected value for
        // traction rows: 621 - 6 = 615.
        QCOMPARE(metricDiameter(width, series, rim),
                 traction ? diameter - TractionAllowanceMm : diameter);
    }

    // A flotation entry holds no section height, so tireDimensions() carries over the one in the
    // dimensions passed as its third argument: here 117 from the metric size, handed on through
    // each later call.
    void flotationKeepsSectionHeight()
    {
        const SizeData data = fixtureData();
        const TireDimensions start = tireDimensions(metric(195, 60, 15), data);
        QCOMPARE(start.SectionHeight, 117.0f);

        TireSize flotation = flotationEntry(0);
        const TireDimensions tire = tireDimensions(flotation, data, start);
        QCOMPARE(tire.SectionWidth, 267.0f);
        // With no series to pick a factor, a flotation size's tread width equals its section
        // width.
        QCOMPARE(tire.TreadWidth, 267.0f);
        QCOMPARE(tire.RimDiameter, 381.0f);  // 15 x 25.4
        QCOMPARE(tire.Diameter, 787.0f);
        QCOMPARE(tire.SectionHeight, 117.0f);

        flotation.tread = Tread::Traction;
        QCOMPARE(tireDimensions(flotation, data, tire).Diameter, 793.0f);
        // Recomputed from the inputs, never adjusted: highway again gives the entry's diameter.
        const TireDimensions traction = tireDimensions(flotation, data, tire);
        flotation.tread = Tread::Highway;
        QCOMPARE(tireDimensions(flotation, data, traction).Diameter, 787.0f);
    }

    void flotationEdges()
    {
        const SizeData data = fixtureData();
        QCOMPARE(tireDimensions(flotationEntry(1), data).Diameter, 0.0f);      // a data line with diameter 0
        // An index without an entry gives zeros, as an unknown metric size does for its section
        // width.
        QCOMPARE(tireDimensions(flotationEntry(-1), data).SectionWidth, 0.0f);  // no selection: unknown size
        QCOMPARE(tireDimensions(flotationEntry(41), data).SectionWidth, 0.0f);
    }
};

// The tests need no GUI, so this main creates only a QCoreApplication. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDimensions)
#include "tst_dimensions.moc"
