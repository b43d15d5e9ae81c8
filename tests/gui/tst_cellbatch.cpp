// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a table's cells in one batch: the items take the texts, and the views
// hear of the change once, for the block of cells that changed.

#include "cellbatch.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace Rimwise;

namespace {

void fill(QTableWidget &table, const QString &text)
{
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setItem(r, c, new QTableWidgetItem(text));
}

} // namespace

class TestCellBatch : public QObject
{
    Q_OBJECT

private slots:
    void oneChangeForTheCellsThatChanged()
    {
        QTableWidget table(5, 4);
        fill(table, QStringLiteral("x"));
        QSignalSpy changes(table.model(), &QAbstractItemModel::dataChanged);
        {
            CellBatch batch(&table);
            batch.set(1, 2, QStringLiteral("a"));
            batch.set(3, 1, QStringLiteral("b"));
            batch.set(4, 3, QStringLiteral("x"));  // as it was: not a change
            QCOMPARE(changes.count(), 0);
            QCOMPARE(table.item(1, 2)->text(), QStringLiteral("a"));
        }
        QCOMPARE(changes.count(), 1);
        const QModelIndex topLeft = changes.at(0).at(0).toModelIndex();
        const QModelIndex bottomRight = changes.at(0).at(1).toModelIndex();
        QCOMPARE(topLeft.row(), 1);
        QCOMPARE(topLeft.column(), 1);
        QCOMPARE(bottomRight.row(), 3);
        QCOMPARE(bottomRight.column(), 2);
        QCOMPARE(table.item(3, 1)->text(), QStringLiteral("b"));
        QCOMPARE(table.model()->index(3, 1).data().toString(), QStringLiteral("b"));
    }

    void nothingChangedSaysNothing()
    {
        QTableWidget table(2, 2);
        fill(table, QStringLiteral("same"));
        QSignalSpy changes(table.model(), &QAbstractItemModel::dataChanged);
        {
            CellBatch batch(&table);
            batch.set(0, 0, QStringLiteral("same"));
            batch.set(1, 1, QStringLiteral("same"));
        }
        QCOMPARE(changes.count(), 0);
    }

    // A cell changed in another way while the batch holds is part of the block,
    // and the model's signals are back afterwards.
    void otherChangesJoinTheBlock()
    {
        QTableWidget table(3, 3);
        fill(table, QString());
        QSignalSpy changes(table.model(), &QAbstractItemModel::dataChanged);
        {
            CellBatch batch(&table);
            table.item(2, 2)->setData(Qt::UserRole, 7);
            batch.changed(2, 2);
            batch.set(0, 1, QStringLiteral("t"));
        }
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex(), table.model()->index(0, 1));
        QCOMPARE(changes.at(0).at(1).toModelIndex(), table.model()->index(2, 2));
        table.item(0, 0)->setText(QStringLiteral("after"));
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_MAIN(TestCellBatch)
#include "tst_cellbatch.moc"
