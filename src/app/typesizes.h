// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace Rimwise {

class Form1;

// Sizes typed by name, as the command line reads them: the original and,
// optionally, the new size, each with its reading beside it as the user types
// (what the name is read as, or why the window cannot take it). OK stays
// disabled until the original reads and the new field is empty or reads; then
// it sets the main window as its lists and lamps would, original first, and
// gives the details window the load and speed ratings a name carries.
class TypeSizes : public QDialog
{
    Q_OBJECT
public:
    explicit TypeSizes(Form1 *form);

    // Opens the dialog (window-modal) with these texts in the fields; the focus
    // goes to the new field when the original reads, else to the original.
    void openWith(const QString &original, const QString &replacement);

    QLineEdit *originalEdit() const { return m_originalEdit; }
    QLineEdit *newEdit() const { return m_newEdit; }
    QLabel *originalReading() const { return m_originalReading; }
    QLabel *newReading() const { return m_newReading; }
    QDialogButtonBox *buttons() const { return m_buttons; }

private:
    void updateReadings();
    void apply();

    Form1 *m_form;
    QLineEdit *m_originalEdit = nullptr;
    QLineEdit *m_newEdit = nullptr;
    QLabel *m_originalReading = nullptr;
    QLabel *m_newReading = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace Rimwise
