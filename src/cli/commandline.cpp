// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "display/gaugemath.h"
#include "i18n/language.h"
#include "io/vehiclefile.h"
#include "report/candidatesreport.h"
#include "fitment/rimwidth.h"
#include "fitment/wheel.h"
#include "report/comparisonreport.h"
#include "report/equivalentsreport.h"
#include "road/transmission.h"
#include "sizes/sizedata.h"
#include "sizes/sizename.h"
#include "table/numberformat.h"
#include "units.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace Rimwise::Cli {

namespace {

// The command line's texts: its help, its errors.
struct Texts
{
    // Gives Texts a static tr() in the translation context "CommandLine". The QT_TRANSLATE_NOOP
    // entries in helpText() name the same context; with another name here their translations would
    // not be found.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The command words as typed. execute() compares them exactly, so "Compare" is an unknown command,
// and parseCommand() puts them into its error messages.
const QString Compare = QStringLiteral("compare");
const QString Equivalents = QStringLiteral("equivalents");

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision);
}

QString helpText()
{
    // A text a line, as the translators have them; empty lines stand between the parts.
    static const char *const lines[] = {
        QT_TRANSLATE_NOOP("CommandLine", "Rimwise compares the tire size on a vehicle now with a size you are considering."),
        "",
        QT_TRANSLATE_NOOP("CommandLine", "Usage:"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise [--sizing FILE]      open the window"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise compare ORIGINAL NEW [--speed MPH] [--ratio R] [--new-ratio R] [--format FORMAT]"),
        QT_TRANSLATE_NOOP("CommandLine", "                               [--plain] [--gears \"R1 R2 ...\" [--low-range R]]"),
        QT_TRANSLATE_NOOP("CommandLine", "                               [--wheel WHEEL [--new-wheel WHEEL]]"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise compare ORIGINAL NEW NEW... [--ratio R] [--new-ratio R] [--format FORMAT]"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise compare --vehicle FILE [--ratio R] [--new-ratio R] [--format FORMAT]"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise FILE.rimwise         open the window with a vehicle file"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise equivalents SIZE [--within PERCENT] [--rim INCHES]... [--kind metric|flotation]"),
        QT_TRANSLATE_NOOP("CommandLine", "                           [--all] [--format FORMAT] [--plain]"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise --help | --version"),
        "",
        QT_TRANSLATE_NOOP("CommandLine", "Commands:"),
        QT_TRANSLATE_NOOP("CommandLine", "  compare      both tires' dimensions and the change, as the window shows them after the"),
        QT_TRANSLATE_NOOP("CommandLine", "               two sizes are entered; circumference and revolutions of each tire; the actual"),
        QT_TRANSLATE_NOOP("CommandLine", "               speed and, with --ratio, the engine speed; with --gears, every gear; with"),
        QT_TRANSLATE_NOOP("CommandLine", "               --wheel, the fitment; the cautions. With more than one new size (up to 8),"),
        QT_TRANSLATE_NOOP("CommandLine", "               or a vehicle file's candidates, the candidates table: each size's diameter,"),
        QT_TRANSLATE_NOOP("CommandLine", "               change, section width, actual speed at an indicated 60 mph and 100 km/h,"),
        QT_TRANSLATE_NOOP("CommandLine", "               with --ratio the engine speed at 65 mph and the restoring ratio, and the"),
        QT_TRANSLATE_NOOP("CommandLine", "               load and speed verdict"),
        QT_TRANSLATE_NOOP("CommandLine", "  equivalents  every size that is made (of those the window offers) whose overall"),
        QT_TRANSLATE_NOOP("CommandLine", "               diameter is within PERCENT of SIZE's, the closest first"),
        "",
        QT_TRANSLATE_NOOP("CommandLine", "Options:"),
        QT_TRANSLATE_NOOP("CommandLine", "  --speed MPH       what the speedometer shows, a whole number from 1 to 130 (default 65)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --ratio R         the final drive ratio on the original tires, above 0 and up to 100:"),
        QT_TRANSLATE_NOOP("CommandLine", "                    engine speed on both tires"),
        QT_TRANSLATE_NOOP("CommandLine", "  --new-ratio R     the final drive ratio on the new tires (default: the --ratio)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --gears LIST      with --ratio: the transmission's ratios, first gear first, 1 to 10 of"),
        QT_TRANSLATE_NOOP("CommandLine", "                    0.40 to 8.00 (\"4.17 2.34 1.52 1.14 0.87 0.69\"): engine speed in each"),
        QT_TRANSLATE_NOOP("CommandLine", "                    gear at 30, 50 and 70 mph, road speed at 2,000 and 3,000 rpm, and the"),
        QT_TRANSLATE_NOOP("CommandLine", "                    crawl ratio (first gear x low range x final drive)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --low-range R     with --gears: the transfer case's low range, 1.00 to 5.00"),
        QT_TRANSLATE_NOOP("CommandLine", "  --vehicle FILE    compare a vehicle file's original size with its candidates, through"),
        QT_TRANSLATE_NOOP("CommandLine", "                    its final drive and top gear (--ratio and --new-ratio win)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --wheel WHEEL     the original tire's wheel, as 7x15+35, 7Jx15 ET35, 15x7 +35 or 17x9-12"),
        QT_TRANSLATE_NOOP("CommandLine", "                    (rim width 3.5 to 17 in by 0.5, its diameter the tire's rim diameter,"),
        QT_TRANSLATE_NOOP("CommandLine", "                    offset -100 to +100 mm, within half the wheel's width): the fitment"),
        QT_TRANSLATE_NOOP("CommandLine", "                    of both tires on their wheels"),
        QT_TRANSLATE_NOOP("CommandLine", "  --new-wheel WHEEL the new tire's wheel (default: the --wheel)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --within PERCENT  the largest change of overall diameter, either way, 0 to 100 (default 3)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --rim INCHES      only sizes for this rim diameter, 12 to 24; may be given again"),
        QT_TRANSLATE_NOOP("CommandLine", "  --kind KIND       only metric or only flotation sizes"),
        QT_TRANSLATE_NOOP("CommandLine", "  --all             every width, series and rim combination, made or not"),
        QT_TRANSLATE_NOOP("CommandLine", "  --format FORMAT   text (default), csv, json or markdown"),
        QT_TRANSLATE_NOOP("CommandLine", "  --sizing FILE     read the size data from FILE instead of the sizing.txt beside the"),
        QT_TRANSLATE_NOOP("CommandLine", "                    program (also RIMWISE_SIZING=FILE in the environment; --sizing wins)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --units UNITS     imperial (default): inches and mph first; metric: millimetres and km/h"),
        QT_TRANSLATE_NOOP("CommandLine", "                    first, in the text, Markdown and CSV output (JSON and --plain are"),
        QT_TRANSLATE_NOOP("CommandLine", "                    the same in both)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --lang LANGUAGE   the language of the text output and the messages: de, es, fr or en"),
        QT_TRANSLATE_NOOP("CommandLine", "                    (default: the LANGUAGE variable, else the system's locale)"),
        QT_TRANSLATE_NOOP("CommandLine", "  --plain           with --format csv: every cell a plain number, the unit in the column's"),
        QT_TRANSLATE_NOOP("CommandLine", "                    header (one record per tire); the equivalents' CSV is always so"),
        QT_TRANSLATE_NOOP("CommandLine", "  -h, --help        this help"),
        QT_TRANSLATE_NOOP("CommandLine", "  -v, --version     the version"),
        "",
        QT_TRANSLATE_NOOP("CommandLine", "Size forms (letters in any case; blanks may stand between the pieces):"),
        QT_TRANSLATE_NOOP("CommandLine", "  metric     195/60R15  P195/60R15  LT285/75R16  285/75R16LT  225/45ZR17  195/60-15"),
        QT_TRANSLATE_NOOP("CommandLine", "             205/55/R16  \"205 55 R16\"; without P or LT a metric size is a passenger"),
        QT_TRANSLATE_NOOP("CommandLine", "             size, unless a load range or a dual load index (126/123R) marks it light truck"),
        QT_TRANSLATE_NOOP("CommandLine", "  flotation  33x12.50R15LT  33X12.50R15  33x12.5-15  35x12.50x20  LT33x12.50R17"),
        QT_TRANSLATE_NOOP("CommandLine", "             (a size of sizing.txt's list)"),
        QT_TRANSLATE_NOOP("CommandLine", "  After the size, each optional: a service description (91H, 112/109S, 100V, (Y)), a"),
        QT_TRANSLATE_NOOP("CommandLine", "  load range (C, D, E, F, LRE, \"Load Range E\", 6PR 8PR 10PR 12PR), the marks XL, SL,"),
        QT_TRANSLATE_NOOP("CommandLine", "  EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, 3PMSF (ignored), and HWY or TRAC, the tread"),
        QT_TRANSLATE_NOOP("CommandLine", "  of a light-truck or flotation size. A size of more than one word is one argument:"),
        QT_TRANSLATE_NOOP("CommandLine", "  quote it. Trailer (ST), temporary spare (T) and numeric sizes (7.50-16) are not"),
        QT_TRANSLATE_NOOP("CommandLine", "  compared (exit status 3)."),
        "",
        QT_TRANSLATE_NOOP("CommandLine", "Examples:"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise compare P195/60R15 P205/55R16"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise compare \"LT285/75R16 121/118S\" \"LT305/70R16 TRAC\" --ratio 3.73 --format json"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise compare P215/60R16 P235/55R17 --wheel \"6.5x16 ET45\" --new-wheel 7.5x17+40"),
        QT_TRANSLATE_NOOP("CommandLine", "  rimwise equivalents 33x12.50R15LT --within 2 --rim 17 --rim 18"),
        "",
        QT_TRANSLATE_NOOP("CommandLine", "Exit status: 0 done; 1 sizing.txt cannot be read; 2 a usage error or a size that cannot"),
        QT_TRANSLATE_NOOP("CommandLine", "be read; 3 a size Rimwise does not know; 4 the vehicle file cannot be read."),
    };
    // The table holds only marked source texts; each is translated here, at the time of the call,
    // so the language has to be chosen before. An empty entry skips tr() and leaves just its line
    // break.
    QString text;
    for (const char *line : lines)
        text += (*line ? Texts::tr(line) : QString()) + QLatin1Char('\n');
    return text;
}

QString tryHelp()
{
    return Texts::tr("rimwise --help lists the commands, options and size forms.\n");
}

// Takes the message without the program's name or a final line break and adds both. The standard
// output part stays empty, so a failed run prints no partial report.
Outcome failure(int status, const QString &message)
{
    return Outcome{status, QString(), QStringLiteral("rimwise: ") + message + QLatin1Char('\n')};
}

// For mistakes in the arguments: exit status 2, with the pointer to --help on a line after the
// message. Faults in the data or in a file go through failure() directly and do without that
// pointer.
Outcome usage(const QString &message)
{
    Outcome outcome = failure(UsageError, message);
    outcome.err += tryHelp();
    return outcome;
}

// The one value of an option given at most once; nothing when absent.
std::optional<QString> singleValue(const QCommandLineParser &parser, const QString &name, QString *error)
{
    // A repeated option sets *error but still returns its last value, so callers have to look at
    // *error and not only at the result. An absent option gives nothing and leaves *error alone.
    const QStringList values = parser.values(name);
    if (values.size() > 1)
        *error = Texts::tr("--%1 is given %2 times; give it once").arg(name).arg(values.size());
    if (values.isEmpty())
        return std::nullopt;
    return values.last();
}

std::optional<ReportFormat> formatOption(const QCommandLineParser &parser, QString *error)
{
    const auto text = singleValue(parser, QStringLiteral("format"), error);
    // No --format means text, while an unknown name gives nothing and an error. As text is the
    // default, --plain without --format is refused too. In that case a format is returned although
    // *error is set, so the error decides.
    const auto format = text ? reportFormatFromName(text->trimmed()) : std::optional(ReportFormat::Text);
    if (!format)
        *error = Texts::tr("--format \"%1\": the formats are text, csv, json and markdown").arg(*text);
    else if (parser.isSet(QStringLiteral("plain")) && *format != ReportFormat::Csv)
        *error = Texts::tr("--plain is for CSV: give it with --format csv");
    return format;
}

// --units: how the text, Markdown and CSV output show lengths and speeds;
// imperial when not given. Nothing, with *error set, for another name.
std::optional<UnitSystem> unitsOption(const QCommandLineParser &parser, QString *error)
{
    // With --units given twice, *error is set although a unit system may still be returned; the
    // callers check the error before they use the units.
    const auto text = singleValue(parser, QStringLiteral("units"), error);
    if (!text)
        return UnitSystem::Imperial;
    // Blanks around the name and the case of its letters do not matter, so " Metric " is metric.
    // The error message quotes the text as it was typed.
    const QString name = text->trimmed();
    if (name.compare(QLatin1String("imperial"), Qt::CaseInsensitive) == 0)
        return UnitSystem::Imperial;
    if (name.compare(QLatin1String("metric"), Qt::CaseInsensitive) == 0)
        return UnitSystem::Metric;
    *error = Texts::tr("--units \"%1\": the units are imperial and metric").arg(*text);
    return std::nullopt;
}

// The widest --within: a change of overall diameter of at most 100 %.
constexpr double LargestWithinPercent = 100;

// The final drive an error names as an example.
constexpr double ExampleRatio = 3.73;

// A final drive ratio, read as the window reads its ratio boxes (readRatioBox):
// a number above 0 and at most HighestUsableRatio.
std::optional<double> ratioOption(const QCommandLineParser &parser, const QString &name, QString *error)
{
    // Two cases return nothing: an absent option, with *error untouched, and an unreadable ratio,
    // with *error set. Only *error tells them apart.
    const auto text = singleValue(parser, name, error);
    if (!text)
        return std::nullopt;
    const std::optional<double> ratio = readRatioBox(*text).ratio();
    if (!ratio) {
        //: %3 is the largest ratio read, %4 an example in the reader's number style
        *error = Texts::tr("--%1 \"%2\": a final drive ratio is a positive number up to %3, such as %4")
                     .arg(name, *text, shortestNumber(HighestUsableRatio, 2), shortestNumber(ExampleRatio, 2));
        return std::nullopt;
    }
    return ratio;
}

// --gears and --low-range, read by the transmission's rules (road/transmission.h).
void gearsOptions(const QCommandLineParser &parser, ComparisonInput &input, QString *error)
{
    // Has to run after ratioOptions(), because it looks at input.ratio to decide whether --gears
    // may be used.
    const auto gears = singleValue(parser, QStringLiteral("gears"), error);
    // Read only while there is no error, so that a fault in --gears is not replaced by one in
    // --low-range.
    const auto lowRange = error->isEmpty() ? singleValue(parser, QStringLiteral("low-range"), error) : std::nullopt;
    if (!error->isEmpty())
        return;
    if (gears) {
        const GearRatios read = parseGearRatios(*gears);
        // parseGearRatios() can find a list invalid without giving a reason; the message then
        // shows an example list instead of ending after the colon.
        if (!read.isValid()) {
            *error = QStringLiteral("--gears \"%1\": %2").arg(*gears, read.error.isEmpty()
                ? Texts::tr("give the ratios, first gear first, as in \"4.17 2.34 1.52 1.14 0.87 0.69\"")
                : read.error);
            return;
        }
        // Checked after the list itself, so a list that cannot be read is reported before the
        // missing --ratio.
        if (!input.ratio) {
            *error = Texts::tr("--gears needs --ratio, the final drive ratio on the original tires");
            return;
        }
        input.gears = read.ratios;
    }
    if (lowRange) {
        // A text that holds no ratio reads as "not given", which is no fault to the parser. Here
        // the option was typed, so that counts as an error too.
        const LowRange read = parseLowRange(*lowRange);
        if (!gears)
            *error = Texts::tr("--low-range needs --gears, the transmission's ratios");
        else if (!read.isValid() || !read.given)
            *error = Texts::tr("--low-range \"%1\": a low range is a ratio from 1.00 to 5.00, such as 2.72")
                         .arg(*lowRange);
        else
            input.lowRange = read.ratio;
    }
}

// The size data file: --sizing, else RIMWISE_SIZING, else sizing.txt in the
// program's folder.
using SizingChoice = SizeDataFile;

// --ratio and --new-ratio: the final drive ratios on the original and the new
// tires; the second needs the first.
void ratioOptions(const QCommandLineParser &parser, std::optional<double> &ratio, std::optional<double> &newRatio,
                  QString *error)
{
    // newRatio stays empty when only --ratio is given: the fallback to the first ratio is not made
    // here. The second option is not read after a fault in the first, so the first message stands.
    ratio = ratioOption(parser, QStringLiteral("ratio"), error);
    if (error->isEmpty())
        newRatio = ratioOption(parser, QStringLiteral("new-ratio"), error);
    if (error->isEmpty() && newRatio && !ratio)
        *error = Texts::tr("--new-ratio needs --ratio, the final drive ratio on the original tires");
}

SizingChoice sizingChoice(const QCommandLineParser &parser, const QString &folder, QString *error)
{
    // An empty file name stands for sizing.txt in the program's folder, so this starting value is
    // already the default choice.
    SizingChoice choice{folder, QString()};
    // Decided by whether the option is present, not by its text: --sizing "" is an error and does
    // not fall through to the environment variable.
    if (const auto option = singleValue(parser, QStringLiteral("sizing"), error)) {
        if (option->isEmpty())
            *error = Texts::tr("--sizing \"\": name a size data file, such as --sizing ~/sizing.txt");
        choice.file = *option;
    } else {
        // An unset variable reads as an empty string, the same as one set to nothing, and both
        // lead to the default file.
        choice.file = qEnvironmentVariable("RIMWISE_SIZING");
    }
    // Started in /work, "data/sizing.txt" becomes "/work/data/sizing.txt", so messages can name
    // the file in full. An empty name is left alone because it has its own meaning.
    if (!choice.file.isEmpty())
        choice.file = QFileInfo(choice.file).absoluteFilePath();
    return choice;
}

// Loads the size data; the window's message on failure.
std::optional<SizeData> loadData(const SizingChoice &sizing, Outcome *outcome)
{
    // *outcome is written only on failure; the caller then returns it as its own result. Nothing
    // returned therefore means that *outcome holds the message and exit status 1.
    const SizeDataResult result = loadSizeDataFile(sizing);
    if (result.ok())
        return result.data;
    // The message box's text; its line break is a carriage return, which a
    // terminal would write over.
    QString message = sizeDataMessage(result, sizing);
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    *outcome = failure(SizeDataUnreadable, message);
    return std::nullopt;
}

// Reads a size argument; on failure fills *outcome. `what` names the argument.
// The reader's message names the file the data came from.
std::optional<SizeNameResult> readSize(const QString &what, const QString &text, const SizeData &data,
                                       Outcome *outcome)
{
    // Reads against the loaded data, so this is where a size that is well formed but not known
    // turns up. syntaxError() has let such a size pass.
    const SizeNameResult result = parseSizeName(text, data);
    if (result.ok())
        return result;
    // The prefix tells which argument is meant, as in "NEW 2: ...". An unknown size ends with
    // status 3 and no pointer to the help, since the form was right; other faults are usage errors
    // with status 2.
    const QString message = what + QStringLiteral(": ") + result.message;
    *outcome = result.error == SizeNameError::UnknownSize ? failure(UnknownSize, message) : usage(message);
    return std::nullopt;
}

// A size that cannot be read whatever the data holds is a usage error, found
// before sizing.txt is read.
std::optional<Outcome> syntaxError(const QString &what, const QString &text)
{
    // Parsing against empty data tests the form alone. A flotation size, which has to be on the
    // data file's list, cannot be known here.
    const SizeNameResult result = parseSizeName(text, SizeData());
    // Errors other than bad syntax are passed over on purpose: they may only come from the empty
    // data, and readSize() decides them later with the real data.
    if (result.error != SizeNameError::Syntax)
        return std::nullopt;
    return usage(what + QStringLiteral(": ") + result.message);
}

// A wheel for the tire of this size; on failure *error names the option.
std::optional<Wheel> wheelOption(const QString &what, const QString &text, const TireSize &size,
                                 const SizeData &data, QString *error)
{
    // The wheel's diameter has to match the tire's rim, so the tire's size must be read before its
    // wheel: 7x15+35 belongs to a 15-inch tire such as P195/60R15.
    const auto rim = tireRimDiameterIn(size, data);
    if (!rim) {
        *error = Texts::tr("%1: the tire's rim diameter is not known").arg(what);
        return std::nullopt;
    }
    const WheelReading reading = readWheel(text, *rim);
    // Either a wheel is returned or *error is set. The callers rely on this when they use the
    // result after checking only the error.
    if (!reading.wheel)
        *error = what + QStringLiteral(" ") + reading.message;
    return reading.wheel;
}

// Typing P195/60R15 91H without quotes gives two arguments where one is wanted, hence the advice
// to quote. The user's own words are filled in last, so a "%1" typed among them is not taken for a
// place marker.
QString tooManySizes(const QString &command, int wanted, const QStringList &given)
{
    return Texts::tr("%1 takes %2, but %3 arguments were given (\"%4\"); a size of more than one word, "
                          "such as \"P195/60R15 91H\", is one argument: quote it")
        .arg(command, wanted == 1 ? Texts::tr("one size") : Texts::tr("two sizes"))
        .arg(given.size())
        .arg(given.join(QStringLiteral("\", \"")));
}

// The value's name is what makes the parser expect a value after the option. The options built
// without one, such as --plain and --all, are plain switches.
QCommandLineOption valueOption(const QString &name, const QString &description, const QString &valueName)
{
    return QCommandLineOption(name, description, valueName);
}

// The parser of one command; false with *error set when the arguments do not parse.
bool parseCommand(QCommandLineParser &parser, const QStringList &arguments, const QList<QCommandLineOption> &options,
                  const QString &command, QString *error)
{
    // Makes "-speed 60" mean the same as "--speed 60". By default the parser would take the word
    // for the single-letter options s, p, e, e and d.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);
    // not translated: the parser's description, never shown
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("this help")));
    // parse() only reports whether it worked. process() would print its own message and end the
    // program, and the caller could not return an Outcome.
    if (parser.parse(arguments))
        return true;
    // Lists the command's own options for the error message; the help option was added separately
    // and is not among them. Only the first name of an option is shown.
    QStringList names;
    for (const QCommandLineOption &option : options)
        names << QStringLiteral("--") + option.names().first();
    *error = Texts::tr("%1: %2 The options of %1 are %3.").arg(command, parser.errorText(), names.join(QStringLiteral(", ")));
    return false;
}

// The candidates table: ORIGINAL and several NEW sizes, or a vehicle file.
Outcome compareCandidates(const QCommandLineParser &parser, const QStringList &sizes, const QString &folder)
{
    // Reached from compare() with --vehicle or with more than two sizes, after the parsing and the
    // --help check. The arguments are checked first, then the size data is loaded, then the
    // vehicle file or the sizes are read, so a usage error is reported before a file is opened.
    QString error;
    // --vehicle and sizes on the command line exclude each other. The count allows for the
    // original: with the help's limit of 8, nine sizes pass, and ten are reported as nine new
    // sizes.
    const auto vehicleFile = singleValue(parser, QStringLiteral("vehicle"), &error);
    if (vehicleFile && !sizes.isEmpty())
        error = Texts::tr("--vehicle FILE takes the sizes from the file; give no sizes with it (\"%1\" given)")
                    .arg(sizes.join(QStringLiteral("\", \"")));
    else if (vehicleFile && vehicleFile->isEmpty())
        error = Texts::tr("--vehicle \"\": name a vehicle file, such as --vehicle truck.rimwise");
    else if (!vehicleFile && sizes.size() > MaxCandidates + 1)
        error = Texts::tr("compare takes at most %1 new sizes, but %2 were given").arg(MaxCandidates)
                    .arg(sizes.size() - 1);
    // From here on a check runs only while there is no error, so the first fault found is the one
    // reported.
    if (error.isEmpty() && parser.isSet(QStringLiteral("speed")))
        error = Texts::tr("--speed is for two sizes: the candidates table gives each size at %1 mph, %2 km/h "
                               "and, with --ratio, the engine speed at %3 mph")
                    .arg(CandidateIndicatedMph)
                    .arg(CandidateIndicatedKmh)
                    .arg(CandidateEngineMph);
    if (error.isEmpty() && parser.isSet(QStringLiteral("plain")))
        error = Texts::tr("--plain is for two sizes; the candidates table's CSV has one record per size");
    // Options that this table has no use for are refused, not ignored; otherwise the user would
    // take the result for one that had used them.
    for (const char *option : {"gears", "low-range"}) {
        if (error.isEmpty() && parser.isSet(QLatin1String(option)))
            error = Texts::tr("--%1 is for two sizes: the gear table compares the original with one new size")
                        .arg(QLatin1String(option));
    }
    for (const char *option : {"wheel", "new-wheel"}) {
        if (error.isEmpty() && parser.isSet(QLatin1String(option)))
            error = Texts::tr("--%1 is for two sizes; the candidates' rim widths are checked against the wheels "
                                   "of a vehicle file (--vehicle)")
                        .arg(QLatin1String(option));
    }
    CandidatesInput input;
    if (error.isEmpty())
        ratioOptions(parser, input.ratio, input.newRatio, &error);
    // The fallback only fills the field when unitsOption() failed; the error check below then
    // returns before the units are used.
    if (error.isEmpty())
        input.units = unitsOption(parser, &error).value_or(UnitSystem::Imperial);
    const auto format = error.isEmpty() ? formatOption(parser, &error) : std::nullopt;
    SizingChoice sizing{folder, QString()};
    if (error.isEmpty())
        sizing = sizingChoice(parser, folder, &error);
    // The last exit for faults in the options. Past this point format holds a value and the sizing
    // file is chosen.
    if (!error.isEmpty())
        return usage(error);

    // The new sizes are numbered from 1 because the original sits at index 0: in "compare A B C",
    // C is NEW 2. With --vehicle the list is empty and the loop does nothing.
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QString what = i == 0 ? QStringLiteral("ORIGINAL") : QStringLiteral("NEW %1").arg(i);
        // With many sizes, a word of a size left unquoted reads as a size of its own.
        if (const auto outcome = syntaxError(what, sizes.at(i))) {
            // The size is parsed again for its bare message. The outcome already ends with the
            // line about --help, so the advice on quoting could not be added to the sentence.
            const SizeNameResult result = parseSizeName(sizes.at(i), SizeData());
            return usage(what + QStringLiteral(": ") + result.message
                         + Texts::tr("; a size of more than one word, such as \"P195/60R15 91H\", is one "
                                          "argument: quote it"));
        }
    }
    Outcome outcome;
    const auto data = loadData(sizing, &outcome);
    if (!data)
        return outcome;

    if (vehicleFile) {
        const QString shown = QDir::toNativeSeparators(*vehicleFile);
        QFile file(*vehicleFile);
        if (!file.open(QIODevice::ReadOnly))
            return failure(VehicleFileUnreadable, vehicleOpenMessage(shown, file.errorString()));
        // Asks for one byte beyond the limit, so that a file that is too large can be told from
        // one that just fits.
        const VehicleReading reading = readVehicle(file.read(LargestVehicleFile + 1), *data);
        if (!reading.ok())
            return failure(VehicleFileUnreadable, vehicleOpenMessage(shown, reading.error));
        // A reference into reading, which has to stay alive while the fields below are copied.
        const Vehicle &vehicle = *reading.vehicle;
        input.original = vehicle.original.size;
        input.originalService = vehicle.original.service;
        input.originalLoadRange = vehicle.original.loadRange;
        input.candidates = vehicle.candidates.items();
        input.topGear = vehicle.topGear;
        // The file's wheels, as the window would check the candidates against them.
        ComparisonState wheels;
        // candidateWheels() takes a window state, so one is filled in with just the sizes and
        // wheels.
        wheels.original = vehicle.original.size;
        // A file need not have a new side; the original size then stands in for it, so the state
        // has a size on both sides.
        wheels.replacement = vehicle.newSide ? vehicle.newSide->size : vehicle.original.size;
        wheels.originalWheel = vehicle.originalWheel;
        wheels.newWheel = vehicle.newWheel;
        wheels.wheelsInUse = vehicle.wheelsInUse;
        input.wheels = candidateWheels(wheels, *data);
        // The file's final drive as the window's boxes read it, unless given here.
        if (!input.ratio) {
            // A --ratio on the command line sets aside both of the file's ratios. With --ratio
            // 4.10 and a file holding 3.73 and 4.56, the 4.56 is not used; only --new-ratio can
            // then give a second ratio. The file's second ratio also counts only when its first
            // one can be read.
            input.ratio = readRatioBox(vehicle.ratioText).ratio();
            if (input.ratio)
                input.newRatio = readRatioBox(vehicle.newRatioText).ratio();
        }
    } else {
        CandidateList list;
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            const QString what = i == 0 ? QStringLiteral("ORIGINAL") : QStringLiteral("NEW %1").arg(i);
            const auto size = readSize(what, sizes.at(i), *data, &outcome);
            if (!size)
                return outcome;
            // The original is kept out of the candidate list, so the duplicate check compares the
            // new sizes with each other and not with the original.
            if (i == 0) {
                input.original = size->size;
                input.originalService = size->service;
                input.originalLoadRange = size->loadRange;
            } else if (list.add(Candidate{size->size, size->service, size->loadRange})
                       == CandidateList::Added::Duplicate) {
                // A duplicate is a usage error here. It is found by what the sizes were read as,
                // after parsing, and the message quotes the later of the two as it was typed.
                return usage(Texts::tr("%1, \"%2\", is given twice").arg(what, sizes.at(i)));
            }
        }
        input.candidates = list.items();
    }
    // What another program reads is the same in every language: plain numbers,
    // and the JSON's texts in English.
    std::unique_ptr<PlainNumbers> plain;
    // Both objects act for as long as they exist, so they are declared outside the conditions
    // below and live until the function returns. Created inside an if block, they would be gone
    // before the report is written.
    std::unique_ptr<SourceLanguage> english;
    const ReportFormat written = format.value_or(ReportFormat::Text);
    // CSV gets plain numbers but keeps its texts in the chosen language; only JSON has its texts
    // switched to English as well.
    if (written == ReportFormat::Json || written == ReportFormat::Csv)
        plain = std::make_unique<PlainNumbers>();
    if (written == ReportFormat::Json)
        english = std::make_unique<SourceLanguage>();
    // Computing and formatting both happen in the return expression, while plain and english still
    // exist.
    return Outcome{Success, formatCandidates(computeCandidates(input, *data), written), QString()};
}

Outcome compare(const QStringList &arguments, const QString &folder)
{
    // Follows a fixed order: parse, help, number of sizes, options, form of the sizes, size data,
    // sizes, wheels. Each stage may rely on the ones before it, and the exit status follows from
    // the first stage that fails.
    QCommandLineParser parser;
    QString error;
    // The options' descriptions are the parser's, never shown (helpText() is the
    // help): not translated.
    const QList<QCommandLineOption> options{
        valueOption(QStringLiteral("speed"), QStringLiteral("indicated speed"), QStringLiteral("MPH")),  // not translated
        valueOption(QStringLiteral("ratio"), QStringLiteral("final drive ratio"), QStringLiteral("R")),  // not translated
        valueOption(QStringLiteral("new-ratio"), QStringLiteral("final drive ratio on the new tires"),  // not translated
                    QStringLiteral("R")),
        valueOption(QStringLiteral("format"), QStringLiteral("output format"), QStringLiteral("FORMAT")),  // not translated
        QCommandLineOption(QStringLiteral("plain"), QStringLiteral("CSV cells as plain numbers")),  // not translated
        valueOption(QStringLiteral("sizing"), QStringLiteral("size data file"), QStringLiteral("FILE")),  // not translated
        valueOption(QStringLiteral("gears"), QStringLiteral("gear ratios"), QStringLiteral("LIST")),  // not translated
        valueOption(QStringLiteral("low-range"), QStringLiteral("transfer case low range"), QStringLiteral("R")),  // not translated
        valueOption(QStringLiteral("vehicle"), QStringLiteral("vehicle file"), QStringLiteral("FILE")),  // not translated
        valueOption(QStringLiteral("wheel"), QStringLiteral("the original tire's wheel"), QStringLiteral("WHEEL")),  // not translated
        valueOption(QStringLiteral("new-wheel"), QStringLiteral("the new tire's wheel"), QStringLiteral("WHEEL")),  // not translated
        valueOption(QStringLiteral("units"), QStringLiteral("imperial or metric"), QStringLiteral("UNITS")),  // not translated
    };
    if (!parseCommand(parser, arguments, options, Compare, &error))
        return usage(error);
    // Comes before the values are checked, so "compare --help --speed x" prints the help. An
    // option the parser does not know is still reported first.
    if (parser.isSet(QStringLiteral("help")))
        return Outcome{Success, helpText(), QString()};

    // The first positional argument is the command word itself. The parser skips the program's
    // name but not "compare".
    const QStringList sizes = parser.positionalArguments().mid(1);
    // --vehicle leads to the table whatever the number of sizes, so "compare --vehicle FILE" is
    // not turned away below for having none.
    if (parser.isSet(QStringLiteral("vehicle")) || sizes.size() > 2)
        return compareCandidates(parser, sizes, folder);
    if (sizes.size() < 2)
        return usage(Texts::tr("compare needs two sizes, ORIGINAL and NEW, as in rimwise compare P195/60R15 "
                                    "P205/55R16"));

    ComparisonInput input;
    // Without --speed, indicatedMph keeps the value ComparisonInput gives it.
    if (const auto speed = singleValue(parser, QStringLiteral("speed"), &error)) {
        bool ok = false;
        // toInt() returns 0 for a text it cannot read, so ok is tested as well as the range.
        // "65.5" is refused, being no whole number.
        input.indicatedMph = speed->trimmed().toInt(&ok);
        if (!ok || input.indicatedMph < LowestIndicatedMph || input.indicatedMph > HighestIndicatedMph)
            error = Texts::tr("--speed \"%1\": the speed is a whole number of miles per hour from %2 to %3")
                        .arg(*speed)
                        .arg(LowestIndicatedMph)
                        .arg(HighestIndicatedMph);
    }
    // A step is skipped once there is an error, so a later check does not replace the first
    // message. The ratios come before the gears, which depend on them.
    if (error.isEmpty())
        ratioOptions(parser, input.ratio, input.newRatio, &error);
    if (error.isEmpty())
        gearsOptions(parser, input, &error);
    // The wheels are kept as text for now. Reading them needs the tires' rim diameters, which are
    // known only after the size data is loaded.
    std::optional<QString> wheelText;
    std::optional<QString> newWheelText;
    if (error.isEmpty())
        wheelText = singleValue(parser, QStringLiteral("wheel"), &error);
    if (error.isEmpty())
        newWheelText = singleValue(parser, QStringLiteral("new-wheel"), &error);
    if (error.isEmpty() && newWheelText && !wheelText)
        error = Texts::tr("--new-wheel needs --wheel, the original tire's wheel");
    if (error.isEmpty())
        input.units = unitsOption(parser, &error).value_or(UnitSystem::Imperial);
    const auto format = error.isEmpty() ? formatOption(parser, &error) : std::nullopt;
    SizingChoice sizing{folder, QString()};
    if (error.isEmpty())
        sizing = sizingChoice(parser, folder, &error);
    // Past this point units and format have been read and format can be dereferenced; wheel texts
    // are the one part of the options still to be checked.
    if (!error.isEmpty())
        return usage(error);

    // Run before the data is loaded, so a mistyped size gives status 2 even where sizing.txt is
    // unreadable and would give status 1.
    for (const auto &[what, text] : {std::pair{QStringLiteral("ORIGINAL"), sizes.at(0)},
                                     std::pair{QStringLiteral("NEW"), sizes.at(1)}}) {
        if (const auto outcome = syntaxError(what, text))
            return *outcome;
    }
    Outcome outcome;
    const auto data = loadData(sizing, &outcome);
    if (!data)
        return outcome;
    // ORIGINAL is read first, so when both sizes are unknown the message is about that one.
    const auto original = readSize(QStringLiteral("ORIGINAL"), sizes.at(0), *data, &outcome);
    if (!original)
        return outcome;
    const auto newer = readSize(QStringLiteral("NEW"), sizes.at(1), *data, &outcome);
    if (!newer)
        return outcome;

    input.original = original->size;
    input.newer = newer->size;
    input.originalService = original->service;
    input.newService = newer->service;
    input.originalLoadRange = original->loadRange;
    input.newLoadRange = newer->loadRange;
    if (wheelText) {
        // Checked against the original tire's rim, whereas the new wheel below is checked against
        // the new tire's.
        const auto wheel = wheelOption(QStringLiteral("--wheel"), *wheelText, original->size, *data, &error);
        // Without --new-wheel the text of --wheel is read a second time, for the new tire.
        // Comparing P215/60R16 with P235/55R17 and giving only "6.5x16 ET45" therefore fails on
        // the new side, since a 16-inch wheel does not fit a 17-inch tire. The longer label tells
        // the user why --wheel is named for NEW.
        const auto newWheel = error.isEmpty()
            ? wheelOption(newWheelText ? QStringLiteral("--new-wheel") : Texts::tr("--wheel (for NEW, as no "
                                                                                        "--new-wheel is given)"),
                          newWheelText.value_or(*wheelText), newer->size, *data, &error)
            : std::nullopt;
        // No error means that both wheels were read; the lines below dereference them on the
        // strength of that.
        if (!error.isEmpty())
            return usage(error);
        input.wheelsInUse = true;
        input.originalWheel = WheelEntry{wheel->rimWidthIn, wheel->offsetMm};
        input.newWheel = WheelEntry{newWheel->rimWidthIn, newWheel->offsetMm};
    }
    const Comparison comparison = computeComparison(input, *data);
    // formatOption() has already made sure that --plain comes with --format csv, so the format
    // need not be looked at here.
    if (parser.isSet(QStringLiteral("plain")))
        return Outcome{Success, comparisonPlainCsv(comparison), QString()};
    return Outcome{Success, formatComparison(comparison, *format), QString()};
}

// Takes the same path as compare(): parse, help, number of sizes, options, form of the size, size
// data, size. The options fill a filter, which computeEquivalents() applies to the sizes of the
// loaded data.
Outcome equivalents(const QStringList &arguments, const QString &folder)
{
    QCommandLineParser parser;
    QString error;
    // The options' descriptions are the parser's, never shown (helpText() is the
    // help): not translated.
    const QList<QCommandLineOption> options{
        valueOption(QStringLiteral("within"), QStringLiteral("largest change of diameter"), QStringLiteral("PERCENT")),  // not translated
        valueOption(QStringLiteral("rim"), QStringLiteral("rim diameter"), QStringLiteral("INCHES")),  // not translated
        valueOption(QStringLiteral("kind"), QStringLiteral("metric or flotation"), QStringLiteral("KIND")),  // not translated
        QCommandLineOption(QStringLiteral("all"), QStringLiteral("sizes not made as well")),  // not translated
        valueOption(QStringLiteral("format"), QStringLiteral("output format"), QStringLiteral("FORMAT")),  // not translated
        QCommandLineOption(QStringLiteral("plain"), QStringLiteral("CSV cells as plain numbers")),  // not translated
        valueOption(QStringLiteral("sizing"), QStringLiteral("size data file"), QStringLiteral("FILE")),  // not translated
        valueOption(QStringLiteral("units"), QStringLiteral("imperial or metric"), QStringLiteral("UNITS")),  // not translated
    };
    if (!parseCommand(parser, arguments, options, Equivalents, &error))
        return usage(error);
    if (parser.isSet(QStringLiteral("help")))
        return Outcome{Success, helpText(), QString()};

    const QStringList sizes = parser.positionalArguments().mid(1);
    // The sizes are counted after the command word has been dropped. None and too many have
    // separate messages, because the second is often a single size that was not quoted.
    if (sizes.isEmpty())
        return usage(Texts::tr("equivalents needs a size, as in rimwise equivalents P195/60R15"));
    if (sizes.size() > 1)
        return usage(tooManySizes(Equivalents, 1, sizes));

    EquivalentsFilter filter;
    filter.includeNotMade = parser.isSet(QStringLiteral("all"));
    if (const auto within = singleValue(parser, QStringLiteral("within"), &error)) {
        bool ok = false;
        filter.withinPercent = within->trimmed().toDouble(&ok);
        // A tire of more than twice the diameter is no equivalent, and a far larger figure would be
        // written with hundreds of digits.
        if (!ok || !std::isfinite(filter.withinPercent) || filter.withinPercent < 0
            || filter.withinPercent > LargestWithinPercent)
            error = Texts::tr("--within \"%1\": the change is a percentage from 0 to %2, such as 3")
                        .arg(*within, shortestNumber(LargestWithinPercent, 2));
    }
    // --rim may be repeated, so its values are read directly and not through singleValue(). "--rim
    // 17 --rim 18" puts both into the filter; with no --rim the list stays empty.
    for (const QString &text : parser.values(QStringLiteral("rim"))) {
        bool ok = false;
        const int rim = text.trimmed().toInt(&ok);
        if (!ok || !RimRange.contains(rim)) {
            // Assigned without looking at an earlier error: if --within is wrong as well, the
            // message about the rim is the one shown.
            error = Texts::tr("--rim \"%1\": a rim diameter is a whole number of inches from %2 to %3")
                        .arg(text)
                        .arg(RimRange.first)
                        .arg(RimRange.last);
            break;
        }
        filter.rims.append(rim);
    }
    // Without --kind the filter keeps the kind it starts with. The name is compared without regard
    // to case or surrounding blanks.
    if (const auto kind = singleValue(parser, QStringLiteral("kind"), &error)) {
        if (kind->trimmed().compare(QLatin1String("metric"), Qt::CaseInsensitive) == 0)
            filter.kind = EquivalentsFilter::Kind::Metric;
        else if (kind->trimmed().compare(QLatin1String("flotation"), Qt::CaseInsensitive) == 0)
            filter.kind = EquivalentsFilter::Kind::Flotation;
        else
            error = Texts::tr("--kind \"%1\": the kinds are metric and flotation").arg(*kind);
    }
    // The remaining options are read only if the filter's were in order, and they stop at the
    // first fault.
    const auto units = error.isEmpty() ? unitsOption(parser, &error) : std::nullopt;
    const auto format = error.isEmpty() ? formatOption(parser, &error) : std::nullopt;
    SizingChoice sizing{folder, QString()};
    if (error.isEmpty())
        sizing = sizingChoice(parser, folder, &error);
    if (!error.isEmpty())
        return usage(error);

    // As in compare(), a malformed size is reported before the data file is opened.
    if (const auto outcome = syntaxError(QStringLiteral("SIZE"), sizes.first()))
        return *outcome;
    Outcome outcome;
    const auto data = loadData(sizing, &outcome);
    if (!data)
        return outcome;
    const auto size = readSize(QStringLiteral("SIZE"), sizes.first(), *data, &outcome);
    if (!size)
        return outcome;
    EquivalentsReport report = computeEquivalents(size->size, size->service, filter, *data);
    // computeEquivalents() is not given the units; the report carries them to formatEquivalents().
    // They hold a value here because an error would have ended the function above.
    report.units = *units;
    // --plain needs no branch of its own: it was accepted only with CSV, and the CSV of this
    // report is plain in either case.
    return Outcome{Success, formatEquivalents(report, *format), QString()};
}

void write(FILE *stream, const QString &text)
{
    // The output is UTF-8 whatever the system's locale. The length passed on is that of the bytes,
    // not the characters: "é" is one character but two bytes.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushed at once, so the report is out before run() writes the messages to the other stream.
    std::fflush(stream);
}

} // namespace

// Decides from the raw arguments whether the window opens or the command line runs, so it needs no
// application object. "--sizing my.txt truck.rimwise" opens the window; "compare A B" fails at its
// first word.
bool opensWindow(int argc, char *argv[])
{
    if (argc <= 1)
        return true;
    // The window's own arguments: --sizing FILE (or --sizing=FILE), --lang
    // LANGUAGE (or --lang=LANGUAGE) and a vehicle file, each at most once, in any
    // order.
    bool sizing = false;
    // These flags make a second --lang, --sizing or vehicle file fall through to the last branch,
    // which hands the run to the command line.
    bool language = false;
    bool vehicle = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!sizing && argument.startsWith("--sizing=")) {
            sizing = true;
        } else if (!sizing && argument == "--sizing" && i + 1 < argc) {
            sizing = true;
            // Steps over the option's value. Otherwise a size data file whose name ends in
            // .rimwise would be counted as the vehicle. An option without a value after it does
            // not get here and goes to the command line.
            ++i;
        } else if (!language && argument.startsWith("--lang=")) {
            language = true;
        } else if (!language && argument == "--lang" && i + 1 < argc) {
            language = true;
            ++i;
        } else if (!vehicle && argument.endsWith(".rimwise") && !argument.startsWith('-')) {
            // The ending is compared exactly, so "truck.RIMWISE" is not taken as a vehicle file. A
            // leading hyphen marks an option, whatever it ends with.
            vehicle = true;
        } else {
            return false;
        }
    }
    return true;
}

// Works on a list of arguments and returns texts and a status without printing or ending the
// program, so it can be called without a terminal. The first entry has to be the program's name.
Outcome execute(const QStringList &arguments, const QString &programFolder)
{
    if (arguments.size() < 2)
        return usage(Texts::tr("a command is needed: compare or equivalents"));
    // The first argument alone decides what runs. Options belong after the command: "--ratio 3.73
    // compare ..." is refused as an unknown option.
    const QString &first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help"))
        return Outcome{Success, helpText(), QString()};
    if (first == QLatin1String("--version") || first == QLatin1String("-v"))
        // not translated: the program's name and version
        return Outcome{Success, QStringLiteral("Rimwise ") + versionText() + QLatin1Char('\n'), QString()};
    // The whole list is passed on, with the program's name and the command word; the parser skips
    // the first and the command drops the second.
    if (first == Compare)
        return compare(arguments, programFolder);
    if (first == Equivalents)
        return equivalents(arguments, programFolder);
    // Tested after the help and version options, which also begin with a hyphen.
    if (first.startsWith(QLatin1Char('-')))
        return usage(Texts::tr("unknown option \"%1\"; before a command only --help and --version are "
                                    "understood").arg(first));
    return usage(Texts::tr("unknown command \"%1\"; the commands are compare and equivalents").arg(first));
}

int run(int &argc, char *argv[])
{
    // The application keeps a reference to argc, which is why run() takes it by reference: it has
    // to stay valid for as long as app exists.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rimwise"));
    QCoreApplication::setApplicationVersion(versionText());
    // Not const, as the language step below works on this list. Neither command's parser defines
    // --lang, so the option has to be gone before execute() sees the arguments.
    QStringList arguments = QCoreApplication::arguments();
    // Has to come before execute(), because the texts are translated as they are put together. On
    // failure nothing more is written here and the status is that of a usage error.
    if (!speakLanguageOfRun(arguments))
        return UsageError;
    // The program's folder is where sizing.txt is looked for when neither the option nor the
    // environment variable names a file.
    const Outcome outcome = execute(arguments, QCoreApplication::applicationDirPath());
    // Reports go to standard output and messages to standard error, so redirecting the output to a
    // file does not mix errors into the data.
    write(stdout, outcome.out);
    write(stderr, outcome.err);
    return outcome.status;
}

} // namespace Rimwise::Cli
