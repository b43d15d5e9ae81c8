// SPDX-License-Identifier: GPL-3.0-or-later
// The candidates window and the vehicle file as a buyer uses them: sizes typed,
// taken from the finder and from the main window's new side, the table's keys
// and sorting, saving and opening a vehicle, files that are refused with the
// state untouched, and the recent files.

#include "eventstorm.h"
#include "finderfixture.h"
#include "pairentry.h"

#include "candidateswindow.h"
#include "detailswindow.h"
#include "sizes/sizename.h"
#include "startup.h"
#include "typesizes.h"
#include "vehicleactions.h"

#include <QAction>
#include <QDialogButtonBox>
#include "fitmentwindow.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

TireSize sizeNamed(const Window &w, const char *name)
{
    const SizeNameResult result = parseSizeName(QString::fromLatin1(name), w.form->sizeData());
    if (!canChooseSize(result, w.form->sizeData()))
        qFatal("fixture size does not read: %s", name);
    return result.size;
}

// The original typed in the dialog of typed sizes, as a person does.
void typeOriginal(const Window &w, const QString &name)
{
    QApplication::setActiveWindow(w.form.get());
    QTest::keyClick(w.form.get(), Qt::Key_L, Qt::ControlModifier);
    TypeSizes *dialog = w.form->typeSizes();
    QVERIFY(dialog && dialog->isVisible());
    typeInto(dialog->originalEdit(), name);
    dialog->newEdit()->clear();
    QPushButton *ok = dialog->buttons()->button(QDialogButtonBox::Ok);
    QVERIFY2(ok->isEnabled(), qPrintable(dialog->originalReading()->text()));
    QTest::mouseClick(ok, Qt::LeftButton);
}

CandidatesWindow *openCandidates(const Window &w)
{
    QApplication::setActiveWindow(w.form.get());
    QTest::keyClick(w.form.get(), Qt::Key_K, Qt::ControlModifier);
    CandidatesWindow *window = w.form->candidatesWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("Ctrl+K did not open the candidates window");
    return window;
}

// The names in the candidates list, in its order.
QStringList candidateNames(const Window &w)
{
    QStringList names;
    for (const Candidate &c : w.form->candidatesWindow()->candidates().items())
        names << fullSizeName(c.size, c.service, w.form->sizeData(), c.loadRange);
    return names;
}

// The table's column of sizes, top to bottom.
QStringList shownSizes(const CandidatesWindow *window)
{
    QStringList names;
    for (int row = 0; row < window->table()->rowCount(); ++row)
        names << window->table()->item(row, 0)->text();
    return names;
}

QString sizeText(const TireSize &s)
{
    return QStringLiteral("%1 %2 %3/%4R%5 f%6").arg(int(s.kind)).arg(int(s.tread)).arg(s.width).arg(s.series)
        .arg(s.rim).arg(s.flotationIndex);
}

QString serviceText(const ServiceDescription &s)
{
    return QStringLiteral("%1/%2%3").arg(s.loadIndex).arg(s.dualLoadIndex).arg(s.speedSymbol);
}

QString dimensionsText(const TireDimensions &d)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(d.Diameter).arg(d.SectionWidth).arg(d.TreadWidth)
        .arg(d.SectionHeight).arg(d.RimDiameter);
}

// Everything the comparison holds, and the candidates window's list, name and
// note, as one text to compare before and after.
QString wholeState(const Window &w)
{
    const ComparisonState &s = w.form->state();
    QStringList parts{sizeText(s.original), sizeText(s.replacement), QString::number(s.indicatedSpeed),
                      s.originalRatioText, s.newRatioText, dimensionsText(s.originalTire),
                      dimensionsText(s.newTire), s.originalMeasured.text, sizeText(s.originalMeasured.measuredOn),
                      s.newMeasured.text, sizeText(s.newMeasured.measuredOn), serviceText(s.originalService),
                      serviceText(s.newService), QString::number(s.topGear), s.gearsText, s.lowRangeText, QString::number(s.originalWheel.rimWidthIn),
                      QString::number(s.originalWheel.offsetMm), QString::number(s.newWheel.rimWidthIn),
                      QString::number(s.newWheel.offsetMm), QString::number(s.wheelsInUse),
                      w.caption("TitleOld"), w.caption("TitleNew")};
    if (CandidatesWindow *window = w.form->candidatesWindow())
        parts << candidateNames(w) << window->vehicleName() << window->note() << shownSizes(window);
    return parts.join(QLatin1Char('|'));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Faults shown instead of message boxes.
struct Faults
{
    QStringList texts;

    void watch(const Window &w)
    {
        w.form->vehicleActions()->showFault = [this](const QString &, const QString &text) { texts << text; };
    }
};

} // namespace

class TestCandidatesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings of a test, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        setUpApplication(*qApp);
        installTestEnding();
        QSettings().clear();
    }

    // The whole walk: a truck's original typed, three candidates from the
    // keyboard, the finder and the new side, saved, and found again in a
    // window started afresh with the file.
    void buyersWalk()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("truck.rimwise"));
        QStringList expectedCandidates;
        {
            Window w;
            typeOriginal(w, QStringLiteral("LT265/70R17 121/118S"));
            QCOMPARE(w.caption("TitleOld"), QStringLiteral("Original:  LT265/70R17"));
            typeInto(w.get<QLineEdit>("OldRatioBox"), QStringLiteral("3.73"));

            CandidatesWindow *window = openCandidates(w);
            QCOMPARE(window->windowTitle(), QStringLiteral("Rimwise - Candidates"));
            QCOMPARE(window->objectName(), QStringLiteral("Candidates"));
            QCOMPARE(window->table()->objectName(), QStringLiteral("CandidatesTable"));
            QCOMPARE(shownSizes(window), QStringList{QStringLiteral("LT265/70R17")});

            // From the keyboard.
            typeInto(window->candidateEdit(), QStringLiteral("LT285/70R17 121/118S"));
            QVERIFY(window->candidateReading()->text().startsWith(QLatin1String("read as LT285/70R17")));
            QTest::keyClick(window->candidateEdit(), Qt::Key_Return);
            QVERIFY(window->candidateEdit()->text().isEmpty());
            expectedCandidates << QStringLiteral("LT285/70R17 121/118S");

            // From the finder: Ctrl+Enter on a row. The finder names the numbers;
            // the candidate is of the original's kind, as choosing the row would make it.
            EquivalentsWindow *finder = openFinder(w);
            const int row = shownRow(finder, QStringLiteral("275/70R17"));
            QVERIFY2(row >= 0, qPrintable(shownNames(finder).join(QLatin1Char(' '))));
            finder->table()->setFocus();
            finder->table()->setCurrentIndex(finder->table()->model()->index(row, 0));
            QTest::keyClick(finder->table(), Qt::Key_Return, Qt::ControlModifier);
            expectedCandidates << QStringLiteral("LT275/70R17");
            QCOMPARE(candidateNames(w), expectedCandidates);
            // Ctrl+Enter adds; it does not choose the row as Enter does.
            QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  LT265/70R17"));

            // From the main window's new side.
            w.form->chooseNewSizeAsNamed(sizeNamed(w, "35x12.50R17LT"));
            QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  35x12.50R17LT"));
            QTest::mouseClick(window->addButton(), Qt::LeftButton);
            expectedCandidates << QStringLiteral("35x12.50R17LT");
            QCOMPARE(candidateNames(w), expectedCandidates);
            QCOMPARE(shownSizes(window), QStringList({QStringLiteral("LT265/70R17"), QStringLiteral("LT285/70R17"),
                                                      QStringLiteral("LT275/70R17"), QStringLiteral("35x12.50R17LT")}));

            typeInto(window->nameEdit(), QStringLiteral("Truck"));
            window->noteEdit()->setPlainText(QStringLiteral("spare on the tailgate"));

            // Ctrl+S in the candidates window asks where the first time.
            QStringList asked;
            w.form->vehicleActions()->askSavePath = [&](const QString &suggested) {
                asked << suggested;
                return path;
            };
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(asked, QStringList{QStringLiteral("Truck.rimwise")});
            QVERIFY(QFile::exists(path));
        }

        QCOMPARE(vehicleFileArgument({QStringLiteral("rimwise"), path}), path);
        QCOMPARE(vehicleFileArgument({QStringLiteral("rimwise"), QStringLiteral("--sizing"), QStringLiteral("a.rimwise")}),
                 QString());
        Window again;
        Faults faults;
        faults.watch(again);
        QVERIFY(again.form->vehicleActions()->openVehicleFile(vehicleFileArgument({QStringLiteral("rimwise"), path})));
        QCOMPARE(faults.texts, QStringList());
        QCOMPARE(again.caption("TitleOld"), QStringLiteral("Original:  LT265/70R17"));
        QCOMPARE(again.caption("TitleNew"), QStringLiteral("New:  35x12.50R17LT"));
        QCOMPARE(serviceText(again.form->state().originalService), QStringLiteral("121/118S"));
        QCOMPARE(again.form->state().originalRatioText, QStringLiteral("3.73"));
        QCOMPARE(again.get<QLineEdit>("OldRatioBox")->text(), QStringLiteral("3.73"));
        QCOMPARE(candidateNames(again), expectedCandidates);
        CandidatesWindow *window = again.form->candidatesWindow();
        QCOMPARE(window->vehicleName(), QStringLiteral("Truck"));
        QCOMPARE(window->note(), QStringLiteral("spare on the tailgate"));
        // The file's candidates are shown at once.
        QVERIFY(window->isVisible());
        QCOMPARE(shownSizes(window).size(), 4);
        // With the final drive, the engine speed and restoring ratio columns are there.
        QStringList headers;
        for (int c = 0; c < window->table()->columnCount(); ++c)
            headers << window->table()->horizontalHeaderItem(c)->text();
        QVERIFY(headers.contains(QStringLiteral("rpm at 65 mph")));
        QVERIFY(headers.contains(QStringLiteral("Load and speed")));
    }

    // Damaged, newer and unknown: a message naming the file and the fault, and
    // nothing of the state changed.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        QTest::newRow("damaged") << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 1, \"orig")
                                 << "it is damaged";
        QTest::newRow("newer version") << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 2, \"original\": "
                                                     "\"P205/55R16\", \"candidates\": [\"P215/55R16\"]}")
                                       << "newer Rimwise";
        // The first sizes would read; the last candidate is no size Rimwise knows.
        QTest::newRow("an unknown size")
            << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 1, \"name\": \"Car\", \"original\": "
                          "\"P205/55R16\", \"final_drive\": \"4.10\", \"candidates\": [\"P215/55R16\", \"P200/55R16\"]}")
            << "candidate 2, \"P200/55R16\"";
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.rimwise"));
        QVERIFY(writeFile(path, bytes));

        Window w;
        Faults faults;
        faults.watch(w);
        typeOriginal(w, QStringLiteral("LT265/70R17 121/118S"));
        typeInto(w.get<QLineEdit>("OldRatioBox"), QStringLiteral("3.73"));
        CandidatesWindow *window = openCandidates(w);
        window->addCandidate(Candidate{sizeNamed(w, "LT285/70R17"), std::nullopt, QString()});
        window->nameEdit()->setText(QStringLiteral("Truck"));
        const QString before = wholeState(w);

        QVERIFY(!w.form->vehicleActions()->openVehicleFile(path));
        QCOMPARE(faults.texts.size(), 1);
        QVERIFY2(faults.texts.first().contains(QDir::toNativeSeparators(path)), qPrintable(faults.texts.first()));
        QVERIFY2(faults.texts.first().contains(fault), qPrintable(faults.texts.first()));
        QCOMPARE(wholeState(w), before);
        QVERIFY(w.form->vehicleActions()->recentFiles().isEmpty() || !w.form->vehicleActions()->recentFiles().contains(path));
    }

    void missingFileIsRefused()
    {
        Window w;
        Faults faults;
        faults.watch(w);
        const QString before = wholeState(w);
        QVERIFY(!w.form->vehicleActions()->openVehicleFile(QStringLiteral("/nonexistent/folder/truck.rimwise")));
        QCOMPARE(faults.texts.size(), 1);
        QVERIFY(faults.texts.first().contains(QLatin1String("/nonexistent/folder/truck.rimwise cannot be opened")));
        QCOMPARE(wholeState(w), before);
    }

    // Delete removes, Enter and a double-click choose, a duplicate is refused in
    // words, sorting keeps the original on top, and passing rows are marked.
    void tableKeys()
    {
        Window w;
        typeOriginal(w, QStringLiteral("P205/55R16"));
        CandidatesWindow *window = openCandidates(w);
        for (const char *name : {"P225/45R17", "P215/75R15", "P195/65R15"}) {
            typeInto(window->candidateEdit(), QString::fromLatin1(name));
            QTest::keyClick(window->candidateEdit(), Qt::Key_Return);
        }
        QCOMPARE(window->candidates().count(), 3);
        typeInto(window->candidateEdit(), QStringLiteral("225/45R17"));
        QTest::keyClick(window->candidateEdit(), Qt::Key_Return);
        QCOMPARE(window->candidates().count(), 3);
        QCOMPARE(window->message()->text(), QStringLiteral("P225/45R17 is a candidate already"));
        typeInto(window->candidateEdit(), QStringLiteral("225/45Q17"));
        QTest::keyClick(window->candidateEdit(), Qt::Key_Return);
        QVERIFY(window->message()->text().contains(QLatin1String("\"225/45Q17\"")));

        QTableWidget *table = window->table();
        // P205/55R16 is 631.9 mm; P225/45R17, 202.5 + 431.8 = 634.3 mm (+0.4 %),
        // passes; P215/75R15, 322.5 + 381 = 703.5 mm (+11.3 %), does not.
        const auto rowOf = [&](const QString &name) { return int(shownSizes(window).indexOf(name)); };
        const int passesColumn = table->columnCount() - 1;
        QCOMPARE(table->item(rowOf(QStringLiteral("P225/45R17")), passesColumn)->text(), QStringLiteral("yes"));
        QCOMPARE(table->item(rowOf(QStringLiteral("P215/75R15")), passesColumn)->text(), QStringLiteral("no"));
        QVERIFY(table->item(rowOf(QStringLiteral("P225/45R17")), 1)->background().style() != Qt::NoBrush);
        QCOMPARE(table->item(rowOf(QStringLiteral("P215/75R15")), 1)->background().style(), Qt::NoBrush);

        // Sorted by the change, either way, the original stays first.
        const int changeColumn = 2;
        QCOMPARE(table->horizontalHeaderItem(changeColumn)->text(), QStringLiteral("Change"));
        table->sortByColumn(changeColumn, Qt::DescendingOrder);
        QCOMPARE(shownSizes(window).first(), QStringLiteral("P205/55R16"));
        QCOMPARE(shownSizes(window).at(1), QStringLiteral("P215/75R15"));
        table->sortByColumn(changeColumn, Qt::AscendingOrder);
        QCOMPARE(shownSizes(window).first(), QStringLiteral("P205/55R16"));
        QCOMPARE(shownSizes(window).last(), QStringLiteral("P215/75R15"));

        // Enter on a row makes it the new size.
        table->setFocus();
        table->setCurrentCell(rowOf(QStringLiteral("P225/45R17")), 0);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P225/45R17"));
        // A double-click too.
        const int wide = rowOf(QStringLiteral("P215/75R15"));
        const QRect cell = table->visualItemRect(table->item(wide, 0));
        // The first click of a double-click is a press of its own.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P215/75R15"));
        // Enter on the original's row chooses nothing.
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  P215/75R15"));

        // Delete removes the current row's candidate, never the original.
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(window->candidates().count(), 3);
        table->setCurrentCell(rowOf(QStringLiteral("P215/75R15")), 0);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(window->candidates().count(), 2);
        QVERIFY(!shownSizes(window).contains(QStringLiteral("P215/75R15")));
        QCOMPARE(shownSizes(window).first(), QStringLiteral("P205/55R16"));

        // A final drive typed in the main window adds the engine figures, and the
        // top gear of the details window scales them.
        const auto headers = [&] {
            QStringList texts;
            for (int c = 0; c < table->columnCount(); ++c)
                texts << table->horizontalHeaderItem(c)->text();
            return texts;
        };
        QVERIFY(!headers().contains(QStringLiteral("rpm at 65 mph")));
        typeInto(w.get<QLineEdit>("OldRatioBox"), QStringLiteral("3.73"));
        const int rpmColumn = int(headers().indexOf(QStringLiteral("rpm at 65 mph")));
        QVERIFY(rpmColumn > 0);
        const double direct = table->item(0, rpmColumn)->text().toDouble();
        w.form->showDetails();
        w.form->detailsWindow()->findChild<QDoubleSpinBox *>(QStringLiteral("TopGear"))->setValue(0.5);
        QVERIFY(std::abs(table->item(0, rpmColumn)->text().toDouble() - direct * 0.5) <= 1);

        // A new original: the table follows it.
        typeOriginal(w, QStringLiteral("P195/65R15"));
        QCOMPARE(shownSizes(window).first(), QStringLiteral("P195/65R15"));
    }

    // The finder's row menu holds the entry; a full list refuses in words.
    void finderMenuAndFullList()
    {
        Window w;
        EquivalentsWindow *finder = openFinder(w);
        QAction *add = finder->table()->findChild<QAction *>(QStringLiteral("AddToCandidatesAction"));
        QVERIFY(add);
        QCOMPARE(add->text(), QStringLiteral("Add to candidates"));
        QVERIFY(finder->table()->actions().contains(add));
        QCOMPARE(finder->table()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(finder->table()->model()->rowCount() >= 9);
        for (int row = 0; row < 9; ++row) {
            finder->table()->setCurrentIndex(finder->table()->model()->index(row, 0));
            add->trigger();
        }
        CandidatesWindow *window = w.form->candidatesWindow();
        QCOMPARE(window->candidates().count(), MaxCandidates);
        QVERIFY(window->message()->text().startsWith(QLatin1String("There are 8 candidates already")));
        QVERIFY(!window->addButton()->isEnabled());
    }

    // The top gear lives in the comparison: the details window writes it and
    // shows what a vehicle file set.
    void topGear()
    {
        QTemporaryDir folder;
        Window w;
        w.form->showDetails();
        auto *gear = w.form->detailsWindow()->findChild<QDoubleSpinBox *>(QStringLiteral("TopGear"));
        gear->setValue(0.75);
        QCOMPARE(w.form->state().topGear, 0.75);
        const QString path = folder.filePath(QStringLiteral("gear.rimwise"));
        QVERIFY(writeFile(path, "{\"format\": \"rimwise-vehicle\", \"version\": 1, \"original\": \"P205/55R16\", "
                                "\"top_gear\": 0.8}"));
        QVERIFY(w.form->vehicleActions()->openVehicleFile(path));
        QCOMPARE(w.form->state().topGear, 0.8);
        QCOMPARE(gear->value(), 0.8);
    }

    // A new original changes the figures of a sorted table in place: each row
    // keeps its own size's figures, and the order follows the new figures.
    // P195/65R15 is 634.5 mm and P205/55R16 631.9 mm; the candidates are
    // P195/60R15 (615 mm), P205/60R15 (627) and P215/60R15 (639).
    void sortedTableFollowsANewOriginal()
    {
        Window w;
        typeOriginal(w, QStringLiteral("P195/65R15"));
        CandidatesWindow *window = openCandidates(w);
        for (const char *name : {"P215/60R15", "P195/60R15", "P205/60R15"}) {
            typeInto(window->candidateEdit(), QString::fromLatin1(name));
            QTest::keyClick(window->candidateEdit(), Qt::Key_Return);
        }
        QTableWidget *table = window->table();
        int change = -1;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c)->text() == QLatin1String("Change"))
                change = c;
        }
        QVERIFY(change > 0);
        table->sortByColumn(change, Qt::DescendingOrder);
        const auto rows = [&] {
            QStringList shown;
            for (int r = 0; r < table->rowCount(); ++r)
                shown << table->item(r, 0)->text() + QLatin1Char(' ') + table->item(r, change)->text();
            return shown;
        };
        // (639 - 634.5) / 634.5 = +0.7 %, 627: -1.2 %, 615: -3.1 %.
        QCOMPARE(rows(), QStringList({QStringLiteral("P195/65R15 "), QStringLiteral("P215/60R15 +0.7%"),
                                      QStringLiteral("P205/60R15 -1.2%"), QStringLiteral("P195/60R15 -3.1%")}));
        typeOriginal(w, QStringLiteral("P205/55R16"));
        // Against 631.9 mm: +1.1 %, -0.8 %, -2.7 %.
        QCOMPARE(rows(), QStringList({QStringLiteral("P205/55R16 "), QStringLiteral("P215/60R15 +1.1%"),
                                      QStringLiteral("P205/60R15 -0.8%"), QStringLiteral("P195/60R15 -2.7%")}));
        table->sortByColumn(change, Qt::AscendingOrder);
        QCOMPARE(rows().at(1), QStringLiteral("P195/60R15 -2.7%"));
    }

    // Once the wheels-and-fitment window is open, every size is checked against
    // the new wheel's rim width, and the table follows a width typed there.
    // P205/55R16 (8.07 in nominal) is approved on 6.0 to 7.5 in; the new side,
    // P195/60R15, has a 6.0-inch measuring rim, which the new wheel starts at.
    void rimWidthFollowsTheFitmentWindow()
    {
        Window w;
        CandidatesWindow *window = openCandidates(w);
        typeInto(window->candidateEdit(), QStringLiteral("P205/55R16"));
        QTest::keyClick(window->candidateEdit(), Qt::Key_Return);
        QTableWidget *table = window->table();
        const auto column = [table](const QString &header) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (table->horizontalHeaderItem(c)->text() == header)
                    return c;
            }
            return -1;
        };
        QCOMPARE(column(QStringLiteral("Rim width")), -1);
        QCOMPARE(table->item(1, column(QStringLiteral("Passes")))->text(), QStringLiteral("yes"));

        w.form->showFitment();
        QVERIFY(column(QStringLiteral("Rim width")) > 0);
        QCOMPARE(table->item(1, column(QStringLiteral("Rim width")))->text(),
                 QStringLiteral("6.0 in: within the approved range"));

        auto *width = w.form->fitmentWindow()->findChild<QLineEdit *>(QStringLiteral("WheelWidthNewBox"));
        QVERIFY(width);
        typeInto(width, QStringLiteral("5.5"));
        QCOMPARE(table->item(1, column(QStringLiteral("Rim width")))->text(),
                 QStringLiteral("5.5 in: narrower than approved"));
        QCOMPARE(table->item(1, column(QStringLiteral("Passes")))->text(), QStringLiteral("no"));
    }

    // In metric the table leads with millimetres and km/h: P195/60R15 (615 mm)
    // against P205/55R16 (631.9 mm, 632 mm shown); at an indicated 100 km/h the
    // larger tire runs 100 x 631.9 / 615 = 102.75 km/h (102.7 shown), at 60 mph
    // 61.65 mph (61.6 shown). Back in imperial the table is as before.
    void metricUnits()
    {
        Window w;
        typeOriginal(w, QStringLiteral("P195/60R15"));
        CandidatesWindow *window = openCandidates(w);
        typeInto(window->candidateEdit(), QStringLiteral("P205/55R16"));
        QTest::keyClick(window->candidateEdit(), Qt::Key_Return);
        QTableWidget *table = window->table();
        const auto headers = [table] {
            QStringList texts;
            for (int c = 0; c < table->columnCount(); ++c)
                texts << table->horizontalHeaderItem(c)->text();
            return texts;
        };
        const QStringList imperial = headers();
        QCOMPARE(imperial.mid(0, 6), (QStringList{QStringLiteral("Size"), QStringLiteral("Diameter"),
                                                  QStringLiteral("Change"), QStringLiteral("Section width"),
                                                  QStringLiteral("At 60 mph"), QStringLiteral("At 100 km/h")}));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("24.88\""));

        w.form->setUnits(UnitSystem::Metric);
        QCOMPARE(headers().mid(0, 6), (QStringList{QStringLiteral("Size"), QStringLiteral("Diameter"),
                                                   QStringLiteral("Change"), QStringLiteral("Section width"),
                                                   QStringLiteral("At 100 km/h"), QStringLiteral("At 60 mph")}));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("615 mm"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("632 mm"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("102.7 km/h"));
        QCOMPARE(table->item(1, 5)->text(), QStringLiteral("61.6 mph"));

        w.form->setUnits(UnitSystem::Imperial);
        QCOMPARE(headers(), imperial);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("24.88\""));
    }

    // The transmission typed in the details window is saved with the vehicle
    // and comes back into the window's boxes.
    void gearsKept()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gears.rimwise"));
        {
            Window w;
            w.form->showDetails();
            typeInto(w.form->detailsWindow()->findChild<QLineEdit *>(QStringLiteral("GearRatiosEdit")),
                     QStringLiteral("3.59 2.19 1.41 1.00 0.83"));
            typeInto(w.form->detailsWindow()->findChild<QLineEdit *>(QStringLiteral("LowRangeBox")),
                     QStringLiteral("4.0"));
            QCOMPARE(w.form->state().gearsText, QStringLiteral("3.59 2.19 1.41 1.00 0.83"));
            QVERIFY(w.form->vehicleActions()->saveVehicleFile(path));
        }
        Window w;
        QVERIFY(w.form->vehicleActions()->openVehicleFile(path));
        QCOMPARE(w.form->state().gearsText, QStringLiteral("3.59 2.19 1.41 1.00 0.83"));
        QCOMPARE(w.form->state().lowRangeText, QStringLiteral("4.0"));
        w.form->showDetails();
        QCOMPARE(w.form->detailsWindow()->findChild<QLineEdit *>(QStringLiteral("GearRatiosEdit"))->text(),
                 QStringLiteral("3.59 2.19 1.41 1.00 0.83"));
        QCOMPARE(w.form->detailsWindow()->findChild<QLineEdit *>(QStringLiteral("LowRangeBox"))->text(),
                 QStringLiteral("4.0"));
    }

    // The last five files, the most recent first, in the settings and the menu.
    void recentVehicles()
    {
        QSettings().clear();
        QTemporaryDir folder;
        Window w;
        VehicleActions *actions = w.form->vehicleActions();
        QVERIFY(!actions->recentMenu()->isEnabled());
        QStringList saved;
        for (int i = 1; i <= 6; ++i) {
            const QString path = folder.filePath(QStringLiteral("car%1.rimwise").arg(i));
            QVERIFY(actions->saveVehicleFile(path));
            saved.prepend(path);
        }
        QCOMPARE(actions->recentFiles(), saved.mid(0, 5));
        // Opening one again brings it to the top.
        QVERIFY(actions->openVehicleFile(saved.at(3)));
        const QStringList recent = actions->recentFiles();
        QCOMPARE(recent.first(), saved.at(3));
        QCOMPARE(recent.size(), 5);
        QCOMPARE(recent.count(saved.at(3)), 1);

        QMenu *menu = actions->recentMenu();
        emit menu->aboutToShow();
        QVERIFY(menu->isEnabled());
        QCOMPARE(menu->actions().size(), 5);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&1 car3.rimwise"));
        // The entry opens its file.
        menu->actions().at(1)->trigger();
        QCOMPARE(actions->currentFile(), QFileInfo(recent.at(1)).absoluteFilePath());
        // Kept in the settings: a window started afresh offers them.
        Window again;
        QCOMPARE(again.form->vehicleActions()->recentFiles().size(), 5);
        QSettings().clear();
    }

    // Through a storm of random actions on the main window, with one in twenty
    // in the candidates window (the new side added, a row removed or chosen), the
    // table shows the main window's original on top and one row per candidate,
    // and a row chosen is the main window's new size.
    void followsAnEventStorm()
    {
        Window w;
        CandidatesWindow *window = openCandidates(w);
        EventStorm storm(*w.form, 4242);
        std::mt19937 random(4243);
        const auto pick = [&random](int n) { return int(random() % quint32(n)); };
        int chosen = 0;
        for (int step = 0; step < 3000; ++step) {
            if (pick(20) == 0) {
                QTableWidget *table = window->table();
                const int row = pick(table->rowCount());
                switch (pick(3)) {
                case 0:
                    window->addNewSide();
                    break;
                case 1:
                    table->setCurrentCell(row, 0);
                    QTest::keyClick(table, Qt::Key_Delete);
                    break;
                default: {
                    const QString name = table->item(row, 0)->text();
                    table->setCurrentCell(row, 0);
                    QTest::keyClick(table, Qt::Key_Return);
                    if (row > 0 && w.form->newTire().isKnown()) {
                        QCOMPARE(w.caption("TitleNew"), QStringLiteral("New:  ") + name);
                        ++chosen;
                    }
                }
                }
            } else if (!storm.act()) {
                continue;
            }
            QCoreApplication::processEvents();
            QCOMPARE(window->table()->rowCount(), window->candidates().count() + 1);
            if (w.form->oldTire().isKnown())
                QCOMPARE(QStringLiteral("Original:  ") + window->table()->item(0, 0)->text(), w.caption("TitleOld"));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after action %1").arg(step)));
        }
        QVERIFY(chosen > 5);
    }

    // The menu's entries and their shortcuts.
    void moreMenuEntries()
    {
        Window w;
        QStringList texts;
        for (QAction *action : w.form->moreMenu()->actions())
            texts << action->text();
        QVERIFY(texts.contains(QStringLiteral("Candidates...")));
        QVERIFY(texts.contains(QStringLiteral("Save vehicle...")));
        QVERIFY(texts.contains(QStringLiteral("Open vehicle...")));
        QVERIFY(texts.contains(QStringLiteral("Recent vehicles")));
        const auto shortcut = [&](const char *name) {
            return w.form->findChild<QAction *>(QLatin1String(name))->shortcut();
        };
        QCOMPARE(shortcut("CandidatesAction"), QKeySequence(Qt::CTRL | Qt::Key_K));
        QCOMPARE(shortcut("OpenVehicleAction"), QKeySequence(Qt::CTRL | Qt::Key_O));
        // Ctrl+O asks for a file; Cancel changes nothing.
        bool asked = false;
        w.form->vehicleActions()->askOpenPath = [&] {
            asked = true;
            return QString();
        };
        const QString before = wholeState(w);
        QApplication::setActiveWindow(w.form.get());
        QTest::keyClick(w.form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(asked);
        QCOMPARE(wholeState(w), before);
    }
};

QTEST_MAIN(TestCandidatesWindow)
#include "tst_candidateswindow.moc"
