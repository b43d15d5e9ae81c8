// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "besidewindow.h"

#include "road/equivalents.h"

#include <QDialog>
#include <QPoint>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableView;

namespace Rimwise {

class EquivalentsModel;
class EquivalentsSortModel;
class Form1;

// The equivalent-size finder: every size whose overall diameter lies close to
// the main window's original, filtered by the change of diameter and its
// direction, the change of section width, the section width beside the
// original's, the rim, the kind and whether sizes no maker lists are included, in a table sortable by any column; over an
// empty table, which filter to loosen. It follows the original: after each
// refresh cycle of the main window it searches again, but only when the
// original has changed (and then from the usual filters), so steps of the new
// size cost nothing here; while hidden it does not search at all. Enter or a
// double-click on a row makes that size the main window's new size; Ctrl+Enter
// or the row's menu adds it to the candidates.
//
// A window of its own with no parent widget, which the main window can be
// raised above; the main window owns it. It opens beside the main window, or
// where it covers least of its table and instruments, and once the user has
// moved it, where the user left it. Escape closes it.
class EquivalentsWindow : public BesideWindow
{
    Q_OBJECT
public:
    explicit EquivalentsWindow(Form1 *form);
    ~EquivalentsWindow() override;

    // The filters' settings for each new original.
    static constexpr double DefaultWithin = 3;
    static constexpr int DefaultWidthWithin = 10;

    // The search's filter as the controls set it.
    EquivalentsFilter filter() const;

    EquivalentsModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Searches again when the original has changed in what decides the rows.
    void refresh() override;

private:
    void resetFilters();
    void search();
    void chooseRow(const QModelIndex &index);
    // Adds the row's size to the candidates window's list.
    void addToCandidates(const QModelIndex &index);
    void setColumnWidths();

    // The original the rows were found for, without what does not change them.
    std::optional<TireSize> m_searchedFor;
    EquivalentsModel *m_model = nullptr;
    EquivalentsSortModel *m_sorted = nullptr;
    QLabel *m_original = nullptr;
    QDoubleSpinBox *m_within = nullptr;
    QComboBox *m_diameter = nullptr;
    QComboBox *m_widthChange = nullptr;
    QComboBox *m_rim = nullptr;
    QComboBox *m_kind = nullptr;
    QComboBox *m_width = nullptr;
    QCheckBox *m_allSizes = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_hint = nullptr;
    QTableView *m_table = nullptr;
};

} // namespace Rimwise
