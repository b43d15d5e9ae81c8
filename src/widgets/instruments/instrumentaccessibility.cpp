// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrumentaccessibility.h"

#include "dialgauge.h"
#include "ledindicator.h"
#include "sevensegmentdisplay.h"

#include <QAccessibleWidget>

namespace Rimwise {

// The window names each control; a control it left unnamed falls back on its
// tooltip.
static QString nameOrToolTip(const QWidget *widget)
{
    // Returns an empty string when neither text is set. The lamp passes that on, while the display
    // and the gauge each add a further fallback.
    const QString name = widget->accessibleName();
    return name.isEmpty() ? widget->toolTip() : name;
}

// Base of the three read-outs: a widget interface that also offers a value.
class AccessibleValueWidget : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    AccessibleValueWidget(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void *, so the cast must come first: the value interface is the
        // second base, and a plain this would point at the widget part instead.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The program alone sets these values; assistive technology only reads them.
    void setCurrentValue(const QVariant &) override {}
};

// A readout or gauge: its value can be read, not changed.
class AccessibleReadOnlyValue : public AccessibleValueWidget
{
public:
    using AccessibleValueWidget::AccessibleValueWidget;

    QAccessible::State state() const override
    {
        // Starts from the widget's own state so that flags such as focused or disabled survive.
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// Friend of LedIndicator, so that its press action is a user's click.
class AccessibleLedIndicator : public AccessibleValueWidget
{
public:
    explicit AccessibleLedIndicator(QWidget *widget)
        : AccessibleValueWidget(widget, QAccessible::CheckBox)
    {
    }

    // The unchecked cast relies on instrumentFactory, which creates this interface only after the
    // class name has matched LedIndicator.
    LedIndicator *lamp() const { return static_cast<LedIndicator *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return nameOrToolTip(widget());
        case QAccessible::Value:
            return QString::number(lamp()->isActive() ? 1 : 0);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // Read live from the lamp. setActive stores the new state before it sends its events, so a
        // query made in response already sees it.
        s.checked = lamp()->isActive();
        return s;
    }

    QVariant currentValue() const override { return lamp()->isActive() ? 1 : 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant maximumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        // Press is added in front of the inherited actions, which doAction hands back to the base
        // class.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Pressing does not toggle the lamp: userClick only emits clicked(), and nothing at all if
        // the lamp is hidden or disabled. The checked state changes only when something calls
        // setActive.
        if (action == pressAction())
            lamp()->userClick();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};  // not translated: a key's name in Qt's key sequence form
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

namespace {

class AccessibleSevenSegmentDisplay : public AccessibleReadOnlyValue
{
public:
    explicit AccessibleSevenSegmentDisplay(QWidget *widget)
        : AccessibleReadOnlyValue(widget, QAccessible::StaticText)
    {
    }

    SevenSegmentDisplay *display() const { return static_cast<SevenSegmentDisplay *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = nameOrToolTip(widget());
            // An unnamed display is announced by its number. The inner call asks for Value, not
            // Name, so it ends after one step.
            return name.isEmpty() ? text(QAccessible::Value) : name;
        }
        case QAccessible::Value:
            // Uses the stored number, not the painted glyphs: with 3 digits, 1234 is drawn as
            // "---" but read as "1234".
            return QString::number(display()->value());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QVariant currentValue() const override { return display()->value(); }
    // The range follows DigitCount and ShowSign: 3 digits give -99 to 999 without a sign position
    // and -999 to 999 with one. The current value can lie outside it when the display overflows.
    QVariant minimumValue() const override { return display()->displayMinimum(); }
    QVariant maximumValue() const override { return display()->displayMaximum(); }
    QVariant minimumStepSize() const override { return 1; }
};

class AccessibleDialGauge : public AccessibleReadOnlyValue
{
public:
    // A slider reads better in screen readers than a dial.
    explicit AccessibleDialGauge(QWidget *widget)
        : AccessibleReadOnlyValue(widget, QAccessible::Slider)
    {
    }

    DialGauge *gauge() const { return static_cast<DialGauge *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = nameOrToolTip(widget());
            if (!name.isEmpty())
                return name;
            // Trimming drops the joining space when the caption or the unit is empty; with both
            // empty the name stays empty.
            return QStringList({gauge()->caption(), gauge()->unit()}).join(QLatin1Char(' ')).trimmed();
        }
        case QAccessible::Value:
            return gauge()->valueText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QVariant currentValue() const override { return gauge()->value(); }
    QVariant minimumValue() const override { return gauge()->minimum(); }
    QVariant maximumValue() const override { return gauge()->maximum(); }
    QVariant minimumStepSize() const override { return 0.0; }
};

// Qt tries the class name of the object and then those of its base classes, so a subclass of an
// instrument is matched too. A null result lets Qt go on looking; a returned interface belongs to
// Qt.
QAccessibleInterface *instrumentFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Taking the name from the meta-object keeps the namespace in it, as in the name Qt passes.
    if (className == QLatin1String(LedIndicator::staticMetaObject.className()))
        return new AccessibleLedIndicator(widget);
    if (className == QLatin1String(SevenSegmentDisplay::staticMetaObject.className()))
        return new AccessibleSevenSegmentDisplay(widget);
    if (className == QLatin1String(DialGauge::staticMetaObject.className()))
        return new AccessibleDialGauge(widget);
    return nullptr;
}

} // namespace

// A single slot shared by all instruments; installing a listener replaces the one before.
static InstrumentEventListener eventListener = nullptr;

void sendInstrumentEvent(QAccessibleEvent *event)
{
    // The listener runs before Qt and must not keep the pointer, since the lamp and the display
    // build their events on the stack.
    if (eventListener)
        eventListener(event);
    QAccessible::updateAccessibility(event);
}

InstrumentEventListener setInstrumentEventListener(InstrumentEventListener listener)
{
    // Handing back the old listener lets a caller restore it afterwards.
    const InstrumentEventListener previous = eventListener;
    eventListener = listener;
    return previous;
}

void installInstrumentAccessibility()
{
    // The static's initializer runs on the first call only, however many instruments are
    // constructed; the returned true just gives it a value to hold.
    static const bool installed = [] {
        QAccessible::installFactory(instrumentFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Rimwise
