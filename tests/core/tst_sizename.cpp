// SPDX-License-Identifier: GPL-3.0-or-later
#include "../tiresizes.h"
#include "sizes/sizename.h"

#include <QFile>
#include <QTest>

using namespace Rimwise;
using Rimwise::TestSupport::flotation;
using Rimwise::TestSupport::metric;

// Feeds typed tire-size names to the parser and checks what comes back: the structured size, its
// canonical spelling, the service description, the load range, or the error and its message. Most
// tests look sizes up in a small hand-made SizeData, so their expected values stand apart from the
// shipped asset file, which only the shipped-name tests read. Qt Test runs a slot once for each
// row that the slot of the same name ending in _data supplies, so column names and types must
// agree with the QFETCH lines. The two metatype declarations let the project's own types travel in
// those columns.
Q_DECLARE_METATYPE(Rimwise::TireSize)
Q_DECLARE_METATYPE(Rimwise::SizeNameError)

namespace {

// A few known section widths (145/30R12 has none) and four flotation sizes, one
// listed with a blank before its one-digit width as the size data writes it.
SizeData fixtureData()
{
    // Tests rely on what is absent here as much as on what is present: 215/60 and 145/30 have no
    // entry, and rims of 16 inches have no flotation size. Adding one of them would turn rows that
    // expect a refusal into accepted names.
    SizeData data;
    // The table is indexed in steps of five, so 195/60 is stored at 39 and 12, with a section
    // width of 201.
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    data.SectionWidthTable.set(285 / 5, 75 / 5, 290);
    data.SectionWidthTable.set(225 / 5, 45 / 5, 232);
    data.SectionWidthTable.set(205 / 5, 55 / 5, 214);
    // Each entry is section width and diameter in millimetres, then the rim in inches: 8.5 x 25.4
    // is about 216 and 27 x 25.4 about 686. The position must match that of the same size in
    // FlotationNames.
    data.FlotationSizes[0] = {216, 686, 14};
    data.FlotationSizes[1] = {318, 838, 15};
    // This entry and the next differ only in the rim, so a lookup that ignored the rim would
    // return index 2 where index 3 is expected.
    data.FlotationSizes[2] = {318, 889, 17};
    data.FlotationSizes[3] = {318, 889, 20};
    // The order fixes the numbers passed to flotation() in the rows below: flotation(1) is the
    // 33x12.50R15LT entry. Append new names at the end, or those indexes shift.
    data.FlotationNames << QStringLiteral("27x 8.50R14LT") << QStringLiteral("33x12.50R15LT")
                        << QStringLiteral("35x12.50R17LT") << QStringLiteral("35x12.50R20LT");
    return data;
}

TireSize passenger(int width, int series, int rim)
{
    // No tread is passed, so the size gets the default tread of metric(), which is also what a
    // name without TRAC has to yield.
    return metric(TireKind::Passenger, width, series, rim);
}

// Reads the real size data from the source tree, not from a build or install folder. A missing
// file ends the whole run through qFatal, because the QVERIFY macros return without a value and
// cannot be used in a function that returns SizeData.
SizeData shippedData()
{
    // The path is joined by the compiler from two adjacent literals, so RIMWISE_SOURCE_DIR has to
    // be defined as a quoted string.
    QFile file(QStringLiteral(RIMWISE_SOURCE_DIR "/assets/sizing.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped sizing.txt");
    return parseSizeData(file.readAll()).data;
}

} // namespace

// Tests share no members: each slot builds its own SizeData, so one that edits its copy, such as
// by setting FileName, cannot affect another.
class TestSizeName : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a spelling and the one result it must normalise to. Many rows share the same
    // expected size, which is how different spellings are shown to be equivalent.
    void accepted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TireSize>("size");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("service");  // ServiceDescription::text(), "-" for none
        QTest::addColumn<QString>("loadRange");  // "" for none

        // Built through the helpers and not by the parser, so the expected values do not depend on
        // the code under test.
        const TireSize p195 = passenger(195, 60, 15);
        const TireSize lt285 = metric(TireKind::LightTruck, 285, 75, 16);
        // A bare metric size defaults to passenger, and the canonical name then carries the P that
        // was not typed. Later rows show what turns a bare size into light truck.
        QTest::newRow("bare metric") << "195/60R15" << p195 << "P195/60R15" << "-" << "";
        QTest::newRow("P prefix") << "P195/60R15" << p195 << "P195/60R15" << "-" << "";
        QTest::newRow("lower case with blanks") << "p 195/60 r15" << p195 << "P195/60R15" << "-" << "";
        QTest::newRow("blanks everywhere") << "  195 / 60 R 15  " << p195 << "P195/60R15" << "-" << "";
        QTest::newRow("dash construction") << "195/60-15" << p195 << "P195/60R15" << "-" << "";
        QTest::newRow("LT prefix") << "LT285/75R16" << lt285 << "LT285/75R16" << "-" << "";
        QTest::newRow("LT suffix") << "285/75R16LT" << lt285 << "LT285/75R16" << "-" << "";
        QTest::newRow("LT suffix after a blank") << "285/75r16 lt" << lt285 << "LT285/75R16" << "-" << "";
        // The Z is read and dropped: the size equals a plain R size, and the canonical name is
        // written with R.
        QTest::newRow("ZR") << "225/45ZR17" << passenger(225, 45, 17) << "P225/45R17" << "-" << "";
        QTest::newRow("lower-case zr") << "225/45zr17" << passenger(225, 45, 17) << "P225/45R17" << "-" << "";
        // The rim is compared as a number, so 15.0 and 15 are the same rim. A real fraction such
        // as 16.5 is refused in rejected_data().
        QTest::newRow("rim written 15.0") << "195/60R15.0" << p195 << "P195/60R15" << "-" << "";
        QTest::newRow("service description") << "P195/60R15 91H" << p195 << "P195/60R15" << "91H" << "";
        QTest::newRow("lower-case symbol") << "195/60R15 91h" << p195 << "P195/60R15" << "91H" << "";
        QTest::newRow("marks ignored") << "P195/60R15 91H XL M+S" << p195 << "P195/60R15" << "91H" << "";
        // Marks may stand on either side of the description, so the parser cannot expect the
        // description directly after the size.
        QTest::newRow("marks before the description") << "195/60R15 sl m/s 91H rf" << p195 << "P195/60R15"
                                                      << "91H" << "";
        QTest::newRow("dual load") << "LT285/75R16 121/118S" << lt285 << "LT285/75R16" << "121/118S" << "";
        // No blank is needed between the LT suffix and the load index; the suffix ends where the
        // digits begin.
        QTest::newRow("LT suffix then description") << "285/75R16LT121/118S" << lt285 << "LT285/75R16"
                                                    << "121/118S" << "";
        // The parenthesised symbol is a description even without a load index, unlike a plain
        // letter: "195/60R15 H" is rejected.
        QTest::newRow("(Y) alone") << "225/45ZR17 (Y)" << passenger(225, 45, 17) << "P225/45R17" << "(Y)" << "";
        // (94Y) and 94(y) both come out as 94(Y), so text() has one form whichever way the
        // brackets were typed.
        QTest::newRow("(94Y)") << "225/45ZR17 (94Y)" << passenger(225, 45, 17) << "P225/45R17" << "94(Y)" << "";
        QTest::newRow("94(Y)") << "225/45ZR17 94(y)" << passenger(225, 45, 17) << "P225/45R17" << "94(Y)" << "";
        // With the next row this fixes the accepted load indexes at 60 to 130 inclusive; 59 and
        // 131 are the rejected neighbours in rejected_data().
        QTest::newRow("highest and lowest index") << "195/60R15 130L" << p195 << "P195/60R15" << "130L" << "";
        QTest::newRow("lowest index") << "195/60R15 60L" << p195 << "P195/60R15" << "60L" << "";
        // The tread is part of TireSize but not of the canonical name, so only the comparison of
        // the sizes shows that TRAC was understood.
        QTest::newRow("traction") << "LT285/75R16 TRAC" << metric(TireKind::LightTruck, 285, 75, 16, Tread::Traction)
                                  << "LT285/75R16" << "-" << "";
        QTest::newRow("traction, lower case, after the description")
            << "lt285/75r16 121/118s trac" << metric(TireKind::LightTruck, 285, 75, 16, Tread::Traction)
            << "LT285/75R16" << "121/118S" << "";
        // HWY names the default tread, so the result equals that of the same name without it. That
        // is why it is also accepted on a passenger size, where TRAC is not.
        QTest::newRow("highway named") << "LT285/75R16 HWY" << lt285 << "LT285/75R16" << "-" << "";
        QTest::newRow("HWY on a passenger size") << "195/60R15 hwy" << p195 << "P195/60R15" << "-" << "";
        QTest::newRow("flotation as listed") << "33x12.50R15LT" << flotation(1) << "33x12.50R15LT" << "-" << "";
        QTest::newRow("flotation, capital X, no LT") << "33X12.50R15" << flotation(1) << "33x12.50R15LT" << "-" << "";
        // Width is matched by value, 12.5 against the listed 12.50, and the canonical text is
        // taken from the list entry, not from what was typed.
        QTest::newRow("flotation, short width, dash") << "33x12.5-15" << flotation(1) << "33x12.50R15LT" << "-" << "";
        QTest::newRow("flotation, blanks") << "33 x 12.50 R 15 LT" << flotation(1) << "33x12.50R15LT" << "-" << "";
        // The multiplication sign is outside ASCII, so the literal is decoded from UTF-8
        // explicitly before it reaches the parser.
        QTest::newRow("flotation, times sign") << QString::fromUtf8("35\u00d712.50R17LT") << flotation(2)
                                               << "35x12.50R17LT" << "-" << "";
        // The name is typed without the blank but comes back with it, because the listed spelling
        // is reproduced unchanged.
        QTest::newRow("flotation listed with a blank") << "27x8.50R14LT" << flotation(0) << "27x 8.50R14LT" << "-" << "";
        QTest::newRow("flotation 27x8.5-14") << "27x8.5-14" << flotation(0) << "27x 8.50R14LT" << "-" << "";
        QTest::newRow("flotation, traction and description")
            << "33x12.50r15lt 108Q TRAC" << flotation(1, Tread::Traction) << "33x12.50R15LT" << "108Q" << "";
    

        // Spellings seen in shops' listings.
        const TireSize p205 = passenger(205, 55, 16);
        QTest::newRow("slash before R") << "205/55/R16" << p205 << "P205/55R16" << "-" << "";
        QTest::newRow("blanks for the slash") << "205 55 R16" << p205 << "P205/55R16" << "-" << "";
        QTest::newRow("blank on both sides of R") << "205/55 R 16" << p205 << "P205/55R16" << "-" << "";
        // The second x stands for the construction letter. The rim of 20 picks entry 3, although
        // entry 2 has the same diameter and width.
        QTest::newRow("flotation with x before the rim") << "35x12.50x20" << flotation(3) << "35x12.50R20LT" << "-"
                                                         << "";
        QTest::newRow("flotation with LT prefix") << "LT33x12.50R15" << flotation(1) << "33x12.50R15LT" << "-"
                                                  << "";
        QTest::newRow("flotation, LT prefix, lower case") << "lt35x12.50r17" << flotation(2) << "35x12.50R17LT"
                                                          << "-" << "";

        // Load ranges, ply ratings and marks.
        QTest::newRow("load range letter") << "LT285/75R16 E" << lt285 << "LT285/75R16" << "-" << "E";
        QTest::newRow("load range after the description") << "LT285/75R16 126/123R E" << lt285 << "LT285/75R16"
                                                          << "126/123R" << "E";
        // A load range letter may touch the rim, since E cannot continue the number 16. Digits do
        // continue it, as the row with 1591 in rejected_data() shows.
        QTest::newRow("load range glued to the rim") << "LT285/75R16E" << lt285 << "LT285/75R16" << "-" << "E";
        // LR plus a letter is also the form fullSizeName() writes, so the second parse in
        // accepted() depends on it being readable.
        QTest::newRow("LRC") << "LT285/75R16 LRC" << lt285 << "LT285/75R16" << "-" << "C";
        QTest::newRow("lrd, lower case") << "LT285/75R16 lrd" << lt285 << "LT285/75R16" << "-" << "D";
        QTest::newRow("Load Range E") << "LT285/75R16 121/118S Load Range E" << lt285 << "LT285/75R16"
                                      << "121/118S" << "E";
        QTest::newRow("LOAD RANGE F, blanks") << "LT285/75R16  LOAD  RANGE  f" << lt285 << "LT285/75R16" << "-"
                                              << "F";
        // Ply ratings are stored as the matching letter: 6 is C, 8 is D, 10 is E and 12 is F.
        // Ratings without a letter, such as 4PR and 7PR, are syntax errors.
        QTest::newRow("6PR is C") << "LT285/75R16 6PR" << lt285 << "LT285/75R16" << "-" << "C";
        QTest::newRow("8PR is D") << "LT285/75R16 8pr" << lt285 << "LT285/75R16" << "-" << "D";
        QTest::newRow("10PR is E") << "LT285/75R16 10PR" << lt285 << "LT285/75R16" << "-" << "E";
        QTest::newRow("12PR is F") << "LT285/75R16 12PR" << lt285 << "LT285/75R16" << "-" << "F";
        // Giving the load range twice is allowed when both say the same: 10PR is E. "E 8PR" is
        // rejected because 8PR is D.
        QTest::newRow("letter and ply rating that agree") << "LT285/75R16 E 10PR" << lt285 << "LT285/75R16" << "-"
                                                          << "E";
        // A load range settles the kind of a size typed without a prefix: 285/75R16 alone would be
        // passenger, with E it is light truck. The kind can therefore only be fixed after the
        // words behind the size are read.
        QTest::newRow("load range makes a bare size light truck") << "285/75R16 E" << lt285 << "LT285/75R16" << "-"
                                                                  << "E";
        QTest::newRow("dual index makes a bare size light truck") << "285/75R16 126/123R" << lt285 << "LT285/75R16"
                                                                  << "126/123R" << "";
        // The typed P outweighs the dual index, which only decides for a bare size. A load range
        // is treated more strictly: with P it is a syntax error.
        QTest::newRow("dual index keeps a P size passenger") << "P195/60R15 94/91H" << p195 << "P195/60R15"
                                                             << "94/91H" << "";
        QTest::newRow("load range on a flotation size") << "33x12.50R15LT 108Q C" << flotation(1) << "33x12.50R15LT"
                                                        << "108Q" << "C";
        // Marks leave no trace in the result, so they cannot return in the full name either.
        QTest::newRow("every mark") << "P195/60R15 91H XL SL REINF RFT ROF RF M+S M/S M&S 3PMSF" << p195
                                    << "P195/60R15" << "91H" << "";
        // LOAD begins two phrases: after EXTRA it is a mark, before RANGE it introduces a letter.
        // Load range must stay empty here.
        QTest::newRow("Extra Load") << "195/60R15 91H Extra Load" << p195 << "P195/60R15" << "91H" << "";
        QTest::newRow("EXTRA LOAD, 3pmsf") << "195/60R15 EXTRA LOAD 3pmsf" << p195 << "P195/60R15" << "-" << "";
    }

    // Checks one parse field by field, then writes the result out in full and parses that again.
    // The second half catches a writer and a parser that drift apart even when each looks right
    // alone.
    void accepted()
    {
        QFETCH(QString, text);
        QFETCH(TireSize, size);
        QFETCH(QString, canonical);
        QFETCH(QString, service);
        QFETCH(QString, loadRange);
        const SizeData data = fixtureData();
        const SizeNameResult result = parseSizeName(text, data);
        // Comes first so that a refused name fails with the parser's own message instead of a less
        // telling mismatch in the size.
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.error, SizeNameError::None);
        QVERIFY(result.message.isEmpty());
        QCOMPARE(result.size, size);
        QCOMPARE(sizeName(result.size, data), canonical);
        // The description is optional, so "-" stands in for an absent one; text() is only called
        // when there is something to call it on.
        QCOMPARE(result.service ? result.service->text() : QStringLiteral("-"), service);
        QCOMPARE(result.loadRange, loadRange);

        // The full canonical name reads back to the same size, description and load range.
        const QString full = fullSizeName(result.size, result.service, data, result.loadRange);
        // For "285/75R16 126/123R" the text parsed here is "LT285/75R16 126/123R": the inferred
        // kind has become an explicit prefix and must give the same size.
        const SizeNameResult again = parseSizeName(full, data);
        QVERIFY2(again.ok(), qPrintable(full));
        QCOMPARE(again.size, result.size);
        QCOMPARE(again.loadRange, result.loadRange);
        // This has to precede the block below. QCOMPARE leaves the test on a mismatch, so once it
        // passes, a description in the second result means there is one in the first as well.
        QCOMPARE(again.service.has_value(), result.service.has_value());
        if (again.service) {
            QCOMPARE(again.service->loadIndex, result.service->loadIndex);
            // Compared apart from the first index, since a lost second load such as the 118 of
            // 121/118S would leave the other fields equal.
            QCOMPARE(again.service->dualLoadIndex, result.service->dualLoadIndex);
            QCOMPARE(again.service->speedSymbol, result.service->speedSymbol);
        }
    }

    // Pins the order of the parts: size, description, load range, tread. Marks such as xl are
    // dropped, and parts that are absent leave no extra blanks.
    void fullNames()
    {
        const SizeData data = fixtureData();
        const SizeNameResult lt = parseSizeName(u"lt285/75r16 121/118s xl trac", data);
        // No load range is passed, so none is written; the caller has to hand it over separately
        // because it is not part of TireSize.
        QCOMPARE(fullSizeName(lt.size, lt.service, data), QStringLiteral("LT285/75R16 121/118S TRAC"));
        const SizeNameResult flt = parseSizeName(u"33x12.5-15 (Y)", data);
        QCOMPARE(fullSizeName(flt.size, flt.service, data), QStringLiteral("33x12.50R15LT (Y)"));
        QCOMPARE(fullSizeName(passenger(195, 60, 15), std::nullopt, data), QStringLiteral("P195/60R15"));
        // The name has no prefix, so the LT in the expected text comes from the dual index and the
        // load range. "Load Range E" is shortened to LRE.
        const SizeNameResult ranged = parseSizeName(u"285/75R16 126/123R Load Range E TRAC", data);
        QCOMPARE(fullSizeName(ranged.size, ranged.service, data, ranged.loadRange),
                 QStringLiteral("LT285/75R16 126/123R LRE TRAC"));
    }

    // Separates two refusals: Syntax for text that does not form a size name, UnknownSize for a
    // well-formed name whose size or kind is not available. Each row also names a fragment of the
    // message, so the right reason is checked and not just the kind of error.
    void rejected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SizeNameError>("error");
        QTest::addColumn<QString>("says");  // a part of the message

        const auto syntax = SizeNameError::Syntax;
        const auto unknown = SizeNameError::UnknownSize;
        QTest::newRow("empty") << "" << syntax << "empty";
        QTest::newRow("blanks only") << "   " << syntax << "empty";
        QTest::newRow("a word") << "tire" << syntax << "195/60R15";
        QTest::newRow("width alone") << "195" << syntax << "expected / (as in 195/60R15)";
        QTest::newRow("no series") << "195/R15" << syntax << "series";
        QTest::newRow("wrong construction letter") << "195/60Q15" << syntax << "\"Q15\"";
        QTest::newRow("no rim") << "195/60R" << syntax << "rim diameter";
        QTest::newRow("decimal width") << "195.5/60R15" << syntax << "whole number of millimetres";
        QTest::newRow("P and LT") << "P195/60R15LT" << syntax << "both P";
        QTest::newRow("LT twice") << "LT285/75R16LT" << syntax << "LT stands both";
        QTest::newRow("P prefix on flotation") << "P33x12.50R15" << syntax << "no P, ST or T prefix";
        // The suggested spelling reuses the typed 12.5 and not the listed 12.50, and replaces the
        // dash by R and the prefix by an LT suffix.
        QTest::newRow("prefix on flotation, the user's own numbers")
            << "ST35x12.5-20" << syntax << "write it as 35x12.5R20LT";
        QTest::newRow("LT before and after a flotation size") << "LT33x12.50R15LT" << syntax << "LT stands both";
        QTest::newRow("ZR on flotation") << "33x12.50ZR15LT" << syntax << "R or -";
        QTest::newRow("flotation without width") << "33x R15" << syntax << "width in inches";
        QTest::newRow("unknown speed symbol") << "195/60R15 91X" << syntax << "speed symbol X";
        QTest::newRow("load index above the table") << "195/60R15 131H" << syntax << "load index 131";
        QTest::newRow("load index below the table") << "195/60R15 59H" << syntax << "load index 59";
        QTest::newRow("dual index outside the table") << "LT285/75R16 121/30S" << syntax << "load index 30";
        QTest::newRow("speed symbol alone") << "195/60R15 H" << syntax << "unexpected \"H\"";
        QTest::newRow("two descriptions") << "195/60R15 91H 94V" << syntax << "second service description";
        QTest::newRow("traction on a passenger size") << "195/60R15 TRAC" << syntax << "TRAC";
        QTest::newRow("traction on a P size") << "P195/60R15 trac" << syntax << "passenger";
        QTest::newRow("tread twice") << "LT285/75R16 HWY TRAC" << syntax << "tread is given twice";
        QTest::newRow("unknown word") << "195/60R15 snow" << syntax << "unexpected \"snow\"";
        QTest::newRow("punctuation") << "195/60R15, 91H" << syntax << "unexpected \",\"";
        // These are the Arabic-Indic digits 1, 9 and 5. Unicode-aware digit tests accept them, so
        // the row holds the parser to ASCII digits.
        QTest::newRow("digits of another script") << QString::fromUtf8("\u0661\u0669\u0665/60R15") << syntax
                                                  << "195/60R15";
        QTest::newRow("load range on a P size") << "P195/60R15 E" << syntax << "P marks a passenger size";
        // The message names the letter D for the typed 8PR, so the ply rating is converted before
        // the two are compared.
        QTest::newRow("two load ranges") << "LT285/75R16 E 8PR" << syntax << "two load ranges, E and D";
        QTest::newRow("ply rating without a load range") << "LT285/75R16 4PR" << syntax << "ply rating \"4PR\"";
        QTest::newRow("odd ply rating") << "LT285/75R16 7PR" << syntax << "ply rating";
        QTest::newRow("load range B") << "LT285/75R16 B" << syntax << "unexpected \"B\"";
        QTest::newRow("LOAD without RANGE") << "LT285/75R16 Load E" << syntax << "Load Range E";
        QTest::newRow("LOAD RANGE without a letter") << "LT285/75R16 Load Range" << syntax << "Load Range E";
        QTest::newRow("EXTRA alone") << "195/60R15 EXTRA" << syntax << "LOAD after EXTRA";
        // Without a rim the name is incomplete, hence Syntax; "7.50-16" further down is complete
        // and only then refused as a kind.
        QTest::newRow("numeric size without a rim") << "7.50-" << syntax << "rim diameter";
        // Trailer, temporary spare and numeric names are parsed to the end before they are
        // refused, so a valid description or load range behind them does not change the error.
        QTest::newRow("trailer") << "ST225/75R15" << unknown << "trailer";
        QTest::newRow("trailer, bias ply, with description and range") << "ST205/75D15 107/102L C" << unknown
                                                                        << "trailer";
        QTest::newRow("temporary spare") << "T125/70R16" << unknown << "temporary spare";
        QTest::newRow("temporary spare, bias, lower case") << "t135/80d17 103M" << unknown << "temporary spare";
        QTest::newRow("numeric with dash") << "7.50-16" << unknown << "numeric size";
        QTest::newRow("numeric radial") << "8.25R16" << unknown << "numeric size";
        QTest::newRow("numeric light truck with range") << "7.50R16LT 10PR" << unknown << "numeric size";
        QTest::newRow("numeric of whole inches") << "11R22.5" << unknown << "numeric size";
        // A bad word takes precedence over the refused kind: the same size without "snow" gives
        // UnknownSize.
        QTest::newRow("trailer with a bad word") << "ST225/75R15 snow" << syntax << "unexpected \"snow\"";
        QTest::newRow("ST and LT") << "ST225/75R15LT" << syntax << "both ST";
        QTest::newRow("width not ending in 5") << "200/60R15" << unknown << "width 200";
        // 405 does end in 5, so this row tests the upper limit of the widths and not their step.
        QTest::newRow("width above the list") << "405/60R15" << unknown << "width 405";
        // The number does not fit a 32-bit int, whose largest value is 2147483647. The message
        // must still show the digits as typed, not an overflowed value.
        QTest::newRow("width far too large") << "99999999999/60R15" << unknown << "width 99999999999";
        QTest::newRow("series off the steps") << "195/62R15" << unknown << "series 62";
        QTest::newRow("series above the list") << "195/90R15" << unknown << "series 90";
        QTest::newRow("rim above the list") << "195/60R25" << unknown << "rim diameter 25";
        QTest::newRow("rim 16.5") << "LT235/85R16.5" << unknown << "rim diameter 16.5";
        // The digits are read as far as they go, so the rim becomes 1591 and the H is left over,
        // which makes it a syntax error. The next row drops the H and reaches the rim check
        // instead.
        QTest::newRow("description glued to the rim") << "195/60R1591H" << syntax << "unexpected \"H\"";
        QTest::newRow("rim of four digits") << "195/60R1591" << unknown << "rim diameter 1591";
        // Width, series and rim all pass their own checks here; only the missing table entry
        // causes the refusal.
        QTest::newRow("no section width") << "145/30R12" << unknown << "no section width for 145/30R12";
        QTest::newRow("flotation not listed") << "33x11.50R15LT" << unknown << "33 x 11.5 inches on a 15-inch rim";
        QTest::newRow("flotation on another rim") << "33x12.50R16LT" << unknown << "none for a 16-inch rim";
        // Repeats the name of the row above because a row can check only one fragment. The rims
        // listed are those of the four fixture entries.
        QTest::newRow("flotation on another rim names the listed rims") << "33x12.50R16LT" << unknown
                                                                        << "only for rims of 14, 15, 17, 20 inches";
    }

    void rejected()
    {
        QFETCH(QString, text);
        QFETCH(SizeNameError, error);
        QFETCH(QString, says);
        const SizeNameResult result = parseSizeName(text, fixtureData());
        QVERIFY(!result.ok());
        QCOMPARE(result.error, error);
        QVERIFY2(result.message.contains(says), qPrintable(result.message));
        // The message quotes the name it is about and says which kind of fault it is.
        QVERIFY2(result.message.startsWith(QLatin1Char('"') + text.trimmed() + QLatin1Char('"')),
                 qPrintable(result.message));
        // The choice has two branches because the rows use just these two errors, and the
        // comparison above has already tied the result to the row's error.
        QVERIFY(result.message.contains(error == SizeNameError::Syntax ? QStringLiteral("is not a size name")
                                                                       : QStringLiteral("is not a size Rimwise knows")));
    }

    // Each kind Rimwise does not compare is named, with the kinds it does.
    void unknownKindsSayWhatIsCompared_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("trailer") << "ST225/75R15";
        QTest::newRow("spare") << "T125/70R16";
        QTest::newRow("numeric") << "7.50-16";
    }

    void unknownKindsSayWhatIsCompared()
    {
        QFETCH(QString, text);
        // The data does not matter: the kind alone is refused.
        for (const SizeData &data : {fixtureData(), SizeData()}) {
            const SizeNameResult result = parseSizeName(text, data);
            QCOMPARE(result.error, SizeNameError::UnknownSize);
            QVERIFY2(result.message.contains(u"Rimwise compares passenger (P), light-truck (LT) and flotation"),
                     qPrintable(result.message));
        }
    }

    // A refused size is still filled in, so callers must look at the error and not take a filled
    // size for a valid one.
    void unknownSizeKeepsWhatWasRead()
    {
        const SizeNameResult result = parseSizeName(u"LT200/60R15", fixtureData());
        QCOMPARE(result.error, SizeNameError::UnknownSize);
        QCOMPARE(result.size, metric(TireKind::LightTruck, 200, 60, 15));
        const SizeNameResult flt = parseSizeName(u"33x11.50R15LT", fixtureData());
        QCOMPARE(flt.size.kind, TireKind::Flotation);
        // -1 marks a flotation size without a list entry, the same value findFlotationSize()
        // returns when nothing matches. It must not be used as an index.
        QCOMPARE(flt.size.flotationIndex, -1);
    }

    // The line beside a typed name: what it is read as, loads from the load table
    // (126 is 1700 kg; 121 and 118 are 1450 and 1320 kg; 91 is 615 kg), or the reason.
    // The reasons that name the size data file name the file the data came from.
    void unknownSizeNamesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no section width, usual file")
            << "215/60R15" << "sizing.txt"
            << "\"215/60R15\" is not a size Rimwise knows: sizing.txt gives no section width for 215/60R15";
        QTest::newRow("no section width, another file")
            << "215/60R15" << "/srv/my sizes.txt"
            << "\"215/60R15\" is not a size Rimwise knows: /srv/my sizes.txt gives no section width for 215/60R15";
        // The fixture has 35x12.50 on rims of 17 and 20 but not 15, so the message offers what it
        // lists for the typed rim instead of similar sizes on other rims.
        QTest::newRow("flotation not listed, usual file")
            << "35x12.50R15LT" << "sizing.txt"
            << "\"35x12.50R15LT\" is not a size Rimwise knows: no flotation size of 35 x 12.5 inches on a 15-inch "
               "rim is listed in sizing.txt; it lists for that rim: 33x12.50R15LT";
        QTest::newRow("flotation not listed, another file")
            << "35x12.50R15LT" << "/srv/my sizes.txt"
            << "\"35x12.50R15LT\" is not a size Rimwise knows: no flotation size of 35 x 12.5 inches on a 15-inch "
               "rim is listed in /srv/my sizes.txt; it lists for that rim: 33x12.50R15LT";
    }

    void unknownSizeNamesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        SizeData data = fixtureData();
        // The file name goes into the message exactly as set, with its folder and blanks, which
        // the rows with a path verify.
        data.FileName = fileName;
        const SizeNameResult result = parseSizeName(name, data);
        QCOMPARE(result.error, SizeNameError::UnknownSize);
        QCOMPARE(result.message, reason);
        // For a refused name the reading is the parser's message itself, so both places give the
        // user the same reason.
        QCOMPARE(sizeNameReading(result, data), reason);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("choosable");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("whole");  // the reading is exactly this, not only beginning so

        QTest::newRow("size alone") << "195/60R15" << true << "read as P195/60R15" << true;
        // Kilograms follow the load index: one value for a single index, and two values joined by
        // a slash for a dual one.
        QTest::newRow("single load index") << "LT285/75R16 126R" << true
                                           << "read as LT285/75R16, load index 126 (1700 kg), speed R" << true;
        // Marks are left out of the reading, so "xl" does not appear, while TRAC is spelled out as
        // "traction tread" at the end.
        QTest::newRow("dual load index, marks, traction") << "lt285/75r16 121/118s xl trac" << true
            << "read as LT285/75R16, load index 121/118 (1450/1320 kg), speed S, traction tread" << true;
        QTest::newRow("passenger with marks") << "p195/60r15 91h xl m+s" << true
                                              << "read as P195/60R15, load index 91 (615 kg), speed H" << true;
        QTest::newRow("flotation above Y") << "33x12.5-15 (Y)" << true << "read as 33x12.50R15LT, speed (Y)"
                                           << true;
        QTest::newRow("ply rating as load range") << "285/75R16 10PR" << true
                                                  << "read as LT285/75R16, load range E" << true;
        QTest::newRow("everything") << "285/75R16 126/123R Load Range E TRAC" << true
            << "read as LT285/75R16, load index 126/123 (1700/1550 kg), speed R, load range E, traction tread"
            << true;
        // fixtureData() sets no FileName, so this also checks that the message says sizing.txt
        // when none was given.
        QTest::newRow("no section width") << "215/60R15" << false
            << "\"215/60R15\" is not a size Rimwise knows: sizing.txt gives no section width for 215/60R15"
            << true;
        // Only the beginning is compared from here on, apart from rows marked true, which leaves
        // the rest of these longer messages free to change.
        QTest::newRow("rim not offered") << "195/60R25" << false
                                         << "\"195/60R25\" is not a size Rimwise knows: the rim diameter 25"
                                         << false;
        QTest::newRow("trailer") << "ST225/75R15" << false
                                 << "\"ST225/75R15\" is not a size Rimwise knows: ST marks a trailer tire" << false;
        QTest::newRow("not a name") << "195/60Q15" << false << "\"195/60Q15\" is not a size name: " << false;
        QTest::newRow("empty") << "" << false << "\"\" is not a size name: the name is empty" << false;
        QTest::newRow("unknown load index") << "195/60R15 150H" << false
                                            << "\"195/60R15 150H\" is not a size name: load index 150" << false;
    }

    void reading()
    {
        QFETCH(QString, text);
        QFETCH(bool, choosable);
        QFETCH(QString, reading);
        QFETCH(bool, whole);
        const SizeData data = fixtureData();
        const SizeNameResult result = parseSizeName(text, data);
        const QString shown = sizeNameReading(result, data);
        if (whole)
            QCOMPARE(shown, reading);
        else
            QVERIFY2(shown.startsWith(reading), qPrintable(shown));
        // The line shown and the permission to choose are checked on the same result, since a name
        // that reads as a size has to be choosable and a refused one must not be.
        QCOMPARE(canChooseSize(result, data), choosable);
    }

    // A size read but outside the lists (as a hand-made result can hold) is refused too.
    void readingOfASizeTheListsDoNotOffer()
    {
        const SizeData data = fixtureData();
        SizeNameResult beyondTheList;
        // The fixture lists indexes 0 to 3, so 7 points past the end. There is no name to print
        // for it, which is why the expected text speaks of "the size read".
        beyondTheList.size = flotation(7);
        QCOMPARE(sizeNameReading(beyondTheList, data),
                 QStringLiteral("the size read is not offered by the window's lists"));
        QVERIFY(!canChooseSize(beyondTheList, data));
        SizeNameResult oddWidth;
        // A metric name is built from its numbers alone, so this refused size can still be named
        // in the text, unlike the flotation size above.
        oddWidth.size = passenger(200, 60, 15);
        QCOMPARE(sizeNameReading(oddWidth, data), QStringLiteral("P200/60R15 is not offered by the window's lists"));
        QVERIFY(!canChooseSize(oddWidth, data));
    }

    void flotationNumbersOfListedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("rim");
        QTest::newRow("33x12.50R15LT") << "33x12.50R15LT" << 33.0 << 12.5 << 15.0;
        QTest::newRow("blank before a one-digit width") << "27x 8.50R14LT" << 27.0 << 8.5 << 14.0;
        QTest::newRow("trailing blanks") << "31x10.50R15LT  " << 31.0 << 10.5 << 15.0;
        // The diameter may have a fraction too, so it cannot be read as a whole number.
        QTest::newRow("half-inch diameter") << "35.5x12.50R17LT" << 35.5 << 12.5 << 17.0;
    }

    void flotationNumbersOfListedNames()
    {
        QFETCH(QString, name);
        QFETCH(double, diameter);
        QFETCH(double, width);
        QFETCH(double, rim);
        const auto numbers = flotationNumbers(name);
        QVERIFY(numbers);
        // QCOMPARE on doubles allows for tiny rounding differences, so the parse need not be exact
        // to the last bit.
        QCOMPARE(numbers->diameter, diameter);
        QCOMPARE(numbers->width, width);
        QCOMPARE(numbers->rim, rim);
    }

    void notFlotationNumbers()
    {
        QVERIFY(!flotationNumbers(u"195/60R15"));
        // The whole text has to be a flotation name; a valid beginning followed by a description
        // is not enough.
        QVERIFY(!flotationNumbers(u"33x12.50R15LT 108Q"));
        QVERIFY(!flotationNumbers(u""));
        // A list entry that is no flotation name matches nothing.
        SizeData data = fixtureData();
        // Replaces only the name of entry 0; its numbers in FlotationSizes stay. The search for 27
        // x 8.5 on 14 must then give -1, which shows that entries are matched through their names.
        data.FlotationNames[0] = QStringLiteral("garbage");
        QCOMPARE(findFlotationSize({27, 8.5, 14}, data), -1);
        // An unreadable entry is skipped without ending the search or shifting the positions after
        // it, so this size is still found at 1.
        QCOMPARE(findFlotationSize({33, 12.5, 15}, data), 1);
    }

    void firstOfTwoEntriesWithTheSameNumbers()
    {
        SizeData data = fixtureData();
        // Entry 4 repeats the numbers of entry 1, and its name differs only by the missing LT. The
        // typed text equals the later name letter for letter, yet the first entry with those
        // numbers wins.
        data.FlotationSizes[4] = {318, 838, 15};
        data.FlotationNames << QStringLiteral("33x12.50R15");
        QCOMPARE(parseSizeName(u"33x12.50R15", data).size.flotationIndex, 1);
    }

    // Names that both the present and the coming flotation lists hold.
    void shippedFlotationNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("33x12.5-15") << "33x12.5-15" << "33x12.50R15LT";
        QTest::newRow("35X12.50R17") << "35X12.50R17" << "35x12.50R17LT";
        QTest::newRow("31x10.50r15lt") << "31x10.50r15lt" << "31x10.50R15LT";
        QTest::newRow("37x12.5R17") << "37x12.5R17" << "37x12.50R17LT";
    }

    void shippedFlotationNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        const SizeData data = shippedData();
        const SizeNameResult result = parseSizeName(text, data);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(sizeName(result.size, data), canonical);
    }

    void everyShippedFlotationNameIsRead()
    {
        const SizeData data = shippedData();
        // Without this check an empty list would let the loop below pass without testing anything.
        QVERIFY(!data.FlotationNames.isEmpty());
        for (const QString &name : data.FlotationNames) {
            // Each listed name goes through the same parser as typed text, so a new entry in the
            // data file that could not be typed back fails here.
            const SizeNameResult result = parseSizeName(name, data);
            QVERIFY2(result.ok(), qPrintable(result.message));
            // The entry found has the name's numbers (the first such entry, should two share them).
            QCOMPARE(flotationNumbers(sizeName(result.size, data)), flotationNumbers(name));
        }
    }
};

// Supplies main() with a QCoreApplication, so the test runs without a display. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSizeName)
#include "tst_sizename.moc"
