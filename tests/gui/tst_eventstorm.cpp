// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventstorm.h"
#include "finderfixture.h"
#include "form1invariants.h"

#include "comparisongrid.h"
#include "detailswindow.h"
#include "linechart.h"
#include "fitmentwindow.h"
#include "instruments/dialgauge.h"
#include "instruments/sevensegmentdisplay.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <optional>
#include <random>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// Matches whole words only, in either case: "-inf" and "NaN mph" are caught, while "information"
// is not, because no word boundary follows its "inf".
bool showsNotANumber(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// One action in the equivalent-size finder: opening it as the menu does,
// choosing a row by Enter or a double-click, changing a filter, sorting, or
// closing it with Escape. Returns the size chosen, if any.
std::optional<TireSize> finderAction(const Window &w, const std::function<int(int)> &pick)
{
    EquivalentsWindow *finder = w.form->equivalentsWindow();
    const int action = pick(10);
    if (!finder || finder->isHidden() || action == 0) {
        w.form->showEquivalents();
        return std::nullopt;
    }
    QTableView *table = finder->table();
    const int rows = table->model()->rowCount();
    if (action <= 4 && rows > 0) {
        const QModelIndex index = table->model()->index(pick(rows), pick(EquivalentsModel::ColumnCount));
        const TireSize size = finder->model()->row(
            qobject_cast<QSortFilterProxyModel *>(table->model())->mapToSource(index).row()).size;
        table->setFocus();
        table->setCurrentIndex(index);
        if (pick(2)) {
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            table->scrollTo(index);
            const QPoint at = table->visualRect(index).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        }
        return size;
    }
    if (action <= 7) {
        static const char *const filters[] = {"WithinBox",   "RimFilter",      "KindFilter",
                                              "WidthFilter", "WidthChangeBox", "DiameterDirectionBox"};
        QWidget *control = finder->findChild<QWidget *>(QLatin1String(filters[pick(int(std::size(filters)))]));
        if (!control)
            qFatal("a filter of the finder is missing");
        control->setFocus();
        QTest::keyClick(control, pick(2) ? Qt::Key_Down : Qt::Key_Up);
        return std::nullopt;
    }
    if (action == 8) {
        QHeaderView *header = table->horizontalHeader();
        const int column = pick(EquivalentsModel::ColumnCount);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
        return std::nullopt;
    }
    QTest::keyClick(table, Qt::Key_Escape);
    return std::nullopt;
}

// The new side shows the size just chosen from the finder.
void checkChosen(const Window &w, const TireSize &chosen)
{
    // A flotation size is compared by its place in the list, a metric one by width, series and
    // rim. The lamp is checked first, because it tells which of the two descriptions the new side
    // is using.
    const TireSize shown = w.form->newSize();
    if (chosen.isFlotation()) {
        QVERIFY(w.lamp("NewFLT")->isActive());
        QCOMPARE(shown.flotationIndex, chosen.flotationIndex);
    } else {
        QVERIFY(!w.lamp("NewFLT")->isActive());
        QCOMPARE(shown.width, chosen.width);
        QCOMPARE(shown.series, chosen.series);
        QCOMPARE(shown.rim, chosen.rim);
    }
}

// Every text shown by the window's labels, lists, table and readouts.
void checkNothingNotANumber(const Window &w)
{
    for (const CaptionLabel *label : w.form->findChildren<CaptionLabel *>())
        QVERIFY2(!showsNotANumber(label->caption()), qPrintable(label->caption()));
    const auto *grid = w.get<ComparisonGrid>("Grid");
    // Grid cells may have no item, so an empty one is passed over.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem *item = grid->item(r, c))
                QVERIFY(!showsNotANumber(item->text()));
    // The dials hold a number, not a text, so the value itself is tested; isfinite refuses NaN and
    // both infinities.
    for (const char *dial : {"SpedoOld", "SpedoNew", "TachOld", "TachNew"})
        QVERIFY2(std::isfinite(w.get<DialGauge>(dial)->value()), dial);
}

// The details window, while it is open, shows the main window's pair and speed
// and no figure that is not a number.
void checkDetailsFollow(const Window &w)
{
    const DetailsWindow *details = w.form->detailsWindow();
    if (!details || !details->isVisible())
        return;
    const Form1 &form = *w.form;
    const auto *dimensions = control<QTableWidget>(details, "DetailsTable");
    // The overall diameter and the section width (rows 0 and 4) are the main
    // table's inches (its rows 1 and 2), then the same length in whole
    // millimetres with a comma between thousands; blank where the main table is.
    // Their change ends with the main table's percentage in brackets.
    const auto *grid = w.get<ComparisonGrid>("Grid");
    const QLocale english(QLocale::English);
    const struct
    {
        int row;
        int gridRow;
        float (*mm)(const TireDimensions &);
    } lengths[] = {{0, 1, [](const TireDimensions &t) { return t.Diameter; }},
                   {4, 2, [](const TireDimensions &t) { return t.SectionWidth; }}};
    for (const auto &length : lengths) {
        for (int side = 0; side < 2; ++side) {
            const QString inMainTable = grid->item(length.gridRow, 1 + side)->text();
            const QString here = dimensions->item(length.row, side)->text();
            if (inMainTable.isEmpty()) {
                QVERIFY2(here.isEmpty(), qPrintable(here));
                continue;
            }
            const float mm = length.mm(side == 0 ? form.oldTire() : form.newTire());
            QCOMPARE(here, inMainTable + QStringLiteral(" / ") + english.toString(qRound(mm)) + QStringLiteral(" mm"));
        }
        const QString change = dimensions->item(length.row, 2)->text();
        if (form.oldTire().isKnown() && form.newTire().isKnown())
            QVERIFY2(change.endsWith(QStringLiteral(" (") + grid->item(length.gridRow, 3)->text() + QLatin1Char(')')),
                     qPrintable(change));
        else
            QCOMPARE(change, QString());
    }
    const auto *speeds = control<QTableWidget>(details, "SpeedTable");
    bool gaugeRow = false;
    for (int r = 0; r < speeds->rowCount(); ++r) {
        const QString indicated = speeds->item(r, 0)->text();
        if (!indicated.endsWith(QLatin1String("(main speedometer)")))
            continue;
        gaugeRow = true;
        const int shown = w.get<SevenSegmentDisplay>("OldSpeedBox")->value();
        const int readout = w.get<SevenSegmentDisplay>("NewSpeedBox")->value();
        QCOMPARE(indicated, QStringLiteral("%1 mph (main speedometer)").arg(shown));
        const QString actual = speeds->item(r, 1)->text();
        if (!actual.isEmpty())
            QVERIFY2(actual.endsWith(QStringLiteral("(gauge: %1)").arg(readout)), qPrintable(actual));
    }
    QVERIFY(gaugeRow);
    for (const QTableWidget *table : details->findChildren<QTableWidget *>())
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                QVERIFY2(!showsNotANumber(table->item(r, c)->text()), qPrintable(table->item(r, c)->text()));
    for (const QLabel *label : details->findChildren<QLabel *>())
        QVERIFY2(!showsNotANumber(label->text()), qPrintable(label->text()));
    // The charts' sentences and the values under the pointer are figures too.
    for (const char *name : {"GearChart", "SpeedoChart"}) {
        const auto *chart = control<LineChart>(details, name);
        QVERIFY2(!showsNotANumber(chart->accessibleDescription()), qPrintable(chart->accessibleDescription()));
        for (double x = chart->xAxis().minimum; x <= chart->xAxis().maximum; x += 10)
            QVERIFY2(!showsNotANumber(chart->valuesAt(x)), qPrintable(chart->valuesAt(x)));
    }
}

// The fitment window, while it is open, shows the main window's pair: each
// side's wheel on the tire's rim diameter (a metric size's rim), and no figure
// that is not a number.
void checkFitmentFollows(const Window &w)
{
    const FitmentWindow *fitment = w.form->fitmentWindow();
    if (!fitment || !fitment->isVisible())
        return;
    const auto *table = control<QTableWidget>(fitment, "FitmentTable");
    for (int side = 0; side < 2; ++side) {
        const TireSize &size = side == 0 ? w.form->oldSize() : w.form->newSize();
        const QString wheel = table->item(0, side)->text();
        if (size.isMetric() && !wheel.isEmpty())
            QVERIFY2(wheel.section(QLatin1Char(' '), 0, 0).endsWith(QStringLiteral("x%1").arg(size.rim)),
                     qPrintable(wheel));
    }
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            QVERIFY2(!showsNotANumber(table->item(r, c)->text()), qPrintable(table->item(r, c)->text()));
}

// One user action in the fitment window: a text in one of its fields, or
// Escape; when closed, F3 opens it again.
void actOnFitment(const Window &w, const std::function<int(int)> &pick)
{
    FitmentWindow *fitment = w.form->fitmentWindow();
    if (!fitment || !fitment->isVisible()) {
        w.form->showFitment();
        return;
    }
    static const QStringList texts = {QString(), QStringLiteral("7"), QStringLiteral("6.5"), QStringLiteral("45"),
                                      QStringLiteral("-12"), QStringLiteral("5.5"), QStringLiteral("abc"),
                                      QStringLiteral("1e308"), QStringLiteral("nan"), QStringLiteral("-100"),
                                      QStringLiteral("16"), QStringLiteral("3")};
    const char *fields[] = {"WheelWidthOldBox", "WheelWidthNewBox", "WheelOffsetOldBox", "WheelOffsetNewBox",
                            "BackspacingOldBox", "BackspacingNewBox"};
    if (pick(8) == 0) {
        QTest::keyClick(fitment, Qt::Key_Escape);
        return;
    }
    auto *box = control<QLineEdit>(fitment, fields[pick(6)]);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, texts[pick(int(texts.size()))]);
}

// One user action in the details window, or its closing and opening again.
void actOnDetails(const Window &w, const std::function<int(int)> &pick)
{
    DetailsWindow *details = w.form->detailsWindow();
    if (!details || !details->isVisible()) {
        // Again through the MORE button's menu.
        w.click("ToolsButton");
        QMenu *menu = w.form->moreMenu();
        menu->actions().first()->trigger();
        menu->hide();
        return;
    }
    static const QStringList measured = {QString(), QStringLiteral("24.5"), QStringLiteral("612 mm"),
                                         QStringLiteral("abc"), QStringLiteral("1e308"), QStringLiteral("nan"),
                                         QStringLiteral("-3"), QStringLiteral("9999"), QStringLiteral("33\"")};
    switch (pick(6)) {
    case 5: {
        // The Gears section: a list, a low range, or the cruising band moved.
        static const QStringList lists = {QString(), QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"),
                                          QStringLiteral("3.97,2.34,1.46,1.00,0.79"), QStringLiteral("4.17 x"),
                                          QStringLiteral("9 1"), QStringLiteral("1e308"),
                                          QStringLiteral("5 4 3 2.5 2 1.7 1.4 1.2 1 0.8 0.7")};
        // (A bad entry is quoted back, so none of them reads as "nan".)
        static const QStringList lowRanges = {QString(), QStringLiteral("2.72"), QStringLiteral("6"),
                                              QStringLiteral("low")};
        const int what = pick(3);
        if (what == 0) {
            control<QLineEdit>(details, "GearRatiosEdit")->setText(lists[pick(int(lists.size()))]);
        } else if (what == 1) {
            control<QLineEdit>(details, "LowRangeBox")->setText(lowRanges[pick(int(lowRanges.size()))]);
        } else {
            auto *chart = control<QWidget>(details, "GearChart");
            chart->setFocus();
            QTest::keyClick(chart, pick(2) ? Qt::Key_Up : Qt::Key_Down);
        }
        break;
    }
    case 0:
        control<QLineEdit>(details, pick(2) ? "OriginalMeasured" : "NewMeasured")
            ->setText(measured[pick(int(measured.size()))]);
        break;
    case 1: {
        static const QStringList ratios = {QString(), QStringLiteral("3.73"), QStringLiteral("10"),
                                           QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("1e308"),
                                           QStringLiteral("-5"), QStringLiteral("1e-320")};
        if (pick(2)) {
            control<QLineEdit>(details, "FinalDrive")->setText(ratios[pick(int(ratios.size()))]);
        } else {
            auto *spin = control<QDoubleSpinBox>(details, "TopGear");
            spin->setFocus();
            QTest::keyClick(spin, pick(2) ? Qt::Key_Up : Qt::Key_PageDown);
        }
        break;
    }
    case 2:
    case 3: {
        const char *lists[] = {"OriginalLoadIndex", "OriginalSpeedSymbol", "NewLoadIndex", "NewSpeedSymbol"};
        QComboBox *combo = control<QComboBox>(details, lists[pick(4)]);
        combo->setCurrentIndex(pick(combo->count()));
        break;
    }
    default:
        QTest::keyClick(details, Qt::Key_Escape);
        break;
    }
}

} // namespace

class TestEventStorm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    void badRatioTexts_data()
    {
        QTest::addColumn<QString>("text");
        // Far more digits than a double can hold.
        QTest::newRow("very long") << QString(100000, QLatin1Char('9'));
        // Fits a double, whose limit is about 1.8e308, but not a float, whose limit is about
        // 3.4e38; even doubling it overflows.
        QTest::newRow("1e308") << QStringLiteral("1e308");
        QTest::newRow("-5") << QStringLiteral("-5");
        QTest::newRow("nan") << QStringLiteral("nan");
        QTest::newRow("inf") << QStringLiteral("inf");
        QTest::newRow("0x10") << QStringLiteral("0x10");
        QTest::newRow("decimal comma") << QStringLiteral("3,73");
        // The digits of 3.73 in another script.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663.\u0667\u0663");
        // Above zero but below the normal double range: its reciprocal, 1e320, is too large for a
        // double, and as a float it becomes zero.
        QTest::newRow("1e-320") << QStringLiteral("1e-320");
    }

    void badRatioTexts()
    {
        QFETCH(QString, text);
        Window w(startedWindow());
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        w.get<QLineEdit>("OldRatioBox")->setText(text);
        checkNothingNotANumber(w);
        // The added letter makes the new side's text differ from the original's, so the two boxes
        // are not read alike.
        w.get<QLineEdit>("NewRatioBox")->setText(text + QStringLiteral("x"));
        checkNothingNotANumber(w);
        w.click("NewTWU");
        checkNothingNotANumber(w);
        checkInvariants(w);
        // The details window reads the same texts.
        w.form->showDetails();
        w.get<QLineEdit>("OldRatioBox")->setText(text);
        checkDetailsFollow(w);
    }

    // The window's invariants hold after every one of 20,000 random actions.
    // (What the storm does to the program's memory is measured by bench_eventstorm.)
    void twentyThousandUserActions()
    {
        Window w(startedWindow());
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        EventStorm storm(*w.form, 777);
        // Among the storm's own actions, one in twenty acts in the equivalent-size
        // finder, which is open from the start, and one in fifty in the details
        // window, which opens at the 300th action (then closes and opens again
        // among its actions).
        std::mt19937 random(778);
        const std::function<int(int)> pick = [&random](int n) { return int(random() % quint32(n)); };
        w.form->showEquivalents();
        // One in a hundred acts in the fitment window, open from the 600th
        // action, with numbers of its own.
        std::mt19937 fitmentRandom(779);
        const std::function<int(int)> fitmentPick = [&fitmentRandom](int n) {
            return int(fitmentRandom() % quint32(n));
        };
        int rowsChosen = 0;
        int detailsActions = 0;
        int fitmentActions = 0;
        const int actions = 20000;
        for (int step = 0; step < actions; ++step) {
            if (step == 300)
                w.form->showDetails();
            if (step == 600)
                w.form->showFitment();
            std::optional<TireSize> chosen;
            const int kind = pick(100);
            if (kind < 5) {
                chosen = finderAction(w, pick);
            } else if (kind < 7 && step >= 300) {
                actOnDetails(w, pick);
                ++detailsActions;
            } else if (kind == 7 && step >= 600) {
                actOnFitment(w, fitmentPick);
                ++fitmentActions;
            } else if (!storm.act()) {
                continue;
            }
            if (chosen) {
                ++rowsChosen;
                checkChosen(w, *chosen);
            }
            QCoreApplication::processEvents();
            checkInvariants(w);
            checkFinder(w);
            checkNothingNotANumber(w);
            checkDetailsFollow(w);
            checkFitmentFollows(w);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after action %1").arg(step)));
        }

        qInfo("rows chosen from the finder: %d, actions in the details window: %d, in the fitment window: %d",
              rowsChosen, detailsActions, fitmentActions);
        QVERIFY(rowsChosen > 100);
        QVERIFY(detailsActions > 200);
        QVERIFY(fitmentActions > 100);
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestEventStorm)
#include "tst_eventstorm.moc"
