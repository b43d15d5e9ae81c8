// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Rimwise;

namespace {

// Returns a marker text when the file can't be opened, so a missing file never compares equal to
// an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden entries are listed too, so a leftover temporary file with a dot name would show up;
// sorting by name keeps the comparisons stable.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// saveFile reports through its return value: an empty string means the file was written, other
// text is the reason it was not. Each slot works in a temporary folder of its own, so the tests
// share no state.
class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("comparison.csv"));
        QCOMPARE(saveFile(path, "first\n"), QString());
        QCOMPARE(contents(path), QByteArray("first\n"));
        QCOMPARE(saveFile(path, "second\n"), QString());
        QCOMPARE(contents(path), QByteArray("second\n"));
        // No temporary file is left behind.
        QCOMPARE(entries(dir.path()), QStringList(QStringLiteral("comparison.csv")));
    }

    // The target path is itself a folder holding a file. The refusal must leave that file, its
    // content and the parent folder as they were.
    void folderIsRefusedAndUntouched()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("folder.txt"));
        QVERIFY(QDir().mkpath(folder));
        QFile inside(folder + QStringLiteral("/keep"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write("kept");
        inside.close();
        QCOMPARE(saveFile(folder, "x"), QStringLiteral("It is a folder"));
        QCOMPARE(contents(folder + QStringLiteral("/keep")), QByteArray("kept"));
        QCOMPARE(entries(dir.path()), QStringList(QStringLiteral("folder.txt")));
    }

    void unwritableFolderLeavesNothing()
    {
        // A folder that cannot take new files: a read-only folder for an ordinary
        // user; root may write anywhere on disk, but not into /proc.
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("readonly"));
        if (geteuid() == 0) {
            folder = QStringLiteral("/proc");
        } else {
            QVERIFY(QDir().mkpath(folder));
            // Without the write bit no entry can be created here; read and execute stay, so the
            // checks below can still list the folder and look inside it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString path = folder + QStringLiteral("/comparison.txt");
        const QString reason = saveFile(path, "x");
        QVERIFY2(!reason.isEmpty(), "the write must fail");
        QVERIFY(!QFile::exists(path));
        if (geteuid() != 0) {
            QVERIFY(entries(folder).isEmpty());
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    void failedWriteKeepsTheExistingFile()
    {
        // An existing file in a folder that became unwritable keeps its content.
        if (geteuid() == 0)
            QSKIP("root may write into any folder on disk");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/comparison.txt");
        QCOMPARE(saveFile(path, "original"), QString());
        // Locked only after the first save, which needs to create the file.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Only the folder's permissions changed, not the file's, so a save that wrote straight
        // into the old file could succeed and would be caught here.
        QVERIFY(!saveFile(path, "replacement").isEmpty());
        QCOMPARE(contents(path), QByteArray("original"));
        // Deleting the file needs write permission on its folder, so it is given back before
        // QTemporaryDir cleans up.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Missing parent folders are an error; saveFile does not create them.
    void missingFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/such/folder/x.txt"));
        QVERIFY(!saveFile(path, "x").isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
