// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <optional>

namespace Rimwise {

class Form1;

// A window that stands beside the main one and follows its comparison: shown
// beside the main window, as the main window places it, until the user moves
// it, and then, for the run, where the user left it; hidden rather than
// closed; and brought up to date with the main window as it shows.
class BesideWindow : public QDialog
{
    Q_OBJECT
public:
    // Shows the window beside the main window (where the screen has room) when it
    // is hidden, and brings it to the front.
    void showBeside();

    // Escape, Close and the title bar's close: the window hides. It has no result
    // to give, and QDialog::done (which Qt 6.4 runs for this) leaves some memory
    // behind at every closing, about 180 bytes measured.
    void reject() override;

    // The main window's comparison has changed: the figures follow now when the
    // window is shown, else as it next shows.
    void followMainWindow();

protected:
    explicit BesideWindow(Form1 *form);

    // Brings the figures up to date with the main window. It is called as the
    // window shows while they are behind, and at once when the main window
    // changes while the window is shown. A window that finds out by itself what
    // has changed never says it is up to date, and is asked at every showing.
    virtual void refresh() = 0;
    // For refresh(): the figures are the main window's again.
    void upToDate() { m_stale = false; }

    // Gives the window its size the first time it shows; `decoration` is what
    // the window manager adds around it. From then on it keeps its size.
    virtual void sizeForFirstShowing(const QSize &decoration);
    // The room on the main window's screen (its frame's size without a screen).
    QSize availableRoom() const;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    Form1 *const m_form;

private:
    // What the window manager adds around the window: the window's own frame
    // once it has one, else the main window's.
    QSize decoration() const;

    bool m_stale = true;
    bool m_sized = false;
    std::optional<QPoint> m_placedAt;
    std::optional<QPoint> m_userPosition;
};

} // namespace Rimwise
