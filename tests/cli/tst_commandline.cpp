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

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program through env(1) with every display variable unset, plus the
// given variables.
Run runProgram(const QString &program, const QStringList &arguments, const QStringList &variables = {})
{
    QProcess process;
    QStringList envArguments{QStringLiteral("-u"), QStringLiteral("DISPLAY"), QStringLiteral("-u"),
                             QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("-u"), QStringLiteral("QT_QPA_PLATFORM")};
    envArguments << variables << program << arguments;
    process.start(QStringLiteral("env"), envArguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Run rimwise(const QStringList &arguments, const QStringList &variables = {})
{
    return runProgram(QStringLiteral(RIMWISE_PROGRAM), arguments, variables);
}

QByteArray expected(const char *name)
{
    QFile file(QStringLiteral(RIMWISE_CLI_EXPECTED "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the expected output %s", name);
    return file.readAll();
}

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
    if (!QFile::copy(QStringLiteral(RIMWISE_PROGRAM), *program))
        return false;
    if (sizing.isNull())
        return true;
    QFile file(folder.filePath(QStringLiteral("sizing.txt")));
    return file.open(QIODevice::WriteOnly) && file.write(sizing) == sizing.size();
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void compareCsvAndText()
    {
        Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.csv"));

        // Spelled another way, and text by default.
        run = rimwise(args({"compare", "p 195/60 r15", "195/55R16", "--format", "csv"}));
        QCOMPARE(run.status, 0);
        run = rimwise(args({"compare", "195/60R15", "P205/55-16"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.txt"));
    }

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
        QCOMPARE(original.value(QStringLiteral("diameter_mm")).toDouble(), 615.0);
        QCOMPARE(newer.value(QStringLiteral("size")).toString(), QStringLiteral("P205/55R16"));
        QCOMPARE(newer.value(QStringLiteral("diameter_mm")).toDouble(), 631.9);
        QCOMPARE(newer.value(QStringLiteral("section_width_mm")).toDouble(), 214.0);
        const QJsonArray diameter = json.value(QStringLiteral("table")).toArray().at(0).toArray();
        QCOMPARE(diameter.toVariantList(),
                 QVariantList({QStringLiteral("Tire Diameter"), QStringLiteral("24.21\""), QStringLiteral("24.88\""),
                               QStringLiteral("+2.7%"), QStringLiteral("0.33\"")}));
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
        QVERIFY(std::abs(original.value(QStringLiteral("backspacing_in")).toDouble() - 5.5217) < 1e-4);
        QVERIFY(std::abs(newer.value(QStringLiteral("backspacing_in")).toDouble() - 5.8248) < 1e-4);
        QVERIFY(std::abs(original.value(QStringLiteral("inner_sidewall_mm")).toDouble() - 155.5) < 1e-9);
        QVERIFY(std::abs(newer.value(QStringLiteral("outer_sidewall_mm")).toDouble() - 82.5) < 1e-9);
        QVERIFY(std::abs(change.value(QStringLiteral("inner_mm")).toDouble() - 7) < 1e-9);
        QVERIFY(std::abs(change.value(QStringLiteral("outer_mm")).toDouble() - 17) < 1e-9);
        QVERIFY(std::abs(change.value(QStringLiteral("track_mm")).toDouble() - 10) < 1e-9);
        QVERIFY(std::abs(change.value(QStringLiteral("scrub_radius_mm")).toDouble() - 5) < 1e-9);

        // One wheel for both tires of the same rim diameter; text by default.
        const Run text = rimwise(args({"compare", "P215/60R16", "P235/60R16", "--wheel", "16x7 +35"}));
        QCOMPARE(text.status, 0);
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
        QCOMPARE(records.size(), 4);
        QVERIFY(records.at(0).startsWith("Tire,Size,Diameter (in),Section width (in),"));
        QCOMPARE(records.at(2), QByteArray("new,P205/55R16,24.88,8.43,8.00,3.94,2.7,0.33,6.5,0.26,0.88,-0.17,1985.2,"
                                           "810.7,503.7,835.8,519.3,67,3.73,3377,3276,,,,,\r"));
        // The equivalents' CSV is plain already; --plain leaves it so.
        const Run equivalents = rimwise(args({"equivalents", "195/60R15", "--rim", "16", "--kind", "metric", "--within",
                                              "0.3", "--format", "csv", "--plain"}));
        QCOMPARE(equivalents.status, 0);
        QVERIFY(equivalents.out.startsWith("Size,Diameter (in),Change (%)"));
    }

    void otherCommands()
    {
        Run run = rimwise(args({"compare", "LT285/75R16 121/118S TRAC", "33x12.5-15", "--format", "markdown",
                                "--speed", "70"}));
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("**Original:** LT285/75R16  \n**New:** 33x12.50R15LT\n"));

        // By hand: 175/60R16 is 2 x 105 + 406.4 = 616.4 mm, +0.23 %, 60 x 616.4 / 615 = 60.14 mph;
        // 345/30R16 is 2 x 103.5 + 406.4 = 613.4 mm, -0.26 %, 59.84 mph; the next on 16-inch
        // rims, 295/35R16, is -0.34 %. Nobody makes 345/30R16: only --all lists it.
        run = rimwise(args({"equivalents", "195/60R15", "--rim", "16", "--kind", "metric", "--within", "0.3",
                            "--format", "csv", "--all"}));
        QCOMPARE(run.status, 0);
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
            QCOMPARE(found.value(QStringLiteral("include_not_made")).toBool(), all);
            QStringList names;
            for (const QJsonValue &size : found.value(QStringLiteral("sizes")).toArray())
                names << size.toObject().value(QStringLiteral("size")).toString();
            QVERIFY(names.contains(QStringLiteral("285/75R16")));
            QVERIFY(names.contains(QStringLiteral("33x12.50R17LT")));
            for (const char *unmade : {"195/65R23", "175/80R22", "325/35R24"})
                QVERIFY2(names.contains(QLatin1String(unmade)) == all, unmade);
        }
        run = rimwise(args({"equivalents", "33x12.50R15LT", "--kind", "flotation", "--format", "json"}));
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value(QStringLiteral("within_percent")).toDouble(), 3.0);
        for (const QJsonValue &size : json.value(QStringLiteral("sizes")).toArray())
            QCOMPARE(size.toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("FLT"));

        run = rimwise(args({"--version"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("Rimwise " RIMWISE_VERSION "\n"));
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
        const Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}),
                                args({"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.csv"));
    }

    // Without any window system to reach, the window's start says so, points to
    // the command line and ends with status 1, where Qt alone would abort.
    void windowWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("variables");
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
        QVERIFY2(run.err.endsWith("rimwise: the window cannot be opened here. Sizes can be compared without a "
                                  "display on the command line: rimwise --help\n"),
                 run.err.constData());
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("says");  // part of the message on stderr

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
        QTest::newRow("unquoted description") << args({"compare", "P195/60R15", "91H", "P205/55R16"}) << 2
                                              << QByteArray("\"91H\"");
        QTest::newRow("missing option value") << compare({"--speed"}) << 2 << QByteArray("'--speed'");
        QTest::newRow("speed 0") << compare({"--speed", "0"}) << 2 << QByteArray("--speed \"0\"");
        QTest::newRow("speed 131") << compare({"--speed", "131"}) << 2 << QByteArray("from 1 to 130");
        QTest::newRow("speed not whole") << compare({"--speed", "65.5"}) << 2 << QByteArray("--speed \"65.5\"");
        QTest::newRow("speed twice") << compare({"--speed", "60", "--speed", "70"}) << 2 << QByteArray("given 2 times");
        QTest::newRow("ratio 0") << compare({"--ratio", "0"}) << 2 << QByteArray("--ratio \"0\"");
        QTest::newRow("ratio negative") << compare({"--ratio=-3.73"}) << 2 << QByteArray("positive number");
        QTest::newRow("ratio not a number") << compare({"--ratio", "nan"}) << 2 << QByteArray("--ratio \"nan\"");
        QTest::newRow("ratio empty") << compare({"--ratio", ""}) << 2 << QByteArray("--ratio \"\"");
        QTest::newRow("ratio letters") << compare({"--ratio", "abc"}) << 2 << QByteArray("--ratio \"abc\"");
        QTest::newRow("new ratio bad") << compare({"--ratio", "3.73", "--new-ratio", "x"}) << 2
                                       << QByteArray("--new-ratio \"x\"");
        QTest::newRow("new ratio alone") << compare({"--new-ratio", "3.73"}) << 2 << QByteArray("needs --ratio");
        QTest::newRow("plain without csv") << compare({"--plain"}) << 2 << QByteArray("--plain is for CSV");
        QTest::newRow("wheel not a wheel") << compare({"--wheel", "alloy"}) << 2 << QByteArray("--wheel \"alloy\"");
        QTest::newRow("wheel without offset") << compare({"--wheel", "6x15", "--new-wheel", "7x16+35"}) << 2
                                              << QByteArray("has no offset");
        QTest::newRow("wheel of another diameter") << compare({"--wheel", "7x17+35"}) << 2
                                                   << QByteArray("rim diameter, 15 inches");
        // The new wheel is the original one, whose 15 inches do not fit P205/55R16.
        QTest::newRow("one wheel, two rim diameters") << compare({"--wheel", "6x15+35"}) << 2
                                                      << QByteArray("--wheel (for NEW");
        QTest::newRow("new wheel alone") << compare({"--new-wheel", "7x16+35"}) << 2 << QByteArray("needs --wheel");
        QTest::newRow("rim width out of range") << compare({"--wheel", "17x15+0", "--new-wheel", "7x16+0"}) << 2
                                                << QByteArray("3.5 to 16 inches");
        QTest::newRow("offset out of range") << compare({"--wheel", "6x15+0", "--new-wheel", "7x16+120"}) << 2
                                             << QByteArray("--new-wheel \"7x16+120\": the offset 120 mm");
        QTest::newRow("wheel twice") << compare({"--wheel", "6x15+0", "--wheel", "6x15+0"}) << 2
                                     << QByteArray("given 2 times");
        QTest::newRow("plain with json") << compare({"--plain", "--format", "json"}) << 2
                                         << QByteArray("give it with --format csv");
        QTest::newRow("format unknown") << compare({"--format", "xml"}) << 2 << QByteArray("--format \"xml\"");
        QTest::newRow("within negative") << args({"equivalents", "195/60R15", "--within", "-1"}) << 2
                                         << QByteArray("--within \"-1\"");
        QTest::newRow("rim outside the list") << args({"equivalents", "195/60R15", "--rim", "25"}) << 2
                                              << QByteArray("--rim \"25\"");
        QTest::newRow("kind unknown") << args({"equivalents", "195/60R15", "--kind", "bias"}) << 2
                                      << QByteArray("--kind \"bias\"");
        QTest::newRow("unparsable original") << args({"compare", "195/60Q15", "P205/55R16"}) << 2
                                             << QByteArray("ORIGINAL: \"195/60Q15\" is not a size name");
        QTest::newRow("unparsable new") << args({"compare", "P195/60R15", "205-55-16"}) << 2
                                        << QByteArray("NEW: \"205-55-16\"");
        QTest::newRow("traction on a passenger size") << args({"equivalents", "P195/60R15 TRAC"}) << 2
                                                      << QByteArray("TRAC");
        QTest::newRow("unknown metric size") << args({"compare", "195/60R15", "200/60R15"}) << 3
                                             << QByteArray("NEW: \"200/60R15\" is not a size Rimwise knows");
        QTest::newRow("no section width") << args({"compare", "P145/30R12", "195/60R15"}) << 3
                                          << QByteArray("no section width for 145/30R12");
        QTest::newRow("unknown flotation size") << args({"equivalents", "33x11.50R15LT"}) << 3
                                                << QByteArray("SIZE: \"33x11.50R15LT\"");
        // Kinds that are read and not compared.
        QTest::newRow("trailer size") << args({"compare", "ST225/75R15", "P205/55R16"}) << 3
                                      << QByteArray("ORIGINAL: \"ST225/75R15\" is not a size Rimwise knows: ST marks "
                                                    "a trailer tire; Rimwise compares passenger (P), light-truck (LT) "
                                                    "and flotation");
        QTest::newRow("temporary spare") << args({"equivalents", "T125/70R16 96M"}) << 3
                                         << QByteArray("temporary spare");
        QTest::newRow("numeric size") << args({"compare", "P195/60R15", "7.50-16"}) << 3
                                      << QByteArray("NEW: \"7.50-16\" is not a size Rimwise knows: it is a numeric");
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
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("rimwise: "), run.err.constData());
        QVERIFY2(run.err.contains(says), run.err.constData());
    }

    // Another size data file, by option or by environment; the messages name it.
    void anotherSizeDataFile()
    {
        QTemporaryDir dir;
        const QString corrupt = dir.filePath(QStringLiteral("corrupt sizing.txt"));
        QFile file(corrupt);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("150, 0, 0\n") > 0);
        file.close();
        const QString shipped = QFileInfo(QStringLiteral(RIMWISE_PROGRAM)).absolutePath() + QStringLiteral("/sizing.txt");

        Run run = rimwise(args({"compare", "P195/60R15", "P205/55R16"}) << QStringLiteral("--sizing") << corrupt);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, (QStringLiteral("rimwise: ") + corrupt + QStringLiteral(" file is corrupt - Error #1\n")).toUtf8());

        run = rimwise(args({"equivalents", "195/60R15"}), {QStringLiteral("RIMWISE_SIZING=") + corrupt});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(corrupt.toUtf8()), run.err.constData());

        // The option wins over the environment; a relative name is taken from the current folder.
        run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}) << QStringLiteral("--sizing")
                          << shipped,
                      {QStringLiteral("RIMWISE_SIZING=") + corrupt});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, expected("compare-P195-60R15-P205-55R16.csv"));
        run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--sizing", "no such sizing.txt"}));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains((QDir::currentPath() + QStringLiteral("/no such sizing.txt:\nFile not found")).toUtf8()),
                 run.err.constData());

        // An unknown size names the file that does not know it.
        run = rimwise(args({"equivalents", "33x11.50R15LT"}) << QStringLiteral("--sizing=") + shipped);
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.contains((QStringLiteral("listed in ") + shipped).toUtf8()), run.err.constData());

        // An empty variable is no choice; an empty option is a usage error.
        run = rimwise(args({"compare", "P195/60R15", "P205/55R16", "--format", "csv"}), {QStringLiteral("RIMWISE_SIZING=")});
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
        QVERIFY(programCopy(missing, QByteArray(), &program));
        Run run = runProgram(program, args({"compare", "P195/60R15", "P205/55R16"}));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        // The window's message, its line break written as a new line.
        QCOMPARE(run.err, (QStringLiteral("rimwise: An error has occured reading file ") + missing.path()
                           + QStringLiteral("/sizing.txt:\nFile not found\n")).toUtf8());

        QTemporaryDir corrupt;
        QVERIFY(programCopy(corrupt, QByteArray("150, 0, 0\n"), &program));
        run = runProgram(program, args({"equivalents", "195/60R15"}));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, (QStringLiteral("rimwise: ") + corrupt.path()
                           + QStringLiteral("/sizing.txt file is corrupt - Error #1\n")).toUtf8());

        // A usage error is found before the data is read.
        run = runProgram(program, args({"compare", "195/60Q15", "P205/55R16"}));
        QCOMPARE(run.status, 2);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
