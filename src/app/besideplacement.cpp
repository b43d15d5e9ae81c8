// SPDX-License-Identifier: GPL-3.0-or-later
#include "besideplacement.h"

#include "form1.h"

#include <QWidget>

namespace Rimwise {

QSize BesidePlacement::decoration(const QWidget &window, const QWidget &main)
{
    // Equal frame and client sizes mean the window manager has added no frame yet, so the main
    // window's difference stands in.
    return window.frameGeometry().size() == window.size() ? main.frameGeometry().size() - main.size()
                                                           : window.frameGeometry().size() - window.size();
}

void BesidePlacement::place(QWidget &window, const Form1 &form, const QSize &decoration)
{
    m_placedAt = form.placeWindow(window.size() + decoration, m_userPosition);
    window.move(*m_placedAt);
}

void BesidePlacement::remember(const QWidget &window)
{
    // Without an earlier place() there is no position to compare with, and nothing is remembered.
    if (m_placedAt && window.pos() != *m_placedAt)
        m_userPosition = window.pos();
}

} // namespace Rimwise
