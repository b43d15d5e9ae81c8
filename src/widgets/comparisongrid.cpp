// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisongrid.h"

#include "accessibleids.h"
#include "table/gridcells.h"
#include "fonts.h"
#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace Rimwise {
namespace {

const QColor SelectionColour(0xff, 0x00, 0x00);
const QColor OutsideCellsColour(0x80, 0x80, 0x80);
const QColor ValueGridLineColour(0xc0, 0xc0, 0xc0);
const QColor FixedGridLineColour(Qt::black);

bool isFixedCell(int row, int column)
{
    return row == 0 || column == 0;
}

// Draws every cell the way the table is designed, whatever the widget style:
// - a header cell pink, its text engraved: a white copy one pixel down and to the
//   right under the text in the button-text colour;
// - a value cell in its own background colour with text in the text colour, or in
//   the selection colours when selected, with the focus frame on the current cell;
// - the grid lines: each cell draws its own right and bottom edge, black for a
//   header cell and light grey for a value cell, so the headers are framed in black.
class GridCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool fixed = isFixedCell(index.row(), index.column());
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QRect cell = option.rect.adjusted(0, 0, -1, -1);  // less the lines on the right and bottom
        // Text keeps one pixel from the cell's edges.
        const QRect textRect = cell.adjusted(1, 1, -1, -1);
        const int flags = int(opt.displayAlignment) | Qt::TextWordWrap;

        painter->save();
        painter->setFont(opt.font);
        if (fixed) {
            painter->fillRect(cell, backgroundOf(opt, QColor::fromRgb(FixedCellRgb)));
            if (!opt.text.isEmpty()) {
                painter->setPen(Qt::white);
                painter->drawText(textRect.translated(1, 1), flags, opt.text);
                painter->setPen(opt.palette.color(colourGroup(opt), QPalette::ButtonText));
                painter->drawText(textRect, flags, opt.text);
            }
        } else {
            const bool selected = opt.state & QStyle::State_Selected;
            const QColor background = selected ? opt.palette.color(colourGroup(opt), QPalette::Highlight)
                                               : backgroundOf(opt, Qt::white);
            painter->fillRect(cell, background);
            if (!opt.text.isEmpty()) {
                painter->setPen(opt.palette.color(colourGroup(opt),
                                                  selected ? QPalette::HighlightedText : QPalette::Text));
                painter->drawText(textRect, flags, opt.text);
            }
            if (opt.state & QStyle::State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(opt);
                focus.rect = cell;
                focus.backgroundColor = background;
                const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
                style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
            }
        }

        painter->setPen(fixed ? FixedGridLineColour : ValueGridLineColour);
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

private:
    static QPalette::ColorGroup colourGroup(const QStyleOptionViewItem &opt)
    {
        if (!(opt.state & QStyle::State_Enabled))
            return QPalette::Disabled;
        return (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    }

    static QColor backgroundOf(const QStyleOptionViewItem &opt, const QColor &fallback)
    {
        return opt.backgroundBrush.style() == Qt::NoBrush ? fallback : opt.backgroundBrush.color();
    }
};

} // namespace

ComparisonGrid::ComparisonGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setObjectName(QStringLiteral("Grid"));  // not translated: the control's ID
    setAccessibleDescriptionFor(this, QString());
    setAccessibleName(tr("Size comparison"));

    setFont(designFont(arial(), 12));
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, SelectionColour);
    pal.setColor(QPalette::Base, OutsideCellsColour);  // the viewport around the cells
    setPalette(pal);

    // The headers are cells of the table itself, so Qt's header views stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setCornerButtonEnabled(false);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);

    setShowGrid(false);  // the delegate draws the lines
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);  // Tab moves on to the next control
    setAutoScroll(false);
    setWordWrap(true);

    verticalHeader()->setDefaultSectionSize(ValueRowHeight);
    // Sized once its headers are hidden: the hidden headers measure no sections.
    setRowCount(GridRowCount);
    setColumnCount(GridColumnCount);
    createCells();
}

void ComparisonGrid::createCells()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (item(row, column))
                continue;
            auto *cell = new QTableWidgetItem;
            cell->setFont(designFont(arial(), 12));
            if (isFixedCell(row, column)) {
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setBackground(QColor::fromRgb(FixedCellRgb));
            } else {
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                cell->setBackground(QColor::fromRgb(cellRgb(CellBackground::White)));
            }
            setItem(row, column, cell);
        }
    }
}

void ComparisonGrid::SetUpGrid()
{
    const QFont headerFont = designFont(arial(), 9, true);

    setRowCount(GridRowCount);
    createCells();

    for (int column = 0; column < columnCount() && column < GridColumnCount; ++column)
        setColumnWidth(column, twipsToPixels(ColumnWidthTwips[column]));
    setRowHeight(0, twipsToPixels(HeaderRowHeightTwips));
    for (int row = 1; row < rowCount(); ++row)
        setRowHeight(row, ValueRowHeight);

    for (int row = 0; row < rowCount(); ++row)
        item(row, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int column = 1; column < columnCount(); ++column) {
        for (int row = 0; row < rowCount(); ++row)
            item(row, column)->setTextAlignment(Qt::AlignCenter);
        item(0, column)->setFont(headerFont);
    }
    for (int row = 0; row < rowCount(); ++row)
        item(row, 0)->setFont(headerFont);
    setWordWrap(true);

    for (int column = 1; column < columnCount(); ++column)
        item(0, column)->setText(gridColumnHeader(column));
    for (int row = 1; row < rowCount(); ++row)
        item(row, 0)->setText(gridRowTitle(row));

    for (int row = 1; row < GridRowCount; ++row) {
        for (int column = 1; column < GridColumnCount; ++column) {
            if (isPermanentlyGreyCell(row, column))
                item(row, column)->setBackground(QColor::fromRgb(cellRgb(CellBackground::Grey)));
        }
    }
}

void ComparisonGrid::UpdateGrid(const TireDimensions &oldTire, const TireDimensions &newTire,
                                bool oldFLT, bool newFLT, UnitSystem units)
{
    const GridContents contents = computeGridCells(oldTire, newTire, oldFLT, newFLT, units);
    for (int row = 1; row < GridRowCount; ++row) {
        for (int column = 1; column < GridColumnCount; ++column) {
            if (isPermanentlyGreyCell(row, column))
                continue;
            QTableWidgetItem *cell = item(row, column);
            const GridCell &value = contents.at(row, column);
            cell->setText(value.text);
            if (value.backgroundSet)
                cell->setBackground(QColor::fromRgb(cellRgb(value.background)));
        }
    }
}

QSize ComparisonGrid::sizeHint() const
{
    return twipsRect(0, 0, 6195, 2145).size();
}

QSize ComparisonGrid::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace Rimwise
