// SPDX-License-Identifier: GPL-3.0-or-later
#include "detailswindow.h"

#include "cellbatch.h"

#include "accessibleids.h"

#include "form1.h"
#include "gearcharts.h"
#include "linechart.h"
#include "road/details.h"
#include "road/transmission.h"
#include "sizes/loadspeed.h"
#include "state/comparisonstate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Rimwise {

namespace {

// Texts are broken into lines of this many characters by the window itself: a
// label that wraps its own lines makes every layout of the window measure them
// again, at each change of a figure.
constexpr int LineLength = 80;

// A label of plain text that is not selectable: its size comes from the font's
// metrics alone, without a text document. While it has no text it is hidden,
// keeping its place, so that a screen reader does not announce an empty label
// (which it would read as the title of the group around it).
QLabel *textLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    nameControl(label, QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->hide();
    return label;
}

// A read-only table of texts that lists every cell with no scroll bars, and that
// Tab leaves (the arrow keys move between its cells). Each column is as wide as
// the widest text it may hold, `widest`, so that the table keeps its size while
// the figures change.
QTableWidget *textTable(QWidget *parent, const char *name, const QString &spokenName, const QString &description,
                        const QStringList &columns, const QStringList &widest, int rows)
{
    auto *table = new QTableWidget(rows, int(columns.size()), parent);
    nameControl(table, QLatin1String(name), description);
    table->setAccessibleName(spokenName);
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            auto *item = new QTableWidgetItem(widest.value(c));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    return table;
}

// Sizes the columns to the widest texts the table was made with (bold rows
// included) and the rows to their one line, then holds them; the row titles are
// in place by then. Sizes that follow the contents would measure every cell
// again at each change of a figure.
void holdCellSizes(QTableWidget *table)
{
    // The order matters: measure while the widest texts are in the cells, fix the sections, and
    // only then empty the cells. Emptied first, the columns would shrink to their headers and
    // later figures would be cut off.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lays the headers out now, so that the table's size is right before it is
    // first shown.
    table->doItemsLayout();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Takes the sample texts out again, so that they are not shown as figures; the fixed sections
    // keep their sizes.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            table->item(r, c)->setText(QString());
}

// The label shows the text in lines; a listener hears it whole, as the sentence
// it is, without the breaks.
void setText(QLabel *label, const QString &text)
{
    label->setText(wrapText(text, LineLength));
    // Setting the name tells assistive tools that it changed, so it is left alone when a refresh
    // gives the same sentence as before.
    if (label->accessibleName() != text)
        label->setAccessibleName(text);
    // An empty text takes the label out of sight and any other brings it back, so callers clear a
    // line simply by passing an empty string.
    label->setHidden(text.isEmpty());
}

// A side's description with one list's choice in it: a load index chosen
// replaces the single and dual figures, a speed symbol the symbol; the rest
// stays as it was.
ServiceDescription withChoice(ServiceDescription description, const QComboBox *list, bool load)
{
    if (load) {
        description.loadIndex = list->currentData().toInt();
        description.dualLoadIndex = 0;
    } else {
        description.speedSymbol = list->currentData().toString();
    }
    return description;
}

// The lists show the description (the empty entry for none of it).
void showService(QComboBox *load, QComboBox *speed, const ServiceDescription &description)
{
    const QSignalBlocker loadBlocker(load);
    const QSignalBlocker speedBlocker(speed);
    load->setCurrentIndex(std::max(0, load->findData(description.loadIndex)));
    speed->setCurrentIndex(std::max(0, speed->findData(description.speedSymbol)));
}

void showText(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

// The largest frame the window opens at: small enough to stand beside the main
// window on a 1920-pixel screen, and on a 768-pixel one to leave its title bar
// and the taskbar in reach.
constexpr QSize LargestFrame(720, 680);
// How long the note that a measured diameter was cleared stays.
constexpr int ClearedNoteMs = 8000;
// How to type a measured diameter, the system's own unit first.
QString measuredExample(UnitSystem units)
{
    return units == UnitSystem::Metric ? DetailsWindow::tr("e.g. 612 mm or 24.1")
                                       : DetailsWindow::tr("e.g. 24.1 or 612 mm");
}

// The engine-speed table's description: the speeds of its rows.
QString engineTableDescription(UnitSystem units)
{
    return units == UnitSystem::Metric
        ? DetailsWindow::tr("Engine speed at 90, 100 and 120 km/h on the original and the new tires")
        : DetailsWindow::tr("Engine speed at 55, 65 and 75 mph on the original and the new tires");
}

} // namespace

DetailsWindow::DetailsWindow(Form1 *form)
    : BesideWindow(form)
{
    // A window of its own, not the main window's dialog: the main window can be
    // raised above it. The main window deletes it.
    // not translated: an accessibility ID
    nameControl(this, QLatin1String("Details"), tr("Speed and gearing details of the two sizes"));
    setWindowTitle(tr("Rimwise - Details"));
    setModal(false);
    // The platform's own font and sizes, not the main window's fixed design.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

    // One column of sections that scrolls; the pair above it and the Close
    // button below it stay in view.
    auto *outer = new QVBoxLayout(this);
    // not translated: an accessibility ID
    m_pair = textLabel(this, "Pair");
    // Its text never widens the window.
    QSizePolicy pairPolicy = m_pair->sizePolicy();
    pairPolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_pair->setSizePolicy(pairPolicy);
    outer->addWidget(m_pair);

    m_scroll = new QScrollArea(this);
    nameControl(m_scroll, QLatin1String("DetailsScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    auto *content = new QWidget(m_scroll);
    nameControl(content, QLatin1String("DetailsContent"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    // The sizes, then what they do to the speed and the distances, the gearing,
    // and the ratings.
    buildDimensions();
    layout->addWidget(m_dimensions, 0, Qt::AlignLeft);
    auto *geometric = textLabel(this, "GeometricNote");
    setText(geometric, geometricNote());
    layout->addWidget(geometric);
    m_sidewallNote = textLabel(this, "SidewallNote");
    m_sidewallNote->setToolTip(sidewallTooltip());
    layout->addWidget(m_sidewallNote);
    buildDrivetrain();
    layout->addWidget(m_drivetrain);
    buildMeasured();
    layout->addWidget(m_measured);
    buildSpeeds();
    layout->addWidget(m_speedGroup);
    buildOdometer();
    layout->addWidget(m_odometer);
    buildGearing();
    layout->addWidget(m_gearing);
    buildGears();
    layout->addWidget(m_gears);
    buildLoadSpeed();
    layout->addWidget(m_loadSpeed);
    layout->addStretch();

    m_scroll->setWidget(content);
    outer->addWidget(m_scroll, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    nameControl(m_buttons, QLatin1String("DetailsButtons"));
    nameControl(m_buttons->button(QDialogButtonBox::Close), QLatin1String("CloseButton"),
                tr("Closes the details window"));
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(m_buttons);

    m_clearedTimer = new QTimer(this);
    m_clearedTimer->setSingleShot(true);
    m_clearedTimer->setInterval(ClearedNoteMs);
    connect(m_clearedTimer, &QTimer::timeout, this, [this] { setText(m_measuredCleared, QString()); });

    // The main window's ratio box sets the final drive from the start.
    m_finalDrive->setText(m_form->originalRatioText());
    connect(m_form, &Form1::refreshed, this, &DetailsWindow::follow);
}

DetailsWindow::~DetailsWindow() = default;

void DetailsWindow::buildDimensions()
{
    m_dimensions = textTable(this, "DetailsTable", tr("Dimensions and revolutions"),
                             tr("Overall diameter, circumference, revolutions, section width and sidewall "
                                            "height of the original and the new tire, and the change"),
                             {tr("Original"), tr("New"), tr("Change")},
                             {QStringLiteral("188.88\" / 8,888 mm"), QStringLiteral("188.88\" / 8,888 mm"),
                              QStringLiteral("-188.88\" / -8,888 mm (-888.8%)")},
                             6);
    const QList<DetailsRow> rows = detailsTable({}, false, {}, false);
    QStringList titles;
    for (const DetailsRow &row : rows)
        titles << row.title;
    m_dimensions->setVerticalHeaderLabels(titles);
    holdCellSizes(m_dimensions);
    // The sidewall row is not the main table's section height: it says how the two relate.
    const int sidewall = int(rows.size()) - 1;
    m_dimensions->verticalHeaderItem(sidewall)->setToolTip(sidewallTooltip());
    for (int c = 0; c < m_dimensions->columnCount(); ++c)
        m_dimensions->item(sidewall, c)->setToolTip(sidewallTooltip());
}

void DetailsWindow::buildSpeeds()
{
    m_speedGroup = new QGroupBox(this);
    nameControl(m_speedGroup, QLatin1String("SpeedGroup"));
    auto *layout = new QVBoxLayout(m_speedGroup);
    const QList<SpeedRow> rows = speedTable(0, 0, 0, 0);
    // The widest cells: the main speedometer's row at three-digit speeds (in
    // metric, where the gauge's figure also names km/h).
    SpeedRow widest;
    for (const SpeedRow &row : speedTable(1, 1, 888, 888, UnitSystem::Metric))
        if (row.mainSpeedometer)
            widest = row;
    m_speeds = textTable(m_speedGroup, "SpeedTable", tr("Speedometer and actual speed"),
                         tr("What the speedometer shows against the actual speed on the new tires"),
                         {tr("Speedometer shows"), tr("Actual speed"),
                          tr("Difference")},
                         {widest.indicatedText, widest.actualText,
                          // not translated: the widest figure a cell holds
                          QStringLiteral("+888.8 km/h")},
                         int(rows.size()));
    m_speeds->verticalHeader()->hide();
    showMainSpeedometerRow(rows);
    holdCellSizes(m_speeds);
    layout->addWidget(m_speeds);
}

void DetailsWindow::buildMeasured()
{
    m_measured = new QGroupBox(tr("Measured diameters"), this);
    // not translated: an accessibility ID
    nameControl(m_measured, QLatin1String("Measured"),
                tr("A measured overall diameter for each tire, used instead of the nominal one"));
    auto *form = new QFormLayout(m_measured);
    const auto entry = [this, form](Side side, const char *name, const char *readingName, const QString &spokenName,
                                    const QString &label, QLabel **reading) {
        auto *edit = new QLineEdit(m_measured);
        nameControl(edit, QLatin1String(name), tr("Inches or millimetres, as typed; empty for the nominal size"));
        edit->setAccessibleName(spokenName);
        // Wide enough for the example of either unit system.
        const QFontMetrics metrics = edit->fontMetrics();
        edit->setMinimumWidth(std::max(metrics.horizontalAdvance(measuredExample(UnitSystem::Imperial)),
                                       metrics.horizontalAdvance(measuredExample(UnitSystem::Metric)))
                              + metrics.horizontalAdvance(QStringLiteral("MMMM")));
        edit->setPlaceholderText(measuredExample(UnitSystem::Imperial));
        *reading = textLabel(m_measured, readingName);
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(*reading, 1);
        form->addRow(label, row);
        connect(edit, &QLineEdit::textChanged, this, [this, side](const QString &text) {
            m_form->setMeasured(side, text);
            refresh();
        });
        return edit;
    };
    m_oldMeasured = entry(Side::Original, "OriginalMeasured", "OriginalMeasuredReading",
                          tr("Measured diameter of the original tire"), tr("Original tire:"), &m_oldMeasuredReading);
    m_newMeasured = entry(Side::New, "NewMeasured", "NewMeasuredReading", tr("Measured diameter of the new tire"),
                          tr("New tire:"), &m_newMeasuredReading);
    // A form drops the row of a hidden widget whatever its size policy says; a
    // row that holds the label in a layout keeps the label's place.
    const auto note = [this, form](const char *name) {
        QLabel *label = textLabel(m_measured, name);
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        form->addRow(row);
        return label;
    };
    m_measuredCleared = note("MeasuredCleared");
    m_measuredNote = note("MeasuredNote");
    m_loadedEstimate = note("LoadedEstimate");
}

void DetailsWindow::buildOdometer()
{
    m_odometer = new QGroupBox(tr("Odometer and calibration"), this);
    // not translated: an accessibility ID
    nameControl(m_odometer, QLatin1String("Odometer"),
                tr("How far the odometer is off, and the speedometer calibrator's figures"));
    auto *layout = new QVBoxLayout(m_odometer);
    m_odometerMiles = textLabel(m_odometer, "OdometerMiles");
    m_odometerKilometres = textLabel(m_odometer, "OdometerKilometres");
    m_correctionFactor = textLabel(m_odometer, "CorrectionFactor");
    // not translated: an accessibility ID
    m_calibrator = textLabel(m_odometer, "Calibrator");
    for (QLabel *label : {m_odometerMiles, m_odometerKilometres, m_correctionFactor, m_calibrator})
        layout->addWidget(label);
}

void DetailsWindow::buildGearing()
{
    m_gearing = new QGroupBox(tr("Gearing"), this);
    // not translated: an accessibility ID
    nameControl(m_gearing, QLatin1String("Gearing"),
                tr("Engine speed on both tires and the final drive ratios that restore it"));
    auto *layout = new QVBoxLayout(m_gearing);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addLayout(form);

    // A text box read as the main window reads its ratio boxes: what is typed
    // stays as typed, and the note beside it says when the figures use 3.73 or
    // when the ratio is outside the usual range.
    m_finalDrive = new QLineEdit(m_gearing);
    nameControl(m_finalDrive, QStringLiteral("FinalDrive"),
                tr("Taken from the main window's original ratio box; changing it here leaves the main "
                               "window alone"),
                tr("Final drive ratio"));
    {
        // As it is typed: the box takes a decimal point.
        const PlainNumbers plain;
        m_finalDrive->setPlaceholderText(ratioText(DefaultFinalDrive));
    }
    m_finalDrive->setMaximumWidth(m_finalDrive->fontMetrics().horizontalAdvance(QStringLiteral("888.888")) * 2);
    m_finalDriveNote = textLabel(m_gearing, "FinalDriveNote");
    auto *finalDriveRow = new QHBoxLayout;
    finalDriveRow->addWidget(m_finalDrive);
    finalDriveRow->addWidget(m_finalDriveNote, 1);
    form->addRow(tr("Final drive ratio:"), finalDriveRow);

    m_topGear = new QDoubleSpinBox(m_gearing);
    nameControl(m_topGear, QLatin1String("TopGear"),
                tr("1.00 for a direct top gear, below 1 for an overdrive"));
    m_topGear->setAccessibleName(tr("Top gear ratio"));
    m_topGear->setRange(LowestTopGear, HighestTopGear);
    m_topGear->setSingleStep(0.01);
    m_topGear->setDecimals(2);
    m_topGear->setValue(1.0);
    form->addRow(tr("Top gear (1.00 direct):"), m_topGear);

    QStringList speeds;
    for (const EngineSpeedRow &row : engineSpeedTable(0, 0, DefaultFinalDrive))
        speeds << row.speed;
    m_engine = textTable(m_gearing, "EngineTable", tr("Engine speed"), engineTableDescription(UnitSystem::Imperial),
                         {tr("Original tires"), tr("New tires")},
                         {QStringLiteral("88,888 rpm"), QStringLiteral("88,888 rpm")}, int(speeds.size()));
    m_engine->setVerticalHeaderLabels(speeds);
    holdCellSizes(m_engine);
    layout->addWidget(m_engine);

    m_restoringRatio = textLabel(m_gearing, "RestoringRatio");
    layout->addWidget(m_restoringRatio);
    m_nearestCaption = textLabel(m_gearing, "NearestRatiosCaption");
    setText(m_nearestCaption, nearestRatiosCaption());
    layout->addWidget(m_nearestCaption);
    m_nearestRatios[0] = textLabel(m_gearing, "NearestRatio1");
    m_nearestRatios[1] = textLabel(m_gearing, "NearestRatio2");
    layout->addWidget(m_nearestRatios[0]);
    layout->addWidget(m_nearestRatios[1]);

    connect(m_finalDrive, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(m_topGear, &QDoubleSpinBox::valueChanged, this, [this](double gear) {
        m_form->setTopGear(gear);
        refresh();
    });
}

void DetailsWindow::buildGears()
{
    m_gears = new QGroupBox(tr("Gears"), this);
    // not translated: an accessibility ID
    nameControl(m_gears, QLatin1String("Gears"),
                tr("Engine speed in every gear on both tires, the crawl ratio, and charts"));
    auto *layout = new QVBoxLayout(m_gears);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addLayout(form);

    // A list to start from: choosing an entry puts its ratios in the box.
    m_gearPresets = new QComboBox(m_gears);
    nameControl(m_gearPresets, QLatin1String("GearPresets"),
                tr("Typical ratios of a kind of transmission, to start from"),
                tr("Typical transmissions"));
    m_gearPresets->addItem(tr("Choose a typical transmission"), QString());
    for (const GearPreset &preset : gearPresets())
        m_gearPresets->addItem(gearPresetName(preset) + QStringLiteral(": ") + preset.ratios, preset.ratios);
    form->addRow(tr("Start from:"), m_gearPresets);

    m_gearRatios = new QLineEdit(m_gears);
    nameControl(m_gearRatios, QLatin1String("GearRatiosEdit"),
                tr("The ratio of each gear, first gear first, separated by blanks or commas"),
                tr("Gear ratios"));
    m_gearRatios->setPlaceholderText(QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
    m_gearRatios->setMinimumWidth(m_gearRatios->fontMetrics().horizontalAdvance(
        QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69 0.64 0.60")));
    form->addRow(tr("Gear ratios:"), m_gearRatios);
    m_gearRatiosNote = textLabel(m_gears, "GearRatiosNote");
    auto *noteRow = new QHBoxLayout;
    noteRow->addWidget(m_gearRatiosNote);
    form->addRow(noteRow);

    m_lowRange = new QLineEdit(m_gears);
    nameControl(m_lowRange, QLatin1String("LowRangeBox"),
                tr("The transfer case's low range, 1.00 to 5.00; empty for none"),
                tr("Low range ratio"));
    //: no low range is typed
    m_lowRange->setPlaceholderText(tr("none"));
    m_lowRange->setMaximumWidth(m_lowRange->fontMetrics().horizontalAdvance(QStringLiteral("888.888")) * 2);
    m_lowRangeNote = textLabel(m_gears, "LowRangeNote");
    auto *lowRow = new QHBoxLayout;
    lowRow->addWidget(m_lowRange);
    lowRow->addWidget(m_lowRangeNote, 1);
    form->addRow(tr("Low range:"), lowRow);

    QStringList columns = gearTableHeader(SpeedUnit::Mph).mid(1);
    QStringList widest{QStringLiteral("8.88")};
    for (int i = 0; i < gearTableSpeeds(SpeedUnit::Mph).size(); ++i)
        widest << QStringLiteral("88,888 / 88,888");
    for (int i = 0; i < gearTableEngineSpeeds().size(); ++i)
        widest << QStringLiteral("888.8 / 888.8");
    m_gearsTable = textTable(m_gears, "GearsTable", tr("Every gear"),
                             tr("Each gear's engine speed at road speeds and road speed at engine "
                                            "speeds, original tires / new tires"),
                             columns, widest, MostGears);
    QStringList gears;
    for (int gear = 1; gear <= MostGears; ++gear)
        gears << gearOrdinal(gear);
    m_gearsTable->setVerticalHeaderLabels(gears);
    holdCellSizes(m_gearsTable);
    for (int r = 0; r < MostGears; ++r)
        m_gearsTable->setRowHidden(r, true);
    layout->addWidget(m_gearsTable, 0, Qt::AlignLeft);
    m_crawlRatio = textLabel(m_gears, "CrawlRatio");
    layout->addWidget(m_crawlRatio);

    m_gearChart = createGearChart(m_gears);
    layout->addWidget(m_gearChart);
    m_speedoChart = createSpeedoChart(m_gears);
    layout->addWidget(m_speedoChart);

    connect(m_gearPresets, &QComboBox::activated, this, [this](int index) {
        const QString ratios = m_gearPresets->itemData(index).toString();
        if (!ratios.isEmpty())
            m_gearRatios->setText(ratios);
    });
    const auto typed = [this] {
        m_form->setTransmission(m_gearRatios->text(), m_lowRange->text());
        refresh();
    };
    connect(m_gearRatios, &QLineEdit::textChanged, this, typed);
    connect(m_lowRange, &QLineEdit::textChanged, this, typed);
}

void DetailsWindow::buildDrivetrain()
{
    m_drivetrain = new QGroupBox(tr("Four-wheel and all-wheel drive"), this);
    // not translated: an accessibility ID
    nameControl(m_drivetrain, QLatin1String("Drivetrain"),
                tr("Whether the two tires' circumferences agree within 1/4 inch"));
    auto *layout = new QVBoxLayout(m_drivetrain);
    m_drivetrainText = textLabel(m_drivetrain, "DrivetrainCaution");
    layout->addWidget(m_drivetrainText);
}

void DetailsWindow::buildLoadSpeed()
{
    m_loadSpeed = new QGroupBox(tr("Load and speed ratings"), this);
    nameControl(m_loadSpeed, QLatin1String("LoadSpeed"),
                tr("The load index and speed symbol of each tire and whether the new tire's are enough"));
    auto *layout = new QVBoxLayout(m_loadSpeed);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(tr("Load index"), m_loadSpeed), 0, 1);
    grid->addWidget(new QLabel(tr("Speed symbol"), m_loadSpeed), 0, 2);

    const auto list = [this](const char *name, const QString &spokenName, Side side, bool load) {
        auto *combo = new QComboBox(m_loadSpeed);
        nameControl(combo, QLatin1String(name));
        combo->setAccessibleName(spokenName);
        combo->addItem(QString(), load ? QVariant(0) : QVariant(QString()));
        if (load) {
            for (int index = LowestLoadIndex; index <= HighestLoadIndex; ++index)
                combo->addItem(loadIndexText(*loadRating(index)), index);
        } else {
            for (const SpeedRating &rating : listedSpeedRatings())
                combo->addItem(speedSymbolText(rating), rating.symbol);
        }
        combo->setMaxVisibleItems(15);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, side, load] {
            m_form->setServiceDescription(side, withChoice(serviceDescription(m_form->state(), side), combo, load));
            refreshLoadSpeed();
        });
        return combo;
    };
    m_oldLoad = list("OriginalLoadIndex", tr("Original tire load index"), Side::Original, true);
    m_oldSpeed = list("OriginalSpeedSymbol", tr("Original tire speed symbol"), Side::Original, false);
    m_newLoad = list("NewLoadIndex", tr("New tire load index"), Side::New, true);
    m_newSpeed = list("NewSpeedSymbol", tr("New tire speed symbol"), Side::New, false);
    grid->addWidget(new QLabel(tr("Original tire:"), m_loadSpeed), 1, 0);
    grid->addWidget(m_oldLoad, 1, 1);
    grid->addWidget(m_oldSpeed, 1, 2);
    grid->addWidget(new QLabel(tr("New tire:"), m_loadSpeed), 2, 0);
    grid->addWidget(m_newLoad, 2, 1);
    grid->addWidget(m_newSpeed, 2, 2);

    m_loadVerdict = textLabel(m_loadSpeed, "LoadVerdict");
    m_speedVerdict = textLabel(m_loadSpeed, "SpeedVerdict");
    m_conclusion = textLabel(m_loadSpeed, "LoadSpeedConclusion");
    for (QLabel *label : {m_loadVerdict, m_speedVerdict, m_conclusion})
        layout->addWidget(label);
}

void DetailsWindow::sizeForFirstShowing(const QSize &decoration)
{
    // At the size its contents take, as far as the largest frame and the screen allow.
    resize(firstSize().boundedTo(LargestFrame.boundedTo(availableRoom()) - decoration));
}

QSize DetailsWindow::firstSize() const
{
    QWidget *content = m_scroll->widget();
    content->ensurePolished();
    const QSize contents = content->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    // Room for the vertical scroll bar, which the contents need on most screens.
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    return QSize(contents.width() + bar + margins.left() + margins.right(),
                 margins.top() + m_pair->sizeHint().height() + spacing + contents.height() + spacing
                     + m_buttons->sizeHint().height() + margins.bottom());
}

void DetailsWindow::follow()
{
    // A measured diameter belongs to the size it was measured on: when that
    // side's size has changed, it goes, and the window says so for a moment.
    const QList<Side> cleared = staleMeasurements(m_form->state());
    if (!cleared.isEmpty()) {
        QStringList messages;
        for (Side side : cleared) {
            m_form->setMeasured(side, QString());
            messages << measuredClearedMessage(side, sizeName(sideSize(m_form->state(), side), m_form->sizeData()));
        }
        setText(m_measuredCleared, messages.join(QStringLiteral("; ")));
        m_clearedTimer->start();
    }
    followMainWindow();
}

void DetailsWindow::followRatioText(const QString &text)
{
    m_finalDrive->setText(text);
}

void DetailsWindow::showMainSpeedometerRow(const QList<SpeedRow> &rows)
{
    for (int r = 0; r < rows.size() && r < m_speeds->rowCount(); ++r) {
        QFont font = m_speeds->font();
        font.setBold(rows[r].mainSpeedometer);
        for (int c = 0; c < m_speeds->columnCount(); ++c) {
            if (m_speeds->item(r, c)->font() != font)
                m_speeds->item(r, c)->setFont(font);
        }
    }
}

void DetailsWindow::showUnits(UnitSystem units)
{
    if (units == m_units)
        return;
    m_units = units;
    const bool metric = units == UnitSystem::Metric;

    showMainSpeedometerRow(speedTable(0, 0, 0, 0, units));

    m_oldMeasured->setPlaceholderText(measuredExample(units));
    m_newMeasured->setPlaceholderText(measuredExample(units));

    // The odometer's sentence in the system's own distance leads.
    auto *odometerLayout = static_cast<QVBoxLayout *>(m_odometer->layout());
    odometerLayout->removeWidget(m_odometerMiles);
    odometerLayout->removeWidget(m_odometerKilometres);
    odometerLayout->insertWidget(0, metric ? m_odometerKilometres : m_odometerMiles);
    odometerLayout->insertWidget(1, metric ? m_odometerMiles : m_odometerKilometres);

    QStringList speeds;
    for (const EngineSpeedRow &row : engineSpeedTable(0, 0, DefaultFinalDrive, 1.0, units))
        speeds << row.speed;
    m_engine->setVerticalHeaderLabels(speeds);
    setAccessibleDescriptionFor(m_engine, engineTableDescription(units));
    setText(m_nearestCaption, nearestRatiosCaption(units));

    // The columns keep their sizes; a wider heading widens its column.
    m_gearsTable->setHorizontalHeaderLabels(gearTableHeader(speedUnitOf(units)).mid(1));
    QHeaderView *header = m_gearsTable->horizontalHeader();
    for (int c = 0; c < m_gearsTable->columnCount(); ++c) {
        const int wanted = header->sectionSizeHint(c);
        if (wanted > header->sectionSize(c))
            header->resizeSection(c, wanted);
    }
}

void DetailsWindow::refresh()
{
    upToDate();
    const UnitSystem units = m_form->state().units;
    showUnits(units);
    const TireSize oldSize = m_form->oldSize();
    const TireSize newSize = m_form->newSize();
    const TireDimensions &oldTire = m_form->oldTire();
    const TireDimensions &newTire = m_form->newTire();
    setText(m_pair, sideTitle(Side::Original, oldSize, oldTire.isKnown(), m_form->sizeData())
                    + QStringLiteral("     ") + sideTitle(Side::New, newSize, newTire.isKnown(), m_form->sizeData()));

    // The sizes as they are made.
    const QList<DetailsRow> rows
        = detailsTable(oldTire, oldSize.isFlotation(), newTire, newSize.isFlotation(), units);
    CellBatch dimensionsCells(m_dimensions);
    for (int r = 0; r < rows.size(); ++r) {
        dimensionsCells.set(r, 0, rows[r].original);
        dimensionsCells.set(r, 1, rows[r].replacement);
        dimensionsCells.set(r, 2, rows[r].change);
    }

    setText(m_sidewallNote, sidewallNote(oldSize, oldTire, newSize, newTire));

    // The tires as they are, where measured, as the comparison holds them.
    const ComparisonState &state = m_form->state();
    const QString oldText = measuredTextInForce(state, Side::Original);
    const QString newText = measuredTextInForce(state, Side::New);
    showText(m_oldMeasured, oldText);
    showText(m_newMeasured, newText);
    const MeasuredDiameter oldMeasured = parseMeasuredDiameter(oldText);
    const MeasuredDiameter newMeasured = parseMeasuredDiameter(newText);
    const double oldDiameter = effectiveDiameter(oldTire, oldMeasured);
    const double newDiameter = effectiveDiameter(newTire, newMeasured);
    setText(m_oldMeasuredReading, measuredReading(oldMeasured, units));
    setText(m_newMeasuredReading, measuredReading(newMeasured, units));
    const QString basis = measuredBasis(oldMeasured.isValid(), newMeasured.isValid());
    setText(m_measuredNote, figuresBasisSentence(basis));
    setText(m_loadedEstimate, loadedEstimateSentence(oldDiameter, newDiameter, units));

    m_speedGroup->setTitle(withBasis(tr("Speedometer against the actual speed on the new tires"), basis));
    const QList<SpeedRow> speeds
        = speedTable(oldDiameter, newDiameter, m_form->indicatedSpeed(),
                     units == UnitSystem::Metric ? m_form->actualSpeedReadout() : m_form->actualSpeedShown(), units);
    CellBatch speedsCells(m_speeds);
    for (int r = 0; r < speeds.size(); ++r) {
        speedsCells.set(r, 0, speeds[r].indicatedText);
        speedsCells.set(r, 1, speeds[r].actualText);
        speedsCells.set(r, 2, speeds[r].differenceText);
    }

    m_odometer->setTitle(withBasis(tr("Odometer and calibration"), basis));
    setText(m_odometerMiles, odometerSentence(oldDiameter, newDiameter, SpeedUnit::Mph));
    setText(m_odometerKilometres, odometerSentence(oldDiameter, newDiameter, SpeedUnit::Kmh));
    setText(m_correctionFactor, correctionFactorSentence(oldDiameter, newDiameter));
    setText(m_calibrator, calibratorSentence(newDiameter, units));

    m_gearing->setTitle(withBasis(tr("Gearing"), basis));
    refreshGearing(oldDiameter, newDiameter);
    m_gears->setTitle(withBasis(tr("Gears"), basis));
    refreshGears(oldDiameter, newDiameter, gearingRatio(m_finalDrive->text()).ratio);

    // The four-wheel-drive rule concerns the sizes.
    setText(m_drivetrainText, drivetrainText(oldTire.isKnown() ? oldTire.Diameter : 0.0,
                                             newTire.isKnown() ? newTire.Diameter : 0.0, units));
    refreshLoadSpeed();
}

void DetailsWindow::refreshGearing(double oldDiameter, double newDiameter)
{
    const GearingRatio finalDrive = gearingRatio(m_finalDrive->text());
    setText(m_finalDriveNote, gearingRatioNote(finalDrive));
    const double ratio = finalDrive.ratio;
    // The top gear is the comparison's: a vehicle file may have set it.
    const double gear = m_form->state().topGear;
    if (m_topGear->value() != gear) {
        const QSignalBlocker blocker(m_topGear);
        m_topGear->setValue(gear);
    }
    const UnitSystem units = m_form->state().units;
    const QList<EngineSpeedRow> rows = engineSpeedTable(oldDiameter, newDiameter, ratio, gear, units);
    CellBatch engineCells(m_engine);
    for (int r = 0; r < rows.size(); ++r) {
        engineCells.set(r, 0, rows[r].original);
        engineCells.set(r, 1, rows[r].replacement);
    }
    setText(m_restoringRatio, restoringRatioSentence(ratio, oldDiameter, newDiameter));
    const QStringList nearest = nearestRatioLines(ratio, oldDiameter, newDiameter, gear, units);
    for (int i = 0; i < 2; ++i)
        setText(m_nearestRatios[i], nearest.value(i));
}

void DetailsWindow::refreshGears(double oldDiameter, double newDiameter, double finalDrive)
{
    const ComparisonState &state = m_form->state();
    showText(m_gearRatios, state.gearsText);
    showText(m_lowRange, state.lowRangeText);
    const GearRatios gears = parseGearRatios(state.gearsText);
    const LowRange lowRange = parseLowRange(state.lowRangeText);
    setText(m_gearRatiosNote, gears.error);
    setText(m_lowRangeNote, lowRange.error);

    // A list that does not read leaves the table and the chart blank.
    Drivetrain drivetrain;
    drivetrain.originalDiameterMm = oldDiameter;
    drivetrain.newDiameterMm = newDiameter;
    drivetrain.finalDrive = finalDrive;
    drivetrain.newFinalDrive = finalDrive;
    drivetrain.unit = speedUnitOf(state.units);
    if (gears.isValid() && lowRange.isValid()) {
        drivetrain.gears = gears.ratios;
        drivetrain.lowRange = lowRange.ratio;
    }
    const GearsFigures figures = gearsFigures(drivetrain);
    const QList<QStringList> rows = gearTableRows(figures);
    // The rows of the last list that read stay in place while the list is wrong.
    const int shown = gears.error.isEmpty() ? int(gears.ratios.size()) : -1;
    CellBatch gearsTableCells(m_gearsTable);
    for (int r = 0; r < MostGears; ++r) {
        const QStringList cells = rows.value(r);
        for (int c = 0; c < m_gearsTable->columnCount(); ++c)
            gearsTableCells.set(r, c, cells.value(c + 1));
        if (shown >= 0 && m_gearsTable->isRowHidden(r) != (r >= shown))
            m_gearsTable->setRowHidden(r, r >= shown);
    }
    setText(m_crawlRatio, crawlRatioSentence(figures));
    showGears(m_gearChart, drivetrain);
    showSpeedometer(m_speedoChart, oldDiameter, newDiameter, drivetrain.unit);
}

void DetailsWindow::refreshLoadSpeed()
{
    const ComparisonState &state = m_form->state();
    showService(m_oldLoad, m_oldSpeed, state.originalService);
    showService(m_newLoad, m_newSpeed, state.newService);
    const LoadSpeedVerdict verdict
        = loadSpeedVerdict(state.originalService, m_form->oldSize().kind, state.newService, m_form->newSize().kind);
    setText(m_loadVerdict, verdict.load);
    setText(m_speedVerdict, verdict.speed);
    setText(m_conclusion, verdict.conclusion);
}

} // namespace Rimwise
