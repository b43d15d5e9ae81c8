// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/windowplacement.h"

#include <QTest>

using namespace Rimwise;

namespace {

// The main window as a desktop frames it: 1021 x 715 inside a 25-pixel title
// bar. Its table lies at (8, 236) inside, 413 x 143; its instruments in a column
// from (852, 20), 167 x 585. Both as frame rectangles for a main window at `at`.
const QSize MainFrame(1021, 740);
const QSize Finder(720, 600);
// The details window at its largest.
const QSize Details(720, 680);

QList<QRect> tableAndInstruments(const QPoint &at)
{
    return {QRect(at + QPoint(8, 25 + 236), QSize(413, 143)), QRect(at + QPoint(852, 25 + 20), QSize(167, 585))};
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");

        // 1920 x 1080 with a 40-pixel panel: 1029 + 720 = 1749 fits on the right.
        QTest::newRow("1920x1080, main at the top left") << QRect(0, 0, 1920, 1040) << QPoint(0, 0) << Finder
                                                         << QPoint(1021 + 8, 0);
        // At the right edge the left has room: 899 - 8 - 720 = 171.
        QTest::newRow("1920x1080, main at the right") << QRect(0, 0, 1920, 1040) << QPoint(899, 0) << Finder
                                                      << QPoint(171, 0);
        // Lower down, the top is the main window's while the bottom stays on the
        // screen (400 + 600 <= 1040); below 440 it moves up to 440.
        QTest::newRow("1920x1080, main lower") << QRect(0, 0, 1920, 1040) << QPoint(0, 400) << Finder
                                               << QPoint(1029, 400);
        QTest::newRow("1920x1080, main near the bottom") << QRect(0, 0, 1920, 1040) << QPoint(0, 600) << Finder
                                                         << QPoint(1029, 440);
        // Centred (449, 150): 1478 + 720 > 1920 and 449 - 728 < 0, no room beside.
        // Table x 457..870, y 411..554; instruments x 1301..1468, y 195..780.
        // Lowest, y = 440: the table's last 114 rows and the instruments' last 340
        // lie under the window. At x = 0 it covers 263 columns of the table and no
        // instrument, 263 x 114 = 29982; at x = 1200 all 167 columns of the
        // instruments, 167 x 340 = 56780; further right than 0 only adds table.
        QTest::newRow("1920x1080, main centred") << QRect(0, 0, 1920, 1040) << QPoint(449, 150) << Finder
                                                 << QPoint(0, 440);
        // 1600 x 960 free, main at the top left: 1749 > 1600, no room beside.
        // x runs 0..880, y 0..360. At y = 360 it covers 44 rows of the table
        // (261..404) and 270 of the instruments (45..630). x = 132 is the furthest
        // right that misses the instruments (132 + 720 = 852): 421 - 132 = 289
        // table columns, 289 x 44 = 12716; at x = 880, 139 instrument columns,
        // 139 x 270 = 37530.
        QTest::newRow("1600x1000") << QRect(0, 0, 1600, 960) << QPoint(0, 0) << Finder << QPoint(132, 360);
        // 1366 x 728 free: x runs 0..646, y 0..128, and every y covers the whole
        // table's height. x = 132 again: 289 x 143 = 41327 against 167 x 502 =
        // 83834 over the instruments at best. Every y covers 600 rows of the main
        // window: the nearest to its top wins.
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 728) << QPoint(0, 0) << Finder << QPoint(132, 0);
        // 2880 x 1620 at scale factor 2 is 1440 x 810 logical, 770 free: x runs
        // 0..720, y 0..170. x = 132 once more (41327 against 167 x 460); at
        // y = 170 the window covers 570 rows of the main window, not 600.
        QTest::newRow("2880x1620 at scale 2") << QRect(0, 0, 1440, 770) << QPoint(0, 0) << Finder
                                              << QPoint(132, 170);
        // A wide window (1168 x 800) on 1920 x 1040: every x from 0 to 752 covers
        // the instruments' 167 columns; from 421 on, none of the table. Lowest,
        // y = 240, it covers 630 - 240 = 390 rows of them. Of the main window it
        // covers least at the right, 1021 - 752 = 269 columns.
        QTest::newRow("1920x1080, a wide window") << QRect(0, 0, 1920, 1040) << QPoint(0, 0) << QSize(1168, 800)
                                                  << QPoint(752, 240);
        // A second screen to the left of the first, its own coordinates negative.
        QTest::newRow("screen left of the primary") << QRect(-1920, 0, 1920, 1040) << QPoint(-1920, 0) << Finder
                                                    << QPoint(-1920 + 1029, 0);
        // The details window, 720 x 680, with the main window at the top left.
        // On 1920 x 1040 free it fits on the right.
        QTest::newRow("details, 1920x1080") << QRect(0, 0, 1920, 1040) << QPoint(0, 0) << Details
                                            << QPoint(1029, 0);
        // 1600 x 960 free: x runs 0..880, y 0..280. At y = 280 it covers 404 - 280
        // = 124 rows of the table and 630 - 280 = 350 of the instruments. x = 132
        // misses the instruments: 289 x 124 = 35836; at x = 880, 167 x 350 = 58450;
        // between them the cost rises with x (350 per column gained, 124 lost).
        QTest::newRow("details, 1600x1000") << QRect(0, 0, 1600, 960) << QPoint(0, 0) << Details
                                            << QPoint(132, 280);
        // 1366 x 728 free: x runs 0..646, y 0..48, and every y covers the whole
        // table's height: x = 132, 289 x 143 = 41327 against 167 x 582 at best
        // over the instruments. Every y covers 680 rows of the main window: the
        // nearest to its top wins.
        QTest::newRow("details, 1366x768") << QRect(0, 0, 1366, 728) << QPoint(0, 0) << Details << QPoint(132, 0);
        // 1440 x 770 logical at scale 2: x runs 0..720, y 0..90; x = 132 again,
        // and at y = 90 the window covers 740 - 90 = 650 rows of the main window
        // rather than 680.
        QTest::newRow("details, 2880x1620 at scale 2") << QRect(0, 0, 1440, 770) << QPoint(0, 0) << Details
                                                       << QPoint(132, 90);
        // A 32-pixel panel at the top, the main window just below it and taller
        // than the rest of the screen: y runs 32..168, every y covers the whole
        // table's height and 600 rows of the main window, so the nearest to the
        // main window's top wins; x = 132 as before.
        QTest::newRow("1366x768, panel at the top") << QRect(0, 32, 1366, 736) << QPoint(0, 32) << Finder
                                                    << QPoint(132, 32);
    }

    void placement()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, mainAt);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        const QPoint at = placeBeside(QRect(mainAt, MainFrame), tableAndInstruments(mainAt), size, available);
        QCOMPARE(at, expected);
        // Wholly on the screen, the title bar too.
        QVERIFY(available.contains(QRect(at, size)));
    }

    void largerThanTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // Wider than the screen: at its left, at the main window's top.
        QTest::newRow("wider") << QRect(0, 0, 1366, 728) << QSize(1400, 600) << QPoint(0, 0);
        // Taller, with no room beside: as far right as it fits, at the screen's top.
        QTest::newRow("taller") << QRect(0, 30, 1366, 700) << QSize(720, 800) << QPoint(646, 30);
    }

    void largerThanTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        const QPoint at = placeBeside(QRect(QPoint(0, 0), MainFrame), tableAndInstruments(QPoint(0, 0)), size,
                                      available);
        QCOMPARE(at, expected);
        QVERIFY(at.y() >= available.top());
    }

    // With the whole main window to keep in view, a window with no room beside
    // goes where it covers least of it: on 1366 x 728, x = 646 leaves 1021 - 646
    // = 375 columns covered, against 720 at x = 0.
    void wholeMainWindow()
    {
        const QRect main(QPoint(0, 0), MainFrame);
        QCOMPARE(placeBeside(main, {main}, Finder, QRect(0, 0, 1366, 728)), QPoint(646, 0));
        // Centred on 1920 x 1040 (449, 150): x = 1200 covers 1470 - 1200 = 270
        // columns, x = 0 covers 720 - 449 = 271; y = 0 and y = 440 both cover 450
        // rows (150..600, 440..890), and y = 0 is nearer the main window's top.
        const QRect centred(QPoint(449, 150), MainFrame);
        QCOMPARE(placeBeside(centred, {centred}, Finder, QRect(0, 0, 1920, 1040)), QPoint(1200, 0));
    }

    void keptOnScreen_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // A 1366 x 728 free area; a 674 x 676 frame can start at x 0..692, y 0..52.
        QTest::newRow("on the screen: stays") << QPoint(300, 20) << QSize(674, 676) << QPoint(300, 20);
        QTest::newRow("off to the right") << QPoint(1200, 20) << QSize(674, 676) << QPoint(692, 20);
        QTest::newRow("title bar above the top") << QPoint(100, -40) << QSize(674, 676) << QPoint(100, 0);
        QTest::newRow("off the bottom left") << QPoint(-50, 600) << QSize(674, 676) << QPoint(0, 52);
        QTest::newRow("larger than the screen") << QPoint(400, 300) << QSize(1400, 800) << QPoint(0, 0);
    }

    void keptOnScreen()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QCOMPARE(Rimwise::keptOnScreen(wanted, size, QRect(0, 0, 1366, 728)), expected);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
