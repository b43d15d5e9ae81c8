// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleidsvariable.h"
#include "../tiresizes.h"
#include "pairentry.h"

#include "detailswindow.h"
#include "typesizes.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

// Drives the dialog of typed tire sizes as a user would, by shortcut, menu, typing, clicks and
// paste, and checks what reaches the main form and the details window. The tests build their own
// Window, so sizes and ratings do not carry over between them; the clipboard is shared, and the
// paste tests fill it before use. The helpers go from opening the dialog, through typing into a
// field, to a full entry confirmed with OK. Expected results are fixed texts and numbers or, for
// sizes, a second window set through the ordinary controls.
Q_DECLARE_METATYPE(Rimwise::TireSize)

namespace {

// The parts of a size in use: kind, tread and the metric numbers or the flotation
// entry (the lists of the other kind keep their own numbers).
QString sizeInUse(const TireSize &size)
{
    // Builds text rather than comparing the structures, so numbers left over from the kind not in
    // use cannot fail a test, and a mismatch prints readably. A passenger 205/55R16 ends in
    // "205/55R16"; a flotation size ends in its index in the list instead.
    return QStringLiteral("kind %1, tread %2, ").arg(int(size.kind)).arg(int(size.tread))
        + (size.isFlotation() ? QStringLiteral("flotation entry %1").arg(size.flotationIndex)
                              : QStringLiteral("%1/%2R%3").arg(size.width).arg(size.series).arg(size.rim));
}

// The entry of the shipped flotation list with that name.
int listedFlotation(const QString &name)
{
    // The index returned is a position in the shipped list, the same number a flotation TireSize
    // carries. Names are trimmed first because padding in the list would defeat the exact
    // comparison.
    const QStringList names = shippedSizeData().FlotationNames;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).trimmed() == name)
            return i;
    // Ends the whole run, since a missing name leaves no valid index to return and the rows built
    // on it would be meaningless.
    qFatal("no listed flotation size %s", qPrintable(name));
}

// Opens the dialog through the real shortcut and returns the form's own dialog, which the caller
// must not delete. It stops with qFatal because QVERIFY contains a bare return and cannot be used
// in a function that returns a value.
TypeSizes *openWithCtrlL(const Window &w)
{
    // The offscreen platform has no window manager to hand the activation back
    // from a dialog that closed; the window is made the active one, as it is on a desktop.
    QApplication::setActiveWindow(w.form.get());
    QTest::keyClick(w.form.get(), Qt::Key_L, Qt::ControlModifier);
    TypeSizes *dialog = w.form->typeSizes();
    if (!dialog || !dialog->isVisible())
        qFatal("Ctrl+L did not open the dialog of typed sizes");
    return dialog;
}

// Replaces a field's text by typing, as a user does.
void typeInto(QLineEdit *edit, const QString &text)
{
    // The explicit Delete matters for an empty text: keyClicks then sends nothing, and without
    // Delete the field would keep its old content. The dialog can open with the original already
    // filled in, so that case does occur.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QPushButton *okButton(const TypeSizes *dialog)
{
    return dialog->buttons()->button(QDialogButtonBox::Ok);
}

// Both fields typed and OK clicked.
void typeSizes(const Window &w, const QString &original, const QString &replacement)
{
    // An empty replacement leaves the new field blank, which the dialog accepts. A failed check in
    // here marks the test as failed but returns only from this helper, so the caller's remaining
    // lines still run.
    TypeSizes *dialog = openWithCtrlL(w);
    typeInto(dialog->originalEdit(), original);
    typeInto(dialog->newEdit(), replacement);
    QPushButton *ok = okButton(dialog);
    // The message joins both readings, because a disabled OK alone does not tell which of the two
    // fields could not be read.
    QVERIFY2(ok->isEnabled(), qPrintable(dialog->originalReading()->text() + QStringLiteral(" / ") + dialog->newReading()->text()));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

} // namespace

// Qt Test runs the private slots, with initTestCase once before the others. A slot ending in _data
// fills the table for the slot of the same name, which then runs once per row and gets its values
// through QFETCH; the column names and types must agree on both sides.
class TestTypeSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    void truckPairWithRatings()
    {
        Window w;
        // The details window is opened before the sizes are typed, so the later checks on its
        // lists show that an already open window is brought up to date.
        w.form->showDetails();
        typeSizes(w, QStringLiteral("LT265/70R17 121/118S"), QStringLiteral("35x12.50R17LT"));
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  LT265/70R17"));
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  35x12.50R17LT"));
        checkInvariants(w);
        const ServiceDescription &service = w.form->state().originalService;
        // "121/118S" splits into three fields: 121 as the load index, 118 as the dual one and S as
        // the speed symbol.
        QCOMPARE(service.loadIndex, 121);
        QCOMPARE(service.dualLoadIndex, 118);
        QCOMPARE(service.speedSymbol, QStringLiteral("S"));
        // The new name carries none: the new side's ratings stay as they were (none).
        QVERIFY(!w.form->state().newService.hasLoad());
        QVERIFY(!w.form->state().newService.hasSpeed());
        // The details window shows the ratings in its lists.
        DetailsWindow *details = w.form->detailsWindow();
        QCOMPARE(control<QComboBox>(details, "OriginalLoadIndex")->currentData().toInt(), 121);
        QCOMPARE(control<QComboBox>(details, "OriginalSpeedSymbol")->currentData().toString(), QStringLiteral("S"));
        // The list's data is 0 when the side has no load index.
        QCOMPARE(control<QComboBox>(details, "NewLoadIndex")->currentData().toInt(), 0);
    }

    // The sizes already shown run no cycle of their own; the ratings still reach the details window.
    void ratingsForTheSizesShown()
    {
        Window w;
        w.form->showDetails();
        // The window starts at P195/60R15 and a name without a prefix reads as a passenger size,
        // so this entry changes no size and brings only the ratings 91 and H.
        typeSizes(w, QStringLiteral("195/60R15 91H"), QString());
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  P195/60R15"));
        DetailsWindow *details = w.form->detailsWindow();
        QCOMPARE(control<QComboBox>(details, "OriginalLoadIndex")->currentData().toInt(), 91);
        QCOMPARE(control<QComboBox>(details, "OriginalSpeedSymbol")->currentData().toString(), QStringLiteral("H"));
        // A new name with ratings sets the new side's.
        typeSizes(w, QStringLiteral("195/60R15 91H"), QStringLiteral("P195/60R15 88T"));
        QCOMPARE(control<QComboBox>(details, "NewLoadIndex")->currentData().toInt(), 88);
        QCOMPARE(control<QComboBox>(details, "NewSpeedSymbol")->currentData().toString(), QStringLiteral("T"));
        // The second entry gives 88T to the new side, and the original must still hold its own 91.
        QCOMPARE(control<QComboBox>(details, "OriginalLoadIndex")->currentData().toInt(), 91);
    }

    // What OK does is what the lamps, lists and arrows do for the same sizes.
    void typedSizesAsClicked_data()
    {
        QTest::addColumn<QString>("originalName");
        QTest::addColumn<QString>("newName");  // empty: the new side left to follow the original
        // A TireSize can be a column only because its metatype is declared at the top of the file;
        // QFETCH needs it to take the value back out.
        QTest::addColumn<TireSize>("original");
        QTest::addColumn<TireSize>("newer");

        // Looked up by name, so the rows keep their meaning if entries are added to the list or
        // moved.
        const int flt35x17 = listedFlotation(QStringLiteral("35x12.50R17LT"));
        const int flt33x15 = listedFlotation(QStringLiteral("33x12.50R15LT"));
        QTest::newRow("P to LT") << "205/55R16 91V" << "LT245/75R16 120/116S"
                                 << metric(TireKind::Passenger, 205, 55, 16)
                                 << metric(TireKind::LightTruck, 245, 75, 16);
        // Loose spellings must find the listed entry: "35x12.5-17 trac" has 12.5 for 12.50, a dash
        // for R, no LT and a lower case tread mark, yet it means 35x12.50R17LT with traction
        // tread. On the other side LT stands after the size instead of before it.
        QTest::newRow("LT traction to flotation traction")
            << "285/75R16LT TRAC" << "35x12.5-17 trac" << metric(TireKind::LightTruck, 285, 75, 16, Tread::Traction)
            << flotation(flt35x17, Tread::Traction);
        QTest::newRow("flotation to P") << "33x12.50R15LT" << "p265/70r17"
                                        << flotation(flt33x15) << metric(TireKind::Passenger, 265, 70, 17);
        // The new name has no prefix, so it reads as a passenger size even though the original is
        // a light truck one. The E is a load range and leaves the size itself unchanged.
        QTest::newRow("LT to a P size") << "LT265/70R17 E" << "265/70R17"
                                        << metric(TireKind::LightTruck, 265, 70, 17)
                                        << metric(TireKind::Passenger, 265, 70, 17);
        // With nothing typed for the new side, it must equal the original in kind, numbers and
        // tread.
        QTest::newRow("original alone") << "LT285/70R17 TRAC" << ""
                                        << metric(TireKind::LightTruck, 285, 70, 17, Tread::Traction)
                                        << metric(TireKind::LightTruck, 285, 70, 17, Tread::Traction);
    }

    void typedSizesAsClicked()
    {
        QFETCH(QString, originalName);
        QFETCH(QString, newName);
        QFETCH(TireSize, original);
        QFETCH(TireSize, newer);

        Window clicked;
        if (newName.isEmpty()) {
            // The original alone: the new side follows it.
            clicked.click(kindLamp("Old", original.kind));
            // The lists are set by position, so each value is first turned into its index in its
            // range. This branch uses the metric numbers only; a row with a flotation original and
            // an empty new name would need steps of its own.
            clicked.choose("TireWidthOldbox", WidthRange.indexOf(original.width));
            clicked.choose("RatioOldBox", SeriesRange.indexOf(original.series));
            clicked.choose("WheelDiaOldBox", RimRange.indexOf(original.rim));
            clicked.click(original.isTraction() ? "OldTRAC" : "OldHWY");
        } else {
            enterSizes(clicked, original, newer);
        }
        // Checks the clicked window against the row first, so a slip in the clicking is not
        // mistaken for a fault of the dialog.
        QCOMPARE(sizeInUse(clicked.form->oldSize()), sizeInUse(original));
        QCOMPARE(sizeInUse(clicked.form->newSize()), sizeInUse(newer));

        Window typed;
        // A size on the new side that the original's change then resets.
        typed.click("NewTWU");
        typeSizes(typed, originalName, newName);
        checkInvariants(typed);
        QCOMPARE(sizeInUse(typed.form->oldSize()), sizeInUse(original));
        QCOMPARE(sizeInUse(typed.form->newSize()), sizeInUse(newer));
        for (const char *title : {"TitleOld", "TitleNew"})
            QCOMPARE(typed.caption(title), clicked.caption(title));
        // The diameters are compared between the two windows, not with written numbers, so the row
        // tests that both routes agree rather than the arithmetic itself.
        QCOMPARE(typed.form->oldTire().Diameter, clicked.form->oldTire().Diameter);
        QCOMPARE(typed.form->newTire().Diameter, clicked.form->newTire().Diameter);
    }

    // Each field shows its reading as the user types; OK waits for both to read.
    void readingsAndOk_data()
    {
        QTest::addColumn<QString>("originalName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("ok");
        // Only the beginning is given, so a row can stop before the detailed reason, as
        // "265/70Q17" does after its colon.
        QTest::addColumn<QString>("originalReading");  // the reading begins so
        QTest::addColumn<QString>("newReading");

        const QString truck = QStringLiteral("read as LT265/70R17, load index 121/118 (1450/1320 kg), speed S");
        QTest::newRow("both read") << "LT265/70R17 121/118S" << "285/70R17 LRE" << true << truck
                                   << "read as LT285/70R17, load range E";
        QTest::newRow("new empty") << "LT265/70R17 121/118S" << "" << true << truck
                                   << "nothing typed: the new side stays as it is, or follows a changed original";
        // One unreadable field is enough to disable OK, while the other field still shows its own
        // reading.
        QTest::newRow("original unreadable") << "265/70Q17" << "285/70R17" << false
                                             << "\"265/70Q17\" is not a size name: " << "read as P285/70R17";
        QTest::newRow("original empty") << "" << "285/70R17" << false << "\"\" is not a size name: the name is empty"
                                        << "read as P285/70R17";
        // This row and the next have names that are well formed but not offered. Their message
        // says "not a size Rimwise knows", unlike "not a size name" for text that cannot be read
        // at all.
        QTest::newRow("new a trailer size") << "LT265/70R17" << "ST225/75R15" << false << "read as LT265/70R17"
                                            << "\"ST225/75R15\" is not a size Rimwise knows: ST marks a trailer tire";
        QTest::newRow("new not offered") << "LT265/70R17" << "265/70R25" << false << "read as LT265/70R17"
                                         << "\"265/70R25\" is not a size Rimwise knows: the rim diameter 25";
    }

    void readingsAndOk()
    {
        QFETCH(QString, originalName);
        QFETCH(QString, newName);
        QFETCH(bool, ok);
        QFETCH(QString, originalReading);
        QFETCH(QString, newReading);

        Window w;
        // Kept as a copy, so it still holds the sizes from before the typing when they are
        // compared below.
        const ComparisonState before = w.form->state();
        TypeSizes *dialog = openWithCtrlL(w);
        typeInto(dialog->originalEdit(), originalName);
        typeInto(dialog->newEdit(), newName);
        QVERIFY2(dialog->originalReading()->text().startsWith(originalReading),
                 qPrintable(dialog->originalReading()->text()));
        QVERIFY2(dialog->newReading()->text().startsWith(newReading), qPrintable(dialog->newReading()->text()));
        // A listener hears the reading too.
        QCOMPARE(dialog->newReading()->accessibleName(), dialog->newReading()->text());
        QCOMPARE(okButton(dialog)->isEnabled(), ok);
        if (!ok) {
            // Enter in a field does not get round the disabled OK.
            QTest::keyClick(dialog->newEdit(), Qt::Key_Return);
            QCOMPARE(w.form->oldSize(), before.original);
            QCOMPARE(w.form->newSize(), before.replacement);
        }
    }

    void cancelChangesNothing()
    {
        Window w;
        const ComparisonState before = w.form->state();
        TypeSizes *dialog = openWithCtrlL(w);
        typeInto(dialog->originalEdit(), QStringLiteral("LT265/70R17 121/118S"));
        QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(w.form->oldSize(), before.original);
        // The typed 121 must not have come through: the original still has no load index.
        QCOMPARE(w.form->state().originalService.loadIndex, 0);
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  P195/60R15"));
    }

    void opensWithTheWindowsOriginal()
    {
        Window w;
        // The new side gets a different size of its own, so the empty new field checked below
        // shows that the dialog offers the original only.
        enterSizes(w, metric(TireKind::LightTruck, 285, 75, 16, Tread::Traction), flotation(0));
        ServiceDescription service;
        service.loadIndex = 126;
        service.speedSymbol = QStringLiteral("R");
        w.form->setServiceDescription(Side::Original, service);
        TypeSizes *dialog = openWithCtrlL(w);
        // The name is put together as size, ratings, tread. No dual load index was set, so the
        // rating reads 126R without a slash.
        QCOMPARE(dialog->originalEdit()->text(), QStringLiteral("LT285/75R16 126R TRAC"));
        QCOMPARE(dialog->newEdit()->text(), QString());
        QCOMPARE(dialog->originalReading()->text(),
                 QStringLiteral("read as LT285/75R16, load index 126 (1700 kg), speed R, traction tread"));
        // The cursor waits in the new field.
        QCOMPARE(dialog->focusWidget(), dialog->newEdit());
    }

    void moreMenuEntry()
    {
        Window w;
        QAction *entry = nullptr;
        for (QAction *action : w.form->moreMenu()->actions())
            if (action->text() == QLatin1String("Type sizes..."))
                entry = action;
        // Stops the test before the null pointer is used if no action carries that text.
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        // Some platform styles hide shortcuts in popup menus, so the action must ask for its
        // shortcut to be shown.
        QVERIFY(entry->isShortcutVisibleInContextMenu());
        QCOMPARE(entry->objectName(), QStringLiteral("TypeSizesAction"));
        entry->trigger();
        QVERIFY(w.form->typeSizes()->isVisible());
        QCOMPARE(w.form->typeSizes()->windowTitle(), QStringLiteral("Rimwise - Type sizes"));
    }

    // Ctrl+V outside a text box opens the dialog with the clipboard's first line
    // as the original; the reading shows at once.
    void pasteOpensTheDialog()
    {
        Window w;
        // The text starts with an empty line and the size has spaces around it. The expected field
        // is "LT285/75R16 126R", so blank lines are passed over, the spaces trimmed and the line
        // after it dropped.
        QGuiApplication::clipboard()->setText(QStringLiteral("\n  LT285/75R16 126R \nfrom a shop's listing"));
        // The focus is put on a button because a text box would take Ctrl+V for itself.
        w.get("ExitButton")->setFocus();
        w.form->activateWindow();
        QTest::keyClick(w.get("ExitButton"), Qt::Key_V, Qt::ControlModifier);
        TypeSizes *dialog = w.form->typeSizes();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->originalEdit()->text(), QStringLiteral("LT285/75R16 126R"));
        QCOMPARE(dialog->originalReading()->text(),
                 QStringLiteral("read as LT285/75R16, load index 126 (1700 kg), speed R"));
        QVERIFY(okButton(dialog)->isEnabled());
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  LT285/75R16"));
        // The new field was left empty, so the new side follows the pasted original.
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  LT285/75R16"));
        QCOMPARE(w.form->state().originalService.loadIndex, 126);
        checkInvariants(w);
    }

    void pasteIntoARatioBoxStaysThere()
    {
        Window w;
        QGuiApplication::clipboard()->setText(QStringLiteral("3.73"));
        auto *box = w.get<QLineEdit>("OldRatioBox");
        w.form->activateWindow();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("3.73"));
        // The dialog may never have been created in this window, so a null pointer passes as well
        // as a hidden dialog.
        QVERIFY(!w.form->typeSizes() || !w.form->typeSizes()->isVisible());
    }

    void controlNames_data()
    {
        QTest::addColumn<bool>("ids");
        QTest::newRow("spoken descriptions") << false;
        QTest::newRow("control names") << true;
    }

    void controlNames()
    {
        QFETCH(bool, ids);
        // Stands before the window so that it is in place while the controls are made and is
        // destroyed after them. The row for spoken descriptions passes a null pointer instead of
        // "1".
        const AccessibleIdsVariable variable(ids ? "1" : nullptr);
        Window w;
        TypeSizes *dialog = openWithCtrlL(w);
        QCOMPARE(dialog->objectName(), QStringLiteral("TypeSizes"));
        const struct
        {
            QWidget *control;
            const char *name;
            const char *spoken;
        } named[] = {
            {dialog->originalEdit(), "OriginalSizeEdit", "Original size"},
            {dialog->newEdit(), "NewSizeEdit", "New size"},
            {okButton(dialog), "TypeSizesOk", "OK"},
        };
        // Object names and spoken names must be the same in both rows; only the accessible
        // description switches between the control's name and a description for the listener.
        for (const auto &entry : named) {
            QCOMPARE(entry.control->objectName(), QLatin1String(entry.name));
            QCOMPARE(entry.control->accessibleName(), QLatin1String(entry.spoken));
            if (ids)
                QCOMPARE(entry.control->accessibleDescription(), QLatin1String(entry.name));
            else
                QVERIFY(entry.control->accessibleDescription() != QLatin1String(entry.name));
        }
        // The spoken description includes a sample entry, so a listener hears how a size with
        // ratings is typed.
        if (!ids)
            QVERIFY(dialog->originalEdit()->accessibleDescription().contains(QLatin1String("LT265/70R17 121/118S")));
    }
};

// Supplies main with a QApplication, so qApp exists by the time initTestCase uses it. The moc
// include that follows is needed because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(TestTypeSizes)
#include "tst_typesizes.moc"
