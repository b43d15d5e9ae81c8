// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalentswindow.h"

#include "accessibleids.h"
#include "candidateswindow.h"
#include "equivalentsmodel.h"
#include "fonts.h"
#include "form1.h"
#include "table/numberformat.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Rimwise {

namespace {

// The largest frame the finder opens at, so that it fits beside or over the
// main window on a small screen.
constexpr QSize LargestFrame(720, 600);
constexpr double WidestWithin = 10;

// The label has no parent yet; the layout it is added to gives it one. The ampersand in the text
// marks the shortcut letter that moves the focus to the buddy, the H in "Wit&hin" for instance.
QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The original as the search sees it: a metric size's list entry and a
// flotation size's width, series and rim play no part.
TireSize searchedSize(TireSize size)
{
    // Fields that do not affect the search get fixed values, so that comparing two such copies
    // tells whether the rows would differ. Two flotation originals with the same list entry
    // compare equal even if their widths are different numbers. The argument is a copy, so the
    // caller's size is untouched.
    if (size.isFlotation()) {
        size.width = DefaultWidth;
        size.series = DefaultSeries;
        size.rim = DefaultRim;
    } else {
        size.flotationIndex = -1;
    }
    return size;
}

} // namespace

EquivalentsWindow::EquivalentsWindow(Form1 *form)
    : BesideWindow(form)
{
    // A window of its own, not the main window's dialog: the main window can be
    // raised above it.
    nameControl(this, QStringLiteral("Equivalents"),  // not translated: the window's ID
                tr("Sizes whose overall diameter is close to the original's"),
                tr("Equivalent sizes"));
    setWindowTitle(tr("Rimwise - Equivalent sizes"));
    setSizeGripEnabled(true);

    m_original = new QLabel(this);
    nameControl(m_original, QStringLiteral("EquivalentsOriginal"), tr("The original size"), QString());
    m_original->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_within = new QDoubleSpinBox(this);
    nameControl(m_within, QStringLiteral("WithinBox"), tr("The largest change of overall diameter to list"),
                tr("Within percent of the original diameter"));
    m_within->setRange(0.5, WidestWithin);
    m_within->setSingleStep(0.5);
    m_within->setDecimals(1);
    m_within->setValue(DefaultWithin);
    m_within->setSuffix(QStringLiteral(" %"));

    m_diameter = new QComboBox(this);
    nameControl(m_diameter,
                QStringLiteral("DiameterDirectionBox"),
                tr("List sizes larger or smaller in diameter than the original, or either"),
                tr("Diameter beside the original"));
    m_diameter->addItem(tr("Either"), int(EquivalentsFilter::Diameter::Either));
    m_diameter->addItem(tr("Larger"), int(EquivalentsFilter::Diameter::Larger));
    m_diameter->addItem(tr("Smaller"), int(EquivalentsFilter::Diameter::Smaller));
    m_diameter->setToolTip(tr("Larger or smaller overall diameter than the original; a size of exactly "
                                          "the original's diameter is listed under Either only"));

    m_widthChange = new QComboBox(this);
    nameControl(m_widthChange,
                QStringLiteral("WidthChangeBox"),
                tr("List sizes whose section width is within this much of the original's"),
                tr("Largest change of section width"));
    for (int percent : {5, 10, 15, 20})
        m_widthChange->addItem(QStringLiteral("\u00b1%1 %").arg(percent), percent);
    m_widthChange->addItem(tr("Any"), 0);
    m_widthChange->setToolTip(tr("The largest change of section width (the tire's measured width, as in "
                                             "the Section width column) from the original's, either way"));

    m_rim = new QComboBox(this);
    nameControl(m_rim, QStringLiteral("RimFilter"), tr("List sizes for every rim or for one rim diameter"),
                tr("Rim diameter"));
    m_rim->addItem(tr("All rims"), 0);
    for (int rim = RimRange.first; rim <= RimRange.last; rim += RimRange.step)
        m_rim->addItem(QString::number(rim), rim);

    m_kind = new QComboBox(this);
    nameControl(m_kind, QStringLiteral("KindFilter"), tr("List metric sizes, flotation sizes or both"),
                tr("Kind of size"));
    m_kind->addItem(tr("All"), int(EquivalentsFilter::Kind::All));
    m_kind->addItem(tr("Metric"), int(EquivalentsFilter::Kind::Metric));
    m_kind->addItem(tr("Flotation"), int(EquivalentsFilter::Kind::Flotation));

    m_width = new QComboBox(this);
    nameControl(m_width, QStringLiteral("WidthFilter"),
                tr("List every section width, or only narrower, the same or wider than the original"),
                tr("Section width beside the original"));
    m_width->addItem(tr("All"), int(EquivalentsFilter::Width::All));
    m_width->addItem(tr("Narrower"), int(EquivalentsFilter::Width::Narrower));
    m_width->addItem(tr("Same"), int(EquivalentsFilter::Width::Same));
    m_width->addItem(tr("Wider"), int(EquivalentsFilter::Width::Wider));
    // Metric combinations that no maker lists are left out unless ticked.
    m_allSizes = new QCheckBox(tr("Include sizes &not made"), this);
    nameControl(m_allSizes, QStringLiteral("AllSizesBox"),
                tr("List every width, series and rim combination, also those no maker lists"),
                tr("Include sizes not made"));
    resetFilters();

    m_count = new QLabel(this);
    nameControl(m_count, QStringLiteral("EquivalentsCount"), tr("How many sizes are listed"), QString());

    m_model = new EquivalentsModel(this);
    m_sorted = new EquivalentsSortModel(this);
    m_sorted->setSourceModel(m_model);

    m_table = new QTableView(this);
    nameControl(m_table, QStringLiteral("EquivalentsTable"),
                tr("Enter or a double-click makes the size the new size"),
                tr("Equivalent sizes"));
    m_table->setModel(m_sorted);
    // A size smaller than the main window's 12 points, so that every column fits.
    m_table->setFont(designFont(arial(), 10));
    m_table->horizontalHeader()->setFont(m_table->font());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking its cells.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(EquivalentsModel::ChangeColumn, Qt::AscendingOrder);
    setColumnWidths();

    // Over an empty table, which filter to loosen.
    m_hint = new QLabel(m_table->viewport());
    nameControl(m_hint, QStringLiteral("EquivalentsHint"), tr("Why no size is listed"), QString());
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setMargin(12);
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hint->hide();
    m_table->viewport()->installEventFilter(this);

    // Two rows of filters: the diameter's, the width's, and the rim and kind.
    auto *filters = new QGridLayout;
    filters->setHorizontalSpacing(6);
    const auto add = [filters](int row, int column, const QString &label, QWidget *control) {
        auto *caption = buddyLabel(label, control);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        filters->addWidget(caption, row, column * 2);
        filters->addWidget(control, row, column * 2 + 1);
    };
    add(0, 0, tr("Wit&hin"), m_within);
    add(1, 0, tr("&Diameter"), m_diameter);
    add(0, 1, tr("Width &change within"), m_widthChange);
    add(1, 1, tr("Section &width"), m_width);
    add(0, 2, tr("&Rim"), m_rim);
    add(1, 2, tr("&Kind"), m_kind);
    filters->setColumnStretch(6, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_original);
    layout->addLayout(filters);
    // The count and, on the same line, the choice of sizes not made.
    auto *countLine = new QHBoxLayout;
    countLine->addWidget(m_count, 1);
    countLine->addWidget(m_allSizes);
    layout->addLayout(countLine);
    layout->addWidget(m_table, 1);

    setTabOrder(m_within, m_diameter);
    setTabOrder(m_diameter, m_widthChange);
    setTabOrder(m_widthChange, m_width);
    setTabOrder(m_width, m_rim);
    setTabOrder(m_rim, m_kind);
    setTabOrder(m_kind, m_allSizes);
    setTabOrder(m_allSizes, m_table);

    connect(m_within, &QDoubleSpinBox::valueChanged, this, [this] { search(); });
    for (QComboBox *list : {m_diameter, m_widthChange, m_rim, m_kind, m_width})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { search(); });
    connect(m_allSizes, &QCheckBox::toggled, this, [this] { search(); });
    // Enter and a double-click activate a row (a single click where the desktop says so).
    connect(m_table, &QAbstractItemView::activated, this, &EquivalentsWindow::chooseRow);
    // A row to the candidates: the row's menu, or Ctrl+Enter.
    auto *toCandidates = new QAction(tr("Add to candidates"), m_table);
    toCandidates->setObjectName(QStringLiteral("AddToCandidatesAction"));
    toCandidates->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    toCandidates->setShortcutContext(Qt::WidgetShortcut);
    toCandidates->setShortcutVisibleInContextMenu(true);
    m_table->addAction(toCandidates);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(toCandidates, &QAction::triggered, this, [this] { addToCandidates(m_table->currentIndex()); });
    connect(form, &Form1::refreshed, this, &EquivalentsWindow::followMainWindow);

    // Wide enough for every column, tall enough for about twenty rows, within
    // the largest frame less the main window's frame (this window has none yet).
    int width = m_table->frameWidth() * 2 + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < EquivalentsModel::ColumnCount; ++column)
        width += m_table->columnWidth(column);
    const QMargins margins = layout->contentsMargins();
    const QSize wanted(qMax(sizeHint().width(), width + margins.left() + margins.right()),
                       sizeHint().height() + 15 * m_table->verticalHeader()->defaultSectionSize());
    const QSize decoration = form->frameGeometry().size() - form->size();
    resize(wanted.boundedTo(LargestFrame - decoration));
    m_table->setFocus();
}

EquivalentsWindow::~EquivalentsWindow() = default;

void EquivalentsWindow::setColumnWidths()
{
    // Fixed widths from the widest text each column can hold, so the columns do
    // not jump as the rows change.
    static const char *const widestImperial[EquivalentsModel::ColumnCount] = {
        "38x15.50R20LT", "48.00\" / 1219 mm", "+10.00%", "15.51\"", "+100.00%", "13.50\"", "66.0 mph"};
    static const char *const widestMetric[EquivalentsModel::ColumnCount] = {
        "38x15.50R20LT", "1,219 mm / 48.00\"", "+10.00%", "394 mm", "+100.00%", "343 mm", "110.0 km/h"};
    const char *const *widest = m_model->units() == UnitSystem::Metric ? widestMetric : widestImperial;
    const QFontMetrics metrics(m_table->font());
    // The item's own margins on both sides, and a little air.
    const int padding = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1)
        + metrics.horizontalAdvance(QLatin1Char('0'));
    QHeaderView *header = m_table->horizontalHeader();
    for (int column = 0; column < EquivalentsModel::ColumnCount; ++column) {
        const int text = metrics.horizontalAdvance(QLatin1String(widest[column])) + padding;
        m_table->setColumnWidth(column, qMax(text, header->sectionSizeHint(column)));
    }
}

EquivalentsFilter EquivalentsWindow::filter() const
{
    EquivalentsFilter filter;
    filter.withinPercent = m_within->value();
    if (const int rim = m_rim->currentData().toInt())
        filter.rims = {rim};
    filter.kind = EquivalentsFilter::Kind(m_kind->currentData().toInt());
    filter.width = EquivalentsFilter::Width(m_width->currentData().toInt());
    if (const int widthWithin = m_widthChange->currentData().toInt())
        filter.widthWithinPercent = widthWithin;
    filter.diameter = EquivalentsFilter::Diameter(m_diameter->currentData().toInt());
    filter.includeNotMade = m_allSizes->isChecked();
    return filter;
}

void EquivalentsWindow::resetFilters()
{
    const QSignalBlocker within(m_within);
    const QSignalBlocker diameter(m_diameter);
    const QSignalBlocker widthChange(m_widthChange);
    const QSignalBlocker rim(m_rim);
    const QSignalBlocker kind(m_kind);
    const QSignalBlocker width(m_width);
    const QSignalBlocker allSizes(m_allSizes);
    m_within->setValue(DefaultWithin);
    m_diameter->setCurrentIndex(m_diameter->findData(int(EquivalentsFilter::Diameter::Either)));
    m_widthChange->setCurrentIndex(m_widthChange->findData(DefaultWidthWithin));
    m_rim->setCurrentIndex(0);
    m_kind->setCurrentIndex(m_kind->findData(int(EquivalentsFilter::Kind::All)));
    m_width->setCurrentIndex(m_width->findData(int(EquivalentsFilter::Width::All)));
    m_allSizes->setChecked(false);
}

bool EquivalentsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        m_hint->setGeometry(m_table->viewport()->rect());
    return QDialog::eventFilter(watched, event);
}

void EquivalentsWindow::refresh()
{
    // Hidden, the finder waits for its next showing.
    if (!isVisible())
        return;
    const TireSize original = searchedSize(m_form->oldSize());
    const bool sameOriginal = m_searchedFor && *m_searchedFor == original;
    // Other units show the same rows again, in the filters set.
    if (sameOriginal && m_model->units() == m_form->state().units)
        return;
    // A new original starts from the usual filters.
    if (m_searchedFor && !sameOriginal)
        resetFilters();
    search();
}

void EquivalentsWindow::search()
{
    const TireSize original = m_form->oldSize();
    const SizeData &data = m_form->sizeData();
    m_searchedFor = searchedSize(original);

    const TireDimensions originalTire = tireDimensions(original, data);
    const EquivalentsFilter filter = this->filter();
    const UnitSystem units = m_form->state().units;
    if (m_model->units() != units) {
        m_model->setUnits(units);
        setColumnWidths();
    }
    m_model->setRows(findEquivalents(original, data, filter), originalTire);

    if (originalTire.isKnown()) {
        m_original->setText(tr("Original size %1%2, diameter %3")
                                .arg(sizeName(original, data),
                                     original.isTraction() ? tr(" (traction tread)") : QString(),
                                     bothLengths(originalTire.Diameter, m_model->units())));
    } else {
        m_original->setText(tr("Original size unknown: no section width is known for it"));
    }
    const int count = m_model->rowCount();
    const QString hint = count == 0 ? equivalentsHint(original, data, filter, WidestWithin) : QString();
    m_hint->setText(hint);
    m_hint->setAccessibleName(hint);
    m_hint->setGeometry(m_table->viewport()->rect());
    m_hint->setVisible(!hint.isEmpty());
    // The limit as the box shows it, without a point when it is whole.
    const QString within = shortestNumber(filter.withinPercent, 1);
    //: the count of sizes listed: "12 sizes within 3 %"
    m_count->setText(tr("%1 %2 within %3 %").arg(count).arg(count == 1 ? tr("size") : tr("sizes")).arg(within));
    // No row is made current here: that would lay the table out within the main
    // window's refresh cycle. The table makes its first row current when it
    // takes the focus.
}

void EquivalentsWindow::addToCandidates(const QModelIndex &index)
{
    const QModelIndex source = m_sorted->mapToSource(index);
    if (!source.isValid())
        return;
    CandidatesWindow *candidates = m_form->candidates();
    // The size as choosing the row would make it against the original alone: its kind and tread.
    const TireSize original = m_form->oldSize();
    const TireSize size = withPassengerTread(chosenReplacement(m_model->row(source.row()).size, original, original));
    candidates->addCandidate(Candidate{size, std::nullopt, QString()});
    // The list shows what was added, or why not; the finder keeps the focus.
    if (!candidates->isVisible()) {
        candidates->showBeside();
        activateWindow();
    }
}

void EquivalentsWindow::chooseRow(const QModelIndex &index)
{
    // The view's index counts rows as sorted, while row() counts them as the search found them.
    // Without the mapping a table sorted by another column would yield the wrong size.
    const QModelIndex source = m_sorted->mapToSource(index);
    if (!source.isValid())
        return;
    // The size is a reference into the model's rows. chooseNewSize() must finish reading it before
    // its RepaintScreen(), which lets events through that could replace those rows. The refreshed
    // signal that follows finds the original unchanged, so the table keeps its rows and selection.
    m_form->chooseNewSize(m_model->row(source.row()).size);
}

} // namespace Rimwise
