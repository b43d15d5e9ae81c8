// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user reads goes through Qt's translation: a string literal in the
// program's source that reads as words must sit inside tr(), translate(),
// QT_TR_NOOP() or QT_TRANSLATE_NOOP(), or carry a "not translated" comment on its
// line or the line above (a JSON key, a CSV header other programs read, a font
// family), or be a developer's message (qDebug, qWarning, Q_ASSERT_X).
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Whether a literal's text reads as words for a person: two words with a blank
// between, or one capitalised word ("Cancel", "Diameter"). Identifiers
// ("TireWidthNewBox", "diameter_in"), file names, patterns and unit symbols do
// not. RTF control words, HTML tags and placeholders are not words.
bool readsAsWords(QString text)
{
    static const QRegularExpression rtfWord(QStringLiteral(R"(\\[a-z]+-?\d* ?)"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    static const QRegularExpression twoWords(QStringLiteral(R"([A-Za-z]{2,}[.,:;!?)]? +\(?[A-Za-z])"));
    static const QRegularExpression capitalised(QStringLiteral("(^|[^A-Za-z])[A-Z][a-z]{2,}([^A-Za-z]|$)"));
    static const QRegularExpression camelCase(QStringLiteral("[a-z][A-Z]"));
    text.remove(rtfWord).remove(tag).remove(placeholder);
    if (text.contains(twoWords))
        return true;
    return text.contains(capitalised) && !text.contains(camelCase);
}

struct Literal
{
    int line;
    QString text;
};

// The calls whose string arguments are translated, or are never shown to a user.
bool isMarkingCall(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("tr"), QStringLiteral("translate"), QStringLiteral("QT_TR_NOOP"),
        QStringLiteral("QT_TRANSLATE_NOOP"), QStringLiteral("QT_TRANSLATE_NOOP3"), QStringLiteral("QT_TR_N_NOOP"),
        QStringLiteral("QT_TRANSLATE_N_NOOP"), QStringLiteral("qtTrId"), QStringLiteral("qDebug"),
        QStringLiteral("qInfo"), QStringLiteral("qWarning"), QStringLiteral("qCritical"), QStringLiteral("qFatal"),
        QStringLiteral("Q_ASSERT_X"), QStringLiteral("Q_DECLARE_TR_FUNCTIONS"),
    };
    return names.contains(name);
}

// The literals of a C++ source that read as words and are neither inside a
// marking call nor excused by a "not translated" comment.
QList<Literal> unmarkedLiterals(const QString &source)
{
    QList<Literal> found;
    QSet<int> excusedLines;
    QStringList callStack;  // the name before each open parenthesis
    QString lastWord;
    // A "not translated" comment excuses its own line and the next.
    const QStringList sourceLines = source.split(QLatin1Char('\n'));
    for (int at = 0; at < sourceLines.size(); ++at) {
        const qsizetype comment = sourceLines.at(at).indexOf(QLatin1String("//"));
        if (comment >= 0 && sourceLines.at(at).mid(comment).contains(QLatin1String("not translated"), Qt::CaseInsensitive))
            excusedLines << at + 1 << at + 2;
    }
    int line = 1;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('\n')) {
            ++line;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && source.at(i + 1) == QLatin1Char('/')) {
            const qsizetype end = source.indexOf(QLatin1Char('\n'), i);
            i = (end < 0 ? n : end) - 1;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && source.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(source.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop - 1;
            continue;
        }
        // Preprocessor lines that name files.
        if (c == QLatin1Char('#') && source.mid(i, 8) == QLatin1String("#include")) {
            const qsizetype end = source.indexOf(QLatin1Char('\n'), i);
            i = (end < 0 ? n : end) - 1;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            for (++i; i < n && source.at(i) != QLatin1Char('\''); ++i) {
                if (source.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            const int startLine = line;
            QString text;
            const bool raw = lastWord.endsWith(QLatin1Char('R')) && i > 0 && source.at(i - 1) == QLatin1Char('R');
            if (raw) {
                const qsizetype open = source.indexOf(QLatin1Char('('), i);
                const QString delimiter = QLatin1Char(')') + source.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const qsizetype close = source.indexOf(delimiter, open);
                text = source.mid(open + 1, close - open - 1);
                line += int(text.count(QLatin1Char('\n')));
                i = close + delimiter.size() - 1;
            } else {
                for (++i; i < n && source.at(i) != QLatin1Char('"'); ++i) {
                    if (source.at(i) == QLatin1Char('\\') && i + 1 < n)
                        text += source.at(i++);
                    text += source.at(i);
                }
            }
            const bool marked = std::any_of(callStack.cbegin(), callStack.cend(), isMarkingCall);
            if (!marked && !excusedLines.contains(startLine) && readsAsWords(text))
                found.append({startLine, text});
            lastWord.clear();
            continue;
        }
        if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            if (i == 0 || !(source.at(i - 1).isLetterOrNumber() || source.at(i - 1) == QLatin1Char('_')))
                lastWord.clear();
            lastWord += c;
            continue;
        }
        if (c == QLatin1Char('(')) {
            callStack.append(lastWord);
        } else if (c == QLatin1Char(')')) {
            if (!callStack.isEmpty())
                callStack.removeLast();
        } else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            // A statement or a block ends every call still open (a macro's
            // parentheses left unbalanced by the scan).
            if (c == QLatin1Char(';'))
                callStack.clear();
        }
        if (!c.isSpace())
            lastWord.clear();
    }
    return found;
}

} // namespace

class TestTranslatable : public QObject
{
    Q_OBJECT

private slots:
    // The scanner itself, on small sources whose answer is known.
    void scanner_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("unmarked");

        QTest::newRow("a sentence") << QStringLiteral("auto a = QStringLiteral(\"Save picture...\");")
                                    << QStringList{QStringLiteral("Save picture...")};
        QTest::newRow("one capitalised word") << QStringLiteral("label->setText(\"Diameter\");")
                                              << QStringList{QStringLiteral("Diameter")};
        QTest::newRow("in tr()") << QStringLiteral("label->setText(tr(\"Save picture...\"));") << QStringList();
        QTest::newRow("in translate(), over two lines")
            << QStringLiteral("QCoreApplication::translate(\"Details\",\n  \"Engine speed \"\n  \"at %1\");")
            << QStringList();
        QTest::newRow("in tr() with arg()")
            << QStringLiteral("tr(\"%1 mm\").arg(QStringLiteral(\"Left alone\"));")
            << QStringList{QStringLiteral("Left alone")};
        QTest::newRow("a table of no-ops")
            << QStringLiteral("const char *t[] = {QT_TRANSLATE_NOOP(\"Grid\", \"Diameter\"), \"Section Width\"};")
            << QStringList{QStringLiteral("Section Width")};
        QTest::newRow("excused on its line")
            << QStringLiteral("f(\"Original diameter (in)\"); // not translated: a CSV header") << QStringList();
        QTest::newRow("excused on the line above")
            << QStringLiteral("// Not translated: font families.\nconst char f[] = \"Arial\";\nconst char g[] = \"Tahoma\";")
            << QStringList{QStringLiteral("Tahoma")};
        QTest::newRow("identifiers, keys, files, patterns, units")
            << QStringLiteral("f(\"TireWidthNewBox\", \"diameter_in\", \"title.png\", \"+##0.00\", \" mm\", \"%1 / %2\");")
            << QStringList();
        QTest::newRow("RTF control words are not words")
            << QStringLiteral("f(u\"\\\\fs10\\\\par \");") << QStringList();
        QTest::newRow("RTF around words") << QStringLiteral("f(u\"{\\\\b\\\\fs24  Special Cautions\\\\par \");")
                                          << QStringList{QStringLiteral("{\\\\b\\\\fs24  Special Cautions\\\\par ")};
        QTest::newRow("developer messages") << QStringLiteral("qWarning(\"Could not open %s\", name);") << QStringList();
        QTest::newRow("comments and includes")
            << QStringLiteral("#include \"Some File.h\"\n// \"Not this\"\n/* \"Nor this\" */ int x;") << QStringList();
        QTest::newRow("a character literal with a quote")
            << QStringLiteral("f('\"'); g(\"Two words\");") << QStringList{QStringLiteral("Two words")};
    }

    void scanner()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, unmarked);

        QStringList texts;
        for (const Literal &literal : unmarkedLiterals(source))
            texts << literal.text;
        QCOMPARE(texts, unmarked);
    }

    // One row per source file of the program.
    void sourceFile_data()
    {
        QTest::addColumn<QString>("path");
        const QString root = QStringLiteral(RIMWISE_SOURCE_DIR "/src");
        QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList paths;
        while (files.hasNext())
            paths << files.next();
        paths.sort();
        QVERIFY(paths.size() > 50);
        for (const QString &path : paths)
            QTest::newRow(qPrintable(path.mid(root.size() + 1))) << path;
    }

    void sourceFile()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<Literal> unmarked = unmarkedLiterals(QString::fromUtf8(file.readAll()));
        QStringList lines;
        for (const Literal &literal : unmarked)
            lines << QStringLiteral("  line %1: \"%2\"").arg(literal.line).arg(literal.text);
        if (!lines.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("texts not marked for translation:\n") + lines.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslatable)
#include "tst_translatable.moc"
