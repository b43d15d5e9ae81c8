// SPDX-License-Identifier: GPL-3.0-or-later
#include "besidewindow.h"

#include "form1.h"

#include <QScreen>

namespace Rimwise {

BesideWindow::BesideWindow(Form1 *form)
    : QDialog(nullptr, Qt::Window),
      m_form(form)
{
}

void BesideWindow::showBeside()
{
    if (!isVisible()) {
        // Not shown yet, the window may have no frame: take the main window's.
        const QSize frame = decoration();
        if (!m_sized) {
            // The first size follows the contents, brought up to date first;
            // later showings bring them up to date as the window shows.
            if (m_stale)
                refresh();
            m_sized = true;
            sizeForFirstShowing(frame);
        }
        m_placedAt = m_form->placeWindow(size() + frame, m_userPosition);
        move(*m_placedAt);
        show();
    }
    raise();
    activateWindow();
}

void BesideWindow::reject()
{
    hide();
}

void BesideWindow::followMainWindow()
{
    m_stale = true;
    if (isVisible())
        refresh();
}

void BesideWindow::sizeForFirstShowing(const QSize &)
{
}

QSize BesideWindow::availableRoom() const
{
    const QScreen *screen = m_form->screen();
    return screen ? screen->availableGeometry().size() : m_form->frameGeometry().size();
}

void BesideWindow::showEvent(QShowEvent *event)
{
    if (m_stale)
        refresh();
    QDialog::showEvent(event);
}

void BesideWindow::hideEvent(QHideEvent *event)
{
    // Moved since it was placed, it was put there by the user.
    if (m_placedAt && pos() != *m_placedAt)
        m_userPosition = pos();
    QDialog::hideEvent(event);
}

QSize BesideWindow::decoration() const
{
    return frameGeometry().size() == size() ? m_form->frameGeometry().size() - m_form->size()
                                            : frameGeometry().size() - size();
}

} // namespace Rimwise
