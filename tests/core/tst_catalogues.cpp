// SPDX-License-Identifier: GPL-3.0-or-later
// The translation catalogues: each is the one the build compiles, the
// languages spoken are exactly those with a catalogue (and English), and every
// text of the source has a finished translation that keeps what the program
// needs of it (placeholders, RTF control words, HTML tags, blanks at either
// end, the accelerator).
#include "i18n/language.h"
#include "pseudotext.h"
#include "warnings/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Rimwise;

namespace {

// One message element flattened, with its context copied in, so that faults() can judge it without
// the rest of the file. The pseudo-translation test fills one by hand.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;  // the translation's type attribute: "unfinished", "vanished", "obsolete" or empty
    // Tells a missing translation element from an empty one; both leave the text empty, but
    // faults() reports them differently.
    bool hasTranslation = false;
};

// Every message of a .ts file; an error when it is not one.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    // The reader pulls from the open file as it goes, so the file has to outlive it.
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    bool sawTs = false;
    // atEnd() also turns true after a parse error, so malformed XML ends the loop; the error
    // itself is looked at afterwards.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            sawTs = true;
        } else if (xml.name() == QLatin1String("context")) {
            // Cleared so that a context without a name does not take over the previous one's.
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = Pseudo::elementText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            // Consumes everything up to the message's end tag, so the outer loop sees none of its
            // children. The atEnd() test matters for a file cut off inside a message, such as
            // "<TS><context><message>", where that end tag does not come.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    message.source = Pseudo::elementText(xml);
                } else if (xml.name() == QLatin1String("translation")) {
                    // Set by the element being there, even when it holds no text.
                    message.hasTranslation = true;
                    // Attributes belong to the start tag the reader stands on, so they are taken
                    // before elementText() reads on.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    // Plural forms (not used, but read): every form is checked as one text.
                    message.translation = Pseudo::elementText(xml);
                }
            }
            messages << message;
        }
    }
    // The error is written only on failure, so callers pass in an empty string and test it
    // afterwards. Well-formed XML without a TS element raises no reader error and yields no
    // messages; sawTs tells it from an empty catalogue. After an XML error the list may hold a
    // half-read message.
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    else if (!sawTs)
        *error = path + QStringLiteral(": not a Qt Linguist catalogue");
    return messages;
}

// The pieces matched by the pattern, sorted, so two texts can be compared as multisets.
QStringList pieces(const QString &text, const QRegularExpression &pattern, int group = 0)
{
    // Group 0 takes the whole match, group 1 just the captured part. Duplicates stay, so "%1: %1"
    // gives 1 twice and differs from a single %1. The order is that of strings, which is enough
    // because both texts are sorted alike.
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(group);
    std::sort(found.begin(), found.end());
    return found;
}

// Writes "none" for an empty list, so a fault line does not show a gap where one side has no
// pieces.
QString listed(const QStringList &items)
{
    return items.isEmpty() ? QStringLiteral("none") : items.join(QLatin1Char(' '));
}

// Blanks and line breaks at the start or the end.
QString leadingBlanks(const QString &text)
{
    // The size test stops the count on a text that is empty or all blanks; the latter comes back
    // whole, here and from trailingBlanks().
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

// Counts back from the last character, so "Total\n" gives the line break alone, and a text ending
// in a letter gives an empty string.
QString trailingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

// Works on its own copy and spells out breaks and tabs, so that a fault stays on one line and a
// lost line break can be seen in the message.
QString visible(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return text;
}

// An accelerator: '&' before a letter or digit ("&&" is an ampersand shown,
// "&amp;" an HTML entity, "& " an ampersand in a sentence).
int accelerators(const QString &text)
{
    // The order of the alternatives does the work: "&&" and entities are matched first and swallow
    // their '&' without filling group 1. "Wheels && fitment, Tom & Jerry" thus counts 0,
    // "of&nbsp;7.5" counts 0 and "Save &vehicle..." counts 1.
    static const QRegularExpression accelerator(QStringLiteral("&&|&#?\\w+;|&(\\w)"));
    int count = 0;
    for (auto it = accelerator.globalMatch(text); it.hasNext();) {
        if (it.next().hasCaptured(1))
            ++count;
    }
    return count;
}

// What is wrong with one message's translation; nothing when it is fine.
QStringList faults(const Message &message)
{
    // The first three checks return at once, since there is no finished text to compare. Their
    // order decides the wording: a translation both unfinished and empty is reported as marked
    // unfinished.
    if (!message.hasTranslation)
        return {QStringLiteral("no translation")};
    if (!message.type.isEmpty())
        return {QStringLiteral("marked ") + message.type};
    const QString &source = message.source;
    const QString &translation = message.translation;
    if (translation.isEmpty())
        return {QStringLiteral("empty translation")};

    // From here the faults add up, so one message can give several lines.
    QStringList wrong;
    // %1 .. %99 (and %L1, which writes the number in the locale's style).
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2})"));
    // Comparing group 1, the number, lets "%L3" stand for "%3", and sorting lets a translation
    // change the order: "%1 on %2" may become "%2 bei %1". Up to two digits are taken, so "%10" is
    // 10 and not 1 followed by a zero.
    const QStringList sourcePlaces = pieces(source, placeholder, 1);
    const QStringList translatedPlaces = pieces(translation, placeholder, 1);
    if (sourcePlaces != translatedPlaces)
        wrong << QStringLiteral("placeholders %1 in the source, %2 in the translation")
                     .arg(listed(sourcePlaces), listed(translatedPlaces));
    // RTF control words and groups; the translation may write its letters as
    // \'e4 or \u228 escapes, which are not control words of the text's shape.
    static const QRegularExpression rtf(QStringLiteral("\\\\(?!u-?\\d)[a-z]+-?\\d*|[{}]"));
    // The whole match is compared, including the number, so \fs24 turned into \fs20 is a fault.
    // Hex escapes such as \'fc do not match, as no letter follows the backslash. Braces are
    // compared by number, not by nesting.
    const QStringList sourceRtf = pieces(source, rtf);
    const QStringList translatedRtf = pieces(translation, rtf);
    if (sourceRtf != translatedRtf)
        wrong << QStringLiteral("RTF control words and braces %1 in the source, %2 in the translation")
                     .arg(listed(sourceRtf), listed(translatedRtf));
    // A letter must follow the bracket, so "a < b" is not a tag. Attributes are part of the match
    // and must be kept as they are.
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^<>]*>"));
    const QStringList sourceTags = pieces(source, tag);
    const QStringList translatedTags = pieces(translation, tag);
    if (sourceTags != translatedTags)
        wrong << QStringLiteral("HTML tags %1 in the source, %2 in the translation")
                     .arg(listed(sourceTags), listed(translatedTags));
    // The characters themselves are compared, not their number: a leading tab does not stand for a
    // leading blank.
    if (leadingBlanks(source) != leadingBlanks(translation))
        wrong << QStringLiteral("begins with \"%1\" in the source, \"%2\" in the translation")
                     .arg(visible(leadingBlanks(source)), visible(leadingBlanks(translation)));
    if (trailingBlanks(source) != trailingBlanks(translation))
        wrong << QStringLiteral("ends with \"%1\" in the source, \"%2\" in the translation")
                     .arg(visible(trailingBlanks(source)), visible(trailingBlanks(translation)));
    // Applies when the source has an accelerator; the translation then needs exactly one, on
    // whichever letter suits it: "Save &vehicle..." may become "Fahrzeug &speichern...".
    if (accelerators(source) > 0 && accelerators(translation) != 1)
        wrong << QStringLiteral("%1 accelerators (&) in the translation, one expected")
                     .arg(accelerators(translation));
    return wrong;
}

// Every fault of the catalogue, one line each, for a translator to act on.
QStringList catalogueFaults(const QString &path)
{
    // A file that cannot be read or parsed gives the error as its one line; messages read before
    // the error are dropped.
    QString error;
    const QList<Message> messages = readCatalogue(path, &error);
    if (!error.isEmpty())
        return {error};
    QStringList lines;
    for (const Message &message : messages) {
        // The three texts go in with one arg() call, which replaces the markers in a single pass.
        // With chained calls, a %2 inside the source text would be taken for a marker of the line
        // itself.
        for (const QString &fault : faults(message))
            lines << QStringLiteral("  [%1] \"%2\": %3").arg(message.context, visible(message.source), fault);
    }
    return lines;
}

// Puts message elements into a one-context catalogue, hence the [Details] in the expected lines.
// The argument is XML, so '<' and '&' in a text must be written as entities.
QString fixtureCatalogue(const char *messages)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n<context>\n"
                          "    <name>Details</name>\n")
           + QString::fromUtf8(messages) + QStringLiteral("</context>\n</TS>\n");
}

// Builds the expected lists from plain literals, read as UTF-8 like the catalogues.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList result;
    for (const char *item : items)
        result << QString::fromUtf8(item);
    return result;
}

// The path is a string literal defined by the build. The tests read the source tree there, so it
// must still exist when they run.
QString sourceDir()
{
    return QStringLiteral(RIMWISE_SOURCE_DIR);
}

// The catalogues the build compiles: the translations/rimwise_xx.ts named in
// the core library's CMake list, by language code.
QStringList builtLanguages()
{
    // A file that cannot be opened gives an empty list, which cataloguesAreTheBuildsOwn() turns
    // into a failure, as it has already required the repository's list to hold something.
    QFile file(sourceDir() + QStringLiteral("/src/core/CMakeLists.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression named(QStringLiteral("/translations/rimwise_(\\w+)\\.ts"));
    QStringList codes = pieces(text, named, 1);
    // A catalogue may be named several times in the CMake list but counts once. The codes come
    // sorted from pieces(), ready to compare with cataloguesInRepository().
    codes.removeDuplicates();
    return codes;
}

QStringList cataloguesInRepository()
{
    QStringList codes;
    const QStringList files = QDir(sourceDir() + QStringLiteral("/translations"))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    static const QRegularExpression name(QStringLiteral("^rimwise_(\\w+)\\.ts$"));
    for (const QString &fileName : files) {
        const QRegularExpressionMatch match = name.match(fileName);
        // A .ts file with another kind of name is kept under its full file name instead of being
        // skipped. "de.ts" then matches no built code, since those hold no dot, and the comparison
        // fails with the name in view.
        codes << (match.hasMatch() ? match.captured(1) : fileName);
    }
    return codes;
}

} // namespace

// The tests build on each other: handwritten catalogues prove that the check finds faults, the
// pseudo-translation is then held to that check, and last come the real catalogues. Qt Test runs
// the slots in order of declaration and calls each one once per row of its _data partner.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // The check itself, on small catalogues written by hand: a good one, and
    // one fault of each kind, each named in the list a translator reads.
    void checkFindsFaults_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("expected");  // parts of the fault lines, one per fault

        // Differences that must pass: placeholders in another order, an umlaut written as \'fc, a
        // tag closing inside a word, the accelerator on another letter, and an '&' in a sentence
        // translated as a word. The byte element is how a catalogue writes a control character,
        // here a carriage return.
        QTest::newRow("good") << fixtureCatalogue(
            "    <message><source>Gears: %1</source><translation>Gänge: %1</translation></message>\n"
            "    <message><source>Engine speed at %1 on %2</source>"
            "<translation>Drehzahl auf %2 bei %1</translation></message>\n"
            "    <message><source>{\\b Caution:}\\par Check the %1 load.</source>"
            "<translation>{\\b Achtung:}\\par Pr\\'fcfen Sie die Last %1.</translation></message>\n"
            "    <message><source>&lt;b&gt;Rim&lt;/b&gt; width</source>"
            "<translation>&lt;b&gt;Felgen&lt;/b&gt;breite</translation></message>\n"
            "    <message><source>  Diameter:</source><translation>  Durchmesser:</translation></message>\n"
            "    <message><source>Line one<byte value=\"xd\"/></source>"
            "<translation>Zeile eins<byte value=\"xd\"/></translation></message>\n"
            "    <message><source>Save &amp;vehicle...</source>"
            "<translation>Fahrzeug &amp;speichern...</translation></message>\n"
            "    <message><source>Wheels &amp; fitment</source>"
            "<translation>Räder und Einpresstiefe</translation></message>\n")
                              << QStringList();
        // The first message is fine and adds no line, so two faults are expected from three
        // messages.
        QTest::newRow("unfinished") << fixtureCatalogue(
            "    <message><source>Gears: %1</source><translation>Gänge: %1</translation></message>\n"
            "    <message><source>Tire size</source><translation type=\"unfinished\">Reifengröße</translation>"
            "</message>\n"
            "    <message><source>Offset</source><translation type=\"unfinished\"></translation></message>\n")
                                    << list({"[Details] \"Tire size\": marked unfinished",
                                                   "[Details] \"Offset\": marked unfinished"});
        // "Width" has a translation element without text, "Height" has none at all; the two must
        // be told apart.
        QTest::newRow("vanished and empty") << fixtureCatalogue(
            "    <message><source>Old text</source><translation type=\"vanished\">Alt</translation></message>\n"
            "    <message><source>Older text</source><translation type=\"obsolete\">Älter</translation>"
            "</message>\n"
            "    <message><source>Width</source><translation></translation></message>\n"
            "    <message><source>Height</source></message>\n")
            << list({"\"Old text\": marked vanished", "\"Older text\": marked obsolete",
                           "\"Width\": empty translation", "\"Height\": no translation"});
        QTest::newRow("lost %2") << fixtureCatalogue(
            "    <message><source>Engine speed at %1 on %2</source><translation>Drehzahl bei %1</translation>"
            "</message>\n")
                                 << list({"\"Engine speed at %1 on %2\": placeholders 1 2 in the source, "
                                                "1 in the translation"});
        // The same set of placeholders but not the same number of them.
        QTest::newRow("%1 twice") << fixtureCatalogue(
            "    <message><source>Gears: %1</source><translation>Gänge %1: %1</translation></message>\n")
                                  << list({"placeholders 1 in the source, 1 1 in the translation"});
        // Reading a single digit would find 1 and 1 on both sides and miss this fault.
        QTest::newRow("%1 for %10") << fixtureCatalogue(
            "    <message><source>%1 to %10</source><translation>%1 bis %1</translation></message>\n")
                                    << list({"placeholders 1 10 in the source, 1 1 in the translation"});
        QTest::newRow("lost \\par") << fixtureCatalogue(
            "    <message><source>{\\b Caution:}\\par Check it.\\par</source>"
            "<translation>{\\b Achtung:} Prüfen.\\par</translation></message>\n")
                                    << list({"RTF control words and braces \\b \\par \\par { } in the "
                                                   "source, \\b \\par { } in the translation"});
        // Only the source half of the line is given; the number of lines is checked separately.
        QTest::newRow("lost brace") << fixtureCatalogue(
            "    <message><source>{\\fs24 Note}</source><translation>{\\fs24 Hinweis</translation></message>\n")
                                    << list({"RTF control words and braces \\fs24 { } in the source"});
        QTest::newRow("lost tag") << fixtureCatalogue(
            "    <message><source>&lt;b&gt;Rim&lt;/b&gt; width</source>"
            "<translation>&lt;b&gt;Felgenbreite</translation></message>\n")
                                  << list({"HTML tags </b> <b> in the source, <b> in the translation"});
        // The first message loses blanks at both ends and gives two lines, so two messages make
        // three faults.
        QTest::newRow("blanks lost") << fixtureCatalogue(
            "    <message><source>  Diameter: </source><translation>Durchmesser:</translation></message>\n"
            "    <message><source>Total\n</source><translation>Summe</translation></message>\n")
            << list({"\"  Diameter: \": begins with \"  \" in the source, \"\" in the translation",
                           "\"  Diameter: \": ends with \" \" in the source, \"\" in the translation",
                           "\"Total\\n\": ends with \"\\n\" in the source, \"\" in the translation"});
        QTest::newRow("accelerator") << fixtureCatalogue(
            "    <message><source>&amp;Copy</source><translation>Kopieren</translation></message>\n"
            "    <message><source>&amp;Print</source><translation>&amp;Dr&amp;ucken</translation></message>\n")
            << list({"\"&Copy\": 0 accelerators (&) in the translation, one expected",
                           "\"&Print\": 2 accelerators (&) in the translation, one expected"});
        // Well-formed XML, so this reaches the test for the TS element, while the next row ends
        // with its elements still open and reaches the reader's own error.
        QTest::newRow("not a catalogue") << QStringLiteral("<html><body/></html>")
                                         << list({"not a Qt Linguist catalogue"});
        // Just the fixed part of the line is expected, which keeps the test independent of the
        // parser's wording.
        QTest::newRow("broken XML") << QStringLiteral("<TS><context><message>")
                                    << list({"at line"});
    }
    void checkFindsFaults()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rimwise_de.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(catalogue.toUtf8());
        // Closing flushes the buffered text; catalogueFaults() opens the file again by its path
        // and would otherwise find it incomplete.
        file.close();
        const QStringList found = catalogueFaults(path);
        const QString all = found.join(QLatin1Char('\n'));
        // The count catches faults nobody expected, the loop below those that are missing. For the
        // good catalogue the loop has nothing to run over, and the count is the whole test.
        QCOMPARE(found.size(), expected.size());
        for (const QString &part : expected)
            QVERIFY2(all.contains(part), qPrintable(QStringLiteral("\"%1\" not in:\n%2").arg(part, all)));
    }

    // The pseudo-translation (tools/pseudo-translate) makes catalogues this
    // check accepts: every text longer, what the program reads in it kept.
    void pseudoTranslationKeepsWhatTheProgramReads_data()
    {
        // Plain text, not XML: these sources go straight into a Message, so '<' and '&' are
        // written as they are.
        QTest::addColumn<QString>("source");
        QTest::newRow("placeholders") << QStringLiteral("Engine speed at %1 on %2 (%L3 rpm)");
        QTest::newRow("RTF") << QStringLiteral("{\\rtf1\\ansi{\\b Special Cautions}\\par\\fs24 Always use "
                                               "speed ratings\\'e9 equal to the OE fitment.\\par}");
        QTest::newRow("HTML") << QStringLiteral("<p>The <b>rim width</b> of&nbsp;7.5 in</p>");
        QTest::newRow("accelerator") << QStringLiteral("Save &vehicle...");
        QTest::newRow("ampersand") << QStringLiteral("Wheels && fitment, Tom & Jerry");
        QTest::newRow("blanks") << QStringLiteral("  Diameter:\r\n");
        QTest::newRow("caption") << QStringLiteral("Enter Original Size\rand its ratings");
    }
    void pseudoTranslationKeepsWhatTheProgramReads()
    {
        QFETCH(QString, source);
        // The type stays empty, which means finished. hasTranslation has to be set by hand, or
        // faults() stops at "no translation".
        Message message;
        message.context = QStringLiteral("Pseudo");
        message.source = source;
        message.translation = Pseudo::pseudoTranslated(source);
        message.hasTranslation = true;
        const QStringList wrong = faults(message);
        QVERIFY2(wrong.isEmpty(), qPrintable(message.translation + QStringLiteral(": ") + wrong.join(QStringLiteral("; "))));
        QVERIFY2(message.translation.size() > source.size(), qPrintable(message.translation));
    }

    // A caution document pseudo-translated reads as the same paragraphs, each
    // in its own format, only longer.
    void pseudoTranslatedRtfReadsTheSame()
    {
        // Four \par separate five paragraphs, the second of which holds nothing but a font size.
        const QString source = QStringLiteral(
            "{\\q1\\b\\cb0\\fs24  Special Cautions & Warnings\\par \\fs10\\par "
            "\\fs16\\  \u2022 Always use speed ratings and load ratings equal to or greater than the OE fitment.  "
            "This is especially important for Light Truck tires.\\par "
            "  \u2022 Do not exceed recommended rim widths for a specific tire size\\par "
            "  \u2022 Consider clearance on vehicle before installing tires}");
        const QList<RtfParagraph> original = readRtf(source);
        const QList<RtfParagraph> pseudo = readRtf(Pseudo::pseudoTranslated(source));
        QCOMPARE(original.size(), 5);
        // Compared before the loop, which indexes both lists by the same number; a failed QCOMPARE
        // leaves the function.
        QCOMPARE(pseudo.size(), original.size());
        for (qsizetype i = 0; i < original.size(); ++i) {
            QCOMPARE(pseudo.at(i).alignment, original.at(i).alignment);
            QCOMPARE(pseudo.at(i).markBold, original.at(i).markBold);
            QCOMPARE(pseudo.at(i).markPoints, original.at(i).markPoints);
            QCOMPARE(pseudo.at(i).runs.size(), original.at(i).runs.size());
            // Not strictly longer, because a paragraph without text has nothing to lengthen.
            QVERIFY(pseudo.at(i).text().size() >= original.at(i).text().size());
        }
        // The lone '&' between blanks must come through as it is, neither doubled nor joined to a
        // letter.
        QVERIFY(pseudo.at(0).text().contains(QLatin1String(" & ")));
    }

    // A sentence grows by about a third, as a German translation does.
    void pseudoTranslationLengthens()
    {
        const QString source = QStringLiteral("Always use speed ratings and load ratings equal to or greater than "
                                              "the original fitment");
        // One size is made a double before dividing; whole numbers would give 1 for any growth
        // below double and fail the lower bound.
        const double ratio = double(Pseudo::pseudoTranslated(source).size()) / source.size();
        QVERIFY2(ratio > 1.25 && ratio < 1.5, qPrintable(QString::number(ratio)));
    }

    // Each catalogue in translations/ is compiled into the program, and the
    // languages spoken are exactly English and those with a catalogue.
    void cataloguesAreTheBuildsOwn()
    {
        const QStringList inRepository = cataloguesInRepository();
        // Two empty lists would compare equal, so a wrong source path could pass the next line
        // without this.
        QVERIFY(!inRepository.isEmpty());
        QCOMPARE(builtLanguages(), inRepository);
        for (const QString &code : inRepository) {
            // A resource path: the compiled catalogue is looked up inside the running program, not
            // on disk.
            const QString compiled = QStringLiteral(":/i18n/rimwise_%1.qm").arg(code);
            QVERIFY2(QFile::exists(compiled), qPrintable(compiled + QStringLiteral(" is not in the program")));
        }
        // English must come first and has no catalogue, so it is removed before the comparison.
        // value(0) gives an empty string for an empty list, so the QCOMPARE fails and returns
        // before removeFirst(), which needs an element. Sorting has to wait until then: it would
        // put "de" ahead of "en", and the wrong language would be removed.
        QStringList spoken = spokenLanguages();
        QCOMPARE(spoken.value(0), QStringLiteral("en"));
        spoken.removeFirst();
        std::sort(spoken.begin(), spoken.end());
        QCOMPARE(spoken, inRepository);
    }

    // Each catalogue, brought up to date with the source (in a copy, as the
    // update_translations target does it), has a finished translation for every
    // text.
    void catalogueIsComplete_data()
    {
        // One row for each catalogue, so every language passes or fails under its own name.
        QTest::addColumn<QString>("code");
        for (const QString &code : cataloguesInRepository())
            QTest::newRow(qPrintable(code)) << code;
    }
    void catalogueIsComplete()
    {
        QFETCH(QString, code);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = QStringLiteral("rimwise_%1.ts").arg(code);
        const QString copy = dir.filePath(name);
        // lupdate rewrites the file it is given, so it gets a copy and the repository stays
        // untouched.
        QVERIFY(QFile::copy(sourceDir() + QStringLiteral("/translations/") + name, copy));
        // A copy takes over the permissions of its original; from a read-only source tree lupdate
        // could not write to it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(sourceDir());
        // Merged so that readAll() below also shows what lupdate wrote to its error output.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // Texts new in the source come in as unfinished, which faults() reports. With
        // -no-obsolete, texts gone from the source are dropped and not kept as vanished, which
        // would count as faults too.
        lupdate.start(QStringLiteral(RIMWISE_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-no-obsolete"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                       sourceDir() + QStringLiteral("/src"), QStringLiteral("-ts"), copy});
        // Up to five minutes. It also returns false when the program could not be started.
        QVERIFY2(lupdate.waitForFinished(300000), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());
        QString error;
        // Read here as well as in catalogueFaults(), for the number of texts and because a
        // catalogue without messages has no faults and would pass.
        const QList<Message> messages = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // lupdate found the source's texts (the program has hundreds).
        QVERIFY(!messages.isEmpty());
        const QStringList found = catalogueFaults(copy);
        // The whole list, however long (a failure's message is cut short).
        if (!found.isEmpty())
            qInfo().noquote() << QStringLiteral("translations/%1:\n").arg(name) + found.join(QLatin1Char('\n'));
        // The fault list goes in with the last arg(): it quotes texts holding markers such as %1,
        // which a later call would replace.
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("translations/%1: %2 of %3 texts to fix\n%4")
                                .arg(name).arg(found.size()).arg(messages.size())
                                .arg(found.join(QLatin1Char('\n')))));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
