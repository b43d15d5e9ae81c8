// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "captionlabel.h"

#include <QFrame>

namespace Rimwise {

// A caption label that emits clicked() when the user clicks it.
class ClickableLabel : public CaptionLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A rectangle drawn as a control: a border of a given colour and width, and an
// optional fill.
class ShapeBox : public QWidget
{
    Q_OBJECT
public:
    ShapeBox(const QColor &border, int borderWidth, const QColor &fill, QWidget *parent = nullptr);

    QColor borderColor() const { return m_border; }
    QColor fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border;
    int m_borderWidth;
    QColor m_fill;
};

// A horizontal line, one pixel high.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    LineControl(const QColor &colour, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

// A flat frame without border; a double-click on it emits doubleClicked().
class PlainFrame : public QFrame
{
    Q_OBJECT
public:
    explicit PlainFrame(QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace Rimwise
