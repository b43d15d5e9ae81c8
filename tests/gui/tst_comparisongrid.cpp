// SPDX-License-Identifier: GPL-3.0-or-later
#include "../tirefixtures.h"
#include "accessibleidsvariable.h"
#include "appsetup.h"
#include "fonts.h"
#include "comparisongrid.h"
#include "table/gridcells.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QTest>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// A diameter 5.2 % above 195/60R15's: a light-red change.
TireDimensions muchLarger() { return tire(647, 214, 192.6f, 133); }
// A diameter 3.4 % above: a yellow change.
TireDimensions larger() { return tire(636, 214, 192.6f, 127.5f); }

// Turns UTF-8 literals into the expected cell texts, in the order given. An empty literal becomes
// an empty string, so a blank cell keeps its place in the list and the texts after it are not
// shifted.
QStringList cells(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result << QString::fromUtf8(text);
    return result;
}

// Reads the colour of the item's own background brush. The item must exist. An item that was never
// given a background returns a default brush, whose colour is black, so a test that expects white
// passes only if white was really set.
QColor backgroundOf(const QTableWidgetItem *item)
{
    return item->background().color();
}

} // namespace

// Checks the comparison table from its first state to its pixels. Each test builds its own grid on
// the stack, so no texts, colours or selection pass from one test to the next. Tests of the
// contents call SetUpGrid first and then UpdateGrid; tests of the drawing also show the grid and
// wait for it to be exposed before they measure, click or grab.
class TestComparisonGrid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name, once, before the first test. QTEST_MAIN has already made the
    // application by then, so qApp can be dereferenced.
    void initTestCase()
    {
        Rimwise::setUpApplication(*qApp);
    }

    // SetUpGrid is deliberately not called here: the names, the 5 by 5 shape and the size hint
    // must hold as soon as the grid is constructed.
    void identity()
    {
        // Declared before the grid and therefore destroyed after it, so it is in force for the
        // grid's whole life.
        const AccessibleIdsOn controlNames;  // the description is the control name
        ComparisonGrid grid;
        QCOMPARE(grid.objectName(), QStringLiteral("Grid"));
        QCOMPARE(grid.accessibleDescription(), QStringLiteral("Grid"));
        QVERIFY(!grid.accessibleName().isEmpty());
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(grid.columnCount(), 5);
        QCOMPARE(grid.sizeHint(), QSize(413, 143));
    }

    // The sizes are tied to the size hint of 413 x 143. The columns add up to 108 + 3 x 73 + 79 =
    // 406 pixels and the rows to 53 + 4 x 22 = 141, which leaves 7 pixels across and 2 down. A
    // wider column or a higher row has to be weighed against that margin.
    void setUpLayout()
    {
        ComparisonGrid grid;
        grid.SetUpGrid();

        QVERIFY(grid.horizontalHeader()->isHidden());
        QVERIFY(grid.verticalHeader()->isHidden());
        const int widths[] = {108, 73, 73, 73, 79};
        for (int column = 0; column < 5; ++column)
            QCOMPARE(grid.columnWidth(column), widths[column]);
        const int heights[] = {53, 22, 22, 22, 22};
        for (int row = 0; row < 5; ++row)
            QCOMPARE(grid.rowHeight(row), heights[row]);
        QVERIFY(grid.wordWrap());
        QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
        // With both scroll bars off, a user has no bar to bring a cell that does not fit into
        // view. That is why cellsFitTheControl checks every cell against the viewport.
        QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void setUpTextsAndFonts()
    {
        ComparisonGrid grid;
        grid.SetUpGrid();

        const QStringList headers = {QString(), QStringLiteral("ORIGINAL SIZE"), QStringLiteral("NEW SIZE"),
                                     QStringLiteral("CHANGE"), QStringLiteral("EXTRA CLEARANCE EACH SIDE")};
        const QStringList titles = {QString(), QStringLiteral("Tire Diameter"), QStringLiteral("Section Width"),
                                    QStringLiteral("Tread Width"), QStringLiteral("Section Height")};
        // One index serves both the header row and the title column because the table is square.
        // The corner is visited by both comparisons, so both lists start with an empty string.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(grid.item(0, i)->text(), headers.at(i));
            QCOMPARE(grid.item(i, 0)->text(), titles.at(i));
        }

        const QFont header = designFont(arial(), 9, true);
        const QFont value = designFont(arial(), 12);
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                const QTableWidgetItem *cell = grid.item(row, column);
                // A cell is a header if it lies in the first row or the first column; the
                // remaining 4 x 4 cells hold values. The font, background and selection checks
                // below all hang on this.
                const bool fixed = row == 0 || column == 0;
                QCOMPARE(cell->font().pixelSize(), fixed ? header.pixelSize() : value.pixelSize());
                QCOMPARE(cell->font().bold(), fixed);
                QCOMPARE(cell->font().family(), QStringLiteral("Liberation Sans")); // Arial's metric twin
                // The column decides, not the row: the corner is right-aligned like the titles
                // below it, while the rest of the header row is centred like the values.
                const Qt::Alignment alignment = column == 0 ? (Qt::AlignRight | Qt::AlignVCenter)
                                                            : Qt::Alignment(Qt::AlignCenter);
                QCOMPARE(Qt::Alignment(cell->textAlignment()), alignment);
                // The order of the conditions matters: headers are sorted out first, so the grey
                // case is reached only by value cells. It picks cells 3,4 and 4,4, the clearance
                // column of the tread width and section height rows, which stay empty.
                QCOMPARE(backgroundOf(cell), fixed ? QColor(0xff, 0xc0, 0xc0)
                                         : (column == 4 && row >= 3) ? QColor(224, 224, 224)
                                                                     : QColor(Qt::white));
                // Headers are part of the drawing, not something to select or edit.
                QCOMPARE(bool(cell->flags() & Qt::ItemIsSelectable), !fixed);
                // Checked for value cells as well: they can be selected but not edited.
                QVERIFY(!(cell->flags() & Qt::ItemIsEditable));
            }
        }
        QVERIFY(grid.item(3, 4)->text().isEmpty());
        QVERIFY(grid.item(4, 4)->text().isEmpty());
    }

    // Every cell lies wholly inside the control at its designed size, and the
    // longest header wraps into its cell.
    void cellsFitTheControl()
    {
        ComparisonGrid grid;
        grid.SetUpGrid();
        // The size is set before showing, so the cells are measured at the designed size and not
        // at one the window system picks.
        grid.resize(grid.sizeHint());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                QVERIFY2(grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(row, column))),
                         qPrintable(QStringLiteral("cell %1,%2").arg(row).arg(column)));

        const QFontMetrics metrics(designFont(arial(), 9, true));
        // The width is 79 - 3 = 76 pixels. The height of 10000 is only a bound too large to
        // matter, so the text wraps by width alone and the height it needs can be read from the
        // result.
        const QRect space(0, 0, grid.columnWidth(4) - 3, 10000);  // less the grid line and a pixel each side
        const QRect needed = metrics.boundingRect(space, Qt::AlignCenter | Qt::TextWordWrap,
                                                  grid.item(0, 4)->text());
        // Word wrap breaks between words only. A single word wider than 76 pixels would make the
        // returned rectangle wider than the space, which this catches; the next check allows 53 -
        // 3 = 50 pixels of height.
        QVERIFY2(needed.width() <= space.width(), qPrintable(QString::number(needed.width())));
        QVERIFY2(needed.height() <= grid.rowHeight(0) - 3, qPrintable(QString::number(needed.height())));
    }

    // Rows 1 to 4, columns 1 to 4 of the table, worked by hand: inches are mm /
    // 25.4 to two decimals, a change in percent is (new - old) / old to one
    // decimal, the clearance half the difference, the section height is shown
    // 12.7 mm (half an inch) less. Colours: W white (or left alone), G grey, Y
    // yellow, R light red.
    void updateWritesTheCells_data()
    {
        // The column names and types must match the QFETCH lines of updateWritesTheCells. Texts
        // and colours both run row by row, 16 entries each; the four colour groups of a data row
        // are adjacent literals that the compiler joins into one string.
        QTest::addColumn<TireDimensions>("oldTire");
        QTest::addColumn<TireDimensions>("newTire");
        QTest::addColumn<bool>("oldFLT");
        QTest::addColumn<bool>("newFLT");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("colours");

        // 615 / 627 mm: 24.21" / 24.69", +1.95 %, 6 mm = 0.24" each side; 201 / 214
        // mm: 7.91" / 8.43", +6.47 %, 0.26"; tread 180.9 / 192.6 mm: 7.12" / 7.58",
        // +0.46"; height 104.3 / 110.3 mm: 4.11" / 4.34", +0.24".
        QTest::newRow("205/60R15 for 195/60R15")
            << p195_60R15() << p205_60R15() << false << false
            << cells({"24.21\"", "24.69\"", "+2.0%", "0.24\"", "7.91\"", "8.43\"", "+6.5%", "0.26\"",
                      "7.12\"", "7.58\"", "+0.46\"", "", "4.11\"", "4.34\"", "+0.24\"", ""})
            << "WWWW" "WWWW" "WWWG" "WWWG";
        // 647 mm: 25.47", +5.20 % (above 5: light red), 16 mm = 0.63" each side;
        // height 120.3 mm: 4.74", +0.63".
        QTest::newRow("light-red diameter")
            << p195_60R15() << muchLarger() << false << false
            << cells({"24.21\"", "25.47\"", "+5.2%", "0.63\"", "7.91\"", "8.43\"", "+6.5%", "0.26\"",
                      "7.12\"", "7.58\"", "+0.46\"", "", "4.11\"", "4.74\"", "+0.63\"", ""})
            << "WWRW" "WWWW" "WWWG" "WWWG";
        // 787 mm: 30.98", 615 / 787 - 1 = -21.86 %, -86 mm = -3.39" each side; 267
        // mm wide: 10.51", 201 / 267 - 1 = -24.72 % (beyond 10: yellow), -1.30";
        // a flotation original has no tread width or height shown.
        QTest::newRow("flotation original")
            << tire(787, 267, 267, 117) << p195_60R15() << true << false
            << cells({"30.98\"", "24.21\"", "-21.9%", "-3.39\"", "10.51\"", "7.91\"", "-24.7%", "-1.30\"",
                      "", "7.12\"", "", "", "", "4.11\"", "", ""})
            << "WWRW" "WWYW" "GWGG" "GWGG";
        // A diameter alone does not make the original known: 615 mm is given, but the widths are
        // 0. All original figures, changes and clearances are then blank, while the new tire's
        // four figures are still shown.
        QTest::newRow("original not known")
            << tire(615, 0, 0, 117) << p205_60R15() << false << false
            << cells({"", "24.69\"", "", "", "", "8.43\"", "", "", "", "7.58\"", "", "", "", "4.34\"", "", ""})
            << "WWGG" "WWGG" "GWGG" "GWGG";
    }

    // Runs once for each data row, and compares all 16 value cells each time.
    void updateWritesTheCells()
    {
        QFETCH(TireDimensions, oldTire);
        QFETCH(TireDimensions, newTire);
        QFETCH(bool, oldFLT);
        QFETCH(bool, newFLT);
        QFETCH(QStringList, texts);
        QFETCH(QString, colours);

        ComparisonGrid grid;
        grid.SetUpGrid();
        // A previous state with other texts and colours, so every write shows.
        grid.UpdateGrid(p195_60R15(), larger(), false, true);
        grid.UpdateGrid(oldTire, newTire, oldFLT, newFLT);

        const QHash<QChar, QColor> colour{{QLatin1Char('W'), QColor(Qt::white)},
                                          {QLatin1Char('G'), QColor(224, 224, 224)},
                                          {QLatin1Char('Y'), QColor(255, 255, 0)},
                                          {QLatin1Char('R'), QColor(255, 128, 128)}};
        for (int row = 1; row < 5; ++row) {
            for (int column = 1; column < 5; ++column) {
                // Maps a cell to its place in the row-by-row lists: cell 3,2 gives 2 x 4 + 1 = 9,
                // which in the first data row is the new tread width, 7.58".
                const int at = (row - 1) * 4 + (column - 1);
                const QString where = QStringLiteral("cell %1,%2").arg(row).arg(column);
                QCOMPARE(grid.item(row, column)->text(), texts.at(at));
                // A letter missing from the hash yields an invalid colour, so a mistyped letter in
                // the data fails the check. The message names the cell, which a bare comparison
                // would not.
                QVERIFY2(backgroundOf(grid.item(row, column)) == colour.value(colours.at(at)), qPrintable(where));
            }
        }
        // The headers are untouched.
        QCOMPARE(grid.item(0, 3)->text(), QStringLiteral("CHANGE"));
        QCOMPARE(grid.item(2, 0)->text(), QStringLiteral("Section Width"));
    }

    // Takes one cell of one grid through all four states: +5.2 % light red, +3.4 % yellow, unknown
    // grey and blank, +1.95 % white. Each step would fail if the colour of the step before were
    // left standing, and the last also shows that the text returns after a blank.
    void colourFollowsTheLatestUpdate()
    {
        ComparisonGrid grid;
        grid.SetUpGrid();
        grid.UpdateGrid(p195_60R15(), muchLarger(), false, false);
        QCOMPARE(backgroundOf(grid.item(1, 3)), QColor(255, 128, 128));
        grid.UpdateGrid(p195_60R15(), larger(), false, false);
        QCOMPARE(backgroundOf(grid.item(1, 3)), QColor(255, 255, 0));
        grid.UpdateGrid(p195_60R15(), tire(615, 0, 0, 117), false, false);
        QCOMPARE(backgroundOf(grid.item(1, 3)), QColor(224, 224, 224));
        QVERIFY(grid.item(1, 3)->text().isEmpty());
        grid.UpdateGrid(p195_60R15(), p205_60R15(), false, false);
        QCOMPARE(backgroundOf(grid.item(1, 3)), QColor(Qt::white));
        QCOMPARE(grid.item(1, 3)->text(), QStringLiteral("+2.0%"));
    }

    void accessibleAsATable()
    {
        const AccessibleIdsOn controlNames;  // the description is the control name
        ComparisonGrid grid;
        grid.SetUpGrid();
        grid.UpdateGrid(p195_60R15(), p205_60R15(), false, false);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        // The interface belongs to Qt's accessibility cache, so the test must not delete it.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Grid"));
        QAccessibleTableInterface *table = iface->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 5);

        // This local array hides the helper function of the same name for the rest of the test.
        // The last entry checks that an empty cell is reported with an empty name.
        const struct { int row; int column; const char *text; } cells[] = {
            {0, 4, "EXTRA CLEARANCE EACH SIDE"},
            {1, 0, "Tire Diameter"},
            {1, 3, "+2.0%"},
            {2, 2, "8.43\""},
            {4, 4, ""},
        };
        for (const auto &expected : cells) {
            QAccessibleInterface *cell = table->cellAt(expected.row, expected.column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8(expected.text));
        }
    }

    // What the user sees: pink headers with engraved text, the change colours,
    // the grid lines and the grey area outside the cells.
    void drawing()
    {
        ComparisonGrid grid;
        grid.SetUpGrid();
        grid.UpdateGrid(p195_60R15(), larger(), false, false);  // diameter change yellow
        grid.resize(grid.sizeHint());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        // The grab covers the whole widget, not just its viewport. Positions are used directly as
        // image pixels, which holds at a device pixel ratio of 1.
        const QImage image = grid.grab().toImage();
        // visualRect answers in viewport coordinates, while the image starts at the widget's
        // corner. Without this shift every sample would be off by the viewport's position.
        const QPoint offset = grid.viewport()->geometry().topLeft();
        auto cellRect = [&](int row, int column) {
            return grid.visualRect(grid.model()->index(row, column)).translated(offset);
        };
        auto pixel = [&](QPoint at) { return QColor(image.pixel(at)); };

        // The empty corner header cell is pink all over its middle.
        QCOMPARE(pixel(cellRect(0, 0).center()), QColor(0xff, 0xc0, 0xc0));
        // The yellow change, away from its text.
        QCOMPARE(pixel(cellRect(1, 3).topLeft() + QPoint(2, 2)), QColor(255, 255, 0));
        // An ordinary value cell is white, a never-used one grey.
        QCOMPARE(pixel(cellRect(1, 1).topLeft() + QPoint(2, 2)), QColor(Qt::white));
        // The centre can be sampled here because the cell has no text; cells with text are sampled
        // two pixels in from their corner.
        QCOMPARE(pixel(cellRect(4, 4).center()), QColor(224, 224, 224));

        // Grid lines: light grey between value cells, black around the headers.
        QCOMPARE(pixel(QPoint(cellRect(1, 1).right(), cellRect(1, 1).center().y())), QColor(0xc0, 0xc0, 0xc0));
        // Below this header lies a value cell, and the line between them must still be black: a
        // header's line wins over the light grey one.
        QCOMPARE(pixel(QPoint(cellRect(0, 2).center().x(), cellRect(0, 2).bottom())), QColor(Qt::black));
        QCOMPARE(pixel(QPoint(cellRect(2, 0).right(), cellRect(2, 0).center().y())), QColor(Qt::black));

        // Right of the last column lies the area outside the cells.
        const QPoint outside(cellRect(2, 4).right() + 2, cellRect(2, 4).center().y());
        // Makes sure the point two pixels past the last column is still in the viewport, so that
        // the colour read next is that of the empty area and not of something around it.
        QVERIFY(grid.viewport()->geometry().contains(outside));
        QCOMPARE(pixel(outside), QColor(0x80, 0x80, 0x80));

        // Engraved header text: a white copy under text in the button-text colour.
        const QColor ink = grid.palette().color(QPalette::ButtonText);
        int white = 0;
        int dark = 0;
        // Leaves out the last column and row of pixels, where the grid lines run. If the
        // button-text colour is black, the bottom line of a 73-pixel cell would otherwise pass the
        // count of 20 without any text.
        const QRect header = cellRect(0, 1).adjusted(0, 0, -1, -1);
        for (int y = header.top(); y <= header.bottom(); ++y) {
            for (int x = header.left(); x <= header.right(); ++x) {
                const QColor c = pixel(QPoint(x, y));
                // Only exact matches count, each comparison adding 0 or 1. Blended pixels at the
                // edges of smoothed letters are ignored, so the limits of 20 below are low floors
                // and not expected totals.
                white += c == QColor(Qt::white);
                dark += c == ink;
            }
        }
        QVERIFY2(white > 20, qPrintable(QString::number(white)));
        QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
    }

    void selectionIsRed()
    {
        ComparisonGrid grid;
        grid.SetUpGrid();
        grid.UpdateGrid(p195_60R15(), p205_60R15(), false, false);
        grid.resize(grid.sizeHint());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        const QRect cell = grid.visualRect(grid.model()->index(2, 2));
        // The click goes to the viewport, which receives a table's mouse events, so the rectangle
        // from visualRect is used without a shift. Only the image position below needs one.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(grid.item(2, 2)->isSelected());
        const QImage image = grid.grab().toImage();
        const QPoint corner = cell.translated(grid.viewport()->geometry().topLeft()).topLeft() + QPoint(2, 2);
        QCOMPARE(QColor(image.pixel(corner)), QColor(0xff, 0, 0));

        // A header cannot be selected.
        grid.clearSelection();
        // The selection was cleared just before, so an empty list afterwards shows that the click
        // on the header selected nothing, and not merely that it replaced cell 2,2.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(0, 2)).center());
        QVERIFY(grid.selectedItems().isEmpty());
    }
};

// Supplies main and the application object. The .moc file has to be included after the class,
// because a Q_OBJECT class defined in a source file gets its meta-object code from there.
QTEST_MAIN(TestComparisonGrid)
#include "tst_comparisongrid.moc"
