// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate list (no size twice, at most eight), each candidate's figures
// against the original, worked by hand, the rule of a passing candidate, and
// the candidates table in its four formats.

#include "report/candidatesreport.h"
#include "sizes/sizename.h"
#include "state/candidates.h"
#include "table/numberformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace Rimwise;

namespace {

// Section widths 201 (195/60), 214 (205/55 and 205/60), 224 (215/60), 290
// (285/75), and 33x12.50R15LT, 318 mm wide and 838 mm tall on a 15-inch rim.
SizeData fixtureData()
{
    SizeData data;
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    data.SectionWidthTable.set(205 / 5, 55 / 5, 214);
    data.SectionWidthTable.set(205 / 5, 60 / 5, 214);
    data.SectionWidthTable.set(215 / 5, 60 / 5, 224);
    data.SectionWidthTable.set(285 / 5, 75 / 5, 290);
    data.FlotationSizes[0] = {318, 838, 15};
    data.FlotationNames << QStringLiteral("33x12.50R15LT");
    return data;
}

const SizeData &data()
{
    static const SizeData fixture = fixtureData();
    return fixture;
}

Candidate named(const QString &name)
{
    const SizeNameResult result = parseSizeName(name, data());
    if (!result.ok())
        qFatal("fixture size name does not read: %s", qPrintable(result.message));
    return Candidate{result.size, result.service, result.loadRange};
}

CandidatesInput input(const QString &original, const QStringList &candidates, std::optional<double> ratio = {})
{
    const Candidate first = named(original);
    CandidatesInput in;
    in.original = first.size;
    in.originalService = first.service;
    in.candidates.clear();
    for (const QString &name : candidates)
        in.candidates.append(named(name));
    in.ratio = ratio;
    return in;
}

bool near(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance;
}

// The text table's row that starts with the size, split at the column gaps.
QStringList textRow(const QString &text, const QString &size)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(size + QLatin1Char(' ')))
            return line.split(QRegularExpression(QStringLiteral(" {3,}")));
    }
    return {};
}

} // namespace

class TestCandidates : public QObject
{
    Q_OBJECT

private slots:
    // Spellings of one tire are one candidate; another kind or tread is another.
    void duplicates_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("with and without P") << "195/60R15" << "P195/60R15" << true;
        QTest::newRow("with a service description") << "P195/60R15" << "P195/60R15 91H" << true;
        QTest::newRow("light truck beside passenger") << "P195/60R15" << "LT195/60R15" << false;
        QTest::newRow("another series") << "P205/55R16" << "P205/60R16" << false;
        QTest::newRow("flotation spelled two ways") << "33x12.50R15LT" << "33x12.5-15" << true;
        QTest::newRow("flotation of another tread") << "33x12.50R15LT" << "33x12.50R15LT TRAC" << false;
    }

    void duplicates()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, duplicate);
        CandidateList list;
        QCOMPARE(list.add(named(first)), CandidateList::Added::Yes);
        QCOMPARE(list.add(named(second)),
                 duplicate ? CandidateList::Added::Duplicate : CandidateList::Added::Yes);
        QCOMPARE(list.count(), duplicate ? 1 : 2);
    }

    // A metric size's unused flotation entry, and a flotation size's unused
    // numbers, make no other tire.
    void unusedNumbersDoNotCount()
    {
        TireSize a = named(QStringLiteral("P195/60R15")).size;
        TireSize b = a;
        b.flotationIndex = 5;
        QVERIFY(sameTire(a, b));
        TireSize f = named(QStringLiteral("33x12.50R15LT")).size;
        TireSize g = f;
        g.width = 305;
        g.rim = 20;
        QVERIFY(sameTire(f, g));
        g.flotationIndex = f.flotationIndex + 1;
        QVERIFY(!sameTire(f, g));
    }

    void eightAtMostInOrder()
    {
        CandidateList list;
        const QList<int> widths{155, 165, 175, 185, 195, 205, 215, 225};
        for (int width : widths) {
            Candidate c;
            c.size = named(QStringLiteral("P195/60R15")).size;
            c.size.width = width;
            QCOMPARE(list.add(c), CandidateList::Added::Yes);
        }
        QVERIFY(list.isFull());
        Candidate ninth = list.items().first();
        ninth.size.width = 235;
        QCOMPARE(list.add(ninth), CandidateList::Added::Full);
        // A size already there is named as such even when the list is full.
        QCOMPARE(list.add(list.items().at(3)), CandidateList::Added::Duplicate);
        QCOMPARE(list.count(), 8);
        QVERIFY(!list.remove(-1));
        QVERIFY(!list.remove(8));
        QVERIFY(list.remove(0));
        QCOMPARE(list.items().first().size.width, 165);
        QCOMPARE(list.items().last().size.width, 225);
        QCOMPARE(list.add(ninth), CandidateList::Added::Yes);
        QCOMPARE(list.indexOf(ninth.size), 7);
        QVERIFY(candidateRefusal(CandidateList::Added::Full, QStringLiteral("P235/60R15")).contains(QLatin1String("8")));
        QVERIFY(candidateRefusal(CandidateList::Added::Yes, QStringLiteral("P235/60R15")).isEmpty());
    }

    // P205/55R16 (631.9 mm) to P195/60R15 (117 x 2 + 381 = 615 mm) through 3.73,
    // by hand:
    //   change (615 - 631.9) / 631.9 = -2.674 %, shown -2.7%
    //   60 mph indicated: 60 x 615 / 631.9 = 58.395 mph; 100 km/h: 97.325 km/h
    //   65 mph on 615 mm: pi as 3.141 in single precision, 0.00120031 miles a turn,
    //     65 / 0.00120031 / 60 x 3.73 = 3366.5 rpm
    //   restoring ratio 3.73 x 615 / 631.9 = 3.6302
    // and to LT285/75R16 (213.75 x 2 + 406.4 = 833.9 mm): +31.97 %, 60 x 833.9 / 631.9 = 79.180 mph.
    void figuresByHand()
    {
        const CandidatesTable table
            = computeCandidates(input(QStringLiteral("P205/55R16"),
                                      {QStringLiteral("P195/60R15"), QStringLiteral("LT285/75R16")}, 3.73),
                                data());
        QCOMPARE(table.rows.size(), 2);
        QCOMPARE(table.original.name, QStringLiteral("P205/55R16"));
        QCOMPARE(table.originalDiameterText, QStringLiteral("24.88\""));
        const CandidateFigures &smaller = table.rows.at(0);
        QCOMPARE(smaller.tire.name, QStringLiteral("P195/60R15"));
        QCOMPARE(smaller.diameterText, QStringLiteral("24.21\""));
        QCOMPARE(smaller.changeText, QStringLiteral("-2.7%"));
        QCOMPARE(smaller.sectionWidthText, QStringLiteral("7.91\""));
        QVERIFY(smaller.changePercent && near(*smaller.changePercent, -2.674, 0.01));
        QVERIFY(near(smaller.actualMphAt60, 58.395, 0.001));
        QVERIFY(near(smaller.actualKmhAt100, 97.325, 0.001));
        QVERIFY(smaller.rpmAt65 && near(*smaller.rpmAt65, 3366.5, 0.2));
        QVERIFY(smaller.restoringRatio && near(*smaller.restoringRatio, 3.6302, 0.0001));
        QVERIFY(!smaller.loadSpeed);
        QVERIFY(smaller.passes);

        const CandidateFigures &larger = table.rows.at(1);
        QCOMPARE(larger.diameterText, QStringLiteral("32.83\""));
        QVERIFY(larger.changePercent && near(*larger.changePercent, 31.97, 0.01));
        QVERIFY(near(larger.actualMphAt60, 79.180, 0.001));
        QVERIFY(!larger.passes);
    }

    // The top gear multiplies the engine speed; without a ratio there is none.
    void gearingAndNoRatio()
    {
        CandidatesInput in = input(QStringLiteral("P205/55R16"), {QStringLiteral("P195/60R15")}, 3.73);
        in.topGear = 0.70;
        const CandidatesTable geared = computeCandidates(in, data());
        QVERIFY(near(*geared.rows.at(0).rpmAt65, 3366.5 * 0.70, 0.2));
        // The final drive in use is the new tires' ratio when there is one.
        in.topGear = 1.0;
        in.newRatio = 4.10;
        const CandidatesTable newRatio = computeCandidates(in, data());
        QVERIFY(near(*newRatio.rows.at(0).rpmAt65, 3366.5 / 3.73 * 4.10, 0.3));

        const CandidatesTable none
            = computeCandidates(input(QStringLiteral("P205/55R16"), {QStringLiteral("P195/60R15")}), data());
        QVERIFY(!none.rows.at(0).rpmAt65);
        QVERIFY(!none.rows.at(0).restoringRatio);
        QVERIFY(!candidateColumns(none).contains(CandidateColumn::EngineAt65Mph));
        QVERIFY(candidateColumns(geared).contains(CandidateColumn::RestoringRatio));
    }

    // Within 3 % of the original's diameter, and load and speed ratings equal or
    // greater where both are known. 615 -> 627 mm is +1.95 %, 615 -> 639 mm +3.90 %;
    // 88H carries 560 kg to 210 km/h, 91V 615 kg to 240 km/h.
    void passing_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("close, no ratings") << "P195/60R15" << "P205/60R15" << true << "";
        QTest::newRow("3.9 % larger") << "P195/60R15" << "P215/60R15" << false << "";
        QTest::newRow("-2.7 %, lower ratings") << "P205/55R16 91V" << "P195/60R15 88H" << false
                                               << "LOWER load and speed";
        QTest::newRow("-2.7 %, the same ratings") << "P205/55R16 91V" << "P195/60R15 91V" << true
                                                  << "equal or greater";
        QTest::newRow("lower speed only") << "P205/55R16 88V" << "P195/60R15 91H" << false << "LOWER speed";
        QTest::newRow("lower load only") << "P205/55R16 91H" << "P195/60R15 88V" << false << "LOWER load";
        QTest::newRow("the candidate's ratings unknown") << "P205/55R16 91V" << "P195/60R15" << true << "";
        QTest::newRow("far larger flotation") << "P195/60R15" << "33x12.50R15LT" << false << "";
    }

    void passing()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        QFETCH(bool, passes);
        QFETCH(QString, verdict);
        const CandidatesTable table = computeCandidates(input(original, {candidate}), data());
        QCOMPARE(table.rows.at(0).passes, passes);
        QCOMPARE(loadSpeedShortVerdict(table.rows.at(0).loadSpeed), verdict);
        QCOMPARE(candidateCell(table, 1, CandidateColumn::Passes), passes ? QStringLiteral("yes") : QStringLiteral("no"));
    }

    // With wheels set, every candidate is checked against the new wheel's rim
    // width. Worked by hand from the measuring rim (nominal width in inches x
    // 0.75 for the 60 series, x 0.80 for the 55 series, to the nearest half
    // inch) and the approved range (half an inch less, up to the larger of 0.90
    // x the nominal width and one inch more, to the nearest half inch):
    // P195/60R15 7.68 in: measuring 5.76 -> 6.0, 5.5 to 7.0;
    // P205/60R15 8.07 in: 6.05 -> 6.0, 5.5 to 7.26 -> 7.5;
    // P205/55R16: 6.46 -> 6.5, 6.0 to 7.5. P205/60R15 is +1.95 % (627 mm) and
    // P205/55R16 +2.75 % (631.9 mm), both within 3 %.
    void rimWidthCheck_data()
    {
        QTest::addColumn<double>("newRim");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("passes");
        QTest::newRow("5.5 in, 205/60R15") << 5.5 << "P205/60R15" << "5.5 in: within the approved range" << true;
        QTest::newRow("5.5 in, 205/55R16") << 5.5 << "P205/55R16" << "5.5 in: narrower than approved" << false;
        QTest::newRow("7.5 in, 205/55R16") << 7.5 << "P205/55R16" << "7.5 in: within the approved range" << true;
        QTest::newRow("8 in, 205/60R15") << 8.0 << "P205/60R15" << "8.0 in: wider than approved" << false;
        QTest::newRow("8 in, 33x12.50R15LT") << 8.0 << "33x12.50R15LT" << "8.0 in: narrower than approved" << false;
    }

    void rimWidthCheck()
    {
        QFETCH(double, newRim);
        QFETCH(QString, candidate);
        QFETCH(QString, cell);
        QFETCH(bool, passes);
        CandidatesInput in = input(QStringLiteral("P195/60R15"), {candidate});
        in.wheels = CandidateWheels{7.5, newRim};
        const CandidatesTable table = computeCandidates(in, data());
        QVERIFY(candidateColumns(table).contains(CandidateColumn::RimWidth));
        QCOMPARE(candidateCell(table, 1, CandidateColumn::RimWidth), cell);
        QCOMPARE(table.rows.at(0).passes, passes);
        // The original on its own 7.5-inch wheel is outside its 5.5 to 7.0.
        QCOMPARE(candidateCell(table, 0, CandidateColumn::RimWidth), QStringLiteral("7.5 in: wider than approved"));
        const QJsonObject json = candidatesJson(table);
        QCOMPARE(json.value(QStringLiteral("candidates")).toArray().at(0).toObject()
                     .value(QStringLiteral("rim_width_ok")).toBool(),
                 cell.contains(QLatin1String("within")));
        QCOMPARE(json.value(QStringLiteral("wheels")).toObject().value(QStringLiteral("new_rim_width_in")).toDouble(),
                 newRim);
        QVERIFY(formatCandidates(table, ReportFormat::Text)
                    .contains(QStringLiteral("the new wheel's rim width, %1 in, is within its approved range")
                                  .arg(QString::number(newRim, 'f', 1))));

        // Without wheels there is no such column, and the size passes on its diameter alone.
        const CandidatesTable bare = computeCandidates(input(QStringLiteral("P195/60R15"), {candidate}), data());
        QVERIFY(!candidateColumns(bare).contains(CandidateColumn::RimWidth));
        QVERIFY(!candidatesJson(bare).contains(QStringLiteral("wheels")));
        QVERIFY(!bare.rows.at(0).rimVerdict);
    }

    // The wheels as the fitment window has them: a rim width left at 0 is the
    // side's measuring rim; nothing until wheels are in use.
    void wheelsFromTheState()
    {
        ComparisonState state;
        state.original = named(QStringLiteral("P195/60R15")).size;
        state.replacement = named(QStringLiteral("P205/55R16")).size;
        QVERIFY(!candidateWheels(state, data()));
        state.wheelsInUse = true;
        const auto measuring = candidateWheels(state, data());
        QVERIFY(measuring);
        QCOMPARE(measuring->originalRimWidthIn, 6.0);
        QCOMPARE(measuring->newRimWidthIn, 6.5);
        state.newWheel = WheelEntry{8.0, 20};
        QCOMPARE(candidateWheels(state, data())->newRimWidthIn, 8.0);
    }

    void json()
    {
        const CandidatesTable table = computeCandidates(
            input(QStringLiteral("P205/55R16 91V"), {QStringLiteral("P195/60R15 91V"), QStringLiteral("LT285/75R16")},
                  3.73),
            data());
        const QJsonObject root = QJsonDocument::fromJson(formatCandidates(table, ReportFormat::Json).toUtf8()).object();
        QCOMPARE(root.value(QStringLiteral("original")).toObject().value(QStringLiteral("size")).toString(),
                 QStringLiteral("P205/55R16"));
        const QJsonArray candidates = root.value(QStringLiteral("candidates")).toArray();
        QCOMPARE(candidates.size(), 2);
        const QJsonObject first = candidates.at(0).toObject();
        // The keys of a tire, as "new" of a two-size comparison has them, and the candidate's figures.
        for (const char *key : {"size", "kind", "tread", "known", "diameter_mm", "section_width_mm", "tread_width_mm",
                                "section_height_mm", "rim_diameter_mm", "circumference_mm", "revs_per_mile",
                                "revs_per_km", "loaded_revs_per_mile", "loaded_revs_per_km", "load_range",
                                "service_description", "title", "change_percent", "actual_mph_at_60",
                                "actual_kmh_at_100", "rpm_at_65", "restoring_ratio", "load_speed_ok"})
            QVERIFY2(first.contains(QLatin1String(key)), key);
        QCOMPARE(first.value(QStringLiteral("diameter_mm")).toDouble(), 615.0);
        QVERIFY(near(first.value(QStringLiteral("actual_mph_at_60")).toDouble(), 58.395, 0.001));
        QVERIFY(near(first.value(QStringLiteral("rpm_at_65")).toDouble(), 3366.5, 0.2));
        QCOMPARE(first.value(QStringLiteral("load_speed_ok")).toBool(), true);
        // No service description on the second: its verdict is null.
        QVERIFY(candidates.at(1).toObject().value(QStringLiteral("load_speed_ok")).isNull());
        QVERIFY(!candidates.at(1).toObject().contains(QStringLiteral("service_description")));

        // Without a ratio: no rpm_at_65, and a null restoring ratio.
        const CandidatesTable plain
            = computeCandidates(input(QStringLiteral("P205/55R16"), {QStringLiteral("P195/60R15")}), data());
        const QJsonObject bare = candidatesJson(plain).value(QStringLiteral("candidates")).toArray().at(0).toObject();
        QVERIFY(!bare.contains(QStringLiteral("rpm_at_65")));
        QVERIFY(bare.value(QStringLiteral("restoring_ratio")).isNull());
        QVERIFY(candidatesJson(plain).value(QStringLiteral("ratio")).isNull());
    }

    // The text, CSV and Markdown tables hold the same cells.
    void tables()
    {
        const CandidatesTable table = computeCandidates(
            input(QStringLiteral("P205/55R16"), {QStringLiteral("P195/60R15"), QStringLiteral("LT285/75R16")}, 3.73),
            data());
        const QStringList expected{QStringLiteral("P195/60R15"), QStringLiteral("24.21\""), QStringLiteral("-2.7%"),
                                   QStringLiteral("7.91\""),     QStringLiteral("58.4 mph"), QStringLiteral("97.3 km/h"),
                                   QStringLiteral("3366"),       QStringLiteral("3.63"),     QStringLiteral("yes")};
        const QString text = formatCandidates(table, ReportFormat::Text);
        QCOMPARE(textRow(text, QStringLiteral("P195/60R15")), expected);
        QCOMPARE(textRow(text, QStringLiteral("Size")).first(), QStringLiteral("Size"));
        QVERIFY(text.startsWith(QLatin1String("Original:  P205/55R16\n")));
        QVERIFY(text.contains(QLatin1String("Final drive 3.73")));

        const QStringList csv = formatCandidates(table, ReportFormat::Csv).split(QStringLiteral("\r\n"),
                                                                                Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 4);  // the header, the original and two candidates
        // A field with an inch mark is quoted, the mark doubled.
        QCOMPARE(csv.at(2), QStringLiteral("P195/60R15,\"24.21\"\"\",-2.7%,\"7.91\"\"\",58.4 mph,97.3 km/h,3366,3.63,yes"));
        QVERIFY(csv.at(0).startsWith(QLatin1String("Size,Diameter,Change,Section width,")));

        const QString markdown = formatCandidates(table, ReportFormat::Markdown);
        QVERIFY(markdown.contains(QLatin1String("| Size | Diameter | Change |")));
        QVERIFY(markdown.contains(QLatin1String("| P195/60R15 | 24.21\" | -2.7% |")));
    }

    // In metric the same pair (P205/55R16, 631.9 mm, to P195/60R15, 615 mm,
    // through 3.73) reads in millimetres and km/h first: diameters 632 and 615
    // mm, section widths 214 and 201 mm, the true speed at 100 km/h (97.3 km/h)
    // before the one at 60 mph (58.4 mph), and the engine speed at a true
    // 100 km/h = 62.137 mph: 3366.5 x 62.137 / 65 = 3218.2 rpm, and the
    // original's, turning slower on its larger diameter, 3218.2 x 615 / 631.9 =
    // 3132.1 rpm.
    void metricRow()
    {
        CandidatesInput in = input(QStringLiteral("P205/55R16"), {QStringLiteral("P195/60R15")}, 3.73);
        in.units = UnitSystem::Metric;
        const CandidatesTable table = computeCandidates(in, data());
        QStringList headers;
        for (CandidateColumn column : candidateColumns(table))
            headers << candidateColumnHeader(column, table.units);
        QCOMPARE(headers, (QStringList{QStringLiteral("Size"), QStringLiteral("Diameter"), QStringLiteral("Change"),
                                       QStringLiteral("Section width"), QStringLiteral("At 100 km/h"),
                                       QStringLiteral("At 60 mph"), QStringLiteral("rpm at 100 km/h"),
                                       QStringLiteral("Restoring ratio"), QStringLiteral("Passes")}));
        const QString text = formatCandidates(table, ReportFormat::Text);
        QCOMPARE(textRow(text, QStringLiteral("P195/60R15")),
                 (QStringList{QStringLiteral("P195/60R15"), QStringLiteral("615 mm"), QStringLiteral("-2.7%"),
                              QStringLiteral("201 mm"), QStringLiteral("97.3 km/h"), QStringLiteral("58.4 mph"),
                              QStringLiteral("3218"), QStringLiteral("3.63"), QStringLiteral("yes")}));
        QCOMPARE(textRow(text, QStringLiteral("P205/55R16")).mid(0, 6),
                 (QStringList{QStringLiteral("P205/55R16"), QStringLiteral("632 mm"), QStringLiteral("214 mm"),
                              QStringLiteral("100 km/h"), QStringLiteral("60 mph"), QStringLiteral("3132")}));
        // Sorting by the engine speed follows the figure shown.
        QVERIFY(near(candidateSortValue(table, 1, CandidateColumn::EngineAt65Mph), 3218.2, 0.3));
        // The JSON keeps its keys and figures in every unit system.
        const QJsonObject row = candidatesJson(table).value(QStringLiteral("candidates")).toArray().at(0).toObject();
        QVERIFY(near(row.value(QStringLiteral("rpm_at_65")).toDouble(), 3366.5, 0.2));
    }

    // A German reader gets decimal commas in the text table; the CSV's numbers
    // stay plain, its headers the reader's.
    void germanNumbers()
    {
        setReaderNumberStyle(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        const CandidatesTable table
            = computeCandidates(input(QStringLiteral("P205/55R16"), {QStringLiteral("P195/60R15")}, 3.73), data());
        QCOMPARE(textRow(formatCandidates(table, ReportFormat::Text), QStringLiteral("P195/60R15")),
                 (QStringList{QStringLiteral("P195/60R15"), QStringLiteral("24,21\""), QStringLiteral("-2,7%"),
                              QStringLiteral("7,91\""), QStringLiteral("58,4 mph"), QStringLiteral("97,3 km/h"),
                              QStringLiteral("3366"), QStringLiteral("3,63"), QStringLiteral("yes")}));
        const QStringList csv = formatCandidates(table, ReportFormat::Csv).split(QStringLiteral("\r\n"),
                                                                                Qt::SkipEmptyParts);
        QCOMPARE(csv.at(2), QStringLiteral("P195/60R15,\"24.21\"\"\",-2.7%,\"7.91\"\"\",58.4 mph,97.3 km/h,3366,3.63,yes"));
        QVERIFY(formatCandidates(table, ReportFormat::Text).contains(QLatin1String("Final drive 3,73, top gear 1,00.")));
    }

    // A column sorts by its figure; the original's row is the table's first.
    void sortValues()
    {
        const CandidatesTable table = computeCandidates(
            input(QStringLiteral("P205/55R16"), {QStringLiteral("LT285/75R16"), QStringLiteral("P195/60R15")}), data());
        QCOMPARE(candidateTableRowCount(table), 3);
        QCOMPARE(candidateCell(table, 0, CandidateColumn::Size), QStringLiteral("P205/55R16"));
        QVERIFY(candidateSortValue(table, 2, CandidateColumn::Change)
                < candidateSortValue(table, 1, CandidateColumn::Change));
        QCOMPARE(candidateSortValue(table, 1, CandidateColumn::Diameter), 833.9f);
        QCOMPARE(candidateSortValue(table, 2, CandidateColumn::ActualAt60Mph), table.rows.at(1).actualMphAt60);
    }
};

QTEST_GUILESS_MAIN(TestCandidates)
#include "tst_candidates.moc"
