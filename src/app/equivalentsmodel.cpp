// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalentsmodel.h"

#include "table/gridcells.h"
#include "table/numberformat.h"

#include <QColor>

#include <cmath>

namespace Rimwise {

namespace {

QString percentText(double percent)
{
    return formatNumber(percent, finePercentChangePattern()) + QLatin1Char('%');
}

// A percent change read aloud: "plus 2.75 percent".
QString spokenPercent(double percent)
{
    const QString number = formatNumber(percent, finePercentChangePattern());
    if (number.startsWith(QLatin1Char('+')))
        return QStringLiteral("plus ") + number.mid(1) + QStringLiteral(" percent");
    if (number.startsWith(QLatin1Char('-')))
        return QStringLiteral("minus ") + number.mid(1) + QStringLiteral(" percent");
    return number + QStringLiteral(" percent");
}

QString spokenInches(double mm)
{
    return inchNumber(mm) + QStringLiteral(" inches");
}

} // namespace

EquivalentsModel::EquivalentsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void EquivalentsModel::setRows(const QList<EquivalentSize> &rows, const TireDimensions &original)
{
    beginResetModel();
    m_rows = rows;
    m_original = original;
    endResetModel();
}

int EquivalentsModel::rowCount(const QModelIndex &parent) const
{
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
        return inchesAndMillimetres(size.tire.Diameter);
    case ChangeColumn:
        return percentText(size.changePercent);
    case SectionWidthColumn:
        return inches(size.tire.SectionWidth);
    case WidthChangeColumn:
        return percentText(size.widthChangePercent);
    case SidewallColumn:
        // A flotation size is listed by its overall diameter and width only.
        return size.size.isFlotation() ? QString() : inches(size.tire.SectionHeight);
    case SpeedColumn:
        return oneDecimal(size.speedAt60) + QStringLiteral(" mph");
    }
    return QString();
}

CellBackground EquivalentsModel::changeMark(const EquivalentSize &size) const
{
    return diameterChangeBackground(percentChange(m_original.Diameter, size.tire.Diameter));
}

QString EquivalentsModel::spokenText(const EquivalentSize &size, int column) const
{
    switch (column) {
    case DiameterColumn:
        return spokenInches(size.tire.Diameter) + QStringLiteral(", ")
            + formatNumber(size.tire.Diameter, QStringLiteral("0")) + QStringLiteral(" millimetres");
    case ChangeColumn:
        switch (changeMark(size)) {
        case CellBackground::Yellow: return spokenPercent(size.changePercent) + QStringLiteral(", more than 3 percent");
        case CellBackground::LightRed: return spokenPercent(size.changePercent) + QStringLiteral(", more than 5 percent");
        default: return spokenPercent(size.changePercent);
        }
    case SectionWidthColumn:
        return spokenInches(size.tire.SectionWidth);
    case WidthChangeColumn:
        return spokenPercent(size.widthChangePercent);
    case SidewallColumn:
        return size.size.isFlotation() ? QStringLiteral("not given for a flotation size")
                                       : spokenInches(size.tire.SectionHeight);
    case SpeedColumn:
        return oneDecimal(size.speedAt60) + QStringLiteral(" miles per hour");
    default:
        return text(size, column);
    }
}

std::optional<double> EquivalentsModel::sortNumber(const EquivalentSize &size, int column)
{
    switch (column) {
    case DiameterColumn:
        return size.tire.Diameter;
    case ChangeColumn:
        return std::abs(size.changePercent);
    case SectionWidthColumn:
        return size.tire.SectionWidth;
    case WidthChangeColumn:
        return size.widthChangePercent;
    case SidewallColumn:
        if (size.size.isFlotation())
            return std::nullopt;
        return size.tire.SectionHeight;
    case SpeedColumn:
        // As shown, to a tenth: speeds that look the same keep the search's order.
        return std::round(size.speedAt60 * 10) / 10;
    default:
        return std::nullopt;
    }
}

QVariant EquivalentsModel::data(const QModelIndex &index, int role) const
{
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
        if (mark == CellBackground::White)
            return QVariant();
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);  // readable on the mark under any colour scheme
        if (role == Qt::ToolTipRole)
            return mark == CellBackground::LightRed ? QStringLiteral("More than 5 % from the original's diameter")
                                                    : QStringLiteral("More than 3 % from the original's diameter");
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
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);  // whatever the style's habit
    if (role == Qt::DisplayRole) {
        switch (section) {
        case SizeColumn: return QStringLiteral("Size");
        case DiameterColumn: return QStringLiteral("Diameter");
        case ChangeColumn: return QStringLiteral("Change");
        // On two lines, so that every column fits in the window.
        case SectionWidthColumn: return QStringLiteral("Section\nwidth");
        case WidthChangeColumn: return QStringLiteral("Width\nchange");
        case SidewallColumn: return QStringLiteral("Sidewall");
        case SpeedColumn: return QStringLiteral("At 60 mph");
        }
    } else if (role == Qt::ToolTipRole) {
        switch (section) {
        case SizeColumn: return QStringLiteral("The size, as the window's lists name it");
        case DiameterColumn: return QStringLiteral("Overall diameter, inches and millimetres");
        case ChangeColumn:
            return QStringLiteral("Change of overall diameter from the original, marked beyond 3 % and 5 % as in the "
                                  "main window's table; sorts closest first");
        case SectionWidthColumn: return QStringLiteral("Section width, inches");
        case WidthChangeColumn: return QStringLiteral("Change of section width from the original");
        case SidewallColumn: return QStringLiteral("Sidewall height, inches; not given for flotation sizes");
        case SpeedColumn: return QStringLiteral("The actual speed while the speedometer shows 60 mph, to a tenth");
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
        const int order = QString::compare(a.name, b.name);
        if (order != 0)
            return order < 0;
    } else {
        const std::optional<double> x = EquivalentsModel::sortNumber(a, left.column());
        const std::optional<double> y = EquivalentsModel::sortNumber(b, left.column());
        if (x.has_value() != y.has_value())
            return x.has_value() == ascending;
        if (x && *x != *y)
            return *x < *y;
    }
    // The source's rows are in the search's order.
    return ascending ? left.row() < right.row() : left.row() > right.row();
}

} // namespace Rimwise
