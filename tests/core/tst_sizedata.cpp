// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizes/sizedata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QRegularExpression>

#include <random>
#include <tuple>

using namespace Rimwise;

namespace {

// Reads the real asset from the source tree. RIMWISE_SOURCE_DIR has to be a string literal,
// because it is joined to the rest of the path at compile time. A file that can't be read ends the
// whole run through qFatal, so no test goes on to report a parse error for empty input.
QByteArray shippedFile()
{
    QFile file(QStringLiteral(RIMWISE_SOURCE_DIR "/assets/sizing.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped sizing.txt");
    return file.readAll();
}

// A small valid file: 26 table rows whose values are width + series, then the
// flotation lines given, then the end line (unless told not to).
QByteArray fixture(const QList<QByteArray> &flotationLines, bool endLine = true, const QByteArray &eol = "\r\n")
{
    QByteArray out;
    for (int width = 145; width <= 395; width += 10) {
        // A row is the width followed by twelve values for series 85 down to 30. The first row
        // reads 145, 230, 225 and so on to 175, so a value tells which width and series it was
        // written for.
        out += QByteArray::number(width);
        for (int series = 85; series >= 30; series -= 5)
            out += ", " + QByteArray::number(width + series);
        out += eol;
    }
    out += "--" + eol;
    for (const QByteArray &line : flotationLines)
        out += line + eol;
    if (endLine)
        out += "--" + eol;
    return out;
}

// Makes count lines with the same name and width and diameters 700, 701 and so on. The name fills
// columns 1-13, the width 15-17 and the diameter 19-21; the blank in column 22 keeps the diameter
// at three digits. Repeated names are fine for the parser, which does not look for duplicates.
QList<QByteArray> flotationLines(int count)
{
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i)
        lines << QByteArray("31x10.50R15LT 267 ") + QByteArray::number(700 + i) + " remark";
    return lines;
}

} // namespace

// Tests work either on the shipped file, whose contents are pinned here, or on small files built
// by fixture() and then damaged in one place. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once for each row; the names and types in QFETCH must
// match the columns added there.
class TestSizeData : public QObject
{
    Q_OBJECT

private slots:
    void shippedFileLoads()
    {
        const SizeDataResult result = parseSizeData(shippedFile());
        QVERIFY2(result.ok(), qPrintable(result.description));
        QVERIFY(result.tableComplete);
        // The table is indexed by width / 5 and series / 5, so 195/60 sits at (39, 12). The widths
        // in use run from slot 29 to 79 and the series from 6 to 17. A value of 0 means that no
        // section width is known.
        const SectionWidthSlots &table = result.data.SectionWidthTable;
        QCOMPARE(table.at(195 / 5, 60 / 5), qint16(201));
        QCOMPARE(table.at(265 / 5, 70 / 5), qint16(272));
        QCOMPARE(table.at(145 / 5, 30 / 5), qint16(0));
        QCOMPARE(table.at(395 / 5, 85 / 5), qint16(0));
        // Widths ending in 0 are never filled.
        for (int width = 150; width <= 390; width += 10)
            for (int series = 30; series <= 85; series += 5)
                QCOMPARE(table.at(width / 5, series / 5), qint16(0));
        QCOMPARE(result.data.FlotationNames.size(), 41);
        // FlotationNames and FlotationSizes run in parallel: the index found in the name list is
        // the slot of the same size's numbers.
        const int i = int(result.data.FlotationNames.indexOf(QStringLiteral("31x10.50R15LT")));
        QVERIFY(i >= 0);
        QCOMPARE(result.data.FlotationSizes[size_t(i)].WidthMm, qint16(267));
        QCOMPARE(result.data.FlotationSizes[size_t(i)].DiameterMm, qint16(787));
        QCOMPARE(result.data.FlotationSizes[size_t(i)].RimInches, qint16(15));
        // Every name carries its rim diameter in columns 10-11.
        for (int k = 0; k < result.data.FlotationNames.size(); ++k) {
            const QString name = result.data.FlotationNames.at(k);
            // mid() counts from 0, so mid(9, 2) takes columns 10 and 11: the "15" of
            // 31x10.50R15LT.
            QCOMPARE(name.mid(9, 2).toInt(), int(result.data.FlotationSizes[size_t(k)].RimInches));
        }
    }

    // Section widths of the shipped file, worked by hand from the standards' rule:
    // measuring rim = k_m x width / 25.4 to the nearest half inch (k_m 0.75 for
    // series 60-70, 0.80 for 50-55, 0.90 for 30-40); section width = width
    // + 0.4 x (rim in mm - k x width), k 0.70 for series 50 and up, 0.85 below.
    void shippedSectionWidths_data()
    {
        // The expected widths are whole millimetres, rounded from the results worked out below; 0
        // stands for a size the table leaves unknown.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("sectionWidth");

        // 0.75 x 145 / 25.4 = 4.28 -> 4.5 in = 114.3 mm; 145 + 0.4 x (114.3 - 101.5) = 150.1
        QTest::newRow("145/60") << 145 << 60 << 150;
        // 0.80 x 145 / 25.4 = 4.57 -> 4.5 in = 114.3 mm; 145 + 0.4 x (114.3 - 101.5) = 150.1
        QTest::newRow("145/50") << 145 << 50 << 150;
        // 0.80 x 155 / 25.4 = 4.88 -> 5.0 in = 127 mm; 155 + 0.4 x (127 - 108.5) = 162.4
        QTest::newRow("155/50") << 155 << 50 << 162;
        // 0.90 x 165 / 25.4 = 5.85 -> 6.0 in = 152.4 mm; 165 + 0.4 x (152.4 - 140.25) = 169.86
        QTest::newRow("165/40") << 165 << 40 << 170;
        // 0.90 x 175 / 25.4 = 6.20 -> 6.0 in = 152.4 mm; 175 + 0.4 x (152.4 - 148.75) = 176.46
        QTest::newRow("175/40") << 175 << 40 << 176;
        // 0.90 x 365 / 25.4 = 12.93 -> 13.0 in = 330.2 mm; 365 + 0.4 x (330.2 - 310.25) = 372.98
        QTest::newRow("365/30") << 365 << 30 << 373;
        // The standards' own figures: 195/60 on 6.0 in, 265/70 on 8.0 in.
        QTest::newRow("195/60") << 195 << 60 << 201;
        QTest::newRow("265/70") << 265 << 70 << 272;
        // Sizes that no table lists stay unknown.
        QTest::newRow("145/30 is not made") << 145 << 30 << 0;
        // This and 145/30 are opposite corners of the table, the widest tyre with the highest
        // series and the narrowest with the lowest.
        QTest::newRow("395/85 is not made") << 395 << 85 << 0;
        QTest::newRow("375/30 is not made") << 375 << 30 << 0;
        QTest::newRow("155/40 is not made") << 155 << 40 << 0;
    }

    void shippedSectionWidths()
    {
        // The width and series are divided by 5 below to get the slot, so rows must use multiples
        // of 5; 147 would silently read the slot of 145.
        QFETCH(int, width);
        QFETCH(int, series);
        QFETCH(int, sectionWidth);
        const SizeDataResult result = parseSizeData(shippedFile());
        QVERIFY2(result.ok(), qPrintable(result.description));
        QCOMPARE(int(result.data.SectionWidthTable.at(width / 5, series / 5)), sectionWidth);
    }

    // The shipped flotation list: 41 sizes of 31 to 44 inches on 15- to 24-inch
    // rims, each line's numbers what its name says (inches x 25.4, rounded). The
    // two 16-inch sizes follow the seven 15-inch ones; the list ends with the
    // 24-inch sizes (the 26-inch show-truck sizes made room for the 16-inch ones).
    void shippedFlotationList()
    {
        const SizeDataResult result = parseSizeData(shippedFile());
        QVERIFY2(result.ok(), qPrintable(result.description));
        const QStringList &names = result.data.FlotationNames;
        QCOMPARE(names.size(), 41);
        // The size itself is passed as the failure message, since the loop would otherwise not
        // tell which one is absent.
        for (const char *common : {"31x10.50R15LT", "33x12.50R15LT", "35x12.50R15LT", "33x12.50R17LT",
                                   "35x12.50R17LT", "37x12.50R17LT", "35x12.50R20LT", "37x13.50R20LT",
                                   "40x13.50R17LT", "42x14.50R20LT", "44x19.50R20LT", "35x12.50R22LT"})
            QVERIFY2(names.contains(QLatin1String(common)), common);
        // removeDuplicates() edits the list in place and returns how many entries it removed, so
        // it runs on a copy and must return 0.
        QCOMPARE(QStringList(names).removeDuplicates(), 0);
        // Index 6 is the seventh and last 15-inch size; the two 16-inch sizes follow at 7 and 8.
        // This fixes the place of the group as well as its members.
        QCOMPARE(names.mid(6, 3), QStringList({QStringLiteral("38x15.50R15LT"), QStringLiteral("33x11.50R16LT"),
                                               QStringLiteral("35x12.50R16LT")}));
        QCOMPARE(names.last(), QStringLiteral("40x15.50R24LT"));
        for (const char *dropped : {"37x13.50R26LT", "40x15.50R26LT"})
            QVERIFY2(!names.contains(QLatin1String(dropped)), dropped);

        // A name is always 13 characters here. The width has two places before its point and the
        // first may be a blank, so a width below 10 inches still leaves the rim digits in columns
        // 10-11.
        const QRegularExpression layout(QStringLiteral("^(\\d\\d)x([ \\d]\\d\\.\\d\\d)R(\\d\\d)LT$"));
        // Lower than the key of any listed size, so the first comparison holds without a special
        // case.
        std::tuple<int, int, double> previous{0, 0, 0.0};
        for (int k = 0; k < names.size(); ++k) {
            const QRegularExpressionMatch match = layout.match(names.at(k));
            QVERIFY2(match.hasMatch(), qPrintable(names.at(k)));
            const int diameterInches = match.captured(1).toInt();
            const double widthInches = match.captured(2).trimmed().toDouble();
            const int rim = match.captured(3).toInt();
            QVERIFY2(diameterInches >= 31 && diameterInches <= 44, qPrintable(names.at(k)));
            QVERIFY2(rim >= 15 && rim <= 24, qPrintable(names.at(k)));
            const FlotationSize &size = result.data.FlotationSizes[size_t(k)];
            QCOMPARE(int(size.RimInches), rim);
            // For 31x10.50R15LT this gives 31 x 25.4 = 787.4, so 787, and for the width 10.5 x
            // 25.4 = 266.7, so 267.
            QCOMPARE(int(size.DiameterMm), qRound(diameterInches * 25.4));
            QCOMPARE(int(size.WidthMm), qRound(widthInches * 25.4));
            // By rim, then diameter, then width.
            const std::tuple<int, int, double> key{rim, diameterInches, widthInches};
            // Tuples compare item by item, so the diameter counts only between equal rims and the
            // width only between equal diameters. The comparison is strict: two entries with the
            // same three numbers fail as well as two in the wrong order.
            QVERIFY2(previous < key, qPrintable(names.at(k)));
            previous = key;
        }
    }

    // Entries by hand: 40 in = 1016.0 mm, 42 in = 1066.8 mm, 44 in = 1117.6 mm,
    // 14.50 in = 368.3 mm, 19.50 in = 495.3 mm, 13.50 in = 342.9 mm; the 16-inch
    // sizes: 33 in = 838.2 mm, 35 in = 889.0 mm, 11.50 in = 292.1 mm, 12.50 in = 317.5 mm.
    void shippedFlotationSizesByHand_data()
    {
        // These numbers are written out instead of calculated, so they also hold the shipped lines
        // to account if the formula in shippedFlotationList() were changed by mistake.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("rim");
        QTest::newRow("40x13.50R17LT") << QStringLiteral("40x13.50R17LT") << 343 << 1016 << 17;
        QTest::newRow("42x14.50R20LT") << QStringLiteral("42x14.50R20LT") << 368 << 1067 << 20;
        QTest::newRow("44x19.50R20LT") << QStringLiteral("44x19.50R20LT") << 495 << 1118 << 20;
        QTest::newRow("33x11.50R16LT") << QStringLiteral("33x11.50R16LT") << 292 << 838 << 16;
        // 317.5 mm lies exactly halfway and is expected as 318, rounded up.
        QTest::newRow("35x12.50R16LT") << QStringLiteral("35x12.50R16LT") << 318 << 889 << 16;
    }

    void shippedFlotationSizesByHand()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, diameter);
        QFETCH(int, rim);
        const SizeDataResult result = parseSizeData(shippedFile());
        QVERIFY2(result.ok(), qPrintable(result.description));
        const qsizetype i = result.data.FlotationNames.indexOf(name);
        // Checked before the index is used: indexOf() gives -1 for a name that is absent, which as
        // a size_t would reach far outside the array.
        QVERIFY(i >= 0);
        const FlotationSize &size = result.data.FlotationSizes[size_t(i)];
        QCOMPARE(int(size.WidthMm), width);
        QCOMPARE(int(size.DiameterMm), diameter);
        QCOMPARE(int(size.RimInches), rim);
    }

    // Uses the fixture because its values reveal their origin: 230 can only be right for 145/85 if
    // the first value of a row goes to series 85. A reversed column order would put 175 there.
    void tableValuesLandInTheirSlots()
    {
        const SizeDataResult result = parseSizeData(fixture(flotationLines(1)));
        QVERIFY(result.ok());
        // Values are width + series: the file's column order is 85 down to 30.
        QCOMPARE(result.data.SectionWidthTable.at(145 / 5, 85 / 5), qint16(230));
        QCOMPARE(result.data.SectionWidthTable.at(145 / 5, 30 / 5), qint16(175));
        // Last row, a middle column: 395 + 60 = 455.
        QCOMPARE(result.data.SectionWidthTable.at(395 / 5, 60 / 5), qint16(455));
    }

    // Each row damages one thing in a valid file and states the failure kind, whether the table
    // had been read in full by then, and the text. The text is empty for WrongRowWidth and
    // BadSeparator; only ReadError carries one.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("tableComplete");
        QTest::addColumn<QString>("description");

        QByteArray sixthRowWrong = fixture(flotationLines(2));
        // The rows start at 145 in steps of 10, so the sixth is 195. The line end in the pattern
        // limits the replacement to the start of a row, since values inside a row follow a blank.
        sixthRowWrong.replace("\r\n195,", "\r\n200,");
        QTest::newRow("sixth row begins with 200") << sixthRowWrong << int(SizeDataFailure::WrongRowWidth) << false << QString();

        QByteArray blankAfterSeparator = fixture(flotationLines(2));
        // The pattern includes the 31x of the first size, so only the separator after the table
        // changes and the end line stays intact. The separator must match exactly; the end line is
        // more lenient, as flotationSection_data() shows.
        blankAfterSeparator.replace("\r\n--\r\n31x", "\r\n-- \r\n31x");
        QTest::newRow("separator with a trailing blank") << blankAfterSeparator << int(SizeDataFailure::BadSeparator) << false << QString();

        QByteArray noSeparator = fixture({}, false);
        // Removes the four bytes of the separator and its CRLF, leaving the 26 rows. tableComplete
        // is still expected to be false, so rows alone do not complete the table; the separator
        // must have been read too.
        noSeparator.chop(4);
        QTest::newRow("file ends after the table") << noSeparator << int(SizeDataFailure::ReadError) << false
                                                   << QStringLiteral("Input past end of file");

        // A row takes 65 bytes: 3 for the width, 12 x 5 for the values and 2 for the line end. 200
        // bytes are therefore three rows and the start of the fourth, "175, ".
        QByteArray truncatedTable = fixture(flotationLines(2)).left(200);
        QTest::newRow("file ends inside the table") << truncatedTable << int(SizeDataFailure::ReadError) << false
                                                    << QStringLiteral("Input past end of file");

        // With fewer than 41 sizes the end line is required. The table was finished before the
        // input ran out, so tableComplete is true although the file fails.
        QTest::newRow("three sizes and no end line") << fixture(flotationLines(3), false) << int(SizeDataFailure::ReadError)
                                                     << true << QStringLiteral("Input past end of file");

        // Here the end line follows the separator directly. An empty list is an error of its own,
        // with its own text.
        QTest::newRow("no flotation sizes") << fixture({}) << int(SizeDataFailure::ReadError) << true
                                            << QStringLiteral("No flotation sizes are listed");

        QByteArray fraction = fixture(flotationLines(2));
        // 240 is the first value of the 155 row (155 + 85). No value in the fixture is below 175,
        // so "155, " occurs only at the start of that row and nothing else is replaced.
        fraction.replace("155, 240", "155, 240.5");
        QTest::newRow("table value with a fraction") << fraction << int(SizeDataFailure::ReadError) << false
                                                     << QStringLiteral("Type mismatch: a value is not a whole number");

        QByteArray tooLarge = fixture(flotationLines(2));
        // 40000 is above 32767, the largest value a qint16 holds. It has to be reported and not
        // wrapped into a negative width.
        tooLarge.replace("155, 240", "155, 40000");
        QTest::newRow("table value beyond 16 bits") << tooLarge << int(SizeDataFailure::ReadError) << false
                                                    << QStringLiteral("Overflow: a value does not fit in 16 bits");

        QByteArray word = fixture(flotationLines(2));
        word.replace("145, 230", "145, abc");
        QTest::newRow("table value is a word") << word << int(SizeDataFailure::ReadError) << false
                                               << QStringLiteral("Type mismatch: a value is not a whole number");

        // The line ends at column 17, just after the width, so the diameter field is empty. An
        // empty field counts as a type mismatch, not as 0.
        QTest::newRow("short flotation line") << fixture({"31x10.50R15LT 267"}) << int(SizeDataFailure::ReadError) << true
                                              << QStringLiteral("Type mismatch: a value is not a whole number");
        // A blank line among the sizes is read as a size with empty fields; it is neither skipped
        // nor taken for the end of the list.
        QTest::newRow("blank flotation line") << fixture({"31x10.50R15LT 267 787", ""}) << int(SizeDataFailure::ReadError)
                                              << true << QStringLiteral("Type mismatch: a value is not a whole number");
        QTest::newRow("letters in the width field") << fixture({"31x10.50R15LT abc 787"}) << int(SizeDataFailure::ReadError)
                                                    << true << QStringLiteral("Type mismatch: a value is not a whole number");
        QTest::newRow("empty file") << QByteArray() << int(SizeDataFailure::ReadError) << false
                                    << QStringLiteral("Input past end of file");
        // The line holds only digits, so it is a whole number that is far too large, and overflow
        // is expected instead of a type mismatch.
        QTest::newRow("a million-character line") << QByteArray(1000000, '7') << int(SizeDataFailure::ReadError) << false
                                                  << QStringLiteral("Overflow: a value does not fit in 16 bits");
    }

    void failures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, failure);
        QFETCH(bool, tableComplete);
        QFETCH(QString, description);
        const SizeDataResult result = parseSizeData(bytes);
        // The failure kind travels through the data table as an int, hence the casts here and in
        // the rows.
        QCOMPARE(int(result.failure), failure);
        QCOMPARE(result.tableComplete, tableComplete);
        QCOMPARE(result.description, description);
    }

    // All of these files must load. Each row gives the names expected and the rim of the last one,
    // which shows that the columns were cut at the right places up to the end of the list.
    void flotationSection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("lastRim");

        QTest::newRow("end line with blanks around it")
            << fixture({"31x10.50R15LT 267 787", "   --   "}, false) << QStringList{QStringLiteral("31x10.50R15LT")} << 15;
        QStringList fortyOne;
        for (int i = 0; i < 41; ++i)
            fortyOne << QStringLiteral("31x10.50R15LT");
        // A list of 41 is full and needs no end line, unlike the shorter list in failures_data().
        QTest::newRow("41 sizes and no end line") << fixture(flotationLines(41), false) << fortyOne << 15;
        // The extra line has rim 20, so a reader that took it in or wrote it over the last slot
        // would show up in the names or as a last rim of 20 instead of 15.
        QTest::newRow("42nd size is never read") << fixture(flotationLines(41) << "33x12.50R20LT 318 838") << fortyOne << 15;
        QTest::newRow("long line shows 13 characters")
            << fixture({"35x12.50R17LT 318 889 a long remark"}) << QStringList{QStringLiteral("35x12.50R17LT")} << 17;
        // The width 9.50 is written without a leading blank here, which moves the rim one column
        // to the left: columns 10-11 hold "5 " and give 5. The name is still cut at 13 characters,
        // so it keeps its three trailing blanks.
        QTest::newRow("blank in column 11 reads one digit")
            << fixture({"30x9.50R15    241 762"}) << QStringList{QStringLiteral("30x9.50R15   ")} << 5;
        // Columns are counted from the first character that is not blank; otherwise these four
        // blanks would shift every field.
        QTest::newRow("leading blanks are trimmed before the columns")
            << fixture({"    33x12.50R20LT 318 838"}) << QStringList{QStringLiteral("33x12.50R20LT")} << 20;
        QTest::newRow("LF line ends") << fixture({"31x10.50R15LT 267 787"}, true, "\n")
                                      << QStringList{QStringLiteral("31x10.50R15LT")} << 15;
    }

    void flotationSection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(int, lastRim);
        const SizeDataResult result = parseSizeData(bytes);
        QVERIFY2(result.ok(), qPrintable(result.description));
        QCOMPARE(result.data.FlotationNames, names);
        // The list is never empty here, because a file without sizes does not pass ok(); size() -
        // 1 is therefore a valid index.
        QCOMPARE(int(result.data.FlotationSizes[size_t(names.size() - 1)].RimInches), lastRim);
        // Slots beyond the last line stay empty.
        if (names.size() < FlotationSlotCount)
            QCOMPARE(result.data.FlotationSizes[size_t(names.size())].DiameterMm, qint16(0));
    }

    // The diameter field is columns 19-21, or 19-22 when column 22 holds a digit.
    void diameterField_data()
    {
        // Each row is one flotation line with the four things that must be read from it. What
        // matters in most of them is column 22, which decides how wide the diameter field is.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rim");
        QTest::addColumn<QString>("name");

        //                                   columns 1-13  14 15-17 18 19-22 23...
        QTest::newRow("four digits: 42 in = 1066.8 mm")
            << QByteArray("42x14.50R20LT 368 1067") << 1067 << 368 << 20 << QStringLiteral("42x14.50R20LT");
        QTest::newRow("four digits and a remark")
            << QByteArray("44x19.50R20LT 495 1118 remark") << 1118 << 495 << 20 << QStringLiteral("44x19.50R20LT");
        // Column 22 holds the last 9, so the field is " 999" and its leading blank is ignored. Cut
        // to three columns it would be " 99" and give 99.
        QTest::newRow("four digits with a leading blank in the field")
            << QByteArray("40x13.50R17LT 343  999") << 999 << 343 << 17 << QStringLiteral("40x13.50R17LT");
        QTest::newRow("four digits after leading blanks of the line")
            << QByteArray("   40x15.50R26LT 394 1016  ") << 1016 << 394 << 26 << QStringLiteral("40x15.50R26LT");
        // The 5 stands in column 23, after the blank in column 22, so it belongs to the remark and
        // must not become part of the diameter.
        QTest::newRow("blank in column 22: three digits")
            << QByteArray("35x12.50R17LT 318 889 5 remarks") << 889 << 318 << 17 << QStringLiteral("35x12.50R17LT");
        QTest::newRow("letter in column 22: three digits")
            << QByteArray("35x12.50R17LT 318 889x") << 889 << 318 << 17 << QStringLiteral("35x12.50R17LT");
        QTest::newRow("line ends at column 21: three digits")
            << QByteArray("31x10.50R15LT 267 787") << 787 << 267 << 15 << QStringLiteral("31x10.50R15LT");
        // A field cut short by the end of the line is still read if a whole number is left in it.
        // The result, 78, is not checked for being a plausible diameter.
        QTest::newRow("line ends at column 20: what the field holds")
            << QByteArray("31x10.50R15LT 267 78") << 78 << 267 << 15 << QStringLiteral("31x10.50R15LT");
        // Column 14 is passed over whatever it holds: the X joins neither the name nor the width,
        // which still starts at column 15.
        QTest::newRow("over-long line: 13 name characters, four-digit diameter")
            << QByteArray("42x14.50R20LTX368 1067") << 1067 << 368 << 20 << QStringLiteral("42x14.50R20LT");
        QTest::newRow("over-long line: 13 name characters, letter in column 22")
            << QByteArray("37x13.50R20LTL343 940LT") << 940 << 343 << 20 << QStringLiteral("37x13.50R20LT");
    }

    void diameterField()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, diameter);
        QFETCH(int, width);
        QFETCH(int, rim);
        QFETCH(QString, name);
        // A second, ordinary line follows the one under test, so that a field read too far or a
        // line ended too early would also spoil its neighbour.
        const SizeDataResult result = parseSizeData(fixture({line, "33x12.50R15LT 318 838"}));
        QVERIFY2(result.ok(), qPrintable(result.description));
        QCOMPARE(result.data.FlotationNames, (QStringList{name, QStringLiteral("33x12.50R15LT")}));
        const FlotationSize &size = result.data.FlotationSizes[0];
        QCOMPARE(int(size.DiameterMm), diameter);
        QCOMPARE(int(size.WidthMm), width);
        QCOMPARE(int(size.RimInches), rim);
        // The line after it is read on its own, from its own columns.
        QCOMPARE(int(result.data.FlotationSizes[1].DiameterMm), 838);
    }

    // A four-digit field that is no whole number fails as any bad field does.
    void badFourDigitDiameter_data()
    {
        // All of these end with a digit in column 22, which selects the four-column field. The
        // reader may not then fall back to three columns: "10 7" must fail and become neither 10
        // nor 107.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("letter inside") << QByteArray("42x14.50R20LT 368 10x7");
        QTest::newRow("blank inside") << QByteArray("42x14.50R20LT 368 10 7");
        QTest::newRow("decimal point") << QByteArray("42x14.50R20LT 368 1.67");
        QTest::newRow("sign after a digit") << QByteArray("42x14.50R20LT 368 1-67");
        QTest::newRow("letter first") << QByteArray("42x14.50R20LT 368 x067");
    }

    void badFourDigitDiameter()
    {
        QFETCH(QByteArray, line);
        // The good line before it shows that one bad line fails the whole file even when earlier
        // sizes were read; the table is already complete by then.
        const SizeDataResult result = parseSizeData(fixture({"31x10.50R15LT 267 787", line}));
        QCOMPARE(result.failure, SizeDataFailure::ReadError);
        QVERIFY(result.tableComplete);
        QCOMPARE(result.description, QStringLiteral("Type mismatch: a value is not a whole number"));
    }

    // Sizes every maker lists, and combinations no maker makes.
    void shippedMadeSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("rim");
        QTest::addColumn<bool>("made");
        // A plain array keeps the sizes compact; the loop below turns each into a row named in
        // tyre notation, such as 195/60R15.
        const struct { int width, series, rim; bool made; } sizes[] = {
            {195, 60, 15, true}, {205, 55, 16, true}, {225, 45, 17, true}, {265, 70, 17, true},
            {285, 75, 16, true}, {235, 85, 16, true}, {275, 70, 18, true}, {245, 40, 18, true},
            {275, 55, 20, true}, {155, 80, 13, true}, {305, 35, 24, true},
            {195, 65, 23, false}, {175, 80, 22, false}, {325, 35, 24, false}, {285, 50, 13, false},
            {345, 45, 12, false}, {255, 85, 15, false}, {395, 30, 24, false}, {145, 85, 12, false},
        };
        for (const auto &s : sizes)
            QTest::addRow("%d/%dR%d", s.width, s.series, s.rim) << s.width << s.series << s.rim << s.made;
    }

    void shippedMadeSizes()
    {
        QFETCH(int, width);
        QFETCH(int, series);
        QFETCH(int, rim);
        QFETCH(bool, made);
        const SizeDataResult result = parseSizeData(shippedFile());
        QVERIFY(result.ok());
        // Has to come first. Without a list of made sizes isMade() can answer true for sizes it
        // knows nothing about, as madeSection_data() shows, and the rows that expect true would
        // prove nothing.
        QVERIFY(result.data.Made.isKnown());
        QCOMPARE(result.data.Made.isMade(width, series, rim), made);
    }

    // Every size the shipped table calls made has a section width.
    void shippedMadeSizesAreKnown()
    {
        const SizeData data = parseSizeData(shippedFile()).data;
        int made = 0;
        // Goes through all 12 series, 13 rims and 26 widths, 4056 combinations, and looks only at
        // those called made. The section width does not depend on the rim, so one slot serves all
        // rims of a width and series.
        for (int series = 30; series <= 85; series += 5) {
            for (int rim = 12; rim <= 24; ++rim) {
                for (int width = 145; width <= 395; width += 10) {
                    if (!data.Made.isMade(width, series, rim))
                        continue;
                    ++made;
                    QVERIFY2(data.SectionWidthTable.at(width / 5, series / 5) > 0,
                             qPrintable(QStringLiteral("%1/%2R%3").arg(width).arg(series).arg(rim)));
                }
            }
        }
        // Guards against an empty result: if nothing were called made, the loop above would check
        // nothing and pass.
        QVERIFY(made > 100);
    }

    void madeSection_data()
    {
        // known tells whether the section was accepted. The other two columns ask about 205/55 on
        // a 16-inch and a 17-inch rim; only the first is in the section used here.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("made205_55_16");
        QTest::addColumn<bool>("made205_55_17");

        const QByteArray one = "31x10.50R15LT 267 787";
        // A line is series, rim, first width, last width. The first one makes 185 to 265 in series
        // 55 on 16-inch rims, which includes 205. No line names series 55 with rim 17, so that
        // size is not made.
        const QByteArray section = "55, 16, 185, 265\r\n60, 15, 165, 235\r\n";
        // Without the section nothing is known and isMade() answers true for both sizes: missing
        // information does not rule a size out.
        QTest::newRow("none, as in older files") << fixture({one}) << false << true << true;
        QTest::newRow("after the end line") << fixture({one}) + section + "--\r\n" << true << true << false;
        QTest::newRow("ended by the end of the file") << fixture({one}) + section << true << true << false;
        // The 41st size fills the list, yet the end line after it must still be passed over before
        // the section begins.
        QTest::newRow("after a full list and its end line") << fixture(flotationLines(41)) + section << true << true
                                                            << false;
        QTest::newRow("blanks and tabs for commas") << fixture({one}) + "  55 16\t185   265  \n" << true << true
                                                    << false;
        // The two good lines before the bad one are dropped with it. 205/55R17 changes from not
        // made to true, which shows that no part of the section was kept.
        QTest::newRow("a rim outside the table") << fixture({one}) + section + "55, 25, 185, 265\r\n" << false << true
                                                 << true;
        // Series go in steps of 5, so 57 has no place in the table.
        QTest::newRow("a series off the steps") << fixture({one}) + "57, 16, 185, 265\r\n" << false << true << true;
        // The first width may not be larger than the last; the two are not swapped.
        QTest::newRow("a range backwards") << fixture({one}) + "55, 16, 265, 185\r\n" << false << true << true;
        QTest::newRow("three numbers") << fixture({one}) + "55, 16, 185\r\n" << false << true << true;
        QTest::newRow("five numbers") << fixture({one}) + "55, 16, 185, 265, 1\r\n" << false << true << true;
        // A line that is neither numbers nor the end line spoils the section. The same kind of
        // text after the end line does no harm, as the last row shows.
        QTest::newRow("a word") << fixture({one}) + section + "made\r\n" << false << true << true;
        QTest::newRow("after the end line, what follows it is ignored")
            << fixture({one}) + section + "--\r\nanything\r\n" << true << true << false;
    }

    // The made sizes follow the flotation list; a section that does not read
    // is left out whole and never fails the file.
    void madeSection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, known);
        QFETCH(bool, made205_55_16);
        QFETCH(bool, made205_55_17);
        const SizeDataResult result = parseSizeData(bytes);
        // The file must load in every row, including those with a bad section; only isKnown()
        // tells the two cases apart.
        QVERIFY2(result.ok(), qPrintable(result.description));
        QCOMPARE(result.data.Made.isKnown(), known);
        QCOMPARE(result.data.Made.isMade(205, 55, 16), made205_55_16);
        QCOMPARE(result.data.Made.isMade(205, 55, 17), made205_55_17);
        if (known) {
            // The ends of a range are made; one step beyond is not.
            QVERIFY(result.data.Made.isMade(185, 55, 16));
            QVERIFY(result.data.Made.isMade(265, 55, 16));
            // Widths go in steps of 10, so 175 and 275 are the nearest sizes outside the range 185
            // to 265.
            QVERIFY(!result.data.Made.isMade(175, 55, 16));
            QVERIFY(!result.data.Made.isMade(275, 55, 16));
        }
    }

    void lineEndsAndSeparatorsDoNotChangeTheData()
    {
        const SizeDataResult crlf = parseSizeData(shippedFile());
        QByteArray lf = shippedFile();
        lf.replace("\r\n", "\n");
        QByteArray oddSeparators = shippedFile();
        // Turns each comma into two commas and a tab. A run of separators must count as one; if it
        // produced empty values, the numbers after it would move to other slots.
        oddSeparators.replace(",", ",,\t");
        for (const QByteArray &variant : {lf, oddSeparators}) {
            const SizeDataResult other = parseSizeData(variant);
            QVERIFY2(other.ok(), qPrintable(other.description));
            QCOMPARE(other.data.FlotationNames, crlf.data.FlotationNames);
            // Slots 29 to 79 are widths 145 to 395 and slots 6 to 17 are series 30 to 85. The
            // unused slots between the widths are compared as well.
            for (int w = 29; w <= 79; ++w)
                for (int s = 6; s <= 17; ++s)
                    QCOMPARE(other.data.SectionWidthTable.at(w, s), crlf.data.SectionWidthTable.at(w, s));
        }
    }

    void arbitraryBytesNeverCrash()
    {
        // The seed is fixed, and the output of mt19937 is laid down by the C++ standard, so a
        // failing round comes back on the next run.
        std::mt19937 random(20261213);
        const QByteArray base = shippedFile();
        for (int round = 0; round < 2000; ++round) {
            QByteArray bytes = base;
            // One to eight bytes are overwritten. Starting from the real file with few changes
            // lets many rounds get past the first lines, where random input alone would stop at
            // once.
            const int edits = 1 + int(random() % 8);
            for (int e = 0; e < edits; ++e)
                bytes[qsizetype(random() % quint32(bytes.size()))] = char(random() % 256);
            // Every third round also cuts the file at a random length, from 0 to one byte less
            // than the whole.
            if (round % 3 == 0)
                bytes.truncate(qsizetype(random() % quint32(bytes.size())));
            const SizeDataResult result = parseSizeData(bytes);
            // Any outcome is allowed, but a ReadError must come with a description, because its
            // message shows that text. The other two failures are told apart by their number and
            // may leave it empty.
            QVERIFY(result.ok() || !result.description.isEmpty() || result.failure != SizeDataFailure::ReadError);
            QVERIFY(result.data.FlotationNames.size() <= FlotationSlotCount);
        }
    }

    void hundredMegabytes()
    {
        QByteArray huge = shippedFile();
        // The blanks come after everything the file needs, so they may cost time but must not turn
        // a good file into a failure.
        huge.append(QByteArray(100 * 1024 * 1024, ' '));
        QVERIFY(parseSizeData(huge).ok());  // whatever follows the end line is ignored
        // A single line of 100 MB with no line end and no number in it; it has to come back as an
        // ordinary read error.
        const SizeDataResult garbage = parseSizeData(QByteArray(100 * 1024 * 1024, 'x'));
        QCOMPARE(garbage.failure, SizeDataFailure::ReadError);
    }

    void filesOnDisk()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("sizing.txt"));
        // Nothing has been created in the folder yet, so this is the case of a missing file.
        SizeDataResult missing = loadSizeDataFile(path);
        QCOMPARE(missing.failure, SizeDataFailure::ReadError);
        QCOMPARE(sizeDataMessage(missing, dir.path()),
                 QStringLiteral("An error has occured reading file ") + QDir::toNativeSeparators(dir.path())
                     + QStringLiteral("/sizing.txt:\rFile not found"));
        QCOMPARE(sizeDataTitle(missing), QStringLiteral("File Read Error"));

        // Now the path exists but is a directory. Only the presence of a reason is checked, not
        // its wording.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sizing.txt")));
        const SizeDataResult directory = loadSizeDataFile(path);
        QCOMPARE(directory.failure, SizeDataFailure::ReadError);
        QVERIFY(!directory.description.isEmpty());
    }

    // The other file the window's arguments or RIMWISE_SIZING choose; a relative
    // name is taken from the current folder.
    void chosenFile_data()
    {
        // chosen is the path expected from the arguments and the value of the variable; an empty
        // one means that neither names a file. The variable is handed over as a parameter, so no
        // row has to change the environment of the test process.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("chosen");
        // Relative names are expected to be completed with the folder the test runs in, which is
        // why this is worked out at run time.
        const QString here = QDir::currentPath() + QLatin1Char('/');
        const QString program = QStringLiteral("/usr/bin/rimwise");
        QTest::newRow("nothing") << QStringList{program} << QString() << QString();
        QTest::newRow("option") << QStringList{program, QStringLiteral("--sizing"), QStringLiteral("/srv/a.txt")}
                                << QString() << QStringLiteral("/srv/a.txt");
        QTest::newRow("option=") << QStringList{program, QStringLiteral("--sizing=/srv/a.txt")} << QString()
                                 << QStringLiteral("/srv/a.txt");
        QTest::newRow("variable") << QStringList{program} << QStringLiteral("/srv/b.txt") << QStringLiteral("/srv/b.txt");
        QTest::newRow("the option wins over the variable")
            << QStringList{program, QStringLiteral("--sizing"), QStringLiteral("/srv/a.txt")}
            << QStringLiteral("/srv/b.txt") << QStringLiteral("/srv/a.txt");
        // Mixes both spellings, so the order of the arguments decides and not the form of the
        // option.
        QTest::newRow("the last option wins")
            << QStringList{program, QStringLiteral("--sizing=/srv/a.txt"), QStringLiteral("--sizing"),
                           QStringLiteral("/srv/c.txt")}
            << QString() << QStringLiteral("/srv/c.txt");
        QTest::newRow("relative option") << QStringList{program, QStringLiteral("--sizing=my sizes.txt")} << QString()
                                         << here + QStringLiteral("my sizes.txt");
        QTest::newRow("relative variable") << QStringList{program} << QStringLiteral("data/b.txt")
                                           << here + QStringLiteral("data/b.txt");
        // An option at the end of the list has no value to take, so it is passed over and the
        // variable is used.
        QTest::newRow("an option without its value") << QStringList{program, QStringLiteral("--sizing")}
                                                     << QStringLiteral("/srv/b.txt") << QStringLiteral("/srv/b.txt");
        // The first argument is the program name and is not searched, even when it looks just like
        // an option.
        QTest::newRow("the program's own name is no option") << QStringList{QStringLiteral("--sizing=/srv/a.txt")}
                                                             << QString() << QString();
    }

    void chosenFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(QString, chosen);
        QCOMPARE(chosenSizeDataFile(arguments, variable), chosen);
    }

    // The file beside the program keeps the usual name in messages about sizes;
    // another file is named by its path, in the messages about the file too.
    void fileNamedInMessages()
    {
        // The first member is the program's folder, the second the chosen file. While the second
        // is empty, path() is sizing.txt in that folder and shownName() is the bare name.
        const SizeDataFile usual{QStringLiteral("/opt/rimwise"), QString()};
        QCOMPARE(usual.path(), QStringLiteral("/opt/rimwise/sizing.txt"));
        QCOMPARE(usual.shownName(), QStringLiteral("sizing.txt"));
        const SizeDataFile other{QStringLiteral("/opt/rimwise"), QStringLiteral("/home/ann/my sizes.txt")};
        QCOMPARE(other.path(), QStringLiteral("/home/ann/my sizes.txt"));
        QCOMPARE(other.shownName(), QDir::toNativeSeparators(QStringLiteral("/home/ann/my sizes.txt")));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile good(dir.filePath(QStringLiteral("good.txt")));
        QVERIFY(good.open(QIODevice::WriteOnly) && good.write(shippedFile()) > 0);
        good.close();
        QFile damaged(dir.filePath(QStringLiteral("damaged.txt")));
        // The first row has to begin with 145, so 150 gives WrongRowWidth. The row is also too
        // short, but the width is what gets reported.
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("150, 0, 0\r\n") > 0);
        damaged.close();
        // This folder is never created. If the file beside the program were opened in spite of the
        // chosen one, the loads below would report a missing file.
        const QString folder = dir.filePath(QStringLiteral("program"));  // holds no file at all
        const QString native = QDir::toNativeSeparators(dir.path());

        const SizeDataResult read = loadSizeDataFile(SizeDataFile{folder, good.fileName()});
        QVERIFY(read.ok());
        QCOMPARE(read.data.FileName, native + QStringLiteral("/good.txt"));
        QCOMPARE(read.data.FlotationNames.size(), 41);
        // dir holds no sizing.txt, so this load fails; the name for messages is filled in all the
        // same.
        QCOMPARE(loadSizeDataFile(SizeDataFile{dir.path(), QString()}).data.FileName, QStringLiteral("sizing.txt"));
        QCOMPARE(parseSizeData(shippedFile()).data.FileName, QStringLiteral("sizing.txt"));

        const SizeDataFile missingFile{folder, dir.filePath(QStringLiteral("missing.txt"))};
        const SizeDataResult missing = loadSizeDataFile(missingFile);
        QCOMPARE(missing.failure, SizeDataFailure::ReadError);
        QCOMPARE(sizeDataMessage(missing, missingFile),
                 QStringLiteral("An error has occured reading file ") + native + QStringLiteral("/missing.txt:\rFile not found"));
        const SizeDataFile damagedFile{folder, damaged.fileName()};
        const SizeDataResult corrupt = loadSizeDataFile(damagedFile);
        QCOMPARE(corrupt.failure, SizeDataFailure::WrongRowWidth);
        // The corrupt-file message starts with the path of the chosen file, not with the program's
        // folder.
        QCOMPARE(sizeDataMessage(corrupt, damagedFile), native + QStringLiteral("/damaged.txt file is corrupt - Error #1"));
        // The folder's own file, by the folder.
        const SizeDataFile usualHere{folder, QString()};
        // sizeDataMessage() takes either a folder or a SizeDataFile. With no chosen file, the
        // second form must give the same text as the first, which filesOnDisk() checks.
        QCOMPARE(sizeDataMessage(loadSizeDataFile(usualHere), usualHere),
                 QStringLiteral("An error has occured reading file ") + QDir::toNativeSeparators(folder)
                     + QStringLiteral("/sizing.txt:\rFile not found"));
    }

    // The results are put together by hand, with only the failure kind set, so the texts are
    // checked apart from the parser. WrongRowWidth is Error #1 and BadSeparator Error #2; both
    // share a title that differs from the one for read errors.
    void messages()
    {
        SizeDataResult one;
        one.failure = SizeDataFailure::WrongRowWidth;
        QCOMPARE(sizeDataMessage(one, QStringLiteral("/opt/rimwise")),
                 QStringLiteral("/opt/rimwise/sizing.txt file is corrupt - Error #1"));
        QCOMPARE(sizeDataTitle(one), QStringLiteral("LoadSizeData"));
        SizeDataResult two;
        two.failure = SizeDataFailure::BadSeparator;
        QCOMPARE(sizeDataMessage(two, QStringLiteral("/opt/rimwise")),
                 QStringLiteral("/opt/rimwise/sizing.txt file is corrupt - Error #2"));
        QCOMPARE(sizeDataTitle(two), QStringLiteral("LoadSizeData"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSizeData)
#include "tst_sizedata.moc"
