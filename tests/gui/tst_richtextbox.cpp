// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsetup.h"
#include "fonts.h"
#include "richtextbox.h"
#include "rtfdocument.h"
#include "warnings/warningtexts.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Rimwise;

namespace {

// One run of equally formatted text, reduced to the values the tests compare. It carries the size
// twice, in points as the document recorded it and in pixels as the font has it, so that a wrong
// conversion between the two shows.
struct Fragment
{
    QString text;
    bool bold;
    double points;
    int pixelSize;
};

// Qt keeps neighbouring text of one format in a single fragment, so the length of the list tells
// how often the format changes within the paragraph. A paragraph without text gives an empty list.
QList<Fragment> fragmentsOf(const QTextBlock &block)
{
    QList<Fragment> result;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        // A format that lacks the points property reads as 0 here, which no expected size matches.
        result.append({fragment.text(), format.font().bold(), format.doubleProperty(RtfPointsProperty),
                       format.font().pixelSize()});
    }
    return result;
}

} // namespace

class TestRichTextBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsThePlainTextExactly_data();
    void showsThePlainTextExactly();
    void boldAndSizes();
    void alignment();
    void readOnlyButSelectable();
    void backgroundColour();
    void replacingTheDocument();
};

// Qt Test runs this once before the other tests, so each box is made after the application has
// been set up.
void TestRichTextBox::initTestCase()
{
    setUpApplication(*qApp);
}

void TestRichTextBox::showsThePlainTextExactly_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("plain");

    QTest::newRow("passenger to passenger")
        << chooseWarning(true, false, false, true, false, false).rtf
        << QStringLiteral(" Special Cautions\n\n  \u2022 Always use speed ratings and load ratings equal to or "
                          "greater than the OE fitment.\n  \u2022 Do not exceed recommended rim widths for a "
                          "specific tire size");
    // Cutting at the first "\par " keeps the heading alone but loses the brace that closes the
    // group, so it is put back.
    QTest::newRow("ampersand of the heading")
        << chooseWarning(false, false, true, false, false, true).rtf.section(QStringLiteral("\\par "), 0, 0)
            + QStringLiteral("}")
        << QStringLiteral(" Special Cautions & Warnings");
    QTest::newRow("advice")
        << adviceRtf()
        << QStringLiteral("This program is only a guide and its results do not consider all factors.\n\nYOU are "
                          "responsible for the tires you put on a vehicle.\n\nAlways verify proper fitments.\n\n"
                          "Check clearances after installing tires.");
    // Without the C++ escaping the source is {a\{b\}c\\d\'95}: braces and backslash each escaped
    // by a backslash, and byte 95 hex, the bullet of Windows-1252, which must arrive as U+2022.
    QTest::newRow("escaped characters") << QStringLiteral("{a\\{b\\}c\\\\d\\'95}") << QStringLiteral("a{b}c\\d\u2022");
    QTest::newRow("empty") << QString() << QString();
}

void TestRichTextBox::showsThePlainTextExactly()
{
    QFETCH(QString, rtf);
    QFETCH(QString, plain);
    RichTextBox box;
    box.setTextRTF(rtf);
    // The source must come back character for character, not be rebuilt from the document.
    QCOMPARE(box.textRTF(), rtf);
    QCOMPARE(box.toPlainText(), plain);
}

void TestRichTextBox::boldAndSizes()
{
    RichTextBox box;
    QCOMPARE(box.font().family(), QStringLiteral("Liberation Sans")); // drawing Arial
    QCOMPARE(box.font().pixelSize(), 16); // 12 pt at 96 dots per inch

    box.setTextRTF(chooseWarning(true, false, false, true, false, false).rtf);
    QTextDocument *document = box.document();
    QCOMPARE(document->blockCount(), 4);

    // Heading 12 pt, spacer 5 pt, body 8 pt; all bold, all in Arial (drawn by Liberation Sans).
    const QList<double> points = {12, 5, 8, 8};
    // Points times 96 / 72, rounded: 12 gives 16, 5 gives 6.67 and so 7, 8 gives 10.67 and so 11.
    const QList<int> pixels = {16, 7, 11, 11};
    QTextBlock block = document->begin();
    for (int i = 0; i < 4; ++i, block = block.next()) {
        // The spacer has no fragments, so its size can be seen only in the format of the block
        // itself.
        const QTextCharFormat mark = block.charFormat();
        QCOMPARE(mark.doubleProperty(RtfPointsProperty), points.at(i));
        QCOMPARE(mark.font().pixelSize(), pixels.at(i));
        QVERIFY(mark.font().bold());
        const QList<Fragment> fragments = fragmentsOf(block);
        // Only the second paragraph, the spacer, is without text.
        QCOMPARE(fragments.isEmpty(), i == 1);
        for (const Fragment &fragment : fragments) {
            QVERIFY2(fragment.bold, qPrintable(fragment.text));
            QCOMPARE(fragment.points, points.at(i));
            QCOMPARE(fragment.pixelSize, pixels.at(i));
        }
        // Fragment holds no font family, so the runs are walked once more for it.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            QCOMPARE(it.fragment().charFormat().font().family(), QStringLiteral("Liberation Sans"));
    }

    // Mixed weights and sizes within one paragraph stay apart.
    box.setTextRTF(QStringLiteral("{plain \\b bold\\b0\\fs20  ten}"));
    // The single space after \b ends the control word and is not text. Of the two after \fs20 the
    // first does the same and the second stays, giving " ten". \fs counts half points, so 20 is 10
    // pt; the text before it has the 12 pt that holds when no size is given.
    const QList<Fragment> fragments = fragmentsOf(box.document()->begin());
    QCOMPARE(fragments.size(), 3);
    QCOMPARE(fragments.at(0).text, QStringLiteral("plain "));
    QVERIFY(!fragments.at(0).bold);
    QCOMPARE(fragments.at(0).points, 12.0);
    QCOMPARE(fragments.at(1).text, QStringLiteral("bold"));
    QVERIFY(fragments.at(1).bold);
    QCOMPARE(fragments.at(2).text, QStringLiteral(" ten"));
    QVERIFY(!fragments.at(2).bold);
    QCOMPARE(fragments.at(2).points, 10.0);
}

void TestRichTextBox::alignment()
{
    RichTextBox box;
    box.setTextRTF(adviceRtf());
    // The empty paragraphs between the sentences are checked too. The mask drops the vertical
    // bits, so only the horizontal alignment is compared.
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));

    // "\q1" is no alignment: the cautions stay left-aligned.
    box.setTextRTF(chooseWarning(true, false, false, true, false, false).rtf);
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
}

void TestRichTextBox::readOnlyButSelectable()
{
    RichTextBox box;
    box.resize(200, 100);
    box.setTextRTF(QStringLiteral("{\\b Keep me}"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();

    QVERIFY(box.isReadOnly());
    // Compared as a whole, so an extra flag such as editing fails as surely as a missing one.
    QCOMPARE(box.textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QVERIFY(box.focusPolicy() & Qt::TabFocus);

    // Typing changes nothing.
    QTest::keyClicks(&box, QStringLiteral("xyz"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.toPlainText(), QStringLiteral("Keep me"));

    // Selecting and copying work.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.textCursor().selectedText(), QStringLiteral("Keep me"));
    // Emptied first, so that the text found afterwards can only have come from this Ctrl+C.
    QApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Keep me"));
    QCOMPARE(box.toPlainText(), QStringLiteral("Keep me"));
}

void TestRichTextBox::backgroundColour()
{
    RichTextBox box;
    box.setTextRTF(QStringLiteral("{x}"));
    const QColor paleRed = QColor::fromRgb(WarningColour::PaleRed);
    QCOMPARE(paleRed, QColor(0xFF, 0xC0, 0xC0));
    box.setBackColor(paleRed);
    QCOMPARE(box.backColor(), paleRed);

    // The text area of a scrolling widget paints on its viewport, so the colour has to be in that
    // widget's palette, and filled automatically. All three groups need it, or the colour would
    // change when the window loses focus or the box is disabled.
    QWidget *viewport = box.viewport();
    QVERIFY(viewport->autoFillBackground());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(viewport->palette().color(group, viewport->backgroundRole()), paleRed);

    // What is painted is the colour, not only the palette.
    box.resize(300, 120);
    // The pixel sampled lies near the bottom right corner, far from the single "x" at the top
    // left.
    const QImage image = viewport->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 4, image.height() - 4), paleRed);

    box.setBackColor(QColor(0xFF, 0xFF, 0x80));
    QCOMPARE(viewport->palette().color(viewport->backgroundRole()), QColor(0xFF, 0xFF, 0x80));
    // The colour must also be readable by name through Qt's property system.
    QCOMPARE(box.property("backColor").value<QColor>(), QColor(0xFF, 0xFF, 0x80));
}

void TestRichTextBox::replacingTheDocument()
{
    RichTextBox box;
    box.resize(120, 40);
    // Setting a document replaces the whole content, formats included.
    box.setTextRTF(QStringLiteral("{\\qc\\fs40 big\\par big}"));
    // This text asks for neither alignment nor size, so centring, 20 pt or a second paragraph left
    // from the first document would show below.
    box.setTextRTF(QStringLiteral("{small}"));
    QCOMPARE(box.toPlainText(), QStringLiteral("small"));
    QCOMPARE(box.document()->blockCount(), 1);
    const QTextBlock block = box.document()->begin();
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
    // With no fragment, value(0) gives a default Fragment and the comparison fails, where at(0)
    // would be out of range.
    QCOMPARE(fragmentsOf(block).value(0).points, 12.0);

    // A long text gets a vertical scroll bar but never a horizontal one.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // 40 times 20 characters, 800 in all, cannot fit a box of 120 by 40 pixels; the spaces let the
    // lines wrap.
    box.setTextRTF(QStringLiteral("{") + QStringLiteral("many words in a row ").repeated(40) + QStringLiteral("}"));
    // The layout may settle only after further events, so the range is polled instead of read
    // once.
    QTRY_VERIFY(box.verticalScrollBar()->maximum() > 0);
    QCOMPARE(box.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(box.frameShadow(), QFrame::Sunken);
}

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
