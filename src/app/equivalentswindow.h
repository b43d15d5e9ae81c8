#pragma once

#include "road/equivalents.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableView;

namespace Rimwise {

class EquivalentsModel;
class EquivalentsSortModel;
class Form1;

// The equivalent-size finder: every size whose overall diameter lies close to
// the main window's original, filtered by rim, kind and section width, in a
// table sortable by any column. It follows the original: after each refresh
// cycle of the main window it searches again, but only when the original has
// changed, so steps of the new size cost nothing here; while hidden it does not
// search at all. Enter or a double-click on a row makes that size the main
// window's new size. Modeless; Escape closes it.
class EquivalentsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit EquivalentsWindow(Form1 *form);
    ~EquivalentsWindow() override;

    // The search's filter as the controls set it.
    EquivalentsFilter filter() const;

    EquivalentsModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void followOriginal();
    void search();
    void chooseRow(const QModelIndex &index);
    void setColumnWidths();

    Form1 *m_form;
    // The original the rows were found for, without what does not change them.
    std::optional<TireSize> m_searchedFor;
    EquivalentsModel *m_model = nullptr;
    EquivalentsSortModel *m_sorted = nullptr;
    QLabel *m_original = nullptr;
    QDoubleSpinBox *m_within = nullptr;
    QComboBox *m_rim = nullptr;
    QComboBox *m_kind = nullptr;
    QComboBox *m_width = nullptr;
    QLabel *m_count = nullptr;
    QTableView *m_table = nullptr;
};

} // namespace Rimwise
