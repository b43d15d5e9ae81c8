// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleidsvariable.h"
#include "finderfixture.h"

#include "table/gridcells.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

// Lets an OriginalSize travel through QTest::addColumn and QFETCH, which store values as QVariant.
// The macro has to stand outside every namespace, hence the full name.
Q_DECLARE_METATYPE(Rimwise::TestSupport::OriginalSize)

namespace {

// Takes the numbers in the order they are read in a name: P195/60R15 is
// metric(TireKind::Passenger, 195, 60, 15). The flotation name stays at its default.
OriginalSize metric(TireKind kind, int width, int series, int rim, bool traction = false)
{
    OriginalSize size;
    size.kind = kind;
    size.width = width;
    size.series = series;
    size.rim = rim;
    size.traction = traction;
    return size;
}

// Width, series and rim keep their defaults, since the name alone picks the size. Code that needs
// a rim must therefore not read it from a flotation original; rowsEqualTheSearch() uses 15
// instead.
OriginalSize flotation(const char *name, bool traction = false)
{
    OriginalSize size;
    size.kind = TireKind::Flotation;
    size.flotationName = QString::fromLatin1(name);
    size.traction = traction;
    return size;
}

// A filter as a person sets it in the finder's controls, and the same filter
// written out for the search.
struct FilterChoice
{
    // Percent of the original diameter, so 3 means 3 %, not a fraction.
    double within;
    int rim;  // 0: all rims
    EquivalentsFilter::Kind kind;
    EquivalentsFilter::Width width;
    // Has to be a figure the list offers, because setFilter() looks up its text: 10 is searched
    // for as "±10 %".
    int widthWithin = 0;  // 0: any
    EquivalentsFilter::Diameter diameter = EquivalentsFilter::Diameter::Either;
    bool allSizes = false;  // "Include sizes not made"

    // Must say the same as setFilter() does with the controls. A field added to one and not to the
    // other makes the shown rows differ from the expected ones.
    EquivalentsFilter forSearch() const
    {
        EquivalentsFilter filter;
        filter.withinPercent = within;
        // Zero leaves the rims as the filter has them by default, which puts no limit on the rim.
        // A choice can name one rim at most.
        if (rim)
            filter.rims = {rim};
        filter.kind = kind;
        filter.width = width;
        if (widthWithin)
            filter.widthWithinPercent = widthWithin;
        filter.diameter = diameter;
        filter.includeNotMade = allSizes;
        return filter;
    }
};

// The filter the finder starts from for each original: within 3 % of the
// diameter, either way, within 10 % of the section width, every rim and kind.
EquivalentsFilter finderDefaults()
{
    // The fields not set here rely on the defaults of EquivalentsFilter. Several tests compare the
    // finder with this result after a change of original, so new starting values in the finder
    // must be entered here too.
    EquivalentsFilter filter;
    filter.withinPercent = 3;
    filter.widthWithinPercent = 10;
    return filter;
}

QComboBox *list(const EquivalentsWindow *finder, const char *name)
{
    auto *box = finder->findChild<QComboBox *>(QLatin1String(name));
    // Ends the whole run with the missing name, so callers can use the pointer without a check of
    // their own.
    if (!box)
        qFatal("no list %s", name);
    return box;
}

// A label that is missing and one that is hidden both give an empty string, so comparing with
// QString() asks whether a person sees no hint. A label also counts as hidden while the finder
// itself is.
QString hintText(const EquivalentsWindow *finder)
{
    const auto *hint = finder->findChild<QLabel *>(QStringLiteral("EquivalentsHint"));
    return hint && hint->isVisible() ? hint->text() : QString();
}

// Sets every control, also for fields left at their defaults, so that nothing of an earlier choice
// remains. For example {10, 0, All, All} has widthWithin 0 and so moves the width change list from
// its starting "±10 %" to "Any".
void setFilter(EquivalentsWindow *finder, const FilterChoice &choice)
{
    finder->findChild<QDoubleSpinBox *>(QStringLiteral("WithinBox"))->setValue(choice.within);
    auto *rims = finder->findChild<QComboBox *>(QStringLiteral("RimFilter"));
    // Entry 0 is the one for all rims. Other rims are found by their number as text, so 16 looks
    // for "16".
    rims->setCurrentIndex(choice.rim ? rims->findText(QString::number(choice.rim)) : 0);
    // Indexed by the value of the enumerator, as are the two arrays below. The texts must stay in
    // the order in which EquivalentsFilter declares its enumerators, or a test would set one
    // filter and expect the result of another.
    const char *kinds[] = {"All", "Metric", "Flotation"};
    auto *kind = finder->findChild<QComboBox *>(QStringLiteral("KindFilter"));
    kind->setCurrentIndex(kind->findText(QLatin1String(kinds[int(choice.kind)])));
    const char *widths[] = {"All", "Narrower", "Same", "Wider"};
    auto *width = finder->findChild<QComboBox *>(QStringLiteral("WidthFilter"));
    width->setCurrentIndex(width->findText(QLatin1String(widths[int(choice.width)])));
    auto *widthChange = finder->findChild<QComboBox *>(QStringLiteral("WidthChangeBox"));
    widthChange->setCurrentIndex(widthChange->findText(
        choice.widthWithin ? QStringLiteral("\u00b1%1 %").arg(choice.widthWithin) : QStringLiteral("Any")));
    const char *diameters[] = {"Either", "Larger", "Smaller"};
    auto *diameter = finder->findChild<QComboBox *>(QStringLiteral("DiameterDirectionBox"));
    diameter->setCurrentIndex(diameter->findText(QLatin1String(diameters[int(choice.diameter)])));
    finder->findChild<QCheckBox *>(QStringLiteral("AllSizesBox"))->setChecked(choice.allSizes);
}

QString countText(const EquivalentsWindow *finder)
{
    return finder->findChild<QLabel *>(QStringLiteral("EquivalentsCount"))->text();
}

QString originalText(const EquivalentsWindow *finder)
{
    return finder->findChild<QLabel *>(QStringLiteral("EquivalentsOriginal"))->text();
}

// Reads through the model that the table itself shows, so row counts in the order on the screen,
// after sorting and filtering. A role without data gives an empty string.
QString cell(const EquivalentsWindow *finder, int row, int column, int role = Qt::DisplayRole)
{
    return finder->table()->model()->index(row, column).data(role).toString();
}

// Makes the shown row the new size as a person does: Enter on the row, or a
// double-click on it.
void chooseShownRow(EquivalentsWindow *finder, int row, bool byDoubleClick)
{
    QTableView *table = finder->table();
    const QModelIndex index = table->model()->index(row, 0);
    // Enter goes to the table and acts on its current row, so both the focus and the current index
    // have to be in place before the key is sent.
    table->setFocus();
    table->setCurrentIndex(index);
    if (byDoubleClick) {
        // visualRect() answers in viewport coordinates. For a row scrolled out of sight its centre
        // would lie outside the viewport and the click would miss, so the row is brought into view
        // first.
        table->scrollTo(index);
        const QPoint at = table->visualRect(index).center();
        // A real double-click begins with an ordinary click, which the table receives first here
        // too.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    } else {
        QTest::keyClick(table, Qt::Key_Return);
    }
}

// The clicks that take the new side to a size with the arrows.
void stepTo(const Window &w, const char *caption, const char *up, const char *down, int target)
{
    // The caption is read again before each click, and the direction follows from it: from 195 to
    // a target of 175 it clicks down until the caption says 175. The limit of 40 clicks ends the
    // loop when the caption never gets there.
    for (int guard = 0; guard < 40 && w.caption(caption).toInt() != target; ++guard)
        w.click(w.caption(caption).toInt() < target ? up : down);
    // Reports a target that was not reached. A failed QCOMPARE returns from this function only, so
    // the calling test goes on to its own checks although it is already marked as failed.
    QCOMPARE(w.caption(caption).toInt(), target);
}

// The new side before a row is chosen: as the original leaves it, or first
// switched by the user.
enum class NewSideBefore { AsOriginal, Passenger, LightTruck, Flotation, SteppedUp };

// Call it after the original is set, because a change of original makes the new side equal to it
// and would undo these clicks.
void prepareNewSide(const Window &w, NewSideBefore before)
{
    switch (before) {
    case NewSideBefore::AsOriginal: break;
    case NewSideBefore::Passenger: w.click("NewP"); break;
    case NewSideBefore::LightTruck: w.click("NewLTR"); break;
    case NewSideBefore::Flotation: w.click("NewFLT"); break;
    // Moves both the width and the series away from the original, so a chosen row has to replace
    // two numbers that differ already.
    case NewSideBefore::SteppedUp:
        w.click("NewTWU");
        w.click("NewRU");
        break;
    }
}

} // namespace

// Each test builds its own Window, so no finder, filter or remembered position passes from one
// test to the next. What the tests do share is static: Form1::trace, which cleanup() clears, and
// Form1::endProgram, which the last test swaps and puts back. Qt Test runs the slots in the order
// they are declared, and the last test depends on that.
class TestEquivalentsWindow : public QObject
{
    Q_OBJECT

    std::function<void()> m_programEnding;

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // Kept before installTestEnding() runs, so that exitEndsTheProgramForReal() can put back
        // the ending the program came with. Read afterwards, it would only hold the one for the
        // tests.
        m_programEnding = Form1::endProgram;
        installTestEnding();
    }

    // Qt Test calls this after every test and every data row, also when a check failed and the
    // test returned early. The trace functions write to lists local to a test, so one left in
    // place would write to a list that is gone.
    void cleanup() { Form1::trace = nullptr; }

    void createdOnFirstUseOnly()
    {
        Window w;
        QVERIFY(!w.form->equivalentsWindow());
        // Asks the object tree as well as the accessor, so a finder made early but not handed out
        // would be noticed.
        QVERIFY(!w.form->findChild<EquivalentsWindow *>());
        EquivalentsWindow *finder = openFinder(w);
        QCOMPARE(finder->objectName(), QStringLiteral("Equivalents"));
        QCOMPARE(finder->windowTitle(), QStringLiteral("Rimwise - Equivalent sizes"));
        QVERIFY(!finder->isModal());
        // A window of its own that the main window can be raised above: no
        // parent widget, not kept on top.
        QCOMPARE(finder->parentWidget(), nullptr);
        QVERIFY(finder->isWindow());
        QVERIFY(!(finder->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(finder->windowType(), Qt::Window);
        // The finder is not a QObject child of the form either, so deleting the form does not
        // delete it by way of Qt's parent and child ownership. Its lifetime has to be seen to in
        // some other way.
        QVERIFY(!w.form->findChild<EquivalentsWindow *>());
        // A second opening shows the same window.
        finder->hide();
        w.form->showEquivalents();
        // Compares the pointers, so a second finder that merely looked the same would fail.
        QCOMPARE(w.form->equivalentsWindow(), finder);
        QVERIFY(finder->isVisible());
    }

    // The refresh cycle announces itself once, after its last step.
    void refreshedEndsEveryCycle()
    {
        Window w;
        QStringList steps;
        QStringList stepsAtSignal;
        Form1::trace = [&steps](const char *step) { steps << QString::fromLatin1(step); };
        // Copies the steps known at the moment of the signal. Looking at the list after the click
        // could not tell whether a step ran before or after the signal.
        connect(w.form.get(), &Form1::refreshed, w.form.get(), [&] { stepsAtSignal << steps.join(QLatin1Char(' ')); });
        w.click("NewTWU");
        QCOMPARE(stepsAtSignal.size(), 1);
        QVERIFY(stepsAtSignal.first().endsWith(QLatin1String("UpdateGauges LoadWarningBox")));
        // A change on the original's side must announce itself once as well, which brings the
        // count to 2. The steps are not cleared in between, so the second text also holds those of
        // the first cycle.
        w.choose("WheelDiaOldBox", RimRange.indexOf(16));
        QCOMPARE(stepsAtSignal.size(), 2);
    }

    void rowsEqualTheSearch_data()
    {
        QTest::addColumn<OriginalSize>("original");
        QTest::newRow("P195/60R15") << metric(TireKind::Passenger, 195, 60, 15);
        QTest::newRow("LT265/75R16") << metric(TireKind::LightTruck, 265, 75, 16);
        QTest::newRow("LT265/75R16 traction") << metric(TireKind::LightTruck, 265, 75, 16, true);
        QTest::newRow("smallest known P145/35R12") << metric(TireKind::Passenger, 145, 35, 12);
        QTest::newRow("first of the lists, unknown") << metric(TireKind::Passenger, 145, 30, 12);
        QTest::newRow("largest known LT375/80R24") << metric(TireKind::LightTruck, 375, 80, 24);
        QTest::newRow("last of the lists, unknown") << metric(TireKind::LightTruck, 395, 85, 24);
        QTest::newRow("first flotation 31x10.50R15LT") << flotation("31x10.50R15LT");
        QTest::newRow("flotation 33x12.50R15LT traction") << flotation("33x12.50R15LT", true);
        QTest::newRow("last flotation 40x15.50R24LT") << flotation("40x15.50R24LT");
    }

    // Runs the search directly with the same original, data and filter and compares it with what
    // the table shows. QStringList compares in order, so a right set of rows in the wrong order
    // fails too.
    void rowsEqualTheSearch()
    {
        QFETCH(OriginalSize, original);
        Window w;
        setOriginal(w, original);
        EquivalentsWindow *finder = openFinder(w);
        // One copy serves the whole test, because changing the filters does not change the
        // original.
        const TireSize size = w.form->oldSize();
        const SizeData &data = w.form->sizeData();

        // The last three fields are left out, so each choice allows any change of width, either
        // direction of the diameter and made sizes only. The filters run from wide to narrow, and
        // the finder has to agree also where nothing is left.
        const QList<FilterChoice> choices = {
            {3, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All},
            {10, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All},
            {0.5, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All},
            {5, original.kind == TireKind::Flotation ? 15 : original.rim, EquivalentsFilter::Kind::Metric,
             EquivalentsFilter::Width::Wider},
            {7.5, 0, EquivalentsFilter::Kind::Flotation, EquivalentsFilter::Width::Narrower},
            {2.5, 17, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::Same},
            {10, 24, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All},
        };
        for (const FilterChoice &choice : choices) {
            setFilter(finder, choice);
            const QStringList expected = namesOf(findEquivalents(size, data, choice.forSearch()));
            QCOMPARE(shownNames(finder), expected);
            // The noun agrees with the number: "1 size within 3 %" but "0 sizes within 2.5 %".
            // QString::number() writes no needless zeros, so 10.0 gives "10".
            const QString count = QString::number(expected.size())
                + (expected.size() == 1 ? QStringLiteral(" size within ") : QStringLiteral(" sizes within "))
                + QString::number(choice.within) + QStringLiteral(" %");
            QCOMPARE(countText(finder), count);
        }
        // The sizes the window can show all have a row somewhere: at 10 % every
        // known original finds more than the filtered searches.
        setFilter(finder, choices.at(1));
        // The two originals named unknown in the data take the other branch: without a known size
        // to compare with, even the widest search has to leave the table empty.
        if (w.form->oldTire().isKnown())
            QVERIFY(!shownNames(finder).isEmpty());
        else
            QCOMPARE(shownNames(finder), QStringList());
    }

    // The figures come from the size's name: the sidewall is width times series over 100, and the
    // rim is inches times 25.4. For 205/55R16 that is 205 x 0.55 = 112.75 mm and 16 x 25.4 = 406.4
    // mm. The texts are listed in the order of the model's columns, so moving a column means
    // moving them here as well.
    void cellsByHand_data()
    {
        QTest::addColumn<OriginalSize>("original");
        QTest::addColumn<QString>("originalLine");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("spoken");

        // 195/60R15: 117 x 2 + 381 = 615 mm, section width 201 mm.
        // 205/55R16: 112.75 x 2 + 406.4 = 631.9 mm (24.877 in), +2.748 %;
        // 214 mm wide (8.425 in), +6.468 %; sidewall 112.75 mm (4.439 in);
        // 60 x 631.9 / 615 = 61.649, at 60 indicated the car does 61.6 mph.
        QTest::newRow("P195/60R15, 205/55R16")
            << metric(TireKind::Passenger, 195, 60, 15)
            << QStringLiteral("Original size P195/60R15, diameter 24.21\" / 615 mm") << QStringLiteral("205/55R16")
            << QStringList{QStringLiteral("205/55R16"), QStringLiteral("24.88\" / 632 mm"), QStringLiteral("+2.75%"),
                           QStringLiteral("8.43\""), QStringLiteral("+6.47%"), QStringLiteral("4.44\""),
                           QStringLiteral("61.6 mph")}
            << QStringList{QStringLiteral("205/55R16"), QStringLiteral("24.88 inches, 632 millimetres"),
                           QStringLiteral("plus 2.75 percent"), QStringLiteral("8.43 inches"),
                           QStringLiteral("plus 6.47 percent"), QStringLiteral("4.44 inches"),
                           QStringLiteral("61.6 miles per hour")};
        // 195/60R15 against 185/65R15: 120.25 x 2 + 381 = 621.5 mm, +1.057 %;
        // 189 mm wide (7.441 in), -5.970 %; 60 x 621.5 / 615 = 60.634 -> 60.6.
        QTest::newRow("P195/60R15, 185/65R15")
            << metric(TireKind::Passenger, 195, 60, 15)
            << QStringLiteral("Original size P195/60R15, diameter 24.21\" / 615 mm") << QStringLiteral("185/65R15")
            << QStringList{QStringLiteral("185/65R15"), QStringLiteral("24.47\" / 622 mm"), QStringLiteral("+1.06%"),
                           QStringLiteral("7.44\""), QStringLiteral("-5.97%"), QStringLiteral("4.73\""),
                           QStringLiteral("60.6 mph")}
            << QStringList{QStringLiteral("185/65R15"), QStringLiteral("24.47 inches, 622 millimetres"),
                           QStringLiteral("plus 1.06 percent"), QStringLiteral("7.44 inches"),
                           QStringLiteral("minus 5.97 percent"), QStringLiteral("4.73 inches"),
                           QStringLiteral("60.6 miles per hour")};
        // LT265/75R16: 198.75 x 2 + 406.4 = 803.9 mm (31.65 in), 267 mm wide.
        // 32x11.50R15LT: 813 mm (32.008 in), +1.132 %; 292 mm (11.496 in),
        // +9.363 %; no sidewall figure; 60 x 813 / 803.9 = 60.679 -> 60.7.
        QTest::newRow("LT265/75R16, 32x11.50R15LT")
            << metric(TireKind::LightTruck, 265, 75, 16)
            << QStringLiteral("Original size LT265/75R16, diameter 31.65\" / 804 mm") << QStringLiteral("32x11.50R15LT")
            << QStringList{QStringLiteral("32x11.50R15LT"), QStringLiteral("32.01\" / 813 mm"), QStringLiteral("+1.13%"),
                           QStringLiteral("11.50\""), QStringLiteral("+9.36%"), QString(), QStringLiteral("60.7 mph")}
            << QStringList{QStringLiteral("32x11.50R15LT"), QStringLiteral("32.01 inches, 813 millimetres"),
                           QStringLiteral("plus 1.13 percent"), QStringLiteral("11.50 inches"),
                           QStringLiteral("plus 9.36 percent"), QStringLiteral("not given for a flotation size"),
                           QStringLiteral("60.7 miles per hour")};
        // With traction tread the original is 6 mm taller, 809.9 mm:
        // 31x10.50R15LT (787 mm, 267 wide) is -2.828 %, 0.00 % in width,
        // 60 x 787 / 809.9 = 58.303 -> 58.3.
        QTest::newRow("LT265/75R16 traction, 31x10.50R15LT")
            << metric(TireKind::LightTruck, 265, 75, 16, true)
            << QStringLiteral("Original size LT265/75R16 (traction tread), diameter 31.89\" / 810 mm")
            << QStringLiteral("31x10.50R15LT")
            << QStringList{QStringLiteral("31x10.50R15LT"), QStringLiteral("30.98\" / 787 mm"), QStringLiteral("-2.83%"),
                           QStringLiteral("10.51\""), QStringLiteral("0.00%"), QString(), QStringLiteral("58.3 mph")}
            << QStringList{QStringLiteral("31x10.50R15LT"), QStringLiteral("30.98 inches, 787 millimetres"),
                           QStringLiteral("minus 2.83 percent"), QStringLiteral("10.51 inches"),
                           QStringLiteral("0.00 percent"), QStringLiteral("not given for a flotation size"),
                           QStringLiteral("58.3 miles per hour")};
    }

    // Reads each row twice, once from the model as shown text and once through the accessibility
    // interface as words, so both have to carry the same figures.
    void cellsByHand()
    {
        QFETCH(OriginalSize, original);
        QFETCH(QString, originalLine);
        QFETCH(QString, row);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, spoken);
        Window w;
        setOriginal(w, original);
        EquivalentsWindow *finder = openFinder(w);
        QCOMPARE(originalText(finder), originalLine);
        // A negative row means that the size is not listed. Without the check below, the cells
        // would come back empty and the failure would not name the size.
        const int shown = shownRow(finder, row);
        QVERIFY2(shown >= 0, qPrintable(row));
        QStringList texts;
        for (int column = 0; column < EquivalentsModel::ColumnCount; ++column)
            texts << cell(finder, shown, column);
        QCOMPARE(texts, cells);

        // A screen reader reads the same cell in words.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(finder->table());
        // A widget can have an accessible interface that offers no table, so both pointers are
        // checked before the calls that use them.
        QVERIFY(table && table->tableInterface());
        // The header must not count as a row here. Otherwise cellAt() and the model would number
        // the rows differently, and the words read below would belong to another size.
        QCOMPARE(table->tableInterface()->rowCount(), int(shownNames(finder).size()));
        QCOMPARE(table->tableInterface()->columnCount(), int(EquivalentsModel::ColumnCount));
        QStringList read;
        // A flotation size shows an empty sidewall cell but is read as "not given for a flotation
        // size", so a listener is not left with silence.
        for (int column = 0; column < EquivalentsModel::ColumnCount; ++column)
            read << table->tableInterface()->cellAt(shown, column)->text(QAccessible::Name);
        QCOMPARE(read, spoken);
        QCOMPARE(table->tableInterface()->columnDescription(EquivalentsModel::SidewallColumn),
                 QStringLiteral("Sidewall"));
    }

    // In metric the rows lead with millimetres and the speed column is at an
    // indicated 100 km/h. 205/55R16 against P195/60R15, as worked above: 631.9
    // -> 632 mm, 214 mm wide, sidewall 112.75 -> 113 mm, 100 x 631.9 / 615 =
    // 102.748 -> 102.7 km/h.
    void metricCells()
    {
        // The units change after the finder is open, so the rows already on show have to be
        // written anew. Opening it in metric would not test that.
        Window w;
        setOriginal(w, metric(TireKind::Passenger, 195, 60, 15));
        EquivalentsWindow *finder = openFinder(w);
        w.form->setUnits(UnitSystem::Metric);
        const int shown = shownRow(finder, QStringLiteral("205/55R16"));
        QVERIFY(shown >= 0);
        QStringList texts;
        for (int column = 0; column < EquivalentsModel::ColumnCount; ++column)
            texts << cell(finder, shown, column);
        QCOMPARE(texts, (QStringList{QStringLiteral("205/55R16"), QStringLiteral("632 mm / 24.88\""),
                                     QStringLiteral("+2.75%"), QStringLiteral("214 mm"), QStringLiteral("+6.47%"),
                                     QStringLiteral("113 mm"), QStringLiteral("102.7 km/h")}));
        // The header names the speed the column starts from, so it has to change with the units: a
        // cell of 102.7 km/h makes sense only beside 100 km/h.
        const QAbstractItemModel *model = finder->table()->model();
        QCOMPARE(model->headerData(EquivalentsModel::SpeedColumn, Qt::Horizontal).toString(),
                 QStringLiteral("At 100 km/h"));
        const auto spoken = [&](int column) {
            return model->index(shown, column).data(Qt::AccessibleTextRole).toString();
        };
        // The words follow the cell and name millimetres first, the reverse of the order used when
        // inches lead.
        QCOMPARE(spoken(EquivalentsModel::DiameterColumn), QStringLiteral("632 millimetres, 24.88 inches"));
        QCOMPARE(spoken(EquivalentsModel::SidewallColumn), QStringLiteral("113 millimetres"));
        QCOMPARE(spoken(EquivalentsModel::SpeedColumn), QStringLiteral("102.7 kilometres per hour"));
        // The columns sort by the same numbers in either units.
        finder->table()->sortByColumn(EquivalentsModel::DiameterColumn, Qt::AscendingOrder);
        QStringList diameters = shownColumn(finder, EquivalentsModel::DiameterColumn);
        QVERIFY(diameters.size() > 2);
        QList<int> millimetres;
        // Takes the part before the first space and drops a thousands comma, so "632 mm / 24.88""
        // gives 632 and "1,016 mm" would give 1016. Neighbours may be equal, since the shown
        // millimetres are rounded; is_sorted() allows that.
        for (const QString &text : diameters)
            millimetres << text.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')).toInt();
        QVERIFY(std::is_sorted(millimetres.cbegin(), millimetres.cend()));
    }

    // Has rows on both sides of the original, because the mark depends on the size of the change
    // and not on its sign: +6.08 % and -6.08 % both turn light red.
    void rowsBeyondThreeAndFivePercentAreTinted_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("tint");
        // Beside P195/60R15 (615 mm): 205/55R16 631.9 mm +2.75 %; 195/65R15
        // 126.75 x 2 + 381 = 634.5 mm +3.17 %; 205/60R16 123 x 2 + 406.4 =
        // 652.4 mm +6.08 %; 175/70R14 122.5 x 2 + 355.6 = 600.6 mm -2.34 %;
        // 185/60R14 111 x 2 + 355.6 = 577.6 mm -6.08 %.
        QTest::newRow("+2.75 %: none") << QStringLiteral("205/55R16") << int(CellBackground::White);
        QTest::newRow("-2.34 %: none") << QStringLiteral("175/70R14") << int(CellBackground::White);
        QTest::newRow("+3.17 %: yellow") << QStringLiteral("195/65R15") << int(CellBackground::Yellow);
        QTest::newRow("+6.08 %: light red") << QStringLiteral("205/60R16") << int(CellBackground::LightRed);
        QTest::newRow("-6.08 %: light red") << QStringLiteral("185/60R14") << int(CellBackground::LightRed);
    }

    void rowsBeyondThreeAndFivePercentAreTinted()
    {
        QFETCH(QString, row);
        QFETCH(int, tint);
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // The original is the one a new Window starts with. Its usual 3 % would hide the rows that
        // should be marked, such as +3.17 % and +6.08 %, so the search is opened to 10 %.
        setFilter(finder, {10, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All});
        const int shown = shownRow(finder, row);
        QVERIFY2(shown >= 0, qPrintable(row));
        const QAbstractItemModel *model = finder->table()->model();
        // Only the change cell is marked, in the main table's colour; the rest
        // of the row is left to the style.
        for (int column = 0; column < EquivalentsModel::ColumnCount; ++column) {
            const QModelIndex index = model->index(shown, column);
            // White stands for no mark at all. With that tint the change cell takes the other
            // branch too and must carry no colours, like the rest of the row.
            if (column == EquivalentsModel::ChangeColumn && tint != int(CellBackground::White)) {
                QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>().rgb(), cellRgb(CellBackground(tint)));
                // The text colour is fixed together with the background, so the figure stays
                // readable on the light tint even where the style's own text is light.
                QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
                QVERIFY(!index.data(Qt::ToolTipRole).toString().isEmpty());
            } else {
                // Asks for no value at all, not for a white one: a white background given by the
                // model would replace the style's colours for alternate or dark rows.
                QVERIFY2(!index.data(Qt::BackgroundRole).isValid(), qPrintable(QString::number(column)));
                QVERIFY(!index.data(Qt::ForegroundRole).isValid());
            }
        }
        // A listener hears the mark with the change.
        const QString spoken = model->index(shown, EquivalentsModel::ChangeColumn).data(Qt::AccessibleTextRole).toString();
        // The marks have two steps, above 3 % and above 5 %. So +3.17 % is read with "more than 3
        // percent", +6.08 % and -6.08 % with "more than 5 percent", and +2.75 % or -2.34 % with
        // neither.
        if (tint == int(CellBackground::Yellow))
            QVERIFY2(spoken.endsWith(QLatin1String(", more than 3 percent")), qPrintable(spoken));
        else if (tint == int(CellBackground::LightRed))
            QVERIFY2(spoken.endsWith(QLatin1String(", more than 5 percent")), qPrintable(spoken));
        else
            QVERIFY2(!spoken.contains(QLatin1String("more than")), qPrintable(spoken));
    }

    // What each filter leaves, read from the cells themselves.
    void filtersNarrowTheRows()
    {
        Window w;
        // LT265/75R16 (803.9 mm, 267 mm wide) has metric and flotation sizes within 10 %.
        setOriginal(w, metric(TireKind::LightTruck, 265, 75, 16));
        EquivalentsWindow *finder = openFinder(w);
        setFilter(finder, {10, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All});
        // The rows of the widest filter used here. Each narrower filter below may only take rows
        // away from these.
        const QStringList all = shownNames(finder);
        QVERIFY(all.size() > 100);

        // Sets the filter and then tests every row left with kept, which reads the cells of the
        // table as it stands, so the order matters. The filter must leave something, or the loop
        // would pass without checking a row, and must leave less than before, or it did nothing. A
        // failed check returns from this function only, and the test goes on with the next filter.
        const auto check = [&](const FilterChoice &choice, const std::function<bool(int row)> &kept) {
            setFilter(finder, choice);
            const QStringList names = shownNames(finder);
            QVERIFY2(!names.isEmpty(), qPrintable(countText(finder)));
            QVERIFY2(names.size() < all.size(), qPrintable(countText(finder)));
            for (int row = 0; row < names.size(); ++row) {
                QVERIFY2(all.contains(names.at(row)), qPrintable(names.at(row)));
                QVERIFY2(kept(row), qPrintable(names.at(row)));
            }
        };
        const auto text = [&](int row, int column) { return cell(finder, row, column); };
        // Drops the percent sign and reads the rest with its sign: "-2.34%" gives -2.34. Only the
        // two shown decimals are left, which is enough for the whole percentages used as limits.
        const auto changeOf = [&](int row) {
            return text(row, EquivalentsModel::ChangeColumn).chopped(1).toDouble();
        };
        check({1, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All},
              [&](int row) { return qAbs(changeOf(row)) <= 1.0; });
        // Looks for "R16" anywhere in the name, not just at its end, because flotation names have
        // LT after the rim.
        check({10, 16, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All},
              [&](int row) { return text(row, 0).contains(QLatin1String("R16")); });
        // The x between diameter and width, as in 31x10.50R15LT, appears in flotation names only,
        // so its absence marks a metric size.
        check({10, 0, EquivalentsFilter::Kind::Metric, EquivalentsFilter::Width::All},
              [&](int row) { return !text(row, 0).contains(QLatin1Char('x')); });
        // Metric rows carry no P or LT, neither in front nor behind, so a name that ends in LT
        // belongs to a flotation size.
        check({10, 0, EquivalentsFilter::Kind::Flotation, EquivalentsFilter::Width::All},
              [&](int row) { return text(row, 0).endsWith(QLatin1String("LT")); });
        // 195/60R15 is 201 mm wide.
        check({10, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::Narrower},
              [&](int row) { return text(row, EquivalentsModel::WidthChangeColumn).startsWith(QLatin1Char('-')); });
        // The original is 267 mm wide, and 267 / 25.4 = 10.512, shown as 10.51". Checking the
        // width beside the change makes sure that 0.00% is measured from that original and not
        // from another.
        check({10, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::Same}, [&](int row) {
            return text(row, EquivalentsModel::WidthChangeColumn) == QLatin1String("0.00%")
                && text(row, EquivalentsModel::SectionWidthColumn) == QLatin1String("10.51\"");
        });
        check({10, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::Wider},
              [&](int row) { return text(row, EquivalentsModel::WidthChangeColumn).startsWith(QLatin1Char('+')); });
        // Everything at once: 16-inch metric sizes narrower than the original within 2 %.
        check({2, 16, EquivalentsFilter::Kind::Metric, EquivalentsFilter::Width::Narrower}, [&](int row) {
            // All limits have to hold together in every row. Metric names end with the rim, so
            // here the end of the name can be tested.
            return text(row, 0).endsWith(QLatin1String("R16")) && qAbs(changeOf(row)) <= 2.0
                && text(row, EquivalentsModel::WidthChangeColumn).startsWith(QLatin1Char('-'));
        });
    }

    void sortsByAnyColumn()
    {
        Window w;
        // LT265/75R16 (803.9 mm) has flotation sizes within 4 %.
        setOriginal(w, metric(TireKind::LightTruck, 265, 75, 16));
        // Opened after the original is set. Setting the original later would also put the filters
        // back to their starting values.
        EquivalentsWindow *finder = openFinder(w);
        setFilter(finder, {4, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All});
        // The order as the search gives it. The checks on ties and the last one of this test
        // compare with it, so it is taken before any column is clicked.
        const QStringList searchOrder = shownNames(finder);
        QCOMPARE(searchOrder, namesOf(findEquivalents(w.form->oldSize(), w.form->sizeData(),
                                                      FilterChoice{4, 0, EquivalentsFilter::Kind::All,
                                                                   EquivalentsFilter::Width::All}.forSearch())));
        QHeaderView *header = finder->table()->horizontalHeader();
        // The finder starts out marked as sorted by the change, ascending, which is the order in
        // which the search hands over its rows.
        QCOMPARE(header->sortIndicatorSection(), int(EquivalentsModel::ChangeColumn));
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

        // Cuts each text at the first character that cannot belong to a number, so '24.88" / 632
        // mm' gives 24.88 and "+6.47%" gives 6.47. An empty cell becomes 0, which the sidewall
        // check has to allow for.
        const auto numbers = [&](int column) {
            QList<double> values;
            for (const QString &text : shownColumn(finder, column)) {
                QString number = text;
                number.remove(QRegularExpression(QStringLiteral("[^0-9.+-].*$")));
                values << number.toDouble();
            }
            return values;
        };
        // Clicks the middle of the header section, well away from its edges, where a press would
        // take hold of the column to resize it.
        const auto clickHeader = [&](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                     header->height() / 2));
        };
        // Numerically, not as text: 9.65" comes before 10.67".
        clickHeader(EquivalentsModel::SectionWidthColumn);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        const QList<double> widths = numbers(EquivalentsModel::SectionWidthColumn);
        QVERIFY(std::is_sorted(widths.begin(), widths.end()));
        // The widths have to lie on both sides of 10 inches. If all had the same number of digits,
        // sorting them as text would give the same order and the check would prove nothing.
        QVERIFY(widths.first() < 10 && widths.last() >= 10);
        clickHeader(EquivalentsModel::DiameterColumn);
        const QList<double> diameters = numbers(EquivalentsModel::DiameterColumn);
        QVERIFY(std::is_sorted(diameters.begin(), diameters.end()));
        clickHeader(EquivalentsModel::DiameterColumn);
        // A second click on the same column turns the order round, whereas the first click on
        // another column starts ascending.
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        const QList<double> descending = numbers(EquivalentsModel::DiameterColumn);
        // Walking backwards through a descending list must give an ascending one, so the same test
        // serves both orders.
        QVERIFY(std::is_sorted(descending.rbegin(), descending.rend()));
        clickHeader(EquivalentsModel::WidthChangeColumn);
        const QList<double> widthChanges = numbers(EquivalentsModel::WidthChangeColumn);
        QVERIFY(std::is_sorted(widthChanges.begin(), widthChanges.end()));
        // Both signs have to be present. Only then does the order show that -5.97 comes before
        // +6.47 by value, not by distance from zero.
        QVERIFY(widthChanges.first() < 0 && widthChanges.last() > 0);

        // Flotation sizes have no sidewall figure: they come last either way.
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            finder->table()->sortByColumn(EquivalentsModel::SidewallColumn, order);
            const QStringList sidewalls = shownColumn(finder, EquivalentsModel::SidewallColumn);
            const qsizetype firstBlank = sidewalls.indexOf(QString());
            // Greater than 0 says two things: there is at least one blank, as indexOf() would
            // otherwise give -1, and there are metric rows ahead of it.
            QVERIFY(firstBlank > 0);
            for (qsizetype i = firstBlank; i < sidewalls.size(); ++i)
                QVERIFY(sidewalls.at(i).isEmpty());
            // Only the rows before the first blank are compared. The blanks would read as 0 and
            // break the ascending order, though they belong at the end.
            QList<double> heights = numbers(EquivalentsModel::SidewallColumn).mid(0, firstBlank);
            if (order == Qt::DescendingOrder)
                std::reverse(heights.begin(), heights.end());
            QVERIFY(std::is_sorted(heights.begin(), heights.end()));
        }
        // Ties keep the search's order whichever way a column sorts.
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            finder->table()->sortByColumn(EquivalentsModel::SpeedColumn, order);
            const QStringList speeds = shownColumn(finder, EquivalentsModel::SpeedColumn);
            const QStringList names = shownNames(finder);
            int ties = 0;
            for (int i = 1; i < names.size(); ++i) {
                // Rows whose speeds read the same count as ties. As the search's order must hold
                // for both directions, a descending sort cannot be made by turning the ascending
                // one round, since that would reverse the ties too.
                if (speeds.at(i) == speeds.at(i - 1)) {
                    ++ties;
                    QVERIFY(searchOrder.indexOf(names.at(i - 1)) < searchOrder.indexOf(names.at(i)));
                }
            }
            // Without a single tie the loop above would have compared nothing.
            QVERIFY(ties > 0);
        }
        // Back to the change column: the search's order again.
        finder->table()->sortByColumn(EquivalentsModel::SizeColumn, Qt::DescendingOrder);
        // The table was sorted by another column just before, so this is a first click on the
        // change column and gives the ascending order, not a reversal.
        clickHeader(EquivalentsModel::ChangeColumn);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(shownNames(finder), searchOrder);
    }

    void followsTheOriginalOnly()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // Each search resets the model, so the resets count the searches. The spy is made after
        // the finder has opened, which keeps the first search out of the count.
        QSignalSpy searches(finder->model(), &QAbstractItemModel::modelReset);
        const SizeData &data = w.form->sizeData();
        // Works out the rows anew at every call, from the original as it is by then. The starting
        // filters are the right ones throughout, because every new original brings them back.
        const auto expected = [&] { return namesOf(findEquivalents(w.form->oldSize(), data, finderDefaults())); };
        const QStringList first = shownNames(finder);

        // The original's lists and lamps: one search each.
        w.choose("WheelDiaOldBox", RimRange.indexOf(16));
        QCOMPARE(searches.count(), 1);
        QCOMPARE(shownNames(finder), expected());
        QVERIFY(shownNames(finder) != first);
        QCOMPARE(originalText(finder), QStringLiteral("Original size P195/60R16, diameter 25.21\" / 640 mm"));
        w.click("OldLTR");
        QCOMPARE(searches.count(), 2);
        QVERIFY(originalText(finder).startsWith(QLatin1String("Original size LT195/60R16,")));
        w.click("OldTRAC");
        QCOMPARE(searches.count(), 3);
        QCOMPARE(shownNames(finder), expected());
        w.click("OldFLT");
        QCOMPARE(searches.count(), 4);
        QCOMPARE(shownNames(finder), expected());
        w.choose("OldFloatBox", 1);  // one step down the list
        QCOMPARE(searches.count(), 5);
        QCOMPARE(shownNames(finder), expected());

        // The new side, the speed and the ratios cost no search.
        for (const char *name : {"NewP", "NewTWU", "NewRD", "NewWDU", "NewLTR", "NewTRAC", "NewHWY", "NewFLT", "SpedoUp"})
            w.click(name);
        // The loop above has clicked NewFLT by now, so the new side shows a flotation size when
        // another entry of that list is chosen.
        w.choose("NewFloatBox", 9);
        QTest::keyClicks(w.get<QLineEdit>("OldRatioBox"), QStringLiteral("3.73"));
        chooseShownRow(finder, 0, false);
        // Still the 5 from the original's changes: nothing done on the new side, not even choosing
        // a row in the finder itself, may search again.
        QCOMPARE(searches.count(), 5);

        // Closed, the finder does not search; shown again, it catches up once.
        QTest::keyClick(finder->table(), Qt::Key_Escape);
        QVERIFY(finder->isHidden());
        w.click("OldP");
        w.choose("TireWidthOldbox", WidthRange.indexOf(225));
        // Two changes of the original while the finder is hidden, and no search for either. The
        // work is put off until somebody can see the rows.
        QCOMPARE(searches.count(), 5);
        w.form->showEquivalents();
        QCOMPARE(searches.count(), 6);
        QCOMPARE(shownNames(finder), expected());
        // The one search that catches up has to use the last state, with both changes in it.
        // Series 60 and rim 16 are still those set before the flotation size.
        QVERIFY(originalText(finder).startsWith(QLatin1String("Original size P225/60R16,")));
        // Opening the finder when it is already open and up to date costs nothing.
        w.form->showEquivalents();
        QCOMPARE(searches.count(), 6);
    }

    void choosingARowEqualsTheClicks_data()
    {
        QTest::addColumn<OriginalSize>("original");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("byDoubleClick");
        QTest::addColumn<QString>("newTitle");

        // The column holds a plain int, so the local enum needs no metatype of its own. The test
        // turns it back into a NewSideBefore.
        const int asOriginal = int(NewSideBefore::AsOriginal);
        const auto p195 = metric(TireKind::Passenger, 195, 60, 15);
        const auto lt265 = metric(TireKind::LightTruck, 265, 75, 16);
        // A metric row keeps a passenger or light-truck new side's kind...
        QTest::newRow("P, metric row") << p195 << asOriginal << QStringLiteral("205/55R16") << false
                                       << QStringLiteral("New:  P205/55R16");
        QTest::newRow("P, metric row by double-click") << p195 << asOriginal << QStringLiteral("185/65R15") << true
                                                       << QStringLiteral("New:  P185/65R15");
        QTest::newRow("LT, metric row") << lt265 << asOriginal << QStringLiteral("285/70R16") << false
                                        << QStringLiteral("New:  LT285/70R16");
        QTest::newRow("P original, LT new side") << p195 << int(NewSideBefore::LightTruck)
                                                 << QStringLiteral("205/45R17") << false
                                                 << QStringLiteral("New:  LT205/45R17");
        QTest::newRow("LT original, P new side") << lt265 << int(NewSideBefore::Passenger)
                                                 << QStringLiteral("285/70R16") << true
                                                 << QStringLiteral("New:  P285/70R16");
        QTest::newRow("stepped new side") << p195 << int(NewSideBefore::SteppedUp) << QStringLiteral("175/55R17")
                                          << false << QStringLiteral("New:  P175/55R17");
        QTest::newRow("LT traction original and new side")
            << metric(TireKind::LightTruck, 265, 75, 16, true) << asOriginal << QStringLiteral("255/85R15") << false
            << QStringLiteral("New:  LT255/85R15");
        // ...a flotation new side takes the original's metric kind, else P.
        QTest::newRow("P original, flotation new side") << p195 << int(NewSideBefore::Flotation)
                                                        << QStringLiteral("205/55R16") << false
                                                        << QStringLiteral("New:  P205/55R16");
        QTest::newRow("LT original, flotation new side") << lt265 << int(NewSideBefore::Flotation)
                                                         << QStringLiteral("285/70R16") << false
                                                         << QStringLiteral("New:  LT285/70R16");
        QTest::newRow("flotation original, metric row") << flotation("31x10.50R15LT") << asOriginal
                                                        << QStringLiteral("265/70R16") << true
                                                        << QStringLiteral("New:  P265/70R16");
        // A flotation row lights FLT and selects the list's entry.
        QTest::newRow("flotation original, flotation row") << flotation("31x10.50R15LT") << asOriginal
                                                           << QStringLiteral("32x11.50R15LT") << false
                                                           << QStringLiteral("New:  32x11.50R15LT");
        QTest::newRow("LT original, flotation row") << lt265 << asOriginal << QStringLiteral("32x11.50R15LT")
                                                    << true << QStringLiteral("New:  32x11.50R15LT");
        // Needs a larger passenger original than the P195/60R15 used above. 31x10.50R15LT is 787
        // mm, about 28 % more than 615 mm but only 2.1 % less than the 803.9 mm of 265/75R16, and
        // so within the 5 % the test searches.
        QTest::newRow("P original, flotation new side, flotation row")
            << metric(TireKind::Passenger, 265, 75, 16) << int(NewSideBefore::Flotation)
            << QStringLiteral("31x10.50R15LT") << false << QStringLiteral("New:  31x10.50R15LT");
    }

    // Makes the same change in two windows, in one through a row of the finder and in the other
    // with clicks on the main window, and expects the same state in both. The clicks spell out the
    // rules for the kind of the new side that choosing a row has to follow.
    void choosingARowEqualsTheClicks()
    {
        QFETCH(OriginalSize, original);
        QFETCH(int, before);
        QFETCH(QString, row);
        QFETCH(bool, byDoubleClick);
        QFETCH(QString, newTitle);

        Window chosen;
        setOriginal(chosen, original);
        // Has to come after setOriginal(), which sets the new side as well and would wipe out
        // these clicks.
        prepareNewSide(chosen, NewSideBefore(before));
        EquivalentsWindow *finder = openFinder(chosen);
        // Every size the window can select, made or not (175/55R17 and 255/85R15 are not).
        setFilter(finder, {5, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All, 0,
                           EquivalentsFilter::Diameter::Either, true});
        const int shown = shownRow(finder, row);
        QVERIFY2(shown >= 0, qPrintable(row));
        QStringList steps;
        // Switched on just before the row is chosen, so the steps of the setup and of the filters
        // are not counted.
        Form1::trace = [&steps](const char *step) { steps << QString::fromLatin1(step); };
        chooseShownRow(finder, shown, byDoubleClick);
        Form1::trace = nullptr;
        // Choosing a row can change the kind, the width, the series and the rim at once. One
        // repaint shows that they went through a single refresh, not one for each list.
        QCOMPARE(steps.count(QStringLiteral("RepaintScreen")), 1);
        QCOMPARE(chosen.caption("TitleNew"), newTitle);
        checkInvariants(chosen);

        // The same change by the user's own clicks in a second window.
        Window clicked;
        setOriginal(clicked, original);
        prepareNewSide(clicked, NewSideBefore(before));
        // The x tells a flotation name from a metric one, which decides between one list entry and
        // three pairs of arrows.
        const bool flotationRow = row.contains(QLatin1Char('x'));
        if (flotationRow) {
            // The lamp is clicked only when it is not lit yet, so that the second window gets no
            // click that a user would not need to make.
            if (!clicked.lamp("NewFLT")->isActive())
                clicked.click("NewFLT");
            clicked.choose("NewFloatBox", clicked.list("NewFloatBox")->findText(row));
        } else {
            // Kept when P or LT; else the original's kind when metric; else P.
            if (clicked.lamp("NewFLT")->isActive())
                clicked.click(clicked.lamp("OldLTR")->isActive() ? "NewLTR" : "NewP");
            // Splits at the slash and at the R, so "205/55R16" gives 205, 55 and 16 for the width,
            // series and rim arrows.
            const QStringList numbers = row.split(QRegularExpression(QStringLiteral("[/R]")));
            stepTo(clicked, "TireWidthNewBox", "NewTWU", "NewTWD", numbers.at(0).toInt());
            stepTo(clicked, "RatioNewBox", "NewRU", "NewRD", numbers.at(1).toInt());
            stepTo(clicked, "WheelDiaNewBox", "NewWDU", "NewWDD", numbers.at(2).toInt());
        }
        QCOMPARE(clicked.caption("TitleNew"), newTitle);
        // Compares the recorded state of the whole window, not just the title, so a lamp, list or
        // warning that differs between the two ways is found. It comes before the changes below,
        // which are made in one window only.
        QCOMPARE(windowState(*chosen.form), windowState(*clicked.form));

        // The new side stays independent of the original until the original changes.
        if (flotationRow)
            chosen.choose("NewFloatBox", chosen.list("NewFloatBox")->currentIndex() == 0 ? 1 : 0);
        else
            chosen.click("NewTWU");
        checkInvariants(chosen);
        // Another rim on the original's side makes the new side equal to the original again, and
        // both the chosen row and the step after it are gone.
        chosen.choose("WheelDiaOldBox", RimRange.indexOf(14));
        checkNewEqualsOriginal(chosen);
    }

    // For P195/60R15 (201 mm wide by the size data) the sizes far wider or
    // narrower no longer lead the list: the first rows are within 10 % of its
    // section width, 180.9 to 221.1 mm.
    void firstRowsAreWithinTenPercentOfTheWidth()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        QCOMPARE(list(finder, "WidthChangeBox")->currentText(), QStringLiteral("\u00b110 %"));
        const QStringList names = shownNames(finder);
        QVERIFY(names.size() >= 10);
        for (int row = 0; row < names.size(); ++row) {
            const QString change = cell(finder, row, EquivalentsModel::WidthChangeColumn);
            // Checked twice, once by the percentage a person reads and once by the millimetres
            // behind the row, so a wrong text and a wrong filter each show up.
            QVERIFY2(qAbs(change.chopped(1).toDouble()) <= 10.0, qPrintable(names.at(row) + QLatin1Char(' ') + change));
            const double mm = finder->model()->row(row).tire.SectionWidth;
            QVERIFY2(mm >= 180.9 && mm <= 221.1, qPrintable(names.at(row)));
        }
        for (const char *wide : {"285/50R13", "345/45R12", "355/40R13"})
            QVERIFY2(!names.contains(QLatin1String(wide)), wide);
        // "Any" alone does not bring back 285/50R13 and the other two: nobody makes
        // them, so they stay out until sizes not made are included too.
        list(finder, "WidthChangeBox")->setCurrentIndex(list(finder, "WidthChangeBox")->findText(QStringLiteral("Any")));
        const QStringList anyMade = shownNames(finder);
        for (const char *wide : {"285/50R13", "345/45R12", "355/40R13"})
            QVERIFY2(!anyMade.contains(QLatin1String(wide)), wide);
        // Lifting the limit on the width can only add rows. An equal number is allowed, since it
        // depends on the data whether a made size was held back.
        QVERIFY(anyMade.size() >= names.size());
        // With them, the wide sizes are back: 285/50R13 (142.5 x 2 + 330.2 = 615.2 mm,
        // +0.03 %) first, 345/45R12 (615.3 mm) and 355/40R13 (614.2 mm) near it.
        finder->findChild<QCheckBox *>(QStringLiteral("AllSizesBox"))->setChecked(true);
        const QStringList any = shownNames(finder);
        // Its diameter is nearest to the original's among the three: 615.2 mm is 0.03 % over,
        // 615.3 mm is 0.05 % over and 614.2 mm is 0.13 % under 615 mm.
        QCOMPARE(any.first(), QStringLiteral("285/50R13"));
        for (const char *wide : {"345/45R12", "355/40R13"})
            QVERIFY2(any.indexOf(QLatin1String(wide)) >= 0 && any.indexOf(QLatin1String(wide)) < 20, wide);
        QVERIFY(any.size() > names.size());
    }

    void diameterDirection_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("sign");  // of the change from 615 mm
        QTest::newRow("larger") << QStringLiteral("Larger") << 1;
        QTest::newRow("smaller") << QStringLiteral("Smaller") << -1;
    }

    // P195/60R15 is 2 x 117 + 381 = 615 mm.
    void diameterDirection()
    {
        QFETCH(QString, choice);
        QFETCH(int, sign);
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // The rows in either direction, which each choice must cut down without adding any that
        // were not there.
        const QStringList either = shownNames(finder);
        QComboBox *direction = list(finder, "DiameterDirectionBox");
        direction->setCurrentIndex(direction->findText(choice));
        const QStringList names = shownNames(finder);
        QVERIFY(!names.isEmpty());
        QVERIFY(names.size() < either.size());
        for (int row = 0; row < names.size(); ++row) {
            const double diameter = finder->model()->row(row).tire.Diameter;
            // The comparison is strict: a size of exactly 615 mm is neither larger nor smaller and
            // belongs in neither list.
            QVERIFY2(sign > 0 ? diameter > 615.0 : diameter < 615.0, qPrintable(names.at(row)));
            QVERIFY(either.contains(names.at(row)));
            QCOMPARE(cell(finder, row, EquivalentsModel::ChangeColumn).at(0), QLatin1Char(sign > 0 ? '+' : '-'));
        }
    }

    // The starting original is 615 mm, so even the smallest flotation size is about 28 % larger,
    // far outside the 3 % the finder starts with. Asking for flotation sizes alone therefore
    // leaves nothing.
    void emptyTableSaysWhichFilterToLoosen_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("hint");
        // The smallest flotation size, 31x10.50R15LT, is 787 mm.
        QTest::newRow("flotation") << QStringLiteral("KindFilter") << QStringLiteral("Flotation")
                                   << QStringLiteral("No flotation size. Set \"Kind\" to All.");
    }

    void emptyTableSaysWhichFilterToLoosen()
    {
        // This variable hides the helper list() for the rest of the test, which is why the box is
        // looked up with findChild().
        QFETCH(QString, list);
        QFETCH(QString, choice);
        QFETCH(QString, hint);
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        QCOMPARE(hintText(finder), QString());
        auto *box = finder->findChild<QComboBox *>(list);
        // Kept so that the filter can be put back at the end, where the rows have to return and
        // the hint has to go.
        const int before = box->currentIndex();
        box->setCurrentIndex(box->findText(choice));
        QCOMPARE(shownNames(finder), QStringList());
        QCOMPARE(hintText(finder), hint);
        // Over the table, where the rows would be, and read out by its text.
        const auto *label = finder->findChild<QLabel *>(QStringLiteral("EquivalentsHint"));
        // As a child of the viewport the hint covers only the place for the rows and leaves the
        // column headers in sight.
        QCOMPARE(label->parentWidget(), finder->table()->viewport());
        QCOMPARE(label->geometry(), finder->table()->viewport()->rect());
        // The cast is needed because queryAccessibleInterface() takes a pointer to a QObject that
        // is not const; the label is only read.
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label))->text(QAccessible::Name), hint);
        box->setCurrentIndex(before);
        QVERIFY(!shownNames(finder).isEmpty());
        QCOMPARE(hintText(finder), QString());
    }

    void filtersStartAgainForANewOriginal()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // Differs from the starting filters in all six fields that are compared: 5 % instead of 3,
        // rim 16 instead of all, metric, wider, 5 % of width instead of 10, and larger. A field
        // that is not put back for a new original is therefore noticed.
        const FilterChoice narrow{5, 16, EquivalentsFilter::Kind::Metric, EquivalentsFilter::Width::Wider, 5,
                                  EquivalentsFilter::Diameter::Larger};
        setFilter(finder, narrow);
        // Leaves out includeNotMade, which sizesNotMade() follows through a change of original by
        // way of the check box.
        const auto same = [](const EquivalentsFilter &a, const EquivalentsFilter &b) {
            return a.withinPercent == b.withinPercent && a.rims == b.rims && a.kind == b.kind && a.width == b.width
                && a.widthWithinPercent == b.widthWithinPercent && a.diameter == b.diameter;
        };
        QVERIFY(same(shownFilter(finder), narrow.forSearch()));
        // The new side and a row chosen keep them.
        w.click("NewTWU");
        QVERIFY(same(shownFilter(finder), narrow.forSearch()));
        // A new original starts from the usual filters, searched once.
        QSignalSpy searches(finder->model(), &QAbstractItemModel::modelReset);
        w.choose("WheelDiaOldBox", RimRange.indexOf(16));
        QVERIFY(same(shownFilter(finder), finderDefaults()));
        // Putting the filters back changes several controls, and each would search when a person
        // changes it. One reset in all shows that they are changed together and followed by a
        // single search for the new original.
        QCOMPARE(searches.count(), 1);
        QCOMPARE(shownNames(finder), namesOf(findEquivalents(w.form->oldSize(), w.form->sizeData(), finderDefaults())));
        // So does one changed while the finder was closed.
        setFilter(finder, narrow);
        // Closed before the original changes, so the starting filters can only come back when the
        // finder is shown again.
        finder->close();
        w.click("OldLTR");
        w.form->showEquivalents();
        QVERIFY(same(shownFilter(finder), finderDefaults()));
        // Closed and opened again for the same original, the filters stay.
        setFilter(finder, narrow);
        finder->close();
        w.form->showEquivalents();
        // Being closed is not what puts the filters back. It takes another original, so the same
        // original finds the person's own choice still there.
        QVERIFY(same(shownFilter(finder), narrow.forSearch()));
    }

    // The finder opens wholly on the screen, beside the main window when the
    // screen has room for both (the positions themselves are worked out for
    // each screen in the placement's own test).
    void opensOnTheScreenBesideTheMainWindow()
    {
        Window w;
        w.form->show();
        // The place beside the main window is reckoned from that window's frame, so it has to be
        // on the screen before the finder opens.
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        EquivalentsWindow *finder = openFinder(w);
        const QRect available = w.form->screen()->availableGeometry();
        const QRect frame = finder->frameGeometry();
        // (The test screen at scale 2 is 400 x 400: there only the top and left hold.)
        if (frame.width() <= available.width() && frame.height() <= available.height())
            QVERIFY2(available.contains(frame),
                     qPrintable(rectText(frame) + QLatin1String(" in ") + rectText(available)));
        // Holds on every screen: where the finder is too large to fit, its top left corner with
        // the title must still be within reach.
        QVERIFY(frame.top() >= available.top() && frame.left() >= available.left());
        // The two windows have to stay clear of each other only when both widths and 8 pixels
        // between them fit across the screen. On a narrower one they may overlap.
        const QRect main = w.form->frameGeometry();
        if (available.width() >= main.width() + 8 + frame.width())
            QVERIFY(!frame.intersects(main));
    }

    void remembersWhereTheUserPutIt()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        const QPoint placed = finder->pos();
        // Closed and opened again without a move, it is placed afresh: here.
        finder->close();
        w.form->showEquivalents();
        QCOMPARE(finder->pos(), placed);
        // Moved by the user, it opens where it was left, for the rest of the run.
        const QRect available = finder->screen()->availableGeometry();
        const QPoint moved = available.topLeft() + QPoint(37, 41);
        // As far as the screen allows it wholly on it (a small screen at scale 2).
        const QSize frame = finder->frameGeometry().size();
        // The largest position that keeps the whole frame on the screen is the screen's edge plus
        // its size minus the frame's. On a screen 400 wide with a frame of 380 that is 20, so 37
        // becomes 20; on one 1024 wide 37 stays. qMax() holds a frame larger than the screen at
        // the left or top edge, where the difference would be negative.
        const QPoint expected(qMin(moved.x(), qMax(available.left(), available.left() + available.width() - frame.width())),
                              qMin(moved.y(), qMax(available.top(), available.top() + available.height() - frame.height())));
        finder->move(moved);
        finder->close();
        w.form->showEquivalents();
        QCOMPARE(finder->pos(), expected);
        // Escape is a second way to close the finder and must remember the place just as close()
        // does.
        QTest::keyClick(finder->table(), Qt::Key_Escape);
        w.form->showEquivalents();
        QCOMPARE(finder->pos(), expected);
        // Moved elsewhere, there again.
        finder->move(available.topLeft());
        finder->close();
        w.form->showEquivalents();
        QCOMPARE(finder->pos(), available.topLeft());
    }

    void sizesTheListsCannotShowAreIgnored()
    {
        Window w;
        const QStringList before = windowState(*w.form);
        TireSize outside;
        // The widest entry of the lists is 395, so the width lists cannot show 405.
        outside.width = 405;
        TireSize noSuchEntry;
        noSuchEntry.kind = TireKind::Flotation;
        // The number of names is one past the last valid index, the nearest value that has to be
        // turned down.
        noSuchEntry.flotationIndex = int(w.form->sizeData().FlotationNames.size());
        QSignalSpy cycles(w.form.get(), &Form1::refreshed);
        w.form->chooseNewSize(outside);
        w.form->chooseNewSize(noSuchEntry);
        // A size that cannot be shown must not even start a refresh, so both the signal and the
        // state of the window are checked.
        QCOMPARE(cycles.count(), 0);
        QCOMPARE(windowState(*w.form), before);
    }

    void ctrlFAndTheMenuOpenTheFinder()
    {
        Window w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        QVERIFY(!w.form->equivalentsWindow());
        // Ctrl+F on the main window opens the finder.
        w.form->activateWindow();
        QTest::keyClick(w.form.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(w.form->equivalentsWindow());
        QVERIFY(w.form->equivalentsWindow()->isVisible());
        QCOMPARE(w.form->equivalentsWindow()->windowTitle(), QStringLiteral("Rimwise - Equivalent sizes"));
        // Closed again, so that the visible finder at the end can only come from the menu entry.
        w.form->equivalentsWindow()->close();
        // The MORE menu holds the entry with its shortcut.
        QAction *entry = nullptr;
        // Looks the entry up by its text, which leaves its place in the menu free to change.
        for (QAction *action : w.form->moreMenu()->actions())
            if (action->text() == QLatin1String("Find equivalent sizes"))
                entry = action;
        QVERIFY(entry);
        // The entry must name the same keys that were pressed above, as the menu is where a person
        // learns them.
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        entry->trigger();
        QVERIFY(w.form->equivalentsWindow()->isVisible());
    }

    // The finder lists made sizes only until "Include sizes not made" is ticked;
    // a new original starts without it. For P195/60R15 (615 mm), 185/75R13
    // (2 x 138.75 + 330.2 = 607.7 mm, -1.19 %) and 185/45R18 (2 x 83.25 + 457.2 =
    // 623.7 mm, +1.41 %) are such sizes; 205/55R16 is made.
    void sizesNotMade()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        auto *box = finder->findChild<QCheckBox *>(QStringLiteral("AllSizesBox"));
        QVERIFY(box);
        // The ampersand marks the letter for the keyboard and may move to another one, so it is
        // taken out before the text is compared.
        QCOMPARE(box->text().remove(QLatin1Char('&')), QStringLiteral("Include sizes not made"));
        QCOMPARE(box->accessibleName(), QStringLiteral("Include sizes not made"));
        QVERIFY(!box->isChecked());
        // Taken before the box is ticked. All of these sizes must still be there afterwards, as
        // the box may only add to them.
        const QStringList made = shownNames(finder);
        QVERIFY(made.contains(QStringLiteral("205/55R16")));
        for (const char *unmade : {"185/75R13", "185/45R18"})
            QVERIFY2(!made.contains(QLatin1String(unmade)), unmade);

        box->click();
        const QStringList all = shownNames(finder);
        for (const char *unmade : {"185/75R13", "185/45R18"})
            QVERIFY2(all.contains(QLatin1String(unmade)), unmade);
        for (const QString &name : made)
            QVERIFY2(all.contains(name), qPrintable(name));
        checkFinder(w);

        // Another original: the usual filters again, made sizes only.
        w.click("OldLTR");
        // The tick has to go from the control itself, not just from the search, or the window
        // would show one thing and list another.
        QVERIFY(!box->isChecked());
        checkFinder(w);
        QVERIFY(!shownNames(finder).contains(QStringLiteral("185/75R13")));
    }

    void keyboardOnly()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        QTableView *table = finder->table();
        // The finder opens with the focus in the table, so the arrows and Enter work at once
        // without a Tab.
        QCOMPARE(QApplication::focusWidget(), table);
        // Tab walks the filters and the table, and leaves the table again.
        QStringList order;
        QWidget *focus = table;
        // Eight steps: seven filter controls and then the table again. Each key goes to the widget
        // that has the focus by then, so a control that swallowed Tab would repeat its own name in
        // the list.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            order << focus->objectName();
        }
        QCOMPARE(order, (QStringList{QStringLiteral("WithinBox"), QStringLiteral("DiameterDirectionBox"),
                                     QStringLiteral("WidthChangeBox"), QStringLiteral("WidthFilter"),
                                     QStringLiteral("RimFilter"), QStringLiteral("KindFilter"),
                                     QStringLiteral("AllSizesBox"), QStringLiteral("EquivalentsTable")}));

        // Arrows and typing in the filters search again.
        auto *within = finder->findChild<QDoubleSpinBox *>(QStringLiteral("WithinBox"));
        QTest::keyClick(within, Qt::Key_Up);
        // One press of Up moves the box by half a percent, from 3 to 3.5.
        QCOMPARE(within->value(), 3.5);
        QVERIFY(countText(finder).endsWith(QLatin1String(" sizes within 3.5 %")));
        auto *rims = finder->findChild<QComboBox *>(QStringLiteral("RimFilter"));
        rims->setFocus();
        // The first entry stands for all rims, and the fourth one below it is 15.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(rims, Qt::Key_Down);
        QCOMPARE(rims->currentText(), QStringLiteral("15"));
        // Both changes have to be in force together, the 3.5 % from the spin box and the rim from
        // the list, with the other filters as they started.
        EquivalentsFilter filter = finderDefaults();
        filter.withinPercent = 3.5;
        filter.rims = {15};
        QCOMPARE(shownNames(finder), namesOf(findEquivalents(w.form->oldSize(), w.form->sizeData(), filter)));

        // Down and Enter in the table choose the second row.
        table->setFocus();
        QCOMPARE(table->currentIndex().row(), 0);
        QTest::keyClick(table, Qt::Key_Down);
        // Read before Enter is pressed, so the expected name comes from the list in which the
        // person made the choice.
        const QString second = shownNames(finder).at(1);
        QTest::keyClick(table, Qt::Key_Enter);
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P") + second);
        QVERIFY(finder->isVisible());

        // The original changes in the main window while the table has the finder's
        // focus: back in the finder, Enter chooses the new list's first row.
        QApplication::setActiveWindow(w.form.get());
        // A change of the active window arrives through the event loop, so the test waits for it.
        // Going on at once could send the next keys while the other window still has the focus.
        QTRY_VERIFY(w.form->isActiveWindow());
        w.choose("RatioOldBox", SeriesRange.indexOf(65));
        QVERIFY(originalText(finder).startsWith(QLatin1String("Original size P195/65R15,")));
        w.form->showEquivalents();
        QTRY_VERIFY(finder->isActiveWindow());
        // The focus must be back in the table without a click, since Enter acts only on the widget
        // that has it.
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Return);
        // The old list had its second row current. After the new search Enter has to take the
        // first row of the new list, not a row left over from the old one.
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P") + shownNames(finder).first());

        // Escape closes the finder from any of its controls, and nothing else.
        QTest::keyClick(rims, Qt::Key_Escape);
        QVERIFY(finder->isHidden());
        // Escape must close only the finder. It does so from a list and from the spin box too,
        // although those controls handle keys of their own.
        QVERIFY(w.form->isVisible());
        w.form->showEquivalents();
        QTest::keyClick(within, Qt::Key_Escape);
        QVERIFY(finder->isHidden());
    }

    void accessibleNames()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // Ends the run with the name of a control that is missing, so the checks below can use the
        // result directly.
        const auto accessible = [finder](const char *control) {
            QWidget *widget = finder->findChild<QWidget *>(QLatin1String(control));
            if (!widget)
                qFatal("no control %s", control);
            return QAccessible::queryAccessibleInterface(widget);
        };
        const auto name = [&](const char *control) { return accessible(control)->text(QAccessible::Name); };
        // The label each control is read with, through the label's buddy.
        const auto label = [&](const char *control) {
            // Each relation pairs another object with the part it plays. Those asked for here
            // label the control, so the name of the first of each pair is the text read with it.
            // An empty list would mean that no label is tied to the control.
            QStringList labels;
            for (const auto &relation : accessible(control)->relations(QAccessible::Label))
                labels << relation.first->text(QAccessible::Name);
            return labels;
        };
        QCOMPARE(name("WithinBox"), QStringLiteral("Within percent of the original diameter"));
        QCOMPARE(label("WithinBox"), QStringList{QStringLiteral("Within")});
        QCOMPARE(label("RimFilter"), QStringList{QStringLiteral("Rim")});
        QCOMPARE(label("KindFilter"), QStringList{QStringLiteral("Kind")});
        QCOMPARE(label("WidthFilter"), QStringList{QStringLiteral("Section width")});
        QCOMPARE(label("WidthChangeBox"), QStringList{QStringLiteral("Width change within")});
        QCOMPARE(label("DiameterDirectionBox"), QStringList{QStringLiteral("Diameter")});
        QCOMPARE(finder->findChild<QWidget *>(QStringLiteral("WidthChangeBox"))->accessibleName(),
                 QStringLiteral("Largest change of section width"));
        QCOMPARE(finder->findChild<QWidget *>(QStringLiteral("DiameterDirectionBox"))->accessibleName(),
                 QStringLiteral("Diameter beside the original"));
        QCOMPARE(accessible("WidthChangeBox")->text(QAccessible::Value), QStringLiteral("\u00b110 %"));
        QCOMPARE(accessible("DiameterDirectionBox")->text(QAccessible::Value), QStringLiteral("Either"));
        // A list reads its choice as its value (and, on Linux, as its name, the
        // label standing for the name); other systems read the name given.
        QCOMPARE(accessible("KindFilter")->text(QAccessible::Value), QStringLiteral("All"));
        // Read from the widget's own property here, because what the accessibility interface gives
        // as the name of a list depends on the system.
        QCOMPARE(finder->findChild<QWidget *>(QStringLiteral("RimFilter"))->accessibleName(),
                 QStringLiteral("Rim diameter"));
        QCOMPARE(finder->findChild<QWidget *>(QStringLiteral("KindFilter"))->accessibleName(),
                 QStringLiteral("Kind of size"));
        QCOMPARE(finder->findChild<QWidget *>(QStringLiteral("WidthFilter"))->accessibleName(),
                 QStringLiteral("Section width beside the original"));
        QCOMPARE(name("EquivalentsTable"), QStringLiteral("Equivalent sizes"));
        // Compared with the text on show and not with fixed words, so a label that reads something
        // other than what it displays would fail.
        QCOMPARE(name("EquivalentsCount"), countText(finder));
        QCOMPARE(name("EquivalentsOriginal"), originalText(finder));
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(finder);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Equivalent sizes"));
        QVERIFY(!window->text(QAccessible::Description).isEmpty());
        // In ordinary use the description is a sentence for people. The object name stands there
        // only when it is asked for, which accessibleIdsOnRequest() covers.
        QVERIFY(window->text(QAccessible::Description) != QLatin1String("Equivalents"));
        // The column headers are read with the cells.
        QCOMPARE(accessible("EquivalentsTable")->tableInterface()->columnDescription(EquivalentsModel::SpeedColumn),
                 QStringLiteral("At 60 mph"));
    }

    void accessibleIdsOnRequest()
    {
        // Declared before the window, so it is in force while the finder and its controls are
        // made, and as a local variable it lasts until after the window is gone.
        const TestSupport::AccessibleIdsOn controlNames;
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        QCOMPARE(QAccessible::queryAccessibleInterface(finder)->text(QAccessible::Description),
                 QStringLiteral("Equivalents"));
        // The hint is included although nothing is filtered away and it is hidden, so its
        // description must not depend on being shown.
        for (const char *control : {"WithinBox", "RimFilter", "KindFilter", "WidthFilter", "WidthChangeBox",
                                    "DiameterDirectionBox", "EquivalentsTable", "EquivalentsCount",
                                    "EquivalentsOriginal", "EquivalentsHint"}) {
            QWidget *widget = finder->findChild<QWidget *>(QLatin1String(control));
            QVERIFY2(widget, control);
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description),
                     QLatin1String(control));
        }
        // The names a listener hears stay.
        QCOMPARE(QAccessible::queryAccessibleInterface(finder->table())->text(QAccessible::Name),
                 QStringLiteral("Equivalent sizes"));
    }

    // At either scale factor every column holds its widest text and header, and
    // the controls lie inside the window without overlapping.
    void layoutHoldsItsTexts()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // The widest search gives many more rows to measure than the starting one, and with them
        // the longer texts.
        setFilter(finder, {10, 0, EquivalentsFilter::Kind::All, EquivalentsFilter::Width::All});
        QTableView *table = finder->table();
        const QFontMetrics metrics(table->font());
        for (int column = 0; column < EquivalentsModel::ColumnCount; ++column) {
            // Starts from the width the header asks for, so a column with short cells still has
            // room for its title.
            int widest = table->horizontalHeader()->sectionSizeHint(column);
            for (const QString &text : shownColumn(finder, column))
                widest = qMax(widest, metrics.horizontalAdvance(text));
            QVERIFY2(table->columnWidth(column) >= widest, qPrintable(QString::number(column)));
        }
        int columns = 0;
        for (int column = 0; column < EquivalentsModel::ColumnCount; ++column)
            columns += table->columnWidth(column);
        // All columns together must fit as well, so that none has to be reached by scrolling
        // sideways.
        QVERIFY(table->viewport()->width() >= columns);

        QList<QWidget *> controls;
        // Direct children only: the inner parts of the spin box, the lists and the table lie on
        // top of their owners and would always count as overlapping. Hidden children and those
        // without a name are left out.
        for (QWidget *child : finder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->objectName().isEmpty())
                controls << child;
        // Makes sure that the loops below have something to compare, should the controls one day
        // move into a container of their own.
        QVERIFY(controls.size() >= 9);
        // The whole window, frame and all, fits in 720 x 600, and so does the
        // least it can be made.
        QVERIFY2(finder->frameGeometry().width() <= 720 && finder->frameGeometry().height() <= 600,
                 qPrintable(rectText(finder->frameGeometry())));
        QVERIFY(finder->minimumSizeHint().width() <= 720 && finder->minimumSizeHint().height() <= 600);
        for (QWidget *control : controls) {
            QVERIFY2(finder->rect().contains(control->geometry()), qPrintable(control->objectName()));
            // Lying inside the window is not enough: a control squeezed below its own minimum
            // would cut off its text.
            QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
            // A control always intersects itself, hence the test that leaves it out.
            for (QWidget *other : controls)
                if (other != control)
                    QVERIFY2(!control->geometry().intersects(other->geometry()), qPrintable(control->objectName()));
        }
        const QPixmap picture = finder->grab();
        const qreal ratio = finder->devicePixelRatioF();
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // The picture is counted in device pixels and the window in logical ones: at a ratio of 2
        // a window of 700 x 500 gives a picture of 1400 x 1000.
        QCOMPARE(picture.size(), (QSizeF(finder->size()) * ratio).toSize());
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
            QCOMPARE(ratio, 2.0);
    }

    void exitWithTheFinderOpenEndsTheProgram()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // The count runs on through all tests, so the check compares with its value just before
        // the click and not with 0.
        const int before = endRequests();
        w.click("ExitButton");
        QCOMPARE(endRequests(), before + 1);
        // The finder is a window of its own that the program's ending hides with the others.
        QVERIFY(QApplication::topLevelWidgets().contains(finder));
    }

    // Last: the real ending leaves every event loop, so nothing may run after it.
    void exitEndsTheProgramForReal()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        // Puts back the ending saved in initTestCase(), which the tests before this one have been
        // running without.
        Form1::endProgram = m_programEnding;
        // Runs however the test ends, also when a check below fails and returns early, so the
        // program's own ending does not stay in place.
        const auto restore = qScopeGuard([] { installTestEnding(); });
        QEventLoop loop;
        // The click waits until the loop runs. An ending before exec() would find no loop to
        // leave, and the loop would then run on until the time limit.
        QTimer::singleShot(0, [&w] { w.click("ExitButton"); });
        // If the ending never leaves the loop, this does so after five seconds with 99. The
        // comparison with 0 then fails instead of the test hanging.
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        // Leaving the loop is only half of the ending: both windows must be hidden too, the finder
        // as well, which is no child of the main window and does not go away with it.
        QVERIFY(finder->isHidden());
        QVERIFY(w.form->isHidden());
    }
};

QTEST_MAIN(TestEquivalentsWindow)
#include "tst_equivalentswindow.moc"
