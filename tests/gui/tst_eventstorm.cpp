#include "eventstorm.h"
#include "finderfixture.h"
#include "form1invariants.h"

#include "comparisongrid.h"
#include "instruments/dialgauge.h"

#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <optional>
#include <random>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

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
        static const char *const filters[] = {"WithinBox", "RimFilter", "KindFilter", "WidthFilter"};
        QWidget *control = finder->findChild<QWidget *>(QLatin1String(filters[pick(4)]));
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
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem *item = grid->item(r, c))
                QVERIFY(!showsNotANumber(item->text()));
    for (const char *dial : {"SpedoOld", "SpedoNew", "TachOld", "TachNew"})
        QVERIFY2(std::isfinite(w.get<DialGauge>(dial)->value()), dial);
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
        QTest::newRow("very long") << QString(100000, QLatin1Char('9'));
        QTest::newRow("1e308") << QStringLiteral("1e308");
        QTest::newRow("-5") << QStringLiteral("-5");
        QTest::newRow("nan") << QStringLiteral("nan");
        QTest::newRow("inf") << QStringLiteral("inf");
        QTest::newRow("0x10") << QStringLiteral("0x10");
        QTest::newRow("decimal comma") << QStringLiteral("3,73");
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663.\u0667\u0663");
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
        w.get<QLineEdit>("NewRatioBox")->setText(text + QStringLiteral("x"));
        checkNothingNotANumber(w);
        w.click("NewTWU");
        checkNothingNotANumber(w);
        checkInvariants(w);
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
        // finder, which is open from the start.
        std::mt19937 random(778);
        const std::function<int(int)> pick = [&random](int n) { return int(random() % quint32(n)); };
        w.form->showEquivalents();
        int rowsChosen = 0;
        const int actions = 20000;
        for (int step = 0; step < actions; ++step) {
            std::optional<TireSize> chosen;
            if (pick(20) == 0)
                chosen = finderAction(w, pick);
            else if (!storm.act())
                continue;
            if (chosen) {
                ++rowsChosen;
                checkChosen(w, *chosen);
            }
            QCoreApplication::processEvents();
            checkInvariants(w);
            checkFinder(w);
            checkNothingNotANumber(w);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after action %1").arg(step)));
        }

        qInfo("rows chosen from the finder: %d", rowsChosen);
        QVERIFY(rowsChosen > 100);
    }
};

QTEST_MAIN(TestEventStorm)
#include "tst_eventstorm.moc"
