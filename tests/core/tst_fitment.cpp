// SPDX-License-Identifier: GPL-3.0-or-later
// Wheels and fitment: the rim widths of a size, the section width on another
// rim, the wheel's spacings, the wheel reader, and the fitment of two tires on
// their wheels as every report gives it. Expected values are the published
// examples of tire makers' and retailers' tables, and cases worked by hand.

#include "fitment/fitment.h"
#include "report/comparisonreport.h"
#include "report/fitmentreport.h"
#include "sizes/sizename.h"
#include "table/numberformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

using namespace Rimwise;

namespace {

// Section widths 221 mm (215/60) and 245 mm (235/55), as the shipped table
// has them; two flotation sizes on 15-inch rims.
SizeData fixtureData()
{
    SizeData data;
    data.SectionWidthTable.set(215 / 5, 60 / 5, 221);
    data.SectionWidthTable.set(235 / 5, 55 / 5, 245);
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    data.FlotationSizes[0] = {318, 838, 15};
    data.FlotationSizes[1] = {267, 787, 15};
    data.FlotationNames << QStringLiteral("33x12.50R15LT") << QStringLiteral("31x10.50R15LT");
    return data;
}

TireSize size(const char *name, const SizeData &data = fixtureData())
{
    const SizeNameResult result = parseSizeName(QString::fromLatin1(name), data);
    if (result.error == SizeNameError::Syntax)
        qFatal("fixture size name does not read: %s", qPrintable(result.message));
    return result.size;
}

// The issue's pair: P215/60R16 on 6.5x16 +45 against P235/55R17 on 7.5x17 +40.
ComparisonInput issuePair()
{
    ComparisonInput input;
    input.original = size("P215/60R16");
    input.newer = size("P235/55R17");
    input.wheelsInUse = true;
    input.originalWheel = WheelEntry{6.5, 45};
    input.newWheel = WheelEntry{7.5, 40};
    return input;
}

// A table of texts written as literals.
QList<QStringList> texts(std::initializer_list<std::initializer_list<const char *>> rows)
{
    QList<QStringList> out;
    for (const auto &row : rows) {
        QStringList cells;
        for (const char *cell : row)
            cells << QString::fromUtf8(cell);
        out << cells;
    }
    return out;
}

} // namespace

class TestFitment : public QObject
{
    Q_OBJECT

private slots:
    // Published measuring rims, and the flotation approximation's four sizes.
    void measuringRim_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("measuring");
        const struct { const char *name; double rim; } published[] = {
            {"P175/75R14", 5.0}, {"P195/75R15", 5.5}, {"P215/75R15", 6.0}, {"P225/75R15", 6.0},
            {"P235/75R15", 6.5}, {"P225/70R15", 6.5}, {"P225/65R16", 6.5}, {"P225/60R15", 6.5},
            {"P225/55R15", 7.0}, {"P225/50R15", 7.0}, {"P225/45R17", 7.5}, {"P225/40R18", 8.0},
            {"235/45R17", 8.0},  {"P205/60R15", 6.0},
        };
        for (const auto &row : published)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.rim;
    }
    void measuringRim()
    {
        QFETCH(QString, name);
        QFETCH(double, measuring);
        const auto widths = rimWidths(size(name.toLatin1().constData()), fixtureData());
        QVERIFY(widths);
        QCOMPARE(widths->measuringIn, measuring);
    }

    // 0.80 x the nominal width to the nearest half inch: 8.4 -> 8.5, 9.2 -> 9.0,
    // 10.0, 10.8 -> 11.0.
    void flotationMeasuringRim_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("measuring");
        QTest::newRow("10.50") << 10.50 << 8.5;
        QTest::newRow("11.50") << 11.50 << 9.0;
        QTest::newRow("12.50") << 12.50 << 10.0;
        QTest::newRow("13.50") << 13.50 << 11.0;
    }
    void flotationMeasuringRim()
    {
        QFETCH(double, width);
        QFETCH(double, measuring);
        QCOMPARE(flotationRimWidths(width).measuringIn, measuring);
    }

    // Published approved ranges, and the two low-series ranges the rule states.
    void approvedRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("narrowest");
        QTest::addColumn<double>("widest");
        QTest::newRow("P195/65R15") << "P195/65R15" << 5.5 << 7.0;
        QTest::newRow("P205/60R15") << "P205/60R15" << 5.5 << 7.5;
        QTest::newRow("33x12.50R15LT") << "33x12.50R15LT" << 8.5 << 11.0;
        QTest::newRow("31x10.50R15LT") << "31x10.50R15LT" << 7.0 << 9.0;
        // 225/45: measuring 7.5; 0.90 x 8.86 = 7.97 -> 8.0 is less than 7.5 + 1.
        QTest::newRow("225/45R17") << "P225/45R17" << 7.0 << 8.5;
        // 235/45: measuring 8.0; 0.90 x 9.25 = 8.33 -> 8.5, less than 8.0 + 1.
        QTest::newRow("235/45R17") << "235/45R17" << 7.5 << 9.0;
    }
    void approvedRange()
    {
        QFETCH(QString, name);
        QFETCH(double, narrowest);
        QFETCH(double, widest);
        const auto widths = rimWidths(size(name.toLatin1().constData()), fixtureData());
        QVERIFY(widths);
        QCOMPARE(widths->narrowestIn, narrowest);
        QCOMPARE(widths->widestIn, widest);
    }

    // The published example: P205/60R15, 8.23" wide on its 6.0" measuring rim.
    void sectionWidthOnRim_data()
    {
        QTest::addColumn<double>("rim");
        QTest::addColumn<double>("sectionWidthIn");
        QTest::newRow("5.5") << 5.5 << 8.03;
        QTest::newRow("6.0") << 6.0 << 8.23;
        QTest::newRow("6.5") << 6.5 << 8.43;
        QTest::newRow("7.0") << 7.0 << 8.63;
        QTest::newRow("7.5") << 7.5 << 8.83;
    }
    void sectionWidthOnRim()
    {
        QFETCH(double, rim);
        QFETCH(double, sectionWidthIn);
        const double mm = sectionWidthOnRimMm(8.23 * 25.4, 6.0, rim);
        QVERIFY2(std::abs(mm / 25.4 - sectionWidthIn) < 1e-9, qPrintable(QString::number(mm / 25.4, 'f', 6)));
    }

    // Backspacing (width + 1) / 2 + offset / 25.4, front spacing the rest of
    // width + 1.
    void spacings_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("backspacing");
        QTest::addColumn<double>("frontSpacing");
        // 8 / 2 + 35 / 25.4 = 4 + 1.377953 = 5.377953; 8 - 5.377953 = 2.622047.
        QTest::newRow("7x15 +35") << 7.0 << 35.0 << 5.377953 << 2.622047;
        // 10 / 2 - 12 / 25.4 = 5 - 0.472441 = 4.527559; 10 - 4.527559 = 5.472441.
        QTest::newRow("9x17 -12") << 9.0 << -12.0 << 4.527559 << 5.472441;
        // Zero offset: the mounting face in the middle, 4.25 each way.
        QTest::newRow("7.5x17 0") << 7.5 << 0.0 << 4.25 << 4.25;
    }
    void spacings()
    {
        QFETCH(double, width);
        QFETCH(double, offset);
        QFETCH(double, backspacing);
        QFETCH(double, frontSpacing);
        const Wheel wheel{width, 15, offset};
        QVERIFY(std::abs(backspacingIn(wheel) - backspacing) < 5e-7);
        QVERIFY(std::abs(frontSpacingIn(wheel) - frontSpacing) < 5e-7);
        // Typing the backspacing gives the offset back.
        QVERIFY(std::abs(offsetForBackspacing(width, backspacingIn(wheel)) - offset) < 1e-9);
    }

    void readWheel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("tireRim");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("offset");
        QTest::newRow("7x15+35") << "7x15+35" << 15.0 << true << 7.0 << 35.0;
        QTest::newRow("7Jx15 ET35") << "7Jx15 ET35" << 15.0 << true << 7.0 << 35.0;
        QTest::newRow("15x7 +35, diameter first") << "15x7 +35" << 15.0 << true << 7.0 << 35.0;
        QTest::newRow("17x9-12") << "17x9-12" << 17.0 << true << 9.0 << -12.0;
        QTest::newRow("8.5x17 ET20") << "8.5x17 ET20" << 17.0 << true << 8.5 << 20.0;
        QTest::newRow("lower case, blanks, mm") << " 6.5 x 16 et 45 mm " << 16.0 << true << 6.5 << 45.0;
        QTest::newRow("ET with a sign") << "7X15 ET-5" << 15.0 << true << 7.0 << -5.0;
        QTest::newRow("zero offset") << "8x16 ET0" << 16.0 << true << 8.0 << 0.0;
        QTest::newRow("the range's ends") << "7x15-100" << 15.0 << true << 7.0 << -100.0;
        // 3.5 in is 4.5 in across: the face lies at most 57.15 mm from the centre line.
        QTest::newRow("narrowest, face at its edge") << "3.5x15-57.15" << 15.0 << true << 3.5 << -57.15;
        QTest::newRow("face outside a narrow wheel") << "3.5x15-60" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("face outside, found by the fuzzer") << "17x6-96" << 17.0 << false << 0.0 << 0.0;
        QTest::newRow("widest, offset +100") << "16x20+100" << 20.0 << true << 16.0 << 100.0;
        QTest::newRow("width equal to the diameter") << "15x15+0" << 15.0 << true << 15.0 << 0.0;

        QTest::newRow("empty") << "" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("letters") << "wheel" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("no offset") << "7x15" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("offset without sign or ET") << "7x15 35" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("another diameter") << "7x16+35" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("too narrow") << "3x15+0" << 15.0 << false << 0.0 << 0.0;
        // 17 inches, the widest approved rim of 44x19.50R20LT, is the widest read.
        QTest::newRow("widest") << "17x15+0" << 15.0 << true << 17.0 << 0.0;
        QTest::newRow("too wide") << "17.5x15+0" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("not a half inch") << "7.25x15+0" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("offset too high") << "7x15+101" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("offset too low") << "7x15 ET-100.5" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("two signs") << "7x15+-35" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("trailing words") << "7x15+35 chrome" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("double x") << "7xx15+35" << 15.0 << false << 0.0 << 0.0;
        QTest::newRow("not a number") << "nanx15+35" << 15.0 << false << 0.0 << 0.0;
    }
    void readWheel()
    {
        QFETCH(QString, text);
        QFETCH(double, tireRim);
        QFETCH(bool, ok);
        QFETCH(double, width);
        QFETCH(double, offset);
        const WheelReading reading = Rimwise::readWheel(text, tireRim);
        QCOMPARE(reading.wheel.has_value(), ok);
        QCOMPARE(reading.message.isEmpty(), ok);
        if (!ok) {
            // The message names what was given.
            QVERIFY2(reading.message.contains(QLatin1Char('"') + text + QLatin1Char('"')), qPrintable(reading.message));
            return;
        }
        QCOMPARE(reading.wheel->rimWidthIn, width);
        QCOMPARE(reading.wheel->rimDiameterIn, tireRim);
        QCOMPARE(reading.wheel->offsetMm, offset);
    }

    // The reports' name of a wheel, which reads back to the wheel.
    void wheelName_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("name");
        QTest::newRow("positive") << 6.5 << 45.0 << "6.5x16 +45";
        QTest::newRow("negative") << 9.0 << -12.0 << "9x16 -12";
        QTest::newRow("zero") << 8.5 << 0.0 << "8.5x16 ET0";
        QTest::newRow("a fraction") << 7.0 << 31.75 << "7x16 +31.8";
        // A 3.5-inch rim takes offsets up to (3.5 + 1) / 2 x 25.4 = 57.15 mm either
        // way: at that limit the tenth is taken toward zero, so the name reads back.
        QTest::newRow("at a narrow rim's limit, negative") << 3.5 << -57.15 << "3.5x16 -57.1";
        QTest::newRow("at a narrow rim's limit, positive") << 3.5 << 57.15 << "3.5x16 +57.1";
    }
    void wheelName()
    {
        QFETCH(double, width);
        QFETCH(double, offset);
        QFETCH(QString, name);
        QCOMPARE(Rimwise::wheelName(Wheel{width, 16, offset}), name);
        const WheelReading again = Rimwise::readWheel(name, 16);
        QVERIFY2(again.wheel, qPrintable(again.message));
        QCOMPARE(again.wheel->rimWidthIn, width);
        // Written to a tenth of a millimetre.
        QVERIFY(std::abs(again.wheel->offsetMm - offset) <= 0.05 + 1e-9);
    }

    // The window's fields: a number in the field's range, else nothing.
    void fields()
    {
        QCOMPARE(readRimWidthField(u" 7 "), std::optional<double>(7.0));
        QCOMPARE(readRimWidthField(u"6.5"), std::optional<double>(6.5));
        QCOMPARE(readRimWidthField(u"17"), std::optional<double>(17.0));
        for (const char *bad : {"", " ", "abc", "3", "17.5", "7.25", "7,5", "nan", "inf", "1e400", "-7"})
            QVERIFY2(!readRimWidthField(QString::fromLatin1(bad)), bad);
        QCOMPARE(readOffsetField(u"-100"), std::optional<double>(-100.0));
        QCOMPARE(readOffsetField(u"+45"), std::optional<double>(45.0));
        QCOMPARE(readOffsetField(u"12.5"), std::optional<double>(12.5));
        for (const char *bad : {"", "x", "100.5", "-101", "45mm", "nan"})
            QVERIFY2(!readOffsetField(QString::fromLatin1(bad)), bad);
        // On a 6.5-inch rim the face lies 3.75 in from the inner edge at offset
        // 0: a backspacing of 5 in is (5 - 3.75) x 25.4 = 31.75 mm of offset.
        const auto offset = readBackspacingField(u"5", 6.5);
        QVERIFY(offset);
        QVERIFY(std::abs(*offset - 31.75) < 1e-9);
        // 8 in on that rim would be (8 - 3.75) x 25.4 = 107.95 mm, beyond +100.
        QVERIFY(!readBackspacingField(u"8", 6.5));
        QVERIFY(!readBackspacingField(u"", 6.5));
        QVERIFY(!readBackspacingField(u"5", 7.25));
        // Never outside the wheel: on 3.5 in (4.5 across) from 0 to 4.5 in.
        QVERIFY(!readBackspacingField(u"4.6", 3.5));
        QVERIFY(readBackspacingField(u"4.5", 3.5));
        QCOMPARE(backspacingRangeText(3.5), QStringLiteral("0.00 to 4.50 inches"));
        // 57.15 mm to the tenth the field takes.
        QCOMPARE(offsetRangeText(3.5), QStringLiteral("-57.1 to +57.1 mm"));
        QCOMPARE(offsetRangeText(8), QStringLiteral("-100 to +100 mm"));
    }

    // A rim width of 0 stands for the measuring rim.
    void entryOfMeasuringRim()
    {
        const SizeData data = fixtureData();
        const auto wheel = wheelForEntry(WheelEntry{0, 30}, size("P215/60R16"), data);
        QVERIFY(wheel);
        QCOMPARE(wheel->rimWidthIn, 6.5);
        QCOMPARE(wheel->rimDiameterIn, 16.0);
        QCOMPARE(wheel->offsetMm, 30.0);
        const auto flotation = wheelForEntry(WheelEntry{0, 0}, size("33x12.50R15LT"), data);
        QVERIFY(flotation);
        QCOMPARE(flotation->rimWidthIn, 10.0);
        QCOMPARE(flotation->rimDiameterIn, 15.0);
        QVERIFY(!wheelForEntry(WheelEntry{7, 101}, size("P215/60R16"), data));
        QVERIFY(!wheelForEntry(WheelEntry{2, 0}, size("P215/60R16"), data));
    }

    // The verdict at and beyond the ends of 215/60R16's 6.0 to 7.5 inches.
    void verdict_data()
    {
        QTest::addColumn<double>("rim");
        QTest::addColumn<QString>("text");
        QTest::newRow("5.5") << 5.5 << "narrower than approved";
        QTest::newRow("6.0") << 6.0 << "within the approved range";
        QTest::newRow("7.5") << 7.5 << "within the approved range";
        QTest::newRow("8.0") << 8.0 << "wider than approved";
    }
    void verdict()
    {
        QFETCH(double, rim);
        QFETCH(QString, text);
        const SizeData data = fixtureData();
        const TireSize tire = size("P215/60R16");
        const FitmentSide side = fitmentSide(tire, tireDimensions(tire, data), Wheel{rim, 16, 0}, data);
        QVERIFY(side.verdict);
        QCOMPARE(rimVerdictText(*side.verdict), text);
        QCOMPARE(side.rimOk(), text.startsWith(QLatin1String("within")));
    }

    // The issue's pair worked by hand.
    //
    // P215/60R16: nominal 215 / 25.4 = 8.46 in; series 60: x 0.75 = 6.35 -> a
    // measuring rim of 6.5 in; approved 6.0 to max(0.90 x 8.46 = 7.62 -> 7.5,
    // 6.5 + 1) = 7.5 in. On 6.5x16 +45: backspacing 7.5 / 2 + 45 / 25.4 =
    // 3.75 + 1.7717 = 5.5217 in (140.25 mm), front spacing 7.5 - 5.5217 =
    // 1.9783 in (50.25 mm). On its measuring rim the section width is the
    // table's 221 mm: inner sidewall 45 + 110.5 = 155.5 mm, outer 110.5 - 45
    // = 65.5 mm.
    //
    // P235/55R17: nominal 9.25 in; series 55: x 0.80 = 7.40 -> 7.5 in;
    // approved 7.0 to max(0.90 x 9.25 = 8.33 -> 8.5, 8.5) = 8.5 in. On 7.5x17
    // +40: backspacing 4.25 + 1.5748 = 5.8248 in (147.95 mm), front spacing
    // 8.5 - 5.8248 = 2.6752 in (67.95 mm); 245 mm wide: inner 40 + 122.5 =
    // 162.5 mm, outer 122.5 - 40 = 82.5 mm.
    //
    // Change: inner 162.5 - 155.5 = +7.0 mm (0.28 in) closer to the
    // suspension; outer 82.5 - 65.5 = +17.0 mm (0.67 in) toward the fender;
    // track -2 x (40 - 45) = +10 mm; scrub radius +5 mm.
    void issuePairJson()
    {
        const Comparison comparison = computeComparison(issuePair(), fixtureData());
        const QJsonObject root = QJsonDocument::fromJson(formatComparison(comparison, ReportFormat::Json).toUtf8()).object();
        const QJsonObject fitment = root.value(QLatin1String("fitment")).toObject();
        const QJsonObject original = fitment.value(QLatin1String("original")).toObject();
        const QJsonObject newer = fitment.value(QLatin1String("new")).toObject();
        const QJsonObject change = fitment.value(QLatin1String("change")).toObject();
        const auto near = [](const QJsonObject &o, const char *key, double expected) {
            const QJsonValue v = o.value(QLatin1String(key));
            if (!v.isDouble() || std::abs(v.toDouble() - expected) > 5e-5)
                qWarning("%s: %s, expected %g", key, qPrintable(QString::number(v.toDouble(), 'g', 12)), expected);
            return v.isDouble() && std::abs(v.toDouble() - expected) <= 5e-5;
        };
        QVERIFY(near(original, "rim_width_in", 6.5));
        QVERIFY(near(original, "rim_diameter_in", 16));
        QVERIFY(near(original, "offset_mm", 45));
        QVERIFY(near(original, "backspacing_in", 5.521654));
        QVERIFY(near(original, "front_spacing_in", 1.978346));
        QVERIFY(near(original, "measuring_rim_in", 6.5));
        QVERIFY(near(original, "approved_rim_min_in", 6.0));
        QVERIFY(near(original, "approved_rim_max_in", 7.5));
        QCOMPARE(original.value(QLatin1String("rim_ok")), QJsonValue(true));
        QVERIFY(near(original, "section_width_on_rim_mm", 221));
        QVERIFY(near(original, "inner_sidewall_mm", 155.5));
        QVERIFY(near(original, "outer_sidewall_mm", 65.5));

        QVERIFY(near(newer, "rim_width_in", 7.5));
        QVERIFY(near(newer, "rim_diameter_in", 17));
        QVERIFY(near(newer, "offset_mm", 40));
        QVERIFY(near(newer, "backspacing_in", 5.824803));
        QVERIFY(near(newer, "front_spacing_in", 2.675197));
        QVERIFY(near(newer, "measuring_rim_in", 7.5));
        QVERIFY(near(newer, "approved_rim_min_in", 7.0));
        QVERIFY(near(newer, "approved_rim_max_in", 8.5));
        QCOMPARE(newer.value(QLatin1String("rim_ok")), QJsonValue(true));
        QVERIFY(near(newer, "section_width_on_rim_mm", 245));
        QVERIFY(near(newer, "inner_sidewall_mm", 162.5));
        QVERIFY(near(newer, "outer_sidewall_mm", 82.5));

        QVERIFY(near(change, "inner_mm", 7));
        QVERIFY(near(change, "outer_mm", 17));
        // 147.95 - 140.25 and 67.95 - 50.25 mm: the wheel's own edges.
        QVERIFY(near(change, "backspacing_mm", 7.7));
        QVERIFY(near(change, "front_spacing_mm", 17.7));
        // 155.5 - 245 / 2 = 33 mm keeps the inner sidewall where it was.
        QVERIFY(near(change, "offset_keeping_inner_mm", 33));
        QVERIFY(near(change, "track_mm", 10));
        QVERIFY(near(change, "scrub_radius_mm", 5));
        QCOMPARE(original.size(), 12);
        QCOMPARE(newer.size(), 12);
        QCOMPARE(change.size(), 7);
    }

    // The text, CSV and Markdown formats carry the same figures, each once in
    // millimetres with inches beside it.
    void issuePairFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("text") << int(ReportFormat::Text);
        QTest::newRow("csv") << int(ReportFormat::Csv);
        QTest::newRow("markdown") << int(ReportFormat::Markdown);
    }
    void issuePairFormats()
    {
        QFETCH(int, format);
        const QString out = formatComparison(computeComparison(issuePair(), fixtureData()), ReportFormat(format));
        for (const char *figure : {"6.5x16 +45", "7.5x17 +40", "6.0 to 7.5 in", "7.0 to 8.5 in",
                                   "within the approved range", "140.3 mm (5.52 in)", "50.3 mm (1.98 in)",
                                   "148.0 mm (5.82 in)", "68.0 mm (2.68 in)", "221.0 mm (8.70 in)",
                                   "245.0 mm (9.65 in)", "155.5 mm (6.12 in)", "65.5 mm (2.58 in)",
                                   "162.5 mm (6.40 in)", "82.5 mm (3.25 in)", "+7.0 mm (+0.28 in)",
                                   "+17.0 mm (+0.67 in)", "+10.0 mm (+0.39 in)", "+5.0 mm (+0.20 in)",
                                   "Closer to the suspension by", "Further out toward the fender by"})
            QVERIFY2(out.contains(QLatin1String(figure)), figure);
        QVERIFY(out.contains(QLatin1String("approximation")));
    }

    // Without wheels the reports carry no fitment at all.
    void noWheelsNoFitment()
    {
        ComparisonInput input = issuePair();
        input.wheelsInUse = false;
        const Comparison comparison = computeComparison(input, fixtureData());
        QVERIFY(!comparison.fitment);
        QVERIFY(!comparisonJson(comparison).contains(QLatin1String("fitment")));
        QVERIFY(!formatComparison(comparison, ReportFormat::Text).contains(QLatin1String("Backspacing")));
        QVERIFY(!comparisonPlainCsv(comparison).contains(QLatin1String("Backspacing")));
    }

    // The plain CSV: the figures as plain numbers under their unit's column.
    void plainCsv()
    {
        const QString csv = comparisonPlainCsv(computeComparison(issuePair(), fixtureData()));
        const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        const QStringList header = lines.at(0).split(QLatin1Char(','));
        const QStringList original = lines.at(1).split(QLatin1Char(','));
        const QStringList newer = lines.at(2).split(QLatin1Char(','));
        QCOMPARE(original.size(), header.size());
        QCOMPARE(newer.size(), header.size());
        const auto field = [&](const QStringList &record, const char *column) {
            return record.value(header.indexOf(QLatin1String(column)));
        };
        QCOMPARE(field(original, "Backspacing (in)"), QStringLiteral("5.52"));
        QCOMPARE(field(newer, "Front spacing (in)"), QStringLiteral("2.68"));
        QCOMPARE(field(original, "Inner sidewall from the mounting face (mm)"), QStringLiteral("155.5"));
        QCOMPARE(field(newer, "Outer sidewall from the mounting face (mm)"), QStringLiteral("82.5"));
        QCOMPARE(field(newer, "Closer to the suspension by (mm)"), QStringLiteral("7.0"));
        QCOMPARE(field(newer, "Further out toward the fender by (mm)"), QStringLiteral("17.0"));
        QCOMPARE(field(newer, "Track width change (mm)"), QStringLiteral("10.0"));
        QCOMPARE(field(original, "Track width change (mm)"), QString());
    }

    // A wider rim and less offset for the same tire: 215/60R16 on 8x16 +20
    // against 6.5x16 +45. On 8 in the tire is 221 + 0.4 x 1.5 x 25.4 = 236.24
    // mm wide: inner 20 + 118.12 = 138.12 mm, outer 118.12 - 20 = 98.12 mm.
    // Change: inner 138.12 - 155.5 = -17.38 mm (further from the strut), outer
    // 98.12 - 65.5 = +32.62 mm; track -2 x (20 - 45) = +50 mm, scrub +25 mm;
    // 8 in is wider than the approved 7.5.
    void widerRimLessOffset()
    {
        ComparisonInput input = issuePair();
        input.newer = input.original;
        input.newWheel = WheelEntry{8, 20};
        const Comparison c = computeComparison(input, fixtureData());
        QVERIFY(c.fitment && c.fitment->change && c.fitment->newer);
        const FitmentSide &side = *c.fitment->newer;
        QCOMPARE(side.verdict, std::optional(RimVerdict::Wider));
        QVERIFY(std::abs(*side.sectionWidthMm - 236.24) < 1e-4);
        QVERIFY(std::abs(*side.innerSidewallMm - 138.12) < 1e-4);
        QVERIFY(std::abs(*side.outerSidewallMm - 98.12) < 1e-4);
        QVERIFY(std::abs(*c.fitment->change->innerMm + 17.38) < 1e-4);
        QVERIFY(std::abs(*c.fitment->change->outerMm - 32.62) < 1e-4);
        QCOMPARE(c.fitment->change->trackMm, 50.0);
        QCOMPARE(c.fitment->change->scrubRadiusMm, 25.0);
        const QString text = formatComparison(c, ReportFormat::Text);
        QVERIFY(text.contains(QLatin1String("-17.4 mm (-0.68 in)")));
        QVERIFY(text.contains(QLatin1String("wider than approved")));
    }

    // Equal wheels change neither track nor scrub radius, and no figure reads
    // as a negative zero.
    void sameWheels()
    {
        ComparisonInput input = issuePair();
        input.newer = input.original;
        input.newWheel = input.originalWheel;
        const Comparison c = computeComparison(input, fixtureData());
        QVERIFY(c.fitment && c.fitment->change);
        QVERIFY(!std::signbit(c.fitment->change->trackMm));
        QVERIFY(!std::signbit(c.fitment->change->scrubRadiusMm));
        const QString text = formatComparison(c, ReportFormat::Text);
        QVERIFY(text.contains(QLatin1String("0.0 mm (0.00 in)")));
        QVERIFY(!text.contains(QLatin1String("-0.0")));
        QVERIFY(!text.contains(QLatin1String("+0.0")));
    }

    // A side that cannot be worked out (an unknown size) leaves its sidewall
    // figures and the sidewall changes empty, never a number; the table then
    // shows nothing there.
    void unknownSize()
    {
        ComparisonInput input = issuePair();
        input.newer = size("P255/35R17");  // no section width in the fixture
        input.newWheel = WheelEntry{9, 40};
        const Comparison c = computeComparison(input, fixtureData());
        QVERIFY(c.fitment && c.fitment->newer && c.fitment->change);
        QVERIFY(!c.fitment->newer->sectionWidthMm);
        QVERIFY(!c.fitment->change->innerMm);
        const QJsonObject json = fitmentJson(*c.fitment);
        QVERIFY(json.value(QLatin1String("new")).toObject().value(QLatin1String("inner_sidewall_mm")).isNull());
        QVERIFY(json.value(QLatin1String("change")).toObject().value(QLatin1String("inner_mm")).isNull());
        QVERIFY(!formatComparison(c, ReportFormat::Text).contains(QLatin1String("nan"), Qt::CaseInsensitive));
    }

    // The section the picture draws of the issue's original: the wheel from
    // 140.25 mm in (its backspacing) to 50.25 mm out, the tire from 155.5 mm
    // in to 65.5 mm out, on the 16-inch rim's 203.2 mm radius.
    void assemblySectionOfTheOriginal()
    {
        const SizeData data = fixtureData();
        const TireSize tire = size("P215/60R16");
        TireDimensions dimensions = tireDimensions(tire, data);
        const auto section = assemblySection(fitmentSide(tire, dimensions, Wheel{6.5, 16, 45}, data), dimensions);
        QVERIFY(section);
        QVERIFY(std::abs(section->wheelInnerMm + 140.25) < 1e-9);
        QVERIFY(std::abs(section->wheelOuterMm - 50.25) < 1e-9);
        QVERIFY(std::abs(section->tireInnerMm + 155.5) < 1e-9);
        QVERIFY(std::abs(section->tireOuterMm - 65.5) < 1e-9);
        QVERIFY(std::abs(section->rimRadiusMm - 203.2) < 1e-9);
        QCOMPARE(section->tireRadiusMm, double(dimensions.Diameter) / 2);
        // An unknown size has no section to draw.
        const TireSize unknown = size("P255/35R17");
        const TireDimensions none = tireDimensions(unknown, data);
        QVERIFY(!assemblySection(fitmentSide(unknown, none, Wheel{9, 17, 40}, data), none));
    }

    // The comparison's state: a width of 0 is the measuring rim, each side on
    // its tire's rim diameter.
    void fitmentOfTheState()
    {
        const SizeData data = fixtureData();
        ComparisonState state;
        state.original = size("P215/60R16");
        state.replacement = size("P235/55R17");
        state.originalTire = tireDimensions(state.original, data);
        state.newTire = tireDimensions(state.replacement, data);
        state.originalWheel = WheelEntry{0, 45};
        state.newWheel = WheelEntry{0, 40};
        const Fitment f = stateFitment(state, data);
        QVERIFY(f.original && f.newer && f.change);
        QCOMPARE(f.original->wheel.rimWidthIn, 6.5);
        QCOMPARE(f.newer->wheel.rimWidthIn, 7.5);
        QCOMPARE(f.newer->wheel.rimDiameterIn, 17.0);
        QVERIFY(std::abs(*f.change->innerMm - 7) < 1e-9);
        // Out of range: that side is missing, and with it the change.
        state.newWheel = WheelEntry{20, 0};
        const Fitment partial = stateFitment(state, data);
        QVERIFY(partial.original && !partial.newer && !partial.change);
    }

    // The backspacings of the offsets' range on a 7.5-inch rim: 4.25 in
    // -+ 100 / 25.4 = 3.94 in, 0.31 to 8.19 inches.
    void backspacingRange()
    {
        QCOMPARE(backspacingRangeText(7.5), QStringLiteral("0.31 to 8.19 inches"));
    }

    // In metric the rim widths keep their inches, as rims are sold, with whole
    // millimetres beside them: 6.5 in = 165.1 mm, 7.5 in = 190.5 -> 191 mm (half
    // away from zero), 6.0 in = 152.4 -> 152 mm, 7.0 in = 177.8 -> 178 mm, 8.5 in
    // = 215.9 -> 216 mm. Every other length leads with millimetres already and
    // reads as in imperial: backspacing 5.52 in = 140.25 mm -> 140.3 mm and 5.82
    // in = 147.95 mm -> 148.0 mm, the sidewalls and the changes as worked above.
    void issuePairMetric()
    {
        const Comparison c = computeComparison(issuePair(), fixtureData());
        QVERIFY(c.fitment);
        const QList<QStringList> rows = fitmentRows(*c.fitment, UnitSystem::Metric);
        const QList<QStringList> expected = texts({
            {"Wheels and fitment", "Original", "New", "Change"},
            {"Wheel", "6.5x16 +45", "7.5x17 +40", ""},
            {"Measuring rim", "6.5 in (165 mm)", "7.5 in (191 mm)", ""},
            {"Approved rim widths", "6.0 to 7.5 in (152 to 191 mm)", "7.0 to 8.5 in (178 to 216 mm)", ""},
            {"This rim width", "within the approved range", "within the approved range", ""},
            {"Backspacing", "140.3 mm (5.52 in)", "148.0 mm (5.82 in)", "+7.7 mm (+0.30 in)"},
            {"Front spacing", "50.3 mm (1.98 in)", "68.0 mm (2.68 in)", "+17.7 mm (+0.70 in)"},
            {"Section width on this rim", "221.0 mm (8.70 in)", "245.0 mm (9.65 in)", ""},
            {"Inner sidewall from the mounting face", "155.5 mm (6.12 in)", "162.5 mm (6.40 in)", ""},
            {"Outer sidewall from the mounting face", "65.5 mm (2.58 in)", "82.5 mm (3.25 in)", ""},
            {"Closer to the suspension by", "", "", "+7.0 mm (+0.28 in)"},
            {"Further out toward the fender by", "", "", "+17.0 mm (+0.67 in)"},
            {"Backspacing, same inner clearance", "", "141.0 mm (5.55 in)", ""},
            {"Offset, same inner clearance", "", "+33.0 mm", ""},
            {"Track width", "", "", "+10.0 mm (+0.39 in)"},
            {"Scrub radius", "", "", "+5.0 mm (+0.20 in)"},
        });
        QCOMPARE(rows, expected);
        // Imperial differs in the two rows of rim widths alone.
        QList<QStringList> imperial = expected;
        imperial[2] = texts({{"Measuring rim", "6.5 in", "7.5 in", ""}}).first();
        imperial[3] = texts({{"Approved rim widths", "6.0 to 7.5 in", "7.0 to 8.5 in", ""}}).first();
        QCOMPARE(fitmentRows(*c.fitment), imperial);
        QVERIFY(fitmentText(*c.fitment, UnitSystem::Metric).contains(QLatin1String("6.0 to 7.5 in (152 to 191 mm)")));
        QVERIFY(fitmentMarkdown(*c.fitment, UnitSystem::Metric).contains(QLatin1String("| 6.5 in (165 mm) |")));
        QCOMPARE(innerChangeCaption(*c.fitment), QStringLiteral("inner +7.0 mm (+0.28 in)"));
        QCOMPARE(outerChangeCaption(*c.fitment), QStringLiteral("outer +17.0 mm (+0.67 in)"));
    }

    // The backspacing field in metric takes millimetres: 140.25 mm on 6.5 in is
    // 5.5217 in, (5.5217 - 3.75) x 25.4 = 45 mm of offset. On 7.5 in the offsets'
    // -100 to +100 mm are backspacings of 4.25 in x 25.4 -+ 100 = 7.95 to 207.95
    // mm: the range says 8 to 207 mm, the whole millimetres it takes.
    void metricBackspacingField()
    {
        const auto offset = readBackspacingField(u"140.25", 6.5, UnitSystem::Metric);
        QVERIFY(offset);
        QVERIFY(std::abs(*offset - 45) < 1e-9);
        QCOMPARE(backspacingRangeText(7.5, UnitSystem::Metric), QStringLiteral("8 to 207 mm"));
        QVERIFY(readBackspacingField(u"207", 7.5, UnitSystem::Metric));
        QVERIFY(!readBackspacingField(u"208", 7.5, UnitSystem::Metric));
        QVERIFY(readBackspacingField(u"8", 7.5, UnitSystem::Metric));
        QVERIFY(!readBackspacingField(u"7", 7.5, UnitSystem::Metric));
        // The same text is another backspacing in each unit: on 6.5 in (the face
        // 95.25 mm from the inner edge at offset 0) 5 in is 31.75 mm of offset,
        // 5 mm is 5 - 95.25 = -90.25 mm.
        QVERIFY(std::abs(*readBackspacingField(u"5", 6.5) - 31.75) < 1e-9);
        QVERIFY(std::abs(*readBackspacingField(u"5", 6.5, UnitSystem::Metric) + 90.25) < 1e-9);
    }

    // With a German reader the table, the captions, the fields and the messages
    // write decimal commas; the wheel's name stays the code the reader takes,
    // and the CSV records and the plain CSV stay plain.
    void germanNumbers()
    {
        setReaderNumberStyle(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        const Comparison c = computeComparison(issuePair(), fixtureData());
        QVERIFY(c.fitment);
        const QList<QStringList> rows = fitmentRows(*c.fitment, UnitSystem::Metric);
        QCOMPARE(rows.at(1).at(1), QStringLiteral("6.5x16 +45"));
        QCOMPARE(rows.at(2).at(2), QStringLiteral("7,5 in (191 mm)"));
        QCOMPARE(rows.at(3).at(1), QStringLiteral("6,0 to 7,5 in (152 to 191 mm)"));
        QCOMPARE(rows.at(5).at(1), QStringLiteral("140,3 mm (5,52 in)"));
        QCOMPARE(rows.at(10).at(3), QStringLiteral("+7,0 mm (+0,28 in)"));
        QCOMPARE(innerChangeCaption(*c.fitment), QStringLiteral("inner +7,0 mm (+0,28 in)"));

        const QString csv = fitmentCsvRecords(*c.fitment);
        QVERIFY(csv.contains(QLatin1String("Backspacing,140.3 mm (5.52 in),148.0 mm (5.82 in),+7.7 mm (+0.30 in)")));
        QVERIFY(!csv.contains(QLatin1String("140,3")));
        const QStringList plain = fitmentPlainCsvFields(*c.fitment, false);
        QCOMPARE(plain.at(0), QStringLiteral("6.5"));
        QCOMPARE(plain.at(3), QStringLiteral("5.52"));

        QCOMPARE(readRimWidthField(u"6,5"), std::optional<double>(6.5));
        QCOMPARE(readRimWidthField(u"6.5"), std::optional<double>(6.5));
        QCOMPARE(readOffsetField(u"-12,5"), std::optional<double>(-12.5));
        QCOMPARE(backspacingRangeText(7.5), QStringLiteral("0,31 to 8,19 inches"));
        QCOMPARE(offsetRangeText(3.5), QStringLiteral("-57,1 to +57,1 mm"));
        QCOMPARE(Rimwise::readWheel(u"7.25x16+35", 16).message,
                 QStringLiteral("\"7.25x16+35\": the rim width 7,25 is not one of 3,5 to 17 inches in steps of 0,5"));
    }

    // No wheel of the new rim width keeps the inner sidewall in place: the
    // original's lies at 80 + 221 / 2 = 190.5 mm; P235/55R17 is 245 - 0.4 x 25.4 x
    // (7.5 - 4) = 209.44 mm wide on a 4 in rim, so it would need an offset of
    // 190.5 - 104.72 = 85.78 mm, beyond the (4 + 1) / 2 x 25.4 = 63.5 mm such a
    // wheel allows.
    void noWheelKeepsTheInnerClearance()
    {
        const SizeData data = fixtureData();
        const TireSize original = size("P215/60R16");
        const TireSize newer = size("P235/55R17");
        const Fitment f = makeFitment(fitmentSide(original, tireDimensions(original, data), Wheel{6.5, 16, 80}, data),
                                      fitmentSide(newer, tireDimensions(newer, data), Wheel{4, 17, 0}, data));
        QVERIFY(f.change);
        QVERIFY(!f.change->keepsInnerPossible);
        const QList<QStringList> rows = fitmentRows(f);
        const auto rowOf = [&rows](const char *caption) {
            for (const QStringList &row : rows)
                if (row.first() == QLatin1String(caption))
                    return row;
            return QStringList();
        };
        QCOMPARE(rowOf("Backspacing, same inner clearance").at(2), QStringLiteral("none on this rim width"));
        QCOMPARE(rowOf("Offset, same inner clearance").at(2), QStringLiteral("+85.8 mm"));
        QVERIFY(fitmentJson(f).value(QStringLiteral("change")).toObject().value(QStringLiteral("offset_keeping_inner_mm"))
                    .isNull());
    }

    // The window's table with one side blank: the other side's column is
    // filled, the blank side's and the changes are empty.
    void oneSideMissing()
    {
        const SizeData data = fixtureData();
        const TireSize tire = size("P215/60R16");
        const Fitment f = makeFitment(fitmentSide(tire, tireDimensions(tire, data), Wheel{6.5, 16, 45}, data),
                                      std::nullopt);
        QVERIFY(!f.change);
        const QList<QStringList> rows = fitmentRows(f);
        QCOMPARE(rows.size(), 16);
        for (qsizetype i = 1; i < rows.size(); ++i) {
            QVERIFY(rows.at(i).at(2).isEmpty());
            QVERIFY(rows.at(i).at(3).isEmpty());
        }
        QCOMPARE(rows.at(8).at(0), QStringLiteral("Inner sidewall from the mounting face"));
        QCOMPARE(rows.at(8).at(1), QStringLiteral("155.5 mm (6.12 in)"));
    }
};

QTEST_APPLESS_MAIN(TestFitment)
#include "tst_fitment.moc"
