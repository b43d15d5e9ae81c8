// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidateswindow.h"

#include "cellbatch.h"

#include "accessibleids.h"
#include "form1.h"
#include "report/candidatesreport.h"
#include "report/windowcomparison.h"
#include "sizes/sizename.h"
#include "vehicleactions.h"

#include <QFontMetrics>
#include <QHash>
#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Rimwise {

namespace {

// SortRole holds the number a column sorts by. CandidateRole holds the index into m_candidates, or
// -1 for the original, and moves with the item when sorting reorders the rows.
constexpr int SortRole = Qt::UserRole;
constexpr int CandidateRole = Qt::UserRole + 1;
// The colour of a row that passes every check.
const QColor PassingRow(0xd8, 0xf0, 0xd0);

// A cell that sorts by its figure, with the original's row on top whichever way
// the column is sorted.
class CandidateItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override
    {
        // An item that is in no table yet compares as in an ascending sort.
        const bool ascending = !tableWidget()
            || tableWidget()->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
        const bool thisOriginal = data(CandidateRole).toInt() < 0;
        const bool otherOriginal = other.data(CandidateRole).toInt() < 0;
        // A descending sort puts the greater item first, so the original has to compare as the
        // greater one there. Original against candidate gives true when ascending and false when
        // descending, which keeps it on top both ways.
        if (thisOriginal != otherOriginal)
            return thisOriginal == ascending;
        return data(SortRole).toDouble() < other.data(SortRole).toDouble();
    }
};

} // namespace

CandidatesWindow::CandidatesWindow(Form1 *form)
    : BesideWindow(form)
{
    nameControl(this, QStringLiteral("Candidates"),  // not translated: the accessibility ID
                tr("Candidate sizes for the vehicle, side by side"),
                tr("Candidates"));
    setWindowTitle(tr("Rimwise - Candidates"));
    setSizeGripEnabled(true);

    m_name = new QLineEdit(this);
    nameControl(m_name, QStringLiteral("VehicleNameEdit"), tr("A name for the vehicle, kept in its file"),
                tr("Vehicle name"));
    // The limit holds for setText() too, so a longer name given to setVehicle() is cut to 200
    // characters.
    m_name->setMaxLength(200);

    m_table = new QTableWidget(this);
    nameControl(m_table, QStringLiteral("CandidatesTable"),
                tr("The original and each candidate; Enter chooses a candidate, Delete removes it"),
                tr("Candidates table"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    // In the order the candidates were added until the user sorts a column.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSortIndicatorShown(true);

    m_edit = new QLineEdit(this);
    nameControl(m_edit, QStringLiteral("CandidateEdit"),
                tr("A size to add, as written on the sidewall or in a listing, such as "
                               "LT285/70R17 121/118S; Enter adds it"),
                tr("Candidate size"));
    m_reading = new QLabel(this);
    nameControl(m_reading, QStringLiteral("CandidateReading"));
    // By default a QLabel guesses whether its text is markup; plain text shows every character as
    // it is.
    m_reading->setTextFormat(Qt::PlainText);
    m_reading->setWordWrap(true);
    m_addTyped = new QPushButton(tr("&Add"), this);
    nameControl(m_addTyped, QStringLiteral("AddTypedCandidateButton"), tr("Adds the size typed"),
                tr("Add typed size"));
    m_addNewSide = new QPushButton(tr("Add the &new size"), this);
    nameControl(m_addNewSide, QStringLiteral("AddCandidateButton"),
                tr("Adds the main window's new size to the candidates"),
                tr("Add the new size"));
    // Push buttons in a dialog are auto-default, so Enter in the size field would also click one
    // of them, on top of returnPressed running addTyped().
    for (QPushButton *button : {m_addTyped, m_addNewSide})
        button->setAutoDefault(false);

    m_message = new QLabel(this);
    nameControl(m_message, QStringLiteral("CandidatesMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);

    m_note = new QPlainTextEdit(this);
    nameControl(m_note, QStringLiteral("VehicleNoteEdit"), tr("A note on the vehicle, kept in its file"),
                tr("Note"));
    // Tab moves on to the next control instead of putting a tab character into the note.
    m_note->setTabChangesFocus(true);
    m_note->setMaximumHeight(64);

    auto *nameLine = new QFormLayout;
    auto *nameLabel = new QLabel(tr("&Vehicle:"), this);
    nameLabel->setBuddy(m_name);
    nameLine->addRow(nameLabel, m_name);
    auto *addLine = new QHBoxLayout;
    auto *editLabel = new QLabel(tr("&Size:"), this);
    editLabel->setBuddy(m_edit);
    addLine->addWidget(editLabel);
    addLine->addWidget(m_edit, 1);
    addLine->addWidget(m_addTyped);
    addLine->addWidget(m_addNewSide);
    auto *noteLabel = new QLabel(tr("N&ote:"), this);
    noteLabel->setBuddy(m_note);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameLine);
    layout->addWidget(m_table, 1);
    layout->addLayout(addLine);
    layout->addWidget(m_reading);
    layout->addWidget(m_message);
    layout->addWidget(noteLabel);
    layout->addWidget(m_note);

    setTabOrder(m_name, m_table);
    setTabOrder(m_table, m_edit);
    setTabOrder(m_edit, m_addTyped);
    setTabOrder(m_addTyped, m_addNewSide);
    setTabOrder(m_addNewSide, m_note);

    // Delete on the table removes; Enter and a double-click choose.
    auto *remove = new QAction(tr("Remove candidate"), m_table);
    remove->setObjectName(QLatin1String("RemoveCandidateAction"));
    remove->setShortcut(QKeySequence::Delete);
    // Delete works only while the table itself has the focus, so it keeps its editing meaning in
    // the text fields.
    remove->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(remove);
    connect(remove, &QAction::triggered, this, &CandidatesWindow::removeCurrent);
    // The row is the one on view, which after sorting is not the candidate's index; chooseRow()
    // translates it.
    connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex &index) { chooseRow(index.row()); });
    auto *save = new QAction(tr("Save vehicle"), this);
    save->setObjectName(QLatin1String("SaveVehicleFromCandidatesAction"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    connect(save, &QAction::triggered, this, [this] { m_form->vehicleActions()->saveVehicleAgain(); });

    connect(m_edit, &QLineEdit::textChanged, this, &CandidatesWindow::updateReading);
    connect(m_edit, &QLineEdit::returnPressed, this, &CandidatesWindow::addTyped);
    connect(m_addTyped, &QPushButton::clicked, this, &CandidatesWindow::addTyped);
    connect(m_addNewSide, &QPushButton::clicked, this, &CandidatesWindow::addNewSide);
    // followMainWindow() refreshes at once only while this window is visible; otherwise the work
    // waits until it next shows.
    connect(form, &Form1::refreshed, this, &CandidatesWindow::followMainWindow);
    // The final drive boxes change the engine figures without a refresh cycle.
    for (const char *box : {"OldRatioBox", "NewRatioBox"}) {
        // The boxes are looked up by object name, and one that is not found is passed over.
        if (auto *edit = form->findChild<QLineEdit *>(QLatin1String(box)))
            connect(edit, &QLineEdit::textChanged, this, &CandidatesWindow::followMainWindow);
    }

    updateReading();
    // This reads the form's state and size data at once, so both must be ready before this window
    // is made. It also gives the table its first columns and the Add buttons their first state.
    refresh();
}

CandidatesWindow::~CandidatesWindow() = default;

QString CandidatesWindow::vehicleName() const
{
    return m_name->text();
}

QString CandidatesWindow::note() const
{
    return m_note->toPlainText();
}

void CandidatesWindow::setVehicle(const QString &name, const QString &note, const CandidateList &candidates)
{
    m_name->setText(name);
    m_note->setPlainText(note);
    m_candidates = candidates;
    showMessage(QString());
    // Runs even while the window is hidden, so the table and the Add buttons match the new list
    // straight away.
    refresh();
}

bool CandidatesWindow::addCandidate(const Candidate &candidate)
{
    const CandidateList::Added added = m_candidates.add(candidate);
    // The message is set for every outcome, so the text of an earlier refusal does not outlast a
    // later attempt.
    showMessage(candidateRefusal(added, sizeName(candidate.size, m_form->sizeData())));
    if (added != CandidateList::Added::Yes)
        return false;
    refresh();
    return true;
}

void CandidatesWindow::addNewSide()
{
    const ComparisonState &state = m_form->state();
    // A service description that is not complete is left out altogether rather than kept in part.
    const std::optional<ServiceDescription> service
        = state.newService.isComplete() ? std::optional(state.newService) : std::nullopt;
    addCandidate(Candidate{state.replacement, service, QString()});
}

void CandidatesWindow::addTyped()
{
    const SizeData &data = m_form->sizeData();
    const SizeNameResult result = parseSizeName(m_edit->text(), data);
    // A text that names no usable size adds nothing; its reading is shown as the message and the
    // text stays for correction.
    if (!canChooseSize(result, data)) {
        showMessage(sizeNameReading(result, data));
        return;
    }
    // The field is cleared only when the candidate went in. Clearing fires textChanged, which
    // brings the prompt back through updateReading().
    if (addCandidate(Candidate{result.size, result.service, result.loadRange}))
        m_edit->clear();
}

// The result is -1 both for a row that does not exist and for the original's row, which stores -1
// itself. One test for a negative index therefore covers both in the callers.
int CandidatesWindow::candidateIndex(int row) const
{
    const QTableWidgetItem *item = row >= 0 ? m_table->item(row, 0) : nullptr;
    return item ? item->data(CandidateRole).toInt() : -1;
}

void CandidatesWindow::removeCurrent()
{
    const int index = candidateIndex(m_table->currentRow());
    if (index < 0)
        return;
    // Noted before refresh() makes the table again, which loses the current cell.
    const int row = m_table->currentRow();
    m_candidates.remove(index);
    showMessage(QString());
    refresh();
    // The selection stays at the same height, so Delete can be pressed repeatedly. With rows 0 to
    // 3 and row 3 removed, three rows are left and qMin(3, 2) selects row 2.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(qMin(row, m_table->rowCount() - 1), 0);
}

void CandidatesWindow::chooseRow(int row)
{
    const int index = candidateIndex(row);
    if (index < 0)
        return;
    // A candidate without a rating passes on a default ServiceDescription, so the rating of the
    // previous new size is replaced as well.
    const Candidate candidate = m_candidates.items().at(index);
    // The ratings go into the state first, so the refresh cycle shows them.
    m_form->setServiceDescription(Side::New, candidate.service.value_or(ServiceDescription()));
    // Kept so that the comparison below can tell whether choosing the size changed anything.
    const TireSize before = m_form->newSize();
    m_form->chooseNewSizeAsNamed(candidate.size);
    // The size may have been the one shown already, which runs no cycle.
    if (m_form->newSize() == before)
        m_form->RepaintScreen();
}

void CandidatesWindow::sizeForFirstShowing(const QSize &)
{
    // Wide enough for every column and tall enough for the original and eight
    // candidates, as far as the screen allows.
    int width = m_table->frameWidth() * 2 + m_table->verticalScrollBar()->sizeHint().width();
    // The larger of the two widths is taken, so that neither the cells nor the header text is cut
    // off.
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += qMax(m_table->columnWidth(column), m_table->horizontalHeader()->sectionSizeHint(column));
    // One row more than MaxCandidates, for the original; the default section size stands for the
    // height of each row.
    const int height = m_table->frameWidth() * 2 + m_table->horizontalHeader()->sizeHint().height()
        + (MaxCandidates + 1) * m_table->verticalHeader()->defaultSectionSize();
    const QMargins margins = layout()->contentsMargins();
    // The height is the window's own hint with the table's hint exchanged for the height worked
    // out above. A window hint of 500 with a table hint of 190 and a wanted 300 gives 610.
    const QSize wanted(qMax(width + margins.left() + margins.right(), sizeHint().width()),
                       sizeHint().height() - m_table->sizeHint().height() + height);
    const QScreen *screen = m_form->screen();
    // Nine tenths of the available area is the upper limit: 1920x1080 allows 1728x972. Without a
    // screen the wanted size is used as it is.
    resize(screen ? wanted.boundedTo(screen->availableGeometry().size() * 9 / 10) : wanted);
}

void CandidatesWindow::updateReading()
{
    // Text made only of spaces counts as empty and shows the prompt instead of a reading.
    const QString text = m_edit->text().trimmed().isEmpty()
        ? tr("Type a size to add it to the candidates")
        : sizeNameReading(parseSizeName(m_edit->text(), m_form->sizeData()), m_form->sizeData());
    m_reading->setText(text);
    m_reading->setAccessibleName(text);
}

void CandidatesWindow::showMessage(const QString &text)
{
    m_message->setText(text);
    // The accessible name has to change with the text, or assistive tools would go on reading out
    // an older message. An empty text clears both.
    m_message->setAccessibleName(text);
}

namespace {

bool sameService(const std::optional<ServiceDescription> &a, const std::optional<ServiceDescription> &b)
{
    // Two missing descriptions are equal, and a missing one differs from any present one. The
    // values are read only when both are present.
    return a.has_value() == b.has_value()
        && (!a || (a->loadIndex == b->loadIndex && a->dualLoadIndex == b->dualLoadIndex
                   && a->speedSymbol == b->speedSymbol));
}

// Whether two inputs give the same table: a change of the new side alone does not.
bool sameInput(const CandidatesInput &a, const CandidatesInput &b, const CandidateList &aList,
               const CandidateList &bList)
{
    // The candidates are compared through the two lists; the candidates field of the inputs is not
    // looked at here.
    return a.original == b.original && sameService(a.originalService, b.originalService) && a.ratio == b.ratio
        && a.newRatio == b.newRatio && a.topGear == b.topGear && a.wheels == b.wheels && a.units == b.units
        && aList == bList;
}

} // namespace

// The columns fit their texts. A column's width follows from its widest text
// alone, so a column is measured again only when that width has changed: a
// new pair of sizes mostly changes figures of the same width.
void CandidatesWindow::fitColumns()
{
    // The kept widths hold for one font only, so a change of the table's font discards both sets.
    if (m_textWidthsFont != m_table->font()) {
        m_textWidthsFont = m_table->font();
        m_textWidths[0].clear();
        m_textWidths[1].clear();
    }
    QFont bold = m_table->font();
    bold.setBold(true);
    // Index 0 is the normal font and index 1 the bold one; m_textWidths uses the same numbering.
    const QFontMetrics metrics[2] = {QFontMetrics(m_table->font()), QFontMetrics(bold)};
    // Measuring a text is most of the cost, and the same figures come back as the
    // user steps through sizes and back: each text's width is kept.
    const auto widthOf = [&](const QString &text, int font) {
        QHash<QString, int> &known = m_textWidths[font];
        const auto found = known.constFind(text);
        if (found != known.constEnd())
            return *found;
        // Bounds the memory of a long run: past 4096 texts the set is emptied and fills again as
        // texts are measured.
        if (known.size() > 4096)
            known.clear();
        const int width = metrics[font].horizontalAdvance(text);
        known.insert(text, width);
        return width;
    };
    QList<int> widths;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < m_table->rowCount(); ++r) {
            const QTableWidgetItem *item = m_table->item(r, c);
            // The original's row is drawn bold, so its texts are measured with the bold font.
            // Every cell must hold an item by now.
            widest = std::max(widest, widthOf(item->text(), item->data(CandidateRole).toInt() < 0 ? 1 : 0));
        }
        widths << widest;
    }
    for (int c = 0; c < widths.size(); ++c) {
        // A column with no earlier width is always fitted. If the widths were 40 and 62 and are
        // now 40 and 65, only the second column is resized, and a width the user dragged for the
        // first one stays.
        if (c >= m_columnTextWidths.size() || m_columnTextWidths.at(c) != widths.at(c))
            m_table->resizeColumnToContents(c);
    }
    m_columnTextWidths = widths;
}

// This never calls upToDate(), so the window stays marked as behind and asks again at each
// showing. Whether there is work to do is decided by comparing the input with m_shownFor.
void CandidatesWindow::refresh()
{
    const ComparisonState &state = m_form->state();
    const ComparisonInput pair = windowComparisonInput(state);
    CandidatesInput input;
    input.original = state.original;
    input.originalService = state.originalService.isComplete() ? std::optional(state.originalService) : std::nullopt;
    input.candidates = m_candidates.items();
    input.ratio = pair.ratio;
    input.newRatio = pair.newRatio;
    input.topGear = state.topGear;
    input.wheels = candidateWheels(state, m_form->sizeData());
    input.units = state.units;
    // The table stands while nothing it shows has changed.
    if (m_shownFor && sameInput(input, m_shownFor->input, m_candidates, m_shownFor->list))
        return;
    // The list is stored as a copy, so a later addition or removal shows up as a difference.
    m_shownFor = ShownFor{input, m_candidates};
    const CandidatesTable table = computeCandidates(input, m_form->sizeData());
    const QList<CandidateColumn> columns = candidateColumns(table);

    // The current candidate and the sorting are read before the table is changed, because both can
    // be lost when it is cleared. They are put back at the end.
    const int currentIndex = candidateIndex(m_table->currentRow());
    const int sortColumn = m_table->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = m_table->horizontalHeader()->sortIndicatorOrder();
    // With sorting on, setting a cell in the sorted column could move its row at once, and the row
    // numbers used below would then point to other candidates.
    m_table->setSortingEnabled(false);
    m_table->setUpdatesEnabled(false);
    const int rowCount = candidateTableRowCount(table);
    // The items stay while the columns and the rows do: only their texts and
    // figures change, which costs far less than making the table again.
    const bool sameShape
        = columns == m_shownColumns && m_table->rowCount() == rowCount && table.units == m_shownUnits;
    if (!sameShape) {
        m_table->clear();
        m_table->setColumnCount(int(columns.size()));
        m_table->setRowCount(rowCount);
        QStringList headers;
        for (CandidateColumn column : columns)
            headers << candidateColumnHeader(column, table.units);
        m_table->setHorizontalHeaderLabels(headers);
        m_shownColumns = columns;
        m_shownUnits = table.units;
        // With no widths remembered, fitColumns() fits every column of the new table.
        m_columnTextWidths.clear();
    }
    // The table's row of each line of figures (the table may be sorted).
    std::optional<CellBatch> batch;
    if (sameShape)
        batch.emplace(m_table);
    QList<int> tableRows(rowCount, -1);
    for (int r = 0; sameShape && r < rowCount; ++r)
        tableRows[m_table->item(r, 0)->data(CandidateRole).toInt() + 1] = r;
    for (int row = 0; row < rowCount; ++row) {
        const bool passes = row > 0 && table.rows.at(row - 1).passes;
        for (int c = 0; c < columns.size(); ++c) {
            const QString text = candidateCell(table, row, columns.at(c));
            const double sortValue = candidateSortValue(table, row, columns.at(c));
            if (sameShape) {
                // A reused item keeps its CandidateRole and its font, so only its text, sort
                // figure and background are set again.
                const int tableRow = tableRows.at(row);
                QTableWidgetItem *item = m_table->item(tableRow, c);
                batch->set(tableRow, c, text);
                item->setData(SortRole, sortValue);
                // The empty brush takes the colour off a row that passed before and no longer
                // does.
                item->setBackground(passes ? QBrush(PassingRow) : QBrush());
                batch->changed(tableRow, c);
                continue;
            }
            auto *item = new CandidateItem(text);
            item->setData(SortRole, sortValue);
            item->setData(CandidateRole, row - 1);
            if (passes)
                item->setBackground(PassingRow);
            if (row == 0) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            m_table->setItem(row, c, item);
        }
    }
    // Ended before sorting, since the batch names its cells by table row and sorting moves the
    // rows.
    batch.reset();
    // Sorting follows the header's clicks from here; the user's column is sorted again.
    if (sortColumn >= 0 && sortColumn < columns.size()) {
        m_table->setSortingEnabled(true);
        m_table->sortByColumn(sortColumn, order);
    } else {
        // Turning sorting on sorts at once by the header's indicator, so the indicator is first
        // set to no column and the rows stay as they stand.
        m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        m_table->setSortingEnabled(true);
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Sorting may have moved the candidate, so it is found again by its index. When the
        // original or nothing was current, no row is selected here.
        if (currentIndex >= 0 && candidateIndex(row) == currentIndex)
            m_table->setCurrentCell(row, 0);
    }
    // Called after all cells are filled and while updates are still off, so the new figures and
    // the new widths appear together.
    fitColumns();
    m_table->setUpdatesEnabled(true);
    // A full list takes no more candidates, so both ways of adding are disabled until one is
    // removed.
    m_addNewSide->setEnabled(!m_candidates.isFull());
    m_addTyped->setEnabled(!m_candidates.isFull());
}

} // namespace Rimwise
