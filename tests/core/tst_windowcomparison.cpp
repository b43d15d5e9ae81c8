// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state as the command line's comparison input: which ratio
// box texts count as a final drive ratio, and the file name a pair suggests.

#include "display/gaugemath.h"
#include "report/windowcomparison.h"

#include <QTest>

using namespace Rimwise;

Q_DECLARE_METATYPE(std::optional<double>)

class TestWindowComparison : public QObject
{
    Q_OBJECT

private slots:
    // The one rule for a ratio box: what the tachometer multiplies by (0 unless
    // the whole text is a number, else that number), and whether it is a ratio
    // the reports use (above 0).
    void readRatioBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("tachometerNumber");
        QTest::addColumn<bool>("usable");
        QTest::newRow("a ratio") << "3.73" << 3.73 << true;
        QTest::newRow("blanks around") << " 4.10 " << 4.10 << true;
        QTest::newRow("whole") << "4" << 4.0 << true;
        QTest::newRow("ten, beyond any axle") << "10" << 10.0 << true;
        QTest::newRow("exponent") << "3.5e0" << 3.5 << true;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("letters") << "abc" << 0.0 << false;
        QTest::newRow("decimal comma") << "3,73" << 0.0 << false;
        QTest::newRow("trailing letters") << "3.73x" << 0.0 << false;
        QTest::newRow("hexadecimal") << "0x10" << 0.0 << false;
        QTest::newRow("not a number") << "nan" << 0.0 << false;
        // Beyond a double: the tachometer reads 0.
        QTest::newRow("too large") << "1e400" << 0.0 << false;
        // Numbers the tachometer multiplies by, but no final drive.
        QTest::newRow("zero") << "0" << 0.0 << false;
        QTest::newRow("negative") << "-3.73" << -3.73 << false;
        // Up to 100, however unusual; above it the engine figures would overflow.
        QTest::newRow("a hundred") << "100" << 100.0 << true;
        QTest::newRow("above a hundred") << "100.01" << 100.01 << false;
        QTest::newRow("huge") << "1e308" << 1e308 << false;
    }
    void readRatioBox()
    {
        QFETCH(QString, text);
        QFETCH(double, tachometerNumber);
        QFETCH(bool, usable);
        const RatioReading reading = Rimwise::readRatioBox(text);
        QCOMPARE(reading.tachometerNumber, tachometerNumber);
        QCOMPARE(reading.usable, usable);
        QCOMPARE(reading.ratio(), usable ? std::optional<double>(tachometerNumber) : std::nullopt);
    }

    void inputFromTheWindow_data()
    {
        QTest::addColumn<QString>("ratioText");
        QTest::addColumn<QString>("newRatioText");
        QTest::addColumn<std::optional<double>>("ratio");
        QTest::addColumn<std::optional<double>>("newRatio");
        const std::optional<double> none;
        QTest::newRow("no ratio") << "" << "" << none << none;
        QTest::newRow("zero") << "0" << "0" << none << none;
        QTest::newRow("letters") << "abc" << "abc" << none << none;
        QTest::newRow("negative") << "-5" << "-5" << none << none;
        QTest::newRow("ten") << "10" << "10" << std::optional<double>(10) << std::optional<double>(10);
        // Typing the original fills the new box with the same text.
        QTest::newRow("one ratio") << "3.73" << "3.73" << std::optional<double>(3.73) << std::optional<double>(3.73);
        QTest::newRow("another axle") << "3.73" << "4.10" << std::optional<double>(3.73)
                                      << std::optional<double>(4.10);
        // Like --ratio without --new-ratio: the original ratio serves both tires.
        QTest::newRow("new box emptied") << "3.73" << "" << std::optional<double>(3.73) << none;
        QTest::newRow("new box not a number") << "3.73" << "x" << std::optional<double>(3.73) << none;
        // Like --new-ratio without --ratio, which the command line refuses: no engine figures.
        QTest::newRow("only the new ratio") << "" << "4.10" << none << none;
    }
    void inputFromTheWindow()
    {
        QFETCH(QString, ratioText);
        QFETCH(QString, newRatioText);
        QFETCH(std::optional<double>, ratio);
        QFETCH(std::optional<double>, newRatio);
        TireSize original;
        original.kind = TireKind::LightTruck;
        original.tread = Tread::Traction;
        original.width = 285;
        original.series = 75;
        original.rim = 16;
        TireSize newer;
        newer.kind = TireKind::Flotation;
        newer.flotationIndex = 3;
        const ComparisonInput input = windowComparisonInput(original, newer, 45, ratioText, newRatioText);
        QVERIFY(input.original == original);
        QVERIFY(input.newer == newer);
        QCOMPARE(input.indicatedMph, 45);
        QCOMPARE(input.ratio, ratio);
        QCOMPARE(input.newRatio, newRatio);
        // The window has no service descriptions to give.
        QVERIFY(!input.originalService);
        QVERIFY(!input.newService);
    }

    // Copy and Save write the comparison in the units the window shows.
    void unitsFromTheWindow()
    {
        ComparisonState state;
        QCOMPARE(windowComparisonInput(state).units, UnitSystem::Imperial);
        state.units = UnitSystem::Metric;
        QCOMPARE(windowComparisonInput(state).units, UnitSystem::Metric);
    }

    void fileStem()
    {
        Comparison c;
        c.original.name = QStringLiteral("LT285/75R16");
        c.newer.name = QStringLiteral("33x12.50R15LT");
        QCOMPARE(comparisonFileStem(c), QStringLiteral("rimwise-LT285-75R16-33x12.50R15LT"));
        c.original.name = QStringLiteral("P195/60R15");
        c.newer.name = QStringLiteral("P205/55R16");
        QCOMPARE(comparisonFileStem(c), QStringLiteral("rimwise-P195-60R15-P205-55R16"));
    }
};

QTEST_GUILESS_MAIN(TestWindowComparison)
#include "tst_windowcomparison.moc"
