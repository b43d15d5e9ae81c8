// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1fixture.h"

#include "startup.h"
#include "typesizes.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// Tests how the program starts on its size data: which file it reads, what it reports when reading
// fails, and what it has built by then. The loader's tests write a sizing.txt, whole or damaged,
// into a temporary folder, replace the failure callback of a new Startup with a recorder, and call
// LoadSizeData on that folder. They then compare the recorded title and text, and whether the main
// window exists. RIMWISE_SIZING is shared by the whole process, so it is set only for the length
// of one load. The last test runs the real entry and answers its real message box.
QByteArray shippedBytes()
{
    QFile file(QStringLiteral(RIMWISE_SOURCE_DIR "/assets/sizing.txt"));
    // A missing source asset ends the whole run here; carrying on with empty bytes would turn
    // every damaged-file case into a different failure.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped sizing.txt");
    return file.readAll();
}

// The last failure reported and how many there were. The recording lambdas build the new value
// from the old count before assigning it, so a second report gives 2 and overwrites the first
// one's title and text.
struct Shown
{
    QString title;
    QString text;
    int count = 0;
};

// True only when every byte was accepted: write() returns -1 on an error, which never equals the
// size. The file is closed when the function returns, so a load that follows sees the whole
// content.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sets RIMWISE_SIZING while it lives, once the font configuration, which reads
// the environment on a thread of its own, has been read; then clears it.
class SizingVariable
{
public:
    explicit SizingVariable(const QString &value)
    {
        waitForFontReading();
        qputenv("RIMWISE_SIZING", value.toLocal8Bit());
    }
    // Clears the variable instead of restoring an earlier value, so a test that uses it has to
    // start with it empty.
    ~SizingVariable() { qunsetenv("RIMWISE_SIZING"); }
    // A copy would clear the variable at its own end, while the first object still counts on it.
    SizingVariable(const SizingVariable &) = delete;
    SizingVariable &operator=(const SizingVariable &) = delete;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named with _data
// supplies the rows for the slot it is named after.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textAfterFolder");
        QTest::addColumn<bool>("windowCreated");

        QByteArray wrongWidth = shippedBytes();
        // The line break in the pattern ties the match to the start of a line, so a 195 inside a
        // line stays. Were the pattern absent from the shipped file, the bytes would stay sound,
        // the load would succeed and the row would fail.
        wrongWidth.replace("\r\n195,", "\r\n200,");
        QTest::newRow("error 1") << wrongWidth << "LoadSizeData" << "/sizing.txt file is corrupt - Error #1" << false;
        QByteArray separator = shippedBytes();
        // One blank after the dashes is enough: the separator line has to match exactly.
        separator.replace("\r\n--\r\n31x", "\r\n-- \r\n31x");
        QTest::newRow("error 2") << separator << "LoadSizeData" << "/sizing.txt file is corrupt - Error #2" << false;
        QByteArray noEnd = shippedBytes();
        noEnd.truncate(noEnd.indexOf("33x12.50R15LT"));  // after the first three sizes
        // The only row that expects a window: the main window already exists when the flotation
        // sizes are read, so a failure there leaves it built but hidden.
        QTest::newRow("read error in the flotation section")
            << noEnd << "File Read Error" << "/sizing.txt:\rInput past end of file" << true;
        QTest::newRow("read error in the table") << QByteArray("145, 0, x") << "File Read Error"
                                                 << "/sizing.txt:\rType mismatch: a value is not a whole number" << false;
    }

    void failures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QString, textAfterFolder);
        QFETCH(bool, windowCreated);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("sizing.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what QFile still buffers, before LoadSizeData opens the file for
        // itself.
        file.close();

        Startup startup;
        Shown shown;
        // Stands in for the message box, which would otherwise wait for a click.
        startup.showFailure = [&shown](const QString &t, const QString &x) { shown = {t, x, shown.count + 1}; };
        QVERIFY(!startup.LoadSizeData(dir.path()));
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.title, title);
        // Only the folder is turned to native separators; the "/sizing.txt" after it keeps its
        // slash on every platform.
        QVERIFY2(shown.text.endsWith(QDir::toNativeSeparators(dir.path()) + textAfterFolder), qPrintable(shown.text));
        if (title == QLatin1String("File Read Error"))
            QVERIFY(shown.text.startsWith(QStringLiteral("An error has occured reading file ")));
        else
            QCOMPARE(shown.text, QDir::toNativeSeparators(dir.path()) + textAfterFolder);
        // A failed load may leave a form behind, so its existence is compared with the row, while
        // the loop below demands that no top-level window be visible.
        QCOMPARE(startup.form() != nullptr, windowCreated);
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    void missingFileAndDirectory()
    {
        QTemporaryDir dir;
        Startup startup;
        Shown shown;
        startup.showFailure = [&shown](const QString &t, const QString &x) { shown = {t, x, shown.count + 1}; };
        QVERIFY(!startup.LoadSizeData(dir.path()));
        QCOMPARE(shown.title, QStringLiteral("File Read Error"));
        QCOMPARE(shown.text, QStringLiteral("An error has occured reading file ") + QDir::toNativeSeparators(dir.path())
                                 + QStringLiteral("/sizing.txt:\rFile not found"));
        // A directory of that name exists but cannot be read as a file. The same Startup is used
        // again, so the count reaches 2.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sizing.txt")));
        QVERIFY(!startup.LoadSizeData(dir.path()));
        QCOMPARE(shown.count, 2);
        QCOMPARE(shown.title, QStringLiteral("File Read Error"));
    }

    // Another size data file, given to the start (as --sizing FILE gives it) or by
    // RIMWISE_SIZING: it is read instead of the folder's sizing.txt, which here
    // is sound, and the message box names it, by its path.
    void anotherFileNamedInTheMessage_data()
    {
        QTest::addColumn<bool>("byVariable");
        QTest::addColumn<bool>("missing");
        QTest::newRow("given, missing") << false << true;
        QTest::newRow("given, damaged") << false << false;
        QTest::newRow("RIMWISE_SIZING, missing") << true << true;
        QTest::newRow("RIMWISE_SIZING, damaged") << true << false;
    }

    void anotherFileNamedInTheMessage()
    {
        QFETCH(bool, byVariable);
        QFETCH(bool, missing);
        // Also shows that the row before left nothing behind.
        QVERIFY(qEnvironmentVariableIsEmpty("RIMWISE_SIZING"));
        QTemporaryDir folder;
        // With a sound file in the folder, falling back to it would make the load succeed and fail
        // the test.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("sizing.txt")), shippedBytes()));
        QTemporaryDir elsewhere;
        const QString other = elsewhere.filePath(QStringLiteral("my sizes.txt"));
        if (!missing) {
            QByteArray damaged = shippedBytes();
            damaged.replace("\r\n195,", "\r\n200,");
            QVERIFY(writeFile(other, damaged));
        }

        Startup startup;
        Shown shown;
        startup.showFailure = [&shown](const QString &t, const QString &x) { shown = {t, x, shown.count + 1}; };
        if (byVariable) {
            // The object needs a name: an unnamed temporary would be gone at the end of its own
            // statement, and the variable cleared before the load.
            const SizingVariable variable(other);
            QVERIFY(!startup.LoadSizeData(folder.path()));
        } else {
            QVERIFY(!startup.LoadSizeData(folder.path(), other));
        }
        QCOMPARE(shown.count, 1);
        // Here the whole path is in native separators, file name included.
        const QString named = QDir::toNativeSeparators(other);
        if (missing) {
            QCOMPARE(shown.title, QStringLiteral("File Read Error"));
            QCOMPARE(shown.text, QStringLiteral("An error has occured reading file ") + named
                                     + QStringLiteral(":\rFile not found"));
        } else {
            QCOMPARE(shown.title, QStringLiteral("LoadSizeData"));
            QCOMPARE(shown.text, named + QStringLiteral(" file is corrupt - Error #1"));
        }
        QVERIFY(!startup.form());
    }

    // Read from another file, the window names it in the reasons it gives for a
    // typed size; from the folder's file, in the usual words.
    void typedSizeReasonsNameTheFileRead_data()
    {
        QTest::addColumn<bool>("byVariable");
        QTest::addColumn<bool>("other");
        QTest::newRow("the folder's sizing.txt") << false << false;
        QTest::newRow("given") << false << true;
        // A row with byVariable set must also set other, because that branch always loads the
        // other file.
        QTest::newRow("RIMWISE_SIZING") << true << true;
    }

    void typedSizeReasonsNameTheFileRead()
    {
        QFETCH(bool, byVariable);
        QFETCH(bool, other);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("sizing.txt")), shippedBytes()));
        QTemporaryDir elsewhere;
        const QString otherFile = elsewhere.filePath(QStringLiteral("my sizes.txt"));
        // Both files hold the same bytes, so only the name in the reasons can tell which one was
        // read.
        QVERIFY(writeFile(otherFile, shippedBytes()));

        Startup startup;
        int failures = 0;
        startup.showFailure = [&failures](const QString &, const QString &) { ++failures; };
        if (byVariable) {
            const SizingVariable variable(otherFile);
            QVERIFY(startup.LoadSizeData(folder.path()));
        } else {
            QVERIFY(startup.LoadSizeData(folder.path(), other ? otherFile : QString()));
        }
        QCOMPARE(failures, 0);
        // The number of entries the shipped file gives; adding or removing a flotation size there
        // changes it here and in successFillsBothLists.
        QCOMPARE(control<QComboBox>(startup.form(), "OldFloatBox")->count(), 41);

        startup.form()->showTypeSizes();
        TypeSizes *dialog = startup.form()->typeSizes();
        QVERIFY(dialog);
        // Another file is named by its full path, the folder's own by its bare name.
        const QString named = other ? QDir::toNativeSeparators(otherFile) : QStringLiteral("sizing.txt");
        // 145/30 is beyond the section-width table; no 34-inch flotation size is listed on 15-inch rims.
        // The fields open with the sizes shown: each is cleared and typed into.
        dialog->originalEdit()->clear();
        QTest::keyClicks(dialog->originalEdit(), QStringLiteral("145/30R20"));
        QCOMPARE(dialog->originalReading()->text(),
                 QStringLiteral("\"145/30R20\" is not a size Rimwise knows: ") + named
                     + QStringLiteral(" gives no section width for 145/30R20"));
        dialog->newEdit()->clear();
        QTest::keyClicks(dialog->newEdit(), QStringLiteral("34x12.50R15"));
        // Only the beginning is compared, up to the first size listed for the rim. The quoted name
        // stays as typed, while the reason gives the width as a number: 12.50 becomes 12.5.
        QVERIFY2(dialog->newReading()->text().startsWith(
                     QStringLiteral("\"34x12.50R15\" is not a size Rimwise knows: no flotation size of 34 x 12.5 "
                                    "inches on a 15-inch rim is listed in ")
                     + named + QStringLiteral("; it lists for that rim: 31x10.50R15LT, ")),
                 qPrintable(dialog->newReading()->text()));
        dialog->close();
    }

    void successFillsBothLists()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("sizing.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(shippedBytes());
        file.close();
        Startup startup;
        int failures = 0;
        startup.showFailure = [&failures](const QString &, const QString &) { ++failures; };
        QVERIFY(startup.LoadSizeData(dir.path()));
        QCOMPARE(failures, 0);
        QVERIFY(startup.form());
        QVERIFY(!startup.form()->isVisible());  // the entry shows it afterwards
        QComboBox *oldList = control<QComboBox>(startup.form(), "OldFloatBox");
        QComboBox *newList = control<QComboBox>(startup.form(), "NewFloatBox");
        QCOMPARE(oldList->count(), 41);
        QCOMPARE(newList->count(), 41);
        // The counts were compared first, so matching index by index proves both lists equal and
        // in the same order.
        for (int i = 0; i < oldList->count(); ++i)
            QCOMPARE(newList->itemText(i), oldList->itemText(i));
        QCOMPARE(oldList->currentIndex(), 0);
        QCOMPARE(newList->currentIndex(), 0);
    }

    // The real message box: stop icon, one OK button, the text and title; after OK
    // the entry ends with status 1 and no window was shown. The test executable's
    // folder holds no sizing.txt.
    void entryEndsWithStatusOneAfterTheMessage()
    {
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/sizing.txt")));
        bool checked = false;
        // Queued before Main() is called, because Main() does not return while the box is open;
        // the timer fires inside the box's own event loop.
        QTimer::singleShot(0, this, [&checked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->windowTitle(), QStringLiteral("File Read Error"));
            QVERIFY(box->text().endsWith(QStringLiteral("/sizing.txt:\rFile not found")));
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            checked = true;
            // Ends the box's loop and lets Main() return its status.
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(Main(), 1);
        // A failed check inside the lambda leaves only the lambda, and with no box the timer might
        // not run at all; the flag shows that the checks were reached and passed.
        QVERIFY(checked);
        // Stricter than in failures(): topLevelWidgets() lists hidden windows too, so no Form1 may
        // exist at all.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Form1 *>(window));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
