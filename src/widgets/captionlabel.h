// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace Rimwise {

// A label for the program's captions. A caption breaks its lines with a lone
// carriage return, which QLabel would not break on; the label keeps the
// caption exactly as given and shows it with each break as a line feed, as
// plain text (an ampersand is shown, never taken as an access key). Set the
// text through setCaption().
class CaptionLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit CaptionLabel(QWidget *parent = nullptr);
    explicit CaptionLabel(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    // The caption as shown: "\r\n" and a lone "\r" become "\n".
    static QString displayText(const QString &caption);

private:
    QString m_caption;
};

} // namespace Rimwise
