// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, Save, Save picture, Print and Export PDF of the main window's menu, used
// as a person uses them: from the MORE menu, the right-click menu and the
// shortcuts. What they write is what the built program's command line prints for
// the same pair, speed and ratios; a failed write shows its reason and changes
// nothing; the page is one page holding the window and the comparison.

#include "accessibleidsvariable.h"
#include "pairentry.h"

#include "instruments/sevensegmentdisplay.h"
#include "richtextbox.h"
#include "comparisonpage.h"
#include "sharing.h"
#include "sizes/sizename.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QXmlStreamReader>

#include <unistd.h>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// A pair as a person sets it up in the window, and as the command line takes it.
struct Setting
{
    // Both names go unchanged to parseSizeName and to the command line, so a row must use a
    // spelling that both accept.
    QString original;
    QString newer;
    int speed = 65;
    QString ratio;     // typed into the original's ratio box; empty: nothing typed
    QString newRatio;  // typed over the new ratio box afterwards; empty: left as filled
};

// Sets the pair up with the lamps, lists, arrows and ratio boxes, in the order a
// person must: a change of the original resets the new side and the ratios.
void enter(const Window &w, const Setting &s)
{
    const SizeNameResult a = parseSizeName(s.original, w.form->sizeData());
    const SizeNameResult b = parseSizeName(s.newer, w.form->sizeData());
    // A failed check here leaves only this function. The calling test goes on, with the failure
    // already recorded.
    QVERIFY2(a.ok() && b.ok(), qPrintable(a.message + b.message));
    enterSizes(w, a.size, b.size);
    enterSpeed(w, s.speed);
    enterRatios(w, s.ratio, s.newRatio);
    QVERIFY(w.form->isVisible());
}

// What the built program prints for `rimwise compare` with the same pair and options.
QByteArray commandLine(const Setting &s, const char *format)
{
    // An empty ratio leaves its option out, just as enter() leaves that box as it was. Both sides
    // then fall back on their own defaults, and the comparison covers those too.
    QStringList arguments{QStringLiteral("compare"), s.original, s.newer, QStringLiteral("--speed"),
                          QString::number(s.speed)};
    if (!s.ratio.isEmpty())
        arguments << QStringLiteral("--ratio") << s.ratio;
    if (!s.newRatio.isEmpty())
        arguments << QStringLiteral("--new-ratio") << s.newRatio;
    arguments << QStringLiteral("--format") << QLatin1String(format);
    QProcess process;
    // RIMWISE_PROGRAM must be defined by the build as a string literal, because QStringLiteral
    // joins it to a literal prefix.
    process.start(QStringLiteral(RIMWISE_PROGRAM), arguments);
    // Without this output a test has nothing to compare with, so the whole run ends here. The exit
    // status is asked before the exit code because the code means nothing after a crash.
    // waitForFinished is also false when the program could not start.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("rimwise %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
               process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

// A file that cannot be opened gives "<unreadable>" rather than nothing, so a missing file and an
// empty one look different in a failed comparison.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden entries are listed too, so a temporary file left behind under a dotted name would show.
// Sorting by name lets tests compare the whole list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result << QLatin1String(name);
    return result;
}

// What a file dialog offered when it was opened.
struct SeenDialog
{
    QString name;
    QString accessibleName;
    QString accessibleDescription;
    QString directory;
    QString suggested;  // the file name it proposed
    QStringList filters;
};

// Shared by all tests of the program. answerFileDialogs empties it and cleanup() does not, so its
// size is the number of file dialogs run since the last call of answerFileDialogs.
QList<SeenDialog> &seenDialogs()
{
    static QList<SeenDialog> seen;
    return seen;
}

// Answers every file dialog as a person would: a file name typed (without the
// extension, or with one) and a filter chosen; an empty path is Cancel.
void answerFileDialogs(const QString &path, const QString &filter = QString())
{
    seenDialogs().clear();
    // The path and filter are captured by value because the hook stays in use after this function
    // has returned, until cleanup() or another call replaces it.
    ComparisonSharing::execFileDialog = [path, filter](QFileDialog *dialog) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(dialog);
        // Recorded before anything is selected below, so the entry holds what the dialog offered
        // and not the answer given to it.
        seenDialogs().append(SeenDialog{dialog->objectName(), accessible->text(QAccessible::Name),
                                        accessible->text(QAccessible::Description),
                                        dialog->directory().absolutePath(),
                                        QFileInfo(dialog->selectedFiles().value(0)).fileName(), dialog->nameFilters()});
        // Cancel comes after the recording: a cancelled dialog still counts in seenDialogs(),
        // which everyEntryFromTheKeyboard relies on.
        if (path.isEmpty())
            return int(QDialog::Rejected);
        // The filter goes first and the path last, so the typed name is the last thing set before
        // the dialog is accepted.
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(path);
        return int(QDialog::Accepted);
    };
}

// Closes each message box once it is up, keeping what it said.
class MessageBoxes
{
public:
    struct Shown
    {
        QString name;
        QString text;
        QString accessibleDescription;
    };

    // A modal box keeps the test waiting inside its own event loop, so a timer has to answer it.
    // Create this object before the step that may raise a box. Being captured by address, it must
    // stay where it is while the timer runs.
    MessageBoxes()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Other modal windows, such as file and print dialogs, fail the cast and are left
            // alone.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Copied before accept(), since the box may be gone once it has closed.
                m_shown.append(Shown{box->objectName(), box->text(), box->accessibleDescription()});
                box->accept();
            }
        });
        m_timer.start();
    }
    const QList<Shown> &shown() const { return m_shown; }

private:
    QTimer m_timer;
    QList<Shown> m_shown;
};

// Finds the action by its object name at any depth below the form. A missing one ends the run, so
// callers use the result without a null check.
QAction *action(const Window &w, const char *name)
{
    auto *found = w.form->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// Opens the MORE menu with the button and clicks the entry.
void chooseFromMoreMenu(const Window &w, const char *name)
{
    QMenu *menu = w.form->moreMenu();
    w.click("ToolsButton");
    // The menu must be up before its entries are clicked: the place of an entry is taken from the
    // laid-out menu.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action(w, name)).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The actions have window shortcuts, which work only while their window is the active one. Tests
// that send shortcut keys call this first.
void activate(const Window &w)
{
    w.form->activateWindow();
    // The cast gives both sides the type QWidget *, which the comparison macro needs.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.form.get()));
}

// The cells of the first table of an HTML document.
QList<QStringList> firstTable(const QString &html)
{
    // Reads the HTML as XML, so it has to be well formed. At an error the loop ends with the rows
    // read so far, and the comparison with the expected table fails. A cell must stand inside a
    // row, since it is added to the last one.
    QList<QStringList> rows;
    QXmlStreamReader xml(html);
    bool inCell = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("tr")) {
            rows.append(QStringList());
        } else if (xml.isStartElement() && (xml.name() == QLatin1String("td") || xml.name() == QLatin1String("th"))) {
            rows.last().append(QString());
            inCell = true;
        } else if (xml.isCharacters() && inCell) {
            // The text of one cell may arrive in several pieces, so each is appended. Blanks
            // between the tags are skipped because inCell is false there.
            rows.last().last() += xml.text();
        } else if (xml.isEndElement() && (xml.name() == QLatin1String("td") || xml.name() == QLatin1String("th"))) {
            inCell = false;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("table")) {
            // Stops at the end of the first table, so later tables add no rows.
            break;
        }
    }
    return rows;
}

// The main table as the command line's JSON gives it: the header, then rows 1 to 4.
QList<QStringList> jsonTable(const QByteArray &json)
{
    // Output that is not a JSON object gives an empty root, and so a table holding just an empty
    // header row.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    QList<QStringList> rows;
    QStringList header;
    for (const QJsonValue &cell : root.value(QLatin1String("table_columns")).toArray())
        header << cell.toString();
    // The header is put first because firstTable() also returns it as an ordinary row, th and td
    // being treated alike.
    rows << header;
    for (const QJsonValue &row : root.value(QLatin1String("table")).toArray()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// Empty when the program is not on the search path. The PDF tests skip themselves on that.
QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// The output of a poppler tool for the file.
QString popplerOutput(const char *name, const QStringList &arguments)
{
    // Failure gives an empty string instead of ending the run; the checks on the text or page
    // count then fail in the calling test.
    QProcess process;
    process.start(tool(name), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    // pdfinfo prints one field a line. The multiline option lets ^ and $ match at each line, so a
    // line "Pages:   1" gives 1.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(popplerOutput("pdfinfo", {path}));
    // -1 stands for "no page count found" and can equal no real number of pages.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The PDF's text with every run of blanks and line breaks made one blank.
QString pdfText(const QString &path)
{
    // The "-" sends the text to standard output. With the blanks made single, a phrase is found
    // even where the page breaks it across lines.
    return popplerOutput("pdftotext", {path, QStringLiteral("-")}).simplified();
}

// A cell of a table on the page: its text and its first paragraph's alignment.
QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

Qt::Alignment cellAlignment(QTextTable *table, int row, int column)
{
    return table->cellAt(row, column).firstCursorPosition().blockFormat().alignment();
}

const Setting PassengerPair{QStringLiteral("P195/60R15"), QStringLiteral("P205/55R16"), 65, {}, {}};
// The pair the window starts with.
const Setting StartingPair{QStringLiteral("P195/60R15"), QStringLiteral("P195/60R15"), 65, {}, {}};

// The wording must equal the dialogs' own filters: the tests choose a filter by this text and
// compare the offered lists with it.
const QString TextFilter = QStringLiteral("Text (*.txt)");
const QString CsvFilter = QStringLiteral("CSV (*.csv)");
const QString JsonFilter = QStringLiteral("JSON (*.json)");
const QString MarkdownFilter = QStringLiteral("Markdown (*.md)");
const QString PictureFilter = QStringLiteral("PNG picture (*.png)");
const QString PdfFilter = QStringLiteral("PDF (*.pdf)");

} // namespace

// Lets a QVariant hold a Setting, which a test data column needs. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Setting)

class TestSharing : public QObject
{
    Q_OBJECT

    std::function<int(QFileDialog *)> m_execFileDialog;
    // The two hooks are static members of ComparisonSharing, so a replacement made in one test
    // would last into the next. The originals are kept here to be put back.
    std::function<bool(QPrinter *, QWidget *)> m_choosePrinter;

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
        // Taken before any test has replaced them. theDialogRemembersTheFolderAndTakesTheKeyboard
        // also uses this copy, to run the real dialog.
        m_execFileDialog = ComparisonSharing::execFileDialog;
        m_choosePrinter = ComparisonSharing::choosePrinter;
    }

    // Called after each test and each data row, also after a failed one, so a check that returns
    // early leaves no hook behind.
    void cleanup()
    {
        ComparisonSharing::execFileDialog = m_execFileDialog;
        ComparisonSharing::choosePrinter = m_choosePrinter;
    }

    void entriesInTheMenuWithTheirShortcuts()
    {
        Window w;
        // The order counts: the texts are compared with the end of the menu as a list.
        const struct
        {
            const char *name;
            const char *text;
            QKeySequence shortcut;
        } expected[] = {
            {"CopyComparisonAction", "Copy comparison", QKeySequence(QStringLiteral("Ctrl+C"))},
            {"SaveComparisonAction", "Save comparison...", QKeySequence(QStringLiteral("Ctrl+S"))},
            {"SavePictureAction", "Save picture...", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
            {"PrintAction", "Print...", QKeySequence(QStringLiteral("Ctrl+P"))},
            {"ExportPdfAction", "Export PDF...", QKeySequence(QStringLiteral("Ctrl+E"))},
        };
        QStringList menuTexts;
        for (QAction *entry : w.form->moreMenu()->actions())
            menuTexts << entry->text();
        QStringList texts;
        for (const auto &entry : expected) {
            QAction *a = action(w, entry.name);
            texts << QLatin1String(entry.text);
            QCOMPARE(a->text(), QLatin1String(entry.text));
            QCOMPARE(a->shortcut(), entry.shortcut);
            // Whether a menu shows shortcuts can depend on the platform, so each action must ask
            // for it itself.
            QVERIFY(a->isShortcutVisibleInContextMenu());
            // An action of the window too: the shortcut works with the menu closed.
            QVERIFY(w.form->actions().contains(a));
            QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
        }
        // Compares only the last five entries. Others may be added before them, but not after or
        // between them.
        QCOMPARE(menuTexts.mid(menuTexts.size() - texts.size()), texts);
    }

    void copyPutsTheTextReportAndAnHtmlTable_data()
    {
        QTest::addColumn<Setting>("setting");
        QTest::newRow("P to P") << PassengerPair;
        QTest::newRow("LT traction to LT, other axle")
            << Setting{QStringLiteral("LT285/75R16 TRAC"), QStringLiteral("LT265/70R17"), 70, QStringLiteral("4.10"),
                       QStringLiteral("3.73")};
        QTest::newRow("flotation traction to flotation")
            << Setting{QStringLiteral("33x12.50R15LT TRAC"), QStringLiteral("35x12.50R17LT"), 55,
                       QStringLiteral("4.56"), {}};
    }
    void copyPutsTheTextReportAndAnHtmlTable()
    {
        QFETCH(Setting, setting);
        Window w;
        enter(w, setting);
        // Emptied so that a copy left by an earlier row cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        chooseFromMoreMenu(w, "CopyComparisonAction");

        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        // Compared whole, so blanks and the last line break count as well.
        QCOMPARE(data->text(), QString::fromUtf8(commandLine(setting, "text")));
        QVERIFY(data->hasHtml());
        const QList<QStringList> table = firstTable(data->html());
        // The cells are compared after parsing, so the markup may change while the texts and their
        // order may not.
        QCOMPARE(table, jsonTable(commandLine(setting, "json")));
    }

    // The original ratio box read by the one rule in Copy, Save and the printed
    // page, for P195/60R15 -> P205/55R16 at 65 mph. A typed 10 is 10: 65 /
    // 0.00120031 miles a turn / 60 x 10 = 9,025.4 rpm on 615 mm, 67 / 0.00123330 /
    // 60 x 10 = 9,054.3 on 631.9 mm, and 10 x 631.9 / 615 = 10.27 restores it. A
    // box with no usable ratio leaves the report without engine figures; the page
    // then uses 3.73 (3.73 x 631.9 / 615 = 3.83) and says so.
    void ratioBoxTextsInCopySaveAndThePage_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("engineSentence");  // empty: the report has none
        QTest::addColumn<QStringList>("onThePage");
        QTest::newRow("10")
            << "10"
            << "Engine speed while the speedometer shows 65 mph: 9025 rpm on P195/60R15 with a 10.00 final drive, "
               "9054 rpm on P205/55R16 (actual 67 mph) with 10.00. A final drive of 10.27 restores the original "
               "engine speed at the same road speed."
            << QStringList{QStringLiteral("Speed and gearing (final drive 10.00, direct top gear)"),
                           QStringLiteral("10.00 is outside the usual range of 2.00 to 7.00."),
                           QStringLiteral("restores the original engine speed on the new tires: 10.27")};
        const QStringList fallback{QStringLiteral("Speed and gearing (final drive 3.73, direct top gear)"),
                                   QStringLiteral("No usable final drive ratio is given: the figures use 3.73."),
                                   QStringLiteral("restores the original engine speed on the new tires: 3.83")};
        QTest::newRow("empty") << "" << "" << fallback;
        QTest::newRow("0") << "0" << "" << fallback;
        QTest::newRow("abc") << "abc" << "" << fallback;
        QTest::newRow("1e308") << "1e308" << "" << fallback;
    }
    void ratioBoxTextsInCopySaveAndThePage()
    {
        QFETCH(QString, ratio);
        QFETCH(QString, engineSentence);
        QFETCH(QStringList, onThePage);
        Window w;
        Setting setting = PassengerPair;
        setting.ratio = ratio;
        enter(w, setting);
        QCOMPARE(w.get<QLineEdit>("OldRatioBox")->text(), ratio);

        QGuiApplication::clipboard()->clear();
        chooseFromMoreMenu(w, "CopyComparisonAction");
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains(QLatin1String("Tire Diameter")));
        if (engineSentence.isEmpty())
            QVERIFY2(!copied.contains(QLatin1String("Engine speed")), qPrintable(copied));
        else
            QVERIFY2(copied.contains(engineSentence), qPrintable(copied));

        QTemporaryDir dir;
        answerFileDialogs(dir.filePath(QStringLiteral("pair")), CsvFilter);
        action(w, "SaveComparisonAction")->trigger();
        const QString saved = QString::fromUtf8(contents(dir.filePath(QStringLiteral("pair.csv"))));
        QVERIFY(saved.contains(QLatin1String("Tire Diameter")));
        if (engineSentence.isEmpty())
            QVERIFY2(!saved.contains(QLatin1String("Final drive ratio")), qPrintable(saved));
        else
            QVERIFY2(saved.contains(QLatin1String("Final drive ratio,10.00,10.00,,\r\n"))
                         && saved.contains(QLatin1String("Engine speed (rpm),9025,9054,,\r\n")),
                     qPrintable(saved));

        if (tool("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; tools/install-deps.sh --test installs it");
        answerFileDialogs(dir.filePath(QStringLiteral("page")), PdfFilter);
        activate(w);
        QTest::keyClick(w.get("ExitButton"), Qt::Key_E, Qt::ControlModifier);
        const QString page = pdfText(dir.filePath(QStringLiteral("page.pdf")));
        for (const QString &piece : onThePage)
            QVERIFY2(page.contains(piece), qPrintable(piece + QStringLiteral(" is not in: ") + page));
    }

    void rightClickMenuCopies()
    {
        Window w;
        enter(w, PassengerPair);
        QGuiApplication::clipboard()->clear();
        // A spot of the window's ground no control covers.
        QTest::mouseClick(w.form->windowHandle(), Qt::RightButton, {}, QPoint(5, 232));
        // The popup has to be the very menu of the MORE button, not another with the same entries.
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(w.form->moreMenu()));
        QMenu *menu = w.form->moreMenu();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action(w, "CopyComparisonAction")).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(commandLine(PassengerPair, "text")));
    }

    void ctrlCCopiesTheComparisonUnlessTextIsSelected()
    {
        Window w;
        // A copy that can change: the ratio typed further down is entered here too, which keeps
        // the command line's options in step with the window.
        Setting setting = PassengerPair;
        enter(w, setting);
        activate(w);
        QClipboard *clipboard = QGuiApplication::clipboard();

        // On a control without text: the comparison.
        QWidget *exit = w.get("ExitButton");
        exit->setFocus();
        clipboard->clear();
        QTest::keyClick(exit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString::fromUtf8(commandLine(setting, "text")));

        // In a ratio box with part of its text selected: that part.
        auto *ratio = w.get<QLineEdit>("OldRatioBox");
        ratio->setFocus();
        QTest::keyClicks(ratio, QStringLiteral("3.73"));
        setting.ratio = QStringLiteral("3.73");
        // Start 2, length 2: of "3.73" that is "73".
        ratio->setSelection(2, 2);
        QTest::keyClick(ratio, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("73"));

        // In the ratio box with nothing selected: the comparison, with the ratio typed.
        ratio->deselect();
        QTest::keyClick(ratio, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString::fromUtf8(commandLine(setting, "text")));

        // In the caution box, all selected from the keyboard: the caution's text.
        auto *caution = w.get<RichTextBox>("WarningBox");
        caution->setFocus();
        QTest::keyClick(caution, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(caution->textCursor().hasSelection());
        QTest::keyClick(caution, Qt::Key_C, Qt::ControlModifier);
        // Compared with the selection's plain text and not with selectedText(), which has
        // paragraph separators (U+2029) where the clipboard text has line breaks.
        QCOMPARE(clipboard->text(), caution->textCursor().selection().toPlainText());
        QVERIFY(clipboard->text().contains(QLatin1String("Special Cautions")));
        QVERIFY(!clipboard->text().contains(QLatin1String("ORIGINAL SIZE")));

        // And with the selection gone there: the comparison again.
        QTextCursor cursor = caution->textCursor();
        // textCursor() returns a copy, so the selection in the box goes only once the changed
        // cursor is set back.
        cursor.clearSelection();
        caution->setTextCursor(cursor);
        QTest::keyClick(caution, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString::fromUtf8(commandLine(setting, "text")));
    }

    void savedFilesEqualTheCommandLine_data()
    {
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QString>("suggested");
        // The proposed name joins both sizes with hyphens and puts one for each slash. The rows
        // below also show that " TRAC" is left out: LT285/75R16 TRAC becomes LT285-75R16.
        QTest::newRow("P to P") << PassengerPair << "rimwise-P195-60R15-P205-55R16.txt";
        QTest::newRow("LT traction to LT, other axle")
            << Setting{QStringLiteral("LT285/75R16 TRAC"), QStringLiteral("LT265/70R17"), 70, QStringLiteral("4.10"),
                       QStringLiteral("3.73")}
            << "rimwise-LT285-75R16-LT265-70R17.txt";
        QTest::newRow("flotation traction to flotation")
            << Setting{QStringLiteral("33x12.50R15LT TRAC"), QStringLiteral("35x12.50R17LT"), 55,
                       QStringLiteral("4.56"), {}}
            << "rimwise-33x12.50R15LT-35x12.50R17LT.txt";
        // Only the first ratio is typed. The new ratio stays as the window filled it, against a
        // command line without --new-ratio.
        QTest::newRow("P to flotation, one ratio")
            << Setting{QStringLiteral("P215/65R16"), QStringLiteral("31x10.50R15LT"), 80, QStringLiteral("3.55"), {}}
            << "rimwise-P215-65R16-31x10.50R15LT.txt";
    }
    void savedFilesEqualTheCommandLine()
    {
        QFETCH(Setting, setting);
        QFETCH(QString, suggested);
        Window w;
        enter(w, setting);
        QTemporaryDir dir;
        const struct
        {
            QString filter;
            const char *format;
            const char *file;
        } formats[] = {
            {TextFilter, "text", "pair.txt"},
            {CsvFilter, "csv", "pair.csv"},
            {JsonFilter, "json", "pair.json"},
            {MarkdownFilter, "markdown", "pair.md"},
        };
        for (const auto &format : formats) {
            // The name typed without an extension: the filter gives it.
            answerFileDialogs(dir.filePath(QStringLiteral("pair")), format.filter);
            // trigger() returns when the dialog has been answered and the file written, so the
            // checks can follow at once.
            action(w, "SaveComparisonAction")->trigger();
            QCOMPARE(seenDialogs().size(), 1);
            const SeenDialog &seen = seenDialogs().first();
            QCOMPARE(seen.name, QStringLiteral("SaveComparisonDialog"));
            QCOMPARE(seen.accessibleName, QStringLiteral("Save comparison"));
            QCOMPARE(seen.filters, QStringList({TextFilter, CsvFilter, JsonFilter, MarkdownFilter}));
            // The same .txt name in each pass: a filter chosen in an earlier pass must not change
            // what the next dialog proposes.
            QCOMPARE(seen.suggested, suggested);
            const QString path = dir.filePath(QLatin1String(format.file));
            // Bytes are compared, so encoding and line ends count. The message names the format,
            // because the loop runs through four of them.
            QVERIFY2(contents(path) == commandLine(setting, format.format), format.format);
        }
        // The complete list of the folder: four saves leave four files and no temporary ones.
        QCOMPARE(entries(dir.path()), names({"pair.csv", "pair.json", "pair.md", "pair.txt"}));
    }

    void theFilterDecidesTheExtension()
    {
        Window w;
        QTemporaryDir dir;
        // Another filter's extension is replaced; any other is kept and the filter's added.
        answerFileDialogs(dir.filePath(QStringLiteral("notes.txt")), CsvFilter);
        action(w, "SaveComparisonAction")->trigger();
        answerFileDialogs(dir.filePath(QStringLiteral("tires.2024")), JsonFilter);
        action(w, "SaveComparisonAction")->trigger();
        answerFileDialogs(dir.filePath(QStringLiteral("upper.MD")), MarkdownFilter);
        action(w, "SaveComparisonAction")->trigger();
        // ".txt" belongs to another filter and gives way to ".csv". ".2024" belongs to none, so
        // ".json" is added after it. ".MD" already fits the Markdown filter whatever its case, and
        // keeps its capitals.
        QCOMPARE(entries(dir.path()), names({"notes.csv", "tires.2024.json", "upper.MD"}));
        QCOMPARE(contents(dir.filePath(QStringLiteral("notes.csv"))), commandLine(StartingPair, "csv"));
        // Cancel writes nothing.
        answerFileDialogs(QString());
        action(w, "SaveComparisonAction")->trigger();
        // The dialog did open, so the unchanged count of three files is due to Cancel and not to a
        // save that was never offered.
        QCOMPARE(seenDialogs().size(), 1);
        QCOMPARE(entries(dir.path()).size(), 3);
    }

    void theDialogRemembersTheFolderAndTakesTheKeyboard()
    {
        Window w;
        QTemporaryDir dir;
        answerFileDialogs(dir.filePath(QStringLiteral("first")), TextFilter);
        action(w, "SaveComparisonAction")->trigger();
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("first.txt"))));
        QCOMPARE(w.form->sharing()->lastFolder(), QDir(dir.path()).absolutePath());

        // The real dialog, answered from the keyboard: it opens in that folder, the
        // file type list takes the CSV filter, the name is typed and Enter saves.
        ComparisonSharing::execFileDialog = m_execFileDialog;
        QString openedIn;
        QString spokenName;
        QString renamed;  // the proposed name once the CSV filter is chosen
        // The dialog runs its own event loop inside the key click below, so the test cannot act on
        // it directly. This timer does, and has to be started first.
        QTimer driver;
        driver.setInterval(20);
        connect(&driver, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // Until the dialog is on screen, leave it to the next tick.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the first key is sent, so the steps below run once.
            driver.stop();
            openedIn = dialog->directory().absolutePath();
            spokenName = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
            // These are the object names inside Qt's own file dialog. If they are not found, the
            // dialog is rejected, since the test would otherwise wait in it without end.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!types || !name) {
                dialog->reject();
                return;
            }
            types->setFocus();
            // One step down from the text filter reaches CSV, the second in the list.
            QTest::keyClick(types, Qt::Key_Down);
            // Read before anything is typed: the proposed name must already have followed the
            // filter from .txt to .csv.
            renamed = name->text();
            name->setFocus();
            // Selects the proposal so that typing replaces it and does not add to it.
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("typed"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        driver.start();
        activate(w);
        QTest::keyClick(w.get("ExitButton"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(openedIn, QDir(dir.path()).absolutePath());
        QCOMPARE(spokenName, QStringLiteral("Save comparison"));
        QCOMPARE(renamed, QStringLiteral("rimwise-P195-60R15-P195-60R15.csv"));
        // "typed" was entered without an extension, so .csv shows that the filter chosen by
        // keyboard was used.
        QCOMPARE(contents(dir.filePath(QStringLiteral("typed.csv"))), commandLine(StartingPair, "csv"));
    }

    void failedSaveShowsTheFileAndTheReason_data()
    {
        QTest::addColumn<bool>("folderPath");
        QTest::newRow("unwritable folder") << false;
        QTest::newRow("a folder chosen") << true;
    }
    void failedSaveShowsTheFileAndTheReason()
    {
        QFETCH(bool, folderPath);
        Window w;
        QTemporaryDir dir;
        QString folder = dir.path();
        QString path;        // the file that cannot be written
        QString reason;      // what the message must give for it
        QString untouched;   // a file the failure must leave as it was
        if (folderPath) {
            // A folder named like the file: it stays, and what it holds.
            path = dir.filePath(QStringLiteral("pair.txt"));
            // Makes a folder called pair.txt, in the place where the file would go.
            QVERIFY(QDir().mkpath(path));
            untouched = path + QStringLiteral("/kept.txt");
            reason = QStringLiteral("It is a folder");
        } else if (geteuid() == 0) {
            // Root may write into any folder on disk, but not into /proc.
            folder = QStringLiteral("/proc");
            path = QStringLiteral("/proc/rimwise-sharing-test.txt");
        } else {
            // Only the folder loses its write permission; the file in it stays writable. The save
            // is still expected to fail and to leave that file's content alone.
            folder = dir.filePath(QStringLiteral("readonly"));
            QVERIFY(QDir().mkpath(folder));
            path = folder + QStringLiteral("/pair.txt");
            untouched = path;
        }
        if (!untouched.isEmpty()) {
            // Has to come before the permissions are taken away, or this file could not be
            // created.
            QFile file(untouched);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        // Permission bits do not hold root back, which is why root gets /proc and skips this.
        if (!folderPath && geteuid() != 0)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // (Processes come and go in /proc: only the file is looked for there.)
        const bool proc = folder == QLatin1String("/proc");
        const QStringList before = proc ? QStringList() : entries(folder);

        // Has to exist before the save, because the message box would otherwise wait for an answer
        // that never comes.
        MessageBoxes boxes;
        answerFileDialogs(path, TextFilter);
        action(w, "SaveComparisonAction")->trigger();
        // Given back before the first check: a failed check returns at once, and the temporary
        // folder could then not be removed.
        if (!folderPath && geteuid() != 0)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(boxes.shown().size(), 1);
        const MessageBoxes::Shown &shown = boxes.shown().first();
        QCOMPARE(shown.name, QStringLiteral("SaveFailed"));
        QVERIFY2(shown.text.contains(path), qPrintable(shown.text));
        if (!reason.isEmpty())
            QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
        // A reason follows the file's name.
        QVERIFY2(shown.text.size() > path.size() + 20, qPrintable(shown.text));
        // The same names as before the save, so no half-written or temporary file stays behind.
        if (!proc)
            QCOMPARE(entries(folder), before);
        if (!untouched.isEmpty())
            QCOMPARE(contents(untouched), QByteArray("kept"));
        if (folderPath)
            QVERIFY(QFileInfo(path).isDir());
        else if (proc)
            QVERIFY(!QFile::exists(path));

        // The program carries on: the next save works.
        answerFileDialogs(dir.filePath(QStringLiteral("next")), TextFilter);
        action(w, "SaveComparisonAction")->trigger();
        QCOMPARE(contents(dir.filePath(QStringLiteral("next.txt"))), commandLine(StartingPair, "text"));
        // Still one box in total: the save that worked showed none.
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY(w.form->isVisible());
        // The failure must not have made the program ask to end.
        QCOMPARE(endRequests(), 0);
    }

    void pictureIsTheWindow()
    {
        Window w;
        enter(w, PassengerPair);
        QTemporaryDir dir;
        answerFileDialogs(dir.filePath(QStringLiteral("window")), PictureFilter);
        activate(w);
        QTest::keyClick(w.get("ExitButton"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // keyClick returns after the dialog has been answered, so it is already on record.
        QCOMPARE(seenDialogs().size(), 1);
        QCOMPARE(seenDialogs().first().name, QStringLiteral("SavePictureDialog"));
        QCOMPARE(seenDialogs().first().filters, QStringList(PictureFilter));
        QCOMPARE(seenDialogs().first().suggested, QStringLiteral("rimwise-P195-60R15-P205-55R16.png"));

        // An unreadable file gives a null image, which the size check catches.
        const QImage picture(dir.filePath(QStringLiteral("window.png")));
        QCOMPARE(picture.size(), QSize(1021, 715));
        // Both are brought to one format, so pixels are compared and not the way alpha is stored.
        // The window is grabbed again here, so it must still look as it did when saved.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 w.form->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void pdfIsOnePageWithTheComparison()
    {
        if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty() || tool("pdfimages").isEmpty())
            QSKIP("pdftotext, pdfinfo and pdfimages (poppler-utils) are not installed; tools/install-deps.sh --test "
                  "installs them");
        Window w;
        Setting setting = PassengerPair;
        // With a ratio typed, the page has an engine speed line to look for: the 3.83 below.
        setting.ratio = QStringLiteral("3.73");
        enter(w, setting);
        QTemporaryDir dir;
        answerFileDialogs(dir.filePath(QStringLiteral("pair")), PdfFilter);
        activate(w);
        QTest::keyClick(w.get("ExitButton"), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(seenDialogs().size(), 1);
        QCOMPARE(seenDialogs().first().name, QStringLiteral("ExportPdfDialog"));
        const QString path = dir.filePath(QStringLiteral("pair.pdf"));
        QVERIFY(QFile::exists(path));
        // No temporary file is left beside the PDF.
        QCOMPARE(entries(dir.path()), QStringList(QStringLiteral("pair.pdf")));

        QCOMPARE(pdfPages(path), 1);
        // A4 outside the United States (the tests run in the C locale).
        QVERIFY(popplerOutput("pdfinfo", {path}).contains(QLatin1String("(A4)")));
        // The window's picture, at its own pixels.
        QVERIFY(popplerOutput("pdfimages", {QStringLiteral("-list"), path}).contains(QRegularExpression(
            QStringLiteral("\\s1021\\s+715\\s"))));
        const QString text = pdfText(path);
        // Each piece uses single blanks, as pdfText() does. The diameters are 615 mm, or 24.21
        // inches, and 631.9 mm, or 24.88. The change of 2.7% comes from the millimetres (631.9 /
        // 615 = 1.0275), since the rounded inches would give 2.8%. The 0.33 is half of the
        // difference of 0.67 inches.
        const QStringList expected{
            // The titles and the table.
            QStringLiteral("Original: P195/60R15"), QStringLiteral("New: P205/55R16"),
            QStringLiteral("ORIGINAL SIZE"), QStringLiteral("Tire Diameter 24.21\" 24.88\" +2.7% 0.33\""),
            // The details window's figures: 10,000 x 631.9 / 615 = 10,274.8 miles; 3.73 x 631.9 / 615 = 3.83.
            QStringLiteral("10,275 miles (+275)"),
            QStringLiteral("restores the original engine speed on the new tires: 3.83"),
            // The cautions and the footer.
            QStringLiteral("Always use speed ratings and load ratings equal to or greater than the OE fitment."),
            QStringLiteral("Rimwise 4.2.149"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))};
        for (const QString &piece : expected)
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral(" is not in: ") + text));
    }

    // The page's tables: every figure stands at the right of its column, the
    // column headings are centred and the row headings at the left; a section
    // that follows a table stands clear of it.
    // The footer's date: as it always was for an English reader, in the reader's
    // own words for another.
    void footerDateFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<bool>("iso");

        QTest::newRow("C") << QLocale::c() << QStringList{QStringLiteral("2024-01-02")} << true;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringList{QStringLiteral("2024-01-02")} << true;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringList{QStringLiteral("2."), QStringLiteral("Januar"), QStringLiteral("2024")}
                                << false;
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << QStringList{QStringLiteral("2"), QStringLiteral("janvier"), QStringLiteral("2024")}
                                << false;
    }

    void footerDateFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, parts);
        QFETCH(bool, iso);

        const QLocale before;
        QLocale::setDefault(locale);
        const QString date = pageFooterDate(QDate(2024, 1, 2));
        QLocale::setDefault(before);
        if (iso)
            QCOMPARE(date, parts.first());
        for (const QString &part : parts)
            QVERIFY2(date.contains(part), qPrintable(date));
        QCOMPARE(date.contains(QStringLiteral("2024-01-02")), iso);
    }

    void pageTablesAndSpacing()
    {
        Window w;
        Setting setting = PassengerPair;
        setting.ratio = QStringLiteral("3.73");
        enter(w, setting);
        ComparisonPage page;
        page.comparison = computeComparison(w.form->comparisonInput(), w.form->sizeData());
        page.picture = w.form->grab().toImage();
        page.finalDrive = gearingRatio(QStringLiteral("3.73"));
        page.date = QDate(2024, 1, 2);
        QTextDocument document;
        layOutComparisonPage(document, page);

        // Every table of the page, the nested ones too, by the text of a cell.
        QList<QTextTable *> tables;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextTable *table = QTextCursor(block).currentTable();
            if (table && !tables.contains(table))
                tables.append(table);
        }
        const auto tableWith = [&](int row, int column, const QString &text) -> QTextTable * {
            for (QTextTable *table : std::as_const(tables))
                if (row < table->rows() && column < table->columns() && cellText(table, row, column) == text)
                    return table;
            return nullptr;
        };
        // A figure's number and unit are held together by a no-break space.
        QTextTable *comparison = tableWith(1, 0, QStringLiteral("Tire Diameter"));
        QTextTable *mph = tableWith(1, 0, QStringLiteral("20\u00a0mph"));
        QTextTable *kmh = tableWith(1, 0, QStringLiteral("30\u00a0km/h"));
        QTextTable *engine = tableWith(1, 0, QStringLiteral("55\u00a0mph"));
        QVERIFY(comparison && mph && kmh && engine);
        // 615 -> 631.9 mm: the table's 24.21" and 24.88", +2.7 %.
        QCOMPARE(cellText(comparison, 1, 1), QStringLiteral("24.21\""));
        QCOMPARE(cellText(comparison, 1, 3), QStringLiteral("+2.7%"));
        QCOMPARE(cellText(engine, 1, 1), QStringLiteral("2,849\u00a0rpm"));
        for (QTextTable *table : {comparison, mph, kmh, engine}) {
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const Qt::Alignment expected = r == 0 ? Qt::AlignHCenter
                        : (c == 0 && table == comparison) ? Qt::AlignLeft
                                                          : Qt::AlignRight;
                    // (Left is written as absolute left, whatever the writing direction.)
                    const Qt::Alignment shown
                        = cellAlignment(table, r, c) & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
                    QVERIFY2(shown == expected,
                             qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(cellText(table, r, c)).arg(r).arg(c).arg(int(shown))));
                }
            }
        }

        // The heading below the comparison table and the sentences below the
        // speed tables stand at least 12 pixels (of the 800 across the page) below
        // the table above them.
        QAbstractTextDocumentLayout *layout = document.documentLayout();
        const auto textTop = [&](const QString &start) {
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (block.text().startsWith(start))
                    return block.layout()->position().y();
            return -1.0;
        };
        const double heading = textTop(QStringLiteral("Speed and gearing (final drive 3.73"));
        QVERIFY(heading > 0);
        QVERIFY2(heading - layout->frameBoundingRect(comparison).bottom() >= 12,
                 qPrintable(QString::number(heading - layout->frameBoundingRect(comparison).bottom())));
        const double restoring = textTop(QStringLiteral("Final drive that restores"));
        QVERIFY(restoring > 0);
        QVERIFY2(restoring - layout->frameBoundingRect(mph).bottom() >= 12,
                 qPrintable(QString::number(restoring - layout->frameBoundingRect(mph).bottom())));
    }

    void printDrawsTheSamePage()
    {
        if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed; tools/install-deps.sh --test installs them");
        Window w;
        enter(w, Setting{QStringLiteral("LT285/75R16 TRAC"), QStringLiteral("LT265/70R17"), 70, {}, {}});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        int asked = 0;
        // The printer the person chooses prints into a file here.
        ComparisonSharing::choosePrinter = [&](QPrinter *printer, QWidget *parent) {
            // Counted before the parent is looked at, so a call with a wrong parent shows up as
            // well.
            ++asked;
            // The dialog must belong to the main window. Otherwise the answer is Cancel, no file
            // appears and the page count below is -1.
            if (parent != w.form.get())
                return false;
            // Printing into a PDF needs no printer on the machine, and the page can be read with
            // the same tools as an export.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            return true;
        };
        activate(w);
        QTest::keyClick(w.get("ExitButton"), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(pdfPages(path), 1);
        const QString text = pdfText(path);
        // Looks for the size only; the traction mark that may follow it is not compared.
        QVERIFY2(text.contains(QLatin1String("Original: LT285/75R16")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("New: LT265/70R17")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("Rimwise 4.2.149")), qPrintable(text));

        // From the menu too.
        chooseFromMoreMenu(w, "PrintAction");
        // The second run prints to the same path. Only the count is checked, which shows that the
        // menu entry reaches the same hook as the shortcut.
        QCOMPARE(asked, 2);
    }

    void printDialogIsAccessibleAndCancelPrintsNothing()
    {
        Window w;
        QString name;
        QString spokenName;
        // As with the file dialog, the print dialog holds up the test while it is open, so a timer
        // reads its names and closes it.
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            closer.stop();
            // Both names are copied while the dialog is still there; after Escape it may be gone.
            name = dialog->objectName();
            spokenName = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Started before the action, since trigger() does not return until the dialog has closed.
        closer.start();
        action(w, "PrintAction")->trigger();
        // The name is still empty here if the modal dialog was not a QPrintDialog.
        QCOMPARE(name, QStringLiteral("PrintDialog"));
        QCOMPARE(spokenName, QStringLiteral("Print comparison"));
        QVERIFY(w.form->isVisible());
    }

    void everyEntryFromTheKeyboard_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Save comparison") << QKeySequence(QStringLiteral("Ctrl+S")) << "SaveComparisonDialog";
        QTest::newRow("Save picture") << QKeySequence(QStringLiteral("Ctrl+Shift+S")) << "SavePictureDialog";
        QTest::newRow("Export PDF") << QKeySequence(QStringLiteral("Ctrl+E")) << "ExportPdfDialog";
    }
    void everyEntryFromTheKeyboard()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, dialog);
        Window w;
        // The shortcut on another control of the window.
        answerFileDialogs(QString());
        activate(w);
        QTest::keySequence(w.get("NewTWU"), keys);
        QCOMPARE(seenDialogs().size(), 1);
        QCOMPARE(seenDialogs().first().name, dialog);

        // The MORE button from the keyboard, then the entry with the arrow keys and Enter.
        answerFileDialogs(QString());
        QWidget *tools = w.get("ToolsButton");
        tools->setFocus();
        QTest::keyClick(tools, Qt::Key_Space);
        QMenu *menu = w.form->moreMenu();
        QTRY_VERIFY(menu->isVisible());
        QAction *wanted = nullptr;
        for (QAction *entry : w.form->moreMenu()->actions())
            if (entry->shortcut() == keys)
                wanted = entry;
        QVERIFY(wanted);
        for (int presses = 0; presses < 16 && menu->activeAction() != wanted; ++presses)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), wanted);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(seenDialogs().size(), 1);
        QCOMPARE(seenDialogs().first().name, dialog);
    }

    void dialogsGiveTheirControlNames()
    {
        // Outside tools find the dialogs by their control names.
        AccessibleIdsOn ids;
        // Created after ids and so destroyed before it: the setting holds for the window's whole
        // life.
        Window w;
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("taken.txt"));
        // A folder in the file's place makes the save fail, so one action brings up both the file
        // dialog and the message box.
        QVERIFY(QDir().mkpath(folder));
        MessageBoxes boxes;
        answerFileDialogs(folder, TextFilter);
        action(w, "SaveComparisonAction")->trigger();
        // Here the description carries the object name.
        QCOMPARE(seenDialogs().first().accessibleDescription, QStringLiteral("SaveComparisonDialog"));
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().accessibleDescription, QStringLiteral("SaveFailed"));
    }
};

QTEST_MAIN(TestSharing)
#include "tst_sharing.moc"
