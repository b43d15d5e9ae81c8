// SPDX-License-Identifier: GPL-3.0-or-later
#include "../equivalentsfixture.h"
#include "road/equivalents.h"

#include <QTest>

using namespace Rimwise;
using Rimwise::TestSupport::equivalentsFixtureData;

Q_DECLARE_METATYPE(Rimwise::EquivalentsFilter)

namespace {

// Relies on a default-constructed TireSize being the 195/60R15 passenger size. Other defaults
// would shift the 615 mm that the expected percentages are based on.
TireSize p195_60R15()
{
    return TireSize();
}

// Gives QCOMPARE a QStringList to match names(). The braces stay inside the call's parentheses, so
// the macro does not split its arguments at their commas.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList result;
    for (const char *item : items)
        result << QString::fromLatin1(item);
    return result;
}

// Keeps the order of the result, so a comparison also fails when the right sizes come back wrongly
// ranked.
QStringList names(const QList<EquivalentSize> &sizes)
{
    QStringList list;
    for (const EquivalentSize &size : sizes)
        list << size.name;
    return list;
}

} // namespace

class TestEquivalents : public QObject
{
    Q_OBJECT

private slots:
    void withinThreePercent()
    {
        // P195/60R15 is 615 mm. By hand (height x 2 + rim):
        //   24x8.00 and 24x7.50: 620 mm, +0.813 %
        //   215/50R16: 107.5 x 2 + 406.4 = 621.4, +1.041 %
        //   185/65R15: 120.25 x 2 + 381 = 621.5, +1.057 %
        //   205/55R15: 112.75 x 2 + 381 = 606.5, -1.382 %
        //   205/55R16: 225.5 + 406.4 = 631.9, +2.748 %
        // and outside 3 %: 185/65R14 596.1 (-3.07 %), 215/50R15 596 (-3.09 %),
        // 195/60R14 and R16 (-4.13 %, +4.13 %), 28x10.00R16LT 700 mm.
        const QList<EquivalentSize> found = findEquivalents(p195_60R15(), equivalentsFixtureData());
        QCOMPARE(names(found), list({"24x 7.50R15LT", "24x 8.00R15LT", "215/50R16", "185/65R15",
                                            "205/55R15", "205/55R16"}));
        QVERIFY(qAbs(found[0].changePercent - 0.81301) < 1e-4);
        QVERIFY(qAbs(found[2].changePercent - 1.04065) < 1e-4);
        QVERIFY(qAbs(found[4].changePercent + 1.38211) < 1e-4);
        QVERIFY(qAbs(found[5].changePercent - 2.74797) < 1e-4);
        QCOMPARE(found[5].tire.Diameter, float(631.9));
        QVERIFY(found[0].size.isFlotation());
        QCOMPARE(found[0].size.flotationIndex, 1);
        QCOMPARE(found[2].size.kind, TireKind::Passenger);
        QCOMPARE(found[2].size.width, 215);
        QCOMPARE(found[2].size.series, 50);
        QCOMPARE(found[2].size.rim, 16);
        // The speedometer shows 60: 60 x 620 / 615 = 60.488; 60 x 631.9 / 615 = 61.649.
        QVERIFY(qAbs(found[0].speedAt60 - 60.4878) < 1e-3);
        QVERIFY(qAbs(found[5].speedAt60 - 61.6488) < 1e-3);
    }

    void filters_data()
    {
        QTest::addColumn<double>("within");
        QTest::addColumn<QList<int>>("rims");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        // The limit falls between two neighbours: 215/50R16 at 1.041 % is in, 185/65R15 at 1.057 %
        // is out. An empty rim list means no limit on rims. Each value must have exactly its
        // column's type, hence 3.0 and not 3 below, and the int() around the enum.
        QTest::newRow("within 1.05") << 1.05 << QList<int>() << int(EquivalentsFilter::Kind::All)
                                     << list({"24x 7.50R15LT", "24x 8.00R15LT", "215/50R16"});
        QTest::newRow("16-inch rims") << 3.0 << QList<int>({16}) << int(EquivalentsFilter::Kind::All)
                                      << list({"215/50R16", "205/55R16"});
        QTest::newRow("metric") << 3.0 << QList<int>() << int(EquivalentsFilter::Kind::Metric)
                                << list({"215/50R16", "185/65R15", "205/55R15", "205/55R16"});
        QTest::newRow("flotation, 14 in") << 3.0 << QList<int>({14}) << int(EquivalentsFilter::Kind::Flotation)
                                          << QStringList();
        QTest::newRow("within 0") << 0.0 << QList<int>() << int(EquivalentsFilter::Kind::All) << QStringList();
        // (700 - 615) / 615 = +13.82 %, so a limit of 14 just lets the 28x10.00R16LT in.
        QTest::newRow("within 14 takes the 28-inch size")
            << 14.0 << QList<int>({16}) << int(EquivalentsFilter::Kind::Flotation) << list({"28x10.00R16LT"});
    }
    void filters()
    {
        QFETCH(double, within);
        QFETCH(QList<int>, rims);
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        EquivalentsFilter filter;
        filter.withinPercent = within;
        filter.rims = rims;
        // The column carries the kind as an int, so it is cast back here. The width setting is
        // left at its default, which excludes nothing.
        filter.kind = EquivalentsFilter::Kind(kind);
        QCOMPARE(names(findEquivalents(p195_60R15(), equivalentsFixtureData(), filter)), expected);
    }

    void sectionWidthFilter_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("rims");
        QTest::addColumn<QStringList>("expected");
        // Beside the fixture, 225/45R16 has the original's 201 mm:
        // 101.25 x 2 + 406.4 = 608.9 mm, -0.992 %.
        // Section widths: 24x7.50 191, 185/65R15 190 (narrower); 24x8.00 203,
        // 215/50R16 220, 205/55R15 and R16 214 (wider).
        QTest::newRow("all") << int(EquivalentsFilter::Width::All) << QList<int>()
                             << list({"24x 7.50R15LT", "24x 8.00R15LT", "225/45R16", "215/50R16", "185/65R15",
                                      "205/55R15", "205/55R16"});
        QTest::newRow("narrower") << int(EquivalentsFilter::Width::Narrower) << QList<int>()
                                  << list({"24x 7.50R15LT", "185/65R15"});
        // Same means equal to the original's 201 mm: 24x8.00, only 2 mm more, already counts as
        // wider.
        QTest::newRow("same") << int(EquivalentsFilter::Width::Same) << QList<int>() << list({"225/45R16"});
        QTest::newRow("wider") << int(EquivalentsFilter::Width::Wider) << QList<int>()
                               << list({"24x 8.00R15LT", "215/50R16", "205/55R15", "205/55R16"});
        QTest::newRow("wider on 16-inch rims") << int(EquivalentsFilter::Width::Wider) << QList<int>({16})
                                               << list({"215/50R16", "205/55R16"});
        QTest::newRow("same on 15-inch rims") << int(EquivalentsFilter::Width::Same) << QList<int>({15})
                                              << QStringList();
    }
    void sectionWidthFilter()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, rims);
        QFETCH(QStringList, expected);
        SizeData data = equivalentsFixtureData();
        // The table has no rim index, so this one entry offers 225/45 on several rims. Only R16
        // comes within 3 % of 615 mm; R17 is 202.5 + 431.8 = 634.3 mm, or +3.14 %.
        data.SectionWidthTable.set(225 / 5, 45 / 5, 201);
        EquivalentsFilter filter;
        // The percentage is left at its default, so the 3 % limit applies together with the width
        // and rim filters.
        filter.width = EquivalentsFilter::Width(width);
        filter.rims = rims;
        QCOMPARE(names(findEquivalents(p195_60R15(), data, filter)), expected);
    }

    void widthChangeAndDiameterFilters_data()
    {
        QTest::addColumn<double>("widthWithin");  // below 0: any
        QTest::addColumn<int>("diameter");
        QTest::addColumn<QStringList>("expected");
        // Within 3 % of P195/60R15 (615 mm, 201 mm wide), their section widths
        // against 201: 24x7.50 191 (-4.98 %), 24x8.00 203 (+1.00 %), 215/50R16
        // 220 (+9.45 %), 185/65R15 190 (-5.47 %), 205/55R15 and R16 214 (+6.47 %).
        const auto either = int(EquivalentsFilter::Diameter::Either);
        QTest::newRow("any width") << -1.0 << either
                                   << list({"24x 7.50R15LT", "24x 8.00R15LT", "215/50R16", "185/65R15", "205/55R15",
                                            "205/55R16"});
        QTest::newRow("width within 10 %") << 10.0 << either
                                           << list({"24x 7.50R15LT", "24x 8.00R15LT", "215/50R16", "185/65R15",
                                                    "205/55R15", "205/55R16"});
        QTest::newRow("width within 6.5 %") << 6.5 << either
                                            << list({"24x 7.50R15LT", "24x 8.00R15LT", "185/65R15", "205/55R15",
                                                     "205/55R16"});
        QTest::newRow("width within 5 %") << 5.0 << either << list({"24x 7.50R15LT", "24x 8.00R15LT"});
        QTest::newRow("width within 0 %") << 0.0 << either << QStringList();
        // Larger: 620, 620, 621.4, 621.5 and 631.9 mm; smaller: 606.5 mm.
        QTest::newRow("larger") << -1.0 << int(EquivalentsFilter::Diameter::Larger)
                                << list({"24x 7.50R15LT", "24x 8.00R15LT", "215/50R16", "185/65R15", "205/55R16"});
        QTest::newRow("smaller") << -1.0 << int(EquivalentsFilter::Diameter::Smaller) << list({"205/55R15"});
        QTest::newRow("larger, width within 5 %") << 5.0 << int(EquivalentsFilter::Diameter::Larger)
                                                  << list({"24x 7.50R15LT", "24x 8.00R15LT"});
        QTest::newRow("smaller, width within 5 %") << 5.0 << int(EquivalentsFilter::Diameter::Smaller)
                                                   << QStringList();
    }
    void widthChangeAndDiameterFilters()
    {
        QFETCH(double, widthWithin);
        QFETCH(int, diameter);
        QFETCH(QStringList, expected);
        EquivalentsFilter filter;
        if (widthWithin >= 0)
            filter.widthWithinPercent = widthWithin;
        filter.diameter = EquivalentsFilter::Diameter(diameter);
        const QList<EquivalentSize> found = findEquivalents(p195_60R15(), equivalentsFixtureData(), filter);
        QCOMPARE(names(found), expected);
    }

    // A size of exactly the original's diameter is neither larger nor smaller.
    void equalDiameterIsNeitherLargerNorSmaller()
    {
        // 24x8.00R15LT and 24x7.50R15LT are both 620 mm.
        TireSize flotation;
        flotation.kind = TireKind::Flotation;
        flotation.flotationIndex = 0;
        EquivalentsFilter filter;
        QVERIFY(names(findEquivalents(flotation, equivalentsFixtureData(), filter)).contains(
            QStringLiteral("24x 7.50R15LT")));
        for (auto direction : {EquivalentsFilter::Diameter::Larger, EquivalentsFilter::Diameter::Smaller}) {
            filter.diameter = direction;
            QVERIFY(!names(findEquivalents(flotation, equivalentsFixtureData(), filter))
                         .contains(QStringLiteral("24x 7.50R15LT")));
        }
    }

    void hintNamesTheFilterToLoosen_data()
    {
        using Width = EquivalentsFilter::Width;
        using Diameter = EquivalentsFilter::Diameter;
        using Kind = EquivalentsFilter::Kind;
        QTest::addColumn<EquivalentsFilter>("filter");
        QTest::addColumn<QString>("hint");
        const auto filter = [](double widthWithin, Width width, Diameter diameter, QList<int> rims, Kind kind,
                               double within) {
            EquivalentsFilter f;
            if (widthWithin >= 0)
                f.widthWithinPercent = widthWithin;
            f.width = width;
            f.diameter = diameter;
            f.rims = rims;
            f.kind = kind;
            f.withinPercent = within;
            return f;
        };
        // Within 3 % of P195/60R15 (615 mm, 201 mm wide) lie 24x7.50R15LT (620,
        // 191), 24x8.00R15LT (620, 203), 215/50R16 (621.4, 220), 185/65R15
        // (621.5, 190), 205/55R15 (606.5, 214) and 205/55R16 (631.9, 214).
        QTest::newRow("sizes found") << filter(10, Width::All, Diameter::Either, {}, Kind::All, 3) << QString();
        // The nearest width is 203 mm, +1.00 %.
        QTest::newRow("width change")
            << filter(0.5, Width::All, Diameter::Either, {}, Kind::All, 3)
            << QStringLiteral("No size is within \u00b10.5 % of the original's section width. "
                              "Widen \"Width change within\".");
        // Smaller within 5 % of the width: none (205/55R15 is +6.47 %); any width
        // brings 205/55R15 back, so the width change is named first.
        QTest::newRow("width change before the diameter")
            << filter(5, Width::All, Diameter::Smaller, {}, Kind::All, 3)
            << QStringLiteral("No size is within \u00b15 % of the original's section width. "
                              "Widen \"Width change within\".");
        QTest::newRow("same section width") << filter(-1, Width::Same, Diameter::Either, {}, Kind::All, 3)
                                            << QStringLiteral("No size has the original's section width. "
                                                              "Set \"Section width\" to All.");
        // Nothing smaller on 16-inch rims; either way, 215/50R16 and 205/55R16.
        QTest::newRow("diameter") << filter(-1, Width::All, Diameter::Smaller, {16}, Kind::All, 3)
                                  << QStringLiteral("No size is smaller in diameter than the original. "
                                                    "Set \"Diameter\" to Either.");
        // 185/65R14 (-3.07 %) is the nearest on 14-inch rims.
        QTest::newRow("rim") << filter(-1, Width::All, Diameter::Either, {14}, Kind::All, 3)
                             << QStringLiteral("No size fits a 14-inch rim. Set \"Rim\" to All rims.");
        QTest::newRow("rims") << filter(-1, Width::All, Diameter::Either, {13, 14}, Kind::All, 3)
                              << QStringLiteral("No size fits rims of 13, 14 inches. Set \"Rim\" to All rims.");
        QTest::newRow("kind") << filter(-1, Width::All, Diameter::Either, {16}, Kind::Flotation, 3)
                              << QStringLiteral("No size fits a 16-inch rim. Set \"Rim\" to All rims.");
        // The 24-inch pair is +0.81 %.
        QTest::newRow("within") << filter(-1, Width::All, Diameter::Either, {}, Kind::All, 0.5)
                                << QStringLiteral("No size is within 0.5 % of the original's diameter. "
                                                  "Raise \"Within\".");
        // Narrower on 16-inch rims and smaller: each alone still leaves nothing
        // (the narrower sizes are larger and on 15-inch rims; the smaller one is
        // on a 15-inch rim and wider). The section width and the diameter
        // loosened together find 215/50R16 and 205/55R16: the rim can stay.
        QTest::newRow("several") << filter(-1, Width::Narrower, Diameter::Smaller, {16}, Kind::All, 3)
                                 << QStringLiteral("No size meets these filters together. Loosen \"Section width\" "
                                                   "and \"Diameter\".");
        // Narrower, smaller, metric and within 4 % of the width: 185/65R15, the
        // one narrower metric size, is larger and 5.47 % narrower; 205/55R15, the
        // one smaller size, is 6.47 % wider. Any one limit loosened (to 10 % of
        // the diameter too: 185/65R14 is -3.07 % but 5.47 % narrower) leaves
        // nothing; the width change and the section width together bring
        // 205/55R15 back, so the diameter and the kind can stay.
        QTest::newRow("several, the last kept") << filter(4, Width::Narrower, Diameter::Smaller, {}, Kind::Metric, 3)
                                                << QStringLiteral("No size meets these filters together. Loosen "
                                                                  "\"Width change within\" and \"Section width\".");
        // At the widest change already, nothing to loosen.
        QTest::newRow("nothing to loosen") << filter(-1, Width::All, Diameter::Either, {}, Kind::All, 10)
                                           << QString();
    }
    void hintNamesTheFilterToLoosen()
    {
        QFETCH(EquivalentsFilter, filter);
        QFETCH(QString, hint);
        QCOMPARE(equivalentsHint(p195_60R15(), equivalentsFixtureData(), filter, 10), hint);
    }

    void hintWhenNothingCanBeFound()
    {
        // With the widest change already set, nothing is left to loosen.
        EquivalentsFilter narrowest;
        narrowest.withinPercent = 0.5;
        QCOMPARE(equivalentsHint(p195_60R15(), equivalentsFixtureData(), narrowest, 0.5),
                 QStringLiteral("No size is within 0.5 % of the original's diameter."));
        TireSize unknown;
        unknown.width = 395;
        unknown.series = 85;
        QCOMPARE(equivalentsHint(unknown, equivalentsFixtureData(), EquivalentsFilter(), 10),
                 QStringLiteral("No size can be compared: the original size's section width is not known."));
    }

    void sectionWidthChange()
    {
        SizeData data = equivalentsFixtureData();
        data.SectionWidthTable.set(225 / 5, 45 / 5, 201);
        const QList<EquivalentSize> found = findEquivalents(p195_60R15(), data);
        const auto change = [&found](const char *name) {
            for (const EquivalentSize &size : found)
                if (size.name == QLatin1String(name))
                    return size.widthChangePercent;
            // A name that is not found must fail the test. NaN does so, since any comparison with
            // it is false, while 0 would pass as an unchanged width.
            return qQNaN();
        };
        // (214 - 201) / 201 = +6.468 %, (191 - 201) / 201 = -4.975 %, 201 is 0.
        QVERIFY(qAbs(change("205/55R16") - 6.46766) < 1e-4);
        QVERIFY(qAbs(change("24x 7.50R15LT") + 4.97512) < 1e-4);
        // Exact, without a tolerance, because equal widths leave a difference of 0.
        QCOMPARE(change("225/45R16"), 0.0);

        // A flotation original compares with its own width: 24x8.00 is 203 mm, so
        // 205/55R15 (214) is +5.419 % and 24x7.50 (191) -5.911 %.
        TireSize flotation;
        flotation.kind = TireKind::Flotation;
        flotation.flotationIndex = 0;
        EquivalentsFilter narrower;
        narrower.width = EquivalentsFilter::Width::Narrower;
        // Now the limit is 203 mm, so the 201 mm sizes count as narrower, and 195/60R15 may appear
        // because it is no longer the original. 225/45R17 also comes into range, as the diameters
        // are measured against 620 mm.
        const QList<EquivalentSize> fromFlotation = findEquivalents(flotation, data, narrower);
        // 620 mm: 24x7.50 0 %, 185/65R15 621.5 mm +0.242 %, 195/60R15 615 mm
        // -0.806 %, 225/45R16 608.9 mm -1.790 %, 225/45R17 634.3 mm +2.306 %.
        QCOMPARE(names(fromFlotation), list({"24x 7.50R15LT", "185/65R15", "195/60R15", "225/45R16", "225/45R17"}));
        QVERIFY(qAbs(fromFlotation[0].widthChangePercent + 5.91133) < 1e-4);
    }

    // With the made-sizes table, the sizes it does not cover are left out unless
    // asked for; flotation sizes are listed as the data lists them.
    void onlyMadeSizes()
    {
        SizeData data = equivalentsFixtureData();
        // Of the six within 3 % of 615 mm: 185/65R15 and 205/55R16 made, 215/50R16
        // and 205/55R15 not (50 series made only on 17 inches here, 55 only on 16).
        data.Made.set(65, 15, 175, 195);
        data.Made.set(55, 16, 195, 225);
        data.Made.set(50, 17, 205, 225);
        QCOMPARE(names(findEquivalents(p195_60R15(), data)),
                 list({"24x 7.50R15LT", "24x 8.00R15LT", "185/65R15", "205/55R16"}));
        EquivalentsFilter all;
        all.includeNotMade = true;
        QCOMPARE(names(findEquivalents(p195_60R15(), data, all)),
                 list({"24x 7.50R15LT", "24x 8.00R15LT", "215/50R16", "185/65R15", "205/55R15", "205/55R16"}));
        // The original itself need not be made to be searched from.
        TireSize unmade;
        unmade.width = 205;
        unmade.series = 55;
        unmade.rim = 15;
        QVERIFY(!findEquivalents(unmade, data).isEmpty());
    }

    void hintForSizesNotMade()
    {
        SizeData data = equivalentsFixtureData();
        data.Made.set(55, 16, 195, 195);  // 205/55R16 is not made here; 195/55R16 is
        EquivalentsFilter filter;
        filter.kind = EquivalentsFilter::Kind::Metric;
        filter.rims = {16};
        filter.withinPercent = 3;
        // 215/50R16 and 205/55R16 would be listed, but neither is made: the rim and
        // the kind, loosened alone, bring none back; sizes not made do.
        QVERIFY(findEquivalents(p195_60R15(), data, filter).isEmpty());
        QCOMPARE(equivalentsHint(p195_60R15(), data, filter, 10),
                 QStringLiteral("No size that makers list meets the filters. Tick \"Include sizes not made\"."));
        filter.includeNotMade = true;
        QCOMPARE(equivalentsHint(p195_60R15(), data, filter, 10), QString());
    }

    void originalIsNeverListed()
    {
        // A light-truck original of the same numbers is the same size: not listed.
        TireSize lt = p195_60R15();
        // Only the kind differs from the default size, so leaving out the original must go by its
        // numbers and not by passenger or light truck.
        lt.kind = TireKind::LightTruck;
        QVERIFY(!names(findEquivalents(lt, equivalentsFixtureData())).contains(QStringLiteral("195/60R15")));
        // A flotation original is not listed; its twin of equal diameter is, at 0 %.
        TireSize flotation;
        flotation.kind = TireKind::Flotation;
        flotation.flotationIndex = 0;
        const QList<EquivalentSize> found = findEquivalents(flotation, equivalentsFixtureData());
        QVERIFY(!names(found).contains(QStringLiteral("24x 8.00R15LT")));
        // Skipping the original must go by its identity and not by its diameter, or this twin of
        // 620 mm would be lost too.
        QCOMPARE(found.first().name, QStringLiteral("24x 7.50R15LT"));
        QCOMPARE(found.first().changePercent, 0.0);
    }

    void unknownOriginalFindsNothing()
    {
        // The rim keeps its default. A size the data does not know has to give an empty list.
        TireSize unknown;
        unknown.width = 395;
        unknown.series = 85;
        QVERIFY(findEquivalents(unknown, equivalentsFixtureData()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEquivalents)
#include "tst_equivalents.moc"
