// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicbutton.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace Rimwise {

// Tries one pixel size after another, downwards, and keeps the first that fits. If even 8 is too
// wide the font is returned at 8. A font already below 8, or one sized in points, whose pixel size
// reads as -1, skips the loop and is returned unchanged.
QFont fontToFit(const QFont &font, const QString &text, qreal room)
{
    QFont fitted = font;
    for (int pixels = font.pixelSize(); pixels >= 8; --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetricsF(fitted).horizontalAdvance(text) <= room)
            break;
    }
    return fitted;
}

GraphicButton::GraphicButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Tells Qt not to erase the background first, so paintEvent() must cover the whole rectangle,
    // as its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GraphicButton::~GraphicButton() = default;

void GraphicButton::setPicture(const QPixmap &picture)
{
    // Compares the identity of the pixmaps, not their pixels: a copy counts as the same picture,
    // one loaded separately does not.
    if (m_picture.cacheKey() == picture.cacheKey())
        return;
    m_picture = picture;
    // sizeHint() is taken from this picture, so layouts must be told. The pressed picture does not
    // affect it.
    updateGeometry();
    update();
}

void GraphicButton::setPressedPicture(const QPixmap &picture)
{
    if (m_pressedPicture.cacheKey() == picture.cacheKey())
        return;
    m_pressedPicture = picture;
    update();
}

void GraphicButton::setBackColor(const QColor &color)
{
    if (m_backColor == color)
        return;
    m_backColor = color;
    update();
}

void GraphicButton::setCaption(const QString &text, const QFont &font, const QColor &colour, int margin)
{
    m_caption = text;
    m_captionFont = font;
    m_captionColour = colour;
    m_captionMargin = margin;
    // No picture has this width, so captionFont() fits the new text afresh.
    m_fittedWidth = -1;
    update();
}

QFont GraphicButton::captionFont() const
{
    const qreal width = shownPicture().deviceIndependentSize().width();
    // The fit is kept per picture width, so it is repeated only when the shown width changes, for
    // instance when the pressed picture is wider. A width of 100 with a margin of 6 leaves the
    // text 88 pixels.
    if (width != m_fittedWidth) {
        m_fittedWidth = width;
        m_fittedFont = fontToFit(m_captionFont, m_caption, width - 2 * m_captionMargin);
    }
    return m_fittedFont;
}

QPixmap GraphicButton::shownPicture() const
{
    if (isDown() && !m_pressedPicture.isNull())
        return m_pressedPicture;
    return m_picture;
}

QSize GraphicButton::sizeHint() const
{
    if (m_picture.isNull())
        return QSize(23, 15);
    // The picture with a pixel of edge above and below, two at the sides.
    return m_picture.deviceIndependentSize().toSize() + QSize(4, 2);
}

QSize GraphicButton::minimumSizeHint() const
{
    return QSize(8, 8);
}

void GraphicButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_backColor);

    // The picture, centred, scaled down only if it does not fit.
    const QPixmap shown = shownPicture();
    if (!shown.isNull()) {
        QSizeF size = shown.deviceIndependentSize();
        if (size.width() > r.width() || size.height() > r.height())
            size = size.scaled(r.size(), Qt::KeepAspectRatio);
        // An 80 x 40 picture in a 40 x 40 button is scaled to 40 x 20 and starts at (0, 10).
        QPointF topLeft((r.width() - size.width()) / 2.0, (r.height() - size.height()) / 2.0);
        if (isDown() && m_pressedPicture.isNull())
            topLeft += QPointF(1, 1);
        // Whole pixels keep a picture drawn at its own size sharp.
        const QRectF target(QPointF(std::floor(topLeft.x()), std::floor(topLeft.y())), size);
        // Smoothing is switched on only for a scaled picture; at its own size it would gain
        // nothing.
        p.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != shown.deviceIndependentSize());
        // The target is in logical pixels but the source in the pixmap's own: at ratio 2, a source
        // of 64 x 32 fills 32 x 16.
        p.drawPixmap(target, shown, QRectF(QPointF(0, 0), shown.size()));
        if (!m_caption.isEmpty()) {
            p.setFont(captionFont());
            p.setPen(m_captionColour);
            // Centred as the pictures' own words are drawn.
            p.drawText(target.adjusted(0, 0, 0.5, 0), Qt::AlignCenter, m_caption);
        }
    }

    // A one-pixel edge: raised at rest, sunken while held down.
    const QColor light = m_backColor.lighter(150);
    const QColor dark = m_backColor.darker(200);
    const QColor topLeftEdge = isDown() ? dark : light;
    const QColor bottomRightEdge = isDown() ? light : dark;
    p.setPen(topLeftEdge);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRightEdge);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    if (hasFocus()) {
        // On the small arrow buttons the ring takes the edge's place; on
        // larger buttons it also gets a second, inner line.
        p.setPen(QPen(palette().color(QPalette::Highlight), 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so a pixel
        // is taken off to keep the ring inside the button.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (r.width() >= 40 && r.height() >= 30)
            p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

void GraphicButton::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries the keypad modifier, which is therefore ignored; with any
    // other modifier the key goes to the base class.
    if ((event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Repeats from a held key are accepted too, so they go no further, but only the first
        // press clicks.
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace Rimwise
