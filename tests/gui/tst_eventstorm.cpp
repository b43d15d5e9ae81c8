#include "finderfixture.h"

#include "galleries.h"
#include "instruments/dialgauge.h"
#include "instruments/sevensegmentdisplay.h"
#include "picturebox.h"
#include "comparisongrid.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <optional>
#include <random>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// A press and release queued for later: it runs when the program next lets
// pending events through, which may be inside a refresh cycle.
void queueClick(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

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

    void twentyThousandUserActions()
    {
        Window w(startedWindow());
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        std::mt19937 random(777);
        auto pick = [&random](int n) { return int(random() % quint32(n)); };

        const QList<const char *> clickables = {
            "OldP", "OldLTR", "OldFLT", "OldHWY", "OldTRAC", "Image1", "NewP", "NewLTR", "NewFLT", "NewHWY",
            "NewTRAC", "NewTWU", "NewTWD", "NewRU", "NewRD", "NewWDU", "NewWDD", "TireWidthNewBox", "RatioNewBox",
            "WheelDiaNewBox", "SpedoUp", "SpedoDown", "Grid", "WarningBox", "Label1", "TitleOld"};
        const QList<const char *> lists = {"TireWidthOldbox", "RatioOldBox", "WheelDiaOldBox", "OldFloatBox",
                                           "NewFloatBox"};
        const QList<const char *> pictures = {"TireImageOld", "WidthImageOld", "TireImageNew", "WidthImageNew",
                                              "WheelImageOld", "WheelImageNew"};
        const QStringList ratios = {QStringLiteral("3.73"), QStringLiteral("4.1"), QString(), QStringLiteral("abc"),
                                    QStringLiteral("1e308"), QStringLiteral("-5"), QStringLiteral("3.73 ")};

        // The finder opens before the first action, so that its creation does not
        // count as growth after the warm-up; the storm closes and reopens it.
        w.form->showEquivalents();
        int rowsChosen = 0;
        qint64 residentAfterWarmUp = 0;
        const int actions = 20000;
        for (int step = 0; step < actions; ++step) {
            const int kind = pick(100);
            std::optional<TireSize> chosen;
            if (kind < 55) {
                const char *name = clickables[pick(int(clickables.size()))];
                if (!w.get(name)->isVisible())
                    continue;
                if (pick(8) == 0) {
                    // Queue a second click that lands inside this click's refresh cycle.
                    const char *other = clickables[pick(int(clickables.size()))];
                    if (w.get(other)->isVisible())
                        queueClick(w.get(other));
                }
                EquivalentsWindow *finder = w.form->equivalentsWindow();
                if (pick(16) == 0 && finder && finder->isVisible() && finder->table()->model()->rowCount() > 0) {
                    // A row chosen from the finder inside this click's refresh cycle.
                    QTableView *table = finder->table();
                    table->setCurrentIndex(table->model()->index(pick(table->model()->rowCount()), 0));
                    QCoreApplication::postEvent(table, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
                }
                QWidget *target = w.get(name);
                if (pick(10) == 0)
                    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
                else
                    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            } else if (kind < 75) {
                const char *name = lists[pick(int(lists.size()))];
                QComboBox *combo = w.list(name);
                if (!combo->isVisible())
                    continue;
                combo->setFocus();
                QTest::keyClick(combo, pick(2) ? Qt::Key_Down : Qt::Key_Up);
            } else if (kind < 85) {
                auto *box = w.get<QLineEdit>(pick(2) ? "OldRatioBox" : "NewRatioBox");
                box->setFocus();
                if (pick(3) == 0)
                    box->clear();
                QTest::keyClicks(box, ratios[pick(int(ratios.size()))]);
            } else if (kind < 92) {
                const char *name = pictures[pick(int(pictures.size()))];
                if (!w.get(name)->isVisible())
                    continue;
                const int choice = pick(25);
                QTimer::singleShot(0, [choice] {
                    QWidget *gallery = QApplication::activeModalWidget();
                    if (!gallery)
                        return;
                    const auto boxes = gallery->findChildren<PictureBox *>();
                    if (choice >= int(boxes.size()) || !boxes[choice]->isVisible()) {
                        gallery->close();
                        return;
                    }
                    QTest::mouseClick(boxes[choice], Qt::LeftButton, {}, boxes[choice]->rect().center());
                    if (gallery->isVisible())
                        gallery->close();  // a click on the face spot widens instead of choosing
                });
                QWidget *picture = w.get(name);
                QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
            } else if (kind < 95) {
                QWidget *frame = w.get("Frame1");
                QTest::mouseDClick(frame, Qt::LeftButton, {}, frame->rect().center());
                if (PickWheel *wheels = w.form->pickWheel())
                    wheels->flashStep();
            } else {
                chosen = finderAction(w, pick);
            }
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
            if (step == 999)
                residentAfterWarmUp = residentKilobytes();
        }

        qInfo("rows chosen from the finder: %d", rowsChosen);
        QVERIFY(rowsChosen > 100);
        const qint64 residentAfterStorm = residentKilobytes();
        qInfo("resident memory: %lld kB after 1000 actions, %lld kB after %d", residentAfterWarmUp,
              residentAfterStorm, actions);
        // The sanitizer's quarantine holds freed memory on purpose; its leak check
        // covers that build instead.
        if (!UnderAddressSanitizer)
            QVERIFY2(residentAfterStorm - residentAfterWarmUp <= 2048,
                     qPrintable(QStringLiteral("grew by %1 kB").arg(residentAfterStorm - residentAfterWarmUp)));
    }
};

QTEST_MAIN(TestEventStorm)
#include "tst_eventstorm.moc"
