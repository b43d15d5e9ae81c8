#include "equivalentswindow.h"

#include "accessibleids.h"

#include "equivalentsmodel.h"
#include "form1.h"
#include "table/numberformat.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace Rimwise {

namespace {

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
    : QDialog(form),
      m_form(form)
{
    nameControl(this, QStringLiteral("Equivalents"),
                QStringLiteral("Sizes whose overall diameter is close to the original's"),
                QStringLiteral("Equivalent sizes"));
    setWindowTitle(QStringLiteral("Rimwise - Equivalent sizes"));
    setSizeGripEnabled(true);

    m_original = new QLabel(this);
    nameControl(m_original, QStringLiteral("EquivalentsOriginal"), QStringLiteral("The original size"), QString());
    m_original->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_within = new QDoubleSpinBox(this);
    nameControl(m_within, QStringLiteral("WithinBox"), QStringLiteral("The largest change of overall diameter to list"),
                QStringLiteral("Within percent of the original diameter"));
    m_within->setRange(0.5, 10);
    m_within->setSingleStep(0.5);
    m_within->setDecimals(1);
    m_within->setValue(3);
    m_within->setSuffix(QStringLiteral(" %"));

    m_rim = new QComboBox(this);
    nameControl(m_rim, QStringLiteral("RimFilter"), QStringLiteral("List sizes for every rim or for one rim diameter"),
                QStringLiteral("Rim diameter"));
    m_rim->addItem(QStringLiteral("All rims"), 0);
    for (int rim = RimRange.first; rim <= RimRange.last; rim += RimRange.step)
        m_rim->addItem(QString::number(rim), rim);

    m_kind = new QComboBox(this);
    nameControl(m_kind, QStringLiteral("KindFilter"), QStringLiteral("List metric sizes, flotation sizes or both"),
                QStringLiteral("Kind of size"));
    m_kind->addItem(QStringLiteral("All"), int(EquivalentsFilter::Kind::All));
    m_kind->addItem(QStringLiteral("Metric"), int(EquivalentsFilter::Kind::Metric));
    m_kind->addItem(QStringLiteral("Flotation"), int(EquivalentsFilter::Kind::Flotation));

    m_width = new QComboBox(this);
    nameControl(m_width, QStringLiteral("WidthFilter"),
                QStringLiteral("List every section width, or only narrower, the same or wider than the original"),
                QStringLiteral("Section width beside the original"));
    m_width->addItem(QStringLiteral("All"), int(EquivalentsFilter::Width::All));
    m_width->addItem(QStringLiteral("Narrower"), int(EquivalentsFilter::Width::Narrower));
    m_width->addItem(QStringLiteral("Same"), int(EquivalentsFilter::Width::Same));
    m_width->addItem(QStringLiteral("Wider"), int(EquivalentsFilter::Width::Wider));

    m_count = new QLabel(this);
    nameControl(m_count, QStringLiteral("EquivalentsCount"), QStringLiteral("How many sizes are listed"), QString());

    m_model = new EquivalentsModel(this);
    m_sorted = new EquivalentsSortModel(this);
    m_sorted->setSourceModel(m_model);

    m_table = new QTableView(this);
    nameControl(m_table, QStringLiteral("EquivalentsTable"),
                QStringLiteral("Enter or a double-click makes the size the new size"),
                QStringLiteral("Equivalent sizes"));
    m_table->setModel(m_sorted);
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

    auto *filters = new QHBoxLayout;
    filters->addWidget(buddyLabel(QStringLiteral("Wit&hin"), m_within));
    filters->addWidget(m_within);
    filters->addSpacing(12);
    filters->addWidget(buddyLabel(QStringLiteral("&Rim"), m_rim));
    filters->addWidget(m_rim);
    filters->addSpacing(12);
    filters->addWidget(buddyLabel(QStringLiteral("&Kind"), m_kind));
    filters->addWidget(m_kind);
    filters->addSpacing(12);
    filters->addWidget(buddyLabel(QStringLiteral("Section &width"), m_width));
    filters->addWidget(m_width);
    filters->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_original);
    layout->addLayout(filters);
    layout->addWidget(m_count);
    layout->addWidget(m_table, 1);

    setTabOrder(m_within, m_rim);
    setTabOrder(m_rim, m_kind);
    setTabOrder(m_kind, m_width);
    setTabOrder(m_width, m_table);

    connect(m_within, &QDoubleSpinBox::valueChanged, this, [this] { search(); });
    for (QComboBox *list : {m_rim, m_kind, m_width})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { search(); });
    // Enter and a double-click activate a row (a single click where the desktop says so).
    connect(m_table, &QAbstractItemView::activated, this, &EquivalentsWindow::chooseRow);
    connect(form, &Form1::refreshed, this, &EquivalentsWindow::followOriginal);

    // Wide enough for every column, tall enough for about twenty rows.
    int width = m_table->frameWidth() * 2 + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < EquivalentsModel::ColumnCount; ++column)
        width += m_table->columnWidth(column);
    const QMargins margins = layout->contentsMargins();
    resize(qMax(sizeHint().width(), width + margins.left() + margins.right()),
           sizeHint().height() + 15 * m_table->verticalHeader()->defaultSectionSize());
    m_table->setFocus();
}

EquivalentsWindow::~EquivalentsWindow() = default;

void EquivalentsWindow::setColumnWidths()
{
    // Fixed widths from the widest text each column can hold, so the columns do
    // not jump as the rows change.
    static const char *const widest[EquivalentsModel::ColumnCount] = {
        "38x15.50R20LT", "48.00\" / 1219 mm", "+10.00%", "15.51\"", "+100.00%", "13.50\"", "66 mph"};
    const QFontMetrics metrics(m_table->font());
    // The item's own margins on both sides, and a little air.
    const int padding = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1)
        + metrics.horizontalAdvance(QLatin1Char('0')) * 2;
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
    return filter;
}

void EquivalentsWindow::showEvent(QShowEvent *event)
{
    followOriginal();
    QDialog::showEvent(event);
}

void EquivalentsWindow::followOriginal()
{
    // Hidden, the finder waits for its next showing.
    if (!isVisible())
        return;
    if (m_searchedFor && *m_searchedFor == searchedSize(m_form->oldSize()))
        return;
    search();
}

void EquivalentsWindow::search()
{
    const TireSize original = m_form->oldSize();
    const SizeData &data = m_form->sizeData();
    m_searchedFor = searchedSize(original);

    const TireDimensions originalTire = tireDimensions(original, data);
    const EquivalentsFilter filter = this->filter();
    m_model->setRows(findEquivalents(original, data, filter), originalTire);

    if (originalTire.isKnown()) {
        m_original->setText(QStringLiteral("Original size %1%2, diameter %3")
                                .arg(sizeName(original, data),
                                     original.isTraction() ? QStringLiteral(" (traction tread)") : QString(),
                                     inchesAndMillimetres(originalTire.Diameter)));
    } else {
        m_original->setText(QStringLiteral("Original size unknown: no section width is known for it"));
    }
    const int count = m_model->rowCount();
    m_count->setText(QStringLiteral("%1 %2 within %3 %")
                         .arg(count)
                         .arg(count == 1 ? QStringLiteral("size") : QStringLiteral("sizes"))
                         .arg(QString::number(filter.withinPercent)));
    // No row is made current here: that would lay the table out within the main
    // window's refresh cycle. The table makes its first row current when it
    // takes the focus.
}

void EquivalentsWindow::chooseRow(const QModelIndex &index)
{
    const QModelIndex source = m_sorted->mapToSource(index);
    if (!source.isValid())
        return;
    m_form->chooseNewSize(m_model->row(source.row()).size);
}

} // namespace Rimwise
