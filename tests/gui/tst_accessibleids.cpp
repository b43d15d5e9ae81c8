// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleidsvariable.h"
#include "form1fixture.h"

#include "accessibleids.h"
#include "candidateswindow.h"
#include "detailswindow.h"
#include "equivalentswindow.h"
#include "fitmentwindow.h"
#include "typesizes.h"
#include "galleries.h"
#include "infodialog.h"
#include "startup.h"

#include <QAccessible>
#include <QTimer>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

QString accessibleText(QWidget *w, QAccessible::Text t)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        qFatal("%s has no accessible interface", qPrintable(w->objectName()));
    return iface->text(t);
}

// Every window a user meets and its controls, built while the variable holds
// whatever value the test gave it.
struct Windows
{
    std::unique_ptr<Form1> form = startedWindow();
    InfoDialog info;
    PickTire tires;
    PickWheel wheels;

    // Each window with its controls: the widgets placed on it (Qt's own helper
    // widgets, named "qt_...", are not controls).
    QList<QWidget *> windowsAndControls()
    {
        QList<QWidget *> all;
        for (QWidget *window : std::initializer_list<QWidget *>{form.get(), &info, &tires, &wheels}) {
            all << window;
            for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!child->objectName().startsWith(QLatin1String("qt_")))
                    all << child;
        }
        return all;
    }
};

} // namespace

class TestAccessibleIds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    void onlyOneSwitchesTheNamesOn_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("2") << QByteArray("2") << false;
        QTest::newRow("yes") << QByteArray("yes") << false;
    }

    void onlyOneSwitchesTheNamesOn()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, enabled);
        {
            const AccessibleIdsVariable variable(value.constData());
            QCOMPARE(accessibleIdsEnabled(), enabled);
        }
        const AccessibleIdsVariable unset(nullptr);
        QVERIFY(!accessibleIdsEnabled());
    }

    // Every window and control counted, so the checks below cannot pass on an
    // empty list.
    void everyControlIsReached()
    {
        Windows w;
        const QList<QWidget *> all = w.windowsAndControls();
        // 88 controls of the main window (the 87 of its design and the MORE
        // button) and its MORE menu, 7 of the information dialog, 9 tire styles
        // of two views each, 21 wheels with the face and its spot.
        QCOMPARE(all.size(), 4 + 88 + 1 + 7 + 18 + 23);
        for (QWidget *widget : all)
            QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
    }

    // Unasked, a listener hears a control's tooltip after its name, or nothing:
    // never a control name such as "Label22" or "Crappo".
    void humanDescriptionsByDefault()
    {
        const AccessibleIdsVariable unset(nullptr);
        Windows w;
        for (QWidget *widget : w.windowsAndControls()) {
            const QString name = widget->objectName();
            const QString description = accessibleText(widget, QAccessible::Description);
            QVERIFY2(description != name || description == widget->toolTip(), qPrintable(name));
            QCOMPARE(description, widget->toolTip());
        }

        // A few by name: a caption, an arrow, the disclaimer, the face spot, the windows.
        struct Expected { QWidget *widget; QString description; };
        const Expected expected[] = {
            {control<QWidget>(w.form.get(), "Label22"), QString()},
            {control<QWidget>(w.form.get(), "Grid"), QString()},
            {control<QWidget>(w.form.get(), "NewTWU"), QStringLiteral("Click to increase tire width")},
            {control<QWidget>(w.form.get(), "WheelImageNew"), QStringLiteral("Double Click Me!")},
            {control<QWidget>(&w.info, "Crappo"), QString()},
            {control<QWidget>(&w.wheels, "Face"), QStringLiteral("Click Here!")},
            {w.form.get(), QString()},
            {&w.info, QString()},
            {&w.tires, QString()},
            {&w.wheels, QString()},
        };
        for (const Expected &e : expected)
            QCOMPARE(accessibleText(e.widget, QAccessible::Description), e.description);
    }

    // Asked for, every window's and control's description is its control name.
    void controlNamesWhenAsked()
    {
        const AccessibleIdsOn on;
        Windows w;
        for (QWidget *widget : w.windowsAndControls())
            QCOMPARE(accessibleText(widget, QAccessible::Description), widget->objectName());
        QCOMPARE(accessibleText(w.form.get(), QAccessible::Description), QStringLiteral("Form1"));
        QCOMPARE(accessibleText(&w.info, QAccessible::Description), QStringLiteral("Info"));
        QCOMPARE(accessibleText(&w.tires, QAccessible::Description),
                 QStringLiteral("PickTire"));
        QCOMPARE(accessibleText(&w.wheels, QAccessible::Description),
                 QStringLiteral("PickWheel"));
    }

    // The windows beyond the main one, every control in them that has a name
    // (Qt's own helper widgets aside): asked for, each description is its
    // control name; unasked, never.
    void otherWindowsControlNames_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("unasked") << false;
        QTest::newRow("asked") << true;
    }

    void otherWindowsControlNames()
    {
        QFETCH(bool, on);
        const AccessibleIdsVariable variable(on ? "1" : nullptr);
        std::unique_ptr<Form1> form = startedWindow();
        form->showDetails();
        form->showEquivalents();
        form->showFitment();
        form->showCandidates();
        form->showTypeSizes();
        const QList<QWidget *> windows{form->detailsWindow(), form->equivalentsWindow(), form->fitmentWindow(),
                                       form->candidatesWindow(), form->typeSizes()};
        const QStringList windowNames{QStringLiteral("Details"), QStringLiteral("Equivalents"),
                                      QStringLiteral("Fitment"), QStringLiteral("Candidates"),
                                      QStringLiteral("TypeSizes")};
        int named = 0;
        for (int i = 0; i < windows.size(); ++i) {
            QWidget *window = windows.at(i);
            QVERIFY(window);
            QCOMPARE(window->objectName(), windowNames.at(i));
            QList<QWidget *> all{window};
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
                    all << child;
            }
            for (QWidget *widget : all) {
                const QString description = accessibleText(widget, QAccessible::Description);
                if (on)
                    QCOMPARE(description, widget->objectName());
                else
                    QVERIFY2(description != widget->objectName(), qPrintable(widget->objectName()));
                ++named;
            }
        }
        // The windows' own controls, so that the checks cannot pass on a few.
        QVERIFY2(named > 60, qPrintable(QString::number(named)));
        for (QWidget *window : windows)
            window->close();
    }

    // The message that the size data cannot be read, a window of its own.
    void loadFailureMessage_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("unasked") << false;
        QTest::newRow("asked") << true;
    }

    void loadFailureMessage()
    {
        QFETCH(bool, on);
        const AccessibleIdsVariable variable(on ? "1" : nullptr);
        Startup startup;
        QString description = QStringLiteral("(not shown)");
        QTimer poll;
        int polls = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (box) {
                description = accessibleText(box, QAccessible::Description);
                box->close();
            }
            if (box || ++polls > 500)
                poll.stop();
        });
        poll.start(10);
        startup.showFailure(QStringLiteral("sizing.txt"), QStringLiteral("cannot be read"));
        QCOMPARE(description, on ? QStringLiteral("LoadSizeDataMessage") : QString());
    }

    // The switch changes descriptions only: every name is read as before.
    void namesDoNotDependOnTheSwitch()
    {
        QStringList names[2];
        for (int on = 0; on < 2; ++on) {
            const AccessibleIdsVariable variable(on ? "1" : nullptr);
            Windows w;
            for (QWidget *widget : w.windowsAndControls())
                names[on] << widget->objectName() + QLatin1Char('=') + accessibleText(widget, QAccessible::Name);
        }
        QCOMPARE(names[1], names[0]);
    }
};

QTEST_MAIN(TestAccessibleIds)
#include "tst_accessibleids.moc"
