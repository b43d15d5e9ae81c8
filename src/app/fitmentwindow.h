// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "besidewindow.h"

#include "fitment/fitment.h"
#include "sizes/tiresize.h"

#include <QDialog>
#include <QPoint>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace Rimwise {

class Form1;
class FitmentPicture;

// The wheels-and-fitment window: for the main window's pair, each tire's wheel
// (rim width, offset, or the backspacing instead of the offset), whether the
// rim width suits the tire, where the sidewalls lie from the hub mounting face
// and how they move, as a table and as a picture of both assemblies. Every
// figure and text comes from the core (fitment/, report/fitmentreport.h).
//
// The wheels are the comparison's (ComparisonState): the window writes them
// through the main window and shows them. A field that cannot be read (empty,
// not a number, out of its range) says the field's range and leaves that
// side's figures blank; the comparison keeps the side's last wheel.
//
// Modeless and owned by the main window, like the details window: it follows
// the main window's pair after every refresh cycle, opens beside the main
// window (or where the user last left it), and hides on Escape, Close or the
// title bar; its entries stay for the run.
class FitmentWindow : public BesideWindow
{
    Q_OBJECT
public:
    explicit FitmentWindow(Form1 *form);
    ~FitmentWindow() override;

protected:
    void refresh() override;
    void sizeForFirstShowing(const QSize &decoration) override;

private:
    struct SideFields
    {
        QLineEdit *width = nullptr;
        QLineEdit *offset = nullptr;
        QLineEdit *backspacing = nullptr;
        QLabel *message = nullptr;
        bool backspacingUnread = false;  // the backspacing typed last cannot be read
        WheelEntry shown;                // the comparison's wheel the fields last stood for
    };
    SideFields &fields(Side side) { return side == Side::Original ? m_original : m_new; }
    void buildFields(Side side, const char *widthName, const char *offsetName, const char *backspacingName,
                     const char *messageName);
    void widthEdited(Side side);
    void offsetEdited(Side side);
    void backspacingEdited(Side side);
    // The side's wheel as its fields read; nothing when a field cannot be read.
    std::optional<WheelEntry> fieldEntry(Side side);
    // The fields show the comparison's wheel (unless they hold one the user is typing).
    void showEntry(Side side);
    void showMessage(Side side);
    void storeEntry(Side side);
    // The texts that change with the units: the backspacing's header and
    // descriptions, and the table's column widths.
    void showUnits(UnitSystem units);
    // Column widths that hold the widest texts the table shows in these units.
    void sizeColumns(UnitSystem units);

    UnitSystem m_units = UnitSystem::Imperial;
    QLabel *m_backspacingHeader = nullptr;
    QLabel *m_pair = nullptr;
    SideFields m_original;
    SideFields m_new;
    QTableWidget *m_table = nullptr;
    QLabel *m_notes = nullptr;
    FitmentPicture *m_picture = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace Rimwise
