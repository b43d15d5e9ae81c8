// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/gaugemath.h"
#include "table/numberformat.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace Rimwise;

// Checks the speed, ratio and tachometer arithmetic behind the gauges, from tire diameters and
// typed text to the figures shown. Most tests are table driven: a data slot lists inputs with
// worked results, and the slot of the same name feeds each row to the function under test. Texts
// are checked first for whether they count as a number and what value is read from them, then the
// same kinds of text go through the tachometer, which must give 0 where no usable figure exists.
// The reader's number style is shared state outside the test object, so a test that changes it
// must put the C locale back before it ends.
class TestGaugeMath : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs these slots by name: the one ending in _data runs first and fills the table,
    // then its partner runs once for each row and fetches the columns by their names. Renaming one
    // half alone breaks the pair. The last slot has no table and runs once.
    void actualSpeedFollowsDiameters_data();
    void actualSpeedFollowsDiameters();
    void actualSpeedInKilometresPerHour_data();
    void actualSpeedInKilometresPerHour();
    void numericRatioTexts_data();
    void numericRatioTexts();
    void numericRatioAgreesWithItsRule_data();
    void numericRatioAgreesWithItsRule();
    void ratioTextsInTheReadersStyle_data();
    void ratioTextsInTheReadersStyle();
    void tachometerWorkedExamples_data();
    void tachometerWorkedExamples();
    void tachometerStaysFinite_data();
    void tachometerStaysFinite();
    void speedArrowsStepWithinLimits_data();
    void speedArrowsStepWithinLimits();
    void arrowsWalkTheWholeDial();
};

void TestGaugeMath::actualSpeedFollowsDiameters_data()
{
    // The column names here must match the QFETCH names in the test, and the values streamed into
    // a row must have exactly these types. That is why the diameters carry an f suffix: a plain
    // 615.0 is a double and would not fit a float column.
    QTest::addColumn<float>("newDiameter");
    QTest::addColumn<float>("oldDiameter");
    QTest::addColumn<int>("indicated");
    QTest::addColumn<int>("actual");

    QTest::newRow("equal sizes") << 615.0f << 615.0f << 65 << 65;
    // 650 / 615 × 65 = 68.699, which rounds to 69. The result is the true speed when the dial
    // shows 65: a larger tire covers more road with each turn, so the car is faster than
    // indicated.
    QTest::newRow("larger new tire: 68.70 shows 69") << 650.0f << 615.0f << 65 << 69;
    QTest::newRow("one step larger: 66") << 627.0f << 615.0f << 65 << 66;
    QTest::newRow("smaller new tire") << 560.0f << 615.0f << 65 << 59;
    // 548 / 512 × 64 = 68.5 and 556 / 512 × 64 = 69.5 exactly: ties go to even.
    QTest::newRow("tie 68.5 gives 68") << 548.0f << 512.0f << 64 << 68;
    // The two ties together fix the rounding mode. Rounding halves upwards would give 69 and 70,
    // and cutting the fraction off would give 68 and 69; only ties to even gives 68 and 70.
    QTest::newRow("tie 69.5 gives 70") << 556.0f << 512.0f << 64 << 70;
    QTest::newRow("standing still") << 650.0f << 615.0f << 0 << 0;
    QTest::newRow("top of the dial") << 650.0f << 615.0f << 130 << 137;
    // An original diameter of 0 would be a division by zero. The expected answer is 0, the same as
    // for a new diameter of 0 and for one that is not a number.
    QTest::newRow("unknown original diameter") << 650.0f << 0.0f << 65 << 0;
    QTest::newRow("new diameter zero") << 0.0f << 615.0f << 65 << 0;
    QTest::newRow("not a number") << float(qQNaN()) << 615.0f << 65 << 0;
    // The product is far beyond what an int holds, and converting such a value directly is
    // undefined in C++. The expected result is therefore the largest int, so the limit has to be
    // applied before the conversion.
    QTest::newRow("huge ratio held at int range")
        << std::numeric_limits<float>::max() << 1.0f << 65 << std::numeric_limits<int>::max();
}

void TestGaugeMath::actualSpeedFollowsDiameters()
{
    QFETCH(float, newDiameter);
    QFETCH(float, oldDiameter);
    QFETCH(int, indicated);
    QFETCH(int, actual);
    QCOMPARE(actualSpeed(newDiameter, oldDiameter, indicated), actual);
}

void TestGaugeMath::actualSpeedInKilometresPerHour_data()
{
    QTest::addColumn<float>("newDiameter");
    QTest::addColumn<float>("oldDiameter");
    QTest::addColumn<int>("indicated");
    QTest::addColumn<int>("kmh");

    // 65 mph x 1.609344 = 104.607 km/h.
    QTest::newRow("equal sizes") << 615.0f << 615.0f << 65 << 105;
    // 631.9 / 615 x 60 = 61.649 mph, x 1.609344 = 99.214 km/h: 99, where the
    // rounded 62 mph would give 99.78, 100.
    QTest::newRow("195/60R15 to 205/55R16 at 60 mph") << 631.9f << 615.0f << 60 << 99;
    // 650 / 615 x 65 = 68.699 mph = 110.56 km/h.
    QTest::newRow("larger new tire at 65 mph") << 650.0f << 615.0f << 65 << 111;
    // 560 / 615 x 65 = 59.187 mph = 95.25 km/h.
    QTest::newRow("smaller new tire") << 560.0f << 615.0f << 65 << 95;
    // The km/h version shares the edge cases of the mph version: a standing car, a missing
    // original diameter and a diameter that is not a number all read 0.
    QTest::newRow("standing still") << 650.0f << 615.0f << 0 << 0;
    QTest::newRow("unknown original diameter") << 650.0f << 0.0f << 65 << 0;
    QTest::newRow("not a number") << float(qQNaN()) << 615.0f << 65 << 0;
}

void TestGaugeMath::actualSpeedInKilometresPerHour()
{
    QFETCH(float, newDiameter);
    QFETCH(float, oldDiameter);
    QFETCH(int, indicated);
    QFETCH(int, kmh);
    QCOMPARE(actualSpeedKmh(newDiameter, oldDiameter, indicated), kmh);
}

void TestGaugeMath::numericRatioTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    // Two answers are expected for each text: whether the whole text is a number, and the value
    // read from it. They are independent, so a refused text can still have a value other than 0,
    // and an accepted one can read as 0.
    QTest::newRow("3.73") << QStringLiteral("3.73") << true << 3.73;
    QTest::newRow("3.73 and a blank") << QStringLiteral("3.73 ") << true << 3.73;
    QTest::newRow("blanks around") << QStringLiteral("  4.1\t") << true << 4.1;
    QTest::newRow("4.1") << QStringLiteral("4.1") << true << 4.1;
    QTest::newRow("whole number") << QStringLiteral("4") << true << 4.0;
    QTest::newRow("leading point") << QStringLiteral(".5") << true << 0.5;
    QTest::newRow("trailing point") << QStringLiteral("3.") << true << 3.0;
    QTest::newRow("plus sign") << QStringLiteral("+3.55") << true << 3.55;
    QTest::newRow("exponent") << QStringLiteral("1e3") << true << 1000.0;
    QTest::newRow("exponent with sign") << QStringLiteral("373E-2") << true << 3.73;
    QTest::newRow("huge exponent") << QStringLiteral("1e308") << true << 1e308;
    QTest::newRow("negative") << QStringLiteral("-5") << true << -5.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("blanks only") << QStringLiteral("   ") << false << 0.0;
    QTest::newRow("letters") << QStringLiteral("abc") << false << 0.0;
    // The reading stops at the first character that cannot continue the number, so the value is
    // 3.73 although the text as a whole is refused.
    QTest::newRow("number then letters") << QStringLiteral("3.73x") << false << 3.73;
    // A blank between the digits is skipped by the reading, which gives 3.73 and not 3, but it
    // still makes the text not numeric.
    QTest::newRow("blank inside") << QStringLiteral("3 .73") << false << 3.73;
    QTest::newRow("two points") << QStringLiteral("3.7.3") << false << 3.7;
    QTest::newRow("lone point") << QStringLiteral(".") << false << 0.0;
    // An exponent mark without digits is dropped from the reading: the 1 before it counts and the
    // text is refused.
    QTest::newRow("exponent without digits") << QStringLiteral("1e") << false << 1.0;
    QTest::newRow("decimal comma") << QStringLiteral("3,73") << false << 3.0;
    // No hexadecimal is understood: the reading takes the 0 and stops at the x.
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << false << 0.0;
    QTest::newRow("nan") << QStringLiteral("nan") << false << 0.0;
    QTest::newRow("inf") << QStringLiteral("inf") << false << 0.0;
    QTest::newRow("sign alone") << QStringLiteral("-") << false << 0.0;
    QTest::newRow("two signs") << QStringLiteral("+-3") << false << 0.0;
    // Arabic-Indic three point seven three.
    QTest::newRow("Arabic-Indic digits")
        << QString::fromUtf8("\u0663.\u0667\u0663") << false << 0.0;
    // The form is correct, so the text is numeric, but a double ends near 1.8e308. The value is
    // then 0 rather than infinity, so that nothing computed from it becomes infinite. The 10000
    // nines below follow the same rule.
    QTest::newRow("beyond the double range") << QStringLiteral("1e400") << true << 0.0;
    QTest::newRow("10000 digits") << QString(10000, QLatin1Char('9')) << true << 0.0;
    QTest::newRow("10000 letters") << QString(10000, QLatin1Char('x')) << false << 0.0;
}

void TestGaugeMath::numericRatioTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    QCOMPARE(isNumericRatio(text), numeric);
    const double read = leadingNumber(text);
    // The finite check stands apart from the comparison so that an infinite or undefined reading
    // is reported as such.
    QVERIFY(std::isfinite(read));
    // QCOMPARE allows two doubles a tiny relative difference. Against an expected 0 that allowance
    // vanishes, so the rows with 0.0 need a reading of exactly 0.
    QCOMPARE(read, value);
}

// Every text of up to six characters drawn from blanks, signs, the points,
// digits, an exponent mark and a letter is numeric exactly when the rule, written
// as a regular expression, says so: optional blanks, an optional sign, digits
// with at most one decimal point (at least one digit), an optional exponent with
// digits, optional blanks. The decimal point is "." for an English reader, "."
// or "," for a German one.
void TestGaugeMath::numericRatioAgreesWithItsRule_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point");

    QTest::newRow("English reader") << QStringLiteral("C") << QStringLiteral("\\.");
    QTest::newRow("German reader") << QStringLiteral("de_DE") << QStringLiteral("[.,]");
}

void TestGaugeMath::numericRatioAgreesWithItsRule()
{
    QFETCH(QString, locale);
    QFETCH(QString, point);

    setReaderNumberStyle(QLocale(locale));
    // QFAIL and QVERIFY leave the function at once. The guard resets the style on those paths too;
    // otherwise a failure in the German row would make later tests read commas as decimal points.
    const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
    // arg() replaces both %1 marks with the decimal point pattern. \A and \z tie the rule to the
    // whole text; a $ would also match before a final line break. The two alternatives require a
    // digit before or after the point, so a lone point fails.
    const QRegularExpression rule(
        QStringLiteral("\\A[ \\t\\r\\n]*[+-]?([0-9]+%1?[0-9]*|%1[0-9]+)([eE][+-]?[0-9]+)?[ \\t\\r\\n]*\\z").arg(point));
    const QString alphabet = QStringLiteral(" +-.,07ex");
    // The empty text is only the seed from which the texts of length 1 grow; it is not checked
    // here but has its own row in numericRatioTexts.
    QList<QString> texts{QString()};
    int numeric = 0;
    // Each round appends each of the 9 characters to each text of the round before: 9, 81, 729 and
    // so on up to 531441 texts of length 6, 597870 in all.
    for (int length = 1; length <= 6; ++length) {
        QList<QString> longer;
        longer.reserve(texts.size() * alphabet.size());
        for (const QString &text : std::as_const(texts)) {
            for (const QChar c : alphabet)
                longer.append(text + c);
        }
        for (const QString &text : std::as_const(longer)) {
            const bool expected = rule.match(text).hasMatch();
            if (isNumericRatio(text) != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\": expected %2").arg(text).arg(expected)));
            numeric += expected;
        }
        // Refused texts are carried forward as well, since one more character can make them valid:
        // "+" is refused and "+7" is accepted.
        texts = longer;
    }
    // Guards the test itself: if the pattern matched next to nothing, the loop could agree with it
    // and prove little.
    QVERIFY(numeric > 1000);
}

// A reader who writes a decimal comma may type one in a ratio box; any reader
// may type a point. The reading is the reader's even while plain numbers are
// being written on the thread (a saved report reads the boxes as the window
// does).
void TestGaugeMath::ratioTextsInTheReadersStyle_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    // The expected value is the same for comma and point, because a German reader may type either.
    // Only one may appear: "3.7,3" reads 3.7 and is refused, and "1.000,5" reads 1, so a point
    // does not group thousands.
    QTest::newRow("German comma") << QStringLiteral("de_DE") << QStringLiteral("3,73") << true << 3.73;
    QTest::newRow("German point") << QStringLiteral("de_DE") << QStringLiteral("3.73") << true << 3.73;
    QTest::newRow("German, blanks around") << QStringLiteral("de_DE") << QStringLiteral(" 4,1 ") << true << 4.1;
    QTest::newRow("German leading comma") << QStringLiteral("de_DE") << QStringLiteral(",5") << true << 0.5;
    QTest::newRow("German exponent") << QStringLiteral("de_DE") << QStringLiteral("37,3e-1") << true << 3.73;
    QTest::newRow("German two commas") << QStringLiteral("de_DE") << QStringLiteral("3,7,3") << false << 3.7;
    QTest::newRow("German comma and point") << QStringLiteral("de_DE") << QStringLiteral("3.7,3") << false << 3.7;
    QTest::newRow("German thousands") << QStringLiteral("de_DE") << QStringLiteral("1.000,5") << false << 1.0;
    QTest::newRow("German letters after") << QStringLiteral("de_DE") << QStringLiteral("3,73x") << false << 3.73;
    QTest::newRow("French comma") << QStringLiteral("fr_FR") << QStringLiteral("4,10") << true << 4.1;
    QTest::newRow("Spanish comma") << QStringLiteral("es_ES") << QStringLiteral("3,55") << true << 3.55;
    QTest::newRow("English comma") << QStringLiteral("en_US") << QStringLiteral("3,73") << false << 3.0;
}

void TestGaugeMath::ratioTextsInTheReadersStyle()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    setReaderNumberStyle(QLocale(locale));
    const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
    // The second pass holds a PlainNumbers object for the length of the loop body, and the results
    // must be those of the first pass. The optional allows the object to be created in one pass
    // only, and it is destroyed before the loop ends.
    for (const bool plain : {false, true}) {
        std::optional<PlainNumbers> plainNumbers;
        if (plain)
            plainNumbers.emplace();
        QCOMPARE(isNumericRatio(text), numeric);
        QCOMPARE(leadingNumber(text), value);
        // The box reading must agree with isNumericRatio about which texts can be used.
        QCOMPARE(readRatioBox(text).usable, numeric);
        // The worked example: 615 mm at 65 mph with a ratio of 3.73.
        if (numeric && value == 3.73)
            QVERIFY(qAbs(tachometerForRatioText(615.0f, 65.0, text) - 3.3665) < 0.00005);
    }
}

void TestGaugeMath::tachometerWorkedExamples_data()
{
    QTest::addColumn<float>("diameter");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<double>("value");

    // The reading grows with speed and ratio and shrinks with diameter. From this row, 3.3665 × 69
    // / 65 × 615 / 650 gives about 3.3812, the value of the next row.
    QTest::newRow("615 mm at 65, 3.73") << 615.0f << 65.0 << QStringLiteral("3.73") << 3.3665;
    QTest::newRow("650 mm at 69, 3.73") << 650.0f << 69.0 << QStringLiteral("3.73") << 3.3812;
    QTest::newRow("ratio with a trailing blank") << 615.0f << 65.0 << QStringLiteral("3.73 ") << 3.3665;
    QTest::newRow("empty ratio") << 615.0f << 65.0 << QString() << 0.0;
    QTest::newRow("letters") << 615.0f << 65.0 << QStringLiteral("abc") << 0.0;
    QTest::newRow("standing still") << 615.0f << 0.0 << QStringLiteral("3.73") << 0.0;
}

void TestGaugeMath::tachometerWorkedExamples()
{
    QFETCH(float, diameter);
    QFETCH(double, speed);
    QFETCH(QString, ratio);
    QFETCH(double, value);

    const double tach = tachometerForRatioText(diameter, speed, ratio);
    // The expected values have four decimals, so the tolerance is half a unit of the last one.
    QVERIFY2(qAbs(tach - value) < 0.00005, qPrintable(QString::number(tach, 'f', 6)));
}

void TestGaugeMath::tachometerStaysFinite_data()
{
    QTest::addColumn<float>("diameter");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<double>("value");

    QTest::newRow("zero diameter") << 0.0f << 65.0 << QStringLiteral("3.73") << 0.0;
    QTest::newRow("negative diameter") << -615.0f << 65.0 << QStringLiteral("3.73") << 0.0;
    // In proportion to the worked example the reading would be about 2e41, beyond the float range
    // though a double could hold it. The expected result is 0 and not a huge figure.
    QTest::newRow("vanishing diameter") << 1e-38f << 65.0 << QStringLiteral("3.73") << 0.0;
    // The ratio itself is a valid double, but 65 × 1e308 is not, so checking the typed value alone
    // would not be enough.
    QTest::newRow("ratio 1e308 overflows") << 615.0f << 65.0 << QStringLiteral("1e308") << 0.0;
    QTest::newRow("ratio 1e400") << 615.0f << 65.0 << QStringLiteral("1e400") << 0.0;
    QTest::newRow("ratio 10000 digits") << 615.0f << 65.0 << QString(10000, QLatin1Char('9')) << 0.0;
    QTest::newRow("ratio nan") << 615.0f << 65.0 << QStringLiteral("nan") << 0.0;
    QTest::newRow("ratio inf") << 615.0f << 65.0 << QStringLiteral("inf") << 0.0;
    QTest::newRow("ratio 0x10") << 615.0f << 65.0 << QStringLiteral("0x10") << 0.0;
    // A negative ratio turns the engine backwards: a finite reading below 0.
    QTest::newRow("ratio -5") << 615.0f << 65.0 << QStringLiteral("-5") << -4.5127;
    // A large but finite result passes through unchanged. It is also the 3.73 example scaled:
    // 902.5433 × 3.73 / 1000 = 3.3665.
    QTest::newRow("ratio 1e3") << 615.0f << 65.0 << QStringLiteral("1e3") << 902.5433;
}

void TestGaugeMath::tachometerStaysFinite()
{
    QFETCH(float, diameter);
    QFETCH(double, speed);
    QFETCH(QString, ratio);
    QFETCH(double, value);

    const double tach = tachometerForRatioText(diameter, speed, ratio);
    QVERIFY(std::isfinite(tach));
    QVERIFY2(qAbs(tach - value) < 0.0005, qPrintable(QString::number(tach, 'f', 6)));
    // These two calls do not use the row's speed or ratio: they pair each diameter in the table
    // with an infinite and an undefined speed, and ask only for a finite result.
    QVERIFY(std::isfinite(tachometer(diameter, qInf(), 3.73)));
    QVERIFY(std::isfinite(tachometer(diameter, qQNaN(), 3.73)));
}

void TestGaugeMath::speedArrowsStepWithinLimits_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<double>("next");

    // One arrow press is a step of 5 on a scale from 0 to 130. At either end the step reports that
    // nothing moved and gives the limit itself as the next speed.
    QTest::newRow("up from 65") << 65.0 << true << true << 70.0;
    QTest::newRow("down from 65") << 65.0 << false << true << 60.0;
    QTest::newRow("up from 125 reaches 130") << 125.0 << true << true << 130.0;
    QTest::newRow("up at 130 stays") << 130.0 << true << false << 130.0;
    QTest::newRow("down from 5 reaches 0") << 5.0 << false << true << 0.0;
    QTest::newRow("down at 0 stays") << 0.0 << false << false << 0.0;
}

void TestGaugeMath::speedArrowsStepWithinLimits()
{
    QFETCH(double, current);
    QFETCH(bool, up);
    QFETCH(bool, moved);
    QFETCH(double, next);

    // Starting from -1, a value outside the dial, shows that the function writes the result even
    // when it returns false.
    double result = -1;
    QCOMPARE(stepSpeed(current, up, &result), moved);
    QCOMPARE(result, next);
}

void TestGaugeMath::arrowsWalkTheWholeDial()
{
    double speed = 65;
    int ups = 0;
    // The same variable is input and output, and the loop ends only because the step returns false
    // at the limit. From 65 to 130 takes 65 / 5 = 13 steps, and the full way down 130 / 5 = 26.
    while (stepSpeed(speed, true, &speed))
        ++ups;
    QCOMPARE(ups, 13);
    QCOMPARE(speed, 130.0);
    int downs = 0;
    while (stepSpeed(speed, false, &speed))
        ++downs;
    QCOMPARE(downs, 26);
    QCOMPARE(speed, 0.0);

    // An undefined speed must report no movement, or a loop like those above would not end.
    double nan = qQNaN();
    QVERIFY(!stepSpeed(nan, true, &nan));
}

// Supplies main() with a QCoreApplication, so the tests need no display. The moc include after it
// is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestGaugeMath)
#include "tst_gaugemath.moc"
