// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a user runs it: the built program in its own process,
// with no display at all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset),
// its output, error messages and exit statuses; and the window started where
// there is no display to open it on.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program once per check and compares its exit status, standard output and standard
// error, in full or by excerpts. The test slots build an argument list with args(), hand it to
// rimwise() and judge the Run that comes back; slots with a _data() partner do so once per table
// row. Expected figures come from stored files, from workings by hand or from a second run that
// must agree. The slots share no state: those that need files write them into a temporary folder
// of their own before the run.
struct Run
{
    // Stays -1 when the program could not be started, ran out of time or crashed. A normal exit
    // gives 0 to 255, so -1 matches no status a test expects and the first status check fails.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program through env(1) with every display variable unset, plus the
// given variables.
Run runProgram(const QString &program, const QStringList &arguments, const QStringList &variables = {})
{
    // Being local, the process ends with this function: on the early return after a timeout,
    // QProcess's destructor kills the child and waits for it, so a hanging run leaves nothing
    // behind for the next test.
    QProcess process;
    QStringList envArguments{QStringLiteral("-u"), QStringLiteral("DISPLAY"), QStringLiteral("-u"),
                             QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("-u"), QStringLiteral("QT_QPA_PLATFORM")};
    // env reads its own options first, then NAME=VALUE pairs, then the program and its arguments,
    // so this order matters. A pair given in variables is set after the unsetting: with
    // DISPLAY=:97 the inherited DISPLAY is removed and :97 put in its place. The rest of the
    // test's environment reaches the program as it is.
    envArguments << variables << program << arguments;
    process.start(QStringLiteral("env"), envArguments);
    Run run;
    // Waiting also collects what the child writes to both pipes, so a long output cannot fill a
    // pipe and stall it. env replaces itself with the program, so the status read below is the
    // program's own; if env cannot run it, env's 126 or 127 arrives instead, which no test
    // expects.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// RIMWISE_PROGRAM must be defined by the build as a string literal, since QStringLiteral takes
// nothing else. The variables are NAME=VALUE strings for env, added to the environment and not
// replacing it.
Run rimwise(const QStringList &arguments, const QStringList &variables = {})
{
    return runProgram(QStringLiteral(RIMWISE_PROGRAM), arguments, variables);
}

// The file is opened without text mode, so its line ends come through as they are and the CSV's
// carriage returns count in the comparison. An unreadable file ends the whole test program:
// QVERIFY returns without a value and cannot be used in a function that returns one.
QByteArray expected(const char *name)
{
    QFile file(QStringLiteral(RIMWISE_CLI_EXPECTED "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the expected output %s", name);
    return file.readAll();
}

// An empty string in the list stays an argument of its own, which the rows and calls with an empty
// --ratio or --sizing value rely on. An empty list gives no arguments.
QStringList args(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *item : list)
        result << QString::fromUtf8(item);
    return result;
}

// A copy of the program in a folder of its own, with the given sizing.txt
// (none when content is null).
bool programCopy(const QTemporaryDir &folder, const QByteArray &sizing, QString *program)
{
    *program = folder.filePath(QStringLiteral("rimwise"));
    // QFile::copy refuses to overwrite, so the folder must not hold a copy already; it carries the
    // permissions over, which keeps the copy executable.
    if (!QFile::copy(QStringLiteral(RIMWISE_PROGRAM), *program))
        return false;
    // Null and empty differ here: QByteArray() leaves the folder without a sizing.txt, while
    // QByteArray("") would get past this line and create an empty one.
    if (sizing.isNull())
        return true;
    QFile file(folder.filePath(QStringLiteral("sizing.txt")));
    // The file is closed when it goes out of scope on return, so its content is on disk before the
    // caller starts the program.
    return file.open(QIODevice::WriteOnly) && file.write(sizing) == sizing.size();
}

} // namespace

// Qt Test runs each private slot as a test, apart from those ending in _data, which fill the table
// for the slot of the same name. A failed QCOMPARE or QVERIFY returns from the slot, so the checks
// below it are not made in that run; this is why the status comes first and the figures after it.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // The stored files fix the output to the byte, line ends included. metricUnits() compares the
    // same two files with an explicit --units imperial, so a wanted change of wording means new
    // files and affects both tests.
    void compareCsvAndText()
    {
        Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.csv"));

        // Spelled another way, and text by default.
        run = rimwise(args({"compare", "p 195/60 r15", "195/55R16", "--format", "csv"}));
        // Just the status counts here: the second size is 195/55R16 and not P205/55R16, so the
        // output is not that of the stored file. What is tested is that lower case and spaces
        // inside a size are accepted.
        QCOMPARE(run.status, 0);
        run = rimwise(args({"compare", "195/60R15", "P205/55-16"}));
        QCOMPARE(run.status, 0);
        // The stored text is the one for P195/60R15 and P205/55R16, so 195/60R15 must be taken as
        // the P size and the dash in P205/55-16 as R, and the output must show the full names.
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.txt"));
    }

    // Reads the output as JSON and checks it by key, so the order and layout of the keys are free.
    // A key that is absent reads as an empty text or 0 and fails its check. The tolerance of 0.02
    // rpm leaves room for the working itself: 0.00123330 is rounded to six digits, which alone can
    // move 3276.45 by about 0.013.
    void compareJson()
    {
        const Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "json", "--ratio", "3.73"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The numbers the window shows for the pair, worked by hand: 615 and 631.9 mm,
        // 24.21" and 24.88", +2.7 %, 67 mph at 65 indicated.
        const QJsonObject original = json.value(QStringLiteral("original")).toObject();
        const QJsonObject newer = json.value(QStringLiteral("new")).toObject();
        QCOMPARE(original.value(QStringLiteral("size")).toString(), QStringLiteral("P195/60R15"));
        // From the size name: 2 x 195 x 0.60 + 15 x 25.4 = 234 + 381 = 615 mm, and for the new
        // size 2 x 205 x 0.55 + 16 x 25.4 = 225.5 + 406.4 = 631.9 mm.
        QCOMPARE(original.value(QStringLiteral("diameter_mm")).toDouble(), 615.0);
        QCOMPARE(newer.value(QStringLiteral("size")).toString(), QStringLiteral("P205/55R16"));
        QCOMPARE(newer.value(QStringLiteral("diameter_mm")).toDouble(), 631.9);
        QCOMPARE(newer.value(QStringLiteral("section_width_mm")).toDouble(), 214.0);
        // The table holds finished texts, unlike the numbers under "original" and "new". Its first
        // row is label, original, new, change and clearance: 615 / 25.4 = 24.21, 631.9 / 25.4 =
        // 24.88, 16.9 / 615 = 2.7 %, and half of 16.9 mm is 8.45 mm or 0.33 inch.
        const QJsonArray diameter = json.value(QStringLiteral("table")).toArray().at(0).toArray();
        QCOMPARE(diameter.toVariantList(),
                 QVariantList({QStringLiteral("Tire Diameter"), QStringLiteral("24.21\""), QStringLiteral("24.88\""),
                               QStringLiteral("+2.7%"), QStringLiteral("0.33\"")}));
        // 65 x 631.9 / 615 = 66.79, given as a whole mph. The unrounded speed has a key of its
        // own, true_mph, which candidatesAsSeparatePairs() uses.
        QCOMPARE(json.value(QStringLiteral("speed")).toObject().value(QStringLiteral("actual_mph")).toInt(), 67);
        // 3.73 x 631.9 / 615
        QVERIFY(std::abs(json.value(QStringLiteral("engine")).toObject().value(QStringLiteral("restoring_ratio")).toDouble()
                         - 3.83250) < 1e-5);
        // 65 mph on 631.9 mm through 3.73: 65 / 0.00123330 / 60 x 3.73 = 3276.45 rpm.
        QVERIFY(std::abs(json.value(QStringLiteral("engine")).toObject().value(QStringLiteral("new_rpm_same_road_speed"))
                             .toDouble() - 3276.45) < 0.02);
        // The loaded estimate: 1,609,344 / (pi x 615 x 0.97) = 858.72 a mile, 1,000,000 / (pi x 631.9 x 0.97)
        // = 519.31 a kilometre.
        QVERIFY(std::abs(original.value(QStringLiteral("loaded_revs_per_mile")).toDouble() - 858.72) < 0.01);
        QVERIFY(std::abs(newer.value(QStringLiteral("loaded_revs_per_km")).toDouble() - 519.31) < 0.01);
    }

    // --units metric, with the figures worked in compareJson: 615 and 631.9 mm
    // (632), section widths 201 and 214 mm, tread widths 201 x 0.90 = 180.9
    // (181) and 214 x 0.95 = 203.3 (203) mm, +22.4 mm; section heights shown
    // less 12.7 mm, 104.3 and 100.05 mm, -4.25 mm; clearances 16.9 / 2 = 8.45
    // and 13 / 2 = 6.5 mm; 65 and 67 mph are 104.6 and 107.8 km/h.
    void metricUnits()
    {
        const QStringList pair = args({"compare", "P195/60R15", "P205/55R16"});
        Run run = rimwise(pair + args({"--units", "metric"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        // The block is matched with its spaces, so the column widths are tested too. Clearances
        // come from unrounded sizes: 8.45 shows as 8, where the shown 632 - 615 would give 8.5 and
        // round up to 9, as 6.5 rounds up to 7 in the next row.
        QVERIFY2(run.out.contains("                 ORIGINAL SIZE   NEW SIZE   CHANGE   EXTRA CLEARANCE EACH SIDE\n"
                                  "Tire Diameter    615 mm          632 mm     +2.7%    8 mm\n"
                                  "Section Width    201 mm          214 mm     +6.5%    7 mm\n"
                                  "Tread Width      181 mm          203 mm     +22 mm\n"
                                  "Section Height   104 mm          100 mm     -4 mm\n"),
                 run.out.constData());
        // The km/h follow the whole mph: 67 x 1.609344 = 107.8, shown as 108. Converting the
        // unrounded 66.79 mph would give 107.48 and show 107.
        QVERIFY(run.out.contains("While the speedometer shows 105 km/h / 65 mph, the actual speed on P205/55R16 is "
                                 "108 km/h / 67 mph.\n"));
        // 24.21 is the original diameter in inches; finding it would mean that an inch figure is
        // still printed in the metric text.
        QVERIFY(!run.out.contains("24.21"));

        run = rimwise(pair + args({"--units", "metric", "--format", "csv"}));
        QCOMPARE(run.status, 0);
        // In this CSV the unit stands in the cell beside the number, and records end in a carriage
        // return and a new line. With --plain, tested in comparePlainCsv(), the unit moves to the
        // header.
        QVERIFY(run.out.contains("Tire Diameter,615 mm,632 mm,+2.7%,8 mm\r\n"));
        QVERIFY(run.out.contains("Speed (km/h),105,108,,\r\n"));

        // Imperial, given or not, is the output as it has always been.
        run = rimwise(pair + args({"--units", "imperial"}));
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.txt"));
        // The capital letter is deliberate: the value must be taken whatever the case of its first
        // letter.
        run = rimwise(pair + args({"--units", "Imperial", "--format", "csv"}));
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.csv"));

        // The JSON and the plain CSV are the same in either units.
        for (const QStringList &format : {args({"--format", "json", "--ratio", "3.73"}), args({"--format", "csv", "--plain"})}) {
            // Two runs are held against each other, so this tests sameness alone, whatever the
            // figures are. That the figures themselves are right is tested in compareJson() and
            // comparePlainCsv().
            const Run imperial = rimwise(pair + format);
            const Run metric = rimwise(pair + format + args({"--units", "metric"}));
            QCOMPARE(metric.status, 0);
            QCOMPARE(metric.out, imperial.out);
        }

        // The finder: 175/60R16 is 616.4 mm, +0.23 %, 177 mm wide (6.97"), and at
        // 100 km/h indicated runs 100 x 616.4 / 615 = 100.23 km/h.
        run = rimwise(args({"equivalents", "195/60R15", "--rim", "16", "--kind", "metric", "--within", "0.3",
                            "--units", "metric"}));
        QCOMPARE(run.status, 0);
        // The heading names the original in both units, with millimetres first under metric. The
        // imperial heading, seen in German in languagesAndNumbers(), puts the inches first.
        QVERIFY2(run.out.contains("of P195/60R15 (615.0 mm, 24.21\")"), run.out.constData());
        QVERIFY2(run.out.contains("Size        Diameter   Change   Section width   At 100 km/h indicated\n"
                                  "175/60R16   616 mm     +0.23%   177 mm          100.2 km/h\n"),
                 run.out.constData());
        // The help names both settings.
        run = rimwise(args({"--help"}));
        for (const char *part : {"--units UNITS", "--lang LANGUAGE", "de, es, fr or en"})
            QVERIFY2(run.out.contains(part), part);
        // Its CSV is plain, the same in either units.
        const QStringList csv = args({"equivalents", "195/60R15", "--rim", "16", "--format", "csv"});
        // No --units is given for the second run, so the metric setting must leave this CSV as it
        // is by default. otherCommands() checks the content of such a CSV.
        QCOMPARE(rimwise(csv + args({"--units", "metric"})).out, rimwise(csv).out);
    }

    // --lang de: the text output in the German number style; the JSON and the
    // CSV's figures the same in every language, by --lang or by LANGUAGE.
    void languagesAndNumbers()
    {
        const QStringList pair = args({"compare", "P195/60R15", "P205/55R16", "--ratio", "3.73"});
        Run run = rimwise(pair + args({"--lang", "de"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        // The less obvious figures: -0,17" is the section height's change of -4.25 mm; 1932,1 mm
        // is the circumference, pi x 615; 833,0 is 1,609,344 / 1932.08 turns a mile; 3,83 is the
        // restoring ratio 3.73 x 631.9 / 615.
        for (const char *figure : {"24,21\"", "+2,7%", "-0,17\"", "1932,1 mm", "833,0", "3,73", "3,83"})
            QVERIFY2(run.out.contains(figure), figure);
        QVERIFY(!run.out.contains("24.21"));
        // A German reader may give the ratio with a decimal comma; an English one may not.
        const QStringList sizes = args({"compare", "P195/60R15", "P205/55R16"});
        // The pair above gave the ratio as 3.73 and this run gives 3,73, both with --lang de.
        // Equal output means that the point is still read in German and that the comma means the
        // same number.
        QCOMPARE(rimwise(sizes + args({"--ratio", "3,73", "--lang", "de"})).out, run.out);
        const Run englishComma = rimwise(sizes + args({"--ratio", "3,73"}));
        // Without --lang de the comma is a usage error and not read as 3 or 373. The two messages
        // also show that the example number in an error follows the language: 3.73 in English,
        // 3,73 in German.
        QCOMPARE(englishComma.status, 2);
        QVERIFY2(englishComma.err.contains("such as 3.73"), englishComma.err.constData());
        const Run germanError = rimwise(sizes + args({"--ratio", "x", "--lang", "de"}));
        QCOMPARE(germanError.status, 2);
        QVERIFY2(germanError.err.contains("etwa 3,73"), germanError.err.constData());
        run = rimwise(pair + args({"--format", "markdown", "--lang=fr"}));
        QVERIFY(run.out.contains("| 24,21\" | 24,88\" |"));

        const QStringList json = pair + args({"--format", "json"});
        const Run english = rimwise(json);
        QCOMPARE(english.status, 0);
        for (const char *language : {"de", "es", "fr"}) {
            // The JSON must be equal to the byte, words included. Its numbers need a decimal point
            // to stay valid JSON, since a comma separates values there. The next line sets the
            // language through the environment instead of the option, and must change as little.
            QCOMPARE(rimwise(json + args({"--lang", language})).out, english.out);
            QCOMPARE(rimwise(json, {QStringLiteral("LANGUAGE=") + QLatin1String(language)}).out, english.out);
        }
        const QStringList plain = pair + args({"--format", "csv", "--plain"});
        QCOMPARE(rimwise(plain + args({"--lang", "de"})).out, rimwise(plain).out);

        run = rimwise(pair + args({"--format", "csv", "--lang", "de"}));
        // An inch mark is also the CSV quote character, so 24.21" is written in quotes with the
        // mark doubled. The match begins at the comma after the first field, which leaves the
        // row's label free to be German while the figures keep their points.
        QVERIFY(run.out.contains(",\"24.21\"\"\",\"24.88\"\"\",+2.7%,"));
        QVERIFY(run.out.contains(",1932.1,1985.2,,\r\n"));

        const QStringList finder = args({"equivalents", "195/60R15", "--rim", "16", "--within", "0.3", "--kind", "metric"});
        // In the expected heading the literal is broken after \x9F on purpose: the e that follows
        // is a hexadecimal digit and would be read as part of the escape. The compiler joins the
        // two pieces again.
        run = rimwise(finder + args({"--lang", "de"}));
        // German words and numbers: "within 0.3 % of the overall diameter".
        QVERIFY2(run.out.contains("innerhalb 0,3 % vom Au\xC3\x9F" "endurchmesser von P195/60R15 (24,21\", 615,0 mm)"),
                 run.out.constData());
        // 616.4 / 25.4 = 24.27, the diameter of 175/60R16, so the rows of the table use the
        // decimal comma as well as the heading.
        QVERIFY(run.out.contains("24,27\""));
        for (const char *format : {"json", "csv"}) {
            QCOMPARE(rimwise(finder + args({"--format", format, "--lang", "es"})).out,
                     rimwise(finder + args({"--format", format})).out);
        }
        // The candidates table's JSON as well.
        const QStringList candidates = args({"compare", "P195/60R15", "P205/55R16", "P215/60R15", "--format", "json"});
        QCOMPARE(rimwise(candidates + args({"--lang", "de"})).out, rimwise(candidates).out);
    }

    // Every gear for LT265/70R17 (802.8 mm) against 35x12.50R17LT (889 mm) on
    // 3.73 with a 2.72 low range, worked by hand: rpm = mph x 1,609,344 /
    // (pi x diameter) / 60 x gear x final drive, at the true road speed on each
    // tire; road speed the inverse.
    void compareGearsJson()
    {
        // The gear ratios are one argument with spaces between them. compareGearsWithANewRatio()
        // gives the same list with commas, so both separators are covered.
        const Run run = rimwise(args({"compare", "LT265/70R17", "35x12.50R17LT", "--ratio", "3.73", "--gears",
                                      "4.17 2.34 1.52 1.14 0.87 0.69", "--low-range", "2.72", "--format", "json"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QJsonArray gears = json.value(QStringLiteral("gears")).toArray();
        QCOMPARE(gears.size(), 6);
        // Gears are counted from 1 and the array from 0, hence gear - 1. The speed and engine
        // speed are text keys, such as "70", because JSON keys are texts. A wrong key at any step
        // gives an empty object and in the end 0, so the comparison fails without a crash.
        const auto figure = [&](int gear, const char *table, const char *at, const char *side) {
            return gears.at(gear - 1).toObject().value(QLatin1String(table)).toObject().value(QLatin1String(at))
                .toObject().value(QLatin1String(side)).toDouble();
        };
        QCOMPARE(gears.at(0).toObject().value(QStringLiteral("gear")).toInt(), 1);
        QCOMPARE(gears.at(0).toObject().value(QStringLiteral("ratio")).toDouble(), 4.17);
        QCOMPARE(gears.at(5).toObject().value(QStringLiteral("ratio")).toDouble(), 0.69);
        // Traced for sixth gear: 70 mph is 70 x 1,609,344 / (pi x 802.8) / 60 = 744.45 wheel turns
        // a minute, and times 0.69 x 3.73 = 2.5737 that is 1916.0 rpm. The 889 mm tire turns 802.8
        // / 889 as fast, which gives 1730.2.
        QVERIFY(std::abs(figure(6, "rpm_at_mph", "70", "original") - 1916.0038) < 0.001);
        QVERIFY(std::abs(figure(6, "rpm_at_mph", "70", "new") - 1730.2225) < 0.001);
        // The low range does not enter the gear table: 4962.57 rpm is first gear with 4.17 x 3.73
        // = 15.5541. With the 2.72 as well it would be about 13,498 rpm.
        QVERIFY(std::abs(figure(1, "rpm_at_mph", "30", "original") - 4962.5688) < 0.001);
        QVERIFY(std::abs(figure(4, "rpm_at_mph", "50", "new") - 2041.8775) < 0.001);
        // The way back at sixth gear: 2000 rpm / 2.5737 = 777.1 wheel turns a minute, which on
        // 802.8 mm tires is 73.07 mph.
        QVERIFY(std::abs(figure(6, "mph_at_rpm", "2000", "original") - 73.0687) < 0.0001);
        QVERIFY(std::abs(figure(1, "mph_at_rpm", "3000", "new") - 20.0831) < 0.0001);
        // 4.17 x 2.72 x 3.73 = 42.3072; x 802.8 / 889 = 38.2049.
        const QJsonObject crawl = json.value(QStringLiteral("crawl_ratio")).toObject();
        // The original's ratio is a product that can be written out in full, 42.307152, so the
        // check is tight. The new one is a quotient worked to four decimals and gets the matching
        // tolerance.
        QVERIFY(std::abs(crawl.value(QStringLiteral("original")).toDouble() - 42.307152) < 1e-6);
        QVERIFY(std::abs(crawl.value(QStringLiteral("new")).toDouble() - 38.2049) < 0.0001);
    }

    // The new tires go through --new-ratio; without a low range it is 1.
    void compareGearsWithANewRatio()
    {
        const Run run = rimwise(args({"compare", "LT265/70R17", "35x12.50R17LT", "--ratio", "3.73", "--new-ratio",
                                      "4.10", "--gears", "4.17,2.34,1.52,1.14,0.87,0.69", "--format", "json"}));
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QJsonObject sixth70 = json.value(QStringLiteral("gears")).toArray().at(5).toObject()
                                        .value(QStringLiteral("rpm_at_mph")).toObject().value(QStringLiteral("70"))
                                        .toObject();
        // 70 x 1,609,344 / (pi x 889) / 60 x 0.69 x 4.10 = 1901.8532.
        QVERIFY(std::abs(sixth70.value(QStringLiteral("new")).toDouble() - 1901.8532) < 0.001);
        // Same value as in compareGearsJson(): --new-ratio must leave the original's side on 3.73.
        QVERIFY(std::abs(sixth70.value(QStringLiteral("original")).toDouble() - 1916.0038) < 0.001);
        // 4.17 x 3.73 = 15.5541; 4.17 x 4.10 x 802.8 / 889 = 15.4393.
        const QJsonObject crawl = json.value(QStringLiteral("crawl_ratio")).toObject();
        QVERIFY(std::abs(crawl.value(QStringLiteral("original")).toDouble() - 15.5541) < 1e-6);
        QVERIFY(std::abs(crawl.value(QStringLiteral("new")).toDouble() - 15.4393) < 0.0001);
        // The default is written out as 1 and not left out, so a reader of the JSON need not know
        // it.
        QCOMPARE(crawl.value(QStringLiteral("low_range")).toDouble(), 1.0);
        // Without --gears there are no gear figures.
        const Run plain = rimwise(args({"compare", "LT265/70R17", "35x12.50R17LT", "--ratio", "3.73", "--format",
                                        "json"}));
        // The key must be absent altogether; an empty list of gears would fail here too.
        QVERIFY(!QJsonDocument::fromJson(plain.out).object().contains(QStringLiteral("gears")));
    }

    // The other formats carry the same figures as a table.
    void compareGearsTables_data()
    {
        // Each row names a format and the pieces that must all occur in its output, in no fixed
        // order.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArrayList>("holds");
        // Each cell is original / new, at 30, 50 and 70 mph from left to right: 1916.0 x 30 / 70 =
        // 821 and 1916.0 x 50 / 70 = 1,369. The bytes \xc3\x97 are the multiplication sign in
        // UTF-8.
        QTest::newRow("text") << QStringLiteral("text")
                              << QByteArrayList{"6th    0.69    821 / 742       1,369 / 1,236   1,916 / 1,730",
                                                "Crawl ratio (first gear \xc3\x97 low range 2.72 \xc3\x97 final drive): "
                                                "42.31 on the original tires, 38.20 on the new"};
        QTest::newRow("markdown") << QStringLiteral("markdown") << QByteArrayList{"| 6th | 0.69 | 821 / 742 |", "(-9.7%)"};
        // Engine speeds have no thousands comma here, 1916 and not 1,916 as in the text, since a
        // comma separates the CSV's fields. The change of the crawl ratio is 802.8 / 889 - 1 =
        // -9.7 %, whatever the gears.
        QTest::newRow("csv") << QStringLiteral("csv")
                             << QByteArrayList{"Gear 6 (0.69) rpm at 70 mph,1916,1730,,\r\n",
                                               "Gear 1 (4.17) mph at 3000 rpm,18.1,20.1,,\r\n",
                                               "Crawl ratio,42.31,38.20,-9.7%,"};
    }

    void compareGearsTables()
    {
        QFETCH(QString, format);
        QFETCH(QByteArrayList, holds);
        // The command is the one of compareGearsJson() apart from the format, so the figures in
        // the rows are roundings of those checked there.
        const Run run = rimwise(QStringList{QStringLiteral("compare"), QStringLiteral("LT265/70R17"),
                                            QStringLiteral("35x12.50R17LT"), QStringLiteral("--ratio"),
                                            QStringLiteral("3.73"), QStringLiteral("--gears"),
                                            QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"),
                                            QStringLiteral("--low-range"), QStringLiteral("2.72"),
                                            QStringLiteral("--format"), format});
        QCOMPARE(run.status, 0);
        for (const QByteArray &part : holds)
            QVERIFY2(run.out.contains(part), part.constData());
    }

    // The fitment of P215/60R16 on 6.5x16 +45 against P235/55R17 on 7.5x17 +40,
    // worked by hand: measuring rims 215 / 25.4 x 0.75 = 6.35 -> 6.5 and
    // 235 / 25.4 x 0.80 = 7.40 -> 7.5 in; backspacing 3.75 + 45 / 25.4 = 5.5217
    // and 4.25 + 40 / 25.4 = 5.8248 in; on their measuring rims the tires are
    // 221 and 245 mm wide (the shipped table), so the inner sidewalls lie at
    // 45 + 110.5 = 155.5 and 40 + 122.5 = 162.5 mm, the outer ones at 65.5 and
    // 82.5 mm: 7 mm closer to the suspension, 17 mm further out, the track
    // 10 mm wider.
    void compareWithWheels()
    {
        // The two wheels are written in opposite orders, 6.5Jx16 with the width first and 17x7.5
        // with the diameter first. The rim_width_in and rim_diameter_in checks below make sure
        // that 17 is read as the diameter and 7.5 as the width.
        const Run run = rimwise(args({"compare", "P215/60R16", "P235/55R17", "--wheel", "6.5Jx16 ET45", "--new-wheel",
                                      "17x7.5+40", "--format", "json"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        const QJsonObject fitment = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("fitment")).toObject();
        const QJsonObject original = fitment.value(QStringLiteral("original")).toObject();
        const QJsonObject newer = fitment.value(QStringLiteral("new")).toObject();
        const QJsonObject change = fitment.value(QStringLiteral("change")).toObject();
        QCOMPARE(original.value(QStringLiteral("measuring_rim_in")).toDouble(), 6.5);
        QCOMPARE(newer.value(QStringLiteral("measuring_rim_in")).toDouble(), 7.5);
        QCOMPARE(newer.value(QStringLiteral("rim_width_in")).toDouble(), 7.5);
        QCOMPARE(newer.value(QStringLiteral("rim_diameter_in")).toDouble(), 17.0);
        // The 3.75 and 4.25 inches in the working are half the rim width plus half an inch: 6.5 /
        // 2 + 0.5 and 7.5 / 2 + 0.5. The offset in millimetres is turned into inches and added.
        QVERIFY(std::abs(original.value(QStringLiteral("backspacing_in")).toDouble() - 5.5217) < 1e-4);
        QVERIFY(std::abs(newer.value(QStringLiteral("backspacing_in")).toDouble() - 5.8248) < 1e-4);
        QVERIFY(std::abs(original.value(QStringLiteral("inner_sidewall_mm")).toDouble() - 155.5) < 1e-9);
        QVERIFY(std::abs(newer.value(QStringLiteral("outer_sidewall_mm")).toDouble() - 82.5) < 1e-9);
        // Differences are new minus original, and a positive one means further towards that side:
        // 162.5 - 155.5 = 7 inwards and 82.5 - 65.5 = 17 outwards. A wider tire on a smaller
        // offset can grow both ways at once, as here.
        QVERIFY(std::abs(change.value(QStringLiteral("inner_mm")).toDouble() - 7) < 1e-9);
        QVERIFY(std::abs(change.value(QStringLiteral("outer_mm")).toDouble() - 17) < 1e-9);
        // The offset falls from 45 to 40 mm. That moves both wheels of an axle out by 5 mm, so the
        // track grows by 2 x 5 = 10, while the scrub radius below changes by the 5 of one wheel.
        QVERIFY(std::abs(change.value(QStringLiteral("track_mm")).toDouble() - 10) < 1e-9);
        QVERIFY(std::abs(change.value(QStringLiteral("scrub_radius_mm")).toDouble() - 5) < 1e-9);

        // One wheel for both tires of the same rim diameter; text by default.
        const Run text = rimwise(args({"compare", "P215/60R16", "P235/60R16", "--wheel", "16x7 +35"}));
        QCOMPARE(text.status, 0);
        // Given as 16x7 +35, the wheel is printed with its width first, so the output uses one
        // form whichever way it was typed.
        QVERIFY2(text.out.contains("7x16 +35"), text.out.constData());
        QVERIFY(text.out.contains("Closer to the suspension by"));
        // Without --wheel, no fitment.
        const Run none = rimwise(args({"compare", "P215/60R16", "P235/55R17", "--format", "json"}));
        QVERIFY(!QJsonDocument::fromJson(none.out).object().contains(QStringLiteral("fitment")));
    }

    // A final drive of 10, beyond any usual axle, is taken as it is: 615 mm is
    // 0.00120031 miles a turn (pi as 3.141, single precision as the tachometers),
    // so 65 mph is 65 / 0.00120031 / 60 x 10 = 9,025.4 rpm; 631.9 mm is 0.00123330
    // miles a turn, 67 / 0.00123330 / 60 x 10 = 9,054.3 rpm; 10 x 631.9 / 615 =
    // 10.27 restores the original engine speed.
    void compareWithARatioOfTen()
    {
        const Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--ratio", "10"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        // The excerpt is two whole paragraphs with their new lines, so a change in their wording
        // or order has to be made here too. Two engine speeds for the new size are right: 9054
        // belongs to the rounded 67 mph, 8784 to a true 65 mph.
        QVERIFY2(run.out.contains("Engine speed while the speedometer shows 65 mph: 9025 rpm on P195/60R15 with a "
                                  "10.00 final drive, 9054 rpm on P205/55R16 (actual 67 mph) with 10.00. A final "
                                  "drive of 10.27 restores the original engine speed at the same road speed.\n"
                                  // At the same road speed, 65 mph, on 631.9 mm: 65 / 0.00123330 / 60 x 10
                                  // = 8,784.0 rpm.
                                  "At the same road speed, 65 mph, the engine turns 8784 rpm on P205/55R16 with "
                                  "10.00, against 9025 rpm on P195/60R15; the 9054 rpm above is what the new "
                                  "tachometer shows, at the actual speed rounded to a whole mph.\n"),
                 run.out.constData());
    }

    // Plain numbers for a spreadsheet: the unit in each column's header. The
    // figures are those worked in compareJson; 3.73 gives 3366 and 3377 rpm on the
    // tachometers and 65 / 0.00123330 / 60 x 3.73 = 3276 rpm at the same road speed.
    void comparePlainCsv()
    {
        const Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv", "--plain", "--ratio",
                                      "3.73"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        const QList<QByteArray> records = run.out.split('\n');
        // Header, original and new make three records; the fourth piece is the empty one after the
        // last new line. Splitting at the new line leaves the carriage return on each record,
        // which is why the expected one ends in \r.
        QCOMPARE(records.size(), 4);
        QVERIFY(records.at(0).startsWith("Tire,Size,Diameter (in),Section width (in),"));
        // Bare numbers, with no inch mark, percent sign or plus, so no field needs quotes. Some of
        // them traced: 8.43 is 214 / 25.4, 6.5 and 0.26 are the width's change of 13 mm in percent
        // and half of it in inches, 835.8 is 810.7 / 0.97. The closing commas are columns that
        // stay empty in this comparison.
        QCOMPARE(records.at(2), QByteArray("new,P205/55R16,24.88,8.43,8.00,3.94,2.7,0.33,6.5,0.26,0.88,-0.17,1985.2,"
                                           "810.7,503.7,835.8,519.3,67,3.73,3377,3276,,,,,\r"));
        // The equivalents' CSV is plain already; --plain leaves it so.
        const Run equivalents = rimwise(args({"equivalents", "195/60R15", "--rim", "16", "--kind", "metric", "--within",
                                              "0.3", "--format", "csv", "--plain"}));
        QCOMPARE(equivalents.status, 0);
        QVERIFY(equivalents.out.startsWith("Size,Diameter (in),Change (%)"));
    }

    // One pass over commands and options that have no test of their own: markdown, the finder with
    // and without the sizes nobody makes, the version and the help.
    void otherCommands()
    {
        Run run = rimwise(args({"compare", "LT285/75R16 121/118S TRAC", "33x12.5-15", "--format", "markdown",
                                "--speed", "70"}));
        QCOMPARE(run.status, 0);
        // The heading gives cleaned names: 121/118S and TRAC are left out, and 33x12.5-15 becomes
        // 33x12.50R15LT. Two spaces before the new line are markdown's line break; without them
        // both names would run together in one paragraph.
        QVERIFY(run.out.startsWith("**Original:** LT285/75R16  \n**New:** 33x12.50R15LT\n"));

        // By hand: 175/60R16 is 2 x 105 + 406.4 = 616.4 mm, +0.23 %, 60 x 616.4 / 615 = 60.14 mph;
        // 345/30R16 is 2 x 103.5 + 406.4 = 613.4 mm, -0.26 %, 59.84 mph; the next on 16-inch
        // rims, 295/35R16, is -0.34 %. Nobody makes 345/30R16: only --all lists it.
        run = rimwise(args({"equivalents", "195/60R15", "--rim", "16", "--kind", "metric", "--within", "0.3",
                            "--format", "csv", "--all"}));
        QCOMPARE(run.status, 0);
        // The output is compared whole, so a third size, another order or another rounding fails.
        // In inches the sizes are 616.4 / 25.4 = 24.27 and 613.4 / 25.4 = 24.15.
        QCOMPARE(run.out, QByteArray("Size,Diameter (in),Change (%),Section width (in),Speed at 60 mph indicated (mph)\r\n"
                                     "175/60R16,24.27,+0.23,6.97,60.1\r\n"
                                     "345/30R16,24.15,-0.26,13.78,59.8\r\n"));
        run = rimwise(args({"equivalents", "195/60R15", "--rim", "16", "--kind", "metric", "--within", "0.3",
                            "--format", "csv"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("Size,Diameter (in),Change (%),Section width (in),Speed at 60 mph indicated (mph)\r\n"
                                     "175/60R16,24.27,+0.23,6.97,60.1\r\n"));
        // Combinations within 1 % of 33x12.50R15LT (838 mm) that no maker makes: 195/65R23
        // (2 x 126.75 + 584.2 = 837.7 mm), 175/80R22 (839.8 mm), 325/35R24 (837.1 mm).
        for (const bool all : {false, true}) {
            run = rimwise(args({"equivalents", "33x12.50R15LT", "--within", "1", "--format", "json"})
                          + (all ? args({"--all"}) : QStringList()));
            QCOMPARE(run.status, 0);
            const QJsonObject found = QJsonDocument::fromJson(run.out).object();
            // The JSON repeats the setting it was made with, so a saved result tells whether sizes
            // that are not made were let in.
            QCOMPARE(found.value(QStringLiteral("include_not_made")).toBool(), all);
            QStringList names;
            for (const QJsonValue &size : found.value(QStringLiteral("sizes")).toArray())
                names << size.toObject().value(QStringLiteral("size")).toString();
            // Sizes that are made must be listed in both rounds of the loop. 285/75R16 is 2 x
            // 213.75 + 406.4 = 833.9 mm, 0.5 % below the 838.2 mm of a 33-inch tire and so within
            // 1 %.
            QVERIFY(names.contains(QStringLiteral("285/75R16")));
            QVERIFY(names.contains(QStringLiteral("33x12.50R17LT")));
            QVERIFY(names.contains(QStringLiteral("33x11.50R16LT")));  // 33 in as well: 0.0 %
            // Comparing with all tests both directions in one line: the three combinations must be
            // absent in the first round and present in the second.
            for (const char *unmade : {"195/65R23", "175/80R22", "325/35R24"})
                QVERIFY2(names.contains(QLatin1String(unmade)) == all, unmade);
        }
        run = rimwise(args({"equivalents", "33x12.50R15LT", "--kind", "flotation", "--format", "json"}));
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // No --within was given, so 3 is the default, and the output names it as it would a given
        // value.
        QCOMPARE(json.value(QStringLiteral("within_percent")).toDouble(), 3.0);
        for (const QJsonValue &size : json.value(QStringLiteral("sizes")).toArray())
            QCOMPARE(size.toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("FLT"));

        run = rimwise(args({"--version"}));
        QCOMPARE(run.status, 0);
        // The version text is joined in at compile time from RIMWISE_VERSION, a string literal set
        // by the build, so a new version needs no change here.
        QCOMPARE(run.out, QByteArray("Rimwise " RIMWISE_VERSION "\n"));
        // Asked for, the help is a result and not an error: status 0, and nothing on the error
        // channel. An unknown command, in errors_data(), ends with 2 and leaves the output empty.
        for (const char *help : {"--help", "-h", "help"}) {
            run = rimwise(args({help}));
            QCOMPARE(run.status, 0);
            QCOMPARE(run.err, QByteArray());
            for (const char *part : {"rimwise compare ORIGINAL NEW", "rimwise equivalents SIZE", "Size forms",
                                     "33x12.50R15LT", "Examples:", "rimwise compare P195/60R15 P205/55R16"})
                QVERIFY2(run.out.contains(part), part);
        }
        run = rimwise(args({"compare", "--help"}));
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains("Size forms"));
    }

    // A GUI application could not even start here: a display that does not exist
    // and the X11 platform asked for. The command line never touches either.
    void noDisplayIsTouched()
    {
        // The second list holds environment variables, not arguments. runProgram() places them
        // after the unsetting, so the program does see this display and this platform.
        const Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}),
                                args({"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.csv"));
    }

    // Three new sizes in one call give, for each, the figures of its own two-size
    // call: the keys of "new", the change, the actual speed at 60 mph (the
    // two-size call's true speed at --speed 60), the engine speed at 65 mph (its
    // engine speed at the same road speed at 65) and the restoring ratio.
    void candidatesAsSeparatePairs()
    {
        // The first size is the original and the three others are the candidates; their order here
        // is the order of the "candidates" array, which the index i + 1 below depends on. The
        // third and fourth size differ in their ratings on purpose, for the load and speed check.
        const QStringList sizes{QStringLiteral("LT265/70R17 121/118S"), QStringLiteral("LT285/70R17 121/118S"),
                                QStringLiteral("LT275/70R17 114/110S"), QStringLiteral("35x12.50R17LT")};
        const Run run = rimwise(QStringList{QStringLiteral("compare")} + sizes
                                + args({"--ratio", "3.73", "--format", "json"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QJsonArray candidates = json.value(QStringLiteral("candidates")).toArray();
        QCOMPARE(candidates.size(), 3);
        QCOMPARE(json.value(QStringLiteral("original")).toObject().value(QStringLiteral("size")).toString(),
                 QStringLiteral("LT265/70R17"));
        for (int i = 0; i < 3; ++i) {
            const QJsonObject candidate = candidates.at(i).toObject();
            // Runs the two-size comparison of the original with candidate i at the given speed. A
            // failed call ends the test program, as QCOMPARE cannot be used in a lambda that
            // returns a value.
            const auto pair = [&](const char *speed) {
                const Run two = rimwise(args({"compare"}) << sizes.at(0) << sizes.at(i + 1)
                                        << args({"--ratio", "3.73", "--format", "json", "--speed", speed}));
                if (two.status != 0)
                    qFatal("the two-size call failed: %s", two.err.constData());
                return QJsonDocument::fromJson(two.out).object();
            };
            // Two calls are needed for one candidate, because its road speed is given for 60 mph
            // and its engine speed for 65.
            const QJsonObject at60 = pair("60");
            const QJsonObject at65 = pair("65");
            const QJsonObject newer = at60.value(QStringLiteral("new")).toObject();
            // Goes through the keys of the two-size call, so a key added to "new" there must also
            // appear in the candidate, with the same value. The candidate may have more keys, such
            // as change_percent.
            for (auto it = newer.begin(); it != newer.end(); ++it)
                QCOMPARE(candidate.value(it.key()), it.value());
            QCOMPARE(candidate.value(QStringLiteral("change_percent")),
                     at60.value(QStringLiteral("change")).toObject().value(QStringLiteral("diameter_percent")));
            // Compared with true_mph, the unrounded speed; actual_mph is a whole number and would
            // not match 62.093.
            QCOMPARE(candidate.value(QStringLiteral("actual_mph_at_60")),
                     at60.value(QStringLiteral("speed")).toObject().value(QStringLiteral("true_mph")));
            const QJsonObject engine = at65.value(QStringLiteral("engine")).toObject();
            QCOMPARE(candidate.value(QStringLiteral("rpm_at_65")), engine.value(QStringLiteral("new_rpm_same_road_speed")));
            QCOMPARE(candidate.value(QStringLiteral("restoring_ratio")), engine.value(QStringLiteral("restoring_ratio")));
            // 100 km/h scales as 60 mph does.
            QVERIFY(std::abs(candidate.value(QStringLiteral("actual_kmh_at_100")).toDouble()
                             - candidate.value(QStringLiteral("actual_mph_at_60")).toDouble() / 60 * 100) < 1e-9);
            // A size without ratings has no "ok" in the two-size call, which reads as undefined,
            // while the candidate has a null in its place. The two are different values to Qt, so
            // the undefined one is turned into a null before comparing.
            const QJsonValue check = at60.value(QStringLiteral("load_speed_check")).toObject().value(QStringLiteral("ok"));
            QCOMPARE(candidate.value(QStringLiteral("load_speed_ok")), check.isUndefined() ? QJsonValue() : check);
        }
        // By hand: LT265/70R17 is 185.5 x 2 + 431.8 = 802.8 mm, LT285/70R17 199.5 x 2
        // + 431.8 = 830.8 mm: +3.488 %, 60 x 830.8 / 802.8 = 62.093 mph, 3.73 x 830.8
        // / 802.8 = 3.8601; 121/118S against 121/118S passes the load and speed check,
        // 114/110S (1180 kg against 1450 kg) does not, and 35x12.50R17LT has no ratings.
        const QJsonObject first = candidates.at(0).toObject();
        QVERIFY(std::abs(first.value(QStringLiteral("change_percent")).toDouble() - 3.488) < 0.001);
        QVERIFY(std::abs(first.value(QStringLiteral("actual_mph_at_60")).toDouble() - 62.093) < 0.001);
        QVERIFY(std::abs(first.value(QStringLiteral("restoring_ratio")).toDouble() - 3.8601) < 0.0001);
        QCOMPARE(first.value(QStringLiteral("load_speed_ok")).toBool(), true);
        // The third candidate is tested with isNull() and not with toBool(), which gives false for
        // a null as well: a failed check and a check that could not be made have to stay apart.
        QCOMPARE(candidates.at(1).toObject().value(QStringLiteral("load_speed_ok")).toBool(), false);
        QVERIFY(candidates.at(2).toObject().value(QStringLiteral("load_speed_ok")).isNull());

        // Without --ratio there is no engine speed.
        const Run bare = rimwise(QStringList{QStringLiteral("compare")} + sizes + args({"--format", "json"}));
        QCOMPARE(bare.status, 0);
        const QJsonObject bareFirst
            = QJsonDocument::fromJson(bare.out).object().value(QStringLiteral("candidates")).toArray().at(0).toObject();
        // The two figures are treated differently without a ratio: rpm_at_65 is left out, while
        // restoring_ratio is there as null. isNull() is false for an absent key, so the second
        // check does ask for the key.
        QVERIFY(!bareFirst.contains(QStringLiteral("rpm_at_65")));
        QVERIFY(bareFirst.value(QStringLiteral("restoring_ratio")).isNull());

        // The text table: a header and one row per size.
        const Run text = rimwise(QStringList{QStringLiteral("compare")} + sizes);
        QCOMPARE(text.status, 0);
        // The new line in front ties the match to the start of a row. 830.8 / 25.4 = 32.71 inches,
        // and the 3.488 % checked above shows as +3.5%.
        QVERIFY(text.out.contains("\nLT285/70R17     32.71\"     +3.5%"));
    }

    // A vehicle file's original and candidates, through its final drive.
    void compareVehicleFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("truck.rimwise"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"rimwise-vehicle\", \"version\": 1, \"original\": \"LT265/70R17 121/118S\", "
                   "\"final_drive\": \"3.73\", \"candidates\": [\"LT285/70R17 121/118S\", \"35x12.50R17LT\"]}");
        // Closing writes out what the file object still buffers. The program opens the file by its
        // path in another process and would otherwise find it empty or cut short.
        file.close();
        const Run run = rimwise(args({"compare", "--vehicle"}) << path << args({"--format", "json"}));
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QJsonArray candidates = json.value(QStringLiteral("candidates")).toArray();
        QCOMPARE(candidates.size(), 2);
        QCOMPARE(candidates.at(1).toObject().value(QStringLiteral("size")).toString(), QStringLiteral("35x12.50R17LT"));
        // The file holds the final drive as a text, "3.73", and the output gives it as a number.
        // No --ratio was passed, so the value can come from the file alone.
        QCOMPARE(json.value(QStringLiteral("ratio")).toDouble(), 3.73);
        QVERIFY(std::abs(candidates.at(0).toObject().value(QStringLiteral("restoring_ratio")).toDouble() - 3.8601)
                < 0.0001);
        QVERIFY(!json.contains(QStringLiteral("wheels")));

        // With the file's wheels in use, each candidate is checked against the
        // new wheel: 8 in. LT285/70R17 (11.22 in nominal) is approved on 8.0 to
        // 10.0 in, 35x12.50R17LT on 8.5 to 11.0 (0.68 and 0.88 x 12.5); the
        // original's wheel is its 8.0-inch measuring rim (10.43 x 0.75 = 7.82).
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An original rim width of 0 stands for no width given: the output must name the measuring
        // rim, 8.0, in its place. The ratings and the final drive are left out of this version of
        // the file, which shows that both are optional.
        file.write("{\"format\": \"rimwise-vehicle\", \"version\": 1, \"original\": \"LT265/70R17\", "
                   "\"candidates\": [\"LT285/70R17\", \"35x12.50R17LT\"], \"wheels\": {\"in_use\": true, "
                   "\"original\": {\"rim_width_in\": 0, \"offset_mm\": 0}, "
                   "\"new\": {\"rim_width_in\": 8, \"offset_mm\": 0}}}");
        file.close();
        const Run wheels = rimwise(args({"compare", "--vehicle"}) << path << args({"--format", "json"}));
        QCOMPARE(wheels.status, 0);
        const QJsonObject checked = QJsonDocument::fromJson(wheels.out).object();
        QCOMPARE(checked.value(QStringLiteral("wheels")).toObject().value(QStringLiteral("original_rim_width_in"))
                     .toDouble(), 8.0);
        const QJsonArray onWheels = checked.value(QStringLiteral("candidates")).toArray();
        // The same 8-inch wheel fits one and not the other: it is the lower end of 8.0 to 10.0,
        // which counts as approved, and half an inch below the 8.5 where the second range begins.
        QCOMPARE(onWheels.at(0).toObject().value(QStringLiteral("rim_width_ok")).toBool(), true);
        QCOMPARE(onWheels.at(1).toObject().value(QStringLiteral("rim_width_ok")).toBool(), false);
        const Run wheelsText = rimwise(args({"compare", "--vehicle"}) << path);
        QVERIFY2(wheelsText.out.contains("8.0 in: narrower than approved"), wheelsText.out.constData());

        // A newer file is refused, naming the file.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The sizes in this file are fine and just the format's version number is raised from 1 to
        // 2, so the refusal can have no other cause. Status 4 is also what a vehicle file that
        // does not exist gives in errors_data().
        file.write("{\"format\": \"rimwise-vehicle\", \"version\": 2, \"original\": \"LT265/70R17\"}");
        file.close();
        const Run newer = rimwise(args({"compare", "--vehicle"}) << path);
        QCOMPARE(newer.status, 4);
        QCOMPARE(newer.out, QByteArray());
        QVERIFY2(newer.err.contains(QByteArray(path.toUtf8() + " cannot be opened: it was written by a newer Rimwise")),
                 newer.err.constData());
    }

    // A vehicle file alone opens the window, as --sizing does.
    void vehicleFileOpensTheWindow()
    {
        // The file is not created, and none is needed: the window's message shows that the name
        // was taken as a file for the window and not as an unknown command, which would end with
        // status 2. XDG_SESSION_TYPE is emptied because Qt looks at it when it chooses a platform
        // and runProgram() does not unset it.
        const Run run = rimwise(args({"truck.rimwise"}), args({"XDG_SESSION_TYPE="}));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("the window cannot be opened here"), run.err.constData());
    }

    // Without any window system to reach, the window's start says so, points to
    // the command line and ends with status 1, where Qt alone would abort.
    void windowWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("variables");
        // The three rows fail at different points: Qt finds no display to choose, is told to use
        // one that does not answer, or is asked for a platform plugin that does not exist. The
        // user must get the same message from each.
        QTest::newRow("no display at all") << args({"XDG_SESSION_TYPE="});
        QTest::newRow("a display that cannot be reached") << args({"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"});
        QTest::newRow("no such platform") << args({"QT_QPA_PLATFORM=nosuch"});
    }

    void windowWithoutADisplay()
    {
        QFETCH(QStringList, variables);
        const Run run = rimwise({}, variables);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        // Just the end is compared, since Qt may write lines of its own about displays and plugins
        // before it.
        QVERIFY2(run.err.endsWith("rimwise: the window cannot be opened here. Sizes can be compared without a "
                                  "display on the command line: rimwise --help\n"),
                 run.err.constData());
    }

    // The statuses form a small code that scripts can rely on: 2 for a command line that is wrong
    // in itself, 3 for a size that can be read but not compared, 4 for a vehicle file that cannot
    // be used. Status 1, for the size data and the window, is tested in the slots further down.
    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("says");  // part of the message on stderr

        // Puts the options behind a pair of sizes known to work, so the option is the one thing
        // that can be refused.
        const auto compare = [](std::initializer_list<const char *> more) {
            return args({"compare", "P195/60R15", "P205/55R16"}) + args(more);
        };
        QTest::newRow("unknown command") << args({"frob"}) << 2 << QByteArray("unknown command \"frob\"");
        QTest::newRow("unknown option first") << args({"--frob"}) << 2 << QByteArray("\"--frob\"");
        QTest::newRow("unknown option of compare") << compare({"--within", "3"}) << 2 << QByteArray("'within'");
        QTest::newRow("unknown option of equivalents") << args({"equivalents", "195/60R15", "--speed", "60"}) << 2
                                                       << QByteArray("'speed'");
        QTest::newRow("one size for compare") << args({"compare", "P195/60R15"}) << 2 << QByteArray("two sizes");
        QTest::newRow("no size for equivalents") << args({"equivalents"}) << 2 << QByteArray("needs a size");
        // A description with a space has to be quoted together with its size. Unquoted, 91H
        // arrives as an argument of its own, is taken for a size and is the one the message names.
        QTest::newRow("unquoted description") << args({"compare", "P195/60R15", "91H", "P205/55R16"}) << 2
                                              << QByteArray("\"91H\"");
        QTest::newRow("missing option value") << compare({"--speed"}) << 2 << QByteArray("'--speed'");
        QTest::newRow("speed 0") << compare({"--speed", "0"}) << 2 << QByteArray("--speed \"0\"");
        // One above the highest speed, as 0 is one below the lowest, so the rows stand right at
        // both ends of the range.
        QTest::newRow("speed 131") << compare({"--speed", "131"}) << 2 << QByteArray("from 1 to 130");
        QTest::newRow("speed not whole") << compare({"--speed", "65.5"}) << 2 << QByteArray("--speed \"65.5\"");
        QTest::newRow("speed twice") << compare({"--speed", "60", "--speed", "70"}) << 2 << QByteArray("given 2 times");
        QTest::newRow("ratio 0") << compare({"--ratio", "0"}) << 2 << QByteArray("--ratio \"0\"");
        QTest::newRow("ratio negative") << compare({"--ratio=-3.73"}) << 2 << QByteArray("positive number");
        // Qt's text conversion accepts "nan" as a number, and a comparison such as nan <= 0 is
        // false, so a range check written that way would not stop it.
        QTest::newRow("ratio not a number") << compare({"--ratio", "nan"}) << 2 << QByteArray("--ratio \"nan\"");
        QTest::newRow("ratio empty") << compare({"--ratio", ""}) << 2 << QByteArray("--ratio \"\"");
        QTest::newRow("ratio letters") << compare({"--ratio", "abc"}) << 2 << QByteArray("--ratio \"abc\"");
        // 1e308 would overflow the engine figures to 0 rpm.
        QTest::newRow("ratio huge") << compare({"--ratio", "1e308"}) << 2
                                    << QByteArray("--ratio \"1e308\": a final drive ratio is a positive number up to 100");
        // 101 is just past the limit of 100 that the row above quotes, and --ratio itself is
        // valid, so the message must name --new-ratio.
        QTest::newRow("new ratio huge") << compare({"--ratio", "3.73", "--new-ratio", "101"}) << 2
                                        << QByteArray("--new-ratio \"101\"");
        QTest::newRow("new ratio bad") << compare({"--ratio", "3.73", "--new-ratio", "x"}) << 2
                                       << QByteArray("--new-ratio \"x\"");
        QTest::newRow("new ratio alone") << compare({"--new-ratio", "3.73"}) << 2 << QByteArray("needs --ratio");
        // A valid ratio and gear list for the low range rows, where the low range alone is wrong.
        const QStringList six = args({"--ratio", "3.73", "--gears", "4.17 2.34 1.52 1.14 0.87 0.69"});
        QTest::newRow("gears with a word") << compare({"--ratio", "3.73", "--gears", "4.17 second 1.52"}) << 2
                                           << QByteArray("\"second\"");
        QTest::newRow("gear too high") << compare({"--ratio", "3.73", "--gears", "8.5 2.34"}) << 2
                                       << QByteArray("gear 1, 8.5, is outside 0.40 to 8.00");
        QTest::newRow("gear too low") << compare({"--ratio", "3.73", "--gears", "4.17 0.3"}) << 2
                                      << QByteArray("gear 2, 0.3,");
        // The eleven ratios all lie within 0.40 to 8.00 and fall from gear to gear, so it is their
        // number that is refused and not one of the values.
        QTest::newRow("eleven gears") << compare({"--ratio", "3.73", "--gears", "5 4 3 2.5 2 1.7 1.4 1.2 1 0.8 0.7"})
                                      << 2 << QByteArray("at most 10");
        // A single blank is an argument that is not empty but holds no ratio, so it gets past a
        // plain test for emptiness and must still be refused.
        QTest::newRow("no gears in the list") << compare({"--ratio", "3.73", "--gears", " "}) << 2
                                              << QByteArray("first gear first");
        QTest::newRow("gears without ratio") << compare({"--gears", "4.17 2.34"}) << 2
                                             << QByteArray("--gears needs --ratio");
        QTest::newRow("low range without gears") << compare({"--ratio", "3.73", "--low-range", "2.72"}) << 2
                                                 << QByteArray("--low-range needs --gears");
        QTest::newRow("low range too high") << compare({}) + six + args({"--low-range", "5.5"}) << 2
                                            << QByteArray("--low-range \"5.5\"");
        QTest::newRow("low range a word") << compare({}) + six + args({"--low-range", "low"}) << 2
                                          << QByteArray("--low-range \"low\"");
        QTest::newRow("plain without csv") << compare({"--plain"}) << 2 << QByteArray("--plain is for CSV");
        QTest::newRow("wheel not a wheel") << compare({"--wheel", "alloy"}) << 2 << QByteArray("--wheel \"alloy\"");
        QTest::newRow("wheel without offset") << compare({"--wheel", "6x15", "--new-wheel", "7x16+35"}) << 2
                                              << QByteArray("has no offset");
        // With one wheel for two sizes the diameter is checked against each of them; the original
        // is on 15 inches and is the one named here.
        QTest::newRow("wheel of another diameter") << compare({"--wheel", "7x17+35"}) << 2
                                                   << QByteArray("rim diameter, 15 inches");
        // The new wheel is the original one, whose 15 inches do not fit P205/55R16.
        QTest::newRow("one wheel, two rim diameters") << compare({"--wheel", "6x15+35"}) << 2
                                                      << QByteArray("--wheel (for NEW");
        QTest::newRow("new wheel alone") << compare({"--new-wheel", "7x16+35"}) << 2 << QByteArray("needs --wheel");
        QTest::newRow("rim width out of range") << compare({"--wheel", "17.5x15+0", "--new-wheel", "7x16+0"}) << 2
                                                << QByteArray("3.5 to 17 inches");
        QTest::newRow("offset out of range") << compare({"--wheel", "6x15+0", "--new-wheel", "7x16+120"}) << 2
                                             << QByteArray("--new-wheel \"7x16+120\": the offset 120 mm");
        // The two values are the same and it is still an error, so a repeated option is refused
        // for being repeated, not for a contradiction.
        QTest::newRow("wheel twice") << compare({"--wheel", "6x15+0", "--wheel", "6x15+0"}) << 2
                                     << QByteArray("given 2 times");
        QTest::newRow("plain with json") << compare({"--plain", "--format", "json"}) << 2
                                         << QByteArray("give it with --format csv");
        QTest::newRow("format unknown") << compare({"--format", "xml"}) << 2 << QByteArray("--format \"xml\"");
        QTest::newRow("within negative") << args({"equivalents", "195/60R15", "--within", "-1"}) << 2
                                         << QByteArray("--within \"-1\"");
        QTest::newRow("within above 100") << args({"equivalents", "195/60R15", "--within", "1e300"}) << 2
                                          << QByteArray("--within \"1e300\": the change is a percentage from 0 to 100");
        QTest::newRow("rim outside the list") << args({"equivalents", "195/60R15", "--rim", "25"}) << 2
                                              << QByteArray("--rim \"25\"");
        QTest::newRow("kind unknown") << args({"equivalents", "195/60R15", "--kind", "bias"}) << 2
                                      << QByteArray("--kind \"bias\"");
        // A Q where the R belongs makes the name unreadable, which is status 2. Compare the row
        // with 200/60R15 below: that name reads well, but no such size is known, which is status
        // 3.
        QTest::newRow("unparsable original") << args({"compare", "195/60Q15", "P205/55R16"}) << 2
                                             << QByteArray("ORIGINAL: \"195/60Q15\" is not a size name");
        QTest::newRow("unparsable new") << args({"compare", "P195/60R15", "205-55-16"}) << 2
                                        << QByteArray("NEW: \"205-55-16\"");
        QTest::newRow("traction on a passenger size") << args({"equivalents", "P195/60R15 TRAC"}) << 2
                                                      << QByteArray("TRAC");
        QTest::newRow("unknown metric size") << args({"compare", "195/60R15", "200/60R15"}) << 3
                                             << QByteArray("NEW: \"200/60R15\" is not a size Rimwise knows");
        // This size has a proper name and is refused for what the data file lacks, so the message
        // points to sizing.txt and gives the size without its P.
        QTest::newRow("no section width") << args({"compare", "P145/30R12", "195/60R15"}) << 3
                                          << QByteArray("sizing.txt gives no section width for 145/30R12");
        QTest::newRow("unknown flotation size") << args({"equivalents", "33x11.50R15LT"}) << 3
                                                << QByteArray("SIZE: \"33x11.50R15LT\" is not a size Rimwise knows: no "
                                                              "flotation size of 33 x 11.5 inches on a 15-inch rim is "
                                                              "listed in sizing.txt; it lists for that rim: ");
        // Kinds that are read and not compared.
        QTest::newRow("trailer size") << args({"compare", "ST225/75R15", "P205/55R16"}) << 3
                                      << QByteArray("ORIGINAL: \"ST225/75R15\" is not a size Rimwise knows: ST marks "
                                                    "a trailer tire; Rimwise compares passenger (P), light-truck (LT) "
                                                    "and flotation");
        QTest::newRow("temporary spare") << args({"equivalents", "T125/70R16 96M"}) << 3
                                         << QByteArray("temporary spare");
        QTest::newRow("numeric size") << args({"compare", "P195/60R15", "7.50-16"}) << 3
                                      << QByteArray("NEW: \"7.50-16\" is not a size Rimwise knows: it is a numeric");
        // Ten sizes are given, the first of which is the original, which leaves nine new ones, one
        // above the limit.
        QTest::newRow("nine new sizes") << args({"compare", "P195/60R15", "P205/55R16", "P205/60R15", "P215/60R15",
                                                 "P225/60R15", "P195/65R15", "P205/65R15", "P215/65R15", "P225/65R15",
                                                 "P235/65R15"})
                                        << 2 << QByteArray("at most 8 new sizes, but 9 were given");
        // A third size turns the call into a table of candidates, which has no place for the
        // options in this and the next rows. They are refused by name and not silently ignored.
        QTest::newRow("speed with three sizes") << args({"compare", "P195/60R15", "P205/55R16", "P205/60R15", "--speed",
                                                         "60"})
                                                << 2 << QByteArray("--speed is for two sizes");
        QTest::newRow("plain with three sizes") << args({"compare", "P195/60R15", "P205/55R16", "P205/60R15", "--plain",
                                                         "--format", "csv"})
                                                << 2 << QByteArray("--plain is for two sizes");
        QTest::newRow("gears with three sizes") << args({"compare", "P195/60R15", "P205/55R16", "P205/60R15", "--ratio",
                                                         "3.73", "--gears", "4.17 2.34 1.52"})
                                                << 2 << QByteArray("--gears is for two sizes");
        QTest::newRow("wheel with three sizes") << args({"compare", "P195/60R15", "P205/55R16", "P205/60R15", "--wheel",
                                                         "6x15+40"})
                                                << 2 << QByteArray("--wheel is for two sizes");
        // Status 2 and not 4: the option is refused as a matter of usage, although no
        // truck.rimwise is created for this row.
        QTest::newRow("gears with a vehicle file") << args({"compare", "--vehicle", "truck.rimwise", "--low-range", "2.72"})
                                                   << 2 << QByteArray("--low-range is for two sizes");
        // Sizes are compared by what they mean and not by their spelling, so P205/55R16 and
        // 205/55R16 are the same one. NEW 2 counts the new sizes from 1, without the original.
        QTest::newRow("a new size twice") << args({"compare", "P195/60R15", "P205/55R16", "205/55R16"}) << 2
                                          << QByteArray("NEW 2, \"205/55R16\", is given twice");
        QTest::newRow("an unknown third size") << args({"compare", "P195/60R15", "P205/55R16", "P200/60R15"}) << 3
                                               << QByteArray("NEW 2: \"P200/60R15\"");
        QTest::newRow("vehicle with sizes") << args({"compare", "P195/60R15", "--vehicle", "truck.rimwise"}) << 2
                                            << QByteArray("give no sizes with it");
        QTest::newRow("vehicle missing") << args({"compare", "--vehicle", "/nonexistent/truck.rimwise"}) << 4
                                         << QByteArray("The vehicle file /nonexistent/truck.rimwise cannot be opened");
        QTest::newRow("units unknown") << compare({"--units", "furlongs"}) << 2 << QByteArray("--units \"furlongs\"");
        QTest::newRow("units twice") << compare({"--units", "metric", "--units", "imperial"}) << 2
                                     << QByteArray("--units is given 2 times");
        QTest::newRow("units without a value") << compare({"--units"}) << 2 << QByteArray("'--units'");
        QTest::newRow("units of the finder") << args({"equivalents", "195/60R15", "--units", "si"}) << 2
                                             << QByteArray("--units \"si\": the units are imperial and metric");
        // P215/60R15 is a third size, so this row covers the units check in a call with several
        // candidates; the rows above cover the pair and the finder.
        QTest::newRow("units of the candidates") << compare({"P215/60R15", "--units", "km"}) << 2
                                                 << QByteArray("--units \"km\"");
        QTest::newRow("load range on a P size") << args({"compare", "P195/60R15 E", "P205/55R16"}) << 2
                                                << QByteArray("P marks a passenger size");
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, says);
        const Run run = rimwise(arguments);
        QCOMPARE(run.status, status);
        // An error must leave the output empty, so that a script which redirects it into a file
        // does not find half a result there. The message goes to the error channel with the
        // program's name in front.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("rimwise: "), run.err.constData());
        QVERIFY2(run.err.contains(says), run.err.constData());
    }

    // Another size data file, by --sizing FILE, --sizing=FILE or RIMWISE_SIZING:
    // missing, damaged or without the size asked for, the messages name it by its
    // path, never by the usual name.
    void anotherSizeDataFileNamed_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("argument");  // how the message names the size
        // The flotation size is chosen for being absent from the shipped data. The finder calls
        // its argument SIZE and the comparison calls its second one NEW, so the expected name
        // travels along in the fourth column.
        const QStringList equivalents = args({"equivalents", "33x11.50R15LT"});
        const QStringList compare = args({"compare", "P195/60R15", "33x11.50R15LT"});
        // Three ways to name the file, three states of it and two commands make 18 rows. The row
        // name is put together from the three, so a failure tells which combination it was.
        for (const char *way : {"--sizing FILE", "--sizing=FILE", "RIMWISE_SIZING"})
            for (const char *file : {"missing", "damaged", "without the size"}) {
                QTest::addRow("%s, %s, equivalents", way, file)
                    << QString::fromLatin1(way) << QString::fromLatin1(file) << equivalents << QStringLiteral("SIZE");
                QTest::addRow("%s, %s, compare", way, file)
                    << QString::fromLatin1(way) << QString::fromLatin1(file) << compare << QStringLiteral("NEW");
            }
    }

    void anotherSizeDataFileNamed()
    {
        QFETCH(QString, way);
        QFETCH(QString, file);
        QFETCH(QStringList, command);
        QFETCH(QString, argument);
        QTemporaryDir dir;
        // The blank in the name shows that the path survives as one argument or variable. The name
        // must not contain "sizing.txt" either, or the last check of this test would find it in
        // the path itself.
        const QString path = dir.filePath(QStringLiteral("my sizes.txt"));
        const QString shipped = QFileInfo(QStringLiteral(RIMWISE_PROGRAM)).absolutePath() + QStringLiteral("/sizing.txt");
        // For "missing" neither branch applies and the path stays without a file. The damaged file
        // is closed at the end of its block, before the program reads it.
        if (file == QLatin1String("damaged")) {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("150, 0, 0\n") > 0);
        } else if (file == QLatin1String("without the size")) {
            // A copy of the shipped data under another name: the size is unknown there too, but
            // the message has to give this path and not the usual one.
            QVERIFY(QFile::copy(shipped, path));
        }
        QStringList arguments = command;
        QStringList variables;
        if (way == QLatin1String("--sizing FILE"))
            arguments << QStringLiteral("--sizing") << path;
        else if (way == QLatin1String("--sizing=FILE"))
            arguments << QStringLiteral("--sizing=") + path;
        else
            variables << QStringLiteral("RIMWISE_SIZING=") + path;

        const Run run = rimwise(arguments, variables);
        QCOMPARE(run.out, QByteArray());
        if (file == QLatin1String("missing")) {
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err, (QStringLiteral("rimwise: An error has occured reading file ") + path
                               + QStringLiteral(":\nFile not found\n")).toUtf8());
        } else if (file == QLatin1String("damaged")) {
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err, (QStringLiteral("rimwise: ") + path + QStringLiteral(" file is corrupt - Error #1\n")).toUtf8());
        } else {
            QCOMPARE(run.status, 3);
            // Just the start is compared, because the list of known sizes for the rim goes on
            // after 31x10.50R15LT and changes with the data.
            QVERIFY2(run.err.startsWith((QStringLiteral("rimwise: ") + argument
                                         + QStringLiteral(": \"33x11.50R15LT\" is not a size Rimwise knows: no flotation "
                                                          "size of 33 x 11.5 inches on a 15-inch rim is listed in ")
                                         + path + QStringLiteral("; it lists for that rim: 31x10.50R15LT, "))
                                            .toUtf8()),
                     run.err.constData());
        }
        QVERIFY2(!run.err.contains("sizing.txt"), run.err.constData());
    }

    // Which file is read: the option over the variable, a relative name from the
    // current folder, an empty variable as none.
    void anotherSizeDataFile()
    {
        QTemporaryDir dir;
        const QString corrupt = dir.filePath(QStringLiteral("corrupt sizing.txt"));
        QFile file(corrupt);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("150, 0, 0\n") > 0);
        file.close();
        const QString shipped = QFileInfo(QStringLiteral(RIMWISE_PROGRAM)).absolutePath() + QStringLiteral("/sizing.txt");

        // The option wins over the environment; a relative name is taken from the current folder.
        Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}) << QStringLiteral("--sizing")
                          << shipped,
                      {QStringLiteral("RIMWISE_SIZING=") + corrupt});
        // Status 0 is the proof that the option won: had the variable been followed, the corrupt
        // file would have ended the run with status 1.
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.csv"));
        run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--sizing", "no such sizing.txt"}));
        QCOMPARE(run.status, 1);
        // No working folder is set for the child process, so it starts in the test's own. The
        // test's current path is therefore the one the program must put before the relative name.
        QVERIFY2(run.err.contains((QDir::currentPath() + QStringLiteral("/no such sizing.txt:\nFile not found")).toUtf8()),
                 run.err.constData());

        // An empty variable is no choice; an empty option is a usage error.
        run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}), {QStringLiteral("RIMWISE_SIZING=")});
        // With the variable set but empty the program falls back to its usual data. An empty
        // --sizing is treated more strictly, with status 2, since somebody typed it.
        QCOMPARE(run.status, 0);
        run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--sizing", ""}));
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("--sizing \"\""), run.err.constData());
    }

    // The window alone is opened with another file: with no display to open it on,
    // the window's start is what answers, not the command line.
    void windowWithAnotherSizeDataFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--sizing FILE") << args({"--sizing", "/nonexistent/sizing.txt"});
        QTest::newRow("--sizing=FILE") << args({"--sizing=/nonexistent/sizing.txt"});
    }

    // The file named does not exist, yet the answer must be the window's and not "File not found":
    // without a command, --sizing leads to the window's start, and that fails first.
    void windowWithAnotherSizeDataFile()
    {
        QFETCH(QStringList, arguments);
        const Run run = rimwise(arguments, args({"XDG_SESSION_TYPE="}));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.endsWith("rimwise: the window cannot be opened here. Sizes can be compared without a "
                                  "display on the command line: rimwise --help\n"),
                 run.err.constData());
    }

    void unreadableSizeData()
    {
        QTemporaryDir missing;
        QString program;
        // The null content leaves the copy without data beside it. runProgram() is called
        // directly, as rimwise() is tied to the program in the build folder, which has its data
        // file.
        QVERIFY(programCopy(missing, QByteArray(), &program));
        Run run = runProgram(program, args({"compare", "P195/60R15", "P205/55R16"}));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        // The window's message, its line break written as a new line.
        QCOMPARE(run.err, (QStringLiteral("rimwise: An error has occured reading file ") + missing.path()
                           + QStringLiteral("/sizing.txt:\nFile not found\n")).toUtf8());

        QTemporaryDir corrupt;
        // A second folder is needed because programCopy() does not replace an existing copy. From
        // here on, program holds the path of the new one.
        QVERIFY(programCopy(corrupt, QByteArray("150, 0, 0\n"), &program));
        run = runProgram(program, args({"equivalents", "195/60R15"}));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, (QStringLiteral("rimwise: ") + corrupt.path()
                           + QStringLiteral("/sizing.txt file is corrupt - Error #1\n")).toUtf8());

        // A usage error is found before the data is read.
        run = runProgram(program, args({"compare", "195/60Q15", "P205/55R16"}));
        // The same copy with the corrupt data is used again. Status 2 and not 1 shows that the
        // unreadable size is reported before the data file is opened.
        QCOMPARE(run.status, 2);
    }
};

// Makes a main() with a QCoreApplication, so the test itself needs no display either. The moc file
// has to be included below because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
