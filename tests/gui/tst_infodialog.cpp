// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleidsvariable.h"
#include "appsetup.h"
#include "fonts.h"
#include "picturebox.h"
#include "version.h"
#include "captionlabel.h"
#include "infodialog.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Rimwise;

namespace {

// Runs the dialog modally; once it is active, `whileShown` runs inside its
// event loop. A guard rejects the dialog if nothing ends it, so a fault fails
// the test instead of hanging it.
int execWith(InfoDialog &dialog, const std::function<void()> &whileShown)
{
    // The zero timer is queued before exec(), so it fires from the dialog's own event loop, once
    // exec() has shown the window. With the dialog as context, the callback is dropped if the
    // dialog is destroyed first. If the window never becomes active, `whileShown` is skipped and
    // the guard ends the run.
    QTimer::singleShot(0, &dialog, [&dialog, whileShown] {
        if (QTest::qWaitForWindowActive(&dialog))
            whileShown();
    });
    // The guard is local, so it dies when this call returns. A timeout still pending therefore
    // cannot reject a later opening of the same dialog, which several tests run more than once.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, &QDialog::reject);
    // The ten seconds cover both the wait for activation and whatever `whileShown` does. A dialog
    // ended this way returns Rejected, which a test expecting Accepted reports as a failure.
    guard.start(10000);
    return dialog.exec();
}

// Looks the child up by object name and type. The result is null when either does not match, and
// the callers dereference it directly, so the names used here must stay in step with those the
// dialog sets.
CaptionLabel *label(InfoDialog &dialog, const char *name)
{
    return dialog.findChild<CaptionLabel *>(QLatin1String(name));
}

QToolButton *button(InfoDialog &dialog, const char *name)
{
    return dialog.findChild<QToolButton *>(QLatin1String(name));
}

// The version box's caption for the version record: the build number with at
// least four digits, the release comment on a line of its own.
QString recordedVersionCaption()
{
    // The padding only fills up: revision 7 gives "0007", while 12345 keeps its five digits. The
    // carriage return is the break used in captions, before the label turns it into a line feed
    // for display.
    return QString::asprintf("Rimwise Version %d.%d  Build %04d\r%s", Version::Major, Version::Minor,
                             Version::Revision, Version::Comments);
}

// The same as the label shows it, the line broken by a line feed.
QString recordedVersionText()
{
    return recordedVersionCaption().replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test.
// InfoDialog::endProgram is static and so shared by all of them, which is why it is saved once and
// replaced again before every test.
class TestInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void texts();
    void labelsShowCarriageReturnsAsLineBreaks();
    void layout();
    void loadRunsOnceAcrossOpenings();
    void acceptHides();
    void enterPressesAcceptWhenOpened();
    void otherWaysOfClosingOnlyHide();
    void cancelEndsTheProgram();
    void accessibility();

private:
    // The ending that was installed before any test replaced it. cancelEndsTheProgram() inspects
    // it but does not call it.
    std::function<void()> m_originalEnd;
};

void TestInfoDialog::initTestCase()
{
    setUpApplication(*qApp);
    // This has to happen here: initTestCase() runs ahead of the first init(), which overwrites the
    // static function.
    m_originalEnd = InfoDialog::endProgram;
}

// Running before each test, this also removes the replacements left by
// otherWaysOfClosingOnlyHide() and cancelEndsTheProgram(). Those lambdas capture local variables
// by reference and must not be called once their test has returned.
void TestInfoDialog::init()
{
    // No test may end the test program.
    InfoDialog::endProgram = [] { QFAIL("the program was ended"); };
}

void TestInfoDialog::texts()
{
    InfoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rimwise"));

    // The generated header holds the project's version record, each number in its place.
    QCOMPARE(QStringLiteral("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision),
             QStringLiteral(RIMWISE_PROJECT_VERSION));
    QCOMPARE(QLatin1String(Version::Comments), QLatin1String(RIMWISE_PROJECT_VERSION_COMMENTS));
    // caption() gives the string as it was set, carriage returns included. The displayed form,
    // with line feeds, is checked in labelsShowCarriageReturnsAsLineBreaks().
    QCOMPARE(label(dialog, "VersionBox")->caption(), recordedVersionCaption());

    QCOMPARE(label(dialog, "Crappo")->caption(),
             QStringLiteral("Tire dimensions are based on Tire And Rim Association Standards where applicable.  "
                            "Not all sizes that can be manually entered exist as tires.  \r"
                            "Rimwise cannot take into account all factors -- you must verify all fitments are proper.  "
                            "All sizes, dimensions, and calculations are APPROXIMATE.\r"
                            "Limited support for this Freeware is available via email ONLY at: "
                            "support@quillfeather.example"));

    // The leading spaces and the carriage returns are part of the caption and are compared
    // exactly.
    QCOMPARE(label(dialog, "Orbelcrap")->caption(),
             QStringLiteral(" Quillfeather Tire Tools\r  Port Ellery\r  www.quillfeather.example\r"
                            "  Try our LugLedger torque log!"));

    QCOMPARE(button(dialog, "ExitButton")->text(), QStringLiteral("I Accept"));
    QCOMPARE(button(dialog, "CancelButton")->text(), QStringLiteral("Cancel"));
}

void TestInfoDialog::labelsShowCarriageReturnsAsLineBreaks()
{
    InfoDialog dialog;
    const CaptionLabel *version = label(dialog, "VersionBox");
    QCOMPARE(version->text(), recordedVersionText());
    QCOMPARE(version->textFormat(), Qt::PlainText);

    for (const char *name : {"VersionBox", "Crappo", "Orbelcrap"}) {
        const CaptionLabel *l = label(dialog, name);
        QVERIFY(!l->text().contains(QLatin1Char('\r')));
        // Equal counts show that no break is lost or added on the way from caption to text.
        // Together with the check above, each carriage return has become one line feed.
        QCOMPARE(l->text().count(QLatin1Char('\n')), l->caption().count(QLatin1Char('\r')));
        QCOMPARE(l->textFormat(), Qt::PlainText);
    }

    // An ampersand is shown, not taken for an access key.
    CaptionLabel ampersand;
    // Two carriage returns in a row must stay two breaks, which leaves an empty line between the
    // heading and what follows.
    ampersand.setCaption(QStringLiteral("Cautions & Warnings\r\rnext"));
    QCOMPARE(ampersand.text(), QStringLiteral("Cautions & Warnings\n\nnext"));
    // A carriage return followed by a line feed counts as one break, not two, so "a\r\nb\rc" has
    // two breaks and three lines.
    QCOMPARE(CaptionLabel::displayText(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

void TestInfoDialog::layout()
{
    InfoDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.size(), QSize(422, 473));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, so the fixed
    // child positions below always fit it.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    struct Expected { const char *name; QRect rect; };
    const Expected rects[] = {
        {"ExitButton", QRect(340, 408, 77, 59)},
        {"CancelButton", QRect(260, 408, 77, 59)},
        {"Image1", QRect(172, 403, 72, 54)},
        {"Image4", QRect(48, 4, 334, 36)},
        {"Orbelcrap", QRect(8, 394, 243, 70)},
        {"Crappo", QRect(12, 72, 393, 149)},
        {"VersionBox", QRect(12, 44, 393, 31)},
    };
    for (const Expected &e : rects) {
        const QWidget *w = dialog.findChild<QWidget *>(QLatin1String(e.name));
        QVERIFY2(w, e.name);
        QCOMPARE(w->geometry(), e.rect);
    }

    // Front to back: the buttons above everything, the logo above the credits.
    const QObjectList &children = dialog.children();
    // Qt keeps sibling widgets in children() in stacking order, the last one in front, so a
    // greater index means nearer to the viewer. A name that is not found gives -1.
    auto stackIndex = [&](const char *name) {
        return children.indexOf(dialog.findChild<QWidget *>(QLatin1String(name)));
    };
    QVERIFY(stackIndex("Image1") > stackIndex("Orbelcrap"));
    QVERIFY(stackIndex("CancelButton") > stackIndex("Image1"));
    QVERIFY(stackIndex("ExitButton") > stackIndex("Image1"));

    // Fonts and colours.
    const CaptionLabel *crappo = label(dialog, "Crappo");
    QCOMPARE(crappo->font().family(), QStringLiteral("Liberation Sans Narrow"));
    QCOMPARE(crappo->font().pixelSize(), 12);
    QVERIFY(crappo->wordWrap());
    // The disclaimer paints no ground of its own, so the dialog's grey shows through, whereas the
    // credits further down must fill theirs with a lighter grey.
    QVERIFY(!crappo->autoFillBackground());

    const CaptionLabel *credits = label(dialog, "Orbelcrap");
    QCOMPARE(credits->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(credits->font().pixelSize(), 13);
    QVERIFY(credits->font().bold());
    QVERIFY(credits->autoFillBackground());
    QCOMPARE(credits->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(credits->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(credits->frameShadow(), QFrame::Sunken);
    QVERIFY(credits->frameWidth() > 0);

    const CaptionLabel *version = label(dialog, "VersionBox");
    QCOMPARE(version->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(version->font().pixelSize(), 11);
    QVERIFY(!version->font().bold());

    for (const char *name : {"ExitButton", "CancelButton"}) {
        const QToolButton *b = button(dialog, name);
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(b->iconSize(), QSize(48, 26));
        QCOMPARE(b->font().family(), uiFace());
        QCOMPARE(b->font().pixelSize(), 16);
        QVERIFY(b->font().bold());
        QCOMPARE(b->palette().color(QPalette::Button), QColor(0xE0, 0xE0, 0xE0));
    }

    const auto *logo = dialog.findChild<PictureBox *>(QStringLiteral("Image1"));
    const auto *title = dialog.findChild<PictureBox *>(QStringLiteral("Image4"));
    // Positions in twips, fifteen to a pixel, agree with the rectangles above: 2580 / 15 = 172 and
    // 6045 / 15 = 403 for Image1, 720 / 15 = 48 and 60 / 15 = 4 for Image4.
    QCOMPARE(logo->twipsLeft(), 2580.0);
    QCOMPARE(logo->twipsTop(), 6045.0);
    QCOMPARE(title->twipsLeft(), 720.0);
    QCOMPARE(title->twipsTop(), 60.0);

    // Tab order: "I Accept" first, "Cancel" last; nothing else takes the focus.
    QList<QWidget *> tabOrder;
    // The focus chain is a ring that includes the dialog itself, so the walk starts just after the
    // dialog and stops on coming back to it.
    for (QWidget *w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        // Testing the bit rather than the whole policy also accepts policies that combine tabbing
        // with clicking, and leaves out widgets that only a click can focus.
        if (w->focusPolicy() & Qt::TabFocus)
            tabOrder << w;
    }
    QCOMPARE(tabOrder, (QList<QWidget *>{button(dialog, "ExitButton"), button(dialog, "CancelButton")}));
}

void TestInfoDialog::loadRunsOnceAcrossOpenings()
{
    InfoDialog dialog;
    QCOMPARE(dialog.loadCount(), 1);
    const QString version = label(dialog, "VersionBox")->caption();
    const QString disclaimer = label(dialog, "Crappo")->caption();
    const QString credits = label(dialog, "Orbelcrap")->caption();
    // The captions recorded here are the reference for the loop below, so the version caption must
    // already differ from "Label1" before anything is opened.
    QVERIFY(version != QStringLiteral("Label1"));

    for (int opening = 0; opening < 2; ++opening) {
        // The click ends exec(), and the same object is then opened again. Hiding must therefore
        // leave both the captions and the load count as they were.
        const int result = execWith(dialog, [&dialog] { button(dialog, "ExitButton")->click(); });
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.loadCount(), 1);
        QCOMPARE(label(dialog, "VersionBox")->caption(), version);
        QCOMPARE(label(dialog, "Crappo")->caption(), disclaimer);
        QCOMPARE(label(dialog, "Orbelcrap")->caption(), credits);
    }

    // Each dialog runs its own load step exactly once.
    InfoDialog another;
    QCOMPARE(another.loadCount(), 1);
}

// Uses show() instead of exec(), so the click has to hide the dialog and set its result without a
// modal loop to end.
void TestInfoDialog::acceptHides()
{
    InfoDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy cancelled(&dialog, &InfoDialog::cancelRequested);
    QTest::mouseClick(button(dialog, "ExitButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(cancelled.count(), 0);
}

void TestInfoDialog::enterPressesAcceptWhenOpened()
{
    InfoDialog dialog;
    // Filled in while the dialog is open and compared after exec() returns, because by then the
    // dialog is hidden and no longer holds the focus.
    QWidget *focusAtOpening = nullptr;
    // Opening twice: the focus is back on "I Accept" each time, even after the
    // user moved it to "Cancel".
    for (int opening = 0; opening < 2; ++opening) {
        const int result = execWith(dialog, [&dialog, &focusAtOpening] {
            focusAtOpening = QApplication::focusWidget();
            QTest::keyClick(focusAtOpening ? focusAtOpening : &dialog, Qt::Key_Return);
        });
        QCOMPARE(focusAtOpening, button(dialog, "ExitButton"));
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // Set on the hidden dialog, this makes "Cancel" the button that would get the focus at the
        // next opening, so the second pass shows that opening really resets it.
        button(dialog, "CancelButton")->setFocus();
    }

    // The keypad's Enter does the same.
    const int result = execWith(dialog, [&dialog] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    });
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestInfoDialog::otherWaysOfClosingOnlyHide()
{
    InfoDialog dialog;
    bool ended = false;
    // Replaces the failing stub from init() with one that only takes note, so that a wrongly ended
    // program shows up in the check at the end of this test.
    InfoDialog::endProgram = [&ended] { ended = true; };

    int result = execWith(dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());

    // QDialog treats a close request as a rejection, so this path gives the same result as Escape.
    result = execWith(dialog, [&dialog] { dialog.close(); });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!ended);
    QCOMPARE(dialog.loadCount(), 1);
}

void TestInfoDialog::cancelEndsTheProgram()
{
    InfoDialog dialog;
    int ended = 0;
    QSignalSpy cancelled(&dialog, &InfoDialog::cancelRequested);
    // Stands in for the real ending, which would take the test program with it. It has to close
    // the dialog itself, or exec() would run on until the guard rejects it.
    InfoDialog::endProgram = [&ended, &cancelled, &dialog] {
        // The signal comes first, then the program ends.
        QCOMPARE(cancelled.count(), ended + 1);
        ++ended;
        // 42 is neither Accepted (1) nor Rejected (0), so getting it back from exec() proves that
        // this function ended the dialog.
        dialog.done(42);
    };
    const int result = execWith(dialog, [&dialog] {
        QTest::mouseClick(button(dialog, "CancelButton"), Qt::LeftButton);
    });
    QCOMPARE(ended, 1);
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(result, 42);

    // Enter on "Cancel", once the user has moved there, is "Cancel" too.
    const int again = execWith(dialog, [&dialog] {
        QToolButton *cancel = button(dialog, "CancelButton");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
    });
    QCOMPARE(ended, 2);
    QCOMPARE(again, 42);

    // The ending the program uses by default is a real one.
    QVERIFY(m_originalEnd);
    // target() returns null unless the std::function holds exactly a plain function pointer of
    // this type. The check therefore has to come before the dereference in the next line.
    QVERIFY(m_originalEnd.target<void (*)()>() != nullptr);
    QVERIFY(*m_originalEnd.target<void (*)()>() == &InfoDialog::endProgramAtOnce);
}

void TestInfoDialog::accessibility()
{
    const TestSupport::AccessibleIdsOn controlNames;  // each control's description is its name
    InfoDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    struct Expected { const char *name; QString accessibleName; };
    // The label rows use text(), not caption(), because the accessible name must match what is
    // shown, with line feeds for breaks.
    const Expected expected[] = {
        {"Info", QStringLiteral("Rimwise")},
        {"ExitButton", QStringLiteral("I Accept")},
        {"CancelButton", QStringLiteral("Cancel")},
        {"Image1", QStringLiteral("Rimwise logo")},
        {"Image4", QStringLiteral("Rimwise title")},
        {"VersionBox", recordedVersionText()},
        {"Crappo", label(dialog, "Crappo")->text()},
        {"Orbelcrap", label(dialog, "Orbelcrap")->text()},
    };
    for (const Expected &e : expected) {
        // findChild() searches only below the dialog and cannot return the dialog itself, so the
        // "Info" row is handled apart.
        QWidget *w = qstrcmp(e.name, "Info") == 0 ? &dialog : dialog.findChild<QWidget *>(QLatin1String(e.name));
        QVERIFY2(w, e.name);
        QCOMPARE(w->accessibleDescription(), QLatin1String(e.name));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(iface, e.name);
        QCOMPARE(iface->text(QAccessible::Description), QLatin1String(e.name));
        QCOMPARE(iface->text(QAccessible::Name), e.accessibleName);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(button(dialog, "ExitButton"))->role(), QAccessible::Button);
}

// Supplies main() with a QApplication and runs the slots. The class is declared in a .cpp file, so
// its moc output has to be included after it.
QTEST_MAIN(TestInfoDialog)
#include "tst_infodialog.moc"
