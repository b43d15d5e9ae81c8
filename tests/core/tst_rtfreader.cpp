// SPDX-License-Identifier: GPL-3.0-or-later
#include "warnings/rtfreader.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using namespace Rimwise;

namespace {

// A paragraph written as "<align>[<runs>]<mark>": align L/C/R/J; each run as
// "B12:text" (B bold, n regular, size in points), runs separated by "|"; the
// mark as "/B12". Paragraphs are separated by " ; ".
QString describe(const QList<RtfParagraph> &paragraphs)
{
    // No paragraphs give an empty string, which QCOMPARE takes as equal to the QString() in the
    // tables.
    QStringList parts;
    for (const RtfParagraph &paragraph : paragraphs) {
        // L also stands for any alignment not tested below. Run text goes in unescaped, so a
        // sample containing "|" or " ; " would be ambiguous.
        QString align = QStringLiteral("L");
        if (paragraph.alignment == Qt::AlignHCenter)
            align = QStringLiteral("C");
        else if (paragraph.alignment == Qt::AlignRight)
            align = QStringLiteral("R");
        else if (paragraph.alignment == Qt::AlignJustify)
            align = QStringLiteral("J");
        QStringList runs;
        for (const RtfRun &run : paragraph.runs)
            runs << (run.bold ? QStringLiteral("B") : QStringLiteral("n")) + QString::number(run.points)
                    + QLatin1Char(':') + run.text;
        parts << align + QLatin1Char('[') + runs.join(QLatin1Char('|')) + QStringLiteral("]/")
                + (paragraph.markBold ? QStringLiteral("B") : QStringLiteral("n"))
                + QString::number(paragraph.markPoints);
    }
    return parts.join(QStringLiteral(" ; "));
}

// What must hold for any input: runs are never empty, neighbours differ in
// format, sizes stay within what \fs can set.
void checkInvariants(const QList<RtfParagraph> &paragraphs)
{
    // A failing QVERIFY leaves only this helper, not the test that called it. A caller that goes
    // on afterwards has to ask QTest::currentTestFailed(), as randomInput does.
    for (const RtfParagraph &paragraph : paragraphs) {
        QVERIFY(paragraph.markPoints >= 1.0 && paragraph.markPoints <= 1638.0);
        for (qsizetype i = 0; i < paragraph.runs.size(); ++i) {
            const RtfRun &run = paragraph.runs.at(i);
            QVERIFY(!run.text.isEmpty());
            QVERIFY(run.points >= 1.0 && run.points <= 1638.0);
            QVERIFY(!run.text.contains(QChar(0)));
            if (i > 0) {
                const RtfRun &before = paragraph.runs.at(i - 1);
                // Two equal neighbours would mean that text was split without a change of format,
                // or that a group which changed nothing had left a seam.
                QVERIFY(before.bold != run.bold || before.points != run.points);
            }
        }
    }
}

} // namespace

// Compares the reader's paragraphs with one-line descriptions made by describe(), first for proper
// RTF, then for broken input, where the reader has no error to report and must still return
// something sensible. checkInvariants() adds what holds whatever the input, and randomInput relies
// on it almost entirely, having no expected text to compare.
class TestRtfReader : public QObject
{
    Q_OBJECT
private slots:
    void wellFormed_data();
    void wellFormed();
    void plainText();
    void malformed_data();
    void malformed();
    void deepNesting();
    void randomInput();
};

// The size 12 in the results is the default that wellFormed() passes in. Backslashes are doubled
// for C++, so "\\b" in a row is \b to the reader.
void TestRtfReader::wellFormed_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain text") << QStringLiteral("{hello}") << QStringLiteral("L[n12:hello]/n12");
    QTest::newRow("empty group") << QStringLiteral("{}") << QString();
    QTest::newRow("bold on and off, blank after a word is its delimiter")
        << QStringLiteral("{\\b bold\\b0  plain}") << QStringLiteral("L[B12:bold|n12: plain]/n12");
    QTest::newRow("b1 and b0 with numbers")
        << QStringLiteral("{\\b1 x\\b0 y}") << QStringLiteral("L[B12:x|n12:y]/n12");
    // Points are half the number: 19 gives 9.5, so sizes cannot be whole numbers.
    QTest::newRow("sizes in half-points")
        << QStringLiteral("{\\fs16 eight\\fs22 eleven\\fs19 half}")
        << QStringLiteral("L[n8:eight|n11:eleven|n9.5:half]/n9.5");
    QTest::newRow("fs without number or zero is the default size")
        << QStringLiteral("{\\fs10 a\\fs b\\fs10 c\\fs0 d}") << QStringLiteral("L[n5:a|n12:b|n5:c|n12:d]/n12");
    QTest::newRow("plain resets weight and size")
        << QStringLiteral("{\\b\\fs30 a\\plain b}") << QStringLiteral("L[B15:a|n12:b]/n12");
    QTest::newRow("par ends paragraphs")
        << QStringLiteral("{one\\par two}") << QStringLiteral("L[n12:one]/n12 ; L[n12:two]/n12");
    QTest::newRow("a word ends at a backslash")
        << QStringLiteral("{\\b\\fs16\\par x}") << QStringLiteral("L[]/B8 ; L[B8:x]/B8");
    // The mark takes the size in force at \par, 10 / 2 = 5, and not the one set after it.
    QTest::newRow("empty paragraph keeps its mark's size")
        << QStringLiteral("{\\fs10\\par \\fs16 x}") << QStringLiteral("L[]/n5 ; L[n8:x]/n8");
    // The blank after \par is its delimiter, so nothing follows it and no second paragraph
    // appears. Between two \par words, as in the next row, the empty paragraph is kept.
    QTest::newRow("empty paragraph after the last par is dropped")
        << QStringLiteral("{a\\par }") << QStringLiteral("L[n12:a]/n12");
    QTest::newRow("two pars make a blank line")
        << QStringLiteral("{a\\par\\par b}") << QStringLiteral("L[n12:a]/n12 ; L[]/n12 ; L[n12:b]/n12");
    QTest::newRow("centred, left")
        << QStringLiteral("{\\qc centred\\par\\ql left}") << QStringLiteral("C[n12:centred]/n12 ; L[n12:left]/n12");
    QTest::newRow("right, justified, pard")
        << QStringLiteral("{\\qr r\\par\\qj j\\par\\pard l}")
        << QStringLiteral("R[n12:r]/n12 ; J[n12:j]/n12 ; L[n12:l]/n12");
    QTest::newRow("alignment stays for the following paragraphs")
        << QStringLiteral("{\\qc a\\par b}") << QStringLiteral("C[n12:a]/n12 ; C[n12:b]/n12");
    // The backslash already ends \fs16, so the escaped blank is text, and so is the plain one
    // after it: two blanks before the x.
    QTest::newRow("backslash blank is a blank")
        << QStringLiteral("{\\fs16\\  x}") << QStringLiteral("L[n8:  x]/n8");
    QTest::newRow("escaped braces and backslash")
        << QStringLiteral("{a\\{b\\}c\\\\d}") << QStringLiteral("L[n12:a{b}c\\d]/n12");
    QTest::newRow("no-break space and hyphen, optional hyphen dropped")
        << QStringLiteral("{a\\~b\\_c\\-d}") << QStringLiteral("L[n12:a\u00A0b\u2011cd]/n12");
    QTest::newRow("Windows-1252 bullet")
        << QStringLiteral("{\\'95 item}") << QStringLiteral("L[n12:\u2022 item]/n12");
    QTest::newRow("Windows-1252 euro, Latin-1 e acute, upper-case hex")
        << QStringLiteral("{\\'80\\'e9\\'E9}") << QStringLiteral("L[n12:\u20AC\u00E9\u00E9]/n12");
    QTest::newRow("bullet as a Unicode character is text")
        << QStringLiteral("{\u2022 x}") << QStringLiteral("L[n12:\u2022 x]/n12");
    // \cb0 must be read as a whole word. Taken for \b0 it would switch the bold off, and the
    // result would start with n.
    QTest::newRow("unknown words and their numbers are ignored")
        << QStringLiteral("{\\rtf1\\ansi\\q1\\b\\cb0\\fs24  Special\\par }") << QStringLiteral("L[B12: Special]/B12");
    QTest::newRow("unknown word with a negative number")
        << QStringLiteral("{\\li-360 x}") << QStringLiteral("L[n12:x]/n12");
    QTest::newRow("minus without digits is text")
        << QStringLiteral("{\\foo-x}") << QStringLiteral("L[n12:-x]/n12");
    // The \qc inside the group does not centre the paragraph: the closing brace restores left
    // alignment before the paragraph ends.
    QTest::newRow("groups save and restore the state")
        << QStringLiteral("{\\b outer {\\fs10\\qc inner} back}")
        << QStringLiteral("L[B12:outer |B5:inner|B12: back]/B12");
    QTest::newRow("Unicode with its fallback character")
        << QStringLiteral("{\\u8226?x}") << QStringLiteral("L[n12:\u2022x]/n12");
    QTest::newRow("negative Unicode number")
        << QStringLiteral("{\\u-3999?}") << QStringLiteral("L[n12:\uF061]/n12");
    QTest::newRow("uc0 has no fallback, uc2 two")
        << QStringLiteral("{\\uc0\\u8226 x\\uc2\\u8226\\'95\\'95y}") << QStringLiteral("L[n12:\u2022x\u2022y]/n12");
    QTest::newRow("line and tab")
        << QStringLiteral("{a\\line b\\tab c}") << QStringLiteral("L[n12:a\u2028b\tc]/n12");
    QTest::newRow("named typographic characters")
        << QStringLiteral("{\\bullet\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote}")
        << QStringLiteral("L[n12:\u2022\u2014\u2013\u2018\u2019\u201C\u201D]/n12");
    QTest::newRow("tables and ignorable destinations are skipped")
        << QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255;}{\\*\\generator Pad;}text}")
        << QStringLiteral("L[n12:text]/n12");
    QTest::newRow("raw line breaks are not text")
        << QStringLiteral("{a\r\nb\nc}") << QStringLiteral("L[n12:abc]/n12");
    QTest::newRow("backslash before a line break is a paragraph")
        << QStringLiteral("{a\\\nb}") << QStringLiteral("L[n12:a]/n12 ; L[n12:b]/n12");
    // The \b before the group has no effect on the text inside it, which stays regular.
    QTest::newRow("text before the first brace and after the last is ignored")
        << QStringLiteral("junk\\b {a} b") << QStringLiteral("L[n12:a]/n12");
    QTest::newRow("no group at all")
        << QStringLiteral("hello\\par world") << QString();
    // The three characters of data are an opening brace, a closing brace and a backslash. Skipping
    // them unread leaves "b" as text; otherwise the group would be unbalanced or the b taken for a
    // control word.
    QTest::newRow("binary data is skipped")
        << QStringLiteral("{a\\bin3 {}\\b}") << QStringLiteral("L[n12:ab]/n12");
}

void TestRtfReader::wellFormed()
{
    QFETCH(QString, rtf);
    QFETCH(QString, expected);
    const QList<RtfParagraph> paragraphs = readRtf(rtf, 12.0);
    QCOMPARE(describe(paragraphs), expected);
    checkInvariants(paragraphs);
}

void TestRtfReader::plainText()
{
    QCOMPARE(rtfPlainText({}), QString());
    // \line becomes a plain newline and the empty paragraph an empty line; nothing is added after
    // the last paragraph.
    QCOMPARE(rtfPlainText(readRtf(QStringLiteral("{one\\par\\par two\\line three}"))),
             QStringLiteral("one\n\ntwo\nthree"));
    // The default size is the box's own.
    const QList<RtfParagraph> paragraphs = readRtf(QStringLiteral("{a\\fs20 b\\plain c}"), 9.75);
    // \plain goes back to the size passed in, 9.75, and not to a fixed 12, while \fs20 still means
    // 10.
    QCOMPARE(describe(paragraphs), QStringLiteral("L[n9.75:a|n10:b|n9.75:c]/n9.75"));
}

// Broken input keeps the text that can be made out and drops the rest. Numbers are far too large
// for an int on purpose: they must be limited while being read, or they would overflow.
void TestRtfReader::malformed_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only an opening brace") << QStringLiteral("{") << QString();
    QTest::newRow("only a closing brace") << QStringLiteral("}") << QString();
    QTest::newRow("missing closing braces") << QStringLiteral("{{\\b a}b") << QStringLiteral("L[B12:a|n12:b]/n12");
    // The end of the input finishes the paragraph without closing the group, so the mark is still
    // bold.
    QTest::newRow("missing closing brace inside a group")
        << QStringLiteral("{a{\\b b") << QStringLiteral("L[n12:a|B12:b]/B12");
    // The first group to close at the outer level ends the document, and even a complete group
    // after it is ignored.
    QTest::newRow("too many closing braces") << QStringLiteral("{a}}}b{c}") << QStringLiteral("L[n12:a]/n12");
    QTest::newRow("lone backslash at the end") << QStringLiteral("{a\\") << QStringLiteral("L[n12:a]/n12");
    QTest::newRow("only a backslash") << QStringLiteral("\\") << QString();
    // The \b touches the end of the input and leaves the mark regular, unlike the finished \b two
    // rows earlier in the open group.
    QTest::newRow("word at the very end") << QStringLiteral("{a\\b") << QStringLiteral("L[n12:a]/n12");
    QTest::newRow("minus at the very end is text") << QStringLiteral("{a\\fs-") << QStringLiteral("L[n12:a-]/n12");
    // \' needs two hex digits. With one it gives no character, and the digit stays as text.
    QTest::newRow("hex cut short") << QStringLiteral("{a\\'9") << QStringLiteral("L[n12:a9]/n12");
    QTest::newRow("hex not hex") << QStringLiteral("{\\'zz}") << QStringLiteral("L[n12:zz]/n12");
    QTest::newRow("huge size is clamped")
        << QStringLiteral("{\\fs99999999999999999999 x}") << QStringLiteral("L[n1638:x]/n1638");
    // A size of zero or less means the default, so a huge negative number is not clamped to the
    // smallest size.
    QTest::newRow("huge negative size is the default")
        << QStringLiteral("{\\fs-99999999999999999999 x}") << QStringLiteral("L[n12:x]/n12");
    // The number is dropped, but its fallback is skipped all the same; otherwise a stray question
    // mark would show.
    QTest::newRow("huge Unicode number is ignored")
        << QStringLiteral("{\\u99999999999999999999?x}") << QStringLiteral("L[n12:x]/n12");
    QTest::newRow("Unicode NUL is ignored, its fallback too") << QStringLiteral("{\\u0?x}") << QStringLiteral("L[n12:x]/n12");
    // 128512 is U+1F600, which takes two UTF-16 units, a surrogate pair, in the text.
    QTest::newRow("code point beyond the BMP")
        << QStringLiteral("{\\u128512?}") << QStringLiteral("L[n12:\U0001F600]/n12");
    // The fallback count exceeds what is left, so "abc" is swallowed as the fallback of the A.
    QTest::newRow("huge uc") << QStringLiteral("{\\uc99999999999\\u65 abc}") << QStringLiteral("L[n12:A]/n12");
    // The skip has to stop at the end of the input.
    QTest::newRow("huge bin") << QStringLiteral("{a\\bin99999999999999 xyz}") << QStringLiteral("L[n12:a]/n12");
    QTest::newRow("very long word")
        << QStringLiteral("{") + QString(5000, QLatin1Char('x')).prepend(QLatin1Char('\\'))
            + QStringLiteral(" y}")
        << QStringLiteral("L[n12:y]/n12");
    // A NUL is dropped both as text and after a backslash; checkInvariants() allows none in a run.
    QTest::newRow("NUL characters")
        << QStringLiteral("{a") + QChar(0) + QStringLiteral("b\\") + QChar(0) + QStringLiteral("c}")
        << QStringLiteral("L[n12:abc]/n12");
    QTest::newRow("unpaired surrogates pass through")
        << QStringLiteral("{") + QChar(0xD800) + QStringLiteral("}") << QStringLiteral("L[n12:") + QChar(0xD800)
            + QStringLiteral("]/n12");
}

void TestRtfReader::malformed()
{
    QFETCH(QString, rtf);
    QFETCH(QString, expected);
    const QList<RtfParagraph> paragraphs = readRtf(rtf, 12.0);
    QCOMPARE(describe(paragraphs), expected);
    checkInvariants(paragraphs);
}

// 100,000 levels would exhaust the stack of a reader that calls itself for each group, and
// MaxRtfGroupDepth limits how many states are kept.
void TestRtfReader::deepNesting()
{
    const int depth = 100000;
    const QString open(depth, QLatin1Char('{'));
    const QString close(depth, QLatin1Char('}'));

    QCOMPARE(describe(readRtf(open + QStringLiteral("x") + close)), QStringLiteral("L[n12:x]/n12"));
    QCOMPARE(describe(readRtf(open + QStringLiteral("x"))), QStringLiteral("L[n12:x]/n12"));
    // Surplus closing braces end the document once and do no more; the y comes after its end.
    QCOMPARE(describe(readRtf(QStringLiteral("{x") + close + QStringLiteral("y"))), QStringLiteral("L[n12:x]/n12"));

    // Within the cap, every group restores what it changed.
    const QString capped(MaxRtfGroupDepth - 1, QLatin1Char('{'));
    // One less than the cap, because the group that holds the a takes a level itself.
    const QString cappedClose(MaxRtfGroupDepth - 1, QLatin1Char('}'));
    // The \b is set in the innermost group, so the c is regular only if closing that group put the
    // old state back.
    QCOMPARE(describe(readRtf(QStringLiteral("{a") + capped + QStringLiteral("\\b b") + cappedClose + QStringLiteral("c}"))),
             QStringLiteral("L[n12:a|B12:b|n12:c]/n12"));
    // Beyond it, the outer groups still restore theirs.
    QCOMPARE(describe(readRtf(QStringLiteral("{a{") + open + QStringLiteral("\\b b") + close
                              + QStringLiteral("}c}"))),
             QStringLiteral("L[n12:a|B12:b|n12:c]/n12"));
}

void TestRtfReader::randomInput()
{
    // Inputs made mostly of the characters that matter to the reader, so the
    // odd corners are visited often; plus some arbitrary UTF-16.
    const QString alphabet = QStringLiteral("{}\\\\\\'-0123456789 abfsuparqcln9*~_\r\n");
    // A fixed seed gives the same 3000 inputs in every run, so a failure can be repeated.
    QRandomGenerator random(20240521);
    for (int round = 0; round < 3000; ++round) {
        const int length = random.bounded(1, 200);
        QString input;
        input.reserve(length);
        for (int i = 0; i < length; ++i) {
            // About one character in ten is any UTF-16 unit, NUL and single surrogates included.
            // The rest come from the alphabet, where the backslash stands three times so that
            // control words and escapes come up often.
            if (random.bounded(10) == 0)
                input += QChar(char16_t(random.bounded(0x10000)));
            else
                input += alphabet.at(random.bounded(alphabet.size()));
        }
        const QList<RtfParagraph> paragraphs = readRtf(input, 12.0);
        checkInvariants(paragraphs);
        // The QVERIFY in the helper has only left the helper. Without this test the loop would go
        // on and the input that failed would not be shown.
        if (QTest::currentTestFailed()) {
            qWarning() << "input:" << input;
            return;
        }
        // The text never outgrows the input: each character of output needs at
        // least one of input.
        QVERIFY2(rtfPlainText(paragraphs).size() <= input.size(), qPrintable(input));
    }
}

// No GUI application is started, so readRtf() has to do without fonts and text documents that need
// one.
QTEST_GUILESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
