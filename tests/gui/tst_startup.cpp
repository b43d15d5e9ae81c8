// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1fixture.h"

#include "startup.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

QByteArray shippedBytes()
{
    QFile file(QStringLiteral(RIMWISE_SOURCE_DIR "/assets/sizing.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped sizing.txt");
    return file.readAll();
}

struct Shown
{
    QString title;
    QString text;
    int count = 0;
};

} // namespace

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
        wrongWidth.replace("\r\n195,", "\r\n200,");
        QTest::newRow("error 1") << wrongWidth << "LoadSizeData" << "/sizing.txt file is corrupt - Error #1" << false;
        QByteArray separator = shippedBytes();
        separator.replace("\r\n--\r\n31x", "\r\n-- \r\n31x");
        QTest::newRow("error 2") << separator << "LoadSizeData" << "/sizing.txt file is corrupt - Error #2" << false;
        QByteArray noEnd = shippedBytes();
        noEnd.truncate(noEnd.indexOf("33x12.50R15LT"));  // after the first three sizes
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
        file.close();

        Startup startup;
        Shown shown;
        startup.showFailure = [&shown](const QString &t, const QString &x) { shown = {t, x, shown.count + 1}; };
        QVERIFY(!startup.LoadSizeData(dir.path()));
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.title, title);
        QVERIFY2(shown.text.endsWith(QDir::toNativeSeparators(dir.path()) + textAfterFolder), qPrintable(shown.text));
        if (title == QLatin1String("File Read Error"))
            QVERIFY(shown.text.startsWith(QStringLiteral("An error has occured reading file ")));
        else
            QCOMPARE(shown.text, QDir::toNativeSeparators(dir.path()) + textAfterFolder);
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
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sizing.txt")));
        QVERIFY(!startup.LoadSizeData(dir.path()));
        QCOMPARE(shown.count, 2);
        QCOMPARE(shown.title, QStringLiteral("File Read Error"));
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
        QTimer::singleShot(0, this, [&checked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->windowTitle(), QStringLiteral("File Read Error"));
            QVERIFY(box->text().endsWith(QStringLiteral("/sizing.txt:\rFile not found")));
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            checked = true;
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(Main(), 1);
        QVERIFY(checked);
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Form1 *>(window));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
