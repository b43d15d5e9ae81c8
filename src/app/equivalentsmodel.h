// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "road/equivalents.h"
#include "table/gridcells.h"
#include "units.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>

namespace Rimwise {

// The rows of the equivalent-size finder: the sizes the core search found, in
// its order, each with its figures beside the original. The texts are the
// display; SortRole carries the numbers the columns sort by, RankRole the
// search's own order. Only the change cell is marked, in the main table's
// colours, beyond 3 % and 5 %.
class EquivalentsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        SizeColumn,
        DiameterColumn,
        ChangeColumn,
        SectionWidthColumn,
        WidthChangeColumn,
        SidewallColumn,
        SpeedColumn,
        ColumnCount
    };
    enum Role {
        SortRole = Qt::UserRole,
        RankRole,
    };

    explicit EquivalentsModel(QObject *parent = nullptr);

    // How lengths and speeds are shown: inches and mph first (the default), or
    // millimetres and km/h (the speed column then at an indicated 100 km/h).
    void setUnits(UnitSystem units);
    UnitSystem units() const { return m_units; }

    // Replaces every row with the search's result for an original of the given
    // dimensions (those of the search: a traction original with its allowance).
    void setRows(const QList<EquivalentSize> &rows, const TireDimensions &original);

    const QList<EquivalentSize> &rows() const { return m_rows; }
    const EquivalentSize &row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The number a row sorts by in a column other than the size's: nothing for
    // an empty figure.
    static std::optional<double> sortNumber(const EquivalentSize &size, int column);

private:
    QString text(const EquivalentSize &size, int column) const;
    QString spokenText(const EquivalentSize &size, int column) const;
    // The change cell's mark: the main table's colour for this change of diameter.
    CellBackground changeMark(const EquivalentSize &size) const;
    static QString spokenPercent(double percent);
    // A length read aloud in the units' own unit.
    QString spokenLength(double mm) const;

    QList<EquivalentSize> m_rows;
    TireDimensions m_original;
    UnitSystem m_units = UnitSystem::Imperial;
};

// Sorts the finder's rows by any column, as SortRole gives it (read straight
// from the rows: a sort compares thousands of pairs). The change column sorts by
// the size of the change either way, closest first, which is the search's own
// order; sizes that tie keep that order whichever way a column is sorted, and
// an empty figure (a flotation size's sidewall) comes last.
class EquivalentsSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit EquivalentsSortModel(QObject *parent = nullptr);

    // The change column's ascending order is the source's own: its rows are
    // then shown as they stand, without comparing any.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace Rimwise
