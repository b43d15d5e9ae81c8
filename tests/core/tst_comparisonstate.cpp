// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that move a comparison from one state to the next, each checked
// against sizes written out by hand.
#include "state/comparisonstate.h"
#include "../tiresizes.h"

#include <QTest>

using namespace Rimwise;

// Calls the comparison rules directly, as plain functions on sizes and states, and compares what
// they return with expected values. The table-driven tests pair a slot that fills rows with a slot
// of the same name that fetches one row and checks it; the others build their state inline. The
// tests share no data, so they can run in any order or alone. The metatype declarations let sizes
// and size parts travel through those tables, and they stand at global scope because the macro
// specialises a template of Qt's own.
Q_DECLARE_METATYPE(Rimwise::TireSize)
Q_DECLARE_METATYPE(Rimwise::SizePart)

namespace {

using TestSupport::flotation;
using TestSupport::metric;

// A size with the flotation entry its list holds while the size is metric.
TireSize metric(TireKind kind, int width, int series, int rim, Tread tread, int entry)
{
    // The qualified name picks the shared helper, which builds the size without an entry; this
    // overload differs from it by the extra argument at the end.
    TireSize size = TestSupport::metric(kind, width, series, rim, tread);
    size.flotationIndex = entry;
    return size;
}

// A flotation size with the numbers its arrows hold meanwhile.
TireSize flotation(int index, Tread tread, int width, int series, int rim)
{
    // The index and tread come from the shared helper. The three numbers are then overwritten, so
    // a row can show whether a rule keeps, copies or ignores them while the size is flotation.
    TireSize size = TestSupport::flotation(index, tread);
    size.width = width;
    size.series = series;
    size.rim = rim;
    return size;
}

constexpr TireKind P = TireKind::Passenger;
constexpr TireKind LT = TireKind::LightTruck;
constexpr Tread Trac = Tread::Traction;

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data is called first to
// supply the rows for the slot it is named after. Renaming one of a pair without the other leaves
// the test with no rows to fetch.
class TestComparisonState : public QObject
{
    Q_OBJECT

private slots:
    void startsAtTheDefaultSize()
    {
        const ComparisonState state;
        const TireSize expected = metric(P, 195, 60, 15);
        QCOMPARE(state.original, expected);
        QCOMPARE(state.replacement, expected);
        QCOMPARE(state.indicatedSpeed, 65);
        QVERIFY(state.originalRatioText.isEmpty());
        QVERIFY(state.newRatioText.isEmpty());
        // No measured diameter and no ratings.
        QVERIFY(state.originalMeasured.text.isEmpty());
        QVERIFY(state.newMeasured.text.isEmpty());
        QVERIFY(!state.originalService.hasLoad() && !state.originalService.hasSpeed());
        QVERIFY(!state.newService.hasLoad() && !state.newService.hasSpeed());
    }

    // A measured diameter holds for the tire it was measured on: the same kind,
    // tread and numbers of the kind in use.
    void measurementHoldsForItsSize_data()
    {
        QTest::addColumn<TireSize>("measuredOn");
        QTest::addColumn<TireSize>("current");
        QTest::addColumn<bool>("holds");
        // The shared starting size for the light-truck rows. The single-change rows alter one
        // property of it, so a property left out of the comparison shows up as one failing row.
        const TireSize lt285 = metric(LT, 285, 70, 17);
        QTest::newRow("size unchanged") << lt285 << metric(LT, 285, 70, 17) << true;
        QTest::newRow("width changed") << lt285 << metric(LT, 295, 70, 17) << false;
        QTest::newRow("series changed") << lt285 << metric(LT, 285, 65, 17) << false;
        QTest::newRow("rim changed") << lt285 << metric(LT, 285, 70, 18) << false;
        QTest::newRow("LT285/70R17 to LT295/65R17") << lt285 << metric(LT, 295, 65, 17) << false;
        QTest::newRow("kind changed") << metric(P, 265, 70, 17) << metric(LT, 265, 70, 17) << false;
        // The hidden numbers are again 285, 70 and 17, so the kind is what must make the
        // measurement lapse; comparing numbers alone would wrongly let it hold.
        QTest::newRow("metric to flotation") << lt285 << flotation(3, Tread::Highway, 285, 70, 17) << false;
        QTest::newRow("tread changed") << lt285 << metric(LT, 285, 70, 17, Trac) << false;
        QTest::newRow("flotation entry changed") << flotation(3) << flotation(4) << false;
        QTest::newRow("flotation tread changed") << flotation(3) << flotation(3, Trac) << false;
        // The numbers of the kind not in use are not the tire's.
        QTest::newRow("flotation entry unchanged, hidden numbers differ")
            << flotation(3, Tread::Highway, 195, 60, 15) << flotation(3, Tread::Highway, 265, 70, 17) << true;
        QTest::newRow("metric unchanged, hidden flotation entry differs")
            << metric(LT, 285, 70, 17, Tread::Highway, 2) << metric(LT, 285, 70, 17, Tread::Highway, 7) << true;
    }
    void measurementHoldsForItsSize()
    {
        QFETCH(TireSize, measuredOn);
        QFETCH(TireSize, current);
        QFETCH(bool, holds);
        QCOMPARE(measurementHolds(measuredOn, current), holds);
    }

    // The new side's size changes from LT285/70R17 to LT295/65R17 after both
    // tires were measured on LT285/70R17: only the new one goes.
    void staleMeasurementsAreThoseOfAChangedSize()
    {
        ComparisonState state;
        state.original = metric(LT, 285, 70, 17);
        state.replacement = metric(LT, 285, 70, 17);
        // Each entry stores the typed text together with the size it was measured on. Staleness
        // comes from comparing that stored size with the side's current one, so no separate flag
        // has to be kept up to date.
        state.originalMeasured = MeasuredEntry{QStringLiteral("31.1"), metric(LT, 285, 70, 17)};
        state.newMeasured = MeasuredEntry{QStringLiteral("800 mm"), metric(LT, 285, 70, 17)};
        QVERIFY(staleMeasurements(state).isEmpty());
        QCOMPARE(measuredTextInForce(state, Side::New), QStringLiteral("800 mm"));

        state.replacement = metric(LT, 295, 65, 17);
        QVERIFY(staleMeasurements(state) == QList<Side>{Side::New});
        // The text is withheld, not erased: the new side is still reported as stale further down,
        // which an entry with empty text would not be.
        QCOMPARE(measuredTextInForce(state, Side::New), QString());
        QCOMPARE(measuredTextInForce(state, Side::Original), QStringLiteral("31.1"));

        // Both sides changed: both, original first.
        state.original = metric(LT, 265, 70, 17);
        // The extra parentheses keep the comma inside the braces from being read by the
        // preprocessor as a second macro argument.
        QVERIFY(staleMeasurements(state) == (QList<Side>{Side::Original, Side::New}));

        // An entry with no text is never stale, whatever its size.
        state.originalMeasured.text.clear();
        state.newMeasured.text.clear();
        QVERIFY(staleMeasurements(state).isEmpty());
    }

    void passengerTread_data()
    {
        QTest::addColumn<TireSize>("size");
        QTest::addColumn<TireSize>("expected");
        QTest::newRow("passenger traction becomes highway")
            << metric(P, 205, 55, 16, Trac) << metric(P, 205, 55, 16);
        QTest::newRow("passenger highway stays") << metric(P, 205, 55, 16) << metric(P, 205, 55, 16);
        QTest::newRow("light truck keeps traction")
            << metric(LT, 265, 70, 17, Trac) << metric(LT, 265, 70, 17, Trac);
        QTest::newRow("flotation keeps traction") << flotation(3, Trac) << flotation(3, Trac);
    }

    void passengerTread()
    {
        QFETCH(TireSize, size);
        QFETCH(TireSize, expected);
        QCOMPARE(withPassengerTread(size), expected);
    }

    // A click swaps the two metric kinds, but flotation goes to passenger. Clicking on from there
    // alternates between passenger and light truck and does not lead back to flotation.
    void pictureClickSwitchesKind()
    {
        QCOMPARE(kindAfterPictureClick(P), LT);
        QCOMPARE(kindAfterPictureClick(LT), P);
        QCOMPARE(kindAfterPictureClick(TireKind::Flotation), P);
    }

    void followOriginal_data()
    {
        QTest::addColumn<TireSize>("original");
        QTest::addColumn<TireSize>("replacement");
        QTest::addColumn<TireSize>("expected");
        // A stepped new size restarts from the original's numbers; its flotation
        // entry (4) is left for when the kind is switched back.
        QTest::newRow("metric original overwrites the numbers")
            << metric(P, 205, 60, 15, Tread::Highway, 0) << metric(LT, 235, 55, 17, Trac, 4)
            << metric(P, 205, 60, 15, Tread::Highway, 4);
        // Kind and tread are copied along with the numbers. The original's entry 2 is not: the
        // replacement was built without an entry, and the expected -1 shows it stays that way.
        QTest::newRow("light-truck traction original")
            << metric(LT, 265, 70, 17, Trac, 2) << metric(P, 195, 60, 15)
            << metric(LT, 265, 70, 17, Trac, -1);
        // A flotation original copies its entry and leaves the numbers 225/50R17.
        QTest::newRow("flotation original copies the entry only")
            << flotation(7, Trac, 195, 60, 15) << metric(P, 225, 50, 17, Tread::Highway, 1)
            << flotation(7, Trac, 225, 50, 17);
    }

    void followOriginal()
    {
        QFETCH(TireSize, original);
        QFETCH(TireSize, replacement);
        QFETCH(TireSize, expected);
        // The qualification is required. Inside the class the plain name finds this slot, which
        // takes no arguments, and hides the function under test.
        QCOMPARE(Rimwise::followOriginal(original, replacement), expected);
    }

    // Width moves by 10 between 145 and 395, series by 5 between 30 and 85, and rim by 1 between
    // 12 and 24. A step past an end leaves the size as it was: 395 + 10 would be 405, so 395
    // stays. The parts not being stepped, and the kind and tread, must come through unchanged.
    void stepping_data()
    {
        QTest::addColumn<TireSize>("size");
        QTest::addColumn<SizePart>("part");
        QTest::addColumn<int>("direction");
        QTest::addColumn<TireSize>("expected");
        QTest::newRow("width up 10") << metric(P, 195, 60, 15) << SizePart::Width << 1 << metric(P, 205, 60, 15);
        QTest::newRow("width down 10") << metric(P, 195, 60, 15) << SizePart::Width << -1 << metric(P, 185, 60, 15);
        QTest::newRow("width stays at 395") << metric(P, 395, 60, 15) << SizePart::Width << 1 << metric(P, 395, 60, 15);
        QTest::newRow("width stays at 145") << metric(P, 145, 60, 15) << SizePart::Width << -1
                                            << metric(P, 145, 60, 15);
        QTest::newRow("series up 5") << metric(P, 195, 60, 15) << SizePart::Series << 1 << metric(P, 195, 65, 15);
        QTest::newRow("series stays at 85") << metric(P, 195, 85, 15) << SizePart::Series << 1
                                            << metric(P, 195, 85, 15);
        QTest::newRow("series stays at 30") << metric(P, 195, 30, 15) << SizePart::Series << -1
                                            << metric(P, 195, 30, 15);
        QTest::newRow("rim down 1") << metric(LT, 265, 70, 17, Trac) << SizePart::Rim << -1
                                    << metric(LT, 265, 70, 16, Trac);
        QTest::newRow("rim stays at 24") << metric(P, 195, 60, 24) << SizePart::Rim << 1 << metric(P, 195, 60, 24);
        QTest::newRow("rim stays at 12") << metric(P, 195, 60, 12) << SizePart::Rim << -1 << metric(P, 195, 60, 12);
    }

    void stepping()
    {
        QFETCH(TireSize, size);
        QFETCH(SizePart, part);
        QFETCH(int, direction);
        QFETCH(TireSize, expected);
        QCOMPARE(steppedSize(size, part, direction), expected);
    }

    // Feeds each result into the next call, 195 to 205 to 215 to 225, so steps must add up and not
    // restart from a fixed width.
    void threeWidthStepsFrom195Give225()
    {
        TireSize size = metric(P, 195, 60, 15);
        for (int i = 0; i < 3; ++i)
            size = steppedSize(size, SizePart::Width, 1);
        QCOMPARE(size.width, 225);
    }

    // A metric pick supplies only the numbers. Kind comes from the replacement if that is metric,
    // otherwise from the original if that is metric, otherwise it is passenger. Tread and the
    // fields not in use stay as the replacement had them.
    void chosenReplacement_data()
    {
        QTest::addColumn<TireSize>("chosen");
        QTest::addColumn<TireSize>("original");
        QTest::addColumn<TireSize>("replacement");
        QTest::addColumn<TireSize>("expected");
        // The kind of a metric pick is the considered side's own while that is metric.
        QTest::newRow("metric pick keeps a light-truck replacement")
            << metric(P, 225, 55, 16) << metric(P, 205, 55, 16) << metric(LT, 235, 75, 15, Trac)
            << metric(LT, 225, 55, 16, Trac);
        QTest::newRow("metric pick over flotation, light-truck original")
            << metric(P, 265, 70, 17) << metric(LT, 265, 75, 16) << flotation(2, Trac)
            << metric(LT, 265, 70, 17, Trac, 2);
        // Neither side is metric, so the result is passenger although the pick itself is light
        // truck; entry 2 stays from the replacement.
        QTest::newRow("metric pick over flotation, flotation original")
            << metric(LT, 285, 70, 17) << flotation(5) << flotation(2) << metric(P, 285, 70, 17, Tread::Highway, 2);
        QTest::newRow("flotation pick keeps the numbers and tread")
            << flotation(9) << metric(LT, 265, 75, 16) << metric(LT, 245, 75, 16, Trac)
            << flotation(9, Trac, 245, 75, 16);
    }

    void chosenReplacement()
    {
        QFETCH(TireSize, chosen);
        QFETCH(TireSize, original);
        QFETCH(TireSize, replacement);
        QFETCH(TireSize, expected);
        // Qualified for the same reason as in followOriginal: the slot's own name would hide the
        // function.
        QCOMPARE(Rimwise::chosenReplacement(chosen, original, replacement), expected);
    }
};

// The guiless main creates a core application only, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestComparisonState)
#include "tst_comparisonstate.moc"
