// SPDX-License-Identifier: GPL-3.0-or-later
#include "lightcontrols.h"

#include <QMouseEvent>
#include <QPainter>

namespace Rimwise {

// Small widgets that either paint plain colours or turn mouse input into signals. The clickable
// label spreads a click over two events: the press is remembered and the release confirms it. The
// box and the line let the mouse through to whatever lies beneath them, while the frame reports
// double-clicks of the left button.
ClickableLabel::ClickableLabel(QWidget *parent)
    : CaptionLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Assigned rather than only set, so pressing another button disarms a click begun with the
    // left one.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Pressing, dragging off the label and letting go there emits nothing.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ShapeBox::ShapeBox(const QColor &border, int borderWidth, const QColor &fill, QWidget *parent)
    : QWidget(parent), m_border(border), m_borderWidth(borderWidth), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    // The border lies inside the rectangle, like a drawn shape's inside-solid border.
    const int w = m_borderWidth;
    // With a border of 2 in a box 10 high, this strip covers rows 0 and 1, the next one rows 8 and
    // 9.
    painter.fillRect(QRect(0, 0, width(), w), m_border);
    painter.fillRect(QRect(0, height() - w, width(), w), m_border);
    painter.fillRect(QRect(0, 0, w, height()), m_border);
    painter.fillRect(QRect(width() - w, 0, w, height()), m_border);
}

LineControl::LineControl(const QColor &colour, QWidget *parent)
    : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}

PlainFrame::PlainFrame(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void PlainFrame::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace Rimwise
