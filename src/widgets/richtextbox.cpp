// SPDX-License-Identifier: GPL-3.0-or-later
#include "richtextbox.h"

#include "fonts.h"
#include "rtfdocument.h"

namespace Rimwise {

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setFont(designFont(arial(), 12));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setUndoRedoEnabled(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    document()->setDocumentMargin(2);
    setBackColor(m_backColor);
}

void RichTextBox::setTextRTF(const QString &rtf)
{
    if (rtf == m_rtf && !document()->isEmpty())
        return;
    m_rtf = rtf;
    buildRtfDocument(*document(), rtf, font());
}

void RichTextBox::setBackColor(const QColor &colour)
{
    // Every refresh sets the colour; a palette change is only worth making when it differs.
    if (colour == m_backColor && viewport()->autoFillBackground())
        return;
    m_backColor = colour;
    // The viewport paints its background with the Base role, in every state.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

} // namespace Rimwise
