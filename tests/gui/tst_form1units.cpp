// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in millimetres and km/h: the table, the captions under the
// pictures and the actual-speed readout, the Units menu and the setting kept
// for the next start; and the window's figures in a German reader's style.
#include "pairentry.h"
#include "../tiresizes.h"

#include "comparisongrid.h"
#include "instruments/dialgauge.h"
#include "startup.h"
#include "table/numberformat.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// The table's value cells, rows 1 to 4 and columns 1 to 4 in reading order.
QStringList gridTexts(const Window &w)
{
    const auto *grid = w.get<ComparisonGrid>("Grid");
    // A cell without an item adds an empty string, so the list holds 16 texts whatever the grid
    // contains, and a cell's index is (row - 1) x 4 + (column - 1): row 2, column 3 is index 6.
    // Header row 0 and column 0 stay out.
    QStringList texts;
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column)
            texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return texts;
}

// Builds the expected lists in the type that gridTexts() returns, so one QCOMPARE checks a whole
// table and names the first index that differs. The literals are read as UTF-8.
QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Looks below the menu first and then below the whole form, because an action shown in a menu need
// not be a child of it. The result is null if neither has an action of that object name, so
// callers check it before use.
QAction *unitsAction(const Window &w, const char *name)
{
    QAction *action = w.form->unitsMenu()->findChild<QAction *>(QLatin1String(name));
    if (!action)
        action = w.form->findChild<QAction *>(QLatin1String(name));
    return action;
}

// 195/60R15 to 205/55R16: 615 mm and 16 x 25.4 + 2 x 205 x 0.55 = 631.9 mm.
void enterWorkedPair(const Window &w)
{
    enterSizes(w, metric(TireKind::Passenger, 195, 60, 15), metric(TireKind::Passenger, 205, 55, 16));
}

} // namespace

// Each test builds its own window or start-up and init() empties the settings before it, so the
// tests do not depend on their order. What they share is the settings directory and the
// process-wide number style, which the German test puts back itself.
class TestForm1Units : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
        // The setting goes to a file of this test's own, never the user's.
        QVERIFY(m_settings.isValid());
        // A QSettings built without arguments takes the organisation name, default format and path
        // in force at that moment, so all three are set before a test builds one. The INI format
        // matters because setPath() has no effect on the native format on Windows and macOS.
        QCoreApplication::setOrganizationName(QStringLiteral("RimwiseUnitsTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    }

    // Qt Test calls this before every test and every data row, so a units choice stored by one row
    // cannot decide how the next one starts.
    void init() { QSettings().clear(); }

    void tableAndCaptionsInMillimetres()
    {
        Window w;
        enterWorkedPair(w);
        // Kept as the reference for the way back: after a switch to millimetres and again to
        // inches, all 16 cells must read exactly like this.
        const QStringList inches = gridTexts(w);
        QCOMPARE(inches.first(), QStringLiteral("24.21\""));

        // The spy is attached after the sizes are entered, so it counts only the cycles that
        // setUnits() causes. The count is read straight after the call, which means the refresh
        // has to happen inside setUnits() and not later from the event loop.
        QSignalSpy refreshed(w.form.get(), &Form1::refreshed);
        w.form->setUnits(UnitSystem::Metric);
        QCOMPARE(refreshed.size(), 1);
        QCOMPARE(w.form->state().units, UnitSystem::Metric);
        // Hand-worked in tst_gridcells: diameters 615 and 631.9, widths 201 and
        // 214, treads 180.9 and 203.3, shown heights 104.3 and 100.05 mm.
        QCOMPARE(gridTexts(w), strings({"615 mm", "632 mm", "+2.7%", "8 mm",
                                        "201 mm", "214 mm", "+6.5%", "7 mm",
                                        "181 mm", "203 mm", "+22 mm", "",
                                        "104 mm", "100 mm", "-4 mm", ""}));
        QCOMPARE(w.caption("TireDiameterOldBox"), QStringLiteral("615 mm Diameter"));
        QCOMPARE(w.caption("TireDiameterNewBox"), QStringLiteral("632 mm Diameter"));
        QCOMPARE(w.caption("TireWidthInchesOld"), QStringLiteral("201 mm Crossection"));
        QCOMPARE(w.caption("TireWidthInchesNew"), QStringLiteral("214 mm Crossection"));
        QCOMPARE(w.caption("TreadWidthInchesNew"), QStringLiteral("203 mm Tread"));
        // Every caption fits its label.
        for (const char *name : {"TireDiameterOldBox", "TireDiameterNewBox", "TireWidthInchesOld",
                                 "TireWidthInchesNew", "TreadWidthInchesOld", "TreadWidthInchesNew"}) {
            const auto *label = w.get<CaptionLabel>(name);
            // Measured in the label's own font, since the same text can fit in one font and not in
            // another. The name is passed on so that a failure tells which label is too narrow.
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->caption()) <= label->width(), name);
        }

        // Every figure fits its column.
        const auto *grid = w.get<ComparisonGrid>("Grid");
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) {
                const QTableWidgetItem *item = grid->item(row, column);
                QVERIFY(item);
                // An item without a font of its own returns a default QFont from font(), not the
                // one the table draws with, so the grid's font is measured in that case.
                const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
                QVERIFY2(QFontMetrics(font).horizontalAdvance(item->text()) < grid->columnWidth(column),
                         qPrintable(item->text()));
            }
        }

        // Back to inches: the window is as it was.
        w.form->setUnits(UnitSystem::Imperial);
        QCOMPARE(gridTexts(w), inches);
        QCOMPARE(w.caption("TireDiameterNewBox"), QStringLiteral("24.88\" Diameter"));
        QCOMPARE(refreshed.size(), 2);
        // The same units again do not run a cycle.
        w.form->setUnits(UnitSystem::Imperial);
        QCOMPARE(refreshed.size(), 2);
    }

    // An indicated 60 mph on the larger tire: 631.9 / 615 x 60 = 61.65 mph, shown
    // 62, or x 1.609344 = 99.2 km/h. The speedometers keep their mph.
    void actualSpeedReadout_data()
    {
        // The enum travels as an int, which needs no meta type for UnitSystem; the test casts it
        // back.
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("readout");
        QTest::addColumn<QString>("note");

        QTest::newRow("inches and mph") << int(UnitSystem::Imperial) << 62 << QString();
        // Rounding 62 x 1.609344 = 99.78 would give 100. The readout is 99 only if the conversion
        // starts from the unrounded 61.65 mph.
        QTest::newRow("millimetres and km/h") << int(UnitSystem::Metric) << 99 << QStringLiteral("km/h");
    }

    void actualSpeedReadout()
    {
        QFETCH(int, units);
        QFETCH(int, readout);
        QFETCH(QString, note);

        Window w;
        enterWorkedPair(w);
        enterSpeed(w, 60);
        // The units change after the speed is entered, so this also checks that a readout already
        // on show is converted. The indicated 60, both needles and actualSpeedShown() stay in mph
        // in either row.
        w.form->setUnits(UnitSystem(units));
        QCOMPARE(w.speed("NewSpeedBox"), readout);
        QCOMPARE(w.speed("OldSpeedBox"), 60);
        QCOMPARE(w.value("SpedoOld"), 60.0);
        QCOMPARE(w.value("SpedoNew"), 62.0);
        QCOMPARE(w.form->actualSpeedShown(), 62);
        QCOMPARE(w.get("NewSpeedBox")->accessibleName(),
                 note.isEmpty() ? QStringLiteral("Speed indicated for New tire")
                                : QStringLiteral("Speed indicated for New tire, km/h"));
        auto *dial = w.get<DialGauge>("SpedoNew");
        QCOMPARE(dial->unit(), QStringLiteral("MPH"));
        QCOMPARE(dial->note(), note);
        if (!note.isEmpty()) {
            // Beside the readout, inside the gauge, and wide enough for its text.
            const QRect readoutOnDial = w.get("NewSpeedBox")->geometry().translated(-dial->pos());
            const QRect area = dial->noteArea();
            QVERIFY(dial->rect().contains(area));
            // QRect::right() is the last pixel column inside the rectangle, so a larger left edge
            // means that the two do not share a column.
            QVERIFY(area.left() > readoutOnDial.right());
            QCOMPARE(area.top(), readoutOnDial.top());
            QVERIFY(QFontMetrics(w.form->font()).horizontalAdvance(note) <= area.width());
        }

        // The arrows step the indicated speed; the readout follows in its unit:
        // 65 mph gives 66.79 mph, 67, or 107.5 km/h, 107 (half to even: 107.49).
        w.click("SpedoUp");
        QCOMPARE(w.speed("OldSpeedBox"), 65);
        QCOMPARE(w.value("SpedoNew"), 67.0);
        QCOMPARE(w.speed("NewSpeedBox"), units == int(UnitSystem::Metric) ? 107 : 67);
    }

    void menuEntriesAreExclusive()
    {
        Window w;
        QMenu *units = w.form->unitsMenu();
        QVERIFY(w.form->moreMenu()->actions().contains(units->menuAction()));
        QCOMPARE(units->menuAction()->text(), QStringLiteral("Units"));
        QAction *imperial = unitsAction(w, "ImperialUnitsAction");
        QAction *metricUnits = unitsAction(w, "MetricUnitsAction");
        QVERIFY(imperial && metricUnits);
        // Compares the whole list, so the order counts and a further entry or a separator would
        // fail here.
        QCOMPARE(units->actions(), QList<QAction *>({imperial, metricUnits}));
        QCOMPARE(imperial->text(), QStringLiteral("Inches and mph"));
        QCOMPARE(metricUnits->text(), QStringLiteral("Millimetres and km/h"));
        QVERIFY(imperial->isCheckable() && metricUnits->isCheckable());
        QVERIFY(imperial->isChecked());
        QVERIFY(!metricUnits->isChecked());

        // trigger() acts like a click: it toggles a checkable action and emits its signals before
        // it returns, so the results can be read on the next lines.
        metricUnits->trigger();
        QVERIFY(metricUnits->isChecked());
        QVERIFY(!imperial->isChecked());
        QCOMPARE(w.form->state().units, UnitSystem::Metric);
        QCOMPARE(gridTexts(w).first(), QStringLiteral("615 mm"));
        // A second click on the checked entry leaves it checked.
        metricUnits->trigger();
        // A checkable action on its own would be switched off by a second trigger, leaving the
        // menu with no units checked.
        QVERIFY(metricUnits->isChecked());
        QCOMPARE(w.form->state().units, UnitSystem::Metric);

        imperial->trigger();
        QVERIFY(imperial->isChecked());
        QVERIFY(!metricUnits->isChecked());
        QCOMPARE(w.form->state().units, UnitSystem::Imperial);
        QCOMPARE(gridTexts(w).first(), QStringLiteral("24.21\""));

        // Set from the program, the menu shows the choice too.
        w.form->setUnits(UnitSystem::Metric);
        QVERIFY(metricUnits->isChecked());
        QVERIFY(!imperial->isChecked());
    }

    // The choice made in the menu is the units of the next start.
    void settingKeptAcrossRestart_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("diameterCell");

        QTest::newRow("metric") << QByteArray("MetricUnitsAction") << QStringLiteral("metric")
                                << int(UnitSystem::Metric) << QStringLiteral("615 mm");
        QTest::newRow("imperial") << QByteArray("ImperialUnitsAction") << QStringLiteral("imperial")
                                  << int(UnitSystem::Imperial) << QStringLiteral("24.21\"");
    }

    void settingKeptAcrossRestart()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, kept);
        QFETCH(int, units);
        QFETCH(QString, diameterCell);

        // The other choice first, so that the entry changes something.
        QSettings().setValue(QStringLiteral("units"), 
                             kept == QLatin1String("metric") ? QStringLiteral("imperial") : QStringLiteral("metric"));
        {
            Startup first;
            QVERIFY(first.LoadSizeData(QStringLiteral(RIMWISE_SOURCE_DIR "/assets"), QString()));
            // Shows that the start took up the opposite choice stored above; otherwise the trigger
            // below might change nothing and the test would prove little.
            QVERIFY(first.form()->state().units != UnitSystem(units));
            first.form()->findChild<QAction *>(QLatin1String(entry))->trigger();
            QCOMPARE(first.form()->state().units, UnitSystem(units));
        }
        QCOMPARE(QSettings().value(QStringLiteral("units")).toString(), kept);

        Startup second;
        QVERIFY(second.LoadSizeData(QStringLiteral(RIMWISE_SOURCE_DIR "/assets"), QString()));
        QCOMPARE(second.form()->state().units, UnitSystem(units));
        QVERIFY(second.form()->findChild<QAction *>(QLatin1String(entry))->isChecked());
        // No sizes are entered here, so the expected cell rests on the old tire the program opens
        // with, 615 mm in diameter. It shows that the stored units reach the table as well as the
        // state.
        const auto *grid = control<ComparisonGrid>(second.form(), "Grid");
        QCOMPARE(grid->item(1, 1)->text(), diameterCell);
    }

    void noSettingStartsInInches()
    {
        Startup startup;
        QVERIFY(startup.LoadSizeData(QStringLiteral(RIMWISE_SOURCE_DIR "/assets"), QString()));
        QCOMPARE(startup.form()->state().units, UnitSystem::Imperial);
        QCOMPARE(savedUnits(), UnitSystem::Imperial);
        // A stored word that names no known units counts like a missing setting and gives inches.
        QSettings().setValue(QStringLiteral("units"), QStringLiteral("furlongs"));
        QCOMPARE(savedUnits(), UnitSystem::Imperial);
    }

    // A German reader: decimal commas in the table and the captions.
    void germanNumberStyle_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QString>("diameterCaption");

        QTest::newRow("inches") << int(UnitSystem::Imperial)
                                << strings({"24,21\"", "24,88\"", "+2,7%", "0,33\""})
                                << QStringLiteral("24,88\" Diameter");
        QTest::newRow("millimetres") << int(UnitSystem::Metric)
                                     << strings({"615 mm", "632 mm", "+2,7%", "8 mm"})
                                     << QStringLiteral("632 mm Diameter");
    }

    void germanNumberStyle()
    {
        QFETCH(int, units);
        QFETCH(QStringList, firstRow);
        QFETCH(QString, diameterCaption);

        // The style holds for the whole process. It is set before the window is built, so that
        // every text the window makes follows it.
        setReaderNumberStyle(QLocale(QLocale::German, QLocale::Germany));
        QStringList texts;
        QString caption;
        {
            Window w;
            enterWorkedPair(w);
            w.form->setUnits(UnitSystem(units));
            texts = gridTexts(w);
            caption = w.caption("TireDiameterNewBox");
        }
        // A failing QCOMPARE returns from the function at once. The texts are therefore copied out
        // and the style put back before the first comparison, or a failure here would leave
        // decimal commas to the tests that follow.
        setReaderNumberStyle(QLocale::c());
        QCOMPARE(texts.mid(0, 4), firstRow);
        QCOMPARE(caption, diameterCaption);
    }

private:
    // The directory is created with the test object and removed with it, so it is there before
    // initTestCase() runs and lasts through all the tests.
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestForm1Units)
#include "tst_form1units.moc"
