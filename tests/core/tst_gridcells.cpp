// SPDX-License-Identifier: GPL-3.0-or-later
#include "../tirefixtures.h"
#include "table/gridcells.h"
#include "table/numberformat.h"

#include <QLocale>
#include <QTest>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// One letter a value cell, rows 1 to 4 and columns 1 to 4 in reading order,
// spaces ignored: '-' background left alone, W white, G grey, Y yellow, R light red.
QString backgroundCodes(const GridContents &grid)
{
    // Packs the 16 backgrounds into one string, so that a failed comparison shows the whole
    // pattern at once. "--WW --WW WWWG WWWG" means that rows 1 and 2 leave their first two cells
    // alone, and rows 3 and 4 have only their last cell grey.
    QString codes;
    for (int row = 1; row <= 4; ++row) {
        if (row > 1)
            codes += QLatin1Char(' ');
        for (int column = 1; column <= 4; ++column) {
            const GridCell &cell = grid.at(row, column);
            // This test comes first because the background of a cell counts only when
            // backgroundSet is true.
            if (!cell.backgroundSet) {
                codes += QLatin1Char('-');
                continue;
            }
            switch (cell.background) {
            case CellBackground::White: codes += QLatin1Char('W'); break;
            case CellBackground::Grey: codes += QLatin1Char('G'); break;
            case CellBackground::Yellow: codes += QLatin1Char('Y'); break;
            case CellBackground::LightRed: codes += QLatin1Char('R'); break;
            }
        }
    }
    return codes;
}

QStringList texts(const GridContents &grid)
{
    // The order is row by row, so a cell lies at index (row - 1) × 4 + (column - 1). Tests that
    // cut one row out of the list rely on this: row 3 starts at index 8.
    QStringList list;
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column)
            list << grid.at(row, column).text;
    return list;
}

// QCOMPARE takes two floats as equal within a relative 1e-5; this does not.
bool exactly(float actual, float expected)
{
    // QVERIFY reports only that a condition was false, so both values are printed here. 17
    // significant digits are enough to tell neighbouring values apart.
    if (actual != expected)
        qWarning("actual %.17g, expected %.17g", double(actual), double(expected));
    return actual == expected;
}

QStringList rows(std::initializer_list<const char *> cells)
{
    // The cells are written in the order texts() produces, four to a row of the grid, and a cell
    // expected to be blank still needs its "" or all later ones would shift.
    QStringList list;
    for (const char *cell : cells)
        list << QString::fromUtf8(cell);
    return list;
}

} // namespace

// Checks the comparison table of two tires: the text of each value cell, its background, and the
// headers and colour values around it. Two helpers flatten a computed grid into a list of texts
// and a string of colour letters, which are compared with hand-worked rows in inches, in
// millimetres and in German number style. The percentage is tested on its own first, because the
// colour limits depend on its exact single-precision value. Only the number style is shared
// between tests, and the one that changes it resets it.
class TestGridCells : public QObject
{
    Q_OBJECT

private slots:
    void cells_data()
    {
        QTest::addColumn<TireDimensions>("oldTire");
        QTest::addColumn<TireDimensions>("newTire");
        QTest::addColumn<bool>("oldFLT");
        QTest::addColumn<bool>("newFLT");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::addColumn<QString>("expectedBackgrounds");

        // Each row of the expected texts holds original, new, change and extra clearance. The
        // first two rows show the change in percent; rows 3 and 4 show it as a length and have no
        // clearance, so their last cell is blank and grey.
        QTest::newRow("identical sizes: no sign on any zero")
            << p195_60R15() << p195_60R15() << false << false
            << rows({"24.21\"", "24.21\"", "0.0%", "0.00\"",
                     "7.91\"", "7.91\"", "0.0%", "0.00\"",
                     "7.12\"", "7.12\"", "0.00\"", "",
                     "4.11\"", "4.11\"", "0.00\"", ""})
            << QStringLiteral("--WW --WW WWWG WWWG");

        // 615 to 627 mm is 12 / 615 = +1.95 %, shown +2.0%, with a clearance of half the change, 6
        // mm = 0.24". Differences are taken before rounding: the heights read 4.11" and 4.34", yet
        // their change is +0.24", since 6 / 25.4 = 0.236. The heights shown are 12.7 mm less than
        // the section heights: 117 - 12.7 = 104.3 mm = 4.11".
        QTest::newRow("195/60R15 to 205/60R15: diameter +2.0% on white")
            << p195_60R15() << p205_60R15() << false << false
            << rows({"24.21\"", "24.69\"", "+2.0%", "0.24\"",
                     "7.91\"", "8.43\"", "+6.5%", "0.26\"",
                     "7.12\"", "7.58\"", "+0.46\"", "",
                     "4.11\"", "4.34\"", "+0.24\"", ""})
            << QStringLiteral("--WW --WW WWWG WWWG");

        // -20 / 660 is -3.03 %, past the limit of 3, so the cell is yellow although it reads
        // -3.0%. The width changes by -7.9 % and stays white, because widths have a wider limit.
        QTest::newRow("smaller new tire: minus signs, negative clearance")
            << tire(660, 228, 205.2f, 140) << tire(640, 210, 189, 130) << false << false
            << rows({"25.98\"", "25.20\"", "-3.0%", "-0.39\"",
                     "8.98\"", "8.27\"", "-7.9%", "-0.35\"",
                     "8.08\"", "7.44\"", "-0.64\"", "",
                     "5.01\"", "4.62\"", "-0.39\"", ""})
            << QStringLiteral("--YW --WW WWWG WWWG");

        // A flotation size keeps the section height of the last metric size (117).
        QTest::newRow("flotation original: rows 3 and 4 do not compare")
            << tire(787, 267, 267, 117) << p195_60R15() << true << false
            << rows({"30.98\"", "24.21\"", "-21.9%", "-3.39\"",
                     "10.51\"", "7.91\"", "-24.7%", "-1.30\"",
                     "", "7.12\"", "", "",
                     "", "4.11\"", "", ""})
            << QStringLiteral("--RW --YW GWGG GWGG");

        // Both section heights are 117 here, yet rows 3 and 4 stay blank: the flotation flags
        // decide, not the numbers. Diameter and width are compared as usual.
        QTest::newRow("flotation on both sides")
            << tire(787, 267, 267, 117) << tire(813, 318, 318, 117) << true << true
            << rows({"30.98\"", "32.01\"", "+3.3%", "0.51\"",
                     "10.51\"", "12.52\"", "+19.1%", "1.00\"",
                     "", "", "", "",
                     "", "", "", ""})
            << QStringLiteral("--YW --YW GGGG GGGG");

        // A section width of 0 marks a tire as not known. Its other figures are then ignored: the
        // diameter of 615 and the height of 117 do not appear, and nothing is compared.
        QTest::newRow("original not known: only the new column")
            << tire(615, 0, 0, 117) << p205_60R15() << false << false
            << rows({"", "24.69\"", "", "",
                     "", "8.43\"", "", "",
                     "", "7.58\"", "", "",
                     "", "4.34\"", "", ""})
            << QStringLiteral("--GG --GG GWGG GWGG");

        QTest::newRow("new not known: only the original column")
            << p195_60R15() << tire(627, 0, 0, 123) << false << false
            << rows({"24.21\"", "", "", "",
                     "7.91\"", "", "", "",
                     "7.12\"", "", "", "",
                     "4.11\"", "", "", ""})
            << QStringLiteral("--GG --GG WGGG WGGG");

        // Default dimensions on both sides give 16 blank cells. The first two cells of rows 1 and
        // 2 keep their background even then, as in the other tables here.
        QTest::newRow("neither known")
            << TireDimensions() << TireDimensions() << false << false
            << rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""})
            << QStringLiteral("--GG --GG GGGG GGGG");

        // A series without a tread factor: the width is known, the tread width 0.
        QTest::newRow("tread width 0 is shown but not compared")
            << tire(615, 201, 0, 117) << p205_60R15() << false << false
            << rows({"24.21\"", "24.69\"", "+2.0%", "0.24\"",
                     "7.91\"", "8.43\"", "+6.5%", "0.26\"",
                     "0.00\"", "7.58\"", "", "",
                     "4.11\"", "4.34\"", "+0.24\"", ""})
            << QStringLiteral("--WW --WW WWGG WWWG");
    }

    void cells()
    {
        QFETCH(TireDimensions, oldTire);
        QFETCH(TireDimensions, newTire);
        QFETCH(bool, oldFLT);
        QFETCH(bool, newFLT);
        QFETCH(QStringList, expectedTexts);
        QFETCH(QString, expectedBackgrounds);

        // No unit system is passed, so this test also fixes the default: lengths in inches.
        const GridContents grid = computeGridCells(oldTire, newTire, oldFLT, newFLT);
        // Texts come before colours, so a wrong figure is reported ahead of the tint that may
        // follow from it.
        QCOMPARE(texts(grid), expectedTexts);
        QCOMPARE(backgroundCodes(grid), expectedBackgrounds);
    }

    // The limits of the colour tests must be reached exactly by the single-precision
    // arithmetic, or the "exactly 5 %" cases would test nothing.
    void percentagesLandOnTheLimits_data()
    {
        QTest::addColumn<float>("oldValue");
        QTest::addColumn<float>("newValue");
        QTest::addColumn<float>("percent");

        // 30 / 600 is exactly 5 %. The limits belong to the milder colour, so a result one step
        // above 5 would turn the cell light red and the colour rows that use these sizes would
        // fail.
        QTest::newRow("+5 %") << 600.0f << 630.0f << 5.0f;
        QTest::newRow("-5 %") << 600.0f << 570.0f << -5.0f;
        QTest::newRow("+3 %") << 600.0f << 618.0f << 3.0f;
        QTest::newRow("-3 %") << 600.0f << 582.0f << -3.0f;
        QTest::newRow("+10 %") << 200.0f << 220.0f << 10.0f;
        QTest::newRow("-10 %") << 200.0f << 180.0f << -10.0f;
        QTest::newRow("no change") << 615.0f << 615.0f << 0.0f;
    }

    void percentagesLandOnTheLimits()
    {
        QFETCH(float, oldValue);
        QFETCH(float, newValue);
        QFETCH(float, percent);

        // QCOMPARE would accept 3.00001 for 3, although the two fall on different sides of the
        // limit between white and yellow.
        QVERIFY(exactly(percentChange(oldValue, newValue), percent));
    }

    void percentIsRoundedTwiceToSinglePrecision()
    {
        // 615 to 627: 12 / 615 x 1000 = 19.5121951219...; as a single 19.512195587158203;
        // divided by 10, 1.9512195587158203, which is a single already.
        QVERIFY(exactly(percentChange(615, 627), 1.9512195587158203f));
        // 501 to 441, where rounding twice shows: -60 / 501 x 1000 = -119.7604790419...,
        // as a single -119.76048278808594; divided by 10, -11.976048278808594, as a single
        // -11.976048469543457. The percentage rounded once, -11.9760479041... as a single,
        // would be -11.97604751586914, the next single towards zero.
        QVERIFY(exactly(percentChange(501, 441), -11.976048469543457f));
        // Just above the limit, as the colour test sees it.
        QVERIFY(percentChange(1000, 1030.1f) > 3.0f);
        // Below 3.05 the percentage is still shown as 3.0. With the check above, this pins down a
        // value that reads +3.0% and yet lies past the limit.
        QVERIFY(percentChange(1000, 1030.1f) < 3.05f);
    }

    void changeColours_data()
    {
        QTest::addColumn<TireDimensions>("oldTire");
        QTest::addColumn<TireDimensions>("newTire");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<int>("expectedBackground");

        // The colours travel through the table as int and are compared as int in the test.
        const int white = int(CellBackground::White);
        const int yellow = int(CellBackground::Yellow);
        const int lightRed = int(CellBackground::LightRed);

        // Diameter: same widths on both sides, only the diameter changes.
        auto diameter = [](float d) { return tire(d, 200, 180, 100); };
        // For diameters, a change of up to 3 % in either direction is white, up to 5 % yellow and
        // beyond that light red. The limits themselves belong to the milder colour, so exactly 5 %
        // is yellow.
        QTest::newRow("diameter +5 %: yellow") << diameter(600) << diameter(630) << 1 << "+5.0%" << yellow;
        QTest::newRow("diameter -5 %: yellow") << diameter(600) << diameter(570) << 1 << "-5.0%" << yellow;
        // 30.1 / 600 = 5.017 %: the text rounds to +5.0% as in the yellow row above, but the
        // colour is chosen from the unrounded value.
        QTest::newRow("diameter +5.02 %: light red, shown +5.0%")
            << diameter(600) << diameter(630.1f) << 1 << "+5.0%" << lightRed;
        QTest::newRow("diameter -5.17 %: light red") << diameter(600) << diameter(569) << 1 << "-5.2%" << lightRed;
        QTest::newRow("diameter +3 %: white") << diameter(600) << diameter(618) << 1 << "+3.0%" << white;
        QTest::newRow("diameter -3 %: white") << diameter(600) << diameter(582) << 1 << "-3.0%" << white;
        QTest::newRow("diameter +3.01 %: yellow, shown +3.0%")
            << diameter(1000) << diameter(1030.1f) << 1 << "+3.0%" << yellow;
        QTest::newRow("diameter +3.04 %: yellow, shown +3.0%")
            << diameter(1000) << diameter(1030.4f) << 1 << "+3.0%" << yellow;
        QTest::newRow("diameter -3.01 %: yellow") << diameter(1000) << diameter(969.9f) << 1 << "-3.0%" << yellow;
        // 29.9 / 1000 = 2.99 % is shown as +3.0% and is white, while 3.01 % has the same text and
        // is yellow. Choosing the colour from the shown text would break one of the two.
        QTest::newRow("diameter +2.99 %: white") << diameter(1000) << diameter(1029.9f) << 1 << "+3.0%" << white;

        // Section width: same diameters, only the width changes.
        auto width = [](float w) { return tire(615, w, w * 0.9f, 117); };
        // Widths have one limit, 10 %, again with the limit itself still white: 20 / 200 is white
        // and 20.2 / 200 = 10.1 % is yellow.
        QTest::newRow("width +10 %: white") << width(200) << width(220) << 2 << "+10.0%" << white;
        QTest::newRow("width -10 %: white") << width(200) << width(180) << 2 << "-10.0%" << white;
        QTest::newRow("width +10.1 %: yellow") << width(200) << width(220.2f) << 2 << "+10.1%" << yellow;
        QTest::newRow("width -10.1 %: yellow") << width(200) << width(179.8f) << 2 << "-10.1%" << yellow;
        // 60 / 200 = 30 % would be light red for a diameter. Using the diameter rule for widths
        // would fail here, and also at +4 % below, which must stay white.
        QTest::newRow("width +30 %: yellow, never light red") << width(200) << width(260) << 2 << "+30.0%"
                                                              << yellow;
        QTest::newRow("width +4 %: white") << width(200) << width(208) << 2 << "+4.0%" << white;
    }

    void changeColours()
    {
        QFETCH(TireDimensions, oldTire);
        QFETCH(TireDimensions, newTire);
        QFETCH(int, row);
        QFETCH(QString, expectedText);
        QFETCH(int, expectedBackground);

        const GridContents grid = computeGridCells(oldTire, newTire, false, false);
        // Column 3 holds the change. The row comes from the table: 1 for the diameter cases and 2
        // for the width cases.
        const GridCell &change = grid.at(row, 3);
        QCOMPARE(change.text, expectedText);
        // Without this check the colour comparison could pass on a cell whose background is to be
        // left alone.
        QVERIFY(change.backgroundSet);
        QCOMPARE(int(change.background), expectedBackground);
        // The other change row is unchanged and white.
        const GridCell &other = grid.at(row == 1 ? 2 : 1, 3);
        QCOMPARE(other.text, QStringLiteral("0.0%"));
        QCOMPARE(other.background, CellBackground::White);
    }

    // The rule on its own, as the equivalent-size list tints its rows.
    void diameterChangeBackground_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<int>("expected");
        // The function takes the percentage alone, so the limits are tested without tire sizes.
        // 3.01 and 5.01 lie just past them, and the sign must make no difference.
        QTest::newRow("0") << 0.0f << int(CellBackground::White);
        QTest::newRow("+3 exactly") << 3.0f << int(CellBackground::White);
        QTest::newRow("-3 exactly") << -3.0f << int(CellBackground::White);
        QTest::newRow("+3.01") << 3.01f << int(CellBackground::Yellow);
        QTest::newRow("-3.01") << -3.01f << int(CellBackground::Yellow);
        QTest::newRow("+5 exactly") << 5.0f << int(CellBackground::Yellow);
        QTest::newRow("-5 exactly") << -5.0f << int(CellBackground::Yellow);
        QTest::newRow("+5.01") << 5.01f << int(CellBackground::LightRed);
        QTest::newRow("-9.5") << -9.5f << int(CellBackground::LightRed);
    }

    void diameterChangeBackground()
    {
        QFETCH(float, percent);
        QFETCH(int, expected);
        // The Rimwise:: prefix is needed: this slot has the same name as the function under test
        // and hides it inside the class, so the bare name would find the slot, which takes no
        // argument.
        QCOMPARE(int(Rimwise::diameterChangeBackground(percent)), expected);
    }

    // In metric units every length is in whole millimetres and every change of a
    // length is signed; the percentages and the colours are those of inches.
    void metricCells_data()
    {
        QTest::addColumn<TireDimensions>("oldTire");
        QTest::addColumn<TireDimensions>("newTire");
        QTest::addColumn<bool>("oldFLT");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::addColumn<QString>("expectedBackgrounds");

        // 195/60R15: 15 x 25.4 + 2 x 195 x 0.60 = 381 + 234 = 615 mm; 205/55R16:
        // 16 x 25.4 + 2 x 205 x 0.55 = 406.4 + 225.5 = 631.9 mm, section height
        // 112.75 mm; the sizes' section widths 201 and 214 mm and tread widths 180.9
        // and 203.3 mm. Diameter: (631.9 - 615) / 615 = +2.75 % shown +2.7 %,
        // clearance 16.9 / 2 = 8.45 mm; width +13 / 201 = +6.47 %, clearance 6.5 mm
        // rounded away from zero to 7; tread 22.4 mm; heights less 12.7 mm: 104.3
        // and 100.05 mm, the change -4.25 mm.
        QTest::newRow("195/60R15 to 205/55R16")
            << p195_60R15() << tire(631.9f, 214, 203.3f, 112.75f) << false
            << rows({"615 mm", "632 mm", "+2.7%", "8 mm",
                     "201 mm", "214 mm", "+6.5%", "7 mm",
                     "181 mm", "203 mm", "+22 mm", "",
                     "104 mm", "100 mm", "-4 mm", ""})
            << QStringLiteral("--WW --WW WWWG WWWG");

        QTest::newRow("identical sizes: no sign on any zero")
            << p195_60R15() << p195_60R15() << false
            << rows({"615 mm", "615 mm", "0.0%", "0 mm",
                     "201 mm", "201 mm", "0.0%", "0 mm",
                     "181 mm", "181 mm", "0 mm", "",
                     "104 mm", "104 mm", "0 mm", ""})
            << QStringLiteral("--WW --WW WWWG WWWG");

        // Widths -18 mm (clearance -9), tread -16.2, heights 127.3 and 117.3 (-10).
        QTest::newRow("smaller new tire: minus signs, negative clearance")
            << tire(660, 228, 205.2f, 140) << tire(640, 210, 189, 130) << false
            << rows({"660 mm", "640 mm", "-3.0%", "-10 mm",
                     "228 mm", "210 mm", "-7.9%", "-9 mm",
                     "205 mm", "189 mm", "-16 mm", "",
                     "127 mm", "117 mm", "-10 mm", ""})
            << QStringLiteral("--YW --WW WWWG WWWG");

        // The same pair of tires as in the inch table, with the same percentages and colours. Only
        // the lengths differ: (615 - 787) / 2 = -86 mm of clearance for the diameter and (201 -
        // 267) / 2 = -33 mm for the width.
        QTest::newRow("flotation original: rows 3 and 4 do not compare")
            << tire(787, 267, 267, 117) << p195_60R15() << true
            << rows({"787 mm", "615 mm", "-21.9%", "-86 mm",
                     "267 mm", "201 mm", "-24.7%", "-33 mm",
                     "", "181 mm", "", "",
                     "", "104 mm", "", ""})
            << QStringLiteral("--RW --YW GWGG GWGG");
    }

    void metricCells()
    {
        QFETCH(TireDimensions, oldTire);
        QFETCH(TireDimensions, newTire);
        QFETCH(bool, oldFLT);
        QFETCH(QStringList, expectedTexts);
        QFETCH(QString, expectedBackgrounds);

        // The new tire is not a flotation size in any of these rows, so its flag is a fixed false
        // and the table has no column for it.
        const GridContents grid = computeGridCells(oldTire, newTire, oldFLT, false, UnitSystem::Metric);
        QCOMPARE(texts(grid), expectedTexts);
        QCOMPARE(backgroundCodes(grid), expectedBackgrounds);
    }

    // A German reader sees decimal commas in both unit systems.
    void germanNumberStyle_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("treadRow");

        // Only rows 1 and 3 are compared. Between them they cover a plain length, a percentage, a
        // clearance and a signed change of length.
        QTest::newRow("inches") << int(UnitSystem::Imperial) << rows({"24,21\"", "24,69\"", "+2,0%", "0,24\""})
                                << rows({"7,12\"", "7,58\"", "+0,46\"", ""});
        QTest::newRow("millimetres") << int(UnitSystem::Metric) << rows({"615 mm", "627 mm", "+2,0%", "6 mm"})
                                     << rows({"181 mm", "193 mm", "+12 mm", ""});
    }

    void germanNumberStyle()
    {
        QFETCH(int, units);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, treadRow);

        // The style must be set before the grid is computed, because the cells hold finished text.
        setReaderNumberStyle(QLocale(QLocale::German, QLocale::Germany));
        const GridContents grid = computeGridCells(p195_60R15(), p205_60R15(), false, false, UnitSystem(units));
        // Resetting comes before the comparisons, since a failing QCOMPARE returns at once and
        // would leave the German style in place for the tests that follow.
        setReaderNumberStyle(QLocale::c());
        const QStringList all = texts(grid);
        // Four cells from index 0 are the diameter row, and four from index 8 are the tread width
        // row.
        QCOMPARE(all.mid(0, 4), firstRow);
        QCOMPARE(all.mid(8, 4), treadRow);
    }

    void headersAndTitles()
    {
        // Index 0 is the header row or title column, where the two meet in an empty corner. The
        // other numbers are those used with grid.at(): column 3 is the change and column 4 the
        // clearance.
        QCOMPARE(gridColumnHeader(0), QString());
        QCOMPARE(gridColumnHeader(1), QStringLiteral("ORIGINAL SIZE"));
        QCOMPARE(gridColumnHeader(2), QStringLiteral("NEW SIZE"));
        QCOMPARE(gridColumnHeader(3), QStringLiteral("CHANGE"));
        QCOMPARE(gridColumnHeader(4), QStringLiteral("EXTRA CLEARANCE EACH SIDE"));
        QCOMPARE(gridRowTitle(0), QString());
        QCOMPARE(gridRowTitle(1), QStringLiteral("Tire Diameter"));
        QCOMPARE(gridRowTitle(2), QStringLiteral("Section Width"));
        QCOMPARE(gridRowTitle(3), QStringLiteral("Tread Width"));
        QCOMPARE(gridRowTitle(4), QStringLiteral("Section Height"));
    }

    void colours()
    {
        // The values are written as alpha, red, green and blue, one byte each. The leading ff
        // makes the colour opaque; without it a painter that honours alpha would draw nothing.
        QCOMPARE(cellRgb(CellBackground::White), 0xffffffffu);
        QCOMPARE(cellRgb(CellBackground::Grey), 0xffe0e0e0u);
        QCOMPARE(cellRgb(CellBackground::Yellow), 0xffffff00u);
        QCOMPARE(cellRgb(CellBackground::LightRed), 0xffff8080u);
        // This colour is a constant of its own and does not come from cellRgb().
        QCOMPARE(FixedCellRgb, 0xffffc0c0u);
    }
};

QTEST_GUILESS_MAIN(TestGridCells)
#include "tst_gridcells.moc"
