// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the language at start-up, the locale numbers are written in,
// the --lang option taken out of the arguments, and the built program's answer
// to a language it does not speak.
#include "i18n/language.h"
#include "table/numberformat.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace Rimwise;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const std::optional<QString> none;

std::optional<QString> given(const char *text)
{
    return QString::fromUtf8(text);
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList list(std::initializer_list<const char *> items)
{
    QStringList result;
    for (const char *item : items)
        result << QString::fromUtf8(item);
    return result;
}

QString shown(const std::optional<QString> &value)
{
    return value ? QLatin1Char('"') + *value + QLatin1Char('"') : QStringLiteral("nothing");
}

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The built program with these arguments, LANGUAGE and LC_ALL set as given
// (everything else of the environment kept).
Run runProgram(const QStringList &arguments, const QString &language, const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.remove(QStringLiteral("RIMWISE_SIZING"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RIMWISE_PROGRAM_DIR "/rimwise"), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const QStringList comparePair = {QStringLiteral("compare"), QStringLiteral("P195/60R15"),
                                 QStringLiteral("P205/55R16")};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // --lang wins whatever LANGUAGE and the system say; then the first entry of
    // LANGUAGE that is spoken; then the system's first language; then English.
    void choice_data()
    {
        QTest::addColumn<std::optional<QString>>("option");
        QTest::addColumn<QString>("languageVariable");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<std::optional<QString>>("expected");

        const QStringList french{QStringLiteral("fr-FR")};
        QTest::newRow("--lang de") << given("de") << text("es") << french << given("de");
        QTest::newRow("--lang de_DE") << given("de_DE") << text("") << french << given("de");
        QTest::newRow("--lang fr-CA") << given("fr-CA") << text("de") << list({"de-DE"}) << given("fr");
        QTest::newRow("--lang es_ES.UTF-8") << given("es_ES.UTF-8") << text("") << french << given("es");
        QTest::newRow("--lang DE (any case)") << given("DE") << text("") << french << given("de");
        QTest::newRow("--lang C") << given("C") << text("de") << list({"de-DE"}) << given("en");
        QTest::newRow("--lang POSIX") << given("POSIX") << text("fr") << french << given("en");
        QTest::newRow("--lang en_GB") << given("en_GB") << text("fr") << french << given("en");
        // A language not spoken is an error, not a fall back to LANGUAGE.
        QTest::newRow("--lang it") << given("it") << text("de") << list({"de-DE"}) << none;
        QTest::newRow("--lang empty") << given("") << text("de") << list({"de-DE"}) << none;
        QTest::newRow("--lang german") << given("german") << text("") << french << none;

        QTest::newRow("LANGUAGE it:fr:de") << none << text("it:fr:de") << list({"de-DE"}) << given("fr");
        QTest::newRow("LANGUAGE de_AT:fr") << none << text("de_AT:fr") << french << given("de");
        QTest::newRow("LANGUAGE ::es") << none << text("::es") << french << given("es");
        QTest::newRow("LANGUAGE en before de") << none << text("en:de") << list({"de-DE"}) << given("en");
        QTest::newRow("LANGUAGE nothing spoken") << none << text("it:pt_BR") << list({"es-ES"}) << given("es");
        QTest::newRow("LANGUAGE empty") << none << text("") << list({"de-AT", "en-US"}) << given("de");

        QTest::newRow("system fr-CA") << none << text("") << list({"fr-CA", "fr", "en"}) << given("fr");
        QTest::newRow("system C") << none << text("") << list({"C"}) << given("en");
        // Only the system's first language counts.
        QTest::newRow("system it first") << none << text("") << list({"it-IT", "de-DE"}) << given("en");
        QTest::newRow("no system language") << none << text("") << QStringList() << given("en");
    }
    void choice()
    {
        QFETCH(std::optional<QString>, option);
        QFETCH(QString, languageVariable);
        QFETCH(QStringList, system);
        QFETCH(std::optional<QString>, expected);
        const std::optional<QString> chosen = chooseLanguage(option, languageVariable, system);
        QVERIFY2(chosen == expected, qPrintable(shown(chosen) + QStringLiteral(" chosen, ") + shown(expected)
                                                + QStringLiteral(" expected")));
    }

    // The system's own locale when it is of the language spoken (its
    // conventions kept), else the language's main locale; English writes
    // numbers as the program always has, in the C locale.
    void numbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");

        QTest::newRow("de on de_AT") << text("de") << text("de_AT") << text("de_AT");
        QTest::newRow("de on de_CH") << text("de") << text("de_CH") << text("de_CH");
        QTest::newRow("de on C") << text("de") << text("C") << text("de_DE");
        QTest::newRow("de on fr_FR") << text("de") << text("fr_FR") << text("de_DE");
        QTest::newRow("fr on fr_CA") << text("fr") << text("fr_CA") << text("fr_CA");
        QTest::newRow("es on C") << text("es") << text("C") << text("es_ES");
        QTest::newRow("en on C") << text("en") << text("C") << text("C");
        QTest::newRow("en on de_DE") << text("en") << text("de_DE") << text("C");
    }
    void numbers()
    {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        const QLocale locale = numberLocale(language, system == QLatin1String("C") ? QLocale::c() : QLocale(system));
        QCOMPARE(locale.name(), expected);
    }

    // What numbers look like in the chosen locale, written out by hand: the
    // reader's conventions, and English as the program has always written.
    void numbersAsWritten_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");

        QTest::newRow("de on C") << text("de") << text("C") << text("1.104,5");
        QTest::newRow("de on de_CH") << text("de") << text("de_CH") << QString::fromUtf8("1\u2019104.5");
        QTest::newRow("en on C") << text("en") << text("C") << text("1104.5");
    }
    void numbersAsWritten()
    {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        const QLocale locale = numberLocale(language, system == QLatin1String("C") ? QLocale::c() : QLocale(system));
        QCOMPARE(locale.toString(1104.5, 'f', 1), expected);
    }

    // --lang VALUE and --lang=VALUE come out of the arguments, the others stay
    // in their order.
    void option_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::addColumn<QStringList>("rest");

        QTest::newRow("--lang de")
            << list({"rimwise", "compare", "--lang", "de", "P195/60R15", "P205/55R16"}) << given("de")
            << list({"rimwise", "compare", "P195/60R15", "P205/55R16"});
        QTest::newRow("--lang=de") << list({"rimwise", "--lang=de", "compare", "P195/60R15"}) << given("de")
                                   << list({"rimwise", "compare", "P195/60R15"});
        QTest::newRow("--lang= empty") << list({"rimwise", "--lang=", "x"}) << given("")
                                       << list({"rimwise", "x"});
        QTest::newRow("--lang last") << list({"rimwise", "compare", "--lang"}) << given("")
                                     << list({"rimwise", "compare"});
        QTest::newRow("absent") << list({"rimwise", "compare", "--speed", "60"}) << none
                                << list({"rimwise", "compare", "--speed", "60"});
        // The program's own name is never an option.
        QTest::newRow("program named --lang") << list({"--lang", "x"}) << none << list({"--lang", "x"});
        QTest::newRow("only the first")
            << list({"rimwise", "--lang", "fr", "a", "--lang", "de"}) << given("fr")
            << list({"rimwise", "a", "--lang", "de"});
    }
    void option()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<QString>, expected);
        QFETCH(QStringList, rest);
        const std::optional<QString> taken = takeLanguageOption(arguments);
        QVERIFY2(taken == expected, qPrintable(shown(taken) + QStringLiteral(" taken, ") + shown(expected)
                                               + QStringLiteral(" expected")));
        QCOMPARE(arguments, rest);
    }

    // The built program: a language it does not speak is a usage error, said on
    // stderr before anything runs.
    // Speaking one language in place of another changes the catalogue, the
    // reader's numbers and Qt's default locale (which Qt's spin boxes write in)
    // together. English on a German system writes its numbers as the program
    // always has, the spin boxes too.
    void speakingOneLanguageAfterAnother()
    {
        const QByteArray lcAll = qgetenv("LC_ALL");
        const QByteArray lcNumeric = qgetenv("LC_NUMERIC");
        const QByteArray lang = qgetenv("LANG");
        const auto restore = qScopeGuard([&] {
            qputenv("LC_ALL", lcAll);
            qputenv("LC_NUMERIC", lcNumeric);
            qputenv("LANG", lang);
            speakLanguage(text("en"));
            QLocale::setDefault(QLocale::c());
        });
        qunsetenv("LC_ALL");
        qunsetenv("LC_NUMERIC");
        qputenv("LANG", "de_DE.UTF-8");

        speakLanguage(text("de"));
        QCOMPARE(QCoreApplication::translate("Rimwise::Form1", "Enter Final Ratio"), text("Achsübers."));
        QCOMPARE(numberStyle().decimalPoint, QLatin1Char(','));
        QCOMPARE(QLocale().toString(1.5), text("1,5"));

        speakLanguage(text("en"));
        QCOMPARE(QCoreApplication::translate("Rimwise::Form1", "Enter Final Ratio"), text("Enter Final Ratio"));
        QCOMPARE(numberStyle().decimalPoint, QLatin1Char('.'));
        QCOMPARE(QLocale().toString(1.5), text("1.5"));
    }

    void programRefusesAnUnspokenLanguage()
    {
        const Run run = runProgram(list({"--lang", "it"}) + comparePair, QString(), QStringLiteral("C.UTF-8"));
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.contains(QLatin1String("\"it\"")), qPrintable(err));
        for (const char *code : {"en", "de", "es", "fr"})
            QVERIFY2(err.contains(QLatin1String(code)), qPrintable(err));
    }

    // The text output writes its figures in the reader's style: the language
    // chosen by --lang, LANGUAGE or the system, each alone.
    void textOutputFollowsTheLanguage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("diameters");
        QTest::addColumn<QString>("heading");  // the first row of the table, in the language
        const QString english = text(R"(24\.21"\s+24\.88"\s+\+2\.7%)");
        const QString decimalCommas = text(R"(24,21"\s+24,88"\s+\+2,7%)");
        const QString tireDiameter = text("Tire Diameter");
        const QString german = text("Au\u00DFendurchm.");
        const QString french = text("Diam\u00E8tre ext.");
        const QString spanish = text("Di\u00E1m. total");
        QTest::newRow("English") << QStringList() << text("") << text("C.UTF-8") << english << tireDiameter;
        QTest::newRow("--lang de") << list({"--lang", "de"}) << text("") << text("C.UTF-8") << decimalCommas << german;
        QTest::newRow("--lang=fr") << list({"--lang=fr"}) << text("") << text("C.UTF-8") << decimalCommas << french;
        QTest::newRow("LANGUAGE=de") << QStringList() << text("de") << text("C.UTF-8") << decimalCommas << german;
        QTest::newRow("LANGUAGE=es:de") << QStringList() << text("es:de") << text("C.UTF-8") << decimalCommas
                                        << spanish;
        QTest::newRow("system de_DE") << QStringList() << text("") << text("de_DE.UTF-8") << decimalCommas << german;
        QTest::newRow("--lang en on de_DE") << list({"--lang", "en"}) << text("") << text("de_DE.UTF-8")
                                            << english << tireDiameter;
    }
    void textOutputFollowsTheLanguage()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, diameters);
        QFETCH(QString, heading);
        const Run run = runProgram(options + comparePair, language, locale);
        QCOMPARE(run.status, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.contains(QRegularExpression(diameters)), qPrintable(out.left(600)));
        // The first row of the table begins with its heading in the language.
        const QStringList lines = out.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 4 && lines.at(4).startsWith(heading), qPrintable(out.left(600)));
    }

    // What another program reads is the same in every language: the bytes of
    // the JSON and of the plain CSV.
    void machineOutputIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("format");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        const QStringList json = list({"--ratio", "3.73", "--format", "json"});
        const QStringList csv = list({"--ratio", "3.73", "--format", "csv", "--plain"});
        QTest::newRow("json LANGUAGE=de") << json << text("de") << text("C.UTF-8");
        QTest::newRow("json LANGUAGE=fr") << json << text("fr") << text("C.UTF-8");
        QTest::newRow("json de_DE system") << json << text("") << text("de_DE.UTF-8");
        QTest::newRow("plain csv LANGUAGE=es") << csv << text("es") << text("C.UTF-8");
        QTest::newRow("plain csv de_DE system") << csv << text("") << text("de_DE.UTF-8");
    }
    void machineOutputIsTheSameInEveryLanguage()
    {
        QFETCH(QStringList, format);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const Run english = runProgram(comparePair + format, QString(), QStringLiteral("C.UTF-8"));
        QCOMPARE(english.status, 0);
        QVERIFY(english.out.size() > 100);
        // The figures written as another program reads them.
        QVERIFY2(english.out.contains("3.73"), english.out.constData());
        const Run other = runProgram(comparePair + format, language, locale);
        QCOMPARE(other.status, 0);
        QCOMPARE(other.out, english.out);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
