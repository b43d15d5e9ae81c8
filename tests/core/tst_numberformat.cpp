// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/numberformat.h"

#include <QLocale>
#include <QTest>
#include <QScopeGuard>
#include <QThread>

#include <cmath>
#include <limits>

using namespace Rimwise;

// Checks the text that the number formatters produce for given values: patterns, inch and
// millimetre pairs, plain decimals, and lengths and speeds in either unit system. Most checks are
// pairs of slots: the one ending in _data fills a table, and Qt Test runs the slot of the same
// name once per row, fetching the columns by name. The reader's number style outlives a single
// slot, so a slot that changes it sets the C locale again through a scope guard. The slots that
// expect a decimal point or "1,932 mm" without setting a style depend on that.
class TestNumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatNumber_data()
    {
        // Qt Test checks the type of each streamed value against its column, so whole numbers are
        // written 0.0 or 7.0 here; an int in a double column would stop the run.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        // The patterns are taken from the library's own functions, so these rows pin both what
        // each pattern says and how the formatter reads it. Changing a pattern there changes the
        // texts expected here.
        const QString length = lengthPattern();
        const QString percent = percentChangePattern();
        const QString change = lengthChangePattern();
        const QString clearance = clearancePattern();

        // "#0.00": two decimals, at least one integer digit, minus only if negative.
        QTest::newRow("length: diameter") << 615.0 / 25.4 << length << QStringLiteral("24.21");
        QTest::newRow("length: below one") << 0.5 << length << QStringLiteral("0.50");
        QTest::newRow("length: zero") << 0.0 << length << QStringLiteral("0.00");
        // -0.0 compares equal to 0.0 but carries a sign bit, which must not reach the text as a
        // minus.
        QTest::newRow("length: negative zero") << -0.0 << length << QStringLiteral("0.00");
        QTest::newRow("length: negative") << -3.456 << length << QStringLiteral("-3.46");
        // The sign belongs to the rounded figure: -0.004 becomes 0.00 at two decimals and loses
        // its minus, while -0.005 below rounds to -0.01 and keeps it.
        QTest::newRow("length: rounds up to zero") << -0.004 << length << QStringLiteral("0.00");
        QTest::newRow("length: rounds down to zero") << 0.004 << length << QStringLiteral("0.00");
        QTest::newRow("length: half leaves zero") << -0.005 << length << QStringLiteral("-0.01");
        QTest::newRow("length: carry into integer") << 9.999 << length << QStringLiteral("10.00");
        QTest::newRow("length: large") << 123456789.125 << length << QStringLiteral("123456789.13");
        // A double holds about 15 to 17 significant digits, and 1e20 has 21 digits before the
        // point. They are still written out in full, without an exponent and without grouping.
        QTest::newRow("length: beyond 15 digits") << 1e20 << length
                                                  << QStringLiteral("100000000000000000000.00");

        // Percentages: sign before non-zero values, none for zero.
        QTest::newRow("percent: positive") << 3.2 << percent << QStringLiteral("+3.2");
        QTest::newRow("percent: negative") << -0.8 << percent << QStringLiteral("-0.8");
        QTest::newRow("percent: zero") << 0.0 << percent << QStringLiteral("0.0");
        QTest::newRow("percent: small positive is zero") << 0.04 << percent << QStringLiteral("0.0");
        QTest::newRow("percent: small negative is zero") << -0.049 << percent << QStringLiteral("0.0");
        // The float nearest 3.01 is slightly below it when widened to double. One decimal leaves
        // 3.0, which is not zero, so the plus sign stays.
        QTest::newRow("percent: 3.01 shows 3.0") << double(3.01f) << percent << QStringLiteral("+3.0");
        QTest::newRow("percent: hundreds") << 123.45 << percent << QStringLiteral("+123.5");
        QTest::newRow("percent: thousands") << -12345.6 << percent << QStringLiteral("-12345.6");

        // Length changes: as percentages with two decimals.
        QTest::newRow("change: positive") << 0.39 << change << QStringLiteral("+0.39");
        QTest::newRow("change: negative") << -0.2362 << change << QStringLiteral("-0.24");
        QTest::newRow("change: zero") << 0.0 << change << QStringLiteral("0.00");
        QTest::newRow("change: rounds to zero from below") << -0.001 << change << QStringLiteral("0.00");
        // Rounding has to happen in one step. Going through three decimals would turn 0.00499 into
        // 0.005 and then into 0.01.
        QTest::newRow("change: rounds to zero from above") << 0.00499 << change << QStringLiteral("0.00");

        // Two decimals where the percentage pattern above has one: 0.81301 gives +0.81 here and
        // would give +0.8 there.
        const QString finePercent = finePercentChangePattern();
        QTest::newRow("fine percent: positive") << 0.81301 << finePercent << QStringLiteral("+0.81");
        QTest::newRow("fine percent: negative") << -1.38211 << finePercent << QStringLiteral("-1.38");
        QTest::newRow("fine percent: zero") << 0.0 << finePercent << QStringLiteral("0.00");
        QTest::newRow("fine percent: tiny negative is zero") << -0.004 << finePercent << QStringLiteral("0.00");

        // Clearance: no plus sign, minus for negatives.
        QTest::newRow("clearance: positive") << 0.2 << clearance << QStringLiteral("0.20");
        QTest::newRow("clearance: negative") << -0.35 << clearance << QStringLiteral("-0.35");
        QTest::newRow("clearance: rounds to zero") << -0.0049 << clearance << QStringLiteral("0.00");
        QTest::newRow("clearance: large") << 1234.5 << clearance << QStringLiteral("1234.50");

        // Halves go away from zero, as the decimal value reads.
        QTest::newRow("half: exact binary tie up") << 0.125 << length << QStringLiteral("0.13");
        QTest::newRow("half: exact binary tie down") << -0.125 << length << QStringLiteral("-0.13");
        QTest::newRow("half: odd neighbour") << 0.375 << length << QStringLiteral("0.38");
        // The double nearest 2.675 lies slightly below it, so rounding the stored binary value
        // would give 2.67. The expected 2.68 needs the rounding to work on the shortest decimal
        // text of the number.
        QTest::newRow("half: 2.675 reads as written") << 2.675 << length << QStringLiteral("2.68");
        QTest::newRow("half: percent 0.25") << 0.25 << percent << QStringLiteral("+0.3");
        QTest::newRow("half: percent -0.25") << -0.25 << percent << QStringLiteral("-0.3");
        QTest::newRow("half: percent 0.05 tie leaves zero") << 0.05 << percent << QStringLiteral("+0.1");
        QTest::newRow("half: change -0.005") << -0.005 << change << QStringLiteral("-0.01");

        // Other forms of the same placeholders.
        QTest::newRow("two sections: negative literal") << -2.5 << QStringLiteral("0.0;(0.0)")
                                                        << QStringLiteral("(2.5)");
        // With two sections the first serves zero as well as positive values; the second is for
        // negatives and supplies its own sign marks, which is why -2.5 above shows as (2.5) with
        // no minus.
        QTest::newRow("two sections: zero in first") << 0.0 << QStringLiteral("0.0;(0.0)")
                                                     << QStringLiteral("0.0");
        // An empty second section hands negatives back to the first one, and the minus is then
        // added automatically. The third section, used for zero only, plays no part here.
        QTest::newRow("empty negative section: minus") << -2.5 << QStringLiteral("0.0;;nil")
                                                       << QStringLiteral("-2.5");
        QTest::newRow("zero section literal") << 0.0 << QStringLiteral("0.0;-0.0;nil")
                                              << QStringLiteral("nil");
        // '#' writes a digit only where there is one to show, so 0.5 has nothing before its point.
        // A '0' in that place would give 0.50.
        QTest::newRow("no integer digit required") << 0.5 << QStringLiteral("#.00") << QStringLiteral(".50");
        QTest::newRow("optional decimals") << 1.5 << QStringLiteral("0.0#") << QStringLiteral("1.5");
        QTest::newRow("optional decimals used") << 1.25 << QStringLiteral("0.0#") << QStringLiteral("1.25");
        // Another exact tie: half to even would give 2, half away from zero gives 3.
        QTest::newRow("whole numbers") << 2.5 << QStringLiteral("0") << QStringLiteral("3");
        QTest::newRow("least integer digits") << 7.0 << QStringLiteral("000") << QStringLiteral("007");
        QTest::newRow("prefix and suffix") << 12.345 << QStringLiteral("$#0.0 mm") << QStringLiteral("$12.3 mm");

        // Numbers that cannot be shown.
        const double inf = std::numeric_limits<double>::infinity();
        // Values that are not finite give an empty text, whichever pattern is used, rather than a
        // word such as "nan" or "inf".
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << length << QString();
        QTest::newRow("infinity") << inf << percent << QString();
        QTest::newRow("minus infinity") << -inf << clearance << QString();
    }

    void formatNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);

        // The qualification is needed: inside this class the bare name finds the test slot, which
        // takes no arguments, and hides the library function.
        QCOMPARE(Rimwise::formatNumber(value, pattern), expected);
    }

    // Qt's default locale is not what the formatter follows: with German as the default, 24.2126
    // still gets a point. Only the reader's style, left at its plain state here, may change that.
    void pointWhateverTheLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = Rimwise::formatNumber(24.2126, lengthPattern());
        // Put back before the comparison, because a failing QCOMPARE returns from the slot at once
        // and would leave German as the default for the slots that follow.
        QLocale::setDefault(saved);
        QCOMPARE(text, QStringLiteral("24.21"));
    }

    void inchesFromMillimetres_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<QString>("expected");

        // The tire size gives the millimetres: a 15 inch rim is 381 mm, and two sidewalls of 60%
        // of 195 mm add 234 mm, so 615 mm, or 24.21 inches.
        QTest::newRow("195/60R15 diameter") << 615.0 << QStringLiteral("24.21\"");
        QTest::newRow("205/60R15 diameter") << 627.0 << QStringLiteral("24.69\"");
        QTest::newRow("one inch") << 25.4 << QStringLiteral("1.00\"");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.00\"");
        QTest::newRow("NaN: nothing, not even the mark") << std::numeric_limits<double>::quiet_NaN() << QString();
    }

    void inchesFromMillimetres()
    {
        QFETCH(double, mm);
        QFETCH(QString, expected);

        QCOMPARE(inches(mm), expected);
    }

    void inchesAndMillimetres_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<QString>("expected");

        QTest::newRow("195/60R15") << 615.0 << QStringLiteral("24.21\" / 615 mm");
        // 205/55R16: 631.9 mm is 24.877 in.
        QTest::newRow("tenths round to the millimetre") << double(631.9f) << QStringLiteral("24.88\" / 632 mm");
        // 620.5 is an exact tie that half to even would take down to 620. The inches come from the
        // unrounded length: 620.5 / 25.4 = 24.429, shown as 24.43.
        QTest::newRow("a half goes up") << 620.5 << QStringLiteral("24.43\" / 621 mm");
        QTest::newRow("NaN: nothing") << std::numeric_limits<double>::quiet_NaN() << QString();
    }

    void inchesAndMillimetres()
    {
        QFETCH(double, mm);
        QFETCH(QString, expected);

        QCOMPARE(Rimwise::inchesAndMillimetres(mm), expected);
    }

    // The value is already in inches and is not converted, so -0.35 keeps its figure. Zero still
    // gets the mark; a value that cannot be shown gets neither figure nor mark.
    void formatInchesAddsTheMark()
    {
        QCOMPARE(formatInches(-0.35, clearancePattern()), QStringLiteral("-0.35\""));
        QCOMPARE(formatInches(0.0, lengthChangePattern()), QStringLiteral("0.00\""));
        QCOMPARE(formatInches(std::numeric_limits<double>::infinity(), lengthPattern()), QString());
    }

    // A reader's locale changes the point and the thousands separator of every
    // figure, and nothing else; PlainNumbers brings back '.' and ',' for files.
    void readerStyle_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("ratio");      // ratioText(3.73)
        QTest::addColumn<QString>("grouped");    // groupedNumber(1104.545, 1)
        QTest::addColumn<QString>("thousands");  // groupedNumber(-10274.4)
        QTest::addColumn<QString>("pair");       // inchesAndMillimetres(1932.1)

        QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("3.73") << QStringLiteral("1,104.5")
                                 << QStringLiteral("-10,274") << QStringLiteral("76.07\" / 1,932 mm");
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("3,73") << QStringLiteral("1.104,5")
                                << QStringLiteral("-10.274") << QStringLiteral("76,07\" / 1.932 mm");
        // French separates thousands with a narrow no-break space.
        QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("3,73")
                                << QStringLiteral("1\u202F104,5") << QStringLiteral("-10\u202F274")
                                << QStringLiteral("76,07\" / 1\u202F932 mm");
    }

    void readerStyle()
    {
        QFETCH(QString, locale);
        QFETCH(QString, ratio);
        QFETCH(QString, grouped);
        QFETCH(QString, thousands);
        QFETCH(QString, pair);

        setReaderNumberStyle(QLocale(locale));
        // A guard rather than a last statement, since each QCOMPARE below may leave the slot early
        // and the German or French style would then leak into later rows and slots.
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        QCOMPARE(ratioText(3.73), ratio);
        QCOMPARE(groupedNumber(1104.545, 1), grouped);
        QCOMPARE(groupedNumber(-10274.4), thousands);
        QCOMPARE(Rimwise::inchesAndMillimetres(1932.1), pair);
        // The pattern's literals stay as written.
        QCOMPARE(Rimwise::formatNumber(2.5, QStringLiteral("0.0 in.")),
                 ratio == QLatin1String("3.73") ? QStringLiteral("2.5 in.") : QStringLiteral("2,5 in."));
        {
            // The plain style lasts as long as this object lives, so it must be a named variable;
            // an unnamed temporary would be gone before the next line.
            const PlainNumbers plain;
            QCOMPARE(ratioText(3.73), QStringLiteral("3.73"));
            QCOMPARE(groupedNumber(1104.545, 1), QStringLiteral("1,104.5"));
            {
                // This inner object ends at the brace just below while the outer one is still
                // alive. Its end must not bring the reader's style back early, which the
                // comparison after the brace checks.
                const PlainNumbers nested;
            }
            QCOMPARE(groupedNumber(-10274.4), QStringLiteral("-10,274"));
        }
        // Both plain objects are gone by now, so the figure must be in the row's own style again,
        // 3,73 for German.
        QCOMPARE(ratioText(3.73), ratio);
    }

    // The two decimal formatters, in the plain and the reader's style:
    // shortestNumber writes only the decimals a number needs and no point when it
    // is whole; fixedNumber a fixed count of decimals. Both round half away from
    // zero, never write a negative zero and do not group.
    void decimals_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<double>("value");
        // An upper limit for shortestNumber, the exact count for fixedNumber: 3.0 with a limit of
        // 10 stays "3", while 7.0 with a count of 2 becomes "7.00".
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shortest: whole") << false << 3.0 << 10 << QStringLiteral("3");
        QTest::newRow("shortest: one decimal") << false << 2.5 << 10 << QStringLiteral("2.5");
        QTest::newRow("shortest: two decimals") << false << 0.25 << 10 << QStringLiteral("0.25");
        QTest::newRow("shortest: rounded to the tenth") << false << -12.46 << 1 << QStringLiteral("-12.5");
        QTest::newRow("shortest: a half goes up") << false << 50.25 << 1 << QStringLiteral("50.3");
        QTest::newRow("shortest: rounds to zero") << false << -0.04 << 1 << QStringLiteral("0");
        // 44.96 rounds to 45.0 first; the zero left over is then dropped together with its point.
        QTest::newRow("shortest: rounds to whole") << false << 44.96 << 1 << QStringLiteral("45");
        QTest::newRow("fixed: a tenth kept") << true << 140.3 << 1 << QStringLiteral("140.3");
        QTest::newRow("fixed: a whole number gets its decimals") << true << 7.0 << 2 << QStringLiteral("7.00");
        QTest::newRow("fixed: a half goes up") << true << 50.25 << 1 << QStringLiteral("50.3");
        QTest::newRow("fixed: a negative half goes down") << true << -12.25 << 1 << QStringLiteral("-12.3");
        QTest::newRow("fixed: no negative zero") << true << -0.04 << 1 << QStringLiteral("0.0");
        QTest::newRow("fixed: no grouping") << true << 1932.08 << 1 << QStringLiteral("1932.1");
        QTest::newRow("fixed: no decimals") << true << 44.5 << 0 << QStringLiteral("45");
    }

    void decimals()
    {
        QFETCH(bool, fixed);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // Formats afresh at each call, so the same expression serves before and after the style
        // changes.
        const auto format = [&] {
            return fixed ? Rimwise::fixedNumber(value, decimals) : Rimwise::shortestNumber(value, decimals);
        };
        QCOMPARE(format(), expected);
        setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        // Swapping the point for a comma yields the German text only because these formatters do
        // not group: 1932.1 becomes 1932,1. The copy is needed since replace() changes the string
        // it is called on.
        QCOMPARE(format(), QString(expected).replace(QLatin1Char('.'), QLatin1Char(',')));
    }

    // Plain numbers are the calling thread's own: another thread keeps the reader's.
    void plainNumbersBelongToTheThread()
    {
        setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        // Made before the other thread starts, so the plain style is in force here throughout the
        // time that thread formats its number.
        const PlainNumbers plain;
        QString elsewhere;
        QThread *thread = QThread::create([&elsewhere] { elsewhere = ratioText(3.8); });
        thread->start();
        // The lambda writes to a local variable by reference, so the thread must have finished
        // before that variable is read or goes out of scope, and before the thread object is
        // deleted. The caller owns what QThread::create returns.
        thread->wait();
        delete thread;
        QCOMPARE(elsewhere, QStringLiteral("3,80"));
        QCOMPARE(ratioText(3.8), QStringLiteral("3.80"));
    }

    void lengthsAndSpeedsInUnits_data()
    {
        // Decides which unit comes first: both rows describe the same length and speed, and the
        // paired texts hold the same two figures in opposite order.
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("both");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("speeds");

        // 615 mm = 24.21 in; 60 mph = 96.56 km/h.
        QTest::newRow("imperial") << false << QStringLiteral("24.21\"") << QStringLiteral("24.21\" / 615 mm")
                                  << QStringLiteral("60 mph") << QStringLiteral("60 mph / 97 km/h");
        QTest::newRow("metric") << true << QStringLiteral("615 mm") << QStringLiteral("615 mm / 24.21\"")
                                << QStringLiteral("97 km/h") << QStringLiteral("97 km/h / 60 mph");
    }

    void lengthsAndSpeedsInUnits()
    {
        QFETCH(bool, metric);
        QFETCH(QString, length);
        QFETCH(QString, both);
        QFETCH(QString, speed);
        QFETCH(QString, speeds);

        const UnitSystem units = metric ? UnitSystem::Metric : UnitSystem::Imperial;
        // The inputs keep their units whatever the system asked for: lengths come in as
        // millimetres and speeds as miles per hour. Only the text changes, so 60 turns into 97
        // km/h in metric.
        QCOMPARE(lengthText(615, units), length);
        QCOMPARE(bothLengths(615, units), both);
        QCOMPARE(speedText(60, units), speed);
        QCOMPARE(bothSpeeds(60, units), speeds);
        QCOMPARE(lengthText(std::numeric_limits<double>::quiet_NaN(), units), QString());
        // 1932.1 mm groups its thousands in metric.
        QCOMPARE(lengthText(1932.1, UnitSystem::Metric), QStringLiteral("1,932 mm"));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc file is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
