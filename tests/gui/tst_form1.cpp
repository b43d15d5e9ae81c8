// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1invariants.h"

#include "comparisongrid.h"
#include "instruments/dialgauge.h"
#include "instruments/graphicbutton.h"
#include "instruments/ledindicator.h"
#include "instruments/sevensegmentdisplay.h"
#include "lightcontrols.h"
#include "picturebox.h"
#include "version.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>

#include <random>

using namespace Rimwise;
using namespace Rimwise::TestSupport;


// Drives the main window through its named widgets as a user would and compares captions, lamps,
// lists, grid cells and computed tire sizes with numbers worked out by hand. Tests build their own
// window, so they start from 195/60R15 on both sides and leave no sizes behind for the next one.
// The rule tested most is that a change on the original side copies that side onto the new side,
// while a new-side change leaves the original alone. Form1::trace is the one hook shared between
// tests: a test installs a callback to count or order refresh steps, and cleanup() removes it.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, when the application object already exists, so the setup made
    // here applies to the windows created later.
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early. The callbacks capture local variables by reference, so one left installed
    // would write to a dead stack frame in the next test.
    void cleanup() { Form1::trace = nullptr; }

    void startUpState()
    {
        QStringList cycles;
        // The hook is static, so it can be set before a form exists; that is how the cycles run
        // during start-up are caught.
        Form1::trace = [&cycles](const char *step) { cycles << QString::fromLatin1(step); };
        const SizeData data = shippedSizeData();
        auto form = startedWindow(data);
        Form1::trace = nullptr;
        // One cycle at the end of the load step and one for each flotation list.
        QCOMPARE(cycles.count(QStringLiteral("RepaintScreen")), 3);

        // The window must be shown and exposed before the checks below, because isVisible() is
        // true only when the parents are on screen too, whereas isHidden() reads the widget's own
        // flag.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Ownership moves into the helper here and form is null afterwards, so the rest of the
        // test goes through w.form.
        Window w{std::move(form)};
        QCOMPARE(w.form->windowTitle(), QString::asprintf("Rimwise Version %d.%d", Version::Major, Version::Minor));
        // The counts follow from the ranges: widths 145 to 395 in steps of 10 give 26, rims 12 to
        // 24 in steps of 1 give 13, and series 30 to 85 in steps of 5 give 12.
        QCOMPARE(w.list("TireWidthOldbox")->count(), 26);
        QCOMPARE(w.list("WheelDiaOldBox")->count(), 13);
        QCOMPARE(w.list("RatioOldBox")->count(), 12);
        QCOMPARE(w.list("TireWidthOldbox")->currentText(), QStringLiteral("195"));
        QCOMPARE(w.list("RatioOldBox")->currentText(), QStringLiteral("60"));
        QCOMPARE(w.list("WheelDiaOldBox")->currentText(), QStringLiteral("15"));
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  P195/60R15"));
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P195/60R15"));
        // Lit and shown are separate states: a passenger size has its highway lamp active although
        // the tread choice is hidden.
        QVERIFY(w.lamp("OldP")->isActive());
        QVERIFY(w.lamp("OldHWY")->isActive());
        QVERIFY(w.lamp("NewHWY")->isHidden());
        QVERIFY(w.get("OldTlab1")->isHidden());
        QVERIFY(w.list("OldFloatBox")->isHidden());
        // The flotation list takes the place of the metric lists, so it has to sit at the same
        // height although it is hidden at this point.
        QCOMPARE(w.list("OldFloatBox")->y(), w.list("TireWidthOldbox")->y());
        QCOMPARE(w.list("NewFloatBox")->y(), w.get("TireWidthNewBox")->y());
        QCOMPARE(w.list("OldFloatBox")->currentIndex(), 0);
        QCOMPARE(w.list("NewFloatBox")->currentIndex(), 0);
        // The diameter is two section heights plus the rim: 195 x 0.60 = 117, 15 x 25.4 = 381, and
        // 2 x 117 + 381 = 615 mm.
        QCOMPARE(w.form->oldTire().Diameter, 615.0f);
        QCOMPARE(w.form->oldTire().RimDiameter, 381.0f);
        QCOMPARE(w.form->oldTire().SectionHeight, 117.0f);
        QVERIFY(w.form->newTire() == w.form->oldTire());
        QCOMPARE(w.form->gridScale(), 28.0f);
        // The pictures hidden at creation are shown for a known size.
        QVERIFY(w.get("TireImageOld")->isVisible());
        QVERIFY(w.get("WheelImageOld")->isVisible());
        QCOMPARE(w.get<SevenSegmentDisplay>("NewSpeedBox")->value(), 65);
        QCOMPARE(w.get<DialGauge>("SpedoOld")->backColor(), QColor(0, 0, 0));
        QCOMPARE(w.get<DialGauge>("TachNew")->backColor(), QColor(16, 0, 0));
        QCOMPARE(w.form->focusWidget(), w.get("ExitButton"));
        checkInvariants(w);
    }

    void firstFrameIsTheWholeWindow() { checkFirstFrameIsTheWholeWindow(); }

    // Comparing whole lists checks the order and the number of steps together, so a second cycle
    // or an additional step after one click fails as well.
    void refreshCycleOrder()
    {
        Window w;
        QStringList steps;
        // Installed after the window is built, so that the start-up cycles do not end up in the
        // list.
        Form1::trace = [&steps](const char *step) { steps << QString::fromLatin1(step); };
        w.click("NewTWU");
        // The outer parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        QCOMPARE(steps, (QStringList{QStringLiteral("RepaintScreen"), QStringLiteral("SetNewTireDimensions"),
                                     QStringLiteral("UpdateWheelImages"), QStringLiteral("UpdateGrid"),
                                     QStringLiteral("UpdateGauges"), QStringLiteral("LoadWarningBox")}));
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P205/60R15"));
        QCOMPARE(w.form->newTire().Diameter, 627.0f);  // 2 x (205 x 0.60 = 123) + 15 x 25.4 (381)
    }

    // Rows name an original-side list and the index to start from, then the new-side arrow to
    // click and the label to read. For both ends of the three ranges there is one row on the
    // limit, where the number must stay, and one a step before it, where it must land on the
    // limit.
    void arrowsStepWithinLimits_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QString>("expected");

        QTest::newRow("width up at 395 stays") << QByteArray("TireWidthOldbox") << 25 << QByteArray("NewTWU") << QByteArray("TireWidthNewBox") << "395";
        QTest::newRow("width up below 395") << QByteArray("TireWidthOldbox") << 24 << QByteArray("NewTWU") << QByteArray("TireWidthNewBox") << "395";
        QTest::newRow("width down at 145 stays") << QByteArray("TireWidthOldbox") << 0 << QByteArray("NewTWD") << QByteArray("TireWidthNewBox") << "145";
        QTest::newRow("width down above 145") << QByteArray("TireWidthOldbox") << 1 << QByteArray("NewTWD") << QByteArray("TireWidthNewBox") << "145";
        QTest::newRow("series up at 85 stays") << QByteArray("RatioOldBox") << 11 << QByteArray("NewRU") << QByteArray("RatioNewBox") << "85";
        QTest::newRow("series up below 85") << QByteArray("RatioOldBox") << 10 << QByteArray("NewRU") << QByteArray("RatioNewBox") << "85";
        QTest::newRow("series down at 30 stays") << QByteArray("RatioOldBox") << 0 << QByteArray("NewRD") << QByteArray("RatioNewBox") << "30";
        QTest::newRow("series down above 30") << QByteArray("RatioOldBox") << 1 << QByteArray("NewRD") << QByteArray("RatioNewBox") << "30";
        QTest::newRow("rim up at 24 stays") << QByteArray("WheelDiaOldBox") << 12 << QByteArray("NewWDU") << QByteArray("WheelDiaNewBox") << "24";
        QTest::newRow("rim up below 24") << QByteArray("WheelDiaOldBox") << 11 << QByteArray("NewWDU") << QByteArray("WheelDiaNewBox") << "24";
        QTest::newRow("rim down at 12 stays") << QByteArray("WheelDiaOldBox") << 0 << QByteArray("NewWDD") << QByteArray("WheelDiaNewBox") << "12";
        QTest::newRow("rim down above 12") << QByteArray("WheelDiaOldBox") << 1 << QByteArray("NewWDD") << QByteArray("WheelDiaNewBox") << "12";
        // Index 3 is 12 + 3 = 15 inches, away from both limits, so one step up gives 16.
        QTest::newRow("rim up inside") << QByteArray("WheelDiaOldBox") << 3 << QByteArray("NewWDU") << QByteArray("WheelDiaNewBox") << "16";
    }

    void arrowsStepWithinLimits()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, index);
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, label);
        Window w;
        // The start value is set through the original side, which copies it to the new side; the
        // arrow then begins exactly at the wanted number. This happens before the callback is
        // installed, so its refresh is not counted.
        w.choose(list, index);
        int cycles = 0;
        // The comparison yields 0 or 1, so only the step that opens a cycle adds to the count.
        Form1::trace = [&cycles](const char *step) { cycles += qstrcmp(step, "RepaintScreen") == 0; };
        w.click(button);
        QFETCH(QString, expected);
        QCOMPARE(w.caption(label), expected);
        QCOMPARE(cycles, 1);  // a cycle runs whether or not the number moved
        checkInvariants(w);
    }

    // Repeated clicks add up: 195 + 3 x 10 = 225. The title and its shadow are separate labels and
    // must carry the same text.
    void threeClicksAndTitle()
    {
        Window w;
        for (int i = 0; i < 3; ++i)
            w.click("NewTWU");
        QCOMPARE(w.caption("TireWidthNewBox"), QStringLiteral("225"));
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P225/60R15"));
        QCOMPARE(w.caption("TitleNewShadow"), QStringLiteral("New:  P225/60R15"));
        w.click("TireWidthNewBox");  // a click on the label only refreshes
        QCOMPARE(w.caption("TireWidthNewBox"), QStringLiteral("225"));
    }

    // Follows the kind and tread lamps of the original side and checks that the new side takes
    // over both, and that returning to passenger undoes the tread choice.
    void originalKindAndTread()
    {
        Window w;
        w.click("OldLTR");
        QVERIFY(w.get("OldHWY")->isVisible());
        QVERIFY(w.get("OldTlab2")->isVisible());
        QVERIFY(w.lamp("OldHWY")->isActive());
        w.click("OldTRAC");
        QVERIFY(w.lamp("NewLTR")->isActive());
        QVERIFY(w.lamp("NewTRAC")->isActive());
        // Traction tread on a light truck size adds 6 mm to the diameter: 615 + 6 = 621.
        QCOMPARE(w.form->oldTire().Diameter, 621.0f);
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  LT195/60R15"));
        checkNewEqualsOriginal(w);
        w.click("OldP");
        QVERIFY(w.lamp("OldHWY")->isActive());
        QVERIFY(!w.lamp("OldTRAC")->isActive());
        QVERIFY(w.get("OldHWY")->isHidden());
        QCOMPARE(w.form->oldTire().Diameter, 615.0f);
        checkNewEqualsOriginal(w);
        checkInvariants(w);
    }

    // The same path as for the original side, but here the change must stay on the new side.
    void newKindAndTread()
    {
        Window w;
        w.click("NewLTR");
        QVERIFY(w.get("NewTRAC")->isVisible());
        w.click("NewTRAC");
        QCOMPARE(w.form->newTire().Diameter, 621.0f);
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  LT195/60R15"));
        // Back to passenger: highway again, the tread choice hidden, the allowance gone.
        w.click("NewP");
        QVERIFY(w.lamp("NewHWY")->isActive());
        QVERIFY(!w.lamp("NewTRAC")->isActive());
        QVERIFY(w.get("NewTRAC")->isHidden());
        QCOMPARE(w.form->newTire().Diameter, 615.0f);
        // The original side is untouched by the new side.
        QVERIFY(w.lamp("OldP")->isActive());
        checkInvariants(w);
    }

    // Switching the original to flotation swaps the metric lists for one list of complete sizes.
    // The metric numbers are kept behind it, which is why the section height and the new side's
    // labels still show values from 195/60R15.
    void flotationOriginal()
    {
        Window w;
        w.click("OldFLT");
        QVERIFY(w.list("OldFloatBox")->isVisible());
        QVERIFY(w.list("TireWidthOldbox")->isHidden());
        QVERIFY(w.get("OldSep1")->isHidden());
        // The first size of the list: 31x10.50R15LT, 31 in = 787.4 mm.
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  31x10.50R15LT"));
        QCOMPARE(w.form->oldTire().SectionHeight, 117.0f);  // kept from the metric size
        // Sizes are held in whole millimetres, so 787.4 becomes 787; the width further down goes
        // from 393.7 to 394 in the same way.
        QCOMPARE(w.form->oldTire().Diameter, 787.0f);
        checkNewEqualsOriginal(w);
        // Entry 6 is 38x15.50R15LT: 15.50 in = 393.7 mm.
        w.choose("OldFloatBox", 6);
        // The new side's list has to follow the original's index, since both sides must describe
        // the same tire after an original change.
        QCOMPARE(w.list("NewFloatBox")->currentIndex(), 6);
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  38x15.50R15LT"));
        QCOMPARE(w.form->oldTire().SectionWidth, 394.0f);
        // The new side's metric labels kept what they showed.
        QCOMPARE(w.caption("TireWidthNewBox"), QStringLiteral("195"));
        checkInvariants(w);
        // The kind caption picture turns a flotation original into a passenger size, then light truck.
        w.click("Image1");
        QVERIFY(w.lamp("OldP")->isActive());
        QVERIFY(!w.lamp("OldFLT")->isActive());
        w.click("Image1");
        QVERIFY(w.lamp("OldLTR")->isActive());
        checkInvariants(w);
    }

    void flotationNew()
    {
        Window w;
        w.click("NewFLT");
        QVERIFY(w.list("NewFloatBox")->isVisible());
        QVERIFY(w.get("NewTWU")->isHidden());
        QCOMPARE(w.list("NewFloatBox")->currentIndex(), 0);
        // Entry 3 is 33x12.50R15LT: 33 in = 838.2 mm.
        w.choose("NewFloatBox", 3);
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  33x12.50R15LT"));
        QCOMPARE(w.form->newTire().Diameter, 838.0f);
        w.click("NewP");
        // The metric width was not overwritten while flotation was selected, so going back to
        // passenger shows 195 again.
        QCOMPARE(w.caption("TireWidthNewBox"), QStringLiteral("195"));
        checkInvariants(w);
    }

    // A 42-inch flotation tire, whose diameter takes four digits in the size data,
    // chosen first on the new side and then on the original side.
    void fortyTwoInchFlotationOnBothSides()
    {
        Window w;
        auto *grid = w.get<ComparisonGrid>("Grid");
        // Entry 30 of the list (seven 15-inch, two 16-inch, seven 17-inch, five
        // 18-inch sizes, then the 20-inch ones from 33x12.50 to 40x15.50).
        QCOMPARE(w.list("NewFloatBox")->itemText(30), QStringLiteral("42x14.50R20LT"));

        w.click("NewFLT");
        w.choose("NewFloatBox", 30);
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  42x14.50R20LT"));
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  P195/60R15"));
        // 42 in = 1066.8 mm, stored as 1067 mm: 1067 / 25.4 = 42.0079 -> 42.01".
        QCOMPARE(w.form->newTire().Diameter, 1067.0f);
        // Grid cells are addressed as row and column: row 1 holds the diameter and row 2 the
        // width, with the original in column 1, the new size in column 2, the percentage in column
        // 3 and the gap at each side in column 4.
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("24.21\""));  // 615 / 25.4 = 24.2126
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("42.01\""));
        // (1067 - 615) / 615 = 73.50 %; (1067 - 615) / 2 / 25.4 = 8.898 in at each side.
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("+73.5%"));
        QCOMPARE(grid->item(1, 3)->background().color(), QColor(255, 128, 128));
        QCOMPARE(grid->item(1, 4)->text(), QStringLiteral("8.90\""));
        // 14.50 in = 368.3 mm, stored as 368: 368 / 25.4 = 14.488 -> 14.49".
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("14.49\""));
        checkInvariants(w);

        w.click("OldFLT");
        w.choose("OldFloatBox", 30);
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  42x14.50R20LT"));
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  42x14.50R20LT"));
        QCOMPARE(w.list("NewFloatBox")->currentText(), QStringLiteral("42x14.50R20LT"));
        QCOMPARE(w.form->oldTire().Diameter, 1067.0f);
        QCOMPARE(w.form->oldTire().SectionWidth, 368.0f);
        // 20 x 25.4 = 508 is computed as a double; the cast gives both sides of the comparison the
        // same type.
        QCOMPARE(w.form->oldTire().RimDiameter, float(20 * 25.4));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("42.01\""));
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("42.01\""));
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("0.0%"));
        QCOMPARE(grid->item(1, 4)->text(), QStringLiteral("0.00\""));
        QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("14.49\""));
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("14.49\""));
        QCOMPARE(w.form->gridScale(), 34.0f);  // taller than 28 in: the large paper
        checkNewEqualsOriginal(w);
        checkInvariants(w);
    }

    void originalChangeDiscardsSteppedNewSize()
    {
        Window w;
        // These clicks take the new side to 215/55R16, different from the original in all three
        // numbers, so a partial reset would show up.
        w.click("NewTWU");
        w.click("NewTWU");
        w.click("NewRD");
        w.click("NewWDU");
        // Text entered in the original's ratio box is copied to the new one at once, without a
        // size change.
        w.get<QLineEdit>("OldRatioBox")->setText(QStringLiteral("3.73"));
        QCOMPARE(w.get<QLineEdit>("NewRatioBox")->text(), QStringLiteral("3.73"));
        // Index 6 is 145 + 6 x 10 = 205. The new title must then read 205/60R15, with nothing left
        // of the stepped size.
        w.choose("TireWidthOldbox", 6);
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P205/60R15"));
        checkNewEqualsOriginal(w);
        // A click on a lit lamp still resets the new side.
        w.click("NewTWU");
        w.click("OldP");
        checkNewEqualsOriginal(w);
    }

    // A zero in the width table marks a size as unknown. The titles say so, but the diameter is
    // still worked out from width, series and rim.
    void unknownSizeInTitles()
    {
        SizeData data = shippedSizeData();
        // The table is indexed by the size divided by 5, so 205/60 is at 41 and 12. The entry is
        // cleared before the window is built from the data.
        data.SectionWidthTable.set(205 / 5, 60 / 5, 0);
        Window w(data);
        w.click("NewTWU");
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New: Unknown Size Selected"));
        QCOMPARE(w.caption("TitleNewShadow"), QStringLiteral("New: Unknown Size Selected"));
        QCOMPARE(w.form->newTire().Diameter, 627.0f);  // 2 x (205 x 0.60 = 123) + 15 x 25.4 (381)
        w.choose("TireWidthOldbox", 6);
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original: Unknown Size Selected"));
        checkInvariants(w);
    }

    void closePaths()
    {
        Window w;
        // Counting from the current value keeps the test independent of requests made earlier in
        // the run.
        const int before = endRequests();
        w.click("ExitButton");
        QCOMPARE(endRequests(), before + 1);
        // The exit button and closing the window are two routes to the same request, and each must
        // count once.
        w.form->close();
        QCOMPARE(endRequests(), before + 2);
    }

    // Space and Return both press a focused arrow, 195 to 205 to 215, and Space also switches a
    // lamp, so the controls work without a mouse.
    void keyboardPressesControls()
    {
        Window w;
        QWidget *up = w.get("NewTWU");
        up->setFocus();
        QTest::keyClick(up, Qt::Key_Space);
        QCOMPARE(w.caption("TireWidthNewBox"), QStringLiteral("205"));
        QTest::keyClick(up, Qt::Key_Return);
        QCOMPARE(w.caption("TireWidthNewBox"), QStringLiteral("215"));
        QWidget *lamp = w.get("NewLTR");
        lamp->setFocus();
        QTest::keyClick(lamp, Qt::Key_Space);
        QVERIFY(w.lamp("NewLTR")->isActive());
        checkInvariants(w);
    }

    // A click that arrives while an original-side change is still being processed
    // (the picture update lets pending events through) is not lost.
    void originalChangeDuringAnotherIsNotLost()
    {
        Window w;
        QWidget *ltr = w.get("OldLTR");
        const QPointF at = QRectF(ltr->rect()).center();
        // Posted events only wait in the queue, so nothing happens until something processes it.
        // The queue takes ownership and deletes them, which is why they are created with new.
        // Press goes in before release, as events of equal priority are delivered in posting
        // order.
        QCoreApplication::postEvent(ltr, new QMouseEvent(QEvent::MouseButtonPress, at, ltr->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(ltr, new QMouseEvent(QEvent::MouseButtonRelease, at, ltr->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        w.choose("TireWidthOldbox", 6);  // its refresh lets the queued click run
        QVERIFY(w.lamp("OldLTR")->isActive());
        QVERIFY(w.get("OldHWY")->isVisible());
        // Both changes must survive: the width from the list, 205, and the light truck kind from
        // the click that ran in the middle of it.
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  LT205/60R15"));
        checkNewEqualsOriginal(w);
        checkInvariants(w);
    }

    // Mixes list choices, ratio texts and clicks for up to 3000 steps and checks the window after
    // each action, to reach combinations the tests above do not spell out.
    void randomUserActionsKeepTheWindowConsistent()
    {
        Window w;
        // The seed is fixed and the standard defines the generator's sequence, so a failing step
        // number can be reproduced.
        std::mt19937 random(4242);
        const QList<const char *> clickables = {
            "OldP", "OldLTR", "OldFLT", "OldHWY", "OldTRAC", "Image1", "NewP", "NewLTR", "NewFLT", "NewHWY",
            "NewTRAC", "NewTWU", "NewTWD", "NewRU", "NewRD", "NewWDU", "NewWDD", "TireWidthNewBox", "RatioNewBox",
            "WheelDiaNewBox", "SpedoUp", "SpedoDown"};
        const QList<const char *> lists = {"TireWidthOldbox", "RatioOldBox", "WheelDiaOldBox", "OldFloatBox",
                                           "NewFloatBox"};
        const QList<const char *> originalSide = {"OldP", "OldLTR", "OldFLT", "OldHWY", "OldTRAC", "Image1"};
        for (int step = 0; step < 3000; ++step) {
            bool originalChange = false;
            // A quarter of the steps pick a list, a tenth of the rest (7.5 %) enter a ratio, and
            // the remaining 67.5 % click. A control that is hidden for the current kind is passed
            // over, since a user could not reach it.
            if (random() % 4 == 0) {
                const char *name = lists[qsizetype(random() % quint32(lists.size()))];
                QComboBox *combo = w.list(name);
                if (!combo->isVisible())
                    continue;
                const int index = int(random() % quint32(combo->count()));
                // Choosing the entry that is already current is no change, so the new side may
                // keep a stepped size and must not be expected to match.
                originalChange = qstrncmp(name, "New", 3) != 0 && index != combo->currentIndex();
                w.choose(name, index);
            } else if (random() % 10 == 0) {
                // Besides two valid ratios this enters an empty text and one that is not a number,
                // so the gauges are also exercised with unusable input.
                const QString ratios[] = {QStringLiteral("3.73"), QString(), QStringLiteral("4.1"), QStringLiteral("x")};
                w.get<QLineEdit>(random() % 2 ? "OldRatioBox" : "NewRatioBox")->setText(ratios[random() % 4]);
            } else {
                const char *name = clickables[qsizetype(random() % quint32(clickables.size()))];
                if (!w.get(name)->isVisible())
                    continue;
                originalChange = originalSide.contains(name);
                w.click(name);
            }
            checkInvariants(w);
            // A failed check inside a helper only returns from that helper, so the loop has to ask
            // for the result itself; stopping here also reports the step number.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
            // Equality is required only directly after an original-side change; at other times the
            // two sides may rightly differ.
            if (originalChange)
                checkNewEqualsOriginal(w);
        }
    }
};

// The macro supplies main() and the application object. The moc output is included below because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
