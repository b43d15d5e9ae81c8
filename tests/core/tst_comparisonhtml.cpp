// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison as HTML, for the clipboard: read back with an XML reader, its
// tables hold the texts and colours of the window's table and the figures of
// the text report, escaped where needed.

#include "report/comparisonreport.h"
#include "sizes/sizename.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace Rimwise;

namespace {

// One table cell as the HTML gives it. The background is what remains of the style attribute once
// the property name is cut off, so it compares directly with a colour such as Pink.
struct Cell
{
    QString tag;         // th or td
    QString text;
    QString background;  // "#rrggbb", empty when none
};
using Table = QList<QList<Cell>>;

// What readBack collects. The parts stay in document order, so tables can be picked by index; a
// non-empty error means the HTML was not well-formed XML and the rest may be incomplete.
struct ReadBack
{
    QList<Table> tables;
    QStringList paragraphs;  // the p elements' texts
    QStringList items;       // the li elements' texts
    QString error;
};

// Reads the document as XML: every table with its cells, every paragraph and list item.
ReadBack readBack(const QString &html)
{
    ReadBack result;
    QXmlStreamReader xml(html);
    Cell *cell = nullptr;
    // Where character data goes at the moment: the open cell, paragraph or list item. It is null
    // between them, so blanks and line breaks between tags are dropped.
    QString *text = nullptr;
    QString paragraph;
    QString item;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("table")) {
                result.tables.append(Table());
            } else if (name == QLatin1String("tr")) {
                // Rows and cells go to the table and row opened last; last() needs one to exist,
                // so a tr must come inside a table and a cell inside a tr.
                result.tables.last().append(QList<Cell>());
            } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                QString style = xml.attributes().value(QLatin1String("style")).toString();
                // Only the property name is removed. A second declaration in the style would stay
                // in the string and make the colour comparison fail.
                style.remove(QStringLiteral("background-color: "));
                result.tables.last().last().append(Cell{name.toString(), QString(), style});
                // The pointer is taken after the append, since appending can move the list's
                // cells. It is dropped at the end tag, before the next cell is added.
                cell = &result.tables.last().last().last();
                text = &cell->text;
            } else if (name == QLatin1String("p")) {
                paragraph.clear();
                text = &paragraph;
            } else if (name == QLatin1String("li")) {
                item.clear();
                text = &item;
            } else if (name == QLatin1String("br") && text) {
                *text += QLatin1Char('\n');
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("td") || name == QLatin1String("th")) {
                text = nullptr;
                cell = nullptr;
            } else if (name == QLatin1String("p")) {
                // Stored at the end tag, when the text runs and the line breaks from br elements
                // have been gathered.
                result.paragraphs << paragraph;
                text = nullptr;
            } else if (name == QLatin1String("li")) {
                result.items << item;
                text = nullptr;
            }
        }
    }
    // An XML error also ends the loop, as atEnd() is then true, so this tells a broken document
    // from one that was read to its end.
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

QStringList texts(const QList<Cell> &row)
{
    QStringList list;
    for (const Cell &cell : row)
        list << cell.text;
    return list;
}

QStringList backgrounds(const QList<Cell> &row)
{
    QStringList list;
    for (const Cell &cell : row)
        list << cell.background;
    return list;
}

// Expected texts as a list, to compare a whole row with one QCOMPARE.
QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

// Section widths 201 (195/60) and 214 (205/55); 33x12.50R15LT 318 mm wide, 838 mm tall.
SizeData fixtureData()
{
    SizeData data;
    // The width table is indexed by the size numbers divided by 5: 195/60 is entry 39, 12.
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    data.SectionWidthTable.set(205 / 5, 55 / 5, 214);
    // Entry 0 belongs to the first flotation name added below; the two lists go by the same index.
    data.FlotationSizes[0] = {318, 838, 15};
    data.FlotationNames << QStringLiteral("33x12.50R15LT");
    return data;
}

// Compares two sizes named as a user would write them. Neither a ratio nor a service description
// is passed on, so the comparison covers the sizes and the speed.
Comparison compare(const char *original, const char *newer, int mph = 65)
{
    const SizeData data = fixtureData();
    const SizeNameResult a = parseSizeName(QString::fromLatin1(original), data);
    const SizeNameResult b = parseSizeName(QString::fromLatin1(newer), data);
    // The QtTest checks return from a void function and cannot be used here, so a name that does
    // not read stops the whole run.
    if (!a.ok() || !b.ok())
        qFatal("fixture size names do not read");
    ComparisonInput in;
    in.original = a.size;
    in.newer = b.size;
    in.indicatedMph = mph;
    return computeComparison(in, data);
}

// The colours expected in the table: pink for the header row and the label column, white for plain
// cells, grey for cells with nothing to show, yellow and light red for a diameter change worth
// notice.
const QString Pink = QStringLiteral("#ffc0c0");
const QString White = QStringLiteral("#ffffff");
const QString Grey = QStringLiteral("#e0e0e0");
const QString Yellow = QStringLiteral("#ffff00");
const QString LightRed = QStringLiteral("#ff8080");

} // namespace

// Checks the HTML on three levels: a bare table made from texts, the whole report, and the
// comparison table with its colours. Each test parses the output and looks at the error first,
// because the tables of a broken document prove nothing.
class TestComparisonHtml : public QObject
{
    Q_OBJECT

private slots:
    void tableEscapesTextsAndKeepsLineBreaks()
    {
        // The first row has the characters that mean something in HTML, the second a line break
        // and a null string, which must still give a cell.
        const QString html = htmlTable(QList<QStringList>{{QStringLiteral("a < b"), QStringLiteral("\"q\" & 'r'")},
                                                          {QStringLiteral("one\ntwo"), QString()}});
        const ReadBack back = readBack(html);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(back.tables.size(), 1);
        const Table &table = back.tables.first();
        QCOMPARE(table.size(), 2);
        QCOMPARE(texts(table[0]), strings({"a < b", "\"q\" & 'r'"}));
        QCOMPARE(texts(table[1]), strings({"one\ntwo", ""}));
        // In a bare table only the first row is a header; the first cell of the second row is an
        // ordinary td.
        QCOMPARE(table[0][0].tag, QStringLiteral("th"));
        QCOMPARE(table[1][0].tag, QStringLiteral("td"));
        // The reader undoes the escaping, so the raw HTML is searched as well.
        QVERIFY(!html.contains(QLatin1String("a < b")));
        // No colour unless one is given.
        QCOMPARE(backgrounds(table[1]), strings({"", ""}));
    }

    void documentHoldsTheTextReport()
    {
        // The figures of the text report for the same pair (worked out in
        // tst_comparisonreport): 615 and 631.9 mm tall, 201 and 214 mm wide.
        const ReadBack back = readBack(comparisonHtml(compare("P195/60R15", "P205/55R16")));
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(back.tables.size(), 2);

        const Table &table = back.tables[0];
        // The header row and four measures.
        QCOMPARE(table.size(), 5);
        QCOMPARE(texts(table[0]), strings({"", "ORIGINAL SIZE", "NEW SIZE", "CHANGE", "EXTRA CLEARANCE EACH SIDE"}));
        QCOMPARE(texts(table[1]), strings({"Tire Diameter", "24.21\"", "24.88\"", "+2.7%", "0.33\""}));
        QCOMPARE(texts(table[2]), strings({"Section Width", "7.91\"", "8.43\"", "+6.5%", "0.26\""}));
        QCOMPARE(texts(table[3]), strings({"Tread Width", "7.12\"", "8.00\"", "+0.88\"", ""}));
        QCOMPARE(texts(table[4]), strings({"Section Height", "4.11\"", "3.94\"", "-0.17\"", ""}));
        // The comparison table marks its label column as headers too, unlike the bare table above.
        for (const QList<Cell> &row : table)
            QCOMPARE(row[0].tag, QStringLiteral("th"));
        for (const Cell &cell : table[0])
            QCOMPARE(cell.tag, QStringLiteral("th"));

        // The road figures form a table of their own, with the size names as column headers.
        const Table &road = back.tables[1];
        QCOMPARE(texts(road[0]), strings({"", "P195/60R15", "P205/55R16"}));
        QCOMPARE(texts(road[1]), strings({"Circumference", "1932.1 mm", "1985.2 mm"}));
        QCOMPARE(texts(road[2]), strings({"Revolutions per mile", "833.0", "810.7"}));

        QVERIFY(back.paragraphs.contains(
            QStringLiteral("While the speedometer shows 65 mph, the actual speed on P205/55R16 is 67 mph.")));
        QVERIFY(back.paragraphs.contains(QStringLiteral("Special Cautions")));
        // The bullets of the text report are gone here: the list items stand for them.
        QCOMPARE(back.items,
                 strings({"Always use speed ratings and load ratings equal to or greater than the OE fitment.",
                          "Do not exceed recommended rim widths for a specific tire size"}));
    }

    void tableColours_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("newer");
        // Expected backgrounds from left to right: label, original, new, change, extra clearance.
        QTest::addColumn<QStringList>("diameterRow");
        QTest::addColumn<QStringList>("heightRow");

        // 615 -> 615 + 25.4 mm: +4.1 %, worth a look.
        QTest::newRow("diameter +4.1%") << "P195/60R15" << "P195/60R16" << QStringList{Pink, White, White, Yellow, White}
                                        << QStringList{Pink, White, White, White, Grey};
        // 615 -> 615 + 50.8 mm: +8.3 %, above 5 %.
        QTest::newRow("diameter +8.3%") << "P195/60R15" << "P195/60R17"
                                        << QStringList{Pink, White, White, LightRed, White}
                                        << QStringList{Pink, White, White, White, Grey};
        // A flotation size has no section height to show, and so no change of it.
        QTest::newRow("to flotation") << "P195/60R15" << "33x12.50R15LT"
                                      << QStringList{Pink, White, White, LightRed, White}
                                      << QStringList{Pink, White, Grey, Grey, Grey};
    }
    void tableColours()
    {
        QFETCH(QString, original);
        QFETCH(QString, newer);
        QFETCH(QStringList, diameterRow);
        QFETCH(QStringList, heightRow);
        // This is the table alone, without the report's paragraphs and second table.
        const ReadBack back
            = readBack(comparisonTableHtml(compare(qPrintable(original), qPrintable(newer))));
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        const Table &table = back.tables.first();
        // The header row is pink whatever the sizes are.
        QCOMPARE(backgrounds(table[0]), QStringList(5, Pink));
        QCOMPARE(backgrounds(table[1]), diameterRow);
        // Row 4 is the section height. It has no clearance, so its last cell is grey even when
        // both heights are known.
        QCOMPARE(backgrounds(table[4]), heightRow);
    }
};

// Runs the tests on a core application, so no display is needed.
QTEST_GUILESS_MAIN(TestComparisonHtml)
#include "tst_comparisonhtml.moc"
