// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitmentwindow.h"

#include "accessibleids.h"
#include "fitmentpicture.h"

#include "form1.h"
#include "report/fitmentreport.h"
#include "state/comparisonstate.h"
#include "table/numberformat.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>


namespace Rimwise {

namespace {

// The largest frame the window first opens at.
constexpr QSize LargestFrame(900, 900);

// The fields' numbers, in the reader's style (the fields read either point).
QString widthText(double inches)
{
    // Up to three decimals, so that a width such as 7.5 reads "7.5" and a whole one has no point.
    return shortestNumber(inches, 3);
}

// Millimetres to the tenth, the tenth left out when it is 0: "45", "-12.5".
QString tenthsText(double mm)
{
    return shortestNumber(mm, 1);
}

// In inches to the hundredth, or in millimetres to the tenth in metric.
QString backspacingText(double inches, UnitSystem units)
{
    // 5.5 inches gives "139.7" in metric and "5.50" otherwise; the hundredths stay even when they
    // are zero, unlike the tenth of a millimetre.
    if (units == UnitSystem::Metric)
        return tenthsText(inches * MmPerInch);
    return formatNumber(inches, QStringLiteral("0.00"));
}

// Expects the cell to have an item already, which the constructor sees to. A text that has not
// changed is left alone, since refresh passes every figure through here on each cycle.
void setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table->item(row, column);
    if (item->text() != text)
        item->setText(text);
}

} // namespace

// Builds every widget once and fills the wheel fields from the comparison. The cells for the
// figures stay empty until the first refresh, which also writes the line naming the two sizes.
FitmentWindow::FitmentWindow(Form1 *form)
    : BesideWindow(form)
{
    // A window of its own, not the main window's dialog: the main window can be
    // raised above it. The main window deletes it.
    nameControl(this, QLatin1String("Fitment"),  // not translated: the accessibility ID
                tr("The wheels of the two tires, whether the rim widths suit them, and where the "
                   "sidewalls move"));
    setWindowTitle(tr("Rimwise - Wheels and fitment"));
    setModal(false);
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

    auto *outer = new QVBoxLayout(this);
    m_pair = new QLabel(this);
    nameControl(m_pair, QLatin1String("FitmentPair"));
    m_pair->setTextFormat(Qt::PlainText);
    outer->addWidget(m_pair);

    auto *grid = new QGridLayout;
    const QStringList headers{tr("Rim width (in)"), tr("Offset (mm)"), tr("Backspacing (in)")};
    for (int c = 0; c < headers.size(); ++c)
        grid->addWidget(new QLabel(headers.at(c), this), 0, c + 1);
    // The one heading that changes with the units, kept for showUnits. The headings start in
    // column 1, beside the captions, so the third of them is in column 3.
    m_backspacingHeader = qobject_cast<QLabel *>(grid->itemAtPosition(0, 3)->widget());
    // The fields must exist before the loop below, which makes each width field its caption's
    // buddy and places all of them in the grid.
    buildFields(Side::Original, "WheelWidthOldBox", "WheelOffsetOldBox", "BackspacingOldBox", "WheelMessageOld");
    buildFields(Side::New, "WheelWidthNewBox", "WheelOffsetNewBox", "BackspacingNewBox", "WheelMessageNew");
    for (Side side : {Side::Original, Side::New}) {
        const int row = side == Side::Original ? 1 : 2;
        SideFields &f = fields(side);
        auto *caption = new QLabel(side == Side::Original ? tr("&Original wheel:") : tr("Ne&w wheel:"), this);
        caption->setBuddy(f.width);
        grid->addWidget(caption, row, 0);
        grid->addWidget(f.width, row, 1);
        grid->addWidget(f.offset, row, 2);
        grid->addWidget(f.backspacing, row, 3);
        grid->addWidget(f.message, row, 4);
    }
    grid->setColumnStretch(4, 1);
    outer->addLayout(grid);

    // An empty fitment still yields every heading and caption: row 0 holds the column headings and
    // column 0 the row captions. The table therefore has one row fewer than the list, and refresh
    // shifts both indexes by one to match.
    const QList<QStringList> rows = fitmentRows(Fitment());
    m_table = new QTableWidget(int(rows.size() - 1), 3, this);
    nameControl(m_table, QLatin1String("FitmentTable"),
                tr("Measuring rim, approved rim widths, spacings and sidewall positions of the original "
                   "and the new tire on their wheels, and the changes"),
                tr("Fitment figures"));
    m_table->setHorizontalHeaderLabels({rows.first().at(1), rows.first().at(2), rows.first().at(3)});
    QStringList captions;
    for (qsizetype r = 1; r < rows.size(); ++r)
        captions << rows.at(r).at(0);
    m_table->setVerticalHeaderLabels(captions);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without scroll bars and with a fixed size policy, the table is exactly as large as its
    // cells. Spare height goes to the picture, the only widget added with a stretch.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Every cell gets its item now, because sizeColumns and setCellText use the items without
    // testing for null.
    for (int r = 0; r < m_table->rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    }
    // Set before the fields are filled, since showEntry formats the backspacing by m_units, and
    // refresh compares it with the comparison's units to notice a change.
    m_units = m_form->state().units;
    sizeColumns(m_units);
    outer->addWidget(m_table, 0, Qt::AlignLeft);

    m_notes = new QLabel(fitmentNotes().join(QLatin1Char('\n')), this);
    nameControl(m_notes, QLatin1String("FitmentNotes"));
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    // Spoken as one run of text, while the label shows one note to a line.
    m_notes->setAccessibleName(fitmentNotes().join(QLatin1Char(' ')));
    outer->addWidget(m_notes);

    m_picture = new FitmentPicture(this);
    nameControl(m_picture, QLatin1String("FitmentPicture"),
                tr("Both assemblies in section seen from the front, the original as an outline and "
                   "the new filled"),
                tr("Fitment picture"));
    outer->addWidget(m_picture, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    nameControl(m_buttons, QLatin1String("FitmentButtons"));
    nameControl(m_buttons->button(QDialogButtonBox::Close), QLatin1String("CloseButton"),
                tr("Closes the wheels and fitment window"));
    // The Close button has the reject role, so it takes the same way out as Escape.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(m_buttons);

    showUnits(m_units);
    showEntry(Side::Original);
    showEntry(Side::New);
    connect(m_form, &Form1::refreshed, this, &FitmentWindow::followMainWindow);
}

FitmentWindow::~FitmentWindow() = default;

// Measures by trial: every cell is given the longest text for a moment, the table fits itself to
// that, and the real texts are put back. It runs at construction and again when the units change,
// so the cells must already have their items.
void FitmentWindow::sizeColumns(UnitSystem units)
{
    // Columns as wide as the widest texts they hold, held while the figures change.
    QStringList widest{rimVerdictText(RimVerdict::Within), rimVerdictText(RimVerdict::Narrower),
                       rimVerdictText(RimVerdict::Wider), noWheelKeepsInnerText()};
    // The metric range is written by fitmentRows itself, so the measured text has the same form as
    // the one shown later. Row 3 is the approved range, counting the headings as row 0, and column
    // 1 is the original's, the only side the sample has.
    if (units == UnitSystem::Metric) {
        // The longest approved range: two-figure inches, three-figure millimetres.
        RimWidths wide;
        wide.measuringIn = 11.5;
        wide.narrowestIn = 10.5;
        wide.widestIn = 12.5;
        Fitment sample;
        FitmentSide side;
        side.rims = wide;
        sample.original = side;
        widest << fitmentRows(sample, units).at(3).at(1);
    }
    // Compared by drawn width in the table's own font, not by number of characters, since letters
    // differ in width.
    const QFontMetrics metrics(m_table->font());
    QString longest;
    for (const QString &text : widest)
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(longest))
            longest = text;
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The current texts row by row, three to a row, so that row 2, column 1 is found again at 2 *
    // 3 + 1 = 7.
    QStringList kept;
    for (int r = 0; r < m_table->rowCount(); ++r)
        for (int c = 0; c < 3; ++c) {
            kept << m_table->item(r, c)->text();
            m_table->item(r, c)->setText(longest);
        }
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    // Fixed from here on, so that neither the user's dragging nor a new figure changes the widths.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lays the headers out now, so that the table's size is right before the
    // window is first shown and placed.
    m_table->doItemsLayout();
    for (int r = 0; r < m_table->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            m_table->item(r, c)->setText(kept.at(r * 3 + c));
    // The table's size hint follows its cells, so the window's layout has to be told that it may
    // have changed.
    m_table->updateGeometry();
}

// Changes only the wording around the backspacing fields; their numbers are converted by
// showEntry, which has to follow. Rim widths stay in inches and offsets in millimetres in either
// system.
void FitmentWindow::showUnits(UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    m_backspacingHeader->setText(metric ? tr("Backspacing (mm)") : tr("Backspacing (in)"));
    for (Side side : {Side::Original, Side::New}) {
        const QString description
            = metric ? tr("Millimetres from the mounting face to the wheel's inner edge; typing it sets the offset")
                     : tr("Inches from the mounting face to the wheel's inner edge; typing it sets the offset");
        setAccessibleDescriptionFor(fields(side).backspacing, description);
    }
}

// Creates one side's fields and message and connects them, but leaves placing them to the
// constructor. The side is captured by value in the connections, as they outlive this call.
void FitmentWindow::buildFields(Side side, const char *widthName, const char *offsetName, const char *backspacingName,
                                const char *messageName)
{
    SideFields &f = fields(side);
    const bool original = side == Side::Original;
    const auto edit = [&](const char *name, const QString &spoken, const QString &description) {
        auto *box = new QLineEdit(this);
        nameControl(box, QLatin1String(name), description, spoken);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-000.00")) + 24);
        return box;
    };
    f.width = edit(widthName, original ? tr("Original rim width") : tr("New rim width"),
                   //: the rim width field's description: "Inches, 3.5 to 17 inches in steps of 0.5"
                   tr("Inches, %1").arg(rimWidthRangeText()));
    f.offset = edit(offsetName, original ? tr("Original offset") : tr("New offset"),
                    tr("Millimetres, %1, positive toward the street").arg(offsetRangeText()));
    // The inches here are only a starting text: the constructor ends by calling showUnits, which
    // sets the description for the units in use.
    f.backspacing = edit(backspacingName, original ? tr("Original backspacing") : tr("New backspacing"),
                         tr("Inches from the mounting face to the wheel's inner edge; typing it sets the "
                            "offset"));
    f.message = new QLabel(this);
    nameControl(f.message, QLatin1String(messageName));
    f.message->setTextFormat(Qt::PlainText);
    QPalette palette = f.message->palette();
    palette.setColor(QPalette::WindowText, FitmentPicture::measureColor());
    f.message->setPalette(palette);
    // textEdited is sent for the user's typing and not for setText. The handlers can therefore
    // rewrite the neighbouring fields, and showEntry all of them, without setting each other off.
    connect(f.width, &QLineEdit::textEdited, this, [this, side] { widthEdited(side); });
    connect(f.offset, &QLineEdit::textEdited, this, [this, side] { offsetEdited(side); });
    connect(f.backspacing, &QLineEdit::textEdited, this, [this, side] { backspacingEdited(side); });
}

// The wheel as typed, or nothing while any of the fields is unusable or the offset is impossible
// on that rim. The backspacing text is not read here; backspacingUnread stands for it, so that
// flag must be up to date before this is called.
std::optional<WheelEntry> FitmentWindow::fieldEntry(Side side)
{
    const SideFields &f = fields(side);
    const auto width = readRimWidthField(f.width->text());
    const auto offset = readOffsetField(f.offset->text());
    if (!width || !offset || f.backspacingUnread || !isOffsetPossible(*width, *offset))
        return std::nullopt;
    return WheelEntry{*width, *offset};
}

// Overwrites all three fields with the comparison's entry, dropping any unfinished typing. An
// entry with rim width 0 follows the measuring rim, so the width shown is the one wheelForEntry
// finds; if it finds none, the width and backspacing fields are left blank.
void FitmentWindow::showEntry(Side side)
{
    SideFields &f = fields(side);
    const ComparisonState &state = m_form->state();
    const WheelEntry &entry = side == Side::Original ? state.originalWheel : state.newWheel;
    const auto wheel = wheelForEntry(entry, sideSize(state, side), m_form->sizeData());
    const double width = wheel ? wheel->rimWidthIn : entry.rimWidthIn;
    f.width->setText(width > 0 ? widthText(width) : QString());
    f.offset->setText(tenthsText(entry.offsetMm));
    f.backspacing->setText(wheel ? backspacingText(backspacingIn(*wheel), m_units) : QString());
    f.backspacingUnread = false;
    // What refresh compares the comparison's entry with, to tell a wheel set elsewhere from one
    // already on show.
    f.shown = entry;
    showMessage(side);
}

// Lists what the fields still need, in the order width, offset, backspacing. The ranges for one
// rim can be given only once the width can be read; until then the offset's general range is
// named, and the backspacing just asks for a width.
void FitmentWindow::showMessage(Side side)
{
    SideFields &f = fields(side);
    QStringList problems;
    const auto width = readRimWidthField(f.width->text());
    //: what a field takes: "rim width 3.5 to 17 inches in steps of 0.5"
    if (!width)
        problems << tr("rim width %1").arg(rimWidthRangeText());
    const auto offset = readOffsetField(f.offset->text());
    //: what the offset field takes: "offset -100 to +100 mm"
    if (!offset)
        problems << tr("offset %1").arg(width ? offsetRangeText(*width) : offsetRangeText());
    else if (width && !isOffsetPossible(*width, *offset))
        problems << tr("offset %1 on this rim").arg(offsetRangeText(*width));
    //: what the backspacing field takes: "backspacing 0.31 to 8.19 inches"
    if (f.backspacingUnread)
        problems << (width ? tr("backspacing %1").arg(backspacingRangeText(*width, m_units))
                           : tr("backspacing needs a rim width"));
    QString text;
    // Only the first letter of the whole message is raised, as in "Rim width ...; backspacing
    // needs a rim width". With no problem there is no first letter to raise, and the empty text
    // clears an earlier message.
    if (!problems.isEmpty()) {
        text = problems.join(QStringLiteral("; "));
        text[0] = text.at(0).toUpper();
    }
    f.message->setText(text);
    f.message->setAccessibleName(text);
}

// Passes a complete entry on to the comparison. An incomplete one leaves the stored wheel as it
// was, but the message and the refresh still follow, so that this side's figures disappear while
// its fields cannot be used.
void FitmentWindow::storeEntry(Side side)
{
    const auto entry = fieldEntry(side);
    if (entry) {
        const ComparisonState &state = m_form->state();
        const WheelEntry &now = side == Side::Original ? state.originalWheel : state.newWheel;
        WheelEntry stored = *entry;
        // The measuring rim, untouched, goes on following the size.
        const auto rims = rimWidths(sideSize(state, side), m_form->sizeData());
        // With a measuring rim of 7 and a stored width of 0, editing only the offset stores 0
        // again, and a later size measured on 7.5 moves the field to 7.5. Once a width of 8 has
        // been stored, typing 7 stores 7 itself, and the width no longer follows.
        if (now.rimWidthIn == 0 && rims && stored.rimWidthIn == rims->measuringIn)
            stored.rimWidthIn = 0;
        m_form->setWheel(side, stored);
        // Without this, the refresh below would take the entry for one set elsewhere and rewrite
        // the fields while the user is typing in them.
        fields(side).shown = stored;
    }
    showMessage(side);
    refresh();
}

// A new width keeps the offset and moves the backspacing. A backspacing that could not be read is
// left as typed, and still holds the entry back.
void FitmentWindow::widthEdited(Side side)
{
    SideFields &f = fields(side);
    const auto width = readRimWidthField(f.width->text());
    const auto offset = readOffsetField(f.offset->text());
    if (width && offset && !f.backspacingUnread && isOffsetPossible(*width, *offset))
        f.backspacing->setText(backspacingText(backspacingIn(Wheel{*width, 0, *offset}), m_units));
    storeEntry(side);
}

void FitmentWindow::offsetEdited(Side side)
{
    SideFields &f = fields(side);
    // A typed offset takes the place of whatever the backspacing field held, so the mark is
    // cleared first; fieldEntry would otherwise refuse the entry.
    f.backspacingUnread = false;
    const auto width = readRimWidthField(f.width->text());
    const auto offset = readOffsetField(f.offset->text());
    if (width && offset && isOffsetPossible(*width, *offset))
        f.backspacing->setText(backspacingText(backspacingIn(Wheel{*width, 0, *offset}), m_units));
    storeEntry(side);
}

// The reverse of the other two handlers: the width is kept and the offset follows from the
// backspacing. Without a readable width no offset can be worked out, so the backspacing then
// counts as unread.
void FitmentWindow::backspacingEdited(Side side)
{
    SideFields &f = fields(side);
    const auto width = readRimWidthField(f.width->text());
    const auto offset = width ? readBackspacingField(f.backspacing->text(), *width, m_units) : std::nullopt;
    f.backspacingUnread = !offset;
    if (offset)
        f.offset->setText(tenthsText(*offset));
    // The offset the backspacing stands for, unrounded.
    if (offset && width) {
        // Stored here and not through storeEntry, which would read the offset back from its field,
        // rounded to the tenth. A step of 0.01 inch in backspacing is 0.254 mm of offset, which
        // the field cannot hold exactly. The rule for an untouched measuring rim is the same as in
        // storeEntry.
        const ComparisonState &state = m_form->state();
        const WheelEntry &now = side == Side::Original ? state.originalWheel : state.newWheel;
        const auto rims = rimWidths(sideSize(state, side), m_form->sizeData());
        const bool measuring = now.rimWidthIn == 0 && rims && *width == rims->measuringIn;
        const WheelEntry stored{measuring ? 0 : *width, *offset};
        m_form->setWheel(side, stored);
        f.shown = stored;
        showMessage(side);
        refresh();
        return;
    }
    // Reached only with an unread backspacing, so nothing is stored; the call brings up the
    // message and refreshes the figures.
    storeEntry(side);
}

void FitmentWindow::sizeForFirstShowing(const QSize &decoration)
{
    // The style and fonts must be applied and the layout brought up to date before sizeHint is
    // asked for, or the size could come from stale measurements.
    ensurePolished();
    layout()->activate();
    // The limit applies to the whole frame while resize sets the inside, hence the subtraction:
    // with a decoration of 2 by 32, a 900 by 900 frame leaves at most 898 by 868.
    resize(sizeHint().boundedTo(LargestFrame.boundedTo(availableRoom()) - decoration));
}

// Brings the units up to date first, then the fields, then the figures. The order matters: the
// fields are written in the current units, and the figures are shown only for a side whose fields
// hold a usable entry.
void FitmentWindow::refresh()
{
    upToDate();
    const ComparisonState &state = m_form->state();
    const SizeData &data = m_form->sizeData();
    if (state.units != m_units) {
        // Set before the calls below, because showEntry reads m_units. Both sides are rewritten in
        // full, so unfinished typing is lost when the units change.
        m_units = state.units;
        showUnits(m_units);
        sizeColumns(m_units);
        for (Side side : {Side::Original, Side::New})
            showEntry(side);
    }
    // A wheel the comparison got elsewhere (a vehicle file, say) is shown; an
    // untouched rim width follows the measuring rim of a new size, unless the
    // user is typing there.
    for (Side side : {Side::Original, Side::New}) {
        SideFields &f = fields(side);
        const WheelEntry &now = side == Side::Original ? state.originalWheel : state.newWheel;
        // showEntry also brings f.shown level with the entry, so a change made elsewhere rewrites
        // the fields once and not on every cycle.
        if (now != f.shown) {
            showEntry(side);
            continue;
        }
        // A width other than 0 was chosen and does not follow the size. An empty or unreadable
        // field is left to the user.
        if (now.rimWidthIn != 0 || !readRimWidthField(f.width->text()))
            continue;
        const auto wheel = wheelForEntry(now, sideSize(state, side), data);
        // When a new size moves the measuring rim from 7 to 7.5, the width field changes and the
        // backspacing is worked out again, while the offset stays. The stored entry keeps its 0,
        // so f.shown needs no change.
        if (wheel && readRimWidthField(f.width->text()) != wheel->rimWidthIn) {
            f.width->setText(widthText(wheel->rimWidthIn));
            if (readOffsetField(f.offset->text()) && !f.backspacingUnread)
                f.backspacing->setText(backspacingText(backspacingIn(*wheel), m_units));
            showMessage(side);
        }
    }

    m_pair->setText(sideTitle(Side::Original, state.original, state.originalTire.isKnown(), data)
                    + QStringLiteral("     ") + sideTitle(Side::New, state.replacement, state.newTire.isKnown(), data));
    // The comparison keeps its last complete wheel while the user types. A side whose fields do
    // not make an entry is left out here, so that the table and picture do not show figures for a
    // wheel other than the one in the fields.
    const Fitment whole = stateFitment(state, data);
    const Fitment shown = makeFitment(fieldEntry(Side::Original) ? whole.original : std::nullopt,
                                      fieldEntry(Side::New) ? whole.newer : std::nullopt);
    const QList<QStringList> rows = fitmentRows(shown, m_units);
    // Row 0 and column 0 are the headings and captions set by the constructor, and are skipped.
    for (int r = 1; r < rows.size(); ++r)
        for (int c = 1; c <= 3; ++c)
            setCellText(m_table, r - 1, c - 1, rows.at(r).at(c));

    // A side that was left out has no section to draw, so the picture is given none for it.
    const auto section = [&](const std::optional<FitmentSide> &side, const TireDimensions &tire) {
        return side ? assemblySection(*side, tire) : std::nullopt;
    };
    m_picture->setAssemblies(section(shown.original, state.originalTire), section(shown.newer, state.newTire),
                             innerChangeCaption(shown), outerChangeCaption(shown));
}

} // namespace Rimwise
