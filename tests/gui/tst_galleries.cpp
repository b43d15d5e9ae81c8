// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleidsvariable.h"
#include "galleries.h"
#include "appsetup.h"
#include "picturebox.h"

#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace Rimwise;

namespace {

// Finds a picture by object name at any depth below the gallery, and gives null if there is none.
// The helpers below build such names from an index, so renaming a control breaks them at run time
// and not at compile time.
PictureBox *box(const QWidget &gallery, const QString &name)
{
    return gallery.findChild<PictureBox *>(name);
}

PictureBox *tireSide(const PickTire &g, int i)
{
    return box(g, QStringLiteral("TireImage(%1)").arg(i));
}

// The same index gives the side view and the front view of one style; only the name before the
// brackets differs.
PictureBox *tireFront(const PickTire &g, int i)
{
    return box(g, QStringLiteral("TireTreadImage(%1)").arg(i));
}

PictureBox *wheel(const PickWheel &g, int i)
{
    return box(g, QStringLiteral("WheelImage(%1)").arg(i));
}

// Whether a picture lies wholly inside the gallery's client area.
bool inView(const QWidget *picture)
{
    // geometry() is in the parent's coordinates, as is the parent's rect(). This tells nothing
    // about whether the picture is shown or covered by another widget.
    return picture->parentWidget()->rect().contains(picture->geometry());
}

QString accessibleText(QWidget *w, QAccessible::Text t)
{
    // Without an interface the text is empty, so a comparison fails with a message instead of the
    // test crashing.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QString();
}

} // namespace

// Each test builds its own gallery and drives it with clicks, then reads the outcome from the
// chosen signal, the dialog result and the visibility. A slot ending in _data fills the rows for
// the test of the same name. Pictures are compared by cache key, which copies of a QPixmap share
// until one is changed.
class TestGalleries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void tirePicturesAreLaidOut();
    void choosingATireHandsOnItsPictures_data();
    void choosingATireHandsOnItsPictures();
    void sideAndFrontViewChooseAlike();
    void frontViewsShareTheirPictures();
    void tireGalleryUnderExec();

    void choosingAWheelHandsOnItsPicture_data();
    void choosingAWheelHandsOnItsPicture();
    void wheelGalleryOpensNarrow();
    void faceSpotWidensForGood_data();
    void faceSpotWidensForGood();
    void faceSpotLiesAboveTheWheels();
    void flashCycle();
    void timerRunsOnlyWhileShowing();
    void closingChoosesNothing();
    void accessibleNames();
};

void TestGalleries::initTestCase()
{
    setUpApplication(*qApp);
}

void TestGalleries::tirePicturesAreLaidOut()
{
    PickTire g;
    QCOMPARE(g.windowTitle(), QString());
    // At 15 twips to the pixel, 10125 / 15 = 675 and 7665 / 15 = 511.
    QCOMPARE(g.size(), QSize(675, 511)); // 10125 × 7665 twips
    QSet<qint64> sides;
    for (int i = 0; i < PickTire::StyleCount; ++i) {
        PictureBox *side = tireSide(g, i);
        PictureBox *front = tireFront(g, i);
        // Checked before either pointer is used, with the index as the message, so that a missing
        // control is named.
        QVERIFY2(side && front, qPrintable(QString::number(i)));
        QVERIFY(side->stretch());
        QVERIFY(front->stretch());
        QVERIFY(inView(side));
        QVERIFY(inView(front));
        // Each front view stands right of its side view, on the same row.
        QVERIFY(front->twipsLeft() > side->twipsLeft() + 1900);
        // 30 twips are 2 pixels, the most by which two views in one row may be out of line.
        QVERIFY(qAbs(front->twipsTop() - side->twipsTop()) <= 30);
        QVERIFY(!side->picture().isNull());
        QCOMPARE(g.sidePicture(i).cacheKey(), side->pictureKey());
        QCOMPARE(g.frontPicture(i).cacheKey(), front->pictureKey());
        sides.insert(side->pictureKey());
    }
    // A set drops repeated keys, so a full count means that no two styles share a side picture.
    QCOMPARE(sides.size(), PickTire::StyleCount);
    QCOMPARE(tireSide(g, 3)->twipsLeft(), 210.0);
    QCOMPARE(tireFront(g, 0)->twipsTop(), 5340.0);
    // An index that has no style gives a null picture, above the range as well as below it.
    QVERIFY(g.sidePicture(9).isNull());
    QVERIFY(g.frontPicture(-1).isNull());
}

void TestGalleries::choosingATireHandsOnItsPictures_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("front");
    for (int i = 0; i < PickTire::StyleCount; ++i) {
        QTest::addRow("side view %d", i) << i << false;
        QTest::addRow("front view %d", i) << i << true;
    }
}

void TestGalleries::choosingATireHandsOnItsPictures()
{
    QFETCH(int, style);
    QFETCH(bool, front);

    PickTire g;
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // Attached before the click, since a spy records only what is emitted after it is made.
    QSignalSpy chosen(&g, &PickTire::tireChosen);

    QTest::mouseClick(front ? tireFront(g, style) : tireSide(g, style), Qt::LeftButton);

    QCOMPARE(chosen.count(), 1);
    // The signal carries the style, the side picture and the front picture, in that order. Both
    // pictures are expected whichever view was clicked.
    const QList<QVariant> args = chosen.takeFirst();
    QCOMPARE(args.at(0).toInt(), style);
    // The very picture objects of the gallery's controls, not copies.
    QCOMPARE(args.at(1).value<QPixmap>().cacheKey(), tireSide(g, style)->pictureKey());
    QCOMPARE(args.at(2).value<QPixmap>().cacheKey(), tireFront(g, style)->pictureKey());
    QVERIFY(!g.isVisible());
    QCOMPARE(g.result(), int(QDialog::Accepted));
}

void TestGalleries::sideAndFrontViewChooseAlike()
{
    PickTire g;
    QSignalSpy chosen(&g, &PickTire::tireChosen);
    g.show();
    QTest::mouseClick(tireSide(g, 3), Qt::LeftButton);
    // The first choice hid the gallery, so it is shown again for the second. The spy keeps both
    // emissions for the comparison below.
    g.show();
    QTest::mouseClick(tireFront(g, 3), Qt::LeftButton);

    QCOMPARE(chosen.count(), 2);
    for (int arg = 0; arg < 3; ++arg) {
        const QVariant a = chosen.at(0).at(arg);
        const QVariant b = chosen.at(1).at(arg);
        // Only the first argument is a number. The other two are pictures, compared by key and so
        // by identity, not pixel by pixel.
        if (arg == 0)
            QCOMPARE(a.toInt(), b.toInt());
        else
            QCOMPARE(a.value<QPixmap>().cacheKey(), b.value<QPixmap>().cacheKey());
    }
    QCOMPARE(chosen.at(0).at(0).toInt(), 3);
}

void TestGalleries::frontViewsShareTheirPictures()
{
    PickTire g;
    QCOMPARE(g.frontPicture(0).cacheKey(), g.frontPicture(4).cacheKey());
    QCOMPARE(g.frontPicture(2).cacheKey(), g.frontPicture(6).cacheKey());
    QSet<qint64> fronts;
    for (int i = 0; i < PickTire::StyleCount; ++i)
        fronts.insert(g.frontPicture(i).cacheKey());
    // Styles 0 and 4 share one picture and 2 and 6 another, which takes two off the count. Exactly
    // two fewer means that no other front views are shared.
    QCOMPARE(fronts.size(), PickTire::StyleCount - 2);
    // A null pixmap has the cache key 0, so this shows that every style has a front picture.
    QVERIFY(!fronts.contains(0));
}

void TestGalleries::tireGalleryUnderExec()
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 1000, 700);
    mainWindow.show();
    PickTire g(&mainWindow);
    g.centreOn(&mainWindow);
    QCOMPARE(g.frameGeometry().center(), mainWindow.frameGeometry().center());

    QSignalSpy chosen(&g, &PickTire::tireChosen);
    // exec() does not return until the dialog closes, so the click is queued beforehand and runs
    // inside the dialog's own event loop. If the click chose nothing, exec() would go on waiting.
    QTimer::singleShot(0, &g, [&g] { QTest::mouseClick(tireSide(g, 8), Qt::LeftButton); });
    QCOMPARE(g.exec(), int(QDialog::Accepted));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 8);
}

void TestGalleries::choosingAWheelHandsOnItsPicture_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < PickWheel::WheelCount; ++i)
        QTest::addRow("wheel %d", i) << i;
}

void TestGalleries::choosingAWheelHandsOnItsPicture()
{
    QFETCH(int, index);

    PickWheel g;
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // Showing the gallery starts the timer; the choice below has to stop it again.
    QVERIFY(g.flashTimer()->isActive());
    QSignalSpy chosen(&g, &PickWheel::wheelChosen);

    QTest::mouseClick(wheel(g, index), Qt::LeftButton);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), index);
    const qint64 key = chosen.at(0).at(1).value<QPixmap>().cacheKey();
    QVERIFY(key != 0);
    QCOMPARE(key, wheel(g, index)->pictureKey());
    QCOMPARE(g.wheelPicture(index).cacheKey(), key);
    QVERIFY(!g.flashTimer()->isActive());
    QVERIFY(!g.isVisible());
    QCOMPARE(g.result(), int(QDialog::Accepted));

    // A box given the chosen picture shows that very picture: the wheel swap
    // tells wheel 18 from every other by this identity alone.
    PictureBox receiver;
    receiver.setPicture(chosen.at(0).at(1).value<QPixmap>());
    // Holds in both directions: the keys agree for wheel 18 and differ for every other index, so
    // no other wheel may share its picture.
    QCOMPARE(receiver.pictureKey() == g.wheelPicture(18).cacheKey(), index == 18);
}

void TestGalleries::wheelGalleryOpensNarrow()
{
    PickWheel g;
    QCOMPARE(g.width(), 439);  // 6585 twips
    QCOMPARE(g.height(), 443); // 6645 twips
    // Wheels 0 to 15 lie inside the narrow window. From 16 on they lie at least partly outside it,
    // although the controls exist from the start.
    for (int i = 0; i < PickWheel::WheelCount; ++i)
        QCOMPARE(inView(wheel(g, i)), i <= 15);
    // 1400 twips are 93.3 pixels. Worked back from 93 whole pixels the width would be 1395, like
    // that of wheel 5, so the box has to keep its size in twips.
    QCOMPARE(wheel(g, 0)->twipsWidth(), 1400.0);
    QCOMPARE(wheel(g, 5)->twipsWidth(), 1395.0);
    QCOMPARE(g.flashTimer()->interval(), 10000);
    QVERIFY(!g.flashTimer()->isActive());
    // The gallery is not shown yet, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the face would appear together with the gallery.
    QVERIFY(!box(g, QStringLiteral("Face"))->isVisibleTo(&g));
}

void TestGalleries::faceSpotWidensForGood_data()
{
    QTest::addColumn<QString>("spot");
    QTest::newRow("transparent label") << QStringLiteral("Label1");
    QTest::newRow("face") << QStringLiteral("Face");
}

void TestGalleries::faceSpotWidensForGood()
{
    QFETCH(QString, spot);

    PickWheel g;
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    if (spot == QLatin1String("Face"))
        g.flashStep(); // the face shows for a moment
    QSignalSpy chosen(&g, &PickWheel::wheelChosen);

    QWidget *target = g.findChild<QWidget *>(spot);
    QVERIFY(target);
    QCOMPARE(target->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(target->toolTip(), QStringLiteral("Click Here!"));
    QTest::mouseClick(target, Qt::LeftButton);

    // 8175 / 15 = 545 pixels. The spot only widens the gallery: it stays open and no wheel is
    // chosen.
    QCOMPARE(g.width(), 545); // 8175 twips
    QVERIFY(g.isVisible());
    QCOMPARE(chosen.count(), 0);
    for (int i : { 20, 17, 19, 18 })
        QVERIFY2(inView(wheel(g, i)), qPrintable(QString::number(i)));
    // Wheel 16 stays out of view even at the full width, unlike 17 to 20.
    QVERIFY(!inView(wheel(g, 16)));

    // Chosen, hidden and shown again: still wide.
    QTest::mouseClick(wheel(g, 17), Qt::LeftButton);
    QVERIFY(!g.isVisible());
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCOMPARE(g.width(), 545);
}

void TestGalleries::faceSpotLiesAboveTheWheels()
{
    PickWheel g;
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    auto *label = g.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    QVERIFY(label->text().isEmpty());
    // Where 13, 5, 7 and 6 meet, a click lands on the spot, face shown or not.
    const QPoint spot = label->geometry().center();
    // childAt() gives the topmost visible child at a point. The label has to win here before and
    // after the face appears, so it lies above the face and the wheels.
    QCOMPARE(g.childAt(spot), label);
    g.flashStep();
    QVERIFY(box(g, QStringLiteral("Face"))->isVisible());
    QCOMPARE(g.childAt(spot), label);
    QCOMPARE(g.childAt(wheel(g, 13)->geometry().center()), wheel(g, 13));

    // Sent to the window and not to the label, so Qt itself looks up the widget under the point. A
    // click sent straight to the label would reach it even if another widget covered it.
    QTest::mouseClick(g.windowHandle(), Qt::LeftButton, {}, spot);
    QCOMPARE(g.width(), 545);
}

void TestGalleries::flashCycle()
{
    PickWheel g;
    PictureBox *face = box(g, QStringLiteral("Face"));
    QTimer *timer = g.flashTimer();
    QCOMPARE(timer->objectName(), QStringLiteral("Timer1"));
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));

    // After the long wait the face shows for a moment...
    g.flashStep();
    QVERIFY(face->isVisible());
    QCOMPARE(timer->interval(), 200);
    QVERIFY(timer->isActive());
    // ...and the timer's next tick hides it and waits long again.
    QTRY_VERIFY_WITH_TIMEOUT(!face->isVisible(), 5000);
    QCOMPARE(timer->interval(), 10000);

    // A wait of more than a second is long: the tick shows the face.
    timer->setInterval(1001);
    g.flashStep();
    QVERIFY(face->isVisible());
    QCOMPARE(timer->interval(), 200);
    // One second exactly counts as the short moment.
    timer->setInterval(1000);
    g.flashStep();
    QVERIFY(!face->isVisible());
    QCOMPARE(timer->interval(), 10000);
}

void TestGalleries::timerRunsOnlyWhileShowing()
{
    PickWheel g;
    QTimer *timer = g.flashTimer();
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QVERIFY(timer->isActive());
    g.flashStep(); // the face is showing when the wheel is chosen

    QTest::mouseClick(wheel(g, 2), Qt::LeftButton);
    QVERIFY(!timer->isActive());
    // The cycle stops where it was...
    QCOMPARE(timer->interval(), 200);
    // The gallery is hidden by now, so isVisible() would say nothing about the face; isVisibleTo()
    // shows that the choice did not hide it.
    QVERIFY(box(g, QStringLiteral("Face"))->isVisibleTo(&g));

    // ...and resumes there at the next showing.
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QVERIFY(timer->isActive());
    // Showing starts the timer but does not reset its interval, so the short wait that was cut off
    // is the one that runs.
    QCOMPARE(timer->interval(), 200);
}

void TestGalleries::closingChoosesNothing()
{
    PickTire tires;
    QSignalSpy tireSpy(&tires, &PickTire::tireChosen);
    tires.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tires));
    QVERIFY(tires.close());
    QVERIFY(!tires.isVisible());
    QCOMPARE(tires.result(), int(QDialog::Rejected));
    QCOMPARE(tireSpy.count(), 0);

    PickWheel wheels;
    QSignalSpy wheelSpy(&wheels, &PickWheel::wheelChosen);
    wheels.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheels));
    // Escape rejects a QDialog, so this covers the second way out beside close(). Neither way may
    // emit a choice.
    QTest::keyClick(&wheels, Qt::Key_Escape);
    QVERIFY(!wheels.isVisible());
    QCOMPARE(wheelSpy.count(), 0);
    QVERIFY(!wheels.flashTimer()->isActive());

    // Shown again after closing: the pictures are all still there.
    wheels.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheels));
    QTest::mouseClick(wheel(wheels, 0), Qt::LeftButton);
    QCOMPARE(wheelSpy.count(), 1);
}

void TestGalleries::accessibleNames()
{
    // Built before the galleries and, as a named local, destroyed after them, so the setting holds
    // for as long as they exist.
    const TestSupport::AccessibleIdsOn controlNames;  // each control's description is its name
    PickTire tires;
    PickWheel wheels;
    QCOMPARE(accessibleText(&tires, QAccessible::Description), QStringLiteral("PickTire"));
    QCOMPARE(accessibleText(&wheels, QAccessible::Description), QStringLiteral("PickWheel"));
    QCOMPARE(accessibleText(tireSide(tires, 3), QAccessible::Name), QStringLiteral("Tire style 3"));
    QCOMPARE(accessibleText(tireSide(tires, 3), QAccessible::Description), QStringLiteral("TireImage(3)"));
    QCOMPARE(accessibleText(tireFront(tires, 3), QAccessible::Description),
             QStringLiteral("TireTreadImage(3)"));
    // The front view's name only has to begin like that of its side view; the ending is left open.
    QVERIFY(accessibleText(tireFront(tires, 3), QAccessible::Name).startsWith(QStringLiteral("Tire style 3")));
    QCOMPARE(accessibleText(wheel(wheels, 5), QAccessible::Name), QStringLiteral("Wheel 5"));
    QCOMPARE(accessibleText(wheel(wheels, 5), QAccessible::Description), QStringLiteral("WheelImage(5)"));
    // The label and the face count as one spot, so they share a name and differ only in their
    // description.
    for (const QString &name : { QStringLiteral("Face"), QStringLiteral("Label1") }) {
        QWidget *w = wheels.findChild<QWidget *>(name);
        QCOMPARE(accessibleText(w, QAccessible::Name), QStringLiteral("Hidden face spot"));
        QCOMPARE(accessibleText(w, QAccessible::Description), name);
    }
}

// The macro creates the QApplication before the test object, so qApp can be used in
// initTestCase(). The include after it brings in the meta-object code that a Q_OBJECT class
// defined in a source file needs.
QTEST_MAIN(TestGalleries)
#include "tst_galleries.moc"
