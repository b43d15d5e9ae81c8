// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QString>
#include <QTableWidget>

#include <algorithm>

namespace Rimwise {

// Sets many cells of a table widget and tells its views of the change once,
// for the block of cells that changed, when it goes out of scope. Each item
// would otherwise report its own change, which is most of the cost of filling
// a table with new figures. Items must exist; an unchanged text changes nothing.
class CellBatch
{
public:
    explicit CellBatch(QTableWidget *table)
        : m_table(table),
          m_blocker(table->model())
    {
    }
    CellBatch(const CellBatch &) = delete;
    CellBatch &operator=(const CellBatch &) = delete;

    ~CellBatch()
    {
        m_blocker.unblock();
        if (m_top > m_bottom)
            return;
        QAbstractItemModel *model = m_table->model();
        emit model->dataChanged(model->index(m_top, m_left), model->index(m_bottom, m_right));
    }

    void set(int row, int column, const QString &text)
    {
        QTableWidgetItem *item = m_table->item(row, column);
        if (item->text() == text)
            return;
        item->setText(text);
        changed(row, column);
    }

    // A cell whose item was changed otherwise while the batch holds (its sort
    // value or background, say).
    void changed(int row, int column)
    {
        m_top = std::min(m_top, row);
        m_bottom = std::max(m_bottom, row);
        m_left = std::min(m_left, column);
        m_right = std::max(m_right, column);
    }

private:
    QTableWidget *m_table;
    QSignalBlocker m_blocker;
    int m_top = 1 << 30;
    int m_bottom = -1;
    int m_left = 1 << 30;
    int m_right = -1;
};

} // namespace Rimwise
