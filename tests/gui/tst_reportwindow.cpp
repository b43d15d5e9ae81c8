// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows for a spread of size pairs, driven as a user
// drives it, against figures worked by hand: the titles, the table's diameter
// row, the speed readout, the tachometers (each read by the one rule for a ratio
// box) and the cautions' heading.

#include "pairentry.h"

#include "comparisongrid.h"
#include "instruments/dialgauge.h"
#include "instruments/sevensegmentdisplay.h"
#include "richtextbox.h"
#include "table/gridcells.h"
#include "sizes/sizename.h"
#include "warnings/rtfreader.h"

#include <QLineEdit>

#include <cmath>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

QStringList plainCautions(const QString &rtf)
{
    QStringList lines;
    for (const QString &line : rtfPlainText(readRtf(rtf)).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

QStringList texts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result << QString::fromUtf8(text);
    return result;
}

} // namespace

class TestReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    // 195/60R15: 2 x 117 + 381 = 615 mm; 205/55R16: 2 x 112.75 + 406.4 = 631.9 mm,
    // 24.21 and 24.88 in, +2.75 %, and (631.9 - 615) / 2 / 25.4 = 0.33 in more room
    // each side. 65 mph indicated is 65 x 631.9 / 615 = 66.79, shown 67. The
    // tachometers in thousands, pi as 3.141 and every step in single precision:
    // 615 mm is 0.00120031 miles a turn and 631.9 mm 0.00123330, so at 3.73 the
    // original reads 65 / 0.00120031 / 60 x 3.73 / 1000 = 3.3665 and the new one
    // 67 / 0.00123330 / 60 x 3.73 / 1000 = 3.3773; at 10, 9.0254 and 9.0543.
    // 245/75R16: 2 x 183.75 + 406.4 = 773.9 mm = 30.47 in, light truck or
    // passenger alike; 80 / 0.00151040 / 60 x 3.55 / 1000 = 3.1337.
    void windowShowsThePair_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("newer");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("titleOld");
        QTest::addColumn<QString>("titleNew");
        QTest::addColumn<QStringList>("diameterRow");
        QTest::addColumn<int>("actualMph");
        QTest::addColumn<double>("tachOld");
        QTest::addColumn<double>("tachNew");
        QTest::addColumn<QString>("cautionHeading");

        const QStringList passengerRow = texts({"Tire Diameter", "24.21\"", "24.88\"", "+2.7%", "0.33\""});
        QTest::newRow("P to P, 3.73") << "P195/60R15" << "P205/55R16" << 65 << "3.73" << "Original:  P195/60R15"
                                      << "New:  P205/55R16" << passengerRow << 67 << 3.36649 << 3.37726
                                      << "Special Cautions";
        QTest::newRow("P to P, 10") << "P195/60R15" << "P205/55R16" << 65 << "10" << "Original:  P195/60R15"
                                    << "New:  P205/55R16" << passengerRow << 67 << 9.02543 << 9.05433
                                    << "Special Cautions";
        QTest::newRow("no ratio") << "P195/60R15" << "P205/55R16" << 65 << "" << "Original:  P195/60R15"
                                  << "New:  P205/55R16" << passengerRow << 67 << 0.0 << 0.0 << "Special Cautions";
        QTest::newRow("letters") << "P195/60R15" << "P205/55R16" << 65 << "abc" << "Original:  P195/60R15"
                                 << "New:  P205/55R16" << passengerRow << 67 << 0.0 << 0.0 << "Special Cautions";
        QTest::newRow("LT to P") << "LT245/75R16" << "P245/75R16" << 80 << "3.55" << "Original:  LT245/75R16"
                                 << "New:  P245/75R16"
                                 << texts({"Tire Diameter", "30.47\"", "30.47\"", "0.0%", "0.00\""}) << 80 << 3.13374
                                 << 3.13374 << "Special Warnings!";
    }

    void windowShowsThePair()
    {
        QFETCH(QString, original);
        QFETCH(QString, newer);
        QFETCH(int, speed);
        QFETCH(QString, ratio);
        QFETCH(QString, titleOld);
        QFETCH(QString, titleNew);
        QFETCH(QStringList, diameterRow);
        QFETCH(int, actualMph);
        QFETCH(double, tachOld);
        QFETCH(double, tachNew);
        QFETCH(QString, cautionHeading);

        const SizeData data = shippedSizeData();
        const SizeNameResult a = parseSizeName(original, data);
        const SizeNameResult b = parseSizeName(newer, data);
        QVERIFY2(a.ok(), qPrintable(a.message));
        QVERIFY2(b.ok(), qPrintable(b.message));
        Window w(data);
        enterSizes(w, a.size, b.size);
        enterSpeed(w, speed);
        enterRatios(w, ratio);
        checkInvariants(w);

        QCOMPARE(w.caption("TitleOld"), titleOld);
        QCOMPARE(w.caption("TitleNew"), titleNew);
        auto *grid = w.get<ComparisonGrid>("Grid");
        for (int column = 0; column < GridColumnCount; ++column)
            QCOMPARE(grid->item(1, column)->text(), diameterRow.at(column));
        QCOMPARE(w.get<SevenSegmentDisplay>("NewSpeedBox")->value(), actualMph);
        const double oldTach = w.get<DialGauge>("TachOld")->value();
        const double newTach = w.get<DialGauge>("TachNew")->value();
        QVERIFY2(std::fabs(oldTach - tachOld) < 1e-5, qPrintable(QString::number(oldTach, 'g', 9)));
        QVERIFY2(std::fabs(newTach - tachNew) < 1e-5, qPrintable(QString::number(newTach, 'g', 9)));
        QCOMPARE(plainCautions(w.get<RichTextBox>("WarningBox")->textRTF()).value(0), cautionHeading);
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
