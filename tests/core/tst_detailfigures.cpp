// SPDX-License-Identifier: GPL-3.0-or-later
#include "road/details.h"
#include "road/roadfigures.h"
#include "../tiresizes.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Rimwise;

// Qt specialises a template for each type named here, so both lines stand at global scope with the
// full name. The data slots below put TireDimensions and TireSize in test columns, which keep
// their values as QVariant, and QFETCH reads them back by that same type.
Q_DECLARE_METATYPE(Rimwise::TireDimensions)
Q_DECLARE_METATYPE(Rimwise::TireSize)

namespace {

// Builds a tire from the three figures the tests vary, in millimetres. The parameters are float:
// 615 or 183.75 is held exactly, 773.9f is not, which is why results worked from such a tire are
// compared as rounded text or within a tolerance.
TireDimensions tire(float diameter, float sectionWidth, float sectionHeight)
{
    TireDimensions t;
    t.Diameter = diameter;
    t.SectionWidth = sectionWidth;
    // None of the six rows that detailsTable is expected to give is a tread width, so copying the
    // section width here shows up in no expected text.
    t.TreadWidth = sectionWidth;
    t.SectionHeight = sectionHeight;
    return t;
}

// Hand-worked pairs. 195/60R15: 2 x 117 + 381 = 615 mm, section width 201 mm.
// 205/60R15: 2 x 123 + 381 = 627 mm, 214 mm. 245/75R16: 2 x 183.75 + 406.4 =
// 773.9 mm, 248 mm. 265/75R16: 803.9 mm, 271 mm. Flotation 31x10.50R15LT: 787 mm,
// 267 mm wide; 33x12.50R15LT: 838 mm, 318 mm (they keep the last metric height).
const TireDimensions P195_60R15 = tire(615, 201, 117);
const TireDimensions P205_60R15 = tire(627, 214, 123);
// 183.75 is 245 x 0.75, a quarter that float holds exactly, so the sidewall texts worked from it
// (7.23" and 184 mm) start from a figure without rounding error.
const TireDimensions LT245_75R16 = tire(773.9f, 248, 183.75f);
// 265 x 0.75 = 198.75 mm of section height; 2 x 198.75 + 406.4 = 803.9 mm.
const TireDimensions LT265_75R16 = tire(803.9f, 271, 198.75f);
// Both flotation tires carry a section height of 117 although their sidewall is expected blank.
// The blank therefore has to come from the flotation flag passed to detailsTable, not from a
// missing height.
const TireDimensions F31x10_50R15 = tire(787, 267, 117);
const TireDimensions F33x12_50R15 = tire(838, 318, 117);
// The section width of 0 is what makes this size unknown: diameter and height are those of
// P195_60R15. Code that looked at the diameter alone would take it for a real 615 mm tire, and the
// rows expecting blanks would fail.
const TireDimensions Unknown = tire(615, 0, 117);

using TestSupport::metric;

// Numbers in the style of `locale` ("" for the plain style) until the guard goes.
[[nodiscard]] auto numberStyleOf(const QString &locale)
{
    // An empty name changes nothing and relies on the plain style being in force already, as it is
    // when each earlier user has let its guard run.
    if (!locale.isEmpty())
        setReaderNumberStyle(QLocale(locale));
    // The guard has to be kept in a named variable: a discarded one would run at once and the test
    // would go on in the plain style. It runs on a failed QCOMPARE too, since that returns from
    // the slot. It sets the C style, not the one found before, so guards of different styles
    // cannot be nested.
    return qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
}

// Turns UTF-8 literals into a list that compares directly with a QStringList column. An empty
// literal stays as an empty entry, which keeps the later entries at the index of their table row.
QStringList texts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result << QString::fromUtf8(text);
    return result;
}

} // namespace

// Checks the texts and figures of the details tables, speed tables, gearing, calibration,
// sidewall, drivetrain and load/speed sentences against values worked by hand. QTest runs the
// private slots in their order here; a slot ending in _data fills a table, and the slot of the
// same name runs once for each row, fetching columns by name. The reader's number style is state
// shared by the whole process: the expected texts are in the plain style unless a test holds the
// guard from numberStyleOf, so a style left behind would break the tests after it.
class TestDetailFigures : public QObject
{
    Q_OBJECT

private slots:
    // Rounding comes before the sign and the grouping in these rows, which is where such
    // formatting easily goes wrong: a value that rounds to zero loses its sign, and a value that
    // is not a number gives an empty text in both forms.
    void numberTexts_data()
    {
        // The type of each value streamed into a row must match its column, or QTest stops the
        // run: hence 274.0 and not 274. Plain literals fit a QString column because QTest converts
        // them.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("signedGrouped");
        QTest::newRow("small") << 274.0 << "274" << "+274";
        QTest::newRow("thousands") << 10274.4 << "10,274" << "+10,274";
        // 10194.5 is exact in binary, so this is a true tie. Rounding half to even would give
        // 10,194.
        QTest::newRow("half goes up") << 10194.5 << "10,195" << "+10,195";
        QTest::newRow("millions") << 1234567.0 << "1,234,567" << "+1,234,567";
        QTest::newRow("negative") << -1234.0 << "-1,234" << "-1,234";
        // Grouping has to count digits, not characters: "-120" has four characters, and counting
        // the sign would put a comma straight after it.
        QTest::newRow("negative three digits") << -120.0 << "-120" << "-120";
        QTest::newRow("zero") << 0.0 << "0" << "0";
        // Formatting -0.4 without decimals commonly yields "-0"; both functions have to drop that
        // minus, and the signed one must not add a plus instead.
        QTest::newRow("rounds to zero") << -0.4 << "0" << "0";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "" << "";
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, grouped);
        QFETCH(QString, signedGrouped);
        QCOMPARE(groupedNumber(value), grouped);
        QCOMPARE(signedGroupedNumber(value), signedGrouped);
    }

    void groupedWithDecimals()
    {
        // 1104.545 and 909.09 are the loads of 1,215 kg and 1,000 kg divided by 1.10, the same
        // one-decimal figures that the derated rows of loadAndSpeedVerdict show.
        QCOMPARE(groupedNumber(1104.545, 1), QStringLiteral("1,104.5"));
        QCOMPARE(groupedNumber(909.09, 1), QStringLiteral("909.1"));
        QCOMPARE(groupedNumber(-1234567.891, 2), QStringLiteral("-1,234,567.89"));
        // The number must be rounded before it is grouped: 999.96 has three digits before the
        // point, but its rounded form 1000.0 has four and needs the comma.
        QCOMPARE(groupedNumber(999.96, 1), QStringLiteral("1,000.0"));
    }


    void lengths()
    {
        // 615 / 25.4 = 24.2126; 1932.08 mm = 76.0661 in.
        QCOMPARE(inchesAndMillimetres(615), QStringLiteral("24.21\" / 615 mm"));
        QCOMPARE(inchesAndMillimetres(1932.079), QStringLiteral("76.07\" / 1,932 mm"));
        // Zero is a length and gets a text, with no sign; a negative or infinite value gives an
        // empty one.
        QCOMPARE(inchesAndMillimetres(0), QStringLiteral("0.00\" / 0 mm"));
        // QCOMPARE holds a null and an empty QString to be equal, so expecting QString() here and
        // below asks just for an empty text.
        QCOMPARE(inchesAndMillimetres(-1), QString());
        QCOMPARE(inchesAndMillimetres(std::numeric_limits<double>::infinity()), QString());
        // +12 mm = +0.4724 in; -37.7 mm = -1.4842 in.
        QCOMPARE(lengthChangeText(615, 627), QStringLiteral("+0.47\" / +12 mm"));
        // Both units come from the unrounded difference. -37.7 / 25.4 = -1.484 shows as -1.48,
        // while converting the rounded -38 mm would give -1.50.
        QCOMPARE(lengthChangeText(1969.779, 1932.079), QStringLiteral("-1.48\" / -38 mm"));
        QCOMPARE(lengthChangeText(615, 615), QStringLiteral("0.00\" / 0 mm"));
    }

    // The limit is a count of characters for each line. Text that fits comes back untouched, words
    // are not cut, and a number is held together with the unit after it even where that makes a
    // line too long.
    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("wrapped");
        // The text is exactly 13 characters long, so a line as long as the limit still fits; the
        // next row takes one column away and forces the break.
        QTest::newRow("fits") << "one two three" << 13 << "one two three";
        QTest::newRow("breaks at the last blank that fits") << "one two three" << 12 << "one two\nthree";
        QTest::newRow("several lines") << "aa bb cc dd ee" << 5 << "aa bb\ncc dd\nee";
        // "verylongword" has 12 characters against a limit of 4. It gets a line to itself and runs
        // over the limit rather than being split.
        QTest::newRow("a long word alone") << "a verylongword b" << 4 << "a\nverylongword\nb";
        // Each line of the input is wrapped for itself: "one two" is not filled up from the next
        // line, and "three four", 10 characters, breaks at a limit of 9.
        QTest::newRow("breaks kept") << "one two\nthree four" << 9 << "one two\nthree\nfour";
        QTest::newRow("a line that fits keeps its blanks") << "one   two " << 20 << "one   two ";
        // "one   two" with its three blanks is 9 characters and would fit as it stands. The single
        // blank in the result shows that once a line has to be broken, its runs of blanks shrink
        // to one.
        QTest::newRow("blanks squeezed where it breaks") << "one   two   three" << 9 << "one two\nthree";
        QTest::newRow("empty") << "" << 10 << "";
        // "within 1/4 inch (6.35" is exactly 21 characters, so a plain word wrap would leave
        // "mm)." alone on the next line. The break moves back before the number, and the opening
        // bracket does not stop "(6.35" from counting as one.
        QTest::newRow("a number stays with its unit")
            << "within 1/4 inch (6.35 mm)." << 21 << "within 1/4 inch\n(6.35 mm).";
        // "at 88" would fit in 8 columns but would part the number from its unit. "88 km/h," is
        // exactly 8 characters and takes a line of its own.
        QTest::newRow("a speed and its unit") << "at 88 km/h, the" << 8 << "at\n88 km/h,\nthe";
        // "original 859" fills the 12 columns exactly, yet 859 goes down to join "rev/mi,". In the
        // same way "within 1/4" would fit, but the fraction counts as a number and stays with
        // "inch".
        QTest::newRow("revolutions and a fraction of an inch")
            << "original 859 rev/mi, within 1/4 inch" << 12 << "original\n859 rev/mi,\nwithin\n1/4 inch";
        // "neue 849 U/km;" is exactly 14 characters and stays on one line, while "origine 534
        // tr/km," would be 18 and breaks before the number. The units of both languages have to be
        // known to the wrapping for this.
        QTest::newRow("revolutions as German and French write them")
            << "Originalreifen 859 U/Meile, neue 849 U/km; origine 534 tr/km, 859 tr/mile" << 14
            << "Originalreifen\n859 U/Meile,\nneue 849 U/km;\norigine\n534 tr/km,\n859 tr/mile";
        // Keeping the pair together outranks the limit: "12,000 miles" is 12 characters in a width
        // of 8. The comma between thousands does not end the number.
        QTest::newRow("a number and its unit longer than a line")
            << "over 12,000 miles" << 8 << "over\n12,000 miles";
        // The binding depends on the word before: "ab" is not a number, so "mm" breaks off like
        // any other word.
        QTest::newRow("a unit not after a number breaks like any word") << "ab mm" << 4 << "ab\nmm";
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QString, wrapped);
        QCOMPARE(wrapText(text, columns), wrapped);
    }

    // Each list holds six texts in the order of the titles in dimensionsTable: diameter,
    // circumference, turns per mile, turns per kilometre, section width, sidewall. Changes are
    // taken from the unrounded figures, and percentages are of the original. So 2525.53 - 2431.28
    // = 94.25 shows as +94 mm although the rounded circumferences 2,526 and 2,431 lie 95 apart.
    void dimensionsTable_data()
    {
        QTest::addColumn<TireDimensions>("original");
        QTest::addColumn<bool>("originalFlotation");
        QTest::addColumn<TireDimensions>("replacement");
        QTest::addColumn<bool>("replacementFlotation");
        QTest::addColumn<QStringList>("originals");
        QTest::addColumn<QStringList>("news");
        QTest::addColumn<QStringList>("changes");

        // Circumferences 1932.08 and 1969.78 mm; revolutions per mile 832.96 and
        // 817.02 (-1.9 %), per km 517.58 and 507.67.
        QTest::newRow("P195/60R15 to P205/60R15")
            << P195_60R15 << false << P205_60R15 << false
            << texts({"24.21\" / 615 mm", "76.07\" / 1,932 mm", "833", "518", "7.91\" / 201 mm",
                           "4.61\" / 117 mm"})
            << texts({"24.69\" / 627 mm", "77.55\" / 1,970 mm", "817", "508", "8.43\" / 214 mm",
                           "4.84\" / 123 mm"})
            << texts({"+0.47\" / +12 mm (+2.0%)", "+1.48\" / +38 mm (+2.0%)", "-16 (-1.9%)", "-10 (-1.9%)",
                           "+0.51\" / +13 mm (+6.5%)", "+0.24\" / +6 mm (+5.1%)"});
        // 773.9 mm = 30.4685 in, 2431.28 mm around, 661.93 per mile, 411.31 per km;
        // 803.9 mm = 31.6496 in, 2525.53 mm, 637.23, 395.96. Change +30 mm (+3.9 %).
        QTest::newRow("LT245/75R16 to LT265/75R16")
            << LT245_75R16 << false << LT265_75R16 << false
            << texts({"30.47\" / 774 mm", "95.72\" / 2,431 mm", "662", "411", "9.76\" / 248 mm",
                           "7.23\" / 184 mm"})
            << texts({"31.65\" / 804 mm", "99.43\" / 2,526 mm", "637", "396", "10.67\" / 271 mm",
                           "7.82\" / 199 mm"})
            << texts({"+1.18\" / +30 mm (+3.9%)", "+3.71\" / +94 mm (+3.9%)", "-25 (-3.7%)", "-15 (-3.7%)",
                           "+0.91\" / +23 mm (+9.3%)", "+0.59\" / +15 mm (+8.2%)"});
        // 787 mm = 30.9843 in, 2472.43 mm, 650.92 per mile, 404.46 per km; 838 mm =
        // 32.9921 in, 2632.65 mm, 611.30, 379.85. No sidewall for flotation sizes.
        QTest::newRow("31x10.50R15LT to 33x12.50R15LT")
            << F31x10_50R15 << true << F33x12_50R15 << true
            << texts({"30.98\" / 787 mm", "97.34\" / 2,472 mm", "651", "404", "10.51\" / 267 mm", ""})
            << texts({"32.99\" / 838 mm", "103.65\" / 2,633 mm", "611", "380", "12.52\" / 318 mm", ""})
            << texts({"+2.01\" / +51 mm (+6.5%)", "+6.31\" / +160 mm (+6.5%)", "-40 (-6.1%)", "-25 (-6.1%)",
                           "+2.01\" / +51 mm (+19.1%)", ""});
        // One side with a sidewall is not enough for a change: the original keeps its 117 mm, the
        // new side and the difference stay blank. The turns fall as the tire grows: 650.92 -
        // 832.96 = -182.04, which is -21.9% of 832.96.
        QTest::newRow("metric to flotation: no sidewall change")
            << P195_60R15 << false << F31x10_50R15 << true
            << texts({"24.21\" / 615 mm", "76.07\" / 1,932 mm", "833", "518", "7.91\" / 201 mm",
                           "4.61\" / 117 mm"})
            << texts({"30.98\" / 787 mm", "97.34\" / 2,472 mm", "651", "404", "10.51\" / 267 mm", ""})
            << texts({"+6.77\" / +172 mm (+28.0%)", "+21.27\" / +540 mm (+28.0%)", "-182 (-21.9%)",
                           "-113 (-21.9%)", "+2.60\" / +66 mm (+32.8%)", ""});
        // The known side is still filled in. As Unknown carries 615 mm like the original, a table
        // that missed the zero width would show a change of 0 here instead of a blank.
        QTest::newRow("unknown new size: blanks")
            << P195_60R15 << false << Unknown << false
            << texts({"24.21\" / 615 mm", "76.07\" / 1,932 mm", "833", "518", "7.91\" / 201 mm",
                           "4.61\" / 117 mm"})
            << texts({"", "", "", "", "", ""}) << texts({"", "", "", "", "", ""});
        // The same the other way round: without a known original there is nothing to take a
        // difference or a percentage from.
        QTest::newRow("unknown original size: blanks")
            << Unknown << false << P205_60R15 << false << texts({"", "", "", "", "", ""})
            << texts({"24.69\" / 627 mm", "77.55\" / 1,970 mm", "817", "508", "8.43\" / 214 mm",
                           "4.84\" / 123 mm"})
            << texts({"", "", "", "", "", ""});
    }
    void dimensionsTable()
    {
        QFETCH(TireDimensions, original);
        QFETCH(bool, originalFlotation);
        QFETCH(TireDimensions, replacement);
        QFETCH(bool, replacementFlotation);
        QFETCH(QStringList, originals);
        QFETCH(QStringList, news);
        QFETCH(QStringList, changes);
        // No unit system is passed, so this also pins the default, with inches leading.
        // metricDimensionsTable covers the other order.
        const QList<DetailsRow> rows = detailsTable(original, originalFlotation, replacement, replacementFlotation);
        const QStringList titles = texts({"Overall diameter", "Circumference", "Revolutions per mile",
                                          "Revolutions per kilometre", "Section width", "Sidewall height"});
        // A failed QCOMPARE leaves the slot, so checking the size first keeps the loop from
        // reading past the titles. The three fetched lists are indexed by the same i and need six
        // entries each in every data row.
        QCOMPARE(rows.size(), titles.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].title, titles[i]);
            QCOMPARE(rows[i].original, originals[i]);
            QCOMPARE(rows[i].replacement, news[i]);
            QCOMPARE(rows[i].change, changes[i]);
        }
    }

    // A bare number is read by its size: 24.1 is inches, 612 is millimetres, and a unit that is
    // typed settles it. The result is then held to 250 to 1600 mm. In rows that are not valid, the
    // mm and inInches columns are placeholders, since measuredDiameters compares them for valid
    // results alone.
    void measuredDiameters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("mm");
        QTest::addColumn<bool>("inInches");
        // The states travel as int, so the enum needs no metatype declaration for its column.
        const int empty = int(MeasuredDiameter::State::Empty);
        const int valid = int(MeasuredDiameter::State::Valid);
        const int invalid = int(MeasuredDiameter::State::Invalid);
        // Nothing typed is Empty, not Invalid: measuredReading answers the first with the nominal
        // size and the second with a hint about what to type.
        QTest::newRow("empty") << "" << empty << 0.0 << false;
        QTest::newRow("blanks") << "   " << empty << 0.0 << false;
        // 24.1 in x 25.4 = 612.14 mm.
        QTest::newRow("inches, no unit") << "24.1" << valid << 612.14 << true;
        QTest::newRow("inch mark") << "24.1\"" << valid << 612.14 << true;
        QTest::newRow("in with a blank") << " 24.1 in " << valid << 612.14 << true;
        QTest::newRow("inches spelt out") << "33 Inches" << valid << 838.2 << true;
        // A comma is taken as the decimal sign here although the number style in force is the
        // plain one, in which the comma stands between thousands.
        QTest::newRow("decimal comma") << "24,1" << valid << 612.14 << true;
        QTest::newRow("millimetres, no unit") << "612" << valid << 612.0 << false;
        QTest::newRow("mm") << "612mm" << valid << 612.0 << false;
        QTest::newRow("MM with a blank") << "612.5 MM" << valid << 612.5 << false;
        // Without a unit, 100 counts as inches, 2540 mm, and so exceeds 1600. Reading it as 100 mm
        // would fail as well, being below 250.
        QTest::newRow("100 is still inches: too large") << "100" << invalid << 0.0 << true;
        // 9 x 25.4 = 228.6 mm, just under the lower limit of 250.
        QTest::newRow("9 in is too small") << "9" << invalid << 0.0 << true;
        // Both limits belong to the valid range, as this row and the next show; 1601 is the first
        // whole number beyond it.
        QTest::newRow("lowest") << "250 mm" << valid << 250.0 << false;
        QTest::newRow("highest") << "1600" << valid << 1600.0 << false;
        QTest::newRow("above the highest") << "1601" << invalid << 0.0 << false;
        // The unit typed is not second-guessed: as inches, 24 would be 609.6 mm and valid, but
        // with "mm" it is far too small.
        QTest::newRow("inches in mm range with mm") << "24 mm" << invalid << 0.0 << false;
        QTest::newRow("letters") << "abc" << invalid << 0.0 << false;
        QTest::newRow("negative") << "-24" << invalid << 0.0 << false;
        QTest::newRow("two numbers") << "24 25" << invalid << 0.0 << false;
        // Qt's number parsing accepts "nan", and every comparison with NaN is false, so a check
        // written as "below the lowest or above the highest" would let it through.
        QTest::newRow("nan") << "nan" << invalid << 0.0 << false;
    }
    void measuredDiameters()
    {
        QFETCH(QString, typed);
        QFETCH(int, state);
        QFETCH(double, mm);
        QFETCH(bool, inInches);
        const MeasuredDiameter measured = parseMeasuredDiameter(typed);
        QCOMPARE(int(measured.state), state);
        if (measured.isValid()) {
            // 24.1 x 25.4 is not exact in binary, so a difference below 1e-9 mm is allowed; the
            // value found is printed on failure.
            QVERIFY2(std::fabs(measured.mm - mm) < 1e-9, qPrintable(QString::number(measured.mm)));
            QCOMPARE(measured.inInches, inInches);
        }
    }

    void effectiveDiameterPrefersAValidMeasurement()
    {
        QCOMPARE(effectiveDiameter(P195_60R15, MeasuredDiameter()), 615.0);
        // A valid measurement replaces the nominal 615 mm. The next check types 6000, which is
        // beyond 1600 and therefore Invalid, and the nominal diameter comes back rather than 0.
        QCOMPARE(effectiveDiameter(P195_60R15, parseMeasuredDiameter(QStringLiteral("600"))), 600.0);
        QCOMPARE(effectiveDiameter(P195_60R15, parseMeasuredDiameter(QStringLiteral("6000"))), 615.0);
        // The tire still holds a diameter of 615, but its zero section width makes it unknown, and
        // an unknown tire without a measurement gives 0. The texts built on a diameter of 0 come
        // out empty.
        QCOMPARE(effectiveDiameter(Unknown, MeasuredDiameter()), 0.0);
        // A measured tire is known even when its size is not.
        QCOMPARE(effectiveDiameter(Unknown, parseMeasuredDiameter(QStringLiteral("600"))), 600.0);
    }

    void speedTableRows()
    {
        // 627 / 615 = 1.019512: 20 -> 20.39, 80 -> 81.56, 65 -> 66.27 (the gauge
        // shows 66), 90 km/h -> 91.76, 130 km/h -> 132.54.
        const QList<SpeedRow> rows = speedTable(615, 627, 65, 66);
        // Seven rows of 20 to 80 mph in steps of 10, the main speedometer's row, then six of 30 to
        // 130 km/h in steps of 20. The indices used below follow from this: 3 is 50 mph, 7 the
        // main speedometer, 11 is 90 km/h.
        QCOMPARE(rows.size(), 7 + 1 + 6);
        // A failing QCOMPARE in here returns from the lambda, not from the slot: the failure is
        // recorded and the calls after it still run. The rows are held by reference and must
        // outlive the lambda.
        const auto expect = [&rows](int i, const char *indicated, const char *actual, const char *difference) {
            QCOMPARE(rows[i].indicatedText, QString::fromUtf8(indicated));
            QCOMPARE(rows[i].actualText, QString::fromUtf8(actual));
            QCOMPARE(rows[i].differenceText, QString::fromUtf8(difference));
        };
        expect(0, "20 mph", "20.4 mph", "+0.4 mph");
        expect(3, "50 mph", "51.0 mph", "+1.0 mph");
        expect(6, "80 mph", "81.6 mph", "+1.6 mph");
        // The actual speed is worked out and shown with one decimal, while the gauge figure in
        // brackets is the fourth argument as given.
        expect(7, "65 mph (main speedometer)", "66.3 mph (gauge: 66)", "+1.3 mph");
        QVERIFY(rows[7].mainSpeedometer);
        QVERIFY(!rows[6].mainSpeedometer);
        expect(8, "30 km/h", "30.6 km/h", "+0.6 km/h");
        expect(11, "90 km/h", "91.8 km/h", "+1.8 km/h");
        expect(13, "130 km/h", "132.5 km/h", "+2.5 km/h");

        // Smaller tires: 615 -> 606.5 mm (205/55R15), factor 0.986179: 60 -> 59.17.
        const QList<SpeedRow> smaller = speedTable(615, 606.5, 0, 0);
        // Row 4 is 60 mph. A smaller tire goes less far in each turn, so the true speed lies below
        // the one shown: 59.2 - 60 = -0.8.
        QCOMPARE(smaller[4].actualText, QStringLiteral("59.2 mph"));
        QCOMPARE(smaller[4].differenceText, QStringLiteral("-0.8 mph"));
        // A main speedometer at 0 still gets its row, with 0.0 for speed and difference and no
        // sign.
        QCOMPARE(smaller[7].indicatedText, QStringLiteral("0 mph (main speedometer)"));
        QCOMPARE(smaller[7].actualText, QStringLiteral("0.0 mph (gauge: 0)"));
        QCOMPARE(smaller[7].differenceText, QStringLiteral("0.0 mph"));

        // The difference is that of the figures shown: 64.95 shows as 65.0, so 0.0.
        const QList<SpeedRow> tie = speedTable(1000, 999.23076923076923, 65, 65);
        QCOMPARE(tie[7].actualText, QStringLiteral("65.0 mph (gauge: 65)"));
        // The unrounded difference is 64.95 - 65 = -0.05, which could be shown as -0.1 beside two
        // figures that look the same.
        QCOMPARE(tie[7].differenceText, QStringLiteral("0.0 mph"));

        // With no new diameter the rows remain, so the table keeps its shape; just the two columns
        // that depend on the new tire are blank.
        for (const SpeedRow &row : speedTable(615, 0, 65, 0)) {
            QVERIFY(!row.indicatedText.isEmpty());
            QVERIFY(row.actualText.isEmpty());
            QVERIFY(row.differenceText.isEmpty());
        }
    }

    void odometerAndCalibration()
    {
        // 10,000 x 1.019512 = 10,195.1.
        QCOMPARE(odometerSentence(615, 627, SpeedUnit::Mph),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,195 miles (+195)"));
        // The sum is the same for both units, 10,000 times new over original diameter, so the
        // figures stay and the unit's name alone changes.
        QCOMPARE(odometerSentence(615, 627, SpeedUnit::Kmh),
                 QStringLiteral("When the odometer reads 10,000 km, the vehicle has gone 10,195 km (+195)"));
        // 773.9 -> 803.9: 10,387.6.
        QCOMPARE(odometerSentence(773.9f, 803.9f, SpeedUnit::Mph),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 10,388 miles (+388)"));
        // 627 -> 615: 10,000 x 0.980861 = 9,808.6.
        QCOMPARE(odometerSentence(627, 615, SpeedUnit::Mph),
                 QStringLiteral("When the odometer reads 10,000 miles, the vehicle has gone 9,809 miles (-191)"));
        // Equal diameters give a bare 0 in the brackets, the signed form of zero that numberTexts
        // pins.
        QCOMPARE(odometerSentence(615, 615, SpeedUnit::Kmh),
                 QStringLiteral("When the odometer reads 10,000 km, the vehicle has gone 10,000 km (0)"));
        // An unknown original diameter would be a division by zero; the whole sentence is left
        // empty instead.
        QCOMPARE(odometerSentence(0, 615, SpeedUnit::Mph), QString());

        // The factor is new over original, to four decimals: 627 / 615 = 1.01951. Swapping the two
        // gives the 0.9809 below, so the order of the arguments matters.
        QCOMPARE(correctionFactorText(615, 627), QStringLiteral("1.0195"));
        QCOMPARE(correctionFactorText(787, 838), QStringLiteral("1.0648"));
        QCOMPARE(correctionFactorText(627, 615), QStringLiteral("0.9809"));
        QCOMPARE(correctionFactorText(615, 0), QString());

        // 1,609,344 / (627 pi) = 817.02; 1,000,000 / (627 pi) = 507.67; a 507.8 mm
        // tire (145/70R12) turns 1,008.8 times a mile.
        QCOMPARE(revolutionsPerMileText(627), QStringLiteral("817"));
        QCOMPARE(revolutionsPerKilometreText(627), QStringLiteral("508"));
        // The thousands separator is needed here too: below about 512 mm a tire turns more than
        // 1,000 times a mile.
        QCOMPARE(revolutionsPerMileText(507.8), QStringLiteral("1,009"));
        QCOMPARE(revolutionsPerMileText(0), QString());
    }

    void finalDriveFromTheRatioBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("given");
        QTest::addColumn<bool>("unusual");
        QTest::addColumn<QString>("note");
        const QString none = QStringLiteral("No usable final drive ratio is given: the figures use 3.73.");
        QTest::newRow("number") << "3.73" << 3.73 << true << false << "";
        QTest::newRow("blanks around") << " 4.1 " << 4.1 << true << false << "";
        // The ratio is kept as typed for the sums, though the texts show two decimals.
        QTest::newRow("three decimals stay") << "3.736" << 3.736 << true << false << "";
        // The limits belong to the usual range: neither 2 nor 7 brings a note.
        QTest::newRow("lowest usual") << "2" << 2.0 << true << false << "";
        QTest::newRow("highest usual") << "7" << 7.0 << true << false << "";
        // The note is a remark, not a refusal: ratio stays 10 and given stays true, and
        // gearingTexts carries the same value on to 9,025 rpm.
        QTest::newRow("ten: kept, said unusual")
            << "10" << 10.0 << true << true << "10.00 is outside the usual range of 2.00 to 7.00.";
        QTest::newRow("below the range: kept")
            << "1.5" << 1.5 << true << true << "1.50 is outside the usual range of 2.00 to 7.00.";
        QTest::newRow("empty") << "" << 3.73 << false << false << none;
        QTest::newRow("zero") << "0" << 3.73 << false << false << none;
        QTest::newRow("letters") << "abc" << 3.73 << false << false << none;
        QTest::newRow("negative") << "-5" << 3.73 << false << false << none;
        // Unlike parseMeasuredDiameter, which reads "24,1", this box takes the point alone as its
        // decimal sign.
        QTest::newRow("decimal comma") << "3,73" << 3.73 << false << false << none;
        // 1e400 lies beyond the largest double, about 1.8e308, so it counts as no ratio instead of
        // sending infinity into the engine speeds.
        QTest::newRow("beyond a double") << "1e400" << 3.73 << false << false << none;
    }
    void finalDriveFromTheRatioBox()
    {
        QFETCH(QString, text);
        QFETCH(double, ratio);
        QFETCH(bool, given);
        QFETCH(bool, unusual);
        QFETCH(QString, note);
        const GearingRatio gearing = gearingRatio(text);
        QCOMPARE(gearing.ratio, ratio);
        QCOMPARE(gearing.given, given);
        QCOMPARE(gearing.unusual, unusual);
        QCOMPARE(gearingRatioNote(gearing), note);
    }

    void pageHeadingNamesTheFinalDrive()
    {
        // The heading names the ratio the figures really use. For "10" that is the typed value
        // with two decimals; for "abc" below it is the 3.73 that stands in.
        QCOMPARE(speedAndGearingHeading(gearingRatio(QStringLiteral("10"))),
                 QStringLiteral("Speed and gearing (final drive 10.00, direct top gear)"));
        QCOMPARE(speedAndGearingHeading(gearingRatio(QStringLiteral("abc"))),
                 QStringLiteral("Speed and gearing (final drive 3.73, direct top gear)"));
    }

    // The two ratios come back in rising order, not nearest first: for 3.55 the exact match stands
    // second, after 3.42.
    void nearestRatios_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QList<double>>("nearest");
        // 3.73 x 627 / 615 = 3.8028: 3.73 is 0.073 away, 3.91 0.107.
        QTest::newRow("between 3.73 and 3.91") << 3.80278 << QList<double>{3.73, 3.91};
        // 3.73 x 838 / 787 = 3.9717: 3.91 is 0.062 away, 4.10 0.128.
        QTest::newRow("between 3.91 and 4.10") << 3.97172 << QList<double>{3.91, 4.10};
        // 3.42 is 0.13 away, 3.73 0.18.
        QTest::newRow("on a common ratio") << 3.55 << QList<double>{3.42, 3.55};
        // Outside the list there is no neighbour on one side, so both places go to the ratios at
        // the near end: 3.08 and 3.23 here, 5.29 and 5.38 in the next row.
        QTest::newRow("below the list") << 2.5 << QList<double>{3.08, 3.23};
        QTest::newRow("above the list") << 6.5 << QList<double>{5.29, 5.38};
        // 3.155 lies 0.075 from 3.08 and from 3.23: both are taken.
        QTest::newRow("halfway") << 3.155 << QList<double>{3.08, 3.23};
        // 3.27 lies 0.04 from 3.23 and from 3.31: both before 3.42.
        QTest::newRow("halfway between the nearest") << 3.27 << QList<double>{3.23, 3.31};
    }
    void nearestRatios()
    {
        QFETCH(double, ratio);
        QFETCH(QList<double>, nearest);
        QCOMPARE(nearestCommonRatios(ratio), nearest);
    }

    void commonRatioTieGoesToTheLowerOne()
    {
        // 3.23 is at 0 and 3.155 is 0.075 from both 3.08 and 3.23; with one place
        // left the lower one wins.
        QCOMPARE(nearestCommonRatios(3.155, 1), QList<double>{3.08});
        // The number of ratios in the list is pinned, so adding or removing one fails here and
        // calls for the neighbours in nearestRatios_data to be worked again.
        QCOMPARE(commonRingAndPinionRatios().size(), 14);
        // Asking for no ratios gives an empty list, whatever the ratio.
        QCOMPARE(nearestCommonRatios(4.0, 0), QList<double>());
    }

    void speedometerAfterARatioChange()
    {
        // 3.73 kept on 615 -> 627 mm: 615 / 627 - 1 = -1.91 %.
        QVERIFY(std::fabs(speedometerErrorPercent(3.73, 3.73, 615, 627) - -1.9139) < 1e-4);
        // 3.91: 3.91 x 615 / (3.73 x 627) - 1 = +2.82 %.
        QVERIFY(std::fabs(speedometerErrorPercent(3.73, 3.91, 615, 627) - 2.8195) < 1e-4);
        // The restoring ratio reads true.
        QVERIFY(std::fabs(speedometerErrorPercent(3.73, 3.73 * 627 / 615, 615, 627)) < 1e-12);
        // A ratio or diameter of zero cannot be divided by and gives an error of exactly 0.
        // QCOMPARE is relative for doubles and lets nothing else equal 0.0, which is why the
        // restoring ratio above is checked against a small tolerance instead.
        QCOMPARE(speedometerErrorPercent(0, 3.73, 615, 627), 0.0);
        QCOMPARE(speedometerErrorPercent(3.73, 3.73, 615, 0), 0.0);

        // The sign becomes the word, low for minus and high for plus, and the number stands
        // without one.
        QCOMPARE(speedometerErrorText(-1.9139), QStringLiteral("reads 1.9% low"));
        QCOMPARE(speedometerErrorText(2.8195), QStringLiteral("reads 2.8% high"));
        // 0.04 rounds to 0.0 at one decimal; "reads true" takes the place of "0.0% high", and of
        // "0.0% low" for the negative value.
        QCOMPARE(speedometerErrorText(0.04), QStringLiteral("reads true"));
        QCOMPARE(speedometerErrorText(-0.04), QStringLiteral("reads true"));

        // 65 mph on 615 mm at 3.73: 3,366.49 rpm; 55 mph on 627 mm: 2,793.52.
        QCOMPARE(engineSpeedText(3366.49), QStringLiteral("3,366 rpm"));
        QCOMPARE(engineSpeedText(2793.52), QStringLiteral("2,794 rpm"));
        // Zero stands for an engine speed that could not be worked out, so it shows as a blank and
        // not as "0 rpm".
        QCOMPARE(engineSpeedText(0), QString());
        QCOMPARE(ratioText(3.80278), QStringLiteral("3.80"));
        QCOMPARE(ratioText(4.1), QStringLiteral("4.10"));
        // The extra brackets are for the preprocessor, which does not see braces as grouping and
        // would split the list at its commas into more arguments than QCOMPARE takes.
        QCOMPARE(engineSpeedsMph(), (QList<int>{55, 65, 75}));
    }

    // Engine speed as the tachometers compute it: miles per turn = diameter / 25.4
    // x 3.141 / 12 / 5280, turns per hour = mph / that, rpm = turns / 60 x ratio.
    void engineSpeeds_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("mph");
        QTest::addColumn<double>("ratio");
        // The gear multiplies the final drive: 1.0 is direct drive, and the 0.70 row gives
        // 3,366.49 x 0.70 = 2,356.54 rpm.
        QTest::addColumn<double>("gear");
        QTest::addColumn<double>("rpm");
        QTest::addColumn<QString>("shown");
        // 615 mm: 0.00120031 miles a turn; 65 mph: 54,152.6 turns an hour.
        QTest::newRow("615 mm at 65 mph, 3.73") << 615.0 << 65.0 << 3.73 << 1.0 << 3366.49 << "3,366 rpm";
        // 45,821.4 turns an hour; with pi in full it would be 2,848.1.
        QTest::newRow("615 mm at 55 mph, 3.73") << 615.0 << 55.0 << 3.73 << 1.0 << 2848.56 << "2,849 rpm";
        // 627 mm: 0.00122373 miles a turn, 53,116.2 turns an hour.
        QTest::newRow("627 mm at 65 mph, 3.91") << 627.0 << 65.0 << 3.91 << 1.0 << 3461.40 << "3,461 rpm";
        QTest::newRow("overdrive 0.70") << 615.0 << 65.0 << 3.73 << 0.70 << 2356.54 << "2,357 rpm";
        // A measured diameter: 24.5 in is 622.3 mm, 0.00121456 miles a turn.
        QTest::newRow("measured 622.3 mm") << 622.3 << 65.0 << 3.73 << 1.0 << 3326.99 << "3,327 rpm";
        // A diameter of zero would mean zero miles a turn and a division by it; the speed has to
        // come back as 0, which engineSpeedText shows as a blank. Standing still gives the same 0
        // and the same blank.
        QTest::newRow("no diameter") << 0.0 << 65.0 << 3.73 << 1.0 << 0.0 << "";
        QTest::newRow("standing still") << 615.0 << 0.0 << 3.73 << 1.0 << 0.0 << "";
    }
    void engineSpeeds()
    {
        QFETCH(double, diameter);
        QFETCH(double, mph);
        QFETCH(double, ratio);
        QFETCH(double, gear);
        QFETCH(double, rpm);
        QFETCH(QString, shown);
        const double computed = engineSpeedRpm(diameter, mph, ratio, gear);
        // The tolerance is tight enough to tell 3.141 from pi in full: at 55 mph they give
        // 2,848.56 and 2,848.1 rpm, nearly half a turn apart. A looser one would let the constant
        // change unnoticed.
        QVERIFY2(std::fabs(computed - rpm) < 0.01, qPrintable(QString::number(computed, 'f', 4)));
        QCOMPARE(engineSpeedText(computed), shown);
    }

    // The gearing texts the details window and the printed page both show, for
    // 615 -> 627 mm (P195/60R15 -> P205/60R15). Engine speeds the tachometers'
    // way: 615 mm is 0.00120031 miles a turn, 627 mm 0.00122373; at 55 mph
    // 45,821.4 and 44,944.6 turns an hour, / 60 x 3.73 = 2,848.6 and 2,794.0 rpm;
    // at 65 mph 3,366.5 and 3,302.1; at 75 mph 3,884.4 and 3,810.1.
    void gearingTexts()
    {
        // No gear and no unit system are passed, which pins the defaults: direct drive, and the
        // three speeds in mph that engineSpeedsMph gives.
        const QList<EngineSpeedRow> rows = engineSpeedTable(615, 627, 3.73);
        QCOMPARE(rows.size(), 3);
        const QStringList expected[] = {texts({"55 mph", "2,849 rpm", "2,794 rpm"}),
                                        texts({"65 mph", "3,366 rpm", "3,302 rpm"}),
                                        texts({"75 mph", "3,884 rpm", "3,810 rpm"})};
        // The three texts of a row are compared as one list, in the order speed, original,
        // replacement.
        for (int r = 0; r < 3; ++r)
            QCOMPARE((QStringList{rows[r].speed, rows[r].original, rows[r].replacement}), expected[r]);
        // A 0.70 overdrive: 3,366.5 x 0.70 = 2,356.5 at 65 mph.
        QCOMPARE(engineSpeedTable(615, 627, 3.73, 0.70).at(1).original, QStringLiteral("2,357 rpm"));
        // Ten through the same sums: 54,152.6 / 60 x 10 = 9,025.4 at 65 mph.
        QCOMPARE(engineSpeedTable(615, 627, 10).at(1).original, QStringLiteral("9,025 rpm"));
        // The row is still there when the original diameter is unknown; its engine speed text is
        // empty.
        QCOMPARE(engineSpeedTable(0, 627, 3.73).at(0).original, QString());

        // 3.73 x 627 / 615 = 3.8028.
        QCOMPARE(restoringRatioSentence(3.73, 615, 627),
                 QStringLiteral("Final drive that restores the original engine speed on the new tires: 3.80"));
        // 10 x 627 / 615 = 10.195.
        QCOMPARE(restoringRatioSentence(10, 615, 627),
                 QStringLiteral("Final drive that restores the original engine speed on the new tires: 10.20"));
        QCOMPARE(restoringRatioSentence(3.73, 615, 0), QString());

        // 3.73 and 3.91 lie nearest 3.8028. At 65 mph on 627 mm: 53,116.2 turns an
        // hour / 60 x 3.73 = 3,302.1 rpm, x 3.91 = 3,461.4 rpm; a speedometer on
        // the transmission reads 615 / 627 - 1 = -1.91 % and 3.91 x 615 / (3.73 x
        // 627) - 1 = +2.82 %.
        QCOMPARE(nearestRatioLines(3.73, 615, 627),
                 (QStringList{QStringLiteral("3.73: 3,302 rpm at 65 mph, speedometer reads 1.9% low"),
                              QStringLiteral("3.91: 3,461 rpm at 65 mph, speedometer reads 2.8% high")}));
        // Without an original diameter there is no restoring ratio to look near, so the result has
        // no lines at all rather than lines with gaps.
        QCOMPARE(nearestRatioLines(3.73, 0, 627), QStringList());
        // The caption and the lines under it must name the same speed; 65 mph is the default here
        // and 100 km/h in metricGearing.
        QCOMPARE(nearestRatiosCaption(),
                 QStringLiteral("Nearest common ring-and-pinion ratios (engine speed at 65 mph; the error of a "
                                "speedometer driven from the transmission):"));
    }

    // The odometer's neighbours, for 615 -> 627 mm: 627 / 615 = 1.019512;
    // 1,609,344 / (627 pi) = 817.02 a mile, 1,000,000 / (627 pi) = 507.67 a km;
    // loaded, 832.96 / 0.97 = 858.7 and 817.02 / 0.97 = 842.3.
    void calibrationTexts()
    {
        QCOMPARE(correctionFactorSentence(615, 627),
                 QStringLiteral("Correction factor (new \u00f7 original diameter): 1.0195."));
        // This sentence depends on the new tire alone, and miles lead in the default units;
        // metricSentences expects the two counts the other way round.
        QCOMPARE(calibratorSentence(627),
                 QStringLiteral("For a speedometer calibrator, the new tire turns 817 times a mile (508 times a "
                                "kilometre)."));
        QCOMPARE(loadedEstimateSentence(615, 627),
                 QStringLiteral("Loaded estimate (circumference about 3% smaller, as makers measure): original 859 "
                                "rev/mi, new 842 rev/mi."));
        QCOMPARE(correctionFactorSentence(0, 627), QString());
        QCOMPARE(calibratorSentence(0), QString());
        // One unknown side empties the whole sentence, although the figure for the 615 mm original
        // could be worked out.
        QCOMPARE(loadedEstimateSentence(615, 0), QString());
    }

    // The sidewall row against the main table's Section Height, worked by hand
    // for LT265/70R17: 265 x 0.70 = 185.5 mm = 7.30"; the table shows 185.5 -
    // 12.7 = 172.8 mm = 6.80". LT295/65R17: 295 x 0.65 = 191.75 mm = 7.55"; less
    // 12.7: 179.05 mm = 7.05".
    void sidewallNote_data()
    {
        QTest::addColumn<TireSize>("original");
        QTest::addColumn<TireDimensions>("originalTire");
        QTest::addColumn<TireSize>("replacement");
        QTest::addColumn<TireDimensions>("newTire");
        QTest::addColumn<QString>("note");
        const TireSize lt265 = metric(TireKind::LightTruck, 265, 70, 17);
        // 2 x 185.5 + 17 x 25.4 = 371 + 431.8 = 802.8 mm; the LT295 tire below likewise, 383.5 +
        // 431.8 = 815.3 mm.
        const TireDimensions lt265Tire = tire(802.8f, 274, 185.5f);
        const TireSize lt295 = metric(TireKind::LightTruck, 295, 65, 17);
        const TireDimensions lt295Tire = tire(815.3f, 300, 191.75f);
        // The flotation size is a copy of the LT265 with its kind changed, so other figures of the
        // metric size stay in it. The note must go by the kind: if it went by those figures, it
        // would print a width and series for this side.
        TireSize floating = lt265;
        floating.kind = TireKind::Flotation;
        floating.flotationIndex = 0;
        QTest::newRow("LT265/70R17 on both sides")
            << lt265 << lt265Tire << lt265 << lt265Tire
            << QString::fromUtf8("Sidewall height is the whole section height, width × series: original 265 × 0.70 = "
                                 "185.5 mm (7.30\"), new 265 × 0.70 = 185.5 mm (7.30\"). The main window's table "
                                 "shows each less 12.7 mm (half an inch) as its Section Height: original 172.8 mm "
                                 "(6.80\"), new 172.8 mm (6.80\").");
        // The two sides differ here, so a note that took a figure from the wrong tire would fail,
        // which the row before cannot show. 191.75 is an exact tie and goes up to 191.8.
        QTest::newRow("LT265/70R17 to LT295/65R17")
            << lt265 << lt265Tire << lt295 << lt295Tire
            << QString::fromUtf8("Sidewall height is the whole section height, width × series: original 265 × 0.70 = "
                                 "185.5 mm (7.30\"), new 295 × 0.65 = 191.8 mm (7.55\"). The main window's table "
                                 "shows each less 12.7 mm (half an inch) as its Section Height: original 172.8 mm "
                                 "(6.80\"), new 179.1 mm (7.05\").");
        // With one side left, the wording changes as well as the figures: "shows it less" in place
        // of "shows each less", and no "new" part in either sentence.
        QTest::newRow("a flotation new size is left out")
            << lt265 << lt265Tire << floating << F33x12_50R15
            << QString::fromUtf8("Sidewall height is the whole section height, width × series: original 265 × 0.70 = "
                                 "185.5 mm (7.30\"). The main window's table shows it less 12.7 mm (half an inch) as "
                                 "its Section Height: original 172.8 mm (6.80\").");
        const QString rule = QString::fromUtf8("Sidewall height is the whole section height, width × series; the main "
                                               "window's table shows the section height less 12.7 mm (half an inch).");
        // The original's size is a good metric one, but its dimensions are Unknown, so that side
        // drops out too. With no side left the note falls back to the rule without figures.
        QTest::newRow("unknown and flotation: the rule alone") << lt265 << Unknown << floating << F33x12_50R15 << rule;
    }
    void sidewallNote()
    {
        QFETCH(TireSize, original);
        QFETCH(TireDimensions, originalTire);
        QFETCH(TireSize, replacement);
        QFETCH(TireDimensions, newTire);
        QFETCH(QString, note);
        // The qualification is needed: inside the class the name finds this slot, which hides the
        // function of the same name and takes no arguments.
        QCOMPARE(Rimwise::sidewallNote(original, originalTire, replacement, newTire), note);
        // The tooltip states the same deduction in the same words as the note, so changing one
        // without the other fails here.
        QVERIFY(sidewallTooltip().contains(QLatin1String("less 12.7 mm (half an inch)")));
    }

    void measuredClearedMessages()
    {
        // The side picks the word "new" or "original", and the size name goes into the message as
        // given.
        QCOMPARE(measuredClearedMessage(Side::New, QStringLiteral("LT295/65R17")),
                 QStringLiteral("measured diameter cleared: the new size is LT295/65R17"));
        QCOMPARE(measuredClearedMessage(Side::Original, QStringLiteral("P205/55R16")),
                 QStringLiteral("measured diameter cleared: the original size is P205/55R16"));
    }

    void measuredTexts()
    {
        // A MeasuredDiameter as constructed counts as nothing measured, the same as an empty box.
        MeasuredDiameter measured;
        QCOMPARE(measuredReading(measured), QStringLiteral("nominal size used"));
        measured = parseMeasuredDiameter(QStringLiteral("24.1"));
        // 24.1 in x 25.4 = 612.14 mm.
        QCOMPARE(measuredReading(measured), QStringLiteral("= 24.10\" / 612 mm"));
        // 5 x 25.4 = 127 mm is below the 250 mm limit, so the reading is Invalid and the text
        // tells what may be typed.
        QCOMPARE(measuredReading(parseMeasuredDiameter(QStringLiteral("5 in"))),
                 QStringLiteral("not a tire diameter (inches, as 24.1, or 612 mm)"));
        // The first argument stands for the original tire, the second for the new one. Both true
        // gives the plural without naming a tire.
        QCOMPARE(measuredBasis(true, true), QStringLiteral("measured diameters"));
        QCOMPARE(measuredBasis(false, true), QStringLiteral("measured diameter of the new tire"));
        QCOMPARE(withBasis(QStringLiteral("Gearing"), measuredBasis(true, false)),
                 QStringLiteral("Gearing (measured diameter of the original tire)"));
        // With nothing measured the basis is an empty text, and withBasis then returns the heading
        // without brackets. figuresBasisSentence below turns the same empty text into a mention of
        // the nominal diameters.
        QCOMPARE(withBasis(QStringLiteral("Gearing"), measuredBasis(false, false)), QStringLiteral("Gearing"));
        QCOMPARE(figuresBasisSentence(QString()),
                 QStringLiteral("The speed, odometer, calibrator and gearing figures use the nominal diameters."));
    }

    // What counts is the difference of the circumferences, pi times that of the diameters, so 6.35
    // mm around is reached with only about 2.02 mm across: 2 mm passes and 2.1 mm does not.
    void drivetrain_data()
    {
        QTest::addColumn<double>("original");
        QTest::addColumn<double>("replacement");
        QTest::addColumn<double>("difference");  // 0: no caution
        QTest::addColumn<QString>("text");
        // 2 mm of diameter: 6.283 mm around, within 1/4 in.
        QTest::newRow("2 mm: within") << 615.0 << 617.0 << 0.0
                                      << "The circumferences differ by 0.25\" / 6 mm, within 1/4 inch (6.35 mm).";
        // 2.1 mm: 6.597 mm around, above it.
        QTest::newRow("2.1 mm: caution")
            << 615.0 << 617.1 << 6.597
            << "Caution: the circumferences differ by 0.26\" / 7 mm, more than 1/4 inch (6.35 mm). Four-wheel and "
               "all-wheel drive vehicles need all four tires replaced together.";
        // 12 mm: 37.70 mm = 1.48 in, either way round.
        QTest::newRow("12 mm smaller")
            << 627.0 << 615.0 << 37.699
            << "Caution: the circumferences differ by 1.48\" / 38 mm, more than 1/4 inch (6.35 mm). Four-wheel and "
               "all-wheel drive vehicles need all four tires replaced together.";
        QTest::newRow("equal") << 615.0 << 615.0 << 0.0
                               << "The circumferences differ by 0.00\" / 0 mm, within 1/4 inch (6.35 mm).";
        // An unknown tire gives no caution, just like one within the tolerance. The empty text is
        // what tells the two apart, so a missing caution alone does not mean that the tires match.
        QTest::newRow("unknown") << 615.0 << 0.0 << 0.0 << "";
    }
    void drivetrain()
    {
        QFETCH(double, original);
        QFETCH(double, replacement);
        QFETCH(double, difference);
        QFETCH(QString, text);
        const std::optional<double> caution = drivetrainCircumferenceDifference(original, replacement);
        // A difference of 0 in the data row stands for no value at all, so presence is compared
        // first and the size of the difference only where there is one. The result has no sign:
        // 627 to 615 gives +37.699.
        QCOMPARE(caution.has_value(), difference != 0);
        if (caution)
            QVERIFY(std::fabs(*caution - difference) < 0.001);
        QCOMPARE(drivetrainText(original, replacement), text);
    }

    void drivetrainToleranceIsAQuarterInch()
    {
        // A quarter inch is 6.35 mm: exactly that much around is still within.
        const double diameter = 615 + 6.35 / 3.14159265358979323846;
        // The limit is tried from just below and just above, since the diameter computed for it is
        // itself rounded. This needs double all the way: near 617 a float moves in steps of about
        // 0.00006 mm and would swallow both offsets.
        QVERIFY(!drivetrainCircumferenceDifference(615, diameter - 1e-9));
        QVERIFY(drivetrainCircumferenceDifference(615, diameter + 1e-6));
    }

    void ratingLists()
    {
        // The lookup's result is dereferenced without a check, so the indices and symbols used in
        // this slot have to be in the tables. Pounds are rounded to whole numbers: 615 kg is
        // 1,355.8 lb, shown as 1,356.
        QCOMPARE(loadIndexText(*loadRating(91)), QStringLiteral("91: 615 kg / 1,356 lb"));
        QCOMPARE(loadIndexText(*loadRating(60)), QStringLiteral("60: 250 kg / 551 lb"));
        // L to Y in increasing speed, H between U and V, then (Y) above Y's 300 km/h.
        QStringList symbols;
        for (const SpeedRating &rating : listedSpeedRatings())
            symbols << rating.symbol;
        QCOMPARE(symbols.join(QLatin1Char(' ')), QStringLiteral("L M N P Q R S T U H V W Y (Y)"));
        QCOMPARE(speedSymbolText(*speedRating(u"H")), QStringLiteral("H: 210 km/h / 130 mph"));
        // (Y) has no top speed of its own, just a lower bound, so both units carry "above" where
        // the other symbols give a plain figure.
        QCOMPARE(speedSymbolText(*speedRating(u"(Y)")), QStringLiteral("(Y): above 300 km/h / above 186 mph"));
        QVERIFY(isLightTruckConstruction(TireKind::LightTruck));
        // Flotation sizes count as light-truck tires. The derating in the next test rests on this:
        // a passenger tire in place of either kind has its load divided by 1.10.
        QVERIFY(isLightTruckConstruction(TireKind::Flotation));
        QVERIFY(!isLightTruckConstruction(TireKind::Passenger));
    }

    // The new tire has to match or exceed the original in both load and speed, and equal is
    // enough. A derated load shows kilograms to one decimal and pounds to whole numbers, each from
    // its own table value: 1215 / 1.10 = 1104.5 and 2679 / 1.10 = 2435.45, shown as 2,435.
    void loadAndSpeedVerdict_data()
    {
        QTest::addColumn<int>("originalKind");
        QTest::addColumn<QString>("original");
        QTest::addColumn<int>("newKind");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("speed");
        // The kinds travel as int, so the columns need no metatype for the enum; the slot casts
        // them back.
        const int p = int(TireKind::Passenger);
        const int lt = int(TireKind::LightTruck);
        const int flt = int(TireKind::Flotation);
        QTest::newRow("P 91H by P 94V") << p << "91H" << p << "94V" << true << true
            << "Load: the new tire carries 670 kg (1,477 lb), the original 615 kg (1,356 lb): enough."
            << "Speed: the new tire V (240 km/h, 149 mph), the original H (210 km/h, 130 mph): enough.";
        // The load is equal and passes, yet ok is false: one failed half is enough to turn the
        // verdict down, while the other keeps its own "enough".
        QTest::newRow("P 91H by P 91T") << p << "91H" << p << "91T" << true << false
            << "Load: the new tire carries 615 kg (1,356 lb), the original 615 kg (1,356 lb): enough."
            << "Speed: the new tire T (190 km/h, 118 mph), the original H (210 km/h, 130 mph): not enough.";
        // LT 112S by P 115S: 1215 kg / 1.10 = 1104.5 kg, below 1120 kg; 2679 lb / 1.10 = 2435.5.
        QTest::newRow("LT 112S by P 115S: derated") << lt << "112S" << p << "115S" << true << false
            << "Load: as a passenger tire replacing a light-truck tire, the new tire carries 1,215 kg / 1.10 = "
               "1,104.5 kg (2,435 lb), the original 1,120 kg (2,469 lb): not enough."
            << "Speed: the new tire S (180 km/h, 112 mph), the original S (180 km/h, 112 mph): enough.";
        // P 120: 1400 kg / 1.10 = 1272.7 kg; 3086 lb / 1.10 = 2805.5.
        QTest::newRow("LT 112S by P 120S: derated, enough") << lt << "112S" << p << "120S" << true << true
            << "Load: as a passenger tire replacing a light-truck tire, the new tire carries 1,400 kg / 1.10 = "
               "1,272.7 kg (2,805 lb), the original 1,120 kg (2,469 lb): enough."
            << "Speed: the new tire S (180 km/h, 112 mph), the original S (180 km/h, 112 mph): enough.";
        // 1,215 kg counts in full because both tires are light-truck ones; derated it would be
        // 1,104.5 kg and fall short of 1,120. The row fails on speed alone, Q being below S.
        QTest::newRow("LT 112S by LT 115Q: no derating") << lt << "112S" << lt << "115Q" << true << false
            << "Load: the new tire carries 1,215 kg (2,679 lb), the original 1,120 kg (2,469 lb): enough."
            << "Speed: the new tire Q (160 km/h, 99 mph), the original S (180 km/h, 112 mph): not enough.";
        // A flotation size is a light-truck tire: 104 = 900 kg; 108 / 1.10 = 909.1 kg.
        QTest::newRow("flotation 104R by P 108R: derated") << flt << "104R" << p << "108R" << true << true
            << "Load: as a passenger tire replacing a light-truck tire, the new tire carries 1,000 kg / 1.10 = "
               "909.1 kg (2,005 lb), the original 900 kg (1,984 lb): enough."
            << "Speed: the new tire R (170 km/h, 106 mph), the original R (170 km/h, 106 mph): enough.";
        // The derating works in one direction: a light-truck tire in place of a passenger tire
        // keeps its 800 kg.
        QTest::newRow("P by LT: no derating") << p << "100H" << lt << "100H" << true << true
            << "Load: the new tire carries 800 kg (1,764 lb), the original 800 kg (1,764 lb): enough."
            << "Speed: the new tire H (210 km/h, 130 mph), the original H (210 km/h, 130 mph): enough.";
        // (Y) lies above Y: a Y tire is slower than the (Y) tire it would replace.
        QTest::newRow("P 96(Y) by P 96Y") << p << "96(Y)" << p << "96Y" << true << false
            << "Load: the new tire carries 710 kg (1,565 lb), the original 710 kg (1,565 lb): enough."
            << "Speed: the new tire Y (300 km/h, 186 mph), the original (Y) (above 300 km/h, above 186 mph): "
               "not enough.";
        // A missing part on either side makes the check incomplete: ok is false and both sentences
        // are empty, even though the load indices here could be compared.
        QTest::newRow("new speed missing") << p << "91H" << p << "91" << false << false << "" << "";
        QTest::newRow("original missing") << p << "" << p << "91H" << false << false << "" << "";
    }
    void loadAndSpeedVerdict()
    {
        QFETCH(int, originalKind);
        QFETCH(QString, original);
        QFETCH(int, newKind);
        QFETCH(QString, replacement);
        QFETCH(bool, complete);
        QFETCH(bool, ok);
        QFETCH(QString, load);
        QFETCH(QString, speed);
        // Splits a text such as "96(Y)" after its leading digits into index 96 and symbol "(Y)".
        // "91" leaves the symbol empty, and an empty text leaves both parts without a value.
        const auto description = [](const QString &text) {
            ServiceDescription d;
            int digits = 0;
            // The length is tested before the character is read, since at() must not be called
            // past the end; for "91" the loop stops there.
            while (digits < text.size() && text.at(digits).isDigit())
                ++digits;
            // toInt gives 0 for an empty text, and the "original missing" row relies on 0 being
            // taken as no load index.
            d.loadIndex = text.left(digits).toInt();
            d.speedSymbol = text.mid(digits);
            return d;
        };
        const LoadSpeedVerdict verdict = loadSpeedVerdict(description(original), TireKind(originalKind),
                                                          description(replacement), TireKind(newKind));
        QCOMPARE(verdict.complete, complete);
        QCOMPARE(verdict.ok, ok);
        QCOMPARE(verdict.load, load);
        QCOMPARE(verdict.speed, speed);
        // Completeness is asked first because ok is false for an incomplete choice too; the other
        // order would call an unfinished choice unsuitable.
        if (!complete)
            QCOMPARE(verdict.conclusion,
                     QStringLiteral("Choose the load index and speed symbol of both tires for the check."));
        else if (ok)
            QVERIFY(verdict.conclusion.contains(QLatin1String("equal to or greater")));
        else
            QVERIFY(verdict.conclusion.contains(QLatin1String("not a suitable replacement")));
    }

    // In metric the millimetres lead; the figures are those of dimensionsTable's
    // hand-worked rows, the counts unchanged. In German the decimal comma and
    // the point between thousands.
    void metricDimensionsTable_data()
    {
        // An empty locale stands for the plain style, as numberStyleOf takes it; "de_DE" selects
        // German numbers for that row alone.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TireDimensions>("original");
        QTest::addColumn<TireDimensions>("replacement");
        QTest::addColumn<QStringList>("originals");
        QTest::addColumn<QStringList>("news");
        QTest::addColumn<QStringList>("changes");

        QTest::newRow("P195/60R15 to P205/60R15")
            << QString() << P195_60R15 << P205_60R15
            << texts({"615 mm / 24.21\"", "1,932 mm / 76.07\"", "833", "518", "201 mm / 7.91\"", "117 mm / 4.61\""})
            << texts({"627 mm / 24.69\"", "1,970 mm / 77.55\"", "817", "508", "214 mm / 8.43\"", "123 mm / 4.84\""})
            << texts({"+12 mm / +0.47\" (+2.0%)", "+38 mm / +1.48\" (+2.0%)", "-16 (-1.9%)", "-10 (-1.9%)",
                      "+13 mm / +0.51\" (+6.5%)", "+6 mm / +0.24\" (+5.1%)"});
        // The change is again +94 mm from unrounded circumferences, so leading with millimetres
        // must not turn it into the difference of the rounded ones, 95.
        QTest::newRow("LT245/75R16 to LT265/75R16")
            << QString() << LT245_75R16 << LT265_75R16
            << texts({"774 mm / 30.47\"", "2,431 mm / 95.72\"", "662", "411", "248 mm / 9.76\"", "184 mm / 7.23\""})
            << texts({"804 mm / 31.65\"", "2,526 mm / 99.43\"", "637", "396", "271 mm / 10.67\"",
                      "199 mm / 7.82\""})
            << texts({"+30 mm / +1.18\" (+3.9%)", "+94 mm / +3.71\" (+3.9%)", "-25 (-3.7%)", "-15 (-3.7%)",
                      "+23 mm / +0.91\" (+9.3%)", "+15 mm / +0.59\" (+8.2%)"});
        // The same pair as the first row, so the number signs are all that differ: 1,932 becomes
        // 1.932 and 76.07 becomes 76,07, while the sign, units and order stay put.
        QTest::newRow("P195/60R15 to P205/60R15, German numbers")
            << QStringLiteral("de_DE") << P195_60R15 << P205_60R15
            << texts({"615 mm / 24,21\"", "1.932 mm / 76,07\"", "833", "518", "201 mm / 7,91\"", "117 mm / 4,61\""})
            << texts({"627 mm / 24,69\"", "1.970 mm / 77,55\"", "817", "508", "214 mm / 8,43\"", "123 mm / 4,84\""})
            << texts({"+12 mm / +0,47\" (+2,0%)", "+38 mm / +1,48\" (+2,0%)", "-16 (-1,9%)", "-10 (-1,9%)",
                      "+13 mm / +0,51\" (+6,5%)", "+6 mm / +0,24\" (+5,1%)"});
    }
    void metricDimensionsTable()
    {
        QFETCH(QString, locale);
        QFETCH(TireDimensions, original);
        QFETCH(TireDimensions, replacement);
        QFETCH(QStringList, originals);
        QFETCH(QStringList, news);
        QFETCH(QStringList, changes);
        const auto restore = numberStyleOf(locale);
        // The style must already be set at this call, because the rows come back as finished
        // texts. Neither tire is passed as flotation, so each row here has a sidewall.
        const QList<DetailsRow> rows = detailsTable(original, false, replacement, false, UnitSystem::Metric);
        QCOMPARE(rows.size(), originals.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].original, originals[i]);
            QCOMPARE(rows[i].replacement, news[i]);
            QCOMPARE(rows[i].change, changes[i]);
        }
    }

    // 627 / 615 = 1.019512: 30 km/h -> 30.59, 50 -> 50.98, 70 -> 71.37, 90 ->
    // 91.76, 110 -> 112.15, 130 -> 132.54; the km/h lead, the mph follow with
    // the main speedometer's row last, naming the readout, which shows km/h in
    // metric: 66.27 mph x 1.609344 = 106.65, 107 km/h.
    void metricSpeedTable()
    {
        const QList<SpeedRow> rows = speedTable(615, 627, 65, 107, UnitSystem::Metric);
        // The same 14 rows as in speedTableRows, in another order: six in km/h, seven in mph, then
        // the main speedometer, at index 13 instead of 7.
        QCOMPARE(rows.size(), 6 + 7 + 1);
        const auto expect = [&rows](int i, const char *indicated, const char *actual, const char *difference) {
            QCOMPARE(rows[i].indicatedText, QString::fromUtf8(indicated));
            QCOMPARE(rows[i].actualText, QString::fromUtf8(actual));
            QCOMPARE(rows[i].differenceText, QString::fromUtf8(difference));
        };
        expect(0, "30 km/h", "30.6 km/h", "+0.6 km/h");
        expect(1, "50 km/h", "51.0 km/h", "+1.0 km/h");
        expect(2, "70 km/h", "71.4 km/h", "+1.4 km/h");
        // 110 x 1.019512 = 112.146, which shows as 112.1, and the difference of the shown figures
        // is +2.1.
        expect(4, "110 km/h", "112.1 km/h", "+2.1 km/h");
        expect(5, "130 km/h", "132.5 km/h", "+2.5 km/h");
        expect(6, "20 mph", "20.4 mph", "+0.4 mph");
        expect(12, "80 mph", "81.6 mph", "+1.6 mph");
        // The row keeps mph for its speeds even in metric. The gauge figure alone is in km/h and
        // names its unit, where the default table writes a bare 66.
        expect(13, "65 mph (main speedometer)", "66.3 mph (gauge: 107 km/h)", "+1.3 mph");
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].mainSpeedometer, i == 13);

        // In German the difference is still that of the figures shown.
        const auto restore = numberStyleOf(QStringLiteral("de_DE"));
        // The table is built anew because the rows above are finished texts and do not follow a
        // later change of style.
        const QList<SpeedRow> german = speedTable(615, 627, 65, 107, UnitSystem::Metric);
        QCOMPARE(german[3].actualText, QStringLiteral("91,8 km/h"));
        QCOMPARE(german[3].differenceText, QStringLiteral("+1,8 km/h"));
        QCOMPARE(german[13].differenceText, QStringLiteral("+1,3 mph"));
    }

    // 615 and 627 mm at 90, 100 and 120 km/h, the tachometers' way (as
    // gearingTexts): 615 mm is 0.00120031 miles a turn, 627 mm 0.00122373; 90 km/h
    // is 55.9234 mph, 46,590.7 and 45,699.0 turns an hour, / 60 x 3.73 = 2,896.4
    // and 2,841.0 rpm. At 100 km/h (62.1371 mph) 3,218.2 and 3,156.6, at 120 km/h
    // 3,861.9 and 3,787.9. The nearest ratios at 100 km/h on 627 mm: 3,156.6 with
    // 3.73, 3,308.9 with 3.91.
    void metricGearing()
    {
        // The gear of 1.0 is written out only to reach the unit system behind it. Metric brings
        // its own round speeds, 90, 100 and 120 km/h, not the mph ones converted.
        const QList<EngineSpeedRow> rows = engineSpeedTable(615, 627, 3.73, 1.0, UnitSystem::Metric);
        QCOMPARE(rows.size(), 3);
        const QStringList expected[] = {texts({"90 km/h", "2,896 rpm", "2,841 rpm"}),
                                        texts({"100 km/h", "3,218 rpm", "3,157 rpm"}),
                                        texts({"120 km/h", "3,862 rpm", "3,788 rpm"})};
        for (int r = 0; r < 3; ++r)
            QCOMPARE((QStringList{rows[r].speed, rows[r].original, rows[r].replacement}), expected[r]);
        // The ratios and the speedometer errors are those of gearingTexts, since neither depends
        // on a road speed; the engine speed and the speed it is given for are what change.
        QCOMPARE(nearestRatioLines(3.73, 615, 627, 1.0, UnitSystem::Metric),
                 (QStringList{QStringLiteral("3.73: 3,157 rpm at 100 km/h, speedometer reads 1.9% low"),
                              QStringLiteral("3.91: 3,309 rpm at 100 km/h, speedometer reads 2.8% high")}));
        QCOMPARE(nearestRatiosCaption(UnitSystem::Metric),
                 QStringLiteral("Nearest common ring-and-pinion ratios (engine speed at 100 km/h; the error of a "
                                "speedometer driven from the transmission):"));
    }

    // 627 mm turns 507.67 times a km and 817.02 a mile; loaded, 517.58 / 0.97 =
    // 533.6 and 507.67 / 0.97 = 523.4 a km. 612 mm is 24.09 in; 24.1 in is
    // 612.14 mm. The circumferences of 615 and 627 mm differ by 12 pi = 37.70 mm,
    // 1.48 in.
    void metricSentences()
    {
        QCOMPARE(calibratorSentence(627, UnitSystem::Metric),
                 QStringLiteral("For a speedometer calibrator, the new tire turns 508 times a kilometre (817 times "
                                "a mile)."));
        // The counts change with the unit here, from turns per mile to turns per kilometre, and
        // are not merely reordered as in the calibrator's sentence.
        QCOMPARE(loadedEstimateSentence(615, 627, UnitSystem::Metric),
                 QStringLiteral("Loaded estimate (circumference about 3% smaller, as makers measure): original 534 "
                                "rev/km, new 523 rev/km."));
        QCOMPARE(measuredReading(parseMeasuredDiameter(QStringLiteral("612 mm")), UnitSystem::Metric),
                 QStringLiteral("= 612 mm / 24.09\""));
        QCOMPARE(measuredReading(parseMeasuredDiameter(QStringLiteral("24.1")), UnitSystem::Metric),
                 QStringLiteral("= 612 mm / 24.10\""));
        // The hint for an Invalid reading follows the unit system as well, naming millimetres
        // first, where measuredTexts expects inches first.
        QCOMPARE(measuredReading(parseMeasuredDiameter(QStringLiteral("24.1 cm")), UnitSystem::Metric),
                 QStringLiteral("not a tire diameter (612 mm, or inches, as 24.1)"));
        // The measured difference turns round to millimetres first, but the tolerance keeps its
        // fixed wording, "1/4 inch (6.35 mm)".
        QCOMPARE(drivetrainText(615, 627, UnitSystem::Metric),
                 QStringLiteral("Caution: the circumferences differ by 38 mm / 1.48\", more than 1/4 inch (6.35 mm). "
                                "Four-wheel and all-wheel drive vehicles need all four tires replaced together."));
    }

    // The reader's number style reaches the sentences; the words stay as they are.
    void germanNumbersInTheSentences()
    {
        // Held to the end of the slot, so that each text below is formed in the German style and
        // the plain one is back for whatever runs next.
        const auto restore = numberStyleOf(QStringLiteral("de_DE"));
        QCOMPARE(odometerSentence(615, 627, SpeedUnit::Kmh),
                 QStringLiteral("When the odometer reads 10.000 km, the vehicle has gone 10.195 km (+195)"));
        // The ratio, the engine speed and the percentage in one line all take the German signs, so
        // each has to go through the shared number style.
        QCOMPARE(nearestRatioLines(3.73, 615, 627),
                 (QStringList{QStringLiteral("3,73: 3.302 rpm at 65 mph, speedometer reads 1,9% low"),
                              QStringLiteral("3,91: 3.461 rpm at 65 mph, speedometer reads 2,8% high")}));
        QCOMPARE(speedometerErrorText(0.04), QStringLiteral("reads true"));
        // -0.06 rounds to 0.1 and is given as an error, while 0.04 above rounds to 0.0 and reads
        // true: the rounded figure decides, in this style as in the plain one.
        QCOMPARE(speedometerErrorText(-0.06), QStringLiteral("reads 0,1% low"));
        QCOMPARE(correctionFactorSentence(615, 627),
                 QStringLiteral("Correction factor (new \u00f7 original diameter): 1,0195."));
    }

};

QTEST_GUILESS_MAIN(TestDetailFigures)
#include "tst_detailfigures.moc"
