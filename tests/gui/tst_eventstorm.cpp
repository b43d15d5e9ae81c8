#include "form1invariants.h"

#include "detailswindow.h"
#include "galleries.h"
#include "instruments/dialgauge.h"
#include "instruments/sevensegmentdisplay.h"
#include "picturebox.h"
#include "comparisongrid.h"
#include "road/details.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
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

// The details window, while it is open, shows the main window's pair and speed
// and no figure that is not a number.
void checkDetailsFollow(const Window &w)
{
    const DetailsWindow *details = w.form->detailsWindow();
    if (!details || !details->isVisible())
        return;
    const Form1 &form = *w.form;
    const QList<DetailsRow> rows = detailsTable(form.oldTire(), form.oldSize().isFlotation(), form.newTire(),
                                                form.newSize().isFlotation());
    const auto *dimensions = control<QTableWidget>(details, "DetailsTable");
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(dimensions->item(r, 0)->text(), rows[r].original);
        QCOMPARE(dimensions->item(r, 1)->text(), rows[r].replacement);
        QCOMPARE(dimensions->item(r, 2)->text(), rows[r].change);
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
    switch (pick(5)) {
    case 0:
        control<QLineEdit>(details, pick(2) ? "OriginalMeasured" : "NewMeasured")
            ->setText(measured[pick(int(measured.size()))]);
        break;
    case 1: {
        auto *spin = control<QDoubleSpinBox>(details, pick(2) ? "FinalDrive" : "TopGear");
        spin->setFocus();
        QTest::keyClick(spin, pick(2) ? Qt::Key_Up : Qt::Key_PageDown);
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
        // The details window reads the same texts.
        w.form->showDetails();
        w.get<QLineEdit>("OldRatioBox")->setText(text);
        checkDetailsFollow(w);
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
        const std::function<int(int)> pickFunction = pick;

        qint64 residentAfterWarmUp = 0;
        const int actions = 20000;
        for (int step = 0; step < actions; ++step) {
            // From here on the details window is open (unless an action closes it).
            if (step == 300)
                w.form->showDetails();
            const int kind = pick(100);
            // From action 300 on, some actions go to the details window: one in ten
            // until the thousandth, so that the style's caches of its controls fill
            // during the warm-up as those of the main window do, then one in fifty.
            const bool detailsTurn = step >= 300 && kind >= 100 - (step < 1000 ? 10 : 2);
            if (detailsTurn) {
                actOnDetails(w, pickFunction);
            } else if (kind < 55) {
                const char *name = clickables[pick(int(clickables.size()))];
                if (!w.get(name)->isVisible())
                    continue;
                if (pick(8) == 0) {
                    // Queue a second click that lands inside this click's refresh cycle.
                    const char *other = clickables[pick(int(clickables.size()))];
                    if (w.get(other)->isVisible())
                        queueClick(w.get(other));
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
            } else if (kind < 95) {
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
            } else {
                QWidget *frame = w.get("Frame1");
                QTest::mouseDClick(frame, Qt::LeftButton, {}, frame->rect().center());
                if (PickWheel *wheels = w.form->pickWheel())
                    wheels->flashStep();
            }
            QCoreApplication::processEvents();
            checkInvariants(w);
            checkNothingNotANumber(w);
            checkDetailsFollow(w);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after action %1").arg(step)));
            if (step == 999)
                residentAfterWarmUp = residentKilobytes();
        }

        QVERIFY(w.form->detailsWindow());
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
