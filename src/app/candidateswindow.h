// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "besidewindow.h"

#include "report/candidatesreport.h"
#include "state/candidates.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace Rimwise {

class Form1;

// The sizes weighed for one vehicle, side by side: the main window's original on
// the first row, then up to eight candidates, each with its overall diameter,
// change, section width, actual speeds, engine speed at 65 mph and restoring
// ratio (with a final drive), and load and speed verdict (with service
// descriptions). Rows that pass every check are marked; any column sorts the
// table, the original staying on top. A candidate comes from the main window's
// new side (AddCandidateButton), from a finder row, or typed by name
// (CandidateEdit, Enter); Delete removes the current row, Enter or a
// double-click makes it the main window's new size. Ctrl+S saves the vehicle.
//
// A window of its own with no parent widget; the main window owns it. It
// follows the main window: after each refresh cycle it computes the table again
// while shown.
class CandidatesWindow : public BesideWindow
{
    Q_OBJECT
public:
    explicit CandidatesWindow(Form1 *form);
    ~CandidatesWindow() override;

    const CandidateList &candidates() const { return m_candidates; }
    QString vehicleName() const;
    QString note() const;
    // A vehicle's name, note and candidates, as a vehicle file keeps them.
    void setVehicle(const QString &name, const QString &note, const CandidateList &candidates);

    // Adds a candidate; a refusal (already there, list full) is shown in the
    // window's message line. True when added.
    bool addCandidate(const Candidate &candidate);
    // The main window's new size, with its service description when complete.
    void addNewSide();
    // The size typed in CandidateEdit; the field empties once it is added.
    void addTyped();
    // Removes the current row's candidate (the original's row stays).
    void removeCurrent();
    // Makes the candidate of the table row the main window's new size.
    void chooseRow(int row);

    QTableWidget *table() const { return m_table; }
    QLineEdit *candidateEdit() const { return m_edit; }
    QLabel *candidateReading() const { return m_reading; }
    QLabel *message() const { return m_message; }
    QLineEdit *nameEdit() const { return m_name; }
    QPlainTextEdit *noteEdit() const { return m_note; }
    QPushButton *addButton() const { return m_addNewSide; }

    // The index in candidates() of a table row's candidate; -1 for the
    // original's row or no row.
    int candidateIndex(int row) const;

protected:
    // Computes the table again when the comparison's original, ratings, final
    // drive or top gear have changed.
    void refresh() override;
    void sizeForFirstShowing(const QSize &decoration) override;

private:
    void fitColumns();
    void updateReading();
    void showMessage(const QString &text);

    CandidateList m_candidates;
    QTableWidget *m_table = nullptr;
    QLineEdit *m_edit = nullptr;
    QLabel *m_reading = nullptr;
    QLabel *m_message = nullptr;
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_note = nullptr;
    QPushButton *m_addNewSide = nullptr;
    QPushButton *m_addTyped = nullptr;
    // What the table was computed for.
    struct ShownFor
    {
        CandidatesInput input;
        CandidateList list;
    };
    std::optional<ShownFor> m_shownFor;
    // The columns shown, and the width of each column's widest text when the
    // columns were last fitted.
    QList<CandidateColumn> m_shownColumns;
    UnitSystem m_shownUnits = UnitSystem::Imperial;
    QList<int> m_columnTextWidths;
    // The widths of texts measured, in the table's font and in bold, for that font.
    QFont m_textWidthsFont;
    QHash<QString, int> m_textWidths[2];
};

} // namespace Rimwise
