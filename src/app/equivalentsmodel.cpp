// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalentsmodel.h"

#include "table/gridcells.h"
#include "table/numberformat.h"

#include <QColor>

#include <cmath>

namespace Rimwise {

namespace {

// Turns the sizes a search found into table cells: shown text, text read aloud, colours, tooltips
// and sort values. The cells are worked out from the stored rows whenever a view asks, so changing
// the units or the rows needs a model reset and nothing else. The rows are never rearranged here,
// which lets a row's number serve as its rank. The sorting proxy does the ordering, taking its
// numbers from the same static function that answers the sort role and falling back on the source
// row when two are equal.
QString percentText(double percent)
{
    return formatNumber(percent, finePercentChangePattern()) + QLatin1Char('%');
}

// The actual speed while the speedometer shows 100 km/h, in km/h: the speed
// scales with the indicated one.
double kmhAt100(const EquivalentSize &size)
{
    // Dividing by 60 leaves the ratio of actual to indicated speed, which is the same in any unit,
    // so a figure in mph yields km/h with no conversion. 58.2 at 60 gives 0.97, hence 97 km/h at
    // 100.
    return size.speedAt60 / 60 * 100;
}

} // namespace

// A percent change read aloud: "plus 2.75 percent".
QString EquivalentsModel::spokenPercent(double percent)
{
    const QString number = formatNumber(percent, finePercentChangePattern());
    // The sign is read from the formatted text, not from the number, so the words agree with the
    // digits: "+2.75" loses its first character and becomes "plus 2.75 percent". A figure
    // formatted without a sign reaches the last return.
    if (number.startsWith(QLatin1Char('+')))
        return tr("plus %1 percent").arg(number.mid(1));
    if (number.startsWith(QLatin1Char('-')))
        return tr("minus %1 percent").arg(number.mid(1));
    return tr("%1 percent").arg(number);
}

QString EquivalentsModel::spokenLength(double mm) const
{
    if (m_units != UnitSystem::Metric)
        return tr("%1 inches").arg(inchNumber(mm));
    return tr("%1 millimetres").arg(groupedNumber(mm));
}

EquivalentsModel::EquivalentsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void EquivalentsModel::setUnits(UnitSystem units)
{
    // A reset makes views drop their selection and current cell, so asking for the units already
    // in use must not cause one.
    if (units == m_units)
        return;
    beginResetModel();
    m_units = units;
    endResetModel();
}

// The rows and the original change inside one reset because changeMark() measures each row against
// m_original. A view that read new rows beside the old original would show wrong marks.
void EquivalentsModel::setRows(const QList<EquivalentSize> &rows, const TireDimensions &original)
{
    beginResetModel();
    m_rows = rows;
    m_original = original;
    endResetModel();
}

int EquivalentsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EquivalentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString EquivalentsModel::text(const EquivalentSize &size, int column) const
{
    switch (column) {
    case SizeColumn:
        return size.name;
    case DiameterColumn:
        return bothLengths(size.tire.Diameter, m_units);
    case ChangeColumn:
        return percentText(size.changePercent);
    case SectionWidthColumn:
        return m_units == UnitSystem::Metric ? lengthText(size.tire.SectionWidth, m_units)
                                             : inches(size.tire.SectionWidth);
    case WidthChangeColumn:
        return percentText(size.widthChangePercent);
    case SidewallColumn:
        // A flotation size is listed by its overall diameter and width only.
        if (size.size.isFlotation())
            return QString();
        return m_units == UnitSystem::Metric ? lengthText(size.tire.SectionHeight, m_units)
                                             : inches(size.tire.SectionHeight);
    case SpeedColumn:
        if (m_units == UnitSystem::Metric)
            return oneDecimal(kmhAt100(size)) + QStringLiteral(" km/h");
        return oneDecimal(size.speedAt60) + QStringLiteral(" mph");
    }
    return QString();
}

CellBackground EquivalentsModel::changeMark(const EquivalentSize &size) const
{
    // Works from the two diameters, not from changePercent, so m_original has to be the original
    // these rows were searched for.
    return diameterChangeBackground(percentChange(m_original.Diameter, size.tire.Diameter));
}

QString EquivalentsModel::spokenText(const EquivalentSize &size, int column) const
{
    switch (column) {
    case DiameterColumn: {
        const QString inchesText = tr("%1 inches").arg(inchNumber(size.tire.Diameter));
        const QString mm = tr("%1 millimetres").arg(formatNumber(size.tire.Diameter, QStringLiteral("0")));
        // Both units are spoken in either mode, the chosen one first, with the millimetres rounded
        // to a whole number.
        return m_units == UnitSystem::Metric ? mm + QStringLiteral(", ") + inchesText
                                             : inchesText + QStringLiteral(", ") + mm;
    }
    case ChangeColumn:
        // A listener can't see the cell's colour, so the limit it stands for is put into words.
        switch (changeMark(size)) {
        case CellBackground::Yellow: return spokenPercent(size.changePercent) + tr(", more than 3 percent");
        case CellBackground::LightRed: return spokenPercent(size.changePercent) + tr(", more than 5 percent");
        default: return spokenPercent(size.changePercent);
        }
    case SectionWidthColumn:
        return spokenLength(size.tire.SectionWidth);
    case WidthChangeColumn:
        return spokenPercent(size.widthChangePercent);
    case SidewallColumn:
        // The shown cell is blank for a flotation size; read aloud, it gives the reason instead of
        // silence.
        return size.size.isFlotation() ? tr("not given for a flotation size") : spokenLength(size.tire.SectionHeight);
    case SpeedColumn:
        if (m_units == UnitSystem::Metric)
            return tr("%1 kilometres per hour").arg(oneDecimal(kmhAt100(size)));
        return tr("%1 miles per hour").arg(oneDecimal(size.speedAt60));
    default:
        return text(size, column);
    }
}

// Sorts on millimetres and on the speed at 60 whatever units are shown, so switching units doesn't
// reorder the rows.
std::optional<double> EquivalentsModel::sortNumber(const EquivalentSize &size, int column)
{
    switch (column) {
    case DiameterColumn:
        return size.tire.Diameter;
    case ChangeColumn:
        // The sign is dropped here, so -1.2 comes before +2.0. The width change below keeps its
        // sign, so there -4 comes before +1.
        return std::abs(size.changePercent);
    case SectionWidthColumn:
        return size.tire.SectionWidth;
    case WidthChangeColumn:
        return size.widthChangePercent;
    case SidewallColumn:
        if (size.size.isFlotation())
            return std::nullopt;
        return size.tire.SectionHeight;
    // 58.16 and 58.24 become 581.6 and 582.4, both round to 582 and give 58.2, a tie.
    case SpeedColumn:
        // As shown, to a tenth: speeds that look the same keep the search's order.
        return std::round(size.speedAt60 * 10) / 10;
    default:
        return std::nullopt;
    }
}

QVariant EquivalentsModel::data(const QModelIndex &index, int role) const
{
    // isValid() already excludes negative rows and columns, so only the upper ends need testing
    // before at().
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return QVariant();
    const EquivalentSize &size = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(size, index.column());
    case Qt::AccessibleTextRole:
        return spokenText(size, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == SizeColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::ToolTipRole: {
        // The change cell is marked as the main table marks this change of
        // diameter; the rest of the row stays as the style draws it.
        if (index.column() != ChangeColumn)
            return QVariant();
        const CellBackground mark = changeMark(size);
        // An empty value leaves the view to its own colours and shows no tooltip.
        if (mark == CellBackground::White)
            return QVariant();
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);  // readable on the mark under any colour scheme
        if (role == Qt::ToolTipRole)
            return mark == CellBackground::LightRed ? tr("More than 5 % from the original's diameter")
                                                    : tr("More than 3 % from the original's diameter");
        return QColor::fromRgb(cellRgb(mark));
    }
    case SortRole: {
        if (index.column() == SizeColumn)
            return size.name;
        const std::optional<double> number = sortNumber(size, index.column());
        return number ? QVariant(*number) : QVariant();
    }
    case RankRole:
        return index.row();
    default:
        return QVariant();
    }
}

QVariant EquivalentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the rows.
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);  // whatever the style's habit
    if (role == Qt::DisplayRole) {
        switch (section) {
        case SizeColumn: return tr("Size");
        case DiameterColumn: return tr("Diameter");
        case ChangeColumn: return tr("Change");
        // On two lines, so that every column fits in the window.
        case SectionWidthColumn: return tr("Section\nwidth");
        case WidthChangeColumn: return tr("Width\nchange");
        //: the sidewall's height
        case SidewallColumn: return tr("Sidewall");
        case SpeedColumn: return m_units == UnitSystem::Metric ? tr("At 100 km/h") : tr("At 60 mph");
        }
    } else if (role == Qt::ToolTipRole) {
        const bool metric = m_units == UnitSystem::Metric;
        switch (section) {
        case SizeColumn: return tr("The size, as the window's lists name it");
        case DiameterColumn:
            return metric ? tr("Overall diameter, millimetres and inches") : tr("Overall diameter, inches and millimetres");
        case ChangeColumn:
            return tr("Change of overall diameter from the original, marked beyond 3 % and 5 % as in the "
                      "main window's table; sorts closest first");
        case SectionWidthColumn: return metric ? tr("Section width, millimetres") : tr("Section width, inches");
        case WidthChangeColumn: return tr("Change of section width from the original");
        case SidewallColumn:
            return metric ? tr("Sidewall height, millimetres; not given for flotation sizes")
                          : tr("Sidewall height, inches; not given for flotation sizes");
        case SpeedColumn:
            return metric ? tr("The actual speed while the speedometer shows 100 km/h, to a tenth")
                          : tr("The actual speed while the speedometer shows 60 mph, to a tenth");
        }
    }
    return QVariant();
}

EquivalentsSortModel::EquivalentsSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(EquivalentsModel::SortRole);
}

void EquivalentsSortModel::sort(int column, Qt::SortOrder order)
{
    // Column -1 makes the proxy restore the source's order, and sortColumn() then reports -1 as
    // well. This holds only while setRows() is given rows closest first. The descending order
    // still goes through lessThan().
    if (column == EquivalentsModel::ChangeColumn && order == Qt::AscendingOrder)
        column = -1;
    QSortFilterProxyModel::sort(column, order);
}

bool EquivalentsSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto *rows = qobject_cast<const EquivalentsModel *>(sourceModel());
    if (!rows)
        return QSortFilterProxyModel::lessThan(left, right);
    // A descending sort asks lessThan(right, left): the answers for an empty
    // figure and for a tie turn with the order, so both stay where they are.
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    const EquivalentSize &a = rows->row(left.row());
    const EquivalentSize &b = rows->row(right.row());
    if (left.column() == EquivalentsModel::SizeColumn) {
        // Compares character by character, not by numeric value: a name starting "205" comes
        // before one starting "31".
        const int order = QString::compare(a.name, b.name);
        if (order != 0)
            return order < 0;
    } else {
        const std::optional<double> x = EquivalentsModel::sortNumber(a, left.column());
        const std::optional<double> y = EquivalentsModel::sortNumber(b, left.column());
        // Ascending, a left row with a figure beats an empty one. Descending, the proxy passes the
        // empty row as left; false equals false gives true, so the row with the figure again comes
        // first.
        if (x.has_value() != y.has_value())
            return x.has_value() == ascending;
        // Past the test above, both figures exist or neither does, so checking x covers y. Two
        // empty ones go on to the row order: descending, rows 2 and 5 are asked as (5, 2), 5 > 2
        // holds, and row 2 stays ahead.
        if (x && *x != *y)
            return *x < *y;
    }
    // The source's rows are in the search's order.
    return ascending ? left.row() < right.row() : left.row() > right.row();
}

} // namespace Rimwise
