// SPDX-License-Identifier: GPL-3.0-or-later
// The wheels-and-fitment window as a person uses it: opened from MORE and F3,
// the wheel fields and what a field that cannot be read does, the table, the
// picture at scale factors 1 and 2, following the main window, closing, and
// the same figures in the window, the command line, Copy and the printed page.

#include "accessibleidsvariable.h"
#include "pairentry.h"

#include "comparisonpage.h"
#include "fitmentpicture.h"
#include "fitmentwindow.h"
#include "sharing.h"
#include "sizes/sizename.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

FitmentWindow *openFitment(const Window &w)
{
    w.form->showFitment();
    FitmentWindow *window = w.form->fitmentWindow();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

template<class T = QWidget>
T *part(const FitmentWindow *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the fitment window", name);
    return found;
}

// Types over a field's text as a person does.
void type(FitmentWindow *window, const char *field, const QString &text)
{
    auto *box = part<QLineEdit>(window, field);
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

void enterPair(const Window &w, const char *original, const char *newer)
{
    const SizeNameResult a = parseSizeName(QString::fromLatin1(original), w.form->sizeData());
    const SizeNameResult b = parseSizeName(QString::fromLatin1(newer), w.form->sizeData());
    QVERIFY(a.ok() && b.ok());
    enterSizes(w, a.size, b.size);
}

// The issue's pair in the main window, and its wheels typed in the fitment
// window: P215/60R16 on 6.5x16 +45, P235/55R17 on 7.5x17 +40.
FitmentWindow *issuePair(const Window &w)
{
    enterPair(w, "P215/60R16", "P235/55R17");
    FitmentWindow *window = openFitment(w);
    if (!window)
        return nullptr;
    type(window, "WheelWidthOldBox", QStringLiteral("6.5"));
    type(window, "WheelOffsetOldBox", QStringLiteral("45"));
    type(window, "WheelWidthNewBox", QStringLiteral("7.5"));
    type(window, "WheelOffsetNewBox", QStringLiteral("40"));
    return window;
}

// The units as MORE > Units sets them: the main window's refresh, which every
// window follows.
void useUnits(const Window &w, UnitSystem units)
{
    w.form->setUnits(units);
}

// A cell of the table by its row caption; column 0 original, 1 new, 2 change.
QString cell(const FitmentWindow *window, const QString &caption, int column)
{
    const auto *table = part<QTableWidget>(window, "FitmentTable");
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->verticalHeaderItem(r)->text() == caption)
            return table->item(r, column)->text();
    }
    qFatal("no row %s", qPrintable(caption));
}

// The figures of the issue's pair worked by hand. Measuring rims: 215 / 25.4 x
// 0.75 = 6.35 -> 6.5 in, 235 / 25.4 x 0.80 = 7.40 -> 7.5 in; approved 6.0 to
// max(0.90 x 8.46 -> 7.5, 7.5) and 7.0 to max(0.90 x 9.25 -> 8.5, 8.5) in.
// Backspacing 3.75 in + 45 mm = 140.25 mm (5.52 in), 4.25 in + 40 mm =
// 147.95 mm (5.82 in), 7.7 mm deeper; front spacing 190.5 - 140.25 = 50.25 mm
// and 215.9 - 147.95 = 67.95 mm, 17.7 mm further out. The tires are 221 and 245 mm wide on their measuring
// rims (the shipped table): inner sidewalls at 45 + 110.5 = 155.5 and 40 +
// 122.5 = 162.5 mm, outer at 110.5 - 45 = 65.5 and 122.5 - 40 = 82.5 mm;
// changes +7.0 and +17.0 mm, track -2 x (40 - 45) = +10 mm, scrub radius +5.
// The inner sidewall stays at 155.5 mm with an offset of 155.5 - 122.5 = 33 mm
// on the 7.5 in rim: a backspacing of 4.25 in + 33 mm = 140.95 mm (5.55 in).
struct Expected
{
    const char *caption;
    const char *original;
    const char *newer;
    const char *change;
};
const Expected HandWorked[] = {
    {"Wheel", "6.5x16 +45", "7.5x17 +40", ""},
    {"Measuring rim", "6.5 in", "7.5 in", ""},
    {"Approved rim widths", "6.0 to 7.5 in", "7.0 to 8.5 in", ""},
    {"This rim width", "within the approved range", "within the approved range", ""},
    {"Backspacing", "140.3 mm (5.52 in)", "148.0 mm (5.82 in)", "+7.7 mm (+0.30 in)"},
    {"Front spacing", "50.3 mm (1.98 in)", "68.0 mm (2.68 in)", "+17.7 mm (+0.70 in)"},
    {"Section width on this rim", "221.0 mm (8.70 in)", "245.0 mm (9.65 in)", ""},
    {"Inner sidewall from the mounting face", "155.5 mm (6.12 in)", "162.5 mm (6.40 in)", ""},
    {"Outer sidewall from the mounting face", "65.5 mm (2.58 in)", "82.5 mm (3.25 in)", ""},
    {"Closer to the suspension by", "", "", "+7.0 mm (+0.28 in)"},
    {"Further out toward the fender by", "", "", "+17.0 mm (+0.67 in)"},
    {"Backspacing, same inner clearance", "", "141.0 mm (5.55 in)", ""},
    {"Offset, same inner clearance", "", "+33.0 mm", ""},
    {"Track width", "", "", "+10.0 mm (+0.39 in)"},
    {"Scrub radius", "", "", "+5.0 mm (+0.20 in)"},
};

// The longest run of pixels of exactly this colour in the row, as its first
// and last column; {-1, -1} when none.
std::pair<int, int> colourSpan(const QImage &image, int y, QColor colour)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y).rgb() == colour.rgb()) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

QImage rendered(FitmentPicture *picture, qreal ratio)
{
    QImage image(picture->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    picture->render(&image);
    return image;
}

} // namespace

class TestFitmentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    void createdOnFirstUseAndOpenedByMenuAndF3()
    {
        Window w;
        QVERIFY(!w.form->fitmentWindow());
        QVERIFY(!w.form->state().wheelsInUse);
        QAction *entry = nullptr;
        for (QAction *action : w.form->moreMenu()->actions())
            if (action->text() == QLatin1String("Wheels and fitment..."))
                entry = action;
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F3));
        QVERIFY(w.form->actions().contains(entry));

        w.form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.form.get()));
        QTest::keyClick(w.get("NewTWU"), Qt::Key_F3);
        FitmentWindow *window = w.form->fitmentWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->objectName(), QStringLiteral("Fitment"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Rimwise - Wheels and fitment"));
        QVERIFY(!window->isModal());
        QVERIFY(window->isWindow());
        QVERIFY(w.form->state().wheelsInUse);
        // Beside the main window (the test screen is 1920 x 1080), not over it,
        // at its top.
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(w.form->frameGeometry().width() + 8, 0));
        QVERIFY(w.form->screen()->availableGeometry().contains(window->frameGeometry()));

        // The menu's entry opens the same window again.
        window->hide();
        entry->trigger();
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(w.form->fitmentWindow(), window);
        int created = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            created += qobject_cast<FitmentWindow *>(top) != nullptr;
        QCOMPARE(created, 1);
        // Where it was, as the user has not moved it.
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(w.form->frameGeometry().width() + 8, 0));
    }

    // The fields start at each tire's measuring rim and offset 0.
    void startsAtTheMeasuringRims()
    {
        Window w;
        enterPair(w, "P215/60R16", "P235/55R17");
        FitmentWindow *window = openFitment(w);
        QVERIFY(window);
        QCOMPARE(part<QLineEdit>(window, "WheelWidthOldBox")->text(), QStringLiteral("6.5"));
        QCOMPARE(part<QLineEdit>(window, "WheelWidthNewBox")->text(), QStringLiteral("7.5"));
        QCOMPARE(part<QLineEdit>(window, "WheelOffsetOldBox")->text(), QStringLiteral("0"));
        // (6.5 + 1) / 2 = 3.75 in at offset 0.
        QCOMPARE(part<QLineEdit>(window, "BackspacingOldBox")->text(), QStringLiteral("3.75"));
        QCOMPARE(cell(window, QStringLiteral("Wheel"), 1), QStringLiteral("7.5x17 ET0"));
        // At offset 0 on both, the 245 mm tire's inner sidewall lies
        // (245 - 221) / 2 = 12 mm further in than the 221 mm tire's.
        QCOMPARE(cell(window, QStringLiteral("Closer to the suspension by"), 2), QStringLiteral("+12.0 mm (+0.47 in)"));
    }

    // The window, the command line's JSON, Copy and the printed page give the
    // hand-worked figures of the issue's pair.
    void issuePairEverywhere()
    {
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        for (const Expected &row : HandWorked) {
            const QString caption = QLatin1String(row.caption);
            QCOMPARE(cell(window, caption, 0), QLatin1String(row.original));
            QCOMPARE(cell(window, caption, 1), QLatin1String(row.newer));
            QCOMPARE(cell(window, caption, 2), QLatin1String(row.change));
        }
        QCOMPARE(part<QLineEdit>(window, "BackspacingOldBox")->text(), QStringLiteral("5.52"));
        QCOMPARE(part<QLineEdit>(window, "BackspacingNewBox")->text(), QStringLiteral("5.82"));

        // The command line, given the same wheels.
        QProcess process;
        process.start(QStringLiteral(RIMWISE_PROGRAM),
                      {QStringLiteral("compare"), QStringLiteral("P215/60R16"), QStringLiteral("P235/55R17"),
                       QStringLiteral("--wheel"), QStringLiteral("6.5x16 ET45"), QStringLiteral("--new-wheel"),
                       QStringLiteral("7.5x17 +40"), QStringLiteral("--format"), QStringLiteral("json")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject fitment
            = QJsonDocument::fromJson(process.readAllStandardOutput()).object().value(QStringLiteral("fitment")).toObject();
        const auto figure = [&](const char *side, const char *key) {
            return fitment.value(QLatin1String(side)).toObject().value(QLatin1String(key)).toDouble();
        };
        QVERIFY(std::abs(figure("original", "inner_sidewall_mm") - 155.5) < 1e-9);
        QVERIFY(std::abs(figure("original", "outer_sidewall_mm") - 65.5) < 1e-9);
        QVERIFY(std::abs(figure("new", "inner_sidewall_mm") - 162.5) < 1e-9);
        QVERIFY(std::abs(figure("new", "outer_sidewall_mm") - 82.5) < 1e-9);
        QVERIFY(std::abs(figure("original", "backspacing_in") * 25.4 - 140.25) < 1e-9);
        QVERIFY(std::abs(figure("new", "front_spacing_in") * 25.4 - 67.95) < 1e-9);
        QVERIFY(std::abs(figure("change", "inner_mm") - 7) < 1e-9);
        QVERIFY(std::abs(figure("change", "outer_mm") - 17) < 1e-9);
        QVERIFY(std::abs(figure("change", "track_mm") - 10) < 1e-9);
        QVERIFY(std::abs(figure("change", "scrub_radius_mm") - 5) < 1e-9);

        // Copy: the same texts as the window's table.
        QGuiApplication::clipboard()->clear();
        w.form->sharing()->copyComparison();
        const QString copied = QGuiApplication::clipboard()->text();
        // The printed page.
        ComparisonPage page;
        page.comparison = w.form->sharing()->comparison();
        // (Read with the no-break spaces that hold numbers to their units as blanks.)
        const QString printed = comparisonPageHtml(page).replace(QChar::Nbsp, QLatin1Char(' '));
        for (const Expected &row : HandWorked) {
            for (const char *text : {row.original, row.newer, row.change}) {
                if (*text == '\0')
                    continue;
                QVERIFY2(copied.contains(QLatin1String(text)), text);
                QVERIFY2(printed.contains(QString::fromLatin1(text).toHtmlEscaped()), text);
            }
        }
    }

    // Until the window is opened, Copy and the page carry no fitment.
    void noFitmentUntilOpened()
    {
        Window w;
        enterPair(w, "P215/60R16", "P235/55R17");
        ComparisonPage page;
        page.comparison = w.form->sharing()->comparison();
        QVERIFY(!page.comparison.fitment);
        QVERIFY(!comparisonPageHtml(page).contains(QLatin1String("Backspacing")));
        QVERIFY(openFitment(w));
        QVERIFY(w.form->sharing()->comparison().fitment);
    }

    // A field that cannot be read says its range and blanks that side's
    // figures, and the changes; the other side keeps its figures.
    void badInputBlanksItsSide_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("range");
        const QString width = QStringLiteral("3.5 to 17 inches in steps of 0.5");
        const QString offset = QStringLiteral("-100 to +100 mm");
        QTest::newRow("empty width") << QByteArray("WheelWidthNewBox") << "" << width;
        QTest::newRow("width not a number") << QByteArray("WheelWidthNewBox") << "seven" << width;
        QTest::newRow("width too narrow") << QByteArray("WheelWidthNewBox") << "3" << width;
        QTest::newRow("width too wide") << QByteArray("WheelWidthNewBox") << "17.5" << width;
        QTest::newRow("width between steps") << QByteArray("WheelWidthNewBox") << "7.2" << width;
        QTest::newRow("negative width") << QByteArray("WheelWidthNewBox") << "-7" << width;
        QTest::newRow("empty offset") << QByteArray("WheelOffsetNewBox") << "" << offset;
        QTest::newRow("offset too high") << QByteArray("WheelOffsetNewBox") << "101" << offset;
        QTest::newRow("offset letters") << QByteArray("WheelOffsetNewBox") << "ET40" << offset;
        // 7.5 in: (8.5 / 2) +- 100 / 25.4 = 0.31 to 8.19 inches.
        QTest::newRow("backspacing too deep") << QByteArray("BackspacingNewBox") << "9" << "0.31 to 8.19 inches";
        QTest::newRow("backspacing empty") << QByteArray("BackspacingNewBox") << "" << "0.31 to 8.19 inches";
    }
    void badInputBlanksItsSide()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QString, range);
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        type(window, field.constData(), text);
        const QString message = part<QLabel>(window, "WheelMessageNew")->text();
        QVERIFY2(message.contains(range), qPrintable(message));
        QVERIFY(part<QLabel>(window, "WheelMessageOld")->text().isEmpty());
        for (const Expected &row : HandWorked) {
            const QString caption = QLatin1String(row.caption);
            QCOMPARE(cell(window, caption, 0), QLatin1String(row.original));
            QCOMPARE(cell(window, caption, 1), QString());
            QCOMPARE(cell(window, caption, 2), QString());
        }
        // The comparison keeps the side's last wheel that could be read (typing
        // "101" passes through 1 and 10).
        const WheelEntry kept = w.form->state().newWheel;
        QVERIFY(isOffsetInRange(kept.offsetMm));
        QVERIFY(kept.rimWidthIn == 0 || isRimWidthInRange(kept.rimWidthIn));

        // A good entry again brings the figures back.
        type(window, "WheelWidthNewBox", QStringLiteral("7.5"));
        type(window, "WheelOffsetNewBox", QStringLiteral("40"));
        QVERIFY(part<QLabel>(window, "WheelMessageNew")->text().isEmpty());
        QCOMPARE(cell(window, QStringLiteral("Outer sidewall from the mounting face"), 1),
                 QStringLiteral("82.5 mm (3.25 in)"));
    }

    // An offset that would put the mounting face outside a narrow wheel: 3.5
    // in is 4.5 in (114.3 mm) across, so 57.15 mm either way at most.
    void offsetBeyondANarrowWheel()
    {
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        type(window, "WheelWidthNewBox", QStringLiteral("3.5"));
        type(window, "WheelOffsetNewBox", QStringLiteral("80"));
        const QString message = part<QLabel>(window, "WheelMessageNew")->text();
        QVERIFY2(message.contains(QLatin1String("-57.1 to +57.1 mm on this rim")), qPrintable(message));
        QCOMPARE(cell(window, QStringLiteral("Backspacing"), 1), QString());
        QCOMPARE(cell(window, QStringLiteral("Backspacing"), 0), QStringLiteral("140.3 mm (5.52 in)"));
        // 50 mm fits: backspacing 2.25 in + 50 mm = 107.15 mm.
        type(window, "WheelOffsetNewBox", QStringLiteral("50"));
        QCOMPARE(cell(window, QStringLiteral("Backspacing"), 1), QStringLiteral("107.2 mm (4.22 in)"));
    }

    // Typing the backspacing sets the offset: 5 in on 6.5 in is (5 - 3.75) x
    // 25.4 = 31.75 mm; the inner sidewall then lies 31.75 + 110.5 = 142.25 mm in.
    void backspacingSetsTheOffset()
    {
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        type(window, "BackspacingOldBox", QStringLiteral("5"));
        QCOMPARE(part<QLineEdit>(window, "WheelOffsetOldBox")->text(), QStringLiteral("31.8"));
        QVERIFY(std::abs(w.form->state().originalWheel.offsetMm - 31.75) < 1e-9);
        QCOMPARE(cell(window, QStringLiteral("Inner sidewall from the mounting face"), 0),
                 QStringLiteral("142.3 mm (5.60 in)"));
        // Typed on, the backspacing is the user's text throughout: 5.25 in is
        // (5.25 - 3.75) x 25.4 = 38.1 mm.
        type(window, "BackspacingOldBox", QStringLiteral("5.25"));
        QCOMPARE(part<QLineEdit>(window, "BackspacingOldBox")->text(), QStringLiteral("5.25"));
        QCOMPARE(part<QLineEdit>(window, "WheelOffsetOldBox")->text(), QStringLiteral("38.1"));
        QVERIFY(std::abs(w.form->state().originalWheel.offsetMm - 38.1) < 1e-9);
        // A new offset gives the backspacing: 3.75 in + 20 mm = 4.54 in.
        type(window, "WheelOffsetOldBox", QStringLiteral("20"));
        QCOMPARE(part<QLineEdit>(window, "BackspacingOldBox")->text(), QStringLiteral("4.54"));
    }

    // In metric the backspacing is typed and shown in millimetres: 140.25 mm
    // and 147.95 mm for the issue's pair, to the tenth. 150.25 mm on 6.5 in is
    // 150.25 - 95.25 = 55 mm of offset, which back in inches is 3.75 + 55 /
    // 25.4 = 5.92 in. The rim widths keep their inches with the millimetres
    // beside them (6.0 in = 152 mm, 7.5 in = 191 mm), and the column holds them.
    void metricUnits()
    {
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        const auto *header = [window] {
            for (auto *label : window->findChildren<QLabel *>())
                if (label->text().startsWith(QLatin1String("Backspacing (")))
                    return label;
            return static_cast<QLabel *>(nullptr);
        }();
        QVERIFY(header);
        QCOMPARE(header->text(), QStringLiteral("Backspacing (in)"));
        useUnits(w, UnitSystem::Metric);
        QCOMPARE(header->text(), QStringLiteral("Backspacing (mm)"));
        QCOMPARE(part<QLineEdit>(window, "BackspacingOldBox")->text(), QStringLiteral("140.3"));
        QCOMPARE(part<QLineEdit>(window, "BackspacingNewBox")->text(), QStringLiteral("148"));
        QCOMPARE(part<QLineEdit>(window, "BackspacingOldBox")->accessibleDescription(),
                 QStringLiteral("Millimetres from the mounting face to the wheel's inner edge; typing it sets the "
                                "offset"));
        QCOMPARE(cell(window, QStringLiteral("Measuring rim"), 0), QStringLiteral("6.5 in (165 mm)"));
        const QString range = cell(window, QStringLiteral("Approved rim widths"), 0);
        QCOMPARE(range, QStringLiteral("6.0 to 7.5 in (152 to 191 mm)"));
        const auto *table = part<QTableWidget>(window, "FitmentTable");
        QVERIFY(table->fontMetrics().horizontalAdvance(range) < table->columnWidth(0));
        QCOMPARE(cell(window, QStringLiteral("Backspacing"), 0), QStringLiteral("140.3 mm (5.52 in)"));

        type(window, "BackspacingOldBox", QStringLiteral("150.25"));
        QCOMPARE(part<QLineEdit>(window, "WheelOffsetOldBox")->text(), QStringLiteral("55"));
        QVERIFY(std::abs(w.form->state().originalWheel.offsetMm - 55) < 1e-9);

        useUnits(w, UnitSystem::Imperial);
        QCOMPARE(header->text(), QStringLiteral("Backspacing (in)"));
        QCOMPARE(part<QLineEdit>(window, "BackspacingOldBox")->text(), QStringLiteral("5.92"));
        QCOMPARE(cell(window, QStringLiteral("Measuring rim"), 0), QStringLiteral("6.5 in"));

        // Beyond the wheel: on 6.5 in the offsets of +-95.25 mm are backspacings
        // of 0 to 190.5 mm, and the field says the whole millimetres it takes.
        useUnits(w, UnitSystem::Metric);
        type(window, "BackspacingOldBox", QStringLiteral("300"));
        QCOMPARE(part<QLabel>(window, "WheelMessageOld")->text(), QStringLiteral("Backspacing 0 to 190 mm"));
    }

    // A wider rim than approved says so: 215/60R16's widest is 7.5 in.
    void verdictOfARimWidth()
    {
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        type(window, "WheelWidthOldBox", QStringLiteral("8"));
        QCOMPARE(cell(window, QStringLiteral("This rim width"), 0), QStringLiteral("wider than approved"));
        type(window, "WheelWidthOldBox", QStringLiteral("5.5"));
        QCOMPARE(cell(window, QStringLiteral("This rim width"), 0), QStringLiteral("narrower than approved"));
        // 221 - 0.4 x 1.0 x 25.4 = 210.84 mm on 5.5 in.
        QCOMPARE(cell(window, QStringLiteral("Section width on this rim"), 0), QStringLiteral("210.8 mm (8.30 in)"));
    }

    // The window follows the main window's pair: an untouched width goes with
    // the new size's measuring rim, a typed one stays; the wheel's diameter is
    // always the tire's.
    void followsTheMainWindow()
    {
        Window w;
        enterPair(w, "P215/60R16", "P235/55R17");
        FitmentWindow *window = openFitment(w);
        QVERIFY(window);
        type(window, "WheelWidthOldBox", QStringLiteral("7"));
        // The new size two widths wider: 255/55R17, 255 / 25.4 x 0.80 = 8.03 -> 8.0 in.
        w.click("NewTWU");
        w.click("NewTWU");
        QCOMPARE(part<QLineEdit>(window, "WheelWidthNewBox")->text(), QStringLiteral("8"));
        QCOMPARE(cell(window, QStringLiteral("Measuring rim"), 1), QStringLiteral("8.0 in"));
        QCOMPARE(part<QLineEdit>(window, "WheelWidthOldBox")->text(), QStringLiteral("7"));
        QCOMPARE(cell(window, QStringLiteral("Wheel"), 0), QStringLiteral("7x16 ET0"));
        // Hidden, it catches up when shown again.
        window->hide();
        w.click("NewWDU");
        w.form->showFitment();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(cell(window, QStringLiteral("Wheel"), 1), QStringLiteral("8x18 ET0"));
    }

    // Escape closes the window; its entries stay for the run.
    void escapeClosesAndEntriesStay()
    {
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        type(window, "WheelOffsetNewBox", QStringLiteral("abc"));
        const int ends = endRequests();
        QTest::keyClick(part(window, "WheelOffsetNewBox"), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(w.form->isVisible());
        QCOMPARE(endRequests(), ends);
        w.form->showFitment();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(part<QLineEdit>(window, "WheelOffsetOldBox")->text(), QStringLiteral("45"));
        QCOMPARE(part<QLineEdit>(window, "WheelOffsetNewBox")->text(), QStringLiteral("abc"));
        QCOMPARE(w.form->state().originalWheel, (WheelEntry{6.5, 45}));
        QCOMPARE(w.form->fitmentWindow(), window);
    }

    // Tab reaches every field, the table and Close, and stays in the window.
    void keyboardAlone()
    {
        Window w;
        w.form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.form.get()));
        QTest::keyClick(w.form.get(), Qt::Key_F3);
        FitmentWindow *window = w.form->fitmentWindow();
        QVERIFY(window);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(window));
        QSet<QString> reached;
        for (int i = 0; i < 20; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QCOMPARE(focus->window(), static_cast<QWidget *>(window));
            reached << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (const char *name : {"WheelWidthOldBox", "WheelOffsetOldBox", "BackspacingOldBox", "WheelWidthNewBox",
                                 "WheelOffsetNewBox", "BackspacingNewBox", "FitmentTable", "CloseButton"})
            QVERIFY2(reached.contains(QLatin1String(name)), name);
        QTest::mouseClick(part(window, "CloseButton"), Qt::LeftButton);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(w.form->isVisible());
    }

    void controlNamesAsDescriptionsOnRequest()
    {
        Window w;
        FitmentWindow *window = nullptr;
        {
            const TestSupport::AccessibleIdsOn controlNames;
            window = openFitment(w);
        }
        QVERIFY(window);
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description),
                 QStringLiteral("Fitment"));
        for (const char *name : {"WheelWidthOldBox", "WheelWidthNewBox", "WheelOffsetOldBox", "WheelOffsetNewBox",
                                 "BackspacingOldBox", "BackspacingNewBox", "FitmentTable", "FitmentPicture"}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(part(window, name));
            QCOMPARE(iface->text(QAccessible::Description), QString::fromLatin1(name));
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), name);
        }
        // Without the switch the descriptions are for a person.
        Window plain;
        FitmentWindow *other = openFitment(plain);
        QVERIFY(other);
        const QString description = QAccessible::queryAccessibleInterface(part(other, "WheelWidthOldBox"))
                                        ->text(QAccessible::Description);
        QVERIFY(description.contains(QLatin1String("3.5 to 17 inches")));
    }

    // The picture: both assemblies on one scale against the mounting face, the
    // new tire filled from its inner sidewall 162.5 mm in to its outer one
    // 82.5 mm out, 245 mm across, the original's outline at 155.5 mm in; as
    // many more device pixels at scale 2, with edges as sharp.
    void pictureToScale_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void pictureToScale()
    {
        QFETCH(double, ratio);
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        auto *picture = part<FitmentPicture>(window, "FitmentPicture");
        const QImage image = rendered(picture, ratio);
        const double scale = picture->pixelsPerMm();
        QVERIFY(scale > 0.5);
        // Halfway up the new tire's sidewall: 17 in rim (215.9 mm radius) to
        // 690.3 / 2 = 345.15 mm.
        const double radius = (215.9 + 345.15) / 2;
        const int row = int(picture->pictureOf(0, radius).y() * ratio);
        const auto [first, last] = colourSpan(image, row, FitmentPicture::newTireColor());
        QVERIFY(first >= 0);
        const double face = picture->pictureOf(0, radius).x() * ratio;
        const double pxPerMm = scale * ratio;
        QVERIFY2(std::abs((face - first) / pxPerMm - 162.5) < 1.6 / pxPerMm + 0.01,
                 qPrintable(QString::number((face - first) / pxPerMm)));
        // The pixels wholly filled: the fill's left edge lies within the pixel
        // before the first of them, its right edge within the one after the last.
        const double leftEdge = face - 162.5 * pxPerMm;
        const double rightEdge = face + 82.5 * pxPerMm;
        QVERIFY2(leftEdge >= first - 1 && leftEdge <= first, qPrintable(QString::number(leftEdge)));
        QVERIFY2(rightEdge >= last + 1 && rightEdge <= last + 2, qPrintable(QString::number(rightEdge)));
        // Sharp: from the white ground to the fill within two device pixels.
        const QColor outside = image.pixelColor(first - 3, row);
        QCOMPARE(outside.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(image.pixelColor(first, row).rgb(), FitmentPicture::newTireColor().rgb());
        QVERIFY(image.pixelColor(first - 2, row).rgb() == QColor(Qt::white).rgb());
        // The original's outline, darker than the fill, where its inner sidewall lies.
        const int outlineX = int(std::lround(face - 155.5 * pxPerMm));
        bool outline = false;
        for (int x = outlineX - 2; x <= outlineX + 2; ++x)
            outline |= image.pixelColor(x, row).lightness() < FitmentPicture::newTireColor().lightness() - 10;
        QVERIFY(outline);
    }

    // With a side blank the picture shows the other assembly alone and marks
    // no change.
    void pictureWithOneSideBlank()
    {
        Window w;
        FitmentWindow *window = issuePair(w);
        QVERIFY(window);
        type(window, "WheelWidthOldBox", QString());
        auto *picture = part<FitmentPicture>(window, "FitmentPicture");
        const QImage image = rendered(picture, 1);
        const int row = int(picture->pictureOf(0, (215.9 + 345.15) / 2).y());
        QVERIFY(colourSpan(image, row, FitmentPicture::newTireColor()).first >= 0);
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += image.pixelColor(x, y).rgb() == FitmentPicture::measureColor().rgb();
        QCOMPARE(red, 0);
    }
};

// The window is tried on a screen of 1920 x 1080 pixels: on the offscreen
// platform, a screen of that size replaces its own one of 800 x 800.
int main(int argc, char *argv[])
{
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    TestFitmentWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fitmentwindow.moc"
