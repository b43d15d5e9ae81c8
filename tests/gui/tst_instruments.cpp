// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsetup.h"
#include "instruments/dialgauge.h"
#include "instruments/graphicbutton.h"
#include "instruments/instrumentaccessibility.h"
#include "instruments/ledindicator.h"
#include "instruments/sevensegmentdisplay.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QMetaMethod>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace Rimwise;

namespace {

// NaN compares unequal even to itself, so tests that expect it use std::isnan() rather than a
// comparison.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The keys that press a lamp or a picture button (one click each) and keys
// that do not, as rows of "key" and "clicks".
void addPressingKeys()
{
    // Keys travel through the table as plain integers, and the tests turn them back into Qt::Key.
    // The rows serve both ledKeyboard() and buttonClicks(), so a change here alters what both
    // widgets must accept.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("A") << int(Qt::Key_A) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
}

// grab() renders the widget into a pixmap of its own, independent of what the screen shows.
// Converting to one fixed format lets two snapshots be compared pixel for pixel, and this one
// keeps the alpha channel that dialFaceFollowsSettings() reads.
QImage snapshot(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Each channel must lie within the tolerance on its own; differences are not added up. Alpha is
// ignored, so a transparent pixel can match if its colour channels do.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Gives the colour as #AARRGGBB for a failure message, so that a failed check shows which colour
// was really painted.
QByteArray describe(const QColor &c)
{
    return c.name(QColor::HexArgb).toLatin1();
}

// Visits every pixel, so the result depends on the widget's size. Tests use it either to show that
// a colour is absent, with a count of zero, or to compare areas roughly.
int countNear(const QImage &image, const QColor &color, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), color, tolerance))
                ++count;
    return count;
}

// Accessibility events, recorded while a test listens for them.
struct RecordedEvent
{
    QAccessible::Event type;
    QObject *object;
    // Stays an invalid QVariant for events other than a value change.
    QVariant value;
    // True when the event says that the checked state changed. It does not tell whether the lamp
    // is now lit.
    bool checkedChanged;
};
// Kept at file level because recordEvent() is a plain function and has no object of its own to
// write to. The list outlives each recorder and is emptied when the next one is made.
std::vector<RecordedEvent> recordedEvents;

void recordEvent(QAccessibleEvent *event)
{
    // Copies the parts that the tests need instead of keeping the event pointer, since an event
    // need not outlive the call that delivers it.
    RecordedEvent r{event->type(), event->object(), QVariant(), false};
    // The type decides which subclass the event is, so each cast is made only after its type has
    // been checked.
    if (event->type() == QAccessible::ValueChanged)
        r.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    if (event->type() == QAccessible::StateChanged)
        r.checkedChanged = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
    recordedEvents.push_back(r);
}

// Listens to accessibility events for the lifetime of the object.
class EventRecorder
{
public:
    // Only one recorder may exist at a time: a second would empty the shared list and, on its
    // destruction, remove the listener for both. The tests therefore keep each one in a block of
    // its own.
    EventRecorder()
    {
        recordedEvents.clear();
        // Qt drops events while no assistive technology listens (always so
        // on the offscreen platform); the instruments' own listener sees them.
        setInstrumentEventListener(recordEvent);
    }
    ~EventRecorder() { setInstrumentEventListener(nullptr); }

    // Picks out the events of one object and one type, in the order they arrived. Events from
    // other widgets or of other types do not disturb the counts.
    static std::vector<RecordedEvent> of(QObject *object, QAccessible::Event type)
    {
        std::vector<RecordedEvent> found;
        for (const RecordedEvent &e : recordedEvents)
            if (e.object == object && e.type == type)
                found.push_back(e);
        return found;
    }
};

// One spy per signal a widget has, to show that it emits none at all.
std::vector<std::unique_ptr<QSignalSpy>> spyOnEverySignal(QObject *object)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The meta-object also lists inherited methods, and the loop starts at index 0, so the signals
    // of QWidget and QObject are watched along with the widget's own.
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.access() == QMetaMethod::Public)
            spies.push_back(std::make_unique<QSignalSpy>(object, method));
    }
    return spies;
}

// A shown window holding one instrument at its size in the main window.
template <typename Widget>
struct Shown
{
    // The window is 20 pixels larger each way and the instrument sits at (10, 10), which leaves a
    // margin of 10 all round. The geometry is set by hand, without a layout, so the instrument
    // gets exactly the requested size. show() does not wait: a test that needs the window on
    // screen waits for it itself.
    explicit Shown(const QSize &size)
    {
        window.resize(size + QSize(20, 20));
        widget = new Widget(&window);
        widget->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
    }
    // Held by value, the window is destroyed with this object and deletes its children.
    QWidget window;
    // Owned by the window as its child, so tests must not delete it or use it after this object is
    // gone.
    Widget *widget = nullptr;
};

// Needs a running QApplication, as every QPixmap does. An even colour lets a test read single
// pixels to find where the picture's edges fall.
QPixmap solidPicture(const QSize &size, const QColor &color)
{
    QPixmap p(size);
    p.fill(color);
    return p;
}

} // namespace

// Each group of slots covers one instrument. A slot whose name ends in _data fills the table for
// the test of the same name, and Qt Test then runs that test once for every row.
class TestInstruments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // LedIndicator
    void ledDefaultsAndProperties();
    void ledPaintsLitAndDark_data();
    void ledPaintsLitAndDark();
    void ledInactiveColourChoice();
    void ledLampsAlikeShareTheirLook();
    void ledProgrammaticChangeEmitsNothing();
    void ledUserClickEmitsOnce();
    void ledKeyboard_data();
    void ledKeyboard();
    void ledHiddenOrDisabledIgnoresClicks();
    void ledShowsFocus();
    void ledAccessibility();

    // SevenSegmentDisplay
    void sevenSegmentDefaultsAndProperties();
    void sevenSegmentGlyphs_data();
    void sevenSegmentGlyphs();
    void sevenSegmentDigitTable();
    void sevenSegmentGeometryTable();
    void sevenSegmentPaints();
    void sevenSegmentAccessibility();

    // DialGauge
    void dialDefaultsAndProperties();
    void dialNeedleAngle_data();
    void dialNeedleAngle();
    void dialScaleSteps_data();
    void dialScaleSteps();
    void dialReadsBackExactly_data();
    void dialReadsBackExactly();
    void dialFaceFollowsSettings();
    void dialFaceKeptUntilItChanges();
    void dialFaceDrawnAheadIsTheFacePainted_data();
    void dialFaceDrawnAheadIsTheFacePainted();
    void dialNeedlePinned();
    void dialAccessibility();
    void dialNoteBesideTheFace();

    // GraphicButton
    void buttonDefaultsAndProperties();
    void buttonPaintsPictures();
    void buttonWritesItsCaption();
    void buttonClicks_data();
    void buttonClicks();
    void buttonShowsFocus();
    void buttonAccessibility();
};

void TestInstruments::initTestCase()
{
    setUpApplication(*qApp);
}

// ---- LedIndicator ---------------------------------------------------------

void TestInstruments::ledDefaultsAndProperties()
{
    // Neither shown nor given a parent: defaults and properties must work before the lamp is ever
    // painted.
    LedIndicator lamp;
    QCOMPARE(lamp.isActive(), false);
    QCOMPARE(lamp.activeColor(), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(lamp.inactiveColor(), QColor(0x40, 0x00, 0x00));
    QCOMPARE(lamp.autoInactiveColor(), false);
    QCOMPARE(lamp.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(lamp.sizeHint(), QSize(15, 15));

    // The window may set the design values through the property system.
    QVERIFY(lamp.setProperty("Active", true));
    QVERIFY(lamp.setProperty("ActiveColor", QColor(0xFF, 0x80, 0x00)));
    QVERIFY(lamp.setProperty("InactiveColor", QColor(0x10, 0x20, 0x30)));
    QVERIFY(lamp.setProperty("AutoInactiveColor", true));
    QCOMPARE(lamp.property("Active").toBool(), true);
    QCOMPARE(lamp.activeColor(), QColor(0xFF, 0x80, 0x00));
    QCOMPARE(lamp.inactiveColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(lamp.property("AutoInactiveColor").toBool(), true);
    // With the automatic choice on, the colour in effect comes from ActiveColor, although
    // InactiveColor has just been set and still reads back unchanged.
    QCOMPARE(lamp.effectiveInactiveColor(), LedIndicator::derivedInactiveColor(QColor(0xFF, 0x80, 0x00)));
}

void TestInstruments::ledPaintsLitAndDark_data()
{
    // The dark colour is the same for all rows and is set in the test itself, so only the lit
    // colour varies.
    QTest::addColumn<QColor>("activeColor");
    QTest::newRow("red (passenger, highway)") << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("orange (light truck, traction)") << QColor(0xFF, 0x80, 0x00);
    QTest::newRow("yellow (flotation)") << QColor(0xFF, 0xFF, 0x00);
}

void TestInstruments::ledPaintsLitAndDark()
{
    QFETCH(QColor, activeColor);
    Shown<LedIndicator> shown(QSize(15, 15));
    LedIndicator &lamp = *shown.widget;
    lamp.setActiveColor(activeColor);
    lamp.setInactiveColor(QColor(0x40, 0x00, 0x00));

    const QImage dark = snapshot(lamp);
    lamp.setActive(true);
    const QImage lit = snapshot(lamp);
    QVERIFY(dark != lit);

    // In a lamp of 15 x 15 pixels the coordinates run from 0 to 14, so (7, 7) is the exact middle.
    const QColor litCentre = lit.pixelColor(7, 7);
    const QColor darkCentre = dark.pixelColor(7, 7);
    // The tolerance leaves room for shading: the centre has to be recognisably the lamp's colour,
    // not the bare value.
    QVERIFY2(near(litCentre, activeColor, 12), describe(litCentre));
    QVERIFY2(near(darkCentre, QColor(0x40, 0x00, 0x00), 12), describe(darkCentre));

    // Lit, the glow spills over the bezel: its edge takes on the lamp's colour.
    const auto distance = [&activeColor](const QColor &c) {
        return qAbs(c.red() - activeColor.red()) + qAbs(c.green() - activeColor.green())
            + qAbs(c.blue() - activeColor.blue());
    };
    QVERIFY(distance(lit.pixelColor(1, 7)) < distance(dark.pixelColor(1, 7)));

    // Dark again: exactly the dark lamp.
    lamp.setActive(false);
    // An exact comparison, without tolerance: nothing of the glow may remain once the lamp has
    // been lit and put out again.
    QCOMPARE(snapshot(lamp), dark);
}

void TestInstruments::ledInactiveColourChoice()
{
    Shown<LedIndicator> shown(QSize(15, 15));
    LedIndicator &lamp = *shown.widget;
    const QColor active(0xFF, 0xFF, 0x00);
    const QColor inactive(0x00, 0x30, 0x60);
    lamp.setActiveColor(active);
    lamp.setInactiveColor(inactive);

    // Off: the inactive colour is used unchanged.
    QVERIFY2(near(snapshot(lamp).pixelColor(7, 7), inactive, 10), describe(snapshot(lamp).pixelColor(7, 7)));

    // On: derived from the lit colour, whatever InactiveColor says.
    const QColor derived = LedIndicator::derivedInactiveColor(active);
    // The derived colour must be far from the chosen one. Otherwise the pixel checks below could
    // pass whichever of the two was painted.
    QVERIFY(!near(derived, inactive, 40));
    // The derived colour is a darker shade of the lit one: lower in brightness, with the hue
    // unchanged.
    QVERIFY(derived.value() < active.value());
    QCOMPARE(derived.hue(), active.hue());
    lamp.setAutoInactiveColor(true);
    QCOMPARE(lamp.effectiveInactiveColor(), derived);
    QVERIFY2(near(snapshot(lamp).pixelColor(7, 7), derived, 10), describe(snapshot(lamp).pixelColor(7, 7)));
    // While the automatic choice is on, this colour is stored but must not show. The last step of
    // the test relies on its having been kept.
    lamp.setInactiveColor(QColor(0x00, 0xFF, 0x00));
    QVERIFY2(near(snapshot(lamp).pixelColor(7, 7), derived, 10), describe(snapshot(lamp).pixelColor(7, 7)));

    // Back off: a colour changed meanwhile is shown at once, not a stale lamp.
    lamp.setAutoInactiveColor(false);
    QVERIFY2(near(snapshot(lamp).pixelColor(7, 7), QColor(0x00, 0xFF, 0x00), 10),
             describe(snapshot(lamp).pixelColor(7, 7)));
}

void TestInstruments::ledLampsAlikeShareTheirLook()
{
    // Lamps of one size are drawn once for each colour and state: a lamp
    // drawn after another of a different colour shows its own colour.
    const QColor red(0xFF, 0x00, 0x00);
    const QColor yellow(0xFF, 0xFF, 0x00);
    // Three lamps of one size, two of them red, so that the yellow one is drawn between them and
    // the third can be compared with the first.
    Shown<LedIndicator> first(QSize(15, 15));
    Shown<LedIndicator> second(QSize(15, 15));
    Shown<LedIndicator> third(QSize(15, 15));
    first.widget->setActiveColor(red);
    second.widget->setActiveColor(yellow);
    third.widget->setActiveColor(red);
    for (const auto *shown : {&first, &second, &third})
        shown->widget->setActive(true);
    const QImage redLamp = snapshot(*first.widget);
    const QImage yellowLamp = snapshot(*second.widget);
    QVERIFY2(near(redLamp.pixelColor(7, 7), red, 12), describe(redLamp.pixelColor(7, 7)));
    QVERIFY2(near(yellowLamp.pixelColor(7, 7), yellow, 12), describe(yellowLamp.pixelColor(7, 7)));
    // The third lamp is drawn after the yellow one and must still match the first red lamp in
    // every pixel.
    QCOMPARE(snapshot(*third.widget), redLamp);

    // Dark, each shows its own dark colour.
    const QColor blue(0x00, 0x30, 0x60);
    const QColor green(0x00, 0x60, 0x00);
    // The lamps go dark before their dark colours change, so each new colour has to replace a look
    // that may already have been drawn for the old one.
    first.widget->setActive(false);
    second.widget->setActive(false);
    first.widget->setInactiveColor(blue);
    second.widget->setInactiveColor(green);
    QVERIFY2(near(snapshot(*first.widget).pixelColor(7, 7), blue, 10), "first");
    QVERIFY2(near(snapshot(*second.widget).pixelColor(7, 7), green, 10), "second");
    // And one of another size is drawn at its own size.
    Shown<LedIndicator> larger(QSize(21, 21));
    larger.widget->setActiveColor(red);
    larger.widget->setActive(true);
    const QImage largerLamp = snapshot(*larger.widget);
    QCOMPARE(largerLamp.size(), QSize(21, 21));
    // In a lamp of 21 x 21 pixels the middle lies at (10, 10).
    QVERIFY2(near(largerLamp.pixelColor(10, 10), red, 12), describe(largerLamp.pixelColor(10, 10)));
}

void TestInstruments::ledProgrammaticChangeEmitsNothing()
{
    Shown<LedIndicator> shown(QSize(15, 15));
    LedIndicator &lamp = *shown.widget;
    // The spies are set up before the first change, so anything emitted by the steps below is
    // counted.
    const auto spies = spyOnEverySignal(&lamp);
    QVERIFY(spies.size() >= 2); // clicked() among them

    // The steps cover a real change, a repeated one without effect, the property system, colours
    // and a hidden lamp. Setting a state from code must stay silent, or a window that sets lamps
    // while handling a click would trigger itself again.
    lamp.setActive(true);
    lamp.setActive(true);
    lamp.setActive(false);
    lamp.setProperty("Active", true);
    lamp.setActiveColor(Qt::green);
    lamp.setAutoInactiveColor(true);
    lamp.hide();
    lamp.setActive(false);
    QCOMPARE(lamp.isActive(), false); // a hidden lamp keeps and takes its state
    lamp.show();

    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
}

void TestInstruments::ledUserClickEmitsOnce()
{
    Shown<LedIndicator> shown(QSize(15, 15));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    LedIndicator &lamp = *shown.widget;
    QSignalSpy clicked(&lamp, &LedIndicator::clicked);

    // Without a position, QTest clicks the middle of the widget.
    QTest::mouseClick(&lamp, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The lamp does not change itself: the window's handler sets the states.
    QCOMPARE(lamp.isActive(), false);

    // Lit beforehand, so the click can show that it does not put the lamp out, just as the first
    // did not light it.
    lamp.setActive(true);
    QTest::mouseClick(&lamp, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(lamp.isActive(), true);

    // Pressed inside, released outside: no click. Another button: no click.
    QTest::mousePress(&lamp, Qt::LeftButton, {}, QPoint(7, 7));
    // The position is relative to the lamp, which ends at 14, so (40, 40) is well outside it.
    QTest::mouseRelease(&lamp, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseClick(&lamp, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);
}

void TestInstruments::ledKeyboard_data()
{
    addPressingKeys();
}

void TestInstruments::ledKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, clicks);
    Shown<LedIndicator> shown(QSize(15, 15));
    LedIndicator &lamp = *shown.widget;
    QSignalSpy clicked(&lamp, &LedIndicator::clicked);
    // Sent straight to the lamp, so the test needs neither the focus nor an active window.
    QTest::keyClick(&lamp, Qt::Key(key));
    QCOMPARE(clicked.count(), clicks);
    // Held down, the key repeats: still one click.
    QTest::keyPress(&lamp, Qt::Key(key));
    // The last argument marks the event as an automatic repeat. It is built by hand because
    // QTest's key functions send only ordinary presses and releases.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&lamp, &repeat);
    QTest::keyRelease(&lamp, Qt::Key(key));
    // One stroke from keyClick() and one held stroke make two in all: 2 for a pressing key, 0 for
    // the others. Counting the repeat as well would give 3.
    QCOMPARE(clicked.count(), 2 * clicks);
    QCOMPARE(lamp.isActive(), false);
}

void TestInstruments::ledHiddenOrDisabledIgnoresClicks()
{
    Shown<LedIndicator> shown(QSize(15, 15));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    LedIndicator &lamp = *shown.widget;
    QSignalSpy clicked(&lamp, &LedIndicator::clicked);

    // The events are addressed to the lamp itself, so the test asks that a hidden lamp reacts to
    // neither mouse nor key.
    lamp.hide();
    QTest::mouseClick(&lamp, Qt::LeftButton);
    QTest::keyClick(&lamp, Qt::Key_Space);
    QCOMPARE(clicked.count(), 0);

    // Pressed, then hidden before the release: no click either.
    lamp.show();
    QTest::mousePress(&lamp, Qt::LeftButton);
    // The lamp is visible again when the release arrives, so hiding must have made it forget the
    // press. Checking visibility at the release alone would not be enough.
    lamp.hide();
    lamp.show();
    QTest::mouseRelease(&lamp, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);

    lamp.setEnabled(false);
    QTest::mouseClick(&lamp, Qt::LeftButton);
    QTest::keyClick(&lamp, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);

    // One click that does count shows that the lamp and the spy still work, so the zeros above
    // were not due to a broken setup.
    lamp.setEnabled(true);
    QTest::mouseClick(&lamp, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestInstruments::ledShowsFocus()
{
    Shown<LedIndicator> shown(QSize(15, 15));
    // A second widget is needed to take the focus, so that the lamp can be drawn once without it.
    auto *other = new LedIndicator(&shown.window);
    other->setGeometry(40, 10, 15, 15);
    // The window is already visible, and a child added after that stays hidden until it is shown
    // itself.
    other->show();
    // A widget has the focus only while its window is the active one, so activation must be
    // complete before hasFocus() is checked.
    QApplication::setActiveWindow(&shown.window);
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    LedIndicator &lamp = *shown.widget;

    // Moves the focus away first, because the lamp may have received it when the window was
    // activated.
    other->setFocus();
    QVERIFY(!lamp.hasFocus());
    const QImage unfocused = snapshot(lamp);
    lamp.setFocus();
    QVERIFY(lamp.hasFocus());
    QVERIFY(snapshot(lamp) != unfocused);
}

void TestInstruments::ledAccessibility()
{
    Shown<LedIndicator> shown(QSize(15, 15));
    LedIndicator &lamp = *shown.widget;
    lamp.setAccessibleName(QStringLiteral("Original tire is a passenger tire"));
    lamp.setAccessibleDescription(QStringLiteral("OldP"));

    // Qt owns and keeps the interface for the widget's lifetime. The same pointer is therefore
    // used through the whole test and is not deleted, and it must report later changes.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&lamp);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    // Besides being a check box, the lamp offers its state as a number from 0 to 1, so a reader
    // can use either form.
    QVERIFY(iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(iface->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 1);

    {
        // The block limits how long events are recorded: the listener is removed at its closing
        // brace.
        EventRecorder recorder;
        lamp.setActive(true);
        lamp.setActive(true); // unchanged: nothing more
        const auto states = EventRecorder::of(&lamp, QAccessible::StateChanged);
        // Two calls with the same state give one event of each kind, because the second changes
        // nothing.
        QCOMPARE(states.size(), std::size_t(1));
        QVERIFY(states.front().checkedChanged);
        const auto values = EventRecorder::of(&lamp, QAccessible::ValueChanged);
        QCOMPARE(values.size(), std::size_t(1));
        QCOMPARE(values.front().value.toInt(), 1);
    }
    QVERIFY(iface->state().checked);
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1"));
    // The name stays the one the window gave, whatever the state.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Original tire is a passenger tire"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("OldP"));

    // Pressing it from assistive technology is a user's click.
    QSignalSpy clicked(&lamp, &LedIndicator::clicked);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Here the click is counted at once, unlike for the picture button in buttonAccessibility(),
    // where it comes a moment later.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    // Writing the value from outside changes nothing.
    iface->valueInterface()->setCurrentValue(0);
    QCOMPARE(lamp.isActive(), true);
    QCOMPARE(clicked.count(), 1);
}

// ---- SevenSegmentDisplay --------------------------------------------------

void TestInstruments::sevenSegmentDefaultsAndProperties()
{
    SevenSegmentDisplay display;
    QCOMPARE(display.value(), 0);
    QCOMPARE(display.segmentColor(), QColor(0xFF, 0x80, 0x80));
    QCOMPARE(display.segmentOffColor(), QColor(0x00, 0x40, 0x00));
    QCOMPARE(display.digitCount(), 3);
    QCOMPARE(display.showSign(), false);
    QCOMPARE(display.sizeHint(), QSize(52, 28));

    // As with the lamp, a true result proves that the property is declared under exactly this
    // name.
    QVERIFY(display.setProperty("Value", 65));
    QVERIFY(display.setProperty("DigitCount", 4));
    QVERIFY(display.setProperty("ShowSign", true));
    QVERIFY(display.setProperty("SegmentColor", QColor(Qt::green)));
    QVERIFY(display.setProperty("SegmentOffColor", QColor(Qt::blue)));
    QCOMPARE(display.property("Value").toInt(), 65);
    QCOMPARE(display.digitCount(), 4);
    QCOMPARE(display.showSign(), true);
    QCOMPARE(display.segmentColor(), QColor(Qt::green));
    QCOMPARE(display.segmentOffColor(), QColor(Qt::blue));

    // A count outside the limits is moved to the nearest limit rather than refused: 0 becomes the
    // minimum and 40 the maximum.
    display.setDigitCount(0);
    QCOMPARE(display.digitCount(), SevenSegmentDisplay::MinimumDigitCount);
    display.setDigitCount(40);
    QCOMPARE(display.digitCount(), SevenSegmentDisplay::MaximumDigitCount);

    // Value keeps what was written, even beyond what the digits can show.
    display.setDigitCount(3);
    display.setValue(123456);
    QCOMPARE(display.value(), 123456);
}

void TestInstruments::sevenSegmentGlyphs_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("showSign");
    QTest::addColumn<QString>("expected");

    // The extreme values matter because the smallest int has no positive counterpart in an int, so
    // simply negating it to get its digits would overflow.
    const int intMin = std::numeric_limits<int>::min();
    const int intMax = std::numeric_limits<int>::max();
    QTest::newRow("65, right-aligned") << 65 << 3 << false << QStringLiteral(" 65");
    QTest::newRow("zero") << 0 << 3 << false << QStringLiteral("  0");
    QTest::newRow("largest that fits") << 999 << 3 << false << QStringLiteral("999");
    QTest::newRow("one too many digits") << 1000 << 3 << false << QStringLiteral("---");
    QTest::newRow("far too many digits") << 123456 << 3 << false << QStringLiteral("---");
    // Without a sign position the minus uses a digit place, directly before the number. Three
    // places thus reach down to -99, and -100 already overflows.
    QTest::newRow("negative, minus in a digit place") << -5 << 3 << false << QStringLiteral(" -5");
    QTest::newRow("negative filling all places") << -99 << 3 << false << QStringLiteral("-99");
    QTest::newRow("negative too long") << -100 << 3 << false << QStringLiteral("---");
    QTest::newRow("sign position, positive") << 65 << 3 << true << QStringLiteral("  65");
    // With a sign position the text is one place longer and the minus stays at the far left, apart
    // from the right-aligned digits: "- 65" rather than " -65".
    QTest::newRow("sign position, negative") << -65 << 3 << true << QStringLiteral("- 65");
    QTest::newRow("sign position, full") << -999 << 3 << true << QStringLiteral("-999");
    // On overflow the dashes fill the digit places only. The sign place still tells the sign:
    // blank here, a minus in the row below.
    QTest::newRow("sign position, overflow") << 1000 << 3 << true << QStringLiteral(" ---");
    QTest::newRow("sign position, negative overflow") << -1000 << 3 << true << QStringLiteral("----");
    QTest::newRow("one digit") << 7 << 1 << false << QStringLiteral("7");
    // A count of 0 is raised to the minimum before the digits are laid out, so one place remains.
    QTest::newRow("digit count clamped up") << 7 << 0 << false << QStringLiteral("7");
    // -1 needs two places and has one, so the bar shown is the overflow dash.
    QTest::newRow("one digit, negative") << -1 << 1 << false << QStringLiteral("-");
    QTest::newRow("largest int") << intMax << 10 << false << QStringLiteral("2147483647");
    QTest::newRow("smallest int, sign position") << intMin << 10 << true << QStringLiteral("-2147483648");
    // The number needs ten digits and a minus, eleven places in all. The row above fits only
    // because the sign has a place of its own.
    QTest::newRow("smallest int, no sign position") << intMin << 10 << false << QStringLiteral("----------");
}

void TestInstruments::sevenSegmentGlyphs()
{
    QFETCH(int, value);
    QFETCH(int, digits);
    QFETCH(bool, showSign);
    QFETCH(QString, expected);
    // Calls the static function directly, so the text can be checked without a widget or any
    // painting.
    QCOMPARE(SevenSegmentDisplay::glyphs(value, digits, showSign), expected);
}

void TestInstruments::sevenSegmentDigitTable()
{
    using S = SevenSegmentDisplay;
    // 8 lights all seven segments, one bit each, which gives the full mask 0x7F.
    QCOMPARE(S::segmentsFor(QLatin1Char('8')), unsigned(0x7F));
    QCOMPARE(S::segmentsFor(QLatin1Char('1')), unsigned(S::SegmentB | S::SegmentC));
    QCOMPARE(S::segmentsFor(QLatin1Char('7')), unsigned(S::SegmentA | S::SegmentB | S::SegmentC));
    // 0 is 8 without the middle bar, G. The minus below is that bar alone.
    QCOMPARE(S::segmentsFor(QLatin1Char('0')), unsigned(0x7F & ~S::SegmentG));
    QCOMPARE(S::segmentsFor(QLatin1Char('4')), unsigned(S::SegmentB | S::SegmentC | S::SegmentF | S::SegmentG));
    QCOMPARE(S::segmentsFor(QLatin1Char('2')),
             unsigned(S::SegmentA | S::SegmentB | S::SegmentD | S::SegmentE | S::SegmentG));
    QCOMPARE(S::segmentsFor(QLatin1Char('5')),
             unsigned(S::SegmentA | S::SegmentC | S::SegmentD | S::SegmentF | S::SegmentG));
    QCOMPARE(S::segmentsFor(QLatin1Char('-')), unsigned(S::SegmentG));
    QCOMPARE(S::segmentsFor(QLatin1Char(' ')), 0u);
    // A character without a pattern gives a blank place, the same as a space.
    QCOMPARE(S::segmentsFor(QLatin1Char('x')), 0u);

    // Lit segments per digit, as on every calculator; and no two digits alike.
    const int litCount[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    // Collects the masks already met, so that two digits with the same pattern are caught even
    // when their numbers of lit segments are right.
    QSet<unsigned> seen;
    for (int d = 0; d < 10; ++d) {
        const unsigned mask = S::segmentsFor(QChar(u'0' + d));
        QCOMPARE(qPopulationCount(mask), uint(litCount[d]));
        QVERIFY(!seen.contains(mask));
        seen.insert(mask);
    }
}

void TestInstruments::sevenSegmentGeometryTable()
{
    using S = SevenSegmentDisplay;
    // Where each lettered segment lies in the upright cell.
    const QPointF centres[S::SegmentCount] = {
        {5, 1}, {9, 5}, {9, 13}, {5, 17}, {1, 13}, {1, 5}, {5, 9},
    };
    const QRectF cell(0, 0, S::CellWidth, S::CellHeight);
    std::vector<QPainterPath> paths;
    for (int i = 0; i < S::SegmentCount; ++i) {
        const QPolygonF outline = S::segmentOutline(i);
        // Each segment is a bar with six corners.
        QCOMPARE(outline.size(), 6);
        const QRectF box = outline.boundingRect();
        QVERIFY2(cell.contains(box), qPrintable(QString::number(i)));
        QVERIFY(qAbs(box.center().x() - centres[i].x()) < 0.01);
        QVERIFY(qAbs(box.center().y() - centres[i].y()) < 0.01);
        // A minimum area, so that an outline shrunk to a line or a point cannot pass by having its
        // centre in the right place.
        QVERIFY(box.width() * box.height() > 5.0);
        QPainterPath path;
        path.addPolygon(outline);
        path.closeSubpath();
        paths.push_back(path);
    }
    // Neighbouring segments never touch: each stands out on its own.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j)
            QVERIFY2(!paths[i].intersects(paths[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
    // An index outside the table, below or above, gives an empty outline rather than reading
    // beyond it.
    QVERIFY(S::segmentOutline(-1).isEmpty());
    QVERIFY(S::segmentOutline(S::SegmentCount).isEmpty());
}

void TestInstruments::sevenSegmentPaints()
{
    Shown<SevenSegmentDisplay> shown(QSize(52, 28));
    SevenSegmentDisplay &display = *shown.widget;
    const QColor on(0xFF, 0x80, 0x80);
    const QColor off(0x00, 0x40, 0x00);

    // The four pictures are taken first and compared afterwards, so each value has to be painted
    // afresh over the one before.
    display.setValue(888);
    const QImage eights = snapshot(display);
    display.setValue(1000); // overflow: middle bars only
    const QImage dashes = snapshot(display);
    display.setValue(65);
    const QImage speed = snapshot(display);
    display.setValue(66);
    const QImage other = snapshot(display);

    const int litEights = countNear(eights, on, 6);
    const int litDashes = countNear(dashes, on, 6);
    QVERIFY2(litDashes > 6, qPrintable(QString::number(litDashes)));
    // Three eights light 21 segments and three dashes only 3. The test asks for more than three
    // times the area, not seven, since bars differ in length and their edges are blended.
    QVERIFY2(litEights > 3 * litDashes, qPrintable(QStringLiteral("%1 %2").arg(litEights).arg(litDashes)));
    // Unlit segments are drawn too, in their own colour (lightened a little by
    // the reflection on the glass); all eights leave none.
    QCOMPARE(countNear(eights, off, 24), 0);
    // Three dashes leave 18 segments unlit, six in each place, so the dark colour must cover far
    // more than the lit bars do.
    QVERIFY(countNear(dashes, off, 24) > 3 * litDashes);
    // 65 and 66 differ in a single segment of the last digit, which is the smallest difference the
    // display has to show.
    QVERIFY(speed != other);
    // Black-ish glass behind the digits, in the middle between two cells.
    QVERIFY(countNear(speed, QColor(0x0A, 0x0A, 0x0A), 10) > 200);

    display.setSegmentColor(QColor(0x00, 0xFF, 0xFF));
    const QImage recoloured = snapshot(display);
    // No pixel may keep the old colour, which would happen if segments drawn earlier were reused
    // after the change.
    QCOMPARE(countNear(recoloured, on, 6), 0);
    QVERIFY(countNear(recoloured, QColor(0x00, 0xFF, 0xFF), 6) > 0);
    display.setSegmentOffColor(QColor(0x00, 0x00, 0xFF));
    QCOMPARE(countNear(snapshot(display), off, 24), 0);

    display.setShowSign(true);
    display.setValue(-5);
    QVERIFY(snapshot(display) != recoloured);
}

void TestInstruments::sevenSegmentAccessibility()
{
    Shown<SevenSegmentDisplay> shown(QSize(52, 28));
    SevenSegmentDisplay &display = *shown.widget;
    display.setValue(65);
    // With no accessible name set, the tool tip serves as the name. A name given later must take
    // its place, as the checks below show.
    display.setToolTip(QStringLiteral("Speed indicated for Original tire"));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&display);
    QVERIFY(iface);
    QVERIFY(iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 65);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("65"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Speed indicated for Original tire"));
    display.setAccessibleName(QStringLiteral("Indicated speed"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Indicated speed"));
    // The limits follow what the places can show: with three digits the minus takes one of them,
    // so the lowest value is -99. A sign position frees that place and the limit becomes -999.
    QCOMPARE(iface->valueInterface()->minimumValue().toInt(), -99);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 999);
    display.setShowSign(true);
    QCOMPARE(iface->valueInterface()->minimumValue().toInt(), -999);

    {
        EventRecorder recorder;
        // 1234 does not fit three digits and is painted as dashes, yet the event must carry the
        // number itself. The repeated call changes nothing and must add no event.
        display.setValue(1234);
        display.setValue(1234);
        const auto values = EventRecorder::of(&display, QAccessible::ValueChanged);
        QCOMPARE(values.size(), std::size_t(1));
        QCOMPARE(values.front().value.toInt(), 1234);
    }
    // Beyond the digits, the value is still read in full.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1234"));
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 1234);
}

// ---- DialGauge ------------------------------------------------------------

void TestInstruments::dialDefaultsAndProperties()
{
    DialGauge gauge;
    QCOMPARE(gauge.value(), 0.0);
    QCOMPARE(gauge.minimum(), 0.0);
    QCOMPARE(gauge.maximum(), 100.0);
    QVERIFY(gauge.caption().isEmpty());
    QVERIFY(gauge.unit().isEmpty());
    QCOMPARE(gauge.backColor(), QColor(0, 0, 0));
    // NaN stands for no red zone. It needs isnan() because an ordinary comparison with NaN is
    // false.
    QVERIFY(std::isnan(gauge.redZoneStart()));
    QCOMPARE(gauge.sizeHint(), QSize(165, 135));

    QVERIFY(gauge.setProperty("Minimum", 0.0));
    QVERIFY(gauge.setProperty("Maximum", 130.0));
    QVERIFY(gauge.setProperty("Caption", QStringLiteral("Indicated")));
    QVERIFY(gauge.setProperty("Unit", QStringLiteral("MPH")));
    QVERIFY(gauge.setProperty("BackColor", QColor(16, 0, 0)));
    QVERIFY(gauge.setProperty("Value", 65.0));
    QCOMPARE(gauge.maximum(), 130.0);
    QCOMPARE(gauge.caption(), QStringLiteral("Indicated"));
    QCOMPARE(gauge.unit(), QStringLiteral("MPH"));
    QCOMPARE(gauge.backColor(), QColor(16, 0, 0));
    QCOMPARE(gauge.property("Value").toDouble(), 65.0);
}

void TestInstruments::dialNeedleAngle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("angle");

    // The needle sweeps 270 degrees, from -135 at the minimum to 135 at the maximum, with 0
    // straight up. The angle is -135 + 270 * (value - minimum) / (maximum - minimum): for 32.5 on
    // 0 to 130 that is -135 + 270 * 0.25 = -67.5.
    QTest::newRow("speedometer at 0") << 0.0 << 0.0 << 130.0 << -135.0;
    QTest::newRow("speedometer at 130") << 130.0 << 0.0 << 130.0 << 135.0;
    QTest::newRow("speedometer at 65, straight up") << 65.0 << 0.0 << 130.0 << 0.0;
    QTest::newRow("speedometer at 32.5") << 32.5 << 0.0 << 130.0 << -67.5;
    QTest::newRow("speedometer at 200, pinned") << 200.0 << 0.0 << 130.0 << 135.0;
    QTest::newRow("below the scale") << -10.0 << 0.0 << 130.0 << -135.0;
    QTest::newRow("tachometer at 2.5") << 2.5 << 0.0 << 10.0 << -67.5;
    QTest::newRow("tachometer at 3.3665") << 3.3665 << 0.0 << 10.0 << -135.0 + 270.0 * 0.33665;
    // The minimum must be subtracted from the value too: (75 - 50) / (100 - 50) is one half, hence
    // straight up.
    QTest::newRow("scale not from zero") << 75.0 << 50.0 << 100.0 << 0.0;
    QTest::newRow("NaN rests at the start") << NaN << 0.0 << 130.0 << -135.0;
    QTest::newRow("infinity pinned at the end") << Inf << 0.0 << 130.0 << 135.0;
    QTest::newRow("minus infinity at the start") << -Inf << 0.0 << 130.0 << -135.0;
    // An empty scale has a span of 0, which must not be divided by. This and the other unusable
    // scales all rest the needle at the start.
    QTest::newRow("empty scale") << 5.0 << 10.0 << 10.0 << -135.0;
    QTest::newRow("reversed scale") << 5.0 << 10.0 << 0.0 << -135.0;
    QTest::newRow("NaN scale") << 5.0 << NaN << 10.0 << -135.0;
    QTest::newRow("endless scale") << 5.0 << 0.0 << Inf << -135.0;
    // Both ends are finite, but their difference, 3.4e308, exceeds the largest double and becomes
    // infinity. Checking the ends alone would miss this.
    QTest::newRow("scale too wide for a double") << 0.0 << -1.7e308 << 1.7e308 << -135.0;
}

void TestInstruments::dialNeedleAngle()
{
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, angle);
    const double result = DialGauge::needleAngle(value, minimum, maximum);
    // Whatever goes in, including NaN and infinity, the angle must be one that can be painted.
    QVERIFY(std::isfinite(result));
    QVERIFY2(qAbs(result - angle) < 1e-9, qPrintable(QString::number(result, 'g', 17)));
}

void TestInstruments::dialScaleSteps_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("major");
    QTest::addColumn<int>("divisions");

    // At most ten major steps may fit. 130 / 10 = 13 is rounded up to 20, and a step of 20 is
    // split into 4 parts of 5. In the same way 300 / 10 = 30 becomes 50, in 5 parts of 10.
    QTest::newRow("speedometer: 20s, quartered into 5s") << 0.0 << 130.0 << 20.0 << 4;
    QTest::newRow("tachometer: 1s, in fifths") << 0.0 << 10.0 << 1.0 << 5;
    QTest::newRow("0 to 100") << 0.0 << 100.0 << 10.0 << 5;
    QTest::newRow("0 to 1") << 0.0 << 1.0 << 0.1 << 5;
    QTest::newRow("0 to 300") << 0.0 << 300.0 << 50.0 << 5;
    QTest::newRow("-50 to 50") << -50.0 << 50.0 << 10.0 << 5;
    // A scale without a usable span gets step 0 and no divisions, so the drawing code has a value
    // it can test for.
    QTest::newRow("empty") << 3.0 << 3.0 << 0.0 << 0;
    QTest::newRow("reversed") << 10.0 << 0.0 << 0.0 << 0;
    QTest::newRow("endless") << 0.0 << Inf << 0.0 << 0;
}

void TestInstruments::dialScaleSteps()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, major);
    QFETCH(int, divisions);
    const double step = DialGauge::majorStep(minimum, maximum);
    // The tolerance grows with the step and is never below 1e-12, because steps such as 0.1 have
    // no exact binary form.
    QVERIFY2(qAbs(step - major) <= 1e-12 * qMax(1.0, major), qPrintable(QString::number(step, 'g', 17)));
    QCOMPARE(DialGauge::minorDivisions(step), divisions);
    // Skipped for unusable scales, whose step of 0 would be a division by zero.
    if (step > 0)
        QVERIFY((maximum - minimum) / step <= 10.0 + 1e-9);
}

void TestInstruments::dialReadsBackExactly_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("tachometer reading") << 3.3665123;
    QTest::newRow("beyond the scale") << 200.0;
    QTest::newRow("below the scale") << -12.5;
    // Equal to 0.0 in an ordinary comparison, so this row depends on the sign check in the test.
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("huge") << 1e300;
    QTest::newRow("smallest step") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("infinity") << Inf;
    QTest::newRow("NaN") << NaN;
}

void TestInstruments::dialReadsBackExactly()
{
    QFETCH(double, value);
    Shown<DialGauge> shown(QSize(165, 135));
    DialGauge &gauge = *shown.widget;
    gauge.setRange(0, 130);
    gauge.setValue(value);
    const auto same = [value](double read) {
        // Two NaN values count as the same here, and the sign bit is compared as well to tell -0.0
        // from 0.0. There is no tolerance: the gauge must not round or limit what it stores.
        return std::isnan(value) ? std::isnan(read) : (read == value && std::signbit(read) == std::signbit(value));
    };
    QVERIFY(same(gauge.value()));
    QVERIFY(same(gauge.property("Value").toDouble()));
    // Painting it is harmless, and what is read back is still the value written.
    QVERIFY(!snapshot(gauge).isNull());
    QVERIFY(same(gauge.value()));
}

// A note is drawn in its own area only, in its colour, and goes with an empty text.
void TestInstruments::dialNoteBesideTheFace()
{
    Shown<DialGauge> shown(QSize(165, 135));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    DialGauge &gauge = *shown.widget;
    gauge.setRange(0, 130);
    gauge.setValue(65);
    QCOMPARE(gauge.note(), QString());
    const QImage plain = snapshot(gauge);

    // The area spans x 112 to 161 and y 104 to 131, in the lower right corner of the gauge of 165
    // x 135.
    const QRect area(112, 104, 50, 28);
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    gauge.setNote(QStringLiteral("km/h"), area, QColor(0xD0, 0, 0), font);
    const QImage noted = snapshot(gauge);
    QCOMPARE(gauge.note(), QStringLiteral("km/h"));
    QCOMPARE(gauge.noteArea(), area);
    int changedInside = 0;
    int reddish = 0;
    // Goes over the whole gauge, not just the area, so that a single changed pixel outside it
    // fails the test.
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (noted.pixel(x, y) == plain.pixel(x, y))
                continue;
            QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ++changedInside;
            const QColor c = noted.pixelColor(x, y);
            // Loose limits on purpose: the edges of the letters are blended with the ground and do
            // not have the pure note colour.
            if (c.red() > 0x80 && c.green() < 0x60 && c.blue() < 0x60)
                ++reddish;
        }
    }
    QVERIFY(changedInside > 20);
    QVERIFY(reddish > 5);

    // An empty text takes the note away completely, and the gauge must again equal the picture
    // taken before it was set.
    gauge.setNote(QString(), QRect(), QColor(), QFont());
    QCOMPARE(snapshot(gauge), plain);
}

void TestInstruments::dialFaceFollowsSettings()
{
    Shown<DialGauge> shown(QSize(165, 135));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    DialGauge &gauge = *shown.widget;
    gauge.setRange(0, 130);
    gauge.setValue(65);

    // The round face sits centred in the smaller dimension; below the hub the
    // face shows BackColor itself. Corners beyond the bezel stay transparent.
    const QPoint belowHub(82, 67 + 40);
    for (const QColor &back : {QColor(0, 0, 0), QColor(16, 0, 0), QColor(0xC8, 0xD8, 0xF0)}) {
        gauge.setBackColor(back);
        const QImage image = snapshot(gauge);
        QVERIFY2(near(image.pixelColor(belowHub), back, 1), describe(image.pixelColor(belowHub)));
        // The face is at most 135 wide and centred in 165, so it covers roughly x 15 to 149.
        // Columns 2 and 162 lie outside it and must be transparent, while (82, 5), near the top,
        // must be opaque.
        QCOMPARE(image.pixelColor(2, 67).alpha(), 0);
        QCOMPARE(image.pixelColor(162, 67).alpha(), 0);
        QCOMPARE(image.pixelColor(82, 5).alpha(), 255);
    }

    gauge.setBackColor(QColor(0, 0, 0));
    const QImage plain = snapshot(gauge);
    gauge.setCaption(QStringLiteral("Indicated"));
    const QImage captioned = snapshot(gauge);
    // Each setting is compared with the picture taken just before it, so every one of them has to
    // cause a redraw by itself.
    QVERIFY(captioned != plain);
    gauge.setUnit(QStringLiteral("MPH"));
    const QImage withUnit = snapshot(gauge);
    QVERIFY(withUnit != captioned);
    gauge.setRange(0, 10);
    QVERIFY(snapshot(gauge) != withUnit);
    // On a scale of 0 to 10 this marks the part from 6 upwards in red.
    gauge.setRedZoneStart(6);
    const QImage redLine = snapshot(gauge);
    QVERIFY(countNear(redLine, QColor(0xD8, 0x18, 0x10), 20) > 20);

    // Another size redraws the face for it.
    gauge.resize(100, 100);
    const QImage small = snapshot(gauge);
    QCOMPARE(small.size(), QSize(100, 100));
    // The point lies 25 pixels below the new middle (50, 50), so the smaller face must have been
    // centred afresh.
    QVERIFY(near(small.pixelColor(50, 50 + 25), QColor(0, 0, 0), 1));
}

void TestInstruments::dialFaceKeptUntilItChanges()
{
    // A gauge keeps the face its first paint drew; a face setting or a size
    // changed afterwards shows exactly as on a gauge given it from the start.
    const auto setUp = [](DialGauge *gauge, const QColor &back) {
        // A focus ring on one gauge only would spoil the exact comparison of pictures.
        gauge->setFocusPolicy(Qt::NoFocus);  // no focus ring in either picture
        gauge->setRange(0, 130);
        gauge->setCaption(QStringLiteral("Indicated"));
        gauge->setUnit(QStringLiteral("MPH"));
        gauge->setBackColor(back);
    };
    const QColor light(0xC8, 0xD8, 0xF0);
    Shown<DialGauge> kept(QSize(165, 135));
    Shown<DialGauge> fresh(QSize(165, 135));
    // The two gauges differ only in their back colour until `kept` is given the light one after
    // its first paint.
    setUp(kept.widget, QColor(16, 0, 0));
    setUp(fresh.widget, light);
    QVERIFY(QTest::qWaitForWindowExposed(&kept.window));
    QVERIFY(QTest::qWaitForWindowExposed(&fresh.window));
    // The first snapshot makes the gauge paint, so from here on there is a face that could wrongly
    // be reused.
    const QImage first = snapshot(*kept.widget);

    // A new value moves the needle over the same face.
    kept.widget->setValue(100);
    const QImage moved = snapshot(*kept.widget);
    QVERIFY(moved != first);
    kept.widget->setValue(0);
    // The first picture was taken at the default value 0, so going back to 0 must restore it pixel
    // for pixel, with no trace of the needle at 100.
    QCOMPARE(snapshot(*kept.widget), first);

    kept.widget->setBackColor(light);
    QCOMPARE(snapshot(*kept.widget), snapshot(*fresh.widget));

    Shown<DialGauge> small(QSize(100, 100));
    setUp(small.widget, light);
    QVERIFY(QTest::qWaitForWindowExposed(&small.window));
    // Only the gauge is resized, not its window. The snapshot covers the gauge alone, so it can be
    // compared with one made at this size.
    kept.widget->resize(100, 100);
    QCOMPARE(snapshot(*kept.widget), snapshot(*small.widget));
}

void TestInstruments::dialFaceDrawnAheadIsTheFacePainted_data()
{
    // What happens to the first gauge between drawing its face ahead and its
    // first paint.
    QTest::addColumn<int>("change");
    QTest::newRow("nothing") << 0;
    QTest::newRow("back colour") << 1;
    QTest::newRow("caption") << 2;
    QTest::newRow("size") << 3;
}

void TestInstruments::dialFaceDrawnAheadIsTheFacePainted()
{
    // Two gauges have their faces drawn ahead in one batch, then are shown;
    // each must look exactly like a gauge given its final settings and size
    // and painted the ordinary way. A face drawn for settings or a size that
    // changed before the paint is not shown.
    QFETCH(int, change);
    struct Settings
    {
        double minimum, maximum, redZone;
        QString caption, unit;
        QColor back;
        double value;
    };
    // The two gauges differ in every setting, so a face handed to the wrong one would show. NaN
    // leaves the speedometer without a red zone.
    const Settings speedometer{10, 130, NaN, QStringLiteral("Indicated"), QStringLiteral("MPH"), QColor(0, 0, 0), 55};
    const Settings tachometer{0, 10, 7, QStringLiteral("RPM"), QStringLiteral("x 1000"), QColor(16, 0, 0), 3.5};
    const auto setUp = [](DialGauge *gauge, const Settings &s) {
        gauge->setFocusPolicy(Qt::NoFocus);
        gauge->setRange(s.minimum, s.maximum);
        gauge->setRedZoneStart(s.redZone);
        gauge->setCaption(s.caption);
        gauge->setUnit(s.unit);
        gauge->setBackColor(s.back);
        gauge->setValue(s.value);
    };
    // Describes the first gauge as it should finally look. Each row alters one thing, and the
    // reference gauge below is built from the same values.
    Settings changed = speedometer;
    QSize changedSize(165, 135);
    if (change == 1)
        changed.back = QColor(0xC8, 0xD8, 0xF0);
    else if (change == 2)
        changed.caption = QStringLiteral("Actual");
    else if (change == 3)
        changedSize = QSize(120, 110);

    // The window stays hidden while the faces are drawn ahead, so no paint can use them up before
    // the checks.
    QWidget window;
    window.resize(400, 200);
    auto *first = new DialGauge(&window);
    first->setGeometry(10, 10, 165, 135);
    setUp(first, speedometer);
    auto *second = new DialGauge(&window);
    second->setGeometry(200, 10, 165, 135);
    setUp(second, tachometer);
    QVERIFY(!first->hasFaceAhead());
    DialGauge::drawFacesAhead({first, second});
    QVERIFY(first->hasFaceAhead());
    QVERIFY(second->hasFaceAhead());
    // Asked again, nothing new is started and the faces stay waiting.
    DialGauge::drawFacesAhead({first, second});
    QVERIFY(first->hasFaceAhead());

    // Writes all settings again, even those that stay the same. In the "nothing" row this also
    // shows that setting an equal value does not discard the waiting face.
    setUp(first, changed);
    first->resize(changedSize);
    // A changed setting discards the waiting face at once. A changed size does not: the face still
    // counts as waiting, and the comparison of pictures below shows that it is not used at the
    // wrong size.
    QCOMPARE(first->hasFaceAhead(), change == 0 || change == 3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage firstShown = snapshot(*first);
    const QImage secondShown = snapshot(*second);
    // The first paint ends the waiting, whether or not the face could be used.
    QVERIFY(!first->hasFaceAhead());
    QVERIFY(!second->hasFaceAhead());

    // The reference gauges never have a face drawn ahead, so their pictures show the ordinary way
    // of painting.
    Shown<DialGauge> firstPlain(changedSize);
    setUp(firstPlain.widget, changed);
    Shown<DialGauge> secondPlain(QSize(165, 135));
    setUp(secondPlain.widget, tachometer);
    QVERIFY(QTest::qWaitForWindowExposed(&firstPlain.window));
    QVERIFY(QTest::qWaitForWindowExposed(&secondPlain.window));
    QCOMPARE(firstShown, snapshot(*firstPlain.widget));
    QCOMPARE(secondShown, snapshot(*secondPlain.widget));
    // Guards the two comparisons above: they would mean little if both gauges looked the same.
    QVERIFY(firstShown != secondShown);
}

void TestInstruments::dialNeedlePinned()
{
    Shown<DialGauge> shown(QSize(165, 135));
    DialGauge &gauge = *shown.widget;
    gauge.setRange(0, 130);
    gauge.setCaption(QStringLiteral("Actual"));

    // Writes a value and returns the picture it gives, so the checks below compare what is
    // painted, not only the computed angle.
    const auto at = [&gauge](double v) {
        gauge.setValue(v);
        return snapshot(gauge);
    };
    const QImage start = at(0);
    const QImage middle = at(65);
    const QImage end = at(130);
    QVERIFY(start != middle);
    QVERIFY(middle != end);
    // Values beyond the scale must look exactly like its nearer end. NaN has no side and rests at
    // the start, as in dialNeedleAngle_data().
    QCOMPARE(at(200), end);
    QCOMPARE(at(Inf), end);
    QCOMPARE(at(-40), start);
    QCOMPARE(at(NaN), start);
    QCOMPARE(at(-Inf), start);
}

void TestInstruments::dialAccessibility()
{
    Shown<DialGauge> shown(QSize(165, 135));
    DialGauge &gauge = *shown.widget;
    gauge.setRange(0, 10);
    gauge.setCaption(QStringLiteral("RPM"));
    gauge.setUnit(QStringLiteral("x 1000"));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&gauge);
    QVERIFY(iface);
    // Reported as a slider because it has a value within a range, although it accepts no changes
    // from outside.
    QCOMPARE(iface->role(), QAccessible::Slider);
    QVERIFY(iface->valueInterface());
    QCOMPARE(iface->valueInterface()->minimumValue().toDouble(), 0.0);
    QCOMPARE(iface->valueInterface()->maximumValue().toDouble(), 10.0);
    // Unnamed by the window, it reads its face.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("RPM x 1000"));
    gauge.setAccessibleName(QStringLiteral("Engine speed, original tires"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Engine speed, original tires"));

    {
        EventRecorder recorder;
        gauge.setValue(3.3665123);
        gauge.setValue(3.3665123);
        const auto values = EventRecorder::of(&gauge, QAccessible::ValueChanged);
        QCOMPARE(values.size(), std::size_t(1));
        QCOMPARE(values.front().value.toDouble(), 3.3665123);
    }
    // The value interface gives the full number, while the spoken text below is rounded.
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), 3.3665123);
    // Read aloud to a hundredth of the scale.
    QCOMPARE(iface->text(QAccessible::Value), QLocale().toString(3.4, 'f', 1));
    gauge.setRange(0, 130);
    gauge.setValue(66);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("66"));
    // Beyond the scale the value is still the one written.
    gauge.setValue(200);
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), 200.0);
    // Assistive technology cannot move the needle.
    iface->valueInterface()->setCurrentValue(10.0);
    QCOMPARE(gauge.value(), 200.0);
}

// ---- GraphicButton --------------------------------------------------------

void TestInstruments::buttonDefaultsAndProperties()
{
    GraphicButton button;
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(button.backColor(), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(button.picture().isNull());
    QVERIFY(button.text().isEmpty());

    const QPixmap arrow = solidPicture(QSize(19, 13), Qt::black);
    const QPixmap redArrow = solidPicture(QSize(19, 13), Qt::red);
    QVERIFY(button.setProperty("picture", arrow));
    QVERIFY(button.setProperty("pressedPicture", redArrow));
    QVERIFY(button.setProperty("BackColor", QColor(0xE0, 0xE0, 0xE0)));
    // cacheKey() identifies the pixmap's contents, so equal keys show that the very picture that
    // was set comes back, without comparing pixels.
    QCOMPARE(button.picture().cacheKey(), arrow.cacheKey());
    QCOMPARE(button.pressedPicture().cacheKey(), redArrow.cacheKey());
    QCOMPARE(button.backColor(), QColor(0xE0, 0xE0, 0xE0));
    // An arrow picture of 19 x 13 makes the window's 23 x 15 button.
    QCOMPARE(button.sizeHint(), QSize(23, 15));

    QCOMPARE(button.shownPicture().cacheKey(), arrow.cacheKey());
    button.setDown(true);
    QCOMPARE(button.shownPicture().cacheKey(), redArrow.cacheKey());
    button.setPressedPicture(QPixmap());
    // The button is still held down, but without a pressed picture it falls back to the ordinary
    // one rather than showing nothing.
    QCOMPARE(button.shownPicture().cacheKey(), arrow.cacheKey());
}

void TestInstruments::buttonPaintsPictures()
{
    // The small arrow: picture centred on the ground, red while held down.
    Shown<GraphicButton> arrow(QSize(23, 15));
    GraphicButton &up = *arrow.widget;
    up.setBackColor(QColor(0xE0, 0xE0, 0xE0));
    up.setPicture(solidPicture(QSize(19, 13), Qt::black));
    up.setPressedPicture(solidPicture(QSize(19, 13), Qt::red));
    QImage image = snapshot(up);
    QCOMPARE(image.pixelColor(11, 7), QColor(Qt::black));
    // Centring leaves (23 - 19) / 2 = 2 pixels at the sides and (15 - 13) / 2 = 1 above, so the
    // picture covers x 2 to 20 and y 1 to 13. The points checked are its two opposite corners,
    // then the first column to its right.
    QCOMPARE(image.pixelColor(2, 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(20, 13), QColor(Qt::black));
    QCOMPARE(image.pixelColor(21, 7), QColor(0xE0, 0xE0, 0xE0));
    up.setDown(true);
    image = snapshot(up);
    QCOMPARE(image.pixelColor(11, 7), QColor(Qt::red));
    up.setDown(false);
    QCOMPARE(snapshot(up).pixelColor(11, 7), QColor(Qt::black));

    // The Exit button: a 48 x 26 picture centred on 91 x 55.
    Shown<GraphicButton> exit(QSize(91, 55));
    GraphicButton &button = *exit.widget;
    button.setPicture(solidPicture(QSize(48, 26), Qt::white));
    image = snapshot(button);
    // The spare space is 43 by 29 pixels, and halving rounds down to 21 and 14. The picture covers
    // x 21 to 68 and y 14 to 39. The checks take two opposite corners, then the pixels just
    // outside each edge, which must show the ground.
    QCOMPARE(image.pixelColor(21, 14), QColor(Qt::white));
    QCOMPARE(image.pixelColor(68, 39), QColor(Qt::white));
    QCOMPARE(image.pixelColor(20, 14), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixelColor(69, 39), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixelColor(21, 13), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixelColor(21, 40), QColor(0xC0, 0xC0, 0xC0));

    // Without a picture (not drawn yet): the plain ground.
    button.setPicture(QPixmap());
    button.setBackColor(QColor(0x12, 0x34, 0x56));
    QCOMPARE(snapshot(button).pixelColor(45, 27), QColor(0x12, 0x34, 0x56));
}

// A word written on the picture: centred on it, in its colour, and made smaller
// a pixel at a time when it is wider than the picture less its margins.
void TestInstruments::buttonWritesItsCaption()
{
    Shown<GraphicButton> exit(QSize(91, 55));
    GraphicButton &button = *exit.widget;
    button.setPicture(solidPicture(QSize(48, 26), Qt::white));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    // Each matching pixel adds 1, since the condition counts as 0 or 1. The limits are loose
    // enough to include letter edges blended with the white picture.
    const auto redInside = [](const QImage &image, const QRect &area) {
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                red += image.pixelColor(x, y).red() > 180 && image.pixelColor(x, y).green() < 120;
        return red;
    };
    // Where the picture lies on the button, as worked out in buttonPaintsPictures().
    const QRect picture(21, 14, 48, 26);

    // A short word keeps the size it is given, and is drawn on the picture
    // only: the ground around it stays grey.
    button.setCaption(QStringLiteral("FIN"), font, QColor(0xD8, 0, 0), 3);
    QCOMPARE(button.captionFont().pixelSize(), 17);
    QImage image = snapshot(button);
    QVERIFY(redInside(image, picture) > 20);
    // The two strips cover the full width above and below the picture, y 0 to 13 and y 40 to 54,
    // so letters reaching past it would be found.
    QCOMPARE(redInside(image, QRect(0, 0, 91, 14)), 0);
    QCOMPARE(redInside(image, QRect(0, 40, 91, 15)), 0);

    // A long one is made smaller until it keeps 3 pixels from each side.
    button.setCaption(QStringLiteral("SALIR"), font, QColor(0xD8, 0, 0), 3);
    const QFont smaller = button.captionFont();
    QVERIFY(smaller.pixelSize() < 17);
    // The picture is 48 wide and the margin 3 on each side, which leaves 48 - 2 * 3 = 42 pixels
    // for the word.
    QVERIFY(QFontMetricsF(smaller).horizontalAdvance(QStringLiteral("SALIR")) <= 42);
    QFont oneLarger = smaller;
    oneLarger.setPixelSize(smaller.pixelSize() + 1);
    // One pixel larger would no longer fit, so the size chosen is the largest possible and not
    // merely a small enough one.
    QVERIFY(QFontMetricsF(oneLarger).horizontalAdvance(QStringLiteral("SALIR")) > 42);
    image = snapshot(button);
    // The left strip ends at x 23, the last column of the margin, as the picture starts at 21. The
    // right strip starts at 67, inside the margin that runs from 66 to 68.
    QCOMPARE(redInside(image, QRect(0, 0, 24, 55)), 0);
    QCOMPARE(redInside(image, QRect(67, 0, 24, 55)), 0);

    // No caption: the picture alone.
    button.setCaption(QString(), font, QColor(0xD8, 0, 0), 3);
    QCOMPARE(redInside(snapshot(button), QRect(0, 0, 91, 55)), 0);
}

void TestInstruments::buttonClicks_data()
{
    addPressingKeys();
}

void TestInstruments::buttonClicks()
{
    QFETCH(int, key);
    QFETCH(int, clicks);
    Shown<GraphicButton> shown(QSize(23, 15));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    GraphicButton &button = *shown.widget;
    // The signal is the one inherited from QAbstractButton, whereas the lamp in
    // ledUserClickEmitsOnce() is checked through its own clicked().
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&button, Qt::Key(key));
    // The mouse click before it always counts once, and the key adds 1 or 0 according to the row.
    QCOMPARE(clicked.count(), 1 + clicks);

    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key(key));
    // The total is unchanged: a disabled button must ignore the mouse and the key alike.
    QCOMPARE(clicked.count(), 1 + clicks);
}

void TestInstruments::buttonShowsFocus()
{
    Shown<GraphicButton> shown(QSize(23, 15));
    auto *other = new GraphicButton(&shown.window);
    other->setGeometry(40, 10, 23, 15);
    // Shown by hand, since its window was already visible when it was added. A hidden widget could
    // not take the focus below.
    other->show();
    QApplication::setActiveWindow(&shown.window);
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    GraphicButton &button = *shown.widget;
    button.setPicture(solidPicture(QSize(19, 13), Qt::black));

    // Gives the focus to the other button first, so that the first picture is certain to be
    // without the focus mark.
    other->setFocus();
    const QImage unfocused = snapshot(button);
    button.setFocus();
    QVERIFY(button.hasFocus());
    QVERIFY(snapshot(button) != unfocused);
}

void TestInstruments::buttonAccessibility()
{
    Shown<GraphicButton> shown(QSize(23, 15));
    GraphicButton &button = *shown.widget;
    button.setToolTip(QStringLiteral("Click to increase speed"));
    // The name is set explicitly from the tool tip, so this test does not depend on a fallback
    // such as the one sevenSegmentAccessibility() checks.
    button.setAccessibleName(button.toolTip());

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Click to increase speed"));

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QVERIFY(iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Qt's button shows itself pressed for a moment before it clicks.
    QTRY_COMPARE(clicked.count(), 1);
}


// Creates the QApplication before the test object and runs all slots. initTestCase() then
// completes the setup, which must come before any widget is made.
QTEST_MAIN(TestInstruments)
#include "tst_instruments.moc"
