// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionlabel.h"

namespace Rimwise {

CaptionLabel::CaptionLabel(QWidget *parent)
    : CaptionLabel(QString(), parent)
{
}

CaptionLabel::CaptionLabel(const QString &caption, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

void CaptionLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    setText(displayText(caption));
}

QString CaptionLabel::displayText(const QString &caption)
{
    QString shown = caption;
    // The pair goes first, so "a\r\nb" becomes "a\nb". With the lone carriage return replaced
    // first, the pair would turn into two line feeds and the caption would show an empty line
    // between its parts.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace Rimwise
