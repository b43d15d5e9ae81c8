// SPDX-License-Identifier: GPL-3.0-or-later
#include "road/roadfigures.h"
#include "sizes/loadspeed.h"

#include <QTest>

using namespace Rimwise;

// Checks the road figures, which are formulas on a diameter in millimetres, and the load and speed
// ratings, which are looked up and then combined by checkLoadSpeed(). Expected values are worked
// out by hand or by a second route, such as pounds from kilograms, so that a slip in the code is
// not repeated in the test.
class TestRoadFigures : public QObject
{
    Q_OBJECT

private slots:
    void revolutions_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("circumference");
        QTest::addColumn<double>("perMile");
        QTest::addColumn<double>("perKm");
        // By hand: 615 mm x pi = 1932.08 mm; 1,609,344 / 1932.08 = 832.96; 1,000,000 / 1932.08 = 517.58.
        QTest::newRow("P195/60R15, 615 mm") << 615.0 << 1932.079 << 832.96 << 517.58;
        // 33 in = 838.2 mm: 2633.28 mm around; 611.155 per mile; 379.754 per km.
        QTest::newRow("33 in, 838.2 mm") << 838.2 << 2633.283 << 611.155 << 379.754;
        // Zero and negative diameters give 0 throughout; without that the revolutions would divide
        // by zero or come out negative.
        QTest::newRow("no diameter") << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("negative diameter") << -5.0 << 0.0 << 0.0 << 0.0;
    }
    void revolutions()
    {
        QFETCH(double, diameter);
        QFETCH(double, circumference);
        QFETCH(double, perMile);
        QFETCH(double, perKm);
        // The tolerances follow the digits in the rows: three decimals for the circumference, two
        // for most revolutions.
        QVERIFY(qAbs(circumferenceMm(diameter) - circumference) < 0.001);
        QVERIFY(qAbs(revolutionsPerMile(diameter) - perMile) < 0.005);
        QVERIFY(qAbs(revolutionsPerKilometre(diameter) - perKm) < 0.005);
    }

    void loadedEstimateIsAboutThreePercentMore()
    {
        // A circumference 3 % smaller turns 1 / 0.97 times as often: 832.96 / 0.97 = 858.72.
        QVERIFY(qAbs(loadedRevolutionsPerMile(615) - 858.72) < 0.01);
        // 517.58 / 0.97 = 533.58 a kilometre; 379.754 / 0.97 = 391.50 for 838.2 mm.
        QVERIFY(qAbs(loadedRevolutionsPerKilometre(615) - 533.58) < 0.01);
        QVERIFY(qAbs(loadedRevolutionsPerKilometre(838.2) - 391.50) < 0.01);
        // QCOMPARE on doubles is relative, so against 0.0 it accepts nothing but an exact zero.
        QCOMPARE(loadedRevolutionsPerMile(0), 0.0);
        QCOMPARE(loadedRevolutionsPerKilometre(-615), 0.0);
    }

    // All of these rest on new diameter / original diameter. Speed and axle ratio are both
    // multiplied by it, so the diameter cancels out in the engine speed: 3.73 x 627 / 615 on 627
    // mm turns the engine as fast as 3.73 on 615 mm.
    void speedAndGearing()
    {
        // 615 -> 627 mm: factor 1.01951; at 65 indicated the car does 66.27 mph.
        QVERIFY(qAbs(correctionFactor(615, 627) - 1.019512) < 1e-6);
        QVERIFY(qAbs(trueSpeed(615, 627, 65) - 66.2683) < 1e-4);
        // Without an original diameter there is no ratio, and the speed is 0 rather than infinite.
        QCOMPARE(trueSpeed(0, 627, 65), 0.0);
        // 3.73 on 615 mm tires restores with 3.73 x 627 / 615 = 3.8028 on 627 mm tires.
        QVERIFY(qAbs(restoringRatio(3.73, 615, 627) - 3.80278) < 1e-5);
        // Engine speed the tachometers' way, with pi taken as 3.141: 615 / 25.4 x
        // 3.141 / 12 / 5280 = 0.00120031 miles a turn; 65 mph is 54,152.6 turns an
        // hour, / 60 x 3.73 = 3366.49 rpm (with pi in full it would be 3365.9); an
        // overdrive of 0.70 gives 2356.54.
        QVERIFY(qAbs(engineSpeedRpm(615, 65, 3.73) - 3366.49) < 0.01);
        // The fourth argument multiplies the axle ratio, 3366.49 x 0.70 = 2356.54; left out, it
        // counts as 1.
        QVERIFY(qAbs(engineSpeedRpm(615, 65, 3.73, 0.70) - 2356.54) < 0.01);
        // 627 mm at 65 mph through 3.8028: 0.00122373 miles a turn, 53,116.2 turns
        // an hour, 3366.5 rpm: the restoring ratio gives back the original's speed.
        QVERIFY(qAbs(engineSpeedRpm(627, 65, 3.80278) - 3366.49) < 0.5);
        QCOMPARE(engineSpeedRpm(0, 65, 3.73), 0.0);
        QCOMPARE(engineSpeedRpm(-615, 65, 3.73), 0.0);
    }

    void loadTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kg");
        QTest::addColumn<int>("lb");
        // 60 and 130 are the two ends of the table; the rows between are samples.
        QTest::newRow("60") << 60 << 250 << 551;
        QTest::newRow("91") << 91 << 615 << 1356;
        QTest::newRow("100") << 100 << 800 << 1764;
        QTest::newRow("112") << 112 << 1120 << 2469;
        QTest::newRow("130") << 130 << 1900 << 4189;
    }
    void loadTable()
    {
        QFETCH(int, index);
        QFETCH(int, kg);
        QFETCH(int, lb);
        const auto rating = loadRating(index);
        // Must come before the values are read: an index outside the table has no rating, and a
        // failed QVERIFY leaves the function here.
        QVERIFY(rating);
        QCOMPARE(rating->kg, kg);
        QCOMPARE(rating->lb, lb);
    }

    void loadTableIsComplete()
    {
        QVERIFY(!loadRating(59));
        QVERIFY(!loadRating(131));
        // Every row: the pounds are the kilograms x 2.20462 within a pound, and loads rise.
        int previous = 0;
        // Starting from 0 also demands a positive load in the first row. Each row must carry its
        // own index, which catches a row left out or entered twice.
        for (int index = LowestLoadIndex; index <= HighestLoadIndex; ++index) {
            const auto rating = loadRating(index);
            QVERIFY2(rating && rating->index == index, qPrintable(QString::number(index)));
            QVERIFY(rating->kg > previous);
            // Pounds are whole numbers, so they may miss the product slightly: 615 x 2.20462 =
            // 1355.8 stands as 1356.
            QVERIFY(qAbs(rating->lb - rating->kg * 2.20462) <= 1.0);
            previous = rating->kg;
        }
    }

    void speedSymbolsInOrder()
    {
        QStringList order;
        for (const SpeedRating &rating : speedRatings())
            order << rating.symbol;
        // H stands between U and V, not in its alphabetical place. Code that compares speeds must
        // therefore use the rank and not the letter.
        QCOMPARE(order.join(QLatin1Char(' ')), QStringLiteral("L M N P Q R S T U H V W Y (Y)"));
        // Lower case is accepted.
        QCOMPARE(speedRating(u"h")->kmh, 210);
        QCOMPARE(speedRating(u"H")->mph, 130);
        QCOMPARE(speedRating(u"V")->kmh, 240);
        QVERIFY(speedRating(u"H")->rank > speedRating(u"U")->rank);
        QVERIFY(speedRating(u"H")->rank < speedRating(u"V")->rank);
        // Letters that are not in the list give no rating, rather than the nearest one.
        QVERIFY(!speedRating(u"Z"));
        QVERIFY(!speedRating(u"A"));
    }

    // Loads pass when equal or higher, speeds when the rank is equal or higher, and each is judged
    // on its own. The new load is divided by 1.10 when a passenger tire replaces a light-truck
    // tire, and in no other case.
    void replacementCheck_data()
    {
        QTest::addColumn<int>("originalLoad");
        QTest::addColumn<QString>("originalSpeed");
        QTest::addColumn<bool>("originalLightTruck");
        QTest::addColumn<int>("newLoad");
        QTest::addColumn<QString>("newSpeed");
        QTest::addColumn<bool>("newPassenger");
        QTest::addColumn<bool>("loadOk");
        QTest::addColumn<bool>("speedOk");
        // Nothing is derated here, as the original is not a light-truck tire; 615 / 1.10 = 559 kg
        // would fail against 615.
        QTest::newRow("equal") << 91 << "H" << false << 91 << "H" << true << true << true;
        QTest::newRow("higher both") << 91 << "H" << false << 94 << "V" << true << true << true;
        QTest::newRow("H is below V, above U") << 91 << "V" << false << 91 << "H" << true << true << false;
        QTest::newRow("U below H") << 91 << "H" << false << 91 << "U" << true << true << false;
        QTest::newRow("lower load") << 94 << "T" << false << 91 << "T" << true << false << true;
        // LT original 112 (1120 kg) by passenger 116 (1250 kg / 1.10 = 1136 kg): enough.
        QTest::newRow("P for LT, derated enough") << 112 << "S" << true << 116 << "S" << true << true << true;
        // Passenger 114 (1180 / 1.10 = 1073 kg) is below 1120 kg.
        QTest::newRow("P for LT, derated short") << 112 << "S" << true << 114 << "S" << true << false << true;
        // An LT replacing an LT is not derated: 114 carries 1180 kg.
        QTest::newRow("LT for LT") << 112 << "S" << true << 114 << "S" << false << true << true;
    }
    void replacementCheck()
    {
        QFETCH(int, originalLoad);
        QFETCH(QString, originalSpeed);
        QFETCH(bool, originalLightTruck);
        QFETCH(int, newLoad);
        QFETCH(QString, newSpeed);
        QFETCH(bool, newPassenger);
        QFETCH(bool, loadOk);
        QFETCH(bool, speedOk);
        ServiceDescription original;
        original.loadIndex = originalLoad;
        original.speedSymbol = originalSpeed;
        ServiceDescription replacement;
        replacement.loadIndex = newLoad;
        replacement.speedSymbol = newSpeed;
        const auto check = checkLoadSpeed(original, originalLightTruck, replacement, newPassenger);
        QVERIFY(check);
        QCOMPARE(check->loadOk, loadOk);
        QCOMPARE(check->speedOk, speedOk);
        // The flag tells that the derating was applied, whether or not the load then suffices.
        QCOMPARE(check->newDerated, originalLightTruck && newPassenger);
    }

    // No result is different from a failed check: if either description cannot be looked up, there
    // is nothing to compare.
    void checkNeedsBothDescriptions()
    {
        ServiceDescription complete;
        complete.loadIndex = 91;
        complete.speedSymbol = QStringLiteral("H");
        QVERIFY(!checkLoadSpeed(complete, false, ServiceDescription(), true));
        ServiceDescription outOfTable;
        // The speed symbol is valid, so it is the index beyond 130 that prevents the check.
        outOfTable.loadIndex = 150;
        outOfTable.speedSymbol = QStringLiteral("H");
        QVERIFY(!checkLoadSpeed(complete, false, outOfTable, true));
        ServiceDescription dual;
        dual.loadIndex = 112;
        // The second index appears in the text only when it is set: 112/109S, but 91H.
        dual.dualLoadIndex = 109;
        dual.speedSymbol = QStringLiteral("S");
        QCOMPARE(dual.text(), QStringLiteral("112/109S"));
        QCOMPARE(complete.text(), QStringLiteral("91H"));
    }
};

QTEST_GUILESS_MAIN(TestRoadFigures)
#include "tst_roadfigures.moc"
