// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleidsvariable.h"
#include "pairentry.h"

#include "comparisonpage.h"
#include "detailswindow.h"
#include "linechart.h"
#include "sharing.h"
#include "display/windowplacement.h"
#include "infodialog.h"
#include "instruments/dialgauge.h"
#include "instruments/sevensegmentdisplay.h"
#include "picturebox.h"
#include "sizes/sizename.h"
#include "table/numberformat.h"

#include <QAccessible>
#include <QAction>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// The pairs the figures are checked for, set up in the main window as a user
// would set them up.
enum class Pair { P195to205, LT245to265, Flotation31to33, TractionLT265, UnknownNew };

// The window's original ending, kept before the tests replace it with a counter.
std::function<void()> &realEnding()
{
    static std::function<void()> ending;
    return ending;
}

SizeData dataFor(Pair pair)
{
    SizeData data = shippedSizeData();
    // No section width is known for 205/60: the new size becomes unknown.
    if (pair == Pair::UnknownNew)
        data.SectionWidthTable.set(205 / 5, 60 / 5, 0);
    return data;
}

void chooseMetricOriginal(const Window &w, int width, int series, int rim)
{
    w.choose("TireWidthOldbox", WidthRange.indexOf(width));
    w.choose("RatioOldBox", SeriesRange.indexOf(series));
    w.choose("WheelDiaOldBox", RimRange.indexOf(rim));
}

void setUp(const Window &w, Pair pair)
{
    switch (pair) {
    case Pair::P195to205:
    case Pair::UnknownNew:
        w.click("NewTWU");
        break;
    case Pair::LT245to265:
        chooseMetricOriginal(w, 245, 75, 16);
        w.click("OldLTR");
        w.click("NewTWU");
        w.click("NewTWU");
        break;
    case Pair::Flotation31to33: {
        const QStringList &names = w.form->sizeData().FlotationNames;
        w.click("OldFLT");
        w.choose("OldFloatBox", int(names.indexOf(QStringLiteral("31x10.50R15LT"))));
        w.choose("NewFloatBox", int(names.indexOf(QStringLiteral("33x12.50R15LT"))));
        break;
    }
    case Pair::TractionLT265:
        chooseMetricOriginal(w, 265, 75, 16);
        w.click("OldLTR");
        w.click("NewTRAC");
        break;
    }
}

DetailsWindow *openDetails(const Window &w)
{
    w.form->showDetails();
    DetailsWindow *details = w.form->detailsWindow();
    if (details && !QTest::qWaitForWindowExposed(details))
        return nullptr;
    return details;
}

template<class T = QWidget>
T *part(const DetailsWindow *details, const char *name)
{
    return control<T>(details, name);
}

QString cell(const DetailsWindow *details, const char *table, int row, int column)
{
    return part<QTableWidget>(details, table)->item(row, column)->text();
}

// A label's text as a listener hears it (the window shows long texts in lines).
QString text(const DetailsWindow *details, const char *label)
{
    QLabel *l = part<QLabel>(details, label);
    if (l->isHidden() || l->text().isEmpty())
        return QString();
    return QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
}

// The speed table's row of the main speedometer.
int gaugeRow(const DetailsWindow *details)
{
    const QTableWidget *table = part<QTableWidget>(details, "SpeedTable");
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text().endsWith(QLatin1String("(main speedometer)")))
            return r;
    return -1;
}

// The main speedometer's row agrees with the main window's actual-speed readout:
// its figure rounds to the readout's and it names the readout's figure.
void checkGaugeRowAgrees(const Window &w, const DetailsWindow *details)
{
    const int row = gaugeRow(details);
    QVERIFY(row >= 0);
    const int indicated = w.get<SevenSegmentDisplay>("OldSpeedBox")->value();
    const int readout = w.get<SevenSegmentDisplay>("NewSpeedBox")->value();
    QCOMPARE(cell(details, "SpeedTable", row, 0), QStringLiteral("%1 mph (main speedometer)").arg(indicated));
    const QString actual = cell(details, "SpeedTable", row, 1);
    if (!w.form->newTire().isKnown() || !w.form->oldTire().isKnown()) {
        QCOMPARE(actual, QString());
        return;
    }
    if (w.form->state().units == UnitSystem::Metric) {
        // The readout shows km/h: the row's mph figure converted, rounded.
        QVERIFY2(actual.endsWith(QStringLiteral(" mph (gauge: %1 km/h)").arg(readout)), qPrintable(actual));
        const double kmh = actual.section(QLatin1Char(' '), 0, 0).toDouble() * 1.609344;
        QVERIFY2(std::fabs(kmh - readout) <= 0.5 + 0.05 * 1.609344 + 1e-9, qPrintable(actual));
        return;
    }
    QVERIFY2(actual.endsWith(QStringLiteral(" mph (gauge: %1)").arg(readout)), qPrintable(actual));
    const double shown = actual.section(QLatin1Char(' '), 0, 0).toDouble();
    // One decimal, rounded half to even to a whole number, is the readout unless
    // the exact figure lay just below a half (65.48 shows 65.5 and reads 65).
    QVERIFY2(std::fabs(shown - readout) <= 0.5 + 1e-9, qPrintable(actual));
}


// Sets the pair up as a user would: the original's lamps and lists, the new
// side's lamps and arrows, the speed arrows and the original ratio box.
void enter(const Window &w, const QString &originalName, const QString &newName, int mph, const QString &ratio)
{
    const SizeNameResult a = parseSizeName(originalName, w.form->sizeData());
    const SizeNameResult b = parseSizeName(newName, w.form->sizeData());
    QVERIFY2(a.ok(), qPrintable(a.message));
    // A new size the data does not know is still one the arrows can reach.
    QVERIFY2(b.ok() || b.error == SizeNameError::UnknownSize, qPrintable(b.message));
    enterSizes(w, a.size, b.size);
    enterSpeed(w, mph);
    enterRatios(w, ratio);
}

// Chooses a load index and speed symbol from a service description ("112S") in
// the details window's two lists of one tire.
void chooseService(DetailsWindow *details, const char *loadList, const char *speedList, const QString &service)
{
    if (service.isEmpty())
        return;
    const QString index = service.left(service.size() - 1);
    const QString symbol = service.right(1);
    auto *load = part<QComboBox>(details, loadList);
    auto *speed = part<QComboBox>(details, speedList);
    load->setCurrentIndex(load->findText(index + QLatin1Char(':'), Qt::MatchStartsWith));
    speed->setCurrentIndex(speed->findText(symbol + QLatin1Char(':'), Qt::MatchStartsWith));
    QVERIFY(load->currentIndex() > 0);
    QVERIFY(speed->currentIndex() > 0);
}

// The Units setting of the main window.
void setUnits(const Window &w, UnitSystem units)
{
    w.form->setUnits(units);
}

} // namespace

class TestDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        realEnding() = Form1::endProgram;
        installTestEnding();
    }

    void createdOnFirstUseAndOpenedByButtonMenuAndF2()
    {
        Window w;
        QVERIFY(!w.form->detailsWindow());
        QMenu *menu = w.form->moreMenu();
        QVERIFY(menu);
        QAction *details = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QLatin1String("Speed and gearing details"))
                details = action;
        QVERIFY(details);
        QCOMPARE(details->shortcut(), QKeySequence(Qt::Key_F2));
        // The shortcut belongs to the window too, so it works with the menu closed.
        QVERIFY(w.form->actions().contains(details));

        // The MORE button opens the menu; its entry opens the window.
        w.click("ToolsButton");
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(details).center());
        QTRY_VERIFY(!menu->isVisible());
        DetailsWindow *window = w.form->detailsWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->objectName(), QStringLiteral("Details"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Rimwise - Details"));
        QVERIFY(!window->isModal());
        QVERIFY(window->isWindow());

        // The menu again, from the keyboard: Space on the button, Enter on the entry.
        window->hide();
        QWidget *tools = w.get("ToolsButton");
        tools->setFocus();
        QTest::keyClick(tools, Qt::Key_Space);
        QTRY_VERIFY(menu->isVisible());
        menu->setActiveAction(details);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(window->isVisible());

        // F2 in the main window, the same window again (one is created, ever).
        window->hide();
        w.form->activateWindow();
        // (A window counts as active while a window of its own is; wait for this one.)
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.form.get()));
        QTest::keyClick(w.get("NewTWU"), Qt::Key_F2);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(w.form->detailsWindow(), window);
        int created = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            created += qobject_cast<DetailsWindow *>(top) != nullptr;
        QCOMPARE(created, 1);
    }

    void rightClickOpensTheMenuOutsideTheTextBoxes_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("moreMenu");
        QTest::newRow("the window's ground") << QByteArray() << true;
        QTest::newRow("the comparison table") << QByteArray("Grid") << true;
        QTest::newRow("a lamp") << QByteArray("OldLTR") << true;
        QTest::newRow("a gauge") << QByteArray("SpedoOld") << true;
        QTest::newRow("a picture") << QByteArray("TireImageNew") << true;
        QTest::newRow("a title") << QByteArray("TitleNew") << true;
        QTest::newRow("the caution box") << QByteArray("WarningBox") << true;
        QTest::newRow("the advice box") << QByteArray("WarningBox2") << true;
        QTest::newRow("a list") << QByteArray("TireWidthOldbox") << true;
        QTest::newRow("the MORE button") << QByteArray("ToolsButton") << true;
        QTest::newRow("the original ratio box") << QByteArray("OldRatioBox") << false;
        QTest::newRow("the new ratio box") << QByteArray("NewRatioBox") << false;
    }
    void rightClickOpensTheMenuOutsideTheTextBoxes()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, moreMenu);
        Window w;
        // A spot of the ground no control covers: between the size panel and the table.
        const QPoint at = target.isEmpty() ? QPoint(5, 232)
                                           : w.get(target)->mapTo(w.form.get(), w.get(target)->rect().center());
        QVERIFY(!target.isEmpty() || w.form->childAt(at) == nullptr);
        // Through the window system, which turns a right-click into a context menu request.
        QTest::mouseClick(w.form->windowHandle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QMenu *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup == w.form->moreMenu(), moreMenu);
        if (!moreMenu)  // the text box's own menu: undo, copy, paste, ...
            QVERIFY(popup->actions().size() > 3);
        popup->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!w.form->detailsWindow());
    }

    void figuresForPairs_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QStringList>("diameters");  // original, new, change
        QTest::addColumn<QStringList>("sidewalls");
        QTest::addColumn<QString>("odometer");
        QTest::addColumn<QString>("gaugeActual");

        // 2 x 117 + 381 = 615 mm; 2 x 123 + 381 = 627 mm; 10,000 x 627 / 615 = 10,195.1;
        // 65 x 1.019512 = 66.27.
        QTest::newRow("P195/60R15 to P205/60R15")
            << int(Pair::P195to205)
            << QStringList{QStringLiteral("24.21\" / 615 mm"), QStringLiteral("24.69\" / 627 mm"),
                           QStringLiteral("+0.47\" / +12 mm (+2.0%)")}
            << QStringList{QStringLiteral("4.61\" / 117 mm"), QStringLiteral("4.84\" / 123 mm"),
                           QStringLiteral("+0.24\" / +6 mm (+5.1%)")}
            << QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,195 miles (+195)")
            << QStringLiteral("66.3 mph (gauge: 66)");
        // 2 x 183.75 + 406.4 = 773.9 mm; 2 x 198.75 + 406.4 = 803.9 mm; +3.88 %.
        QTest::newRow("LT245/75R16 to LT265/75R16")
            << int(Pair::LT245to265)
            << QStringList{QStringLiteral("30.47\" / 774 mm"), QStringLiteral("31.65\" / 804 mm"),
                           QStringLiteral("+1.18\" / +30 mm (+3.9%)")}
            << QStringList{QStringLiteral("7.23\" / 184 mm"), QStringLiteral("7.82\" / 199 mm"),
                           QStringLiteral("+0.59\" / +15 mm (+8.2%)")}
            << QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,388 miles (+388)")
            << QStringLiteral("67.5 mph (gauge: 68)");
        // 787 and 838 mm from the size data; no sidewall for flotation sizes.
        QTest::newRow("31x10.50R15LT to 33x12.50R15LT")
            << int(Pair::Flotation31to33)
            << QStringList{QStringLiteral("30.98\" / 787 mm"), QStringLiteral("32.99\" / 838 mm"),
                           QStringLiteral("+2.01\" / +51 mm (+6.5%)")}
            << QStringList{QString(), QString(), QString()}
            << QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,648 miles (+648)")
            << QStringLiteral("69.2 mph (gauge: 69)");
        // Traction tread adds 6 mm: 809.9 mm. 65 x 809.9 / 803.9 = 65.485: 65.5, and
        // the gauge's whole figure 65.
        QTest::newRow("LT265/75R16, highway to traction")
            << int(Pair::TractionLT265)
            << QStringList{QStringLiteral("31.65\" / 804 mm"), QStringLiteral("31.89\" / 810 mm"),
                           QStringLiteral("+0.24\" / +6 mm (+0.7%)")}
            << QStringList{QStringLiteral("7.82\" / 199 mm"), QStringLiteral("7.82\" / 199 mm"),
                           QStringLiteral("0.00\" / 0 mm (0.0%)")}
            << QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,075 miles (+75)")
            << QStringLiteral("65.5 mph (gauge: 65)");
        QTest::newRow("unknown new size")
            << int(Pair::UnknownNew)
            << QStringList{QStringLiteral("24.21\" / 615 mm"), QString(), QString()}
            << QStringList{QStringLiteral("4.61\" / 117 mm"), QString(), QString()} << QString() << QString();
    }
    void figuresForPairs()
    {
        QFETCH(int, pair);
        QFETCH(QStringList, diameters);
        QFETCH(QStringList, sidewalls);
        QFETCH(QString, odometer);
        QFETCH(QString, gaugeActual);
        Window w(dataFor(Pair(pair)));
        setUp(w, Pair(pair));
        checkInvariants(w);
        const DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(cell(details, "DetailsTable", 0, c), diameters[c]);
            QCOMPARE(cell(details, "DetailsTable", 5, c), sidewalls[c]);
        }
        QCOMPARE(text(details, "OdometerMiles"), odometer);
        QCOMPARE(cell(details, "SpeedTable", gaugeRow(details), 1), gaugeActual);
        checkGaugeRowAgrees(w, details);
        // Nothing reads 0 or nan where a figure is unknown.
        const auto *table = part<QTableWidget>(details, "DetailsTable");
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const QString value = table->item(r, c)->text();
                QVERIFY2(!value.contains(QLatin1String("nan")) && !value.contains(QLatin1String("inf")),
                         qPrintable(value));
                if (!w.form->newTire().isKnown() && c > 0)
                    QCOMPARE(value, QString());
            }
        }
    }

    void followsTheMainWindow()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        QCOMPARE(cell(details, "DetailsTable", 0, 1), QStringLiteral("24.21\" / 615 mm"));
        QCOMPARE(text(details, "Pair"), QStringLiteral("Original:  P195/60R15     New:  P195/60R15"));

        // The new width's up arrow: 205/60R15, 627 mm.
        w.click("NewTWU");
        QCOMPARE(cell(details, "DetailsTable", 0, 1), QStringLiteral("24.69\" / 627 mm"));
        QCOMPARE(text(details, "Pair"), QStringLiteral("Original:  P195/60R15     New:  P205/60R15"));
        checkGaugeRowAgrees(w, details);

        // The speed arrows move the main speedometer's row: 70 x 1.019512 = 71.37.
        w.click("SpedoUp");
        const int row = gaugeRow(details);
        QCOMPARE(cell(details, "SpeedTable", row, 0), QStringLiteral("70 mph (main speedometer)"));
        QCOMPARE(cell(details, "SpeedTable", row, 1), QStringLiteral("71.4 mph (gauge: 71)"));
        checkGaugeRowAgrees(w, details);
        for (int step = 0; step < 20; ++step) {
            w.click("SpedoDown");
            checkGaugeRowAgrees(w, details);
        }

        // A light-truck original: both sides change, and the new one equals it.
        w.click("OldLTR");
        QCOMPARE(text(details, "Pair"), QStringLiteral("Original:  LT195/60R15     New:  LT195/60R15"));
        QCOMPARE(cell(details, "DetailsTable", 0, 2), QStringLiteral("0.00\" / 0 mm (0.0%)"));

        // While hidden it does not follow; it catches up when shown again.
        details->hide();
        w.click("NewWDU");
        QCOMPARE(cell(details, "DetailsTable", 0, 1), QStringLiteral("24.21\" / 615 mm"));
        w.form->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(details));
        // 2 x 117 + 406.4 = 640.4 mm = 25.21 in.
        QCOMPARE(cell(details, "DetailsTable", 0, 1), QStringLiteral("25.21\" / 640 mm"));
    }

    // Every figure of the window for P195/60R15 (91H) -> P205/55R16 (94V) at 65 mph
    // through a 3.73 final drive, worked by hand. 195/60R15: 2 x 117 + 381 = 615
    // mm, 201 mm wide; 205/55R16: 2 x 112.75 + 406.4 = 631.9 mm, 214 mm wide;
    // 631.9 / 615 = 1.027480.
    void figuresOfAPassengerPair()
    {
        Window w;
        enter(w, QStringLiteral("P195/60R15"), QStringLiteral("P205/55R16"), 65, QStringLiteral("3.73"));
        if (QTest::currentTestFailed())
            return;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        chooseService(details, "OriginalLoadIndex", "OriginalSpeedSymbol", QStringLiteral("91H"));
        chooseService(details, "NewLoadIndex", "NewSpeedSymbol", QStringLiteral("94V"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text(details, "Pair"), QStringLiteral("Original:  P195/60R15     New:  P205/55R16"));

        const auto row = [&](int r, const char *first, const char *second, const char *change) {
            QCOMPARE(cell(details, "DetailsTable", r, 0), QString::fromUtf8(first));
            QCOMPARE(cell(details, "DetailsTable", r, 1), QString::fromUtf8(second));
            QCOMPARE(cell(details, "DetailsTable", r, 2), QString::fromUtf8(change));
        };
        // 615 / 25.4 = 24.213 in, 631.9 / 25.4 = 24.878; +16.9 mm = +0.665 in, +2.75 %.
        row(0, "24.21\" / 615 mm", "24.88\" / 632 mm", "+0.67\" / +17 mm (+2.7%)");
        // 615 pi = 1,932.08 mm = 76.07 in; 631.9 pi = 1,985.17 mm = 78.16 in; +53.09 mm.
        row(1, "76.07\" / 1,932 mm", "78.16\" / 1,985 mm", "+2.09\" / +53 mm (+2.7%)");
        // 1,609,344 / 1,932.08 = 832.96 and / 1,985.17 = 810.68: -22.28, -2.67 %;
        // 1,000,000 / them: 517.58 and 503.73, -13.85.
        row(2, "833", "811", "-22 (-2.7%)");
        row(3, "518", "504", "-14 (-2.7%)");
        // 201 mm = 7.91 in, 214 mm = 8.43 in: +13 mm = +0.51 in, +6.47 %.
        row(4, "7.91\" / 201 mm", "8.43\" / 214 mm", "+0.51\" / +13 mm (+6.5%)");
        // 117 mm = 4.61 in, 112.75 mm = 4.44 in: -4.25 mm = -0.167 in, -3.63 %.
        row(5, "4.61\" / 117 mm", "4.44\" / 113 mm", "-0.17\" / -4 mm (-3.6%)");

        // Speeds times 1.027480: 60 -> 61.65, 65 -> 66.79 (the gauge shows 67),
        // 110 km/h -> 113.02.
        const auto speedRow = [&](const QString &indicated) {
            const auto *table = part<QTableWidget>(details, "SpeedTable");
            for (int r = 0; r < table->rowCount(); ++r)
                if (table->item(r, 0)->text() == indicated)
                    return QStringList{table->item(r, 1)->text(), table->item(r, 2)->text()};
            return QStringList();
        };
        QCOMPARE(speedRow(QStringLiteral("60 mph")), (QStringList{QStringLiteral("61.6 mph"), QStringLiteral("+1.6 mph")}));
        QCOMPARE(speedRow(QStringLiteral("65 mph (main speedometer)")),
                 (QStringList{QStringLiteral("66.8 mph (gauge: 67)"), QStringLiteral("+1.8 mph")}));
        QCOMPARE(speedRow(QStringLiteral("110 km/h")), (QStringList{QStringLiteral("113.0 km/h"), QStringLiteral("+3.0 km/h")}));

        // 10,000 x 1.027480 = 10,274.8; revolutions as above, loaded / 0.97: 858.7 and 835.8.
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,275 miles (+275)"));
        QCOMPARE(text(details, "OdometerKilometres"),
                 QStringLiteral("When the odometer reads 10,000 km, the vehicle has gone 10,275 km (+275)"));
        QCOMPARE(text(details, "CorrectionFactor"),
                 QStringLiteral("Correction factor (new \u00f7 original diameter): 1.0275."));
        QCOMPARE(text(details, "Calibrator"),
                 QStringLiteral("For a speedometer calibrator, the new tire turns 811 times a mile (504 times a "
                                "kilometre)."));
        QCOMPARE(text(details, "LoadedEstimate"),
                 QStringLiteral("Loaded estimate (circumference about 3% smaller, as makers measure): original 859 "
                                "rev/mi, new 836 rev/mi."));

        // Engine speed the tachometers' way (pi as 3.141, single precision): 615 mm
        // is 0.00120031 miles a turn and 631.9 mm 0.00123330; at 55 mph / 60 x 3.73
        // that is 2,848.6 and 2,772.4 rpm, at 65 mph 3,366.5 and 3,276.4, at 75 mph
        // 3,884.4 and 3,780.5.
        const char *engine[][2] = {{"2,849 rpm", "2,772 rpm"}, {"3,366 rpm", "3,276 rpm"}, {"3,884 rpm", "3,781 rpm"}};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(cell(details, "EngineTable", r, 0), QString::fromUtf8(engine[r][0]));
            QCOMPARE(cell(details, "EngineTable", r, 1), QString::fromUtf8(engine[r][1]));
        }
        QCOMPARE(text(details, "FinalDriveNote"), QString());
        // 3.73 x 1.027480 = 3.8325, between 3.73 and 3.91; at 65 mph on 631.9 mm 3.91
        // gives 3,434.6 rpm; the speedometer reads 615 / 631.9 - 1 = -2.67 % and
        // 3.91 x 615 / (3.73 x 631.9) - 1 = +2.02 %.
        QCOMPARE(text(details, "RestoringRatio"),
                 QStringLiteral("Final drive that restores the original engine speed on the new tires: 3.83"));
        QCOMPARE(text(details, "NearestRatio1"),
                 QStringLiteral("3.73: 3,276 rpm at 65 mph, speedometer reads 2.7% low"));
        QCOMPARE(text(details, "NearestRatio2"),
                 QStringLiteral("3.91: 3,435 rpm at 65 mph, speedometer reads 2.0% high"));

        // The circumferences differ by 53.09 mm, far above 6.35 mm.
        QCOMPARE(text(details, "DrivetrainCaution"),
                 QStringLiteral("Caution: the circumferences differ by 2.09\" / 53 mm, more than 1/4 inch (6.35 mm). "
                                "Four-wheel and all-wheel drive vehicles need all four tires replaced together."));

        // 94 carries 670 kg (1,477 lb) against 91's 615 kg (1,356 lb); V is 240
        // km/h against H's 210.
        QCOMPARE(text(details, "LoadVerdict"),
                 QStringLiteral("Load: the new tire carries 670 kg (1,477 lb), the original 615 kg (1,356 lb): "
                                "enough."));
        QCOMPARE(text(details, "SpeedVerdict"),
                 QStringLiteral("Speed: the new tire V (240 km/h, 149 mph), the original H (210 km/h, 130 mph): "
                                "enough."));
        QCOMPARE(text(details, "LoadSpeedConclusion"),
                 QStringLiteral("The new tire's load and speed ratings are equal to or greater than the original's."));
    }

    // A light-truck original with a passenger replacement of the same size: the
    // passenger tire's load is divided by 1.10. 112 carries 1,120 kg (2,469 lb);
    // 1,120 / 1.10 = 1,018.2 kg and 2,469 / 1.10 = 2,244.5 lb.
    void passengerTireOnALightTruckIsDerated()
    {
        Window w;
        enter(w, QStringLiteral("LT245/75R16"), QStringLiteral("P245/75R16"), 65, QString());
        if (QTest::currentTestFailed())
            return;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        chooseService(details, "OriginalLoadIndex", "OriginalSpeedSymbol", QStringLiteral("112S"));
        chooseService(details, "NewLoadIndex", "NewSpeedSymbol", QStringLiteral("112S"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text(details, "LoadVerdict"),
                 QStringLiteral("Load: as a passenger tire replacing a light-truck tire, the new tire carries 1,120 kg "
                                "/ 1.10 = 1,018.2 kg (2,245 lb), the original 1,120 kg (2,469 lb): not enough."));
        QCOMPARE(text(details, "LoadSpeedConclusion"),
                 QStringLiteral("The new tire's ratings are below the original's: it is not a suitable replacement."));
    }

    // With the main window at the top left of a 1920 x 1080 screen (1021 x 715),
    // the window opens to its right, 8 pixels away, at its top: wholly on the
    // screen and covering none of it.
    void opensBesideTheMainWindow()
    {
        Window w;
        const QRect available = w.form->screen()->availableGeometry();
        QCOMPARE(available, QRect(0, 0, 1920, 1080));
        QCOMPARE(w.form->frameGeometry().topLeft(), QPoint(0, 0));
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        const QRect main = w.form->frameGeometry();
        const QRect frame = details->frameGeometry();
        QCOMPARE(frame.topLeft(), QPoint(main.width() + 8, 0));
        QVERIFY(!frame.intersects(main));
        QVERIFY(available.contains(frame));
        QVERIFY(details->isActiveWindow() || QGuiApplication::platformName() == QLatin1String("offscreen"));
    }

    // A window of its own that the main window can be raised above: no parent
    // widget, not kept on top; the main window deletes it.
    void anOrdinaryWindowOwnedByTheMainWindow()
    {
        QPointer<DetailsWindow> details;
        {
            Window w;
            details = openDetails(w);
            QVERIFY(details);
            QCOMPARE(details->parentWidget(), nullptr);
            QVERIFY(details->isWindow());
            QVERIFY(!details->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(!w.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QCOMPARE(details->windowModality(), Qt::NonModal);
        }
        QVERIFY(details.isNull());
    }

    // At scale 1 it is at most 720 x 680, and every cell of every table can be
    // brought into view by scrolling (the gear table with ten gears).
    void compactWithEveryFigureReachable()
    {
        Window w;
        w.click("NewTWU");
        w.form->setTransmission(QStringLiteral("4.70 2.99 2.15 1.80 1.52 1.28 1.00 0.85 0.69 0.64"), QString());
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        const QSize frame = details->frameGeometry().size();
        QVERIFY2(frame.width() <= 720 && frame.height() <= 680,
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
        auto *scroll = part<QScrollArea>(details, "DetailsScroll");
        const QRect viewport = scroll->viewport()->rect();
        const QList<QTableWidget *> tables = details->findChildren<QTableWidget *>();
        QCOMPARE(tables.size(), 4);
        for (QTableWidget *table : tables) {
            scroll->ensureWidgetVisible(table, 0, 0);
            QCoreApplication::processEvents();
            for (int r = 0; r < table->rowCount(); ++r) {
                QVERIFY(!table->isRowHidden(r));
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QRect inTable = table->visualItemRect(table->item(r, c));
                    QVERIFY(table->viewport()->rect().contains(inTable));
                    const QRect shown(table->viewport()->mapTo(scroll->viewport(), inTable.topLeft()), inTable.size());
                    QVERIFY2(viewport.contains(shown), qPrintable(table->objectName() + QStringLiteral(" %1,%2")
                                                                   .arg(r).arg(c)));
                    QVERIFY(!table->item(r, c)->text().isEmpty() || table->objectName() != QLatin1String("SpeedTable"));
                }
            }
        }
        // The sections further down too: the load and speed lists.
        auto *lastList = part(details, "NewSpeedSymbol");
        scroll->ensureWidgetVisible(lastList, 0, 0);
        QCoreApplication::processEvents();
        const QRect list(lastList->mapTo(scroll->viewport(), QPoint(0, 0)), lastList->size());
        QVERIFY(viewport.contains(list));
    }

    // Typing a measured diameter lengthens and shortens the sentences ("not a
    // tire diameter ..." for 2, "= 24.50" / 622 mm" for 24.5, "nominal size
    // used" when empty): the window keeps its size and its tables their places.
    void keepsItsSizeWhileTyping()
    {
        Window w;
        w.click("NewTWU");
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        const auto layOut = [] {
            for (int pass = 0; pass < 4; ++pass)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        };
        layOut();
        const QSize size = details->size();
        const auto places = [details] {
            QList<QRect> rects;
            for (const char *name : {"DetailsTable", "SpeedTable", "EngineTable", "Measured", "Gearing"})
                rects << part(details, name)->geometry();
            return rects;
        };
        const QList<QRect> before = places();
        const QString nominal = text(details, "NewMeasuredReading");
        QCOMPARE(nominal, QStringLiteral("nominal size used"));
        auto *measured = part<QLineEdit>(details, "NewMeasured");
        measured->setFocus();
        QSet<QString> readings;
        for (const QChar key : QStringLiteral("24.5 mm")) {
            QTest::keyClicks(measured, QString(key));
            layOut();
            readings << text(details, "NewMeasuredReading");
            QCOMPARE(details->size(), size);
        }
        while (!measured->text().isEmpty()) {
            QTest::keyClick(measured, Qt::Key_Backspace);
            layOut();
            readings << text(details, "NewMeasuredReading");
            QCOMPARE(details->size(), size);
        }
        // The sentences did change: a valid reading, an invalid one and the nominal one.
        QVERIFY(readings.contains(QStringLiteral("= 24.50\" / 622 mm")));
        QVERIFY(readings.contains(nominal));
        QVERIFY(readings.size() >= 3);
        QCOMPARE(places(), before);
    }

    void remembersWhereTheUserPutIt()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        const QPoint placed = details->pos();
        // Closed and opened again without a move: placed afresh, here again.
        details->close();
        w.form->showDetails();
        QCOMPARE(details->pos(), placed);
        // Moved by the user, it opens where it was left, for the rest of the run.
        const QPoint moved(300, 200);
        details->move(moved);
        details->close();
        w.form->showDetails();
        QCOMPARE(details->pos(), moved);
        QTest::keyClick(details, Qt::Key_Escape);
        QTRY_VERIFY(!details->isVisible());
        w.form->showDetails();
        QCOMPARE(details->pos(), moved);
        // Moved partly off the screen's right edge: opened as far as the screen allows.
        const QRect available = details->screen()->availableGeometry();
        details->move(available.right() - 50, 10);
        details->close();
        w.form->showDetails();
        QCOMPARE(details->frameGeometry().right(), available.right());
        QCOMPARE(details->pos().y(), 10);
    }

    // A measured diameter belongs to the size it was measured on. LT285/70R17:
    // 2 x 199.5 + 431.8 = 830.8 mm; measured 33.0" = 838.2 mm: 10,000 x 838.2 /
    // 830.8 = 10,089.1. LT295/65R17: 2 x 191.75 + 431.8 = 815.3 mm: 10,000 x
    // 815.3 / 830.8 = 9,813.4.
    void measuredDiameterGoesWithItsSize()
    {
        Window w;
        enter(w, QStringLiteral("LT285/70R17"), QStringLiteral("LT285/70R17"), 65, QString());
        if (QTest::currentTestFailed())
            return;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *measured = part<QLineEdit>(details, "NewMeasured");
        measured->setFocus();
        QTest::keyClicks(measured, QStringLiteral("33.0"));
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,089 miles (+89)"));
        // The comparison holds it, with the size it was measured on.
        QCOMPARE(w.form->state().newMeasured.text, QStringLiteral("33.0"));
        QCOMPARE(w.form->state().newMeasured.measuredOn, w.form->newSize());

        // Only the speed changes: it stays.
        w.click("SpedoUp");
        QCOMPARE(measured->text(), QStringLiteral("33.0"));
        QCOMPARE(text(details, "MeasuredCleared"), QString());
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,089 miles (+89)"));

        // The new size changes: it goes, and the window says so.
        const SizeNameResult next = parseSizeName(QStringLiteral("LT295/65R17"), w.form->sizeData());
        QVERIFY(next.ok());
        w.form->chooseNewSize(next.size);
        QCOMPARE(sizeName(w.form->newSize(), w.form->sizeData()), QStringLiteral("LT295/65R17"));
        QCOMPARE(measured->text(), QString());
        QCOMPARE(w.form->state().newMeasured.text, QString());
        QCOMPARE(text(details, "MeasuredCleared"),
                 QStringLiteral("measured diameter cleared: the new size is LT295/65R17"));
        QCOMPARE(text(details, "NewMeasuredReading"), QStringLiteral("nominal size used"));
        QVERIFY(text(details, "MeasuredNote").contains(QLatin1String("nominal diameters")));
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 9,813 miles (-187)"));
        // The speed figures use the nominal sizes again: at 70 mph, 70 x 815.3 / 830.8 = 68.69.
        QCOMPARE(cell(details, "SpeedTable", gaugeRow(details), 0), QStringLiteral("70 mph (main speedometer)"));
        QCOMPARE(cell(details, "SpeedTable", gaugeRow(details), 1), QStringLiteral("68.7 mph (gauge: 69)"));
    }

    // The sidewall row is the whole section height; the main table shows it less
    // half an inch. LT265/70R17: 265 x 0.70 = 185.5 mm = 7.30"; the table's 6.80"
    // is 185.5 - 12.7 = 172.8 mm.
    void sidewallRowSaysHowItRelatesToTheMainTable()
    {
        Window w;
        enter(w, QStringLiteral("LT265/70R17"), QStringLiteral("LT265/70R17"), 65, QString());
        if (QTest::currentTestFailed())
            return;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        QCOMPARE(cell(details, "DetailsTable", 5, 0), QStringLiteral("7.30\" / 186 mm"));
        QCOMPARE(w.get<QTableWidget>("Grid")->item(4, 1)->text(), QStringLiteral("6.80\""));
        const QString note = text(details, "SidewallNote");
        QVERIFY2(note.contains(QString::fromUtf8("original 265 × 0.70 = 185.5 mm (7.30\")")), qPrintable(note));
        QVERIFY2(note.contains(QString::fromUtf8("less 12.7 mm (half an inch) as its Section Height: original "
                                                 "172.8 mm (6.80\")")),
                 qPrintable(note));
        // The row's title and cells say it on hovering.
        const auto *table = part<QTableWidget>(details, "DetailsTable");
        QCOMPARE(table->verticalHeaderItem(5)->text(), QStringLiteral("Sidewall height"));
        QVERIFY(table->verticalHeaderItem(5)->toolTip().contains(QLatin1String("less 12.7 mm (half an inch)")));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(table->item(5, c)->toolTip(), table->verticalHeaderItem(5)->toolTip());
        // The other rows have none.
        QCOMPARE(table->verticalHeaderItem(0)->toolTip(), QString());
    }


    // Every gear for LT265/70R17 (802.8 mm) against 35x12.50R17LT (889 mm) on
    // 3.73 through 4.17 2.34 1.52 1.14 0.87 0.69 with a 2.72 low range, worked
    // by hand: rpm = mph x 1,609,344 / (pi x diameter) / 60 x gear x 3.73 at the
    // true road speed on each tire. In sixth at 70 mph: 1,916.0 and 1,730.2 rpm;
    // 2,000 rpm in sixth: 73.07 and 80.91 mph. Crawl ratio 4.17 x 2.72 x 3.73 =
    // 42.31, on the new tires x 802.8 / 889 = 38.20. The table, the chart's
    // tooltip and description, the report and the printed page agree.
    void gearsOfTheWorkedPair()
    {
        Window w;
        enter(w, QStringLiteral("LT265/70R17"), QStringLiteral("35x12.50R17LT"), 65, QStringLiteral("3.73"));
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *gears = part<QLineEdit>(details, "GearRatiosEdit");
        auto *lowRange = part<QLineEdit>(details, "LowRangeBox");
        gears->setFocus();
        QTest::keyClicks(gears, QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
        lowRange->setFocus();
        QTest::keyClicks(lowRange, QStringLiteral("2.72"));
        // Kept in the comparison's state as typed.
        QCOMPARE(w.form->state().gearsText, QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
        QCOMPARE(w.form->state().lowRangeText, QStringLiteral("2.72"));

        auto *table = part<QTableWidget>(details, "GearsTable");
        for (int r = 0; r < table->rowCount(); ++r)
            QCOMPARE(table->isRowHidden(r), r >= 6);
        QCOMPARE(table->verticalHeaderItem(5)->text(), QStringLiteral("6th"));
        const QStringList sixth{QStringLiteral("0.69"), QStringLiteral("821 / 742"), QStringLiteral("1,369 / 1,236"),
                                QStringLiteral("1,916 / 1,730"), QStringLiteral("73.1 / 80.9"),
                                QStringLiteral("109.6 / 121.4")};
        for (int c = 0; c < sixth.size(); ++c)
            QCOMPARE(cell(details, "GearsTable", 5, c), sixth.at(c));
        // First at 30 mph: 4,962.6 and 4,481.4 rpm.
        QCOMPARE(cell(details, "GearsTable", 0, 1), QStringLiteral("4,963 / 4,481"));
        QCOMPARE(text(details, "CrawlRatio"),
                 QStringLiteral("Crawl ratio (first gear \u00d7 low range 2.72 \u00d7 final drive): 42.31 on the "
                                "original tires, 38.20 on the new, referred to the original size (-9.7%)."));
        QCOMPARE(text(details, "GearRatiosNote"), QString());

        // The chart: the values under the pointer at 70 mph, and its sentence.
        auto *chart = part<LineChart>(details, "GearChart");
        QCOMPARE(chart->series().size(), 12);
        const QPoint at70 = chart->toPixels(QPointF(70, 1000), chart->size()).toPoint();
        const QString tip = chart->toolTipAt(at70);
        QVERIFY2(tip.startsWith(QStringLiteral("Road speed: 70 mph\n")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("6th, original: 1,916 rpm\n6th, new: 1,730 rpm")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("4th, original: 3,166 rpm")), qPrintable(tip));
        // First gear leaves the chart at 5,000 rpm, below 70 mph.
        QVERIFY(!tip.contains(QStringLiteral("1st")));
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("In sixth gear at 70 mph: 1,916 rpm on the original tires, 1,730 on the new."));
        // 60 x 889 / 802.8 = 66.44 mph.
        auto *speedo = part<LineChart>(details, "SpeedoChart");
        QCOMPARE(speedo->accessibleDescription(),
                 QStringLiteral("At an indicated 60 mph the new tires travel at 66.4 mph (+6.4 mph)."));
        const QString speedoTip = speedo->toolTipAt(speedo->toPixels(QPointF(60, 30), speedo->size()).toPoint());
        QVERIFY2(speedoTip.contains(QStringLiteral("Actual speed on the new tires: 66.4 mph")), qPrintable(speedoTip));

        // Copy and Save carry the same figures, unrounded.
        const Comparison comparison = w.form->sharing()->comparison();
        QVERIFY(comparison.gears);
        QVERIFY(std::fabs(comparison.gears->gears.at(5).engineSpeeds.at(2).original - 1916.0038) < 0.001);
        QVERIFY(std::fabs(comparison.gears->crawl.replacement - 38.2049) < 0.0001);
        // The printed page: the gear table, the crawl ratio and the chart.
        ComparisonPage page;
        page.comparison = comparison;
        page.finalDrive = gearingRatio(w.form->originalRatioText());
        // (Read with the no-break spaces that hold numbers to their units as blanks.)
        const QString html = comparisonPageHtml(page).replace(QChar::Nbsp, QLatin1Char(' '));
        QVERIFY(html.contains(QStringLiteral(">1,916 / 1,730<")));
        QVERIFY(html.contains(QStringLiteral("42.31 on the original tires, 38.20 on the new")));
        QVERIFY(html.contains(pageGearChartUrl()));
        QTextDocument document;
        layOutComparisonPage(document, page);
        const QImage picture
            = document.resource(QTextDocument::ImageResource, QUrl(pageGearChartUrl())).value<QImage>();
        QCOMPARE(picture.size(), PageGearChartSize * PageGearChartPixelRatio);
    }

    // The worked pair in metric: the lengths lead with millimetres, the speed
    // tables and both charts with km/h. 802.8 mm is 31.61 in, 889 mm 35.00 in,
    // +86.2 mm (+3.39 in, +10.7%); 30 km/h indicated is 30 x 889 / 802.8 = 33.22
    // km/h actual. The new tire turns 1,000,000 / (889 pi) = 358.05 times a km
    // and 576.23 a mile. Sixth at 110 km/h: 1,870.86 and 1,689.44 rpm. Back in
    // imperial, the window is as it was.
    void metricUnits()
    {
        Window w;
        enter(w, QStringLiteral("LT265/70R17"), QStringLiteral("35x12.50R17LT"), 65, QStringLiteral("3.73"));
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *gears = part<QLineEdit>(details, "GearRatiosEdit");
        gears->setFocus();
        QTest::keyClicks(gears, QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
        const QString imperialDiameter = cell(details, "DetailsTable", 0, 0);
        QCOMPARE(imperialDiameter, QStringLiteral("31.61\" / 803 mm"));

        setUnits(w, UnitSystem::Metric);
        QCOMPARE(cell(details, "DetailsTable", 0, 0), QStringLiteral("803 mm / 31.61\""));
        QCOMPARE(cell(details, "DetailsTable", 0, 1), QStringLiteral("889 mm / 35.00\""));
        QCOMPARE(cell(details, "DetailsTable", 0, 2), QStringLiteral("+86 mm / +3.39\" (+10.7%)"));

        auto *speeds = part<QTableWidget>(details, "SpeedTable");
        QCOMPARE(cell(details, "SpeedTable", 0, 0), QStringLiteral("30 km/h"));
        QCOMPARE(cell(details, "SpeedTable", 0, 1), QStringLiteral("33.2 km/h"));
        QCOMPARE(cell(details, "SpeedTable", 0, 2), QStringLiteral("+3.2 km/h"));
        QCOMPARE(gaugeRow(details), speeds->rowCount() - 1);
        checkGaugeRowAgrees(w, details);
        for (int r = 0; r < speeds->rowCount(); ++r)
            QCOMPARE(speeds->item(r, 0)->font().bold(), r == gaugeRow(details));

        auto *engine = part<QTableWidget>(details, "EngineTable");
        QCOMPARE(engine->verticalHeaderItem(0)->text(), QStringLiteral("90 km/h"));
        QCOMPARE(engine->verticalHeaderItem(2)->text(), QStringLiteral("120 km/h"));
        QCOMPARE(engine->accessibleDescription(),
                 QStringLiteral("Engine speed at 90, 100 and 120 km/h on the original and the new tires"));
        QVERIFY(text(details, "NearestRatio1").contains(QLatin1String(" at 100 km/h, speedometer ")));

        auto *table = part<QTableWidget>(details, "GearsTable");
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("rpm at 50 km/h"));
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("km/h at 2,000 rpm"));
        QCOMPARE(cell(details, "GearsTable", 5, 3), QStringLiteral("1,871 / 1,689"));
        // No heading is cut short.
        for (int c = 0; c < table->columnCount(); ++c)
            QVERIFY(table->horizontalHeader()->sectionSize(c) >= table->horizontalHeader()->sectionSizeHint(c));

        QCOMPARE(text(details, "Calibrator"),
                 QStringLiteral("For a speedometer calibrator, the new tire turns 358 times a kilometre (576 times "
                                "a mile)."));
        auto *odometer = part<QGroupBox>(details, "Odometer");
        QCOMPARE(odometer->layout()->itemAt(0)->widget()->objectName(), QStringLiteral("OdometerKilometres"));

        auto *chart = part<LineChart>(details, "GearChart");
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("In sixth gear at 110 km/h: 1,871 rpm on the original tires, 1,689 on the new."));
        const QString tip = chart->toolTipAt(chart->toPixels(QPointF(100, 1000), chart->size()).toPoint());
        QVERIFY2(tip.startsWith(QStringLiteral("Road speed: 100 km/h\n")), qPrintable(tip));
        // 100 x 889 / 802.8 = 110.74 km/h.
        auto *speedo = part<LineChart>(details, "SpeedoChart");
        QCOMPARE(speedo->accessibleDescription(),
                 QStringLiteral("At an indicated 100 km/h the new tires travel at 110.7 km/h (+10.7 km/h)."));

        // The printed page follows: the km/h table and the kilometres first, the
        // gear table at 50, 80 and 110 km/h, the engine speeds at 90 to 120 km/h.
        ComparisonPage page;
        page.comparison = w.form->sharing()->comparison();
        page.finalDrive = gearingRatio(w.form->originalRatioText());
        // (Read with the no-break spaces that hold numbers to their units as blanks.)
        const QString html = comparisonPageHtml(page).replace(QChar::Nbsp, QLatin1Char(' '));
        QVERIFY(html.contains(QStringLiteral(">1,871 / 1,689<")));
        QVERIFY(html.contains(QStringLiteral(">rpm at 110 km/h<")));
        QVERIFY(html.contains(QStringLiteral(">120 km/h<")));
        QVERIFY(html.indexOf(QStringLiteral(">30 km/h<")) < html.indexOf(QStringLiteral(">20 mph<")));
        QVERIFY(html.indexOf(QStringLiteral("10,000 km")) < html.indexOf(QStringLiteral("10,000 miles")));
        QVERIFY(html.contains(QStringLiteral("358 times a kilometre")));
        QVERIFY(html.contains(QStringLiteral(">803 mm<")));
        // The main speedometer's row names the readout in km/h, as the window shows it.
        const int readout = w.get<SevenSegmentDisplay>("NewSpeedBox")->value();
        QVERIFY2(html.contains(QStringLiteral(" mph (gauge: %1 km/h)<").arg(readout)), qPrintable(html));

        setUnits(w, UnitSystem::Imperial);
        QCOMPARE(cell(details, "DetailsTable", 0, 0), imperialDiameter);
        QCOMPARE(cell(details, "SpeedTable", 0, 0), QStringLiteral("20 mph"));
        QCOMPARE(gaugeRow(details), 7);
        for (int r = 0; r < speeds->rowCount(); ++r)
            QCOMPARE(speeds->item(r, 0)->font().bold(), r == 7);
        QCOMPARE(engine->verticalHeaderItem(0)->text(), QStringLiteral("55 mph"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("rpm at 30 mph"));
        QCOMPARE(odometer->layout()->itemAt(0)->widget()->objectName(), QStringLiteral("OdometerMiles"));
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("In sixth gear at 70 mph: 1,916 rpm on the original tires, 1,730 on the new."));
    }

    // A list that does not read: the box says why and the table and the chart
    // blank; mending it brings the figures back.
    void badGearListsBlankTheFigures_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a word") << QStringLiteral("4.17 second 1.52") << QStringLiteral("\"second\"");
        QTest::newRow("too high") << QStringLiteral("4.17 8.5") << QStringLiteral("gear 2, 8.5, is outside 0.40 to 8.00");
        QTest::newRow("too low") << QStringLiteral("0.3") << QStringLiteral("gear 1, 0.3,");
        QTest::newRow("eleven gears") << QStringLiteral("5 4 3 2.5 2 1.7 1.4 1.2 1 0.8 0.7")
                                      << QStringLiteral("at most 10");
    }

    void badGearListsBlankTheFigures()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        Window w;
        w.click("NewTWU");
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *gears = part<QLineEdit>(details, "GearRatiosEdit");
        gears->setText(QStringLiteral("3.97 2.34 1.46 1.00 0.79"));
        QVERIFY(!cell(details, "GearsTable", 0, 1).isEmpty());
        QVERIFY(!text(details, "CrawlRatio").isEmpty());
        gears->setText(typed);
        QVERIFY2(text(details, "GearRatiosNote").contains(reason), qPrintable(text(details, "GearRatiosNote")));
        auto *table = part<QTableWidget>(details, "GearsTable");
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                QCOMPARE(table->item(r, c)->text(), QString());
        QCOMPARE(text(details, "CrawlRatio"), QString());
        QVERIFY(part<LineChart>(details, "GearChart")->series().isEmpty());
        QVERIFY(part<LineChart>(details, "GearChart")->accessibleDescription().isEmpty());
        // What was typed stays, in the box and in the state, and the report leaves the gears out.
        QCOMPARE(gears->text(), typed);
        QCOMPARE(w.form->state().gearsText, typed);
        QVERIFY(w.form->sharing()->comparison().gearRatios.isEmpty());
        // Mended, the figures come back: at 3.73 in first at 30 mph,
        // 30 x 1,609,344 / (pi x 615) / 60 x 3.97 x 3.73 = 6,167.3 rpm on 615 mm
        // and 6,049.2 on 627 mm.
        gears->setText(QStringLiteral("3.97 2.34 1.46 1.00 0.79"));
        QCOMPARE(text(details, "GearRatiosNote"), QString());
        QCOMPARE(cell(details, "GearsTable", 0, 1), QStringLiteral("6,167 / 6,049"));
    }

    // A bad low range says so and blanks the figures too.
    void badLowRangeSaysSo()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        part<QLineEdit>(details, "GearRatiosEdit")->setText(QStringLiteral("4.17 2.34"));
        part<QLineEdit>(details, "LowRangeBox")->setText(QStringLiteral("6"));
        QVERIFY(text(details, "LowRangeNote").contains(QStringLiteral("\"6\"")));
        QCOMPARE(cell(details, "GearsTable", 0, 1), QString());
        part<QLineEdit>(details, "LowRangeBox")->setText(QString());
        QCOMPARE(text(details, "LowRangeNote"), QString());
        // No low range: 4.17 x 3.73 = 15.55.
        QVERIFY(text(details, "CrawlRatio").startsWith(
            QStringLiteral("Crawl ratio (first gear \u00d7 final drive): 15.55 on the original tires")));
    }

    // A preset puts its ratios in the box; the figures follow.
    void presetsFillTheBox()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *presets = part<QComboBox>(details, "GearPresets");
        QCOMPARE(presets->count(), int(gearPresets().size()) + 1);
        const int five = presets->findText(QStringLiteral("5-speed manual"), Qt::MatchStartsWith);
        QVERIFY(five > 0);
        presets->setFocus();
        presets->setCurrentIndex(0);
        for (int i = 0; i < five; ++i)
            QTest::keyClick(presets, Qt::Key_Down);
        QCOMPARE(part<QLineEdit>(details, "GearRatiosEdit")->text(), QStringLiteral("3.97 2.34 1.46 1.00 0.79"));
        QCOMPARE(w.form->state().gearsText, QStringLiteral("3.97 2.34 1.46 1.00 0.79"));
        auto *table = part<QTableWidget>(details, "GearsTable");
        for (int r = 0; r < table->rowCount(); ++r)
            QCOMPARE(table->isRowHidden(r), r >= 5);
        QCOMPARE(cell(details, "GearsTable", 4, 0), QStringLiteral("0.79"));
    }

    // The cruising band moves with the arrow keys and stays where it is put
    // while the figures change.
    void cruisingBandStaysWhereItIsPut()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        part<QLineEdit>(details, "GearRatiosEdit")->setText(QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
        auto *chart = part<LineChart>(details, "GearChart");
        QCOMPARE(*chart->band(), std::make_pair(1500.0, 2500.0));
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Up);
        QTest::keyClick(chart, Qt::Key_Up);
        QCOMPARE(*chart->band(), std::make_pair(1700.0, 2700.0));
        w.click("NewTWU");
        part<QLineEdit>(details, "GearRatiosEdit")->setText(QStringLiteral("3.97 2.34 1.46 1.00 0.79"));
        QCOMPARE(*chart->band(), std::make_pair(1700.0, 2700.0));
        QVERIFY(chart->toolTipAt(chart->toPixels(QPointF(40, 1000), chart->size()).toPoint())
                    .endsWith(QStringLiteral("Cruising range: 1,700 to 2,700 rpm")));
    }

    void gearingFollowsTheOriginalRatioBoxOnly()
    {
        Window w;
        w.click("NewTWU");  // 615 -> 627 mm
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *ratio = part<QLineEdit>(details, "FinalDrive");
        auto *gear = part<QDoubleSpinBox>(details, "TopGear");
        // An empty ratio box: 3.73, said so, and a direct top gear.
        QCOMPARE(ratio->text(), QString());
        QCOMPARE(text(details, "FinalDriveNote"),
                 QStringLiteral("No usable final drive ratio is given: the figures use 3.73."));
        QCOMPARE(gear->value(), 1.0);
        QCOMPARE(gear->minimum(), 0.5);
        QCOMPARE(gear->maximum(), 1.0);
        // As the tachometers compute it (a turn of 615 mm is 615 / 25.4 x 3.141 / 12 / 5280
        // = 0.00120031 miles): 55 mph on 615 mm at 3.73 is 55 / 0.00120031 / 60 x 3.73
        // = 2,848.6 rpm; 65 on 627 mm (0.00122373 miles a turn): 3,302.1.
        QCOMPARE(cell(details, "EngineTable", 0, 0), QStringLiteral("2,849 rpm"));
        QCOMPARE(cell(details, "EngineTable", 1, 1), QStringLiteral("3,302 rpm"));
        // 3.73 x 627 / 615 = 3.8028; nearest 3.73 and 3.91 (3.91 x 615 / (3.73 x 627) = +2.8 %).
        QVERIFY(text(details, "RestoringRatio").endsWith(QLatin1String(": 3.80")));
        QCOMPARE(text(details, "NearestRatio1"), QStringLiteral("3.73: 3,302 rpm at 65 mph, speedometer reads 1.9% low"));
        QCOMPARE(text(details, "NearestRatio2"), QStringLiteral("3.91: 3,461 rpm at 65 mph, speedometer reads 2.8% high"));

        // What is typed in the main window's original ratio box becomes the final drive.
        auto *oldRatio = w.get<QLineEdit>("OldRatioBox");
        oldRatio->setFocus();
        QTest::keyClicks(oldRatio, QStringLiteral("4.10"));
        QCOMPARE(ratio->text(), QStringLiteral("4.10"));
        QCOMPARE(text(details, "FinalDriveNote"), QString());
        // 65 mph on 615 mm at 4.10: 65 / 0.00120031 / 60 x 4.10 = 3,700.4 rpm.
        QCOMPARE(cell(details, "EngineTable", 1, 0), QStringLiteral("3,700 rpm"));
        // Text that holds no ratio: back to 3.73, and said so.
        QTest::keyClicks(oldRatio, QStringLiteral("x"));
        QCOMPARE(ratio->text(), QStringLiteral("4.10x"));
        QCOMPARE(cell(details, "EngineTable", 1, 0), QStringLiteral("3,366 rpm"));
        QCOMPARE(text(details, "FinalDriveNote"),
                 QStringLiteral("No usable final drive ratio is given: the figures use 3.73."));

        // Changing it here leaves the main window's boxes and tachometers alone.
        const double tachOld = w.get<DialGauge>("TachOld")->value();
        const double tachNew = w.get<DialGauge>("TachNew")->value();
        ratio->setFocus();
        ratio->selectAll();
        QTest::keyClicks(ratio, QStringLiteral("3.55"));
        QCOMPARE(ratio->text(), QStringLiteral("3.55"));
        gear->setValue(0.70);
        QCOMPARE(oldRatio->text(), QStringLiteral("4.10x"));
        QCOMPARE(w.get<QLineEdit>("NewRatioBox")->text(), QStringLiteral("4.10x"));
        QCOMPARE(w.get<DialGauge>("TachOld")->value(), tachOld);
        QCOMPARE(w.get<DialGauge>("TachNew")->value(), tachNew);
        // 65 mph on 615 mm at 3.55 through 0.70: 65 / 0.00120031 / 60 x 3.55 x 0.70 = 2,242.8.
        QCOMPARE(cell(details, "EngineTable", 1, 0), QStringLiteral("2,243 rpm"));

        // A ratio outside the usual range stays when the box is left, with the
        // range beside it: 65 / 0.00120031 / 60 x 99 x 0.70 = 62,546.2 rpm.
        ratio->selectAll();
        QTest::keyClicks(ratio, QStringLiteral("99"));
        QTest::keyClick(ratio, Qt::Key_Tab);
        QVERIFY(!ratio->hasFocus());
        QCOMPARE(ratio->text(), QStringLiteral("99"));
        QCOMPARE(text(details, "FinalDriveNote"), QStringLiteral("99.00 is outside the usual range of 2.00 to 7.00."));
        QCOMPARE(cell(details, "EngineTable", 1, 0), QStringLiteral("62,546 rpm"));
        checkInvariants(w);

        // A window created while the box holds a number starts from it.
        Window other;
        other.get<QLineEdit>("OldRatioBox")->setText(QStringLiteral("4.56"));
        QCOMPARE(part<QLineEdit>(openDetails(other), "FinalDrive")->text(), QStringLiteral("4.56"));
    }

    // The one rule for a ratio box, seen in the main window's tachometers and in
    // the details window, for 615 -> 627 mm at 65 mph (the new side's gauge shows
    // 65 x 627 / 615 = 66.27, so 66). A typed 10 is 10 in both; a text with no
    // usable ratio leaves the tachometers at 0 and gives the details window 3.73,
    // which it says.
    void ratioBoxTextsAreReadAlike_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("tachOld");
        QTest::addColumn<double>("tachNew");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("engineAt65");
        QTest::addColumn<QString>("restoring");
        const QString none = QStringLiteral("No usable final drive ratio is given: the figures use 3.73.");
        // 3.73: 65 / 0.00120031 / 60 x 3.73 = 3,366.5 and 65 / 0.00122373 / 60 x
        // 3.73 = 3,302.1 rpm; 3.73 x 627 / 615 = 3.80.
        const QStringList at373{QStringLiteral("3,366 rpm"), QStringLiteral("3,302 rpm")};
        // 10: 54,152.6 / 60 x 10 = 9,025.4 rpm on the original; 53,116.2 / 60 x 10
        // = 8,852.7 on the new tires; 10 x 627 / 615 = 10.195. The tachometers read
        // thousands: 9.0254 and, at 66 mph, 66 / 0.00122373 / 60 x 10 / 1000 = 8.9889.
        QTest::newRow("10") << "10" << 9.02543 << 8.98889
                            << "10.00 is outside the usual range of 2.00 to 7.00."
                            << QStringList{QStringLiteral("9,025 rpm"), QStringLiteral("8,853 rpm")}
                            << "Final drive that restores the original engine speed on the new tires: 10.20";
        const QString restoring373
            = QStringLiteral("Final drive that restores the original engine speed on the new tires: 3.80");
        QTest::newRow("empty") << "" << 0.0 << 0.0 << none << at373 << restoring373;
        QTest::newRow("0") << "0" << 0.0 << 0.0 << none << at373 << restoring373;
        QTest::newRow("abc") << "abc" << 0.0 << 0.0 << none << at373 << restoring373;
        // A number so large that the tachometers overflow and read 0: no final drive either.
        QTest::newRow("1e308") << "1e308" << 0.0 << 0.0 << none << at373 << restoring373;
    }
    void ratioBoxTextsAreReadAlike()
    {
        QFETCH(QString, typed);
        QFETCH(double, tachOld);
        QFETCH(double, tachNew);
        QFETCH(QString, note);
        QFETCH(QStringList, engineAt65);
        QFETCH(QString, restoring);
        Window w;
        w.click("NewTWU");
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *oldRatio = w.get<QLineEdit>("OldRatioBox");
        oldRatio->setFocus();
        QTest::keyClicks(oldRatio, typed.isEmpty() ? QStringLiteral("5") : typed);
        if (typed.isEmpty())
            QTest::keyClick(oldRatio, Qt::Key_Backspace);
        QCOMPARE(oldRatio->text(), typed);
        QVERIFY2(std::fabs(w.get<DialGauge>("TachOld")->value() - tachOld) < 1e-4,
                 qPrintable(QString::number(w.get<DialGauge>("TachOld")->value(), 'g', 9)));
        QVERIFY2(std::fabs(w.get<DialGauge>("TachNew")->value() - tachNew) < 1e-4,
                 qPrintable(QString::number(w.get<DialGauge>("TachNew")->value(), 'g', 9)));
        QCOMPARE(part<QLineEdit>(details, "FinalDrive")->text(), typed);
        QCOMPARE(text(details, "FinalDriveNote"), note);
        QCOMPARE(cell(details, "EngineTable", 1, 0), engineAt65.at(0));
        QCOMPARE(cell(details, "EngineTable", 1, 1), engineAt65.at(1));
        QCOMPARE(text(details, "RestoringRatio"), restoring);
    }

    // A reader who writes a decimal comma types a ratio with one, in the main
    // window and in the details window alike; a point is read from any reader.
    // 65 mph on 615 mm at 4.10: 65 / 0.00120031 / 60 x 4.10 = 3,700.4 rpm.
    void ratioWithTheReadersDecimalComma_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("tachometer");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("engineAt65");

        QTest::newRow("German, comma") << "de_DE" << "4,10" << 3.70043 << true << "3.700 rpm";
        QTest::newRow("German, point") << "de_DE" << "4.10" << 3.70043 << true << "3.700 rpm";
        QTest::newRow("French, comma") << "fr_FR" << "4,10" << 3.70043 << true
                                       << QString::fromUtf8("3\u202f700 rpm");
        // An English reader's comma is no decimal point: no ratio, so 3.73 and 3,366.5 rpm.
        QTest::newRow("English, comma") << "C" << "4,10" << 0.0 << false << "3,366 rpm";
    }
    void ratioWithTheReadersDecimalComma()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, tachometer);
        QFETCH(bool, read);
        QFETCH(QString, engineAt65);

        setReaderNumberStyle(QLocale(locale));
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        auto *oldRatio = w.get<QLineEdit>("OldRatioBox");
        oldRatio->setFocus();
        QTest::keyClicks(oldRatio, typed);
        QCOMPARE(w.get<QLineEdit>("NewRatioBox")->text(), typed);
        for (const char *tach : {"TachOld", "TachNew"})
            QVERIFY2(std::fabs(w.get<DialGauge>(tach)->value() - tachometer) < 1e-4, tach);
        QCOMPARE(text(details, "FinalDriveNote").isEmpty(), read);
        QCOMPARE(cell(details, "EngineTable", 1, 0), engineAt65);

        // Typed in the details window's own box, the same.
        auto *ratio = part<QLineEdit>(details, "FinalDrive");
        ratio->setFocus();
        ratio->selectAll();
        QTest::keyClicks(ratio, QStringLiteral("3") + typed.mid(1, 1) + QStringLiteral("73"));
        QCOMPARE(text(details, "FinalDriveNote").isEmpty(), read);
        QCOMPARE(cell(details, "EngineTable", 1, 0).remove(QRegularExpression(QStringLiteral("\\D"))),
                 QStringLiteral("3366"));
    }

    void measuredDiametersChangeTheFiguresAndSaySo()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,000 miles (0)"));
        QVERIFY(text(details, "MeasuredNote").contains(QLatin1String("nominal diameters")));

        // 24.5 in = 622.3 mm against 615 mm: 10,000 x 1.01187 = 10,118.7; 65 mph -> 65.77.
        auto *measuredNew = part<QLineEdit>(details, "NewMeasured");
        measuredNew->setFocus();
        QTest::keyClicks(measuredNew, QStringLiteral("24.5"));
        QCOMPARE(text(details, "NewMeasuredReading"), QStringLiteral("= 24.50\" / 622 mm"));
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,119 miles (+119)"));
        QCOMPARE(text(details, "CorrectionFactor"),
                 QStringLiteral("Correction factor (new \u00f7 original diameter): 1.0119."));
        QVERIFY(text(details, "MeasuredNote").contains(QLatin1String("measured diameter of the new tire")));
        QVERIFY(part<QGroupBox>(details, "Odometer")->title().contains(QLatin1String("measured")));
        QVERIFY(part<QGroupBox>(details, "Gearing")->title().contains(QLatin1String("measured")));
        // The calibrator's figure: 1,609,344 / (622.3 pi) = 823.2 a mile, 511.5 a km.
        QVERIFY(text(details, "Calibrator").contains(QLatin1String("823 times a mile (512 times a kilometre)")));
        // The speed table uses it; the main gauge keeps the nominal sizes.
        QCOMPARE(cell(details, "SpeedTable", gaugeRow(details), 1), QStringLiteral("65.8 mph (gauge: 65)"));
        QCOMPARE(w.get<SevenSegmentDisplay>("NewSpeedBox")->value(), 65);
        // The sizes' own figures stay nominal.
        QCOMPARE(cell(details, "DetailsTable", 0, 1), QStringLiteral("24.21\" / 615 mm"));
        // The loaded estimate: 823.2 / 0.97 = 848.7, and 832.96 / 0.97 = 858.7 for the original.
        QVERIFY(text(details, "LoadedEstimate").contains(QLatin1String("original 859 rev/mi, new 849 rev/mi")));
        QVERIFY(text(details, "LoadedEstimate").contains(QLatin1String("estimate")));

        // Both measured, in millimetres: 600 -> 622.3: 10,371.7.
        part<QLineEdit>(details, "OriginalMeasured")->setText(QStringLiteral("600 mm"));
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,372 miles (+372)"));
        QVERIFY(text(details, "MeasuredNote").contains(QLatin1String("measured diameters")));

        // Something that is no tire diameter is said to be so and not used.
        measuredNew->setText(QStringLiteral("245"));
        QVERIFY(text(details, "NewMeasuredReading").startsWith(QLatin1String("not a tire diameter")));
        // 600 -> 615: 10,250.
        QCOMPARE(text(details, "OdometerMiles"),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,250 miles (+250)"));
        QVERIFY(text(details, "MeasuredNote").contains(QLatin1String("original tire")));
    }

    void drivetrainCaution()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        QVERIFY(text(details, "DrivetrainCaution").startsWith(QLatin1String("The circumferences differ by 0.00\"")));
        // 615 -> 627 mm: 37.7 mm around, above 1/4 in.
        w.click("NewTWU");
        QCOMPARE(text(details, "DrivetrainCaution"),
                 QStringLiteral("Caution: the circumferences differ by 1.48\" / 38 mm, more than 1/4 inch (6.35 mm). "
                                "Four-wheel and all-wheel drive vehicles need all four tires replaced together."));
    }

    // A choice in one list changes that figure of that tire alone: the other
    // tire's description, a dual figure and (Y) stay as read from a size name.
    void choicesKeepTheRestOfTheDescription()
    {
        Window w;
        w.click("OldLTR");
        w.form->setServiceDescription(Side::Original, ServiceDescription{121, 118, QStringLiteral("S")});
        w.form->setServiceDescription(Side::New, ServiceDescription{96, 0, QStringLiteral("(Y)")});
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        const auto list = [details](const char *name) { return part<QComboBox>(details, name); };
        QCOMPARE(list("OriginalLoadIndex")->currentText().left(4), QStringLiteral("121:"));
        QCOMPARE(list("NewSpeedSymbol")->currentText(), QStringLiteral("(Y): above 300 km/h / above 186 mph"));
        const auto choose = [&](const char *name, const QString &start) {
            QComboBox *combo = list(name);
            combo->setCurrentIndex(combo->findText(start, Qt::MatchStartsWith));
            QVERIFY(combo->currentIndex() > 0);
        };
        const auto described = [&w](Side side) { return serviceDescription(w.form->state(), side).text(); };

        choose("NewLoadIndex", QStringLiteral("120:"));
        QCOMPARE(described(Side::Original), QStringLiteral("121/118S"));
        QCOMPARE(described(Side::New), QStringLiteral("120(Y)"));
        choose("OriginalSpeedSymbol", QStringLiteral("T:"));
        QCOMPARE(described(Side::Original), QStringLiteral("121/118T"));
        // Another load index replaces both figures of "121/118".
        choose("OriginalLoadIndex", QStringLiteral("123:"));
        QCOMPARE(described(Side::Original), QStringLiteral("123T"));
        QCOMPARE(described(Side::New), QStringLiteral("120(Y)"));
    }

    void loadAndSpeedCheck()
    {
        Window w;
        w.click("OldLTR");
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        const auto list = [details](const char *name) { return part<QComboBox>(details, name); };
        for (const char *name : {"OriginalLoadIndex", "OriginalSpeedSymbol", "NewLoadIndex", "NewSpeedSymbol"})
            QCOMPARE(list(name)->currentText(), QString());  // empty at start
        QCOMPARE(list("OriginalLoadIndex")->count(), 1 + 71);  // 60 .. 130
        QCOMPARE(list("OriginalSpeedSymbol")->count(), 1 + 14);  // L .. Y, (Y)
        QCOMPARE(text(details, "LoadSpeedConclusion"),
                 QStringLiteral("Choose the load index and speed symbol of both tires for the check."));

        const auto choose = [&](const char *name, const QString &start) {
            QComboBox *combo = list(name);
            combo->setCurrentIndex(combo->findText(start, Qt::MatchStartsWith));
            QVERIFY(combo->currentIndex() > 0);
        };
        choose("OriginalLoadIndex", QStringLiteral("112:"));
        choose("OriginalSpeedSymbol", QStringLiteral("S:"));
        choose("NewLoadIndex", QStringLiteral("115:"));
        choose("NewSpeedSymbol", QStringLiteral("S:"));
        // The comparison holds the choices; the window shows them again after closing.
        QCOMPARE(w.form->state().originalService.loadIndex, 112);
        QCOMPARE(w.form->state().originalService.speedSymbol, QStringLiteral("S"));
        QCOMPARE(w.form->state().newService.loadIndex, 115);
        details->close();
        w.form->showDetails();
        QCOMPARE(list("NewLoadIndex")->currentText().left(4), QStringLiteral("115:"));
        QCOMPARE(list("OriginalSpeedSymbol")->currentText().left(2), QStringLiteral("S:"));
        // Light truck to light truck: 1215 kg against 1120 kg.
        QVERIFY(text(details, "LoadVerdict").endsWith(QLatin1String(": enough.")));
        QVERIFY(text(details, "LoadSpeedConclusion").contains(QLatin1String("equal to or greater")));

        // A passenger tire on the light truck: 1215 / 1.10 = 1104.5 kg, below 1120 kg.
        w.click("NewP");
        QCOMPARE(text(details, "LoadVerdict"),
                 QStringLiteral("Load: as a passenger tire replacing a light-truck tire, the new tire carries "
                                "1,215 kg / 1.10 = 1,104.5 kg (2,435 lb), the original 1,120 kg (2,469 lb): not "
                                "enough."));
        QVERIFY(text(details, "LoadSpeedConclusion").contains(QLatin1String("not a suitable replacement")));
        // 120: 1400 / 1.10 = 1272.7 kg.
        choose("NewLoadIndex", QStringLiteral("120:"));
        QVERIFY(text(details, "LoadVerdict").contains(QLatin1String("1,272.7 kg")));
        QVERIFY(text(details, "LoadSpeedConclusion").contains(QLatin1String("equal to or greater")));
        // A slower speed symbol fails.
        choose("NewSpeedSymbol", QStringLiteral("R:"));
        QVERIFY(text(details, "SpeedVerdict").endsWith(QLatin1String("not enough.")));
    }

    void readableByAssistiveTechnology()
    {
        Window w;
        w.click("NewTWU");
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        for (const char *name : {"DetailsTable", "SpeedTable", "EngineTable", "Odometer", "Gearing", "Measured",
                                 "Drivetrain", "LoadSpeed", "FinalDrive", "TopGear", "OriginalMeasured",
                                 "NewMeasured", "OriginalLoadIndex", "OriginalSpeedSymbol", "NewLoadIndex",
                                 "NewSpeedSymbol"}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(part(details, name));
            QVERIFY2(iface, name);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(part(details, "FinalDrive"))->text(QAccessible::Name),
                 QStringLiteral("Final drive ratio"));

        // The tables read cell by cell, with their headers.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(part(details, "DetailsTable"));
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 6);
        QCOMPARE(cells->columnCount(), 3);
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("24.69\" / 627 mm"));
        QCOMPARE(cells->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("833"));
        QCOMPARE(cells->columnDescription(2), QStringLiteral("Change"));
        QCOMPARE(cells->rowDescription(3), QStringLiteral("Revolutions per kilometre"));
        QAccessibleInterface *speeds = QAccessible::queryAccessibleInterface(part(details, "SpeedTable"));
        QCOMPARE(speeds->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("20.4 mph"));
        QCOMPARE(speeds->tableInterface()->columnDescription(1), QStringLiteral("Actual speed"));
    }

    // Long texts are shown in lines, but a screen reader reads each one whole, as
    // the sentence it is: no line break in what it hears, and the same words.
    void labelsReadAsSentences()
    {
        Window w;
        w.click("OldLTR");
        w.click("NewP");
        w.click("NewTWU");  // a circumference 38 mm larger: the long four-wheel-drive caution
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        part<QComboBox>(details, "OriginalLoadIndex")->setCurrentIndex(112 - 60 + 1);
        part<QComboBox>(details, "OriginalSpeedSymbol")->setCurrentIndex(1);
        part<QComboBox>(details, "NewLoadIndex")->setCurrentIndex(115 - 60 + 1);
        part<QComboBox>(details, "NewSpeedSymbol")->setCurrentIndex(1);
        QVERIFY(text(details, "LoadVerdict").contains(QLatin1String("passenger tire replacing a light-truck tire")));

        int wrapped = 0;
        for (QLabel *label : details->findChildren<QLabel *>()) {
            if (label->isHidden() || label->text().isEmpty())
                continue;
            const QString heard = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            const QString shown = label->text();
            QVERIFY2(!heard.contains(QLatin1Char('\n')), qPrintable(label->objectName()));
            QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(), heard.simplified());
            if (shown.contains(QLatin1Char('\n')))
                ++wrapped;
        }
        // The caution, the load verdict and the notes are long enough to be shown in lines.
        QVERIFY2(wrapped >= 3, qPrintable(QString::number(wrapped)));
        QCOMPARE(text(details, "DrivetrainCaution"),
                 QStringLiteral("Caution: the circumferences differ by 1.48\" / 38 mm, more than 1/4 inch (6.35 mm). "
                                "Four-wheel and all-wheel drive vehicles need all four tires replaced together."));
    }

    // Where a figure is unknown its sentence is left out: a screen reader does
    // not come upon an empty label, which it would read as the title of the
    // group around it. The hidden label keeps its place: the window is laid out
    // as with the empty label shown.
    void emptyTextsAreNotRead()
    {
        Window w(dataFor(Pair::UnknownNew));
        DetailsWindow *details = openDetails(w);  // P195/60R15 on both sides
        QVERIFY(details);
        const auto odometer = part<QLabel>(details, "OdometerMiles");
        QVERIFY(odometer->isVisible());

        w.click("NewTWU");  // 205/60: no section width is known for it
        QVERIFY(!w.form->newTire().isKnown());
        QVERIFY(odometer->text().isEmpty());
        QList<QLabel *> emptyLabels;
        for (QLabel *label : details->findChildren<QLabel *>()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
            QVERIFY(iface);
            if (label->text().isEmpty()) {
                emptyLabels << label;
                QVERIFY2(!label->isVisible(), qPrintable(label->objectName()));
                QVERIFY2(iface->state().invisible, qPrintable(label->objectName()));
            } else {
                QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
                QVERIFY2(!iface->state().invisible, qPrintable(label->objectName()));
            }
        }
        // The odometer's four sentences, the loaded estimate, the caution, the
        // gearing's three and the two verdicts.
        QVERIFY2(emptyLabels.size() >= 11, qPrintable(QString::number(emptyLabels.size())));

        const auto places = [details] {
            QList<QRect> rects;
            for (const char *name : {"Measured", "Odometer", "Drivetrain", "LoadSpeed", "Gearing"})
                rects << part(details, name)->geometry();
            return rects;
        };
        const auto layOut = [] {
            for (int pass = 0; pass < 4; ++pass)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        };
        layOut();
        const QList<QRect> hiddenPlaces = places();
        for (QLabel *label : std::as_const(emptyLabels))
            label->show();
        layOut();
        QCOMPARE(places(), hiddenPlaces);

        w.click("NewTWU");  // 215/60, known again: the sentences come back
        QVERIFY(odometer->text().startsWith(QLatin1String("When the odometer reads")));
        QVERIFY(odometer->isVisible());
        QVERIFY(part<QLabel>(details, "LoadedEstimate")->isVisible());
    }

    void controlNamesAsDescriptionsOnRequest()
    {
        Window w;
        DetailsWindow *details = nullptr;
        {
            const TestSupport::AccessibleIdsOn controlNames;
            details = openDetails(w);
        }
        QVERIFY(details);
        QCOMPARE(QAccessible::queryAccessibleInterface(details)->text(QAccessible::Description),
                 QStringLiteral("Details"));
        for (const char *name : {"DetailsTable", "SpeedTable", "Odometer", "Gearing", "Measured", "Drivetrain",
                                 "LoadSpeed", "FinalDrive", "OdometerMiles"}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(part(details, name));
            QCOMPARE(iface->text(QAccessible::Description), QString::fromLatin1(name));
        }
        // Without the switch the description is for a person.
        Window plain;
        const QString description = QAccessible::queryAccessibleInterface(openDetails(plain))
                                        ->text(QAccessible::Description);
        QVERIFY(!description.isEmpty());
        QVERIFY(description != QLatin1String("Details"));
    }

    void keyboardAlone()
    {
        Window w;
        w.form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.form.get()));
        QTest::keyClick(w.form.get(), Qt::Key_F2);
        DetailsWindow *details = w.form->detailsWindow();
        QVERIFY(details);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(details));

        // Tab reaches every control that takes input, and stays in the window.
        QSet<QString> reached;
        for (int i = 0; i < 40; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QCOMPARE(focus->window(), static_cast<QWidget *>(details));
            reached << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (const char *name : {"DetailsTable", "SpeedTable", "FinalDrive", "TopGear", "OriginalMeasured",
                                 "NewMeasured", "OriginalLoadIndex", "NewSpeedSymbol", "CloseButton"})
            QVERIFY2(reached.contains(QLatin1String(name)), name);

        // Escape closes it; the program goes on.
        const int ends = endRequests();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!details->isVisible());
        QVERIFY(w.form->isVisible());
        QCOMPARE(endRequests(), ends);

        // So do Close and the title bar's close.
        w.form->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(details));
        QTest::mouseClick(part(details, "CloseButton"), Qt::LeftButton);
        QTRY_VERIFY(!details->isVisible());
        w.form->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(details));
        QVERIFY(details->close());
        QVERIFY(!details->isVisible());
        QVERIFY(w.form->isVisible());
        QCOMPARE(endRequests(), ends);
        QCOMPARE(w.form->detailsWindow(), details);
    }

    void informationCancelStillEndsTheProgram()
    {
        Window w;
        QVERIFY(openDetails(w));
        const int ends = endRequests();
        QTimer::singleShot(0, [] {
            QWidget *info = QApplication::activeModalWidget();
            QVERIFY(info);
            QTest::mouseClick(control<QToolButton>(info, "CancelButton"), Qt::LeftButton);
            if (info->isVisible())
                info->hide();
        });
        QWidget *logo = w.get("Image3");
        QTest::mouseClick(logo, Qt::LeftButton, {}, logo->rect().center());
        QCOMPARE(endRequests(), ends + 1);
    }

    // Last: the program's real ending leaves every event loop for good.
    void exitWithTheDetailsOpenEndsTheProgram()
    {
        Window w;
        DetailsWindow *details = openDetails(w);
        QVERIFY(details);
        Form1::endProgram = realEnding();
        QTimer::singleShot(0, [&w] { w.click("ExitButton"); });
        QEventLoop loop;
        const int status = loop.exec();
        installTestEnding();
        QCOMPARE(status, 0);
        QVERIFY(!w.form->isVisible());
        QVERIFY(!details->isVisible());
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
};

// The window is tried on a screen of 1920 x 1080 pixels: on the offscreen
// platform, a screen of that size replaces its own one of 800 x 800.
int main(int argc, char *argv[])
{
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    TestDetails test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_details.moc"
