// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1invariants.h"

#include "galleries.h"
#include "instruments/dialgauge.h"
#include "instruments/ledindicator.h"
#include "instruments/sevensegmentdisplay.h"
#include "lightcontrols.h"
#include "picturebox.h"
#include "comparisongrid.h"
#include "infodialog.h"
#include "richtextbox.h"

#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// Runs `action` on the modal window that the next call opens, then lets it go on.
template<class Action>
void whenModalOpens(Action action)
{
    // The zero timer fires only once an event loop runs, which here is the one the modal window
    // starts inside the click that opens it. That click does not return until the window closes,
    // so whenModalOpens has to be called before it. The action is captured by copy because this
    // function has returned by the time the timer fires.
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        // A failed check returns from this lambda only, not from the test that armed it, so the
        // test goes on to its own next line.
        QVERIFY(modal);
        action(modal);
    });
}

// Finds the picture by its full object name, index in brackets included, and clicks its centre. A
// missing picture is reported under that name, and no click is sent.
void clickPicture(QWidget *window, const QString &name)
{
    auto *box = window->findChild<PictureBox *>(name);
    QVERIFY2(box, qPrintable(name));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

} // namespace

// Drives a started window through simulated clicks and keys and reads the results back from its
// pictures, captions, dials and grid. Each test builds its own Window, so no choice of tire, speed
// or picture carries over to the next one.
class TestForm1Displays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // Asking to end the program is only counted from here on, so a test can press the button
        // that ends it and still run its remaining checks.
        installTestEnding();
    }

    // Runs after each test, also when a check has returned early. The trace functions below hold
    // references to a test's local variables, so none may stay set once that test is over.
    void cleanup() { Form1::trace = nullptr; }

    void picturesAtStartUp()
    {
        Window w;
        auto *tire = w.get<PictureBox>("TireImageOld");
        // Widths are fractional twips, compared as rounded hundredths: 341522 stands for 3415.22.
        // That is the 615 mm tire on the 28 inch (711.2 mm) paper, 615 / 711.2 of the full 3949.43
        // twips.
        QCOMPARE(qRound(tire->twipsWidth() * 100), 341522);
        QCOMPARE(tire->twipsLeft(), 6834.0);
        QCOMPARE(tire->twipsTop(), 804.0);
        auto *wheel = w.get<PictureBox>("WheelImageOld");
        QCOMPARE(qRound(wheel->twipsWidth() * 100), 223447);
        QCOMPARE(wheel->twipsLeft(), 7425.0);
        QCOMPARE(wheel->twipsTop(), 1395.0);
        auto *width = w.get<PictureBox>("WidthImageOld");
        QCOMPARE(width->twipsLeft(), 10796.0);
        QCOMPARE(width->twipsTop(), 804.0);
        QCOMPARE(width->twipsHeight(), tire->twipsHeight());
        // Tire and wheel share this centre: 6834 + 3415.22 / 2 = 8541.6 and 7425 + 2234.47 / 2 =
        // 8542.2, and both round to 8542.
        QCOMPARE(w.form->oldCenterX(), qint16(8542));
        QCOMPARE(w.form->oldCenterY(), qint16(2512));
        QCOMPARE(w.form->newCenterY(), qint16(7372));
        QVERIFY(w.get("OldGrid2")->isVisible());
        QVERIFY(w.get("OldGrid1")->isHidden());
        QCOMPARE(w.get<CaptionLabel>("TireDiameterOldBox")->caption(), QStringLiteral("24.21\" Diameter"));
        // Captions are compared to the last character: the original side's text ends in a space,
        // the new side's does not.
        QCOMPARE(w.get<CaptionLabel>("TireWidthInchesOld")->caption(), QStringLiteral("7.91\" Crossection "));
        QCOMPARE(w.get<CaptionLabel>("TireWidthInchesNew")->caption(), QStringLiteral("7.91\" Crossection"));
        QCOMPARE(w.get<CaptionLabel>("TreadWidthInchesNew")->caption(), QStringLiteral("7.12\" Tread"));
        // The widget stands where the twips put it: 6834 / 15 = 455.6 -> 456.
        QCOMPARE(tire->x(), 456);
        // The centres stay put however often the cycle runs.
        for (int i = 0; i < 20; ++i)
            w.click("TireWidthNewBox");
        // A rounding error fed back into the position would add up over the twenty cycles and show
        // here as a shifted wheel.
        QCOMPARE(wheel->twipsLeft(), 7425.0);
        QCOMPARE(w.form->oldCenterX(), qint16(8542));
    }

    void largeFlotationTireIsClampedOnTheLargePaper()
    {
        Window w;
        w.click("NewFLT");
        auto *list = w.get<QComboBox>("NewFloatBox");
        // The largest tire of the list: 44 in = 1117.6 mm, well above the
        // large paper's 34 in = 863.6 mm.
        const int largest = list->findText(QStringLiteral("44x19.50R20LT"));
        // findText gives -1 for a missing entry, and 0 would let the loop below end without a
        // single key press, so both are refused.
        QVERIFY(largest > 0);
        list->setFocus();
        // The list is walked with the keyboard, one entry per press. The loop ends only if each
        // press moves the current index on.
        while (list->currentIndex() < largest)
            QTest::keyClick(list, Qt::Key_Down);
        // The diameter is held in whole millimetres, so 1117.6 becomes 1118.
        QCOMPARE(w.form->newTire().Diameter, 1118.0f);
        QCOMPARE(w.form->gridScale(), 34.0f);
        QVERIFY(w.get("NewGrid1")->isVisible());
        // The scale is common to both panels: the new tire alone needs the large paper, yet the
        // original side changes its grid as well.
        QVERIFY(w.get("OldGrid1")->isVisible());
        // 3949.43 twips is the full width of the paper. Unclamped, the picture would be 1118 /
        // 863.6 of that, about 5113 twips.
        QCOMPARE(qRound(w.get<PictureBox>("TireImageNew")->twipsWidth() * 100), 394943);
        // Red marks the diameter that does not fit the paper; the original side, which fits, stays
        // black.
        QCOMPARE(w.get<CaptionLabel>("TireDiameterNewBox")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(w.get<CaptionLabel>("TireDiameterOldBox")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(w.get("TreadImageNew")->isHidden());
        QCOMPARE(w.get<CaptionLabel>("TreadWidthInchesNew")->caption(), QString());
        w.click("NewP");
        QCOMPARE(w.get<CaptionLabel>("TireDiameterNewBox")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(w.form->gridScale(), 28.0f);
    }

    void speedometersAndTachometers()
    {
        Window w;
        QCOMPARE(w.speed("NewSpeedBox"), 65);
        w.click("NewTWU");  // 615 mm -> 627 mm: 627 / 615 x 65 = 66.27
        QCOMPARE(w.speed("NewSpeedBox"), 66);
        // The dial takes the same whole number as the display, not 66.27.
        QCOMPARE(w.value("SpedoNew"), 66.0);

        QStringList steps;
        Form1::trace = [&steps](const char *step) { steps << QString::fromLatin1(step); };
        auto *oldRatio = w.get<QLineEdit>("OldRatioBox");
        oldRatio->setFocus();
        QTest::keyClicks(oldRatio, QStringLiteral("3.73"));
        // Typing the original ratio fills in the new one too. The copy goes one way: the edit of
        // the new ratio further down leaves the original tachometer where it was.
        QCOMPARE(w.get<QLineEdit>("NewRatioBox")->text(), QStringLiteral("3.73"));
        QVERIFY(!steps.contains(QStringLiteral("RepaintScreen")));  // a ratio updates the gauges only
        QVERIFY(steps.count(QStringLiteral("UpdateGauges")) >= 2);
        // The dial counts in thousands, so 3.3665 means about 3366 turns a minute.
        QCOMPARE(qRound(w.value("TachOld") * 10000), 33665);
        const double oldTach = w.value("TachOld");

        auto *newRatio = w.get<QLineEdit>("NewRatioBox");
        // Selecting first makes the typed digits replace the copied 3.73 instead of being added to
        // it.
        newRatio->selectAll();
        QTest::keyClicks(newRatio, QStringLiteral("4.56"));
        QCOMPARE(w.value("TachOld"), oldTach);
        QVERIFY(w.value("TachNew") > oldTach);
        // Text that is not a number brings the new dial to zero and leaves the other alone.
        newRatio->setText(QStringLiteral("abc"));
        QCOMPARE(w.value("TachNew"), 0.0);
        QCOMPARE(w.value("TachOld"), oldTach);

        // An original-side change empties both ratios.
        w.click("OldP");
        QCOMPARE(oldRatio->text(), QString());
        QCOMPARE(newRatio->text(), QString());
        QCOMPARE(w.value("TachOld"), 0.0);
    }

    void speedArrowsStepWithinTheDial()
    {
        Window w;
        // From 65 in steps of 5, thirteen clicks reach 130; the other seven must change nothing.
        for (int i = 0; i < 20; ++i)
            w.click("SpedoUp");
        QCOMPARE(w.value("SpedoOld"), 130.0);
        QCOMPARE(w.speed("OldSpeedBox"), 130);
        QCOMPARE(w.speed("NewSpeedBox"), 130);
        int cycles = 0;
        Form1::trace = [&cycles](const char *step) { cycles += qstrcmp(step, "RepaintScreen") == 0; };
        w.click("SpedoUp");
        // A click at the end of the dial still runs one full refresh, though the value stays put.
        QCOMPARE(cycles, 1);
        QCOMPARE(w.value("SpedoOld"), 130.0);
        // 130 / 5 = 26 clicks reach zero, and the last four check that the speed does not go
        // negative.
        for (int i = 0; i < 30; ++i)
            w.click("SpedoDown");
        QCOMPARE(w.value("SpedoOld"), 0.0);
        QCOMPARE(w.speed("OldSpeedBox"), 0);
        w.click("SpedoUp");
        QCOMPARE(w.speed("OldSpeedBox"), 5);
    }

    void gridAndWarningsFollowTheSizes()
    {
        Window w;
        auto *grid = w.get<ComparisonGrid>("Grid");
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("0.0%"));
        w.click("NewTWU");
        // 627 / 615 = 1.0195, shown as +2.0%. A change this small keeps the cell white.
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("+2.0%"));
        QCOMPARE(grid->item(1, 3)->background().color(), QColor(Qt::white));

        auto *warning = w.get<RichTextBox>("WarningBox");
        QCOMPARE(warning->backColor(), QColor(0xEF, 0xEF, 0xB0));
        QVERIFY(warning->toPlainText().contains(QStringLiteral("Special Cautions")));
        w.click("NewFLT");
        QCOMPARE(warning->backColor(), QColor(0xFF, 0xC0, 0xC0));
        QVERIFY(warning->toPlainText().contains(QStringLiteral("This is CRITICAL when changing to a Flotation type tire.")));
        QCOMPARE(w.get<CaptionLabel>("CYAbox")->caption(), QStringLiteral("\r(Click for more information)"));
    }

    void informationDialogOpensFromLabelAndLogo()
    {
        Window w;
        int opened = 0;
        for (const char *opener : {"CYAbox", "Image3"}) {
            whenModalOpens([&opened](QWidget *modal) {
                auto *info = qobject_cast<InfoDialog *>(modal);
                QVERIFY(info);
                ++opened;
                info->findChild<QToolButton *>(QStringLiteral("ExitButton"))->click();
            });
            w.click(opener);
            QVERIFY(w.form->infoDialog()->isHidden());
        }
        QCOMPARE(opened, 2);
        // Both openings used the same dialog, which was loaded once and hidden in between.
        QCOMPARE(w.form->infoDialog()->loadCount(), 1);

        const int before = endRequests();
        whenModalOpens([](QWidget *modal) {
            modal->findChild<QToolButton *>(QStringLiteral("CancelButton"))->click();
            modal->close();  // the test's ending only counts; the real one closes every window
        });
        w.click("Image3");
        QCOMPARE(endRequests(), before + 1);
    }

    void tireGalleryReplacesOnePanelsPictures()
    {
        Window w;
        // Keys identify the picture itself, not the size it is drawn at, so equal keys mean the
        // very same picture is shown.
        const qint64 oldTire = w.get<PictureBox>("TireImageOld")->pictureKey();
        const qint64 tread = w.get<PictureBox>("TreadImageNew")->pictureKey();
        whenModalOpens([](QWidget *modal) {
            QVERIFY(qobject_cast<PickTire *>(modal));
            clickPicture(modal, QStringLiteral("TireTreadImage(8)"));
        });
        // The panel that is double-clicked decides where the choice goes: the gallery's side view
        // to its tire picture, the front view to its width picture.
        w.doubleClick("WidthImageNew");
        QVERIFY(w.form->pickForNew());
        PickTire *gallery = w.form->pickTire();
        QVERIFY(gallery->isHidden());
        QCOMPARE(w.get<PictureBox>("TireImageNew")->pictureKey(), gallery->sidePicture(8).cacheKey());
        QCOMPARE(w.get<PictureBox>("WidthImageNew")->pictureKey(), gallery->frontPicture(8).cacheKey());
        QCOMPARE(w.get<PictureBox>("TireImageOld")->pictureKey(), oldTire);
        QCOMPARE(w.get<PictureBox>("TreadImageNew")->pictureKey(), tread);

        // Closing the gallery without a choice changes nothing.
        whenModalOpens([](QWidget *modal) { modal->close(); });
        w.doubleClick("TireImageOld");
        QVERIFY(!w.form->pickForNew());
        QCOMPARE(w.get<PictureBox>("TireImageOld")->pictureKey(), oldTire);
        QCOMPARE(w.form->pickTire(), gallery);  // created once, hidden, shown again
    }

    void wheelGalleryAndTheHiddenSwap()
    {
        Window w;
        // Frame1 before any choice: the original wheel is not picture 18, nothing changes.
        const qint64 laidOut = w.get<PictureBox>("WheelImageOld")->pictureKey();
        // No action is armed here because Frame1 creates the wheel gallery without showing it. A
        // modal gallery would keep this call from returning.
        w.doubleClick("Frame1");
        QVERIFY(w.form->pickWheel());
        QVERIFY(w.form->pickWheel()->isHidden());
        QCOMPARE(w.get<PictureBox>("WheelImageOld")->pictureKey(), laidOut);

        // Wheel 18 for the new panel: Frame1 still does nothing.
        whenModalOpens([](QWidget *modal) { clickPicture(modal, QStringLiteral("WheelImage(18)")); });
        w.doubleClick("WheelImageNew");
        QCOMPARE(w.get<PictureBox>("WheelImageNew")->pictureKey(), w.form->pickWheel()->wheelPicture(18).cacheKey());
        // Frame1 looks at the original panel alone, so picture 18 on the new panel does not set
        // off the swap.
        w.doubleClick("Frame1");
        QCOMPARE(w.get<PictureBox>("WheelImageOld")->pictureKey(), laidOut);
        QCOMPARE(w.get<PictureBox>("WheelImageNew")->pictureKey(), w.form->pickWheel()->wheelPicture(18).cacheKey());

        // Wheel 18 for the original panel, then Frame1 gives picture 16 there.
        whenModalOpens([](QWidget *modal) { clickPicture(modal, QStringLiteral("WheelImage(18)")); });
        w.doubleClick("WheelImageOld");
        w.doubleClick("Frame1");
        QCOMPARE(w.get<PictureBox>("WheelImageOld")->pictureKey(), w.form->pickWheel()->wheelPicture(16).cacheKey());

        // The chosen picture is drawn at the size of the next refresh.
        auto *wheel = w.get<PictureBox>("WheelImageOld");
        const double before = wheel->twipsWidth();
        // Choosing another wheel diameter refreshes the window: the wheel grows, and the swapped
        // picture 16 has to survive the redraw.
        w.get<QComboBox>("WheelDiaOldBox")->setCurrentIndex(8);
        QVERIFY(wheel->twipsWidth() > before);
        QCOMPARE(wheel->pictureKey(), w.form->pickWheel()->wheelPicture(16).cacheKey());
    }
};

// Supplies main() with the application object the widgets need. The moc output is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestForm1Displays)
#include "tst_form1displays.moc"
