// SPDX-License-Identifier: GPL-3.0-or-later
#include "warnings/infotexts.h"
#include "warnings/rtfreader.h"
#include "warnings/warningtexts.h"

#include <QStringList>
#include <QTest>

using namespace Rimwise;

namespace {

// The six kind indicators as "old/new" with P, LTR, FLT.
struct Kinds
{
    // A side can have none, one or several of its flags set, and the test tables below use all
    // three cases.
    bool oldP = false, oldLTR = false, oldFLT = false;
    bool newP = false, newLTR = false, newFLT = false;
};

// Turns a test row's label into flags: the part before the slash fills the old side and the part
// after it the new side, with "+" between kinds of one side. Whole elements are compared, so "LTR"
// sets only the light truck flag. "LTR+FLT/P" gives oldLTR, oldFLT and newP.
Kinds kinds(const QString &pair)
{
    // Empty parts are kept, which holds the new side at index 1 even when nothing stands before
    // the slash: "/P+LTR+FLT" splits into an empty string and "P+LTR+FLT".
    const QStringList sides = pair.split(QLatin1Char('/'));
    Kinds k;
    // value() yields an empty string for an index that does not exist, and splitting an empty
    // string yields one empty element, so an empty side ends with all three flags false.
    const QStringList oldSide = sides.value(0).split(QLatin1Char('+'));
    const QStringList newSide = sides.value(1).split(QLatin1Char('+'));
    k.oldP = oldSide.contains(QStringLiteral("P"));
    k.oldLTR = oldSide.contains(QStringLiteral("LTR"));
    k.oldFLT = oldSide.contains(QStringLiteral("FLT"));
    k.newP = newSide.contains(QStringLiteral("P"));
    k.newLTR = newSide.contains(QStringLiteral("LTR"));
    k.newFLT = newSide.contains(QStringLiteral("FLT"));
    return k;
}

// Passes the old side's three flags first, then the new side's, each in the order P, LTR, FLT. All
// six are plain bools, so a swapped pair would still compile and only show as a wrong row.
WarningChoice choose(const QString &pair)
{
    const Kinds k = kinds(pair);
    return chooseWarning(k.oldP, k.oldLTR, k.oldFLT, k.newP, k.newLTR, k.newFLT);
}

const QString Bullet = QStringLiteral("  \u2022 ");
const QString Ratings = Bullet + QStringLiteral("Always use speed ratings and load ratings equal to or greater than the OE fitment.");
const QString RimWidths = Bullet + QStringLiteral("Do not exceed recommended rim widths for a specific tire size");
const QString Clearance = Bullet + QStringLiteral("Consider clearance on vehicle before installing tires");
// Has no bullet of its own because it continues the ratings bullet, after a sentence marked
// CRITICAL.
const QString FullLoad = QStringLiteral("Double-check the actual vehicle full load vs. the load rating of the new tires at anticipated operating pressures.");

// An empty string in the list becomes an empty line, which is how the expected texts state the
// spacer between heading and bullets.
QString lines(const QStringList &paragraphs)
{
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs each private slot as a test, and first calls the slot of the same name ending in
// _data, if there is one, to fill the table. The test slot then runs once for each table row, so
// the column names in both must agree.
class TestWarnings : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void firstMatchingRowWins_data();
    void firstMatchingRowWins();
    void passengerToPassengerDocument();
    void documentsAreBoldInThreeSizes();
    void advice();
    void cyaCaption();
    void versionText_data();
    void versionText();
    void disclaimer();
    void credits();
};

// Covers the nine pairs with one kind on each side, then three pairs in which at least one side is
// empty and row 0 is expected. The colour is held as an unsigned number because values such as
// 0xFFEFEFB0 do not fit a signed 32-bit int.
void TestWarnings::rows_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<int>("row");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("plain");

    const QString cautions = QStringLiteral(" Special Cautions");
    const QString cautionsWarnings = QStringLiteral(" Special Cautions & Warnings");
    const QString warnings = QStringLiteral(" Special Warnings!");
    const QString lightTruck = QStringLiteral("  This is especially important for Light Truck tires.");
    // Puts two blanks before and after the sentence, then the full load advice. The stated return
    // type makes the lambda return a finished string even where QStringBuilder turns "+" into an
    // expression object that refers to temporaries.
    auto critical = [](const char *sentence) -> QString {
        return QStringLiteral("  ") + QLatin1String(sentence) + QStringLiteral("  ") + FullLoad;
    };

    QTest::newRow("1 light truck to light truck") << "LTR/LTR" << 1 << uint(0xFFEFEFB0)
        << lines({cautions, QString(), Ratings + lightTruck, RimWidths, Clearance});
    // The one pair without the clearance bullet, so its text has only four lines.
    QTest::newRow("2 passenger to passenger") << "P/P" << 2 << uint(0xFFEFEFB0)
        << lines({cautions, QString(), Ratings, RimWidths});
    // The blank after the clearance bullet belongs to the expected text here and in rows 4 and 8;
    // rows 5 and 9 end without it. The comparison is exact, so these blanks must not be tidied
    // away.
    QTest::newRow("3 flotation to flotation") << "FLT/FLT" << 3 << uint(0xFFEFD0B0)
        << lines({cautionsWarnings, QString(), Ratings + critical("This is CRITICAL when changing Flotation type tires."),
                  RimWidths, Clearance + QLatin1Char(' ')});
    QTest::newRow("4 light truck to flotation") << "LTR/FLT" << 4 << uint(0xFFFFC0C0)
        << lines({warnings, QString(), Ratings + critical("This is CRITICAL when changing to a Flotation type tire."),
                  RimWidths, Clearance + QLatin1Char(' ')});
    QTest::newRow("5 passenger to flotation") << "P/FLT" << 5 << uint(0xFFFFC0C0)
        << lines({warnings, QString(), Ratings + critical("This is CRITICAL when changing to a Flotation type tire."),
                  RimWidths, Clearance});
    QTest::newRow("6 passenger to light truck") << "P/LTR" << 6 << uint(0xFFEFEFB0)
        << lines({cautions, QString(), Ratings, RimWidths, Clearance});
    // Has the same bullets as row 1, but another heading and another colour.
    QTest::newRow("7 flotation to light truck") << "FLT/LTR" << 7 << uint(0xFFEFD0B0)
        << lines({cautionsWarnings, QString(), Ratings + lightTruck, RimWidths, Clearance});
    QTest::newRow("8 light truck to passenger") << "LTR/P" << 8 << uint(0xFFFFC0C0)
        << lines({warnings, QString(), Ratings + critical("This is CRITICAL when changing from a Light Truck tire."),
                  RimWidths, Clearance + QLatin1Char(' ')});
    QTest::newRow("9 flotation to passenger") << "FLT/P" << 9 << uint(0xFFFFC0C0)
        << lines({warnings, QString(), Ratings + critical("This is CRITICAL when changing from a Flotation tire."),
                  RimWidths, Clearance});
    QTest::newRow("none: nothing on") << "/" << 0 << uint(0xFFFFFFFF)
        << QStringLiteral(" Beats me...software error.");
    // All three kinds on one side still match nothing: a row needs a kind on both sides.
    QTest::newRow("none: only the original side") << "P+LTR+FLT/" << 0 << uint(0xFFFFFFFF)
        << QStringLiteral(" Beats me...software error.");
    QTest::newRow("none: only the new side") << "/P+LTR+FLT" << 0 << uint(0xFFFFFFFF)
        << QStringLiteral(" Beats me...software error.");
}

void TestWarnings::rows()
{
    QFETCH(QString, pair);
    QFETCH(int, row);
    QFETCH(uint, colour);
    QFETCH(QString, plain);

    const WarningChoice choice = choose(pair);
    QCOMPARE(choice.row, row);
    QCOMPARE(choice.colour, Rgb(colour));
    // Compares what a reader would see, so a change in markup alone passes here and is left to the
    // checks on the raw RTF.
    QCOMPARE(rtfPlainText(readRtf(choice.rtf, 12.0)), plain);
    // The first blank after "\fs24" ends the control word; the second is the blank that each
    // expected heading starts with.
    QVERIFY(choice.rtf.startsWith(QStringLiteral("{\\q1\\b\\cb0\\fs24  ")));
    QVERIFY(choice.rtf.endsWith(QLatin1Char('}')));
    // Together with the check before it, this means that the only closing brace is the last
    // character, so no group is nested inside the document.
    QCOMPARE(choice.rtf.count(QLatin1Char('}')), 1);
    // This document ends with "\par", yet its expected plain text has no line break at the end.
    if (row == 0)
        QCOMPARE(choice.rtf, QStringLiteral("{\\q1\\b\\cb0\\fs24  Beats me...software error.\\par }"));
}

// Each pair here satisfies several rows, and the lowest row number is expected. "LTR+FLT/FLT" fits
// rows 3 and 4 and must give 3; "P/LTR+FLT" fits rows 5 and 6 and must give 5.
void TestWarnings::firstMatchingRowWins_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<int>("row");

    QTest::newRow("everything on: light truck pair first") << "P+LTR+FLT/P+LTR+FLT" << 1;
    QTest::newRow("passenger pair before flotation pair") << "P+FLT/P+FLT" << 2;
    QTest::newRow("flotation pair before light truck to flotation") << "LTR+FLT/FLT" << 3;
    QTest::newRow("passenger to flotation before passenger to light truck") << "P/LTR+FLT" << 5;
    QTest::newRow("light truck to passenger before flotation to passenger") << "LTR+FLT/P" << 8;
}

void TestWarnings::firstMatchingRowWins()
{
    QFETCH(QString, pair);
    QFETCH(int, row);
    // Only the row number is compared, since rows() already ties each number to its text and
    // colour.
    QCOMPARE(choose(pair).row, row);
}

void TestWarnings::passengerToPassengerDocument()
{
    // The document the window starts with, character for character.
    const WarningChoice choice = chooseWarning(true, false, false, true, false, false);
    // RTF gives font sizes in half points, so "\fs24", "\fs10" and "\fs16" are 12, 5 and 8 points.
    // The bullet is in the string as the character itself, not as an RTF escape.
    QCOMPARE(choice.rtf,
             QStringLiteral("{\\q1\\b\\cb0\\fs24  Special Cautions\\par \\fs10\\par \\fs16\\  \u2022 Always use speed "
                            "ratings and load ratings equal to or greater than the OE fitment.\\par   \u2022 Do not "
                            "exceed recommended rim widths for a specific tire size}"));
    QCOMPARE(choice.colour, Rgb(0xFFEFEFB0));  // pale yellow

    // The light-truck body is shared by two rows under different headings.
    const QString lightTruckBody = QStringLiteral("\\fs10\\par \\fs16\\  \u2022 Always use speed ratings and load "
        "ratings equal to or greater than the OE fitment.  This is especially important for Light Truck "
        "tires.\\par   \u2022 Do not exceed recommended rim widths for a specific tire size\\par   \u2022 Consider "
        "clearance on vehicle before installing tires}");
    // Row 1 first, then row 7: the documents may differ only up to the end of the heading.
    QCOMPARE(chooseWarning(false, true, false, false, true, false).rtf,
             QStringLiteral("{\\q1\\b\\cb0\\fs24  Special Cautions\\par ") + lightTruckBody);
    QCOMPARE(chooseWarning(false, false, true, false, true, false).rtf,
             QStringLiteral("{\\q1\\b\\cb0\\fs24  Special Cautions & Warnings\\par ") + lightTruckBody);

    // To flotation from light truck or passenger: the same sentences, only the
    // last bullet's trailing blank differs.
    const QString fromTruck = chooseWarning(false, true, false, false, false, true).rtf;
    const QString fromCar = chooseWarning(true, false, false, false, false, true).rtf;
    QVERIFY(fromTruck.contains(QStringLiteral("This is CRITICAL when changing to a Flotation type tire.  Double")));
    QVERIFY(fromTruck.endsWith(QStringLiteral("installing tires }")));
    QVERIFY(fromCar.endsWith(QStringLiteral("installing tires}")));
    // chopped(1) takes off the closing brace so that the blank can go in before it: "tires}"
    // becomes "tires" and then "tires }".
    QCOMPARE(fromTruck, fromCar.chopped(1) + QStringLiteral(" }"));
}

void TestWarnings::documentsAreBoldInThreeSizes()
{
    // Every text is bold and left-aligned: a 12 pt heading, a 5 pt spacer line
    // and an 8 pt body.
    for (int bits = 0; bits < 9; ++bits) {
        // Counts through the nine pairs as a two-digit number in base three, with 0 for P, 1 for
        // LTR and 2 for FLT. For example, 5 gives old kind 1 and new kind 2, light truck to
        // flotation.
        const int oldKind = bits / 3;
        const int newKind = bits % 3;
        const WarningChoice choice = chooseWarning(oldKind == 0, oldKind == 1, oldKind == 2,
                                                   newKind == 0, newKind == 1, newKind == 2);
        QVERIFY(choice.row != 0);
        const QList<RtfParagraph> paragraphs = readRtf(choice.rtf, 12.0);
        // Heading, spacer and at least two bullets. Without this check a document read as empty
        // would pass, because the loop below would have nothing to test.
        QVERIFY(paragraphs.size() >= 4);
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const RtfParagraph &paragraph = paragraphs.at(i);
            const double points = i == 0 ? 12.0 : i == 1 ? 5.0 : 8.0;
            QCOMPARE(paragraph.alignment, Qt::Alignment(Qt::AlignLeft));
            // The spacer has no runs, so its size and weight can only be checked on the paragraph
            // mark.
            QCOMPARE(paragraph.markPoints, points);
            QVERIFY(paragraph.markBold);
            // Exactly the second paragraph must be without text; an empty paragraph anywhere else
            // fails.
            QCOMPARE(paragraph.runs.isEmpty(), i == 1);
            for (const RtfRun &run : paragraph.runs) {
                QVERIFY(run.bold);
                QCOMPARE(run.points, points);
            }
        }
    }
}

// Checks the raw document first and then what the reader makes of it. "\qc" follows "\q1", and the
// paragraphs must come out centred.
void TestWarnings::advice()
{
    const QString rtf = adviceRtf();
    QCOMPARE(rtf, QStringLiteral("{\\q1\\b\\cb0\\qc\\fs18 This program is only a guide and its results do not "
                                 "consider all factors.\\par\\par \\fs22 YOU are responsible for the tires you put on "
                                 "a vehicle.\\par\\par \\fs18 Always verify proper fitments.\\par\\par Check clearances "
                                 "after installing tires.}"));

    // What the box shows of it: centred bold lines, the middle one larger.
    const QList<RtfParagraph> paragraphs = readRtf(rtf, 12.0);
    const QStringList expectedText = {
        QStringLiteral("This program is only a guide and its results do not consider all factors."), QString(),
        QStringLiteral("YOU are responsible for the tires you put on a vehicle."), QString(),
        QStringLiteral("Always verify proper fitments."), QString(),
        QStringLiteral("Check clearances after installing tires."),
    };
    // An empty paragraph takes the size in force at its "\par". "\fs22" comes after the first
    // empty paragraph, which stays at 9 points, and "\fs18" comes only after the second, which
    // therefore keeps 11.
    const QList<double> expectedPoints = {9, 9, 11, 11, 9, 9, 9};
    // A failed QCOMPARE leaves the test function, so the loop below cannot index past the end of
    // the expected lists.
    QCOMPARE(paragraphs.size(), expectedText.size());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        QCOMPARE(paragraphs.at(i).text(), expectedText.at(i));
        QCOMPARE(paragraphs.at(i).alignment, Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(paragraphs.at(i).markPoints, expectedPoints.at(i));
        for (const RtfRun &run : paragraphs.at(i).runs)
            QVERIFY(run.bold);
    }
}

// The function under test needs its namespace in the call, because inside the class the plain name
// finds this slot instead.
void TestWarnings::cyaCaption()
{
    // A lone carriage return (13, no line feed) puts the invitation on the label's second line.
    QCOMPARE(Rimwise::cyaCaption(), QStringLiteral("\r(Click for more information)"));
}

// The revision is padded with zeros to at least four digits and never cut: 7 gives 0007 and 12345
// stays whole. Major and minor are written as they are.
void TestWarnings::versionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("this release") << 4 << 2 << 149 << QStringLiteral("Rimwise Version 4.2  Build 0149");
    QTest::newRow("one digit revision") << 4 << 2 << 7 << QStringLiteral("Rimwise Version 4.2  Build 0007");
    QTest::newRow("zero revision") << 4 << 2 << 0 << QStringLiteral("Rimwise Version 4.2  Build 0000");
    QTest::newRow("four digits") << 4 << 2 << 1234 << QStringLiteral("Rimwise Version 4.2  Build 1234");
    QTest::newRow("five digits kept") << 4 << 2 << 12345 << QStringLiteral("Rimwise Version 4.2  Build 12345");
    QTest::newRow("major and minor not padded") << 12 << 10 << 5 << QStringLiteral("Rimwise Version 12.10  Build 0005");
    QTest::newRow("minor zero") << 5 << 0 << 149 << QStringLiteral("Rimwise Version 5.0  Build 0149");
}

// The release name is the same for every row, so the table holds only the first line, and the
// second is added here after a lone carriage return.
void TestWarnings::versionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, firstLine);
    QCOMPARE(Rimwise::versionText(major, minor, revision, QStringLiteral("2nd Public Release")),
             firstLine + QStringLiteral("\r2nd Public Release"));
}

// The blanks are compared too: two stand before the first carriage return and none before the
// second.
void TestWarnings::disclaimer()
{
    // Three paragraphs broken by lone carriage returns; the address given ends the last.
    QCOMPARE(disclaimerText(QStringLiteral("help@example.test")),
             QStringLiteral("Tire dimensions are based on Tire And Rim Association Standards where applicable.  "
                            "Not all sizes that can be manually entered exist as tires.  \r"
                            "Rimwise cannot take into account all factors -- you must verify all fitments are proper.  "
                            "All sizes, dimensions, and calculations are APPROXIMATE.\r"
                            "Limited support for this Freeware is available via email ONLY at: help@example.test"));
}

void TestWarnings::credits()
{
    // Name after one blank, city, web address and advertisement after two, one to
    // a line, broken by lone carriage returns.
    QCOMPARE(creditsText(), QStringLiteral(" Quillfeather Tire Tools\r  Port Ellery\r  www.quillfeather.example\r"
                                           "  Try our LugLedger torque log!"));
    // The support address belongs to the publisher's own web domain.
    const QString web = Publisher::WebAddress;
    const QString support = Publisher::SupportAddress;
    // Must hold before the next check means anything, since mid(4) drops four characters whatever
    // they are.
    QVERIFY(web.startsWith(QStringLiteral("www.")));
    QCOMPARE(support.section(QLatin1Char('@'), 1), web.mid(4));
    QVERIFY(!support.section(QLatin1Char('@'), 0, 0).isEmpty());
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include has to follow
// the class because Q_OBJECT is used in a source file, where moc's output must be compiled along
// with the class definition.
QTEST_GUILESS_MAIN(TestWarnings)
#include "tst_warnings.moc"
