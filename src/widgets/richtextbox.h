// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QTextEdit>

namespace Rimwise {

// A read-only rich-text box that takes its document as RTF: the text can be
// selected and copied but not changed. It keeps the RTF it was given, shows it
// in its own font (Arial 12 pt) with the sizes and weights of the RTF, on a
// background colour of its own, inside a thin sunken frame.
class RichTextBox : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString textRTF READ textRTF WRITE setTextRTF)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Replaces the whole content with the RTF document.
    void setTextRTF(const QString &rtf);
    QString textRTF() const { return m_rtf; }

    void setBackColor(const QColor &colour);
    QColor backColor() const { return m_backColor; }

private:
    QString m_rtf;
    QColor m_backColor = Qt::white;
};

} // namespace Rimwise
