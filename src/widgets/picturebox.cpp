// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include "pictures.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QHash>
#include <QPixmapCache>

#include <functional>
#include <vector>

namespace Rimwise {

// Shows a picture at a place kept in twips, either at its natural size, with optional border and
// captions, or stretched to the box. The setters store twips and place() turns them into pixel
// geometry. For a stretched picture, scaledPicture() tries the box's own copy, then QPixmapCache,
// then a scaling begun by scalePicturesAhead(), and only then scales on the spot. The cache and
// the scaling ahead share one name built from picture, target size and pixel ratio, so a result
// for other values is not picked up.
PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

PictureBox::~PictureBox()
{
    // The cache is shared by the whole application, so the entry would outlive the box.
    dropScaled();
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // A scaling begun earlier belongs to the previous picture.
    m_scalingAhead.reset();
    if (!m_stretch && !m_picture.isNull()) {
        // An unstretched picture decides the box's size. The border takes two pixels on each side:
        // a picture of 100 by 50 needs 104 by 54.
        const QSize size = m_picture.deviceIndependentSize().toSize() + (m_border ? QSize(4, 4) : QSize(0, 0));
        m_width = size.width() * TwipsPerPixel;
        m_height = size.height() * TwipsPerPixel;
        place();
    }
    update();
}

void PictureBox::setStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    // Setting the same picture again recomputes the size under the new mode.
    setPicture(m_picture);
}

void PictureBox::setBorder(bool border)
{
    if (m_border == border)
        return;
    m_border = border;
    setPicture(m_picture);
}

void PictureBox::setTwipsRect(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    // An unstretched picture keeps the size it gave the box; only the position is taken.
    if (m_stretch || m_picture.isNull()) {
        m_width = width;
        m_height = height;
    }
    place();
}

void PictureBox::setTwipsLeft(double left) { m_left = left; place(); }
void PictureBox::setTwipsTop(double top) { m_top = top; place(); }
void PictureBox::setTwipsWidth(double width) { m_width = width; place(); }
void PictureBox::setTwipsHeight(double height) { m_height = height; place(); }

void PictureBox::place()
{
    setGeometry(twipsRect(m_left, m_top, m_width, m_height));
}

QSize PictureBox::sizeHint() const
{
    return twipsRect(0, 0, m_width, m_height).size();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_border) {
        // A sunken single border: shadow above and left, light below and right.
        const QRect r = rect();
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(Qt::black);
        painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    if (m_picture.isNull())
        return;
    if (m_border) {
        // Two pixels in, clear of both border lines.
        painter.drawPixmap(2, 2, m_picture);
    } else if (m_stretch) {
        painter.drawPixmap(0, 0, scaledPicture());
    } else {
        painter.drawPixmap(0, 0, m_picture);
    }
    if (m_captions.isEmpty() || m_stretch)
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_captionFont);
    painter.setPen(QColor(0x1A, 0x1A, 0x1A));
    const QPointF origin = m_border ? QPointF(2, 2) : QPointF(0, 0);
    for (const Caption &caption : m_captions) {
        painter.save();
        // Turning about the box's centre keeps the text centred there at any angle.
        painter.translate(origin + caption.box.center());
        painter.rotate(caption.angle);
        // A turned caption is laid out with width and height swapped: in a box of 20 by 80, text
        // turned by 90 degrees gets 80 to run along.
        const QSizeF size = caption.angle == 0.0 ? caption.box.size() : caption.box.size().transposed();
        painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), Qt::AlignCenter, caption.text);
        painter.restore();
    }
}

void PictureBox::setCaptions(const QList<Caption> &captions, const QFont &font)
{
    m_captions = captions;
    m_captionFont = font;
    update();
}

QSize PictureBox::scaledSize() const
{
    // In device pixels: a box of 100 by 50 at a ratio of 1.5 needs 150 by 75.
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QString PictureBox::scaledName(QSize target, qreal ratio) const
{
    return QStringLiteral("rimwise-scaled:%1:%2x%3@%4")
        .arg(m_picture.cacheKey())
        .arg(target.width())
        .arg(target.height())
        .arg(ratio);
}

void PictureBox::scalePicturesAhead(const QList<PictureBox *> &boxes)
{
    QHash<QString, qsizetype> started;  // scaling names, by their work
    QList<PictureBox *> scaling;
    QList<qsizetype> workOf;
    std::vector<std::function<QImage()>> works;
    for (PictureBox *box : boxes) {
        const qreal ratio = box->devicePixelRatioF();
        const QSize target = box->scaledSize();
        if (!box->m_stretch || box->m_picture.isNull() || target.isEmpty())
            continue;
        const QString name = box->scaledName(target, ratio);
        QPixmap cached;
        // Skips a box whose scaling is already under way, held by the box, or in the cache.
        if ((box->m_scalingAhead && box->m_scalingAhead->name == name) || box->m_scaledName == name
            || QPixmapCache::find(name, &cached))
            continue;
        // Boxes that want the same picture at the same size share one work. If the first two of
        // three boxes match, their work numbers are 0, 0 and 1.
        auto work = started.constFind(name);
        if (work == started.constEnd()) {
            // Exactly what QPixmap::scaled() does with a pixmap's image.
            const QImage picture = box->m_picture.toImage();
            // The work holds a QImage, because a QPixmap belongs to the GUI thread.
            works.push_back([picture, target] {
                return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            });
            work = started.insert(name, qsizetype(works.size()) - 1);
        }
        scaling.append(box);
        workOf.append(*work);
        // The empty future is filled in below. The name already counts, so a box listed twice is
        // not added again.
        box->m_scalingAhead = ScalingAhead{name, QFuture<QImage>()};
    }
    const QList<QFuture<QImage>> images = imagesOnThreadPool(std::move(works), 2);
    for (qsizetype i = 0; i < scaling.size(); ++i)
        scaling.at(i)->m_scalingAhead->image = images.at(workOf.at(i));
}

const QPixmap &PictureBox::scaledPicture()
{
    // Smooth scaling is the costly part of a frame: the scaled copy is kept for
    // as long as the picture and the box's size stay the same.
    const qreal ratio = devicePixelRatioF();
    const QSize target = scaledSize();
    if (!m_scaledName.isEmpty() && m_scaledFrom == m_picture.cacheKey() && m_scaled.size() == target
        && m_scaled.devicePixelRatio() == ratio)
        return m_scaled;
    const QString name = scaledName(target, ratio);
    // Must come before the lookup: it empties m_scaled, which the lookup fills.
    dropScaled();
    if (!QPixmapCache::find(name, &m_scaled)) {
        // result() waits if the thread pool has not finished, which costs no more than the rest of
        // that scaling.
        if (m_scalingAhead && m_scalingAhead->name == name)
            m_scaled = QPixmap::fromImage(m_scalingAhead->image.result());
        else
            m_scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Makes the copy cover the box's logical size: 150 pixels at a ratio of 1.5 are drawn 100
        // wide.
        m_scaled.setDevicePixelRatio(ratio);
        QPixmapCache::insert(name, m_scaled);
    }
    // Either used by now or meant for another size; dropping it frees its image.
    m_scalingAhead.reset();
    m_scaledName = name;
    m_scaledFrom = m_picture.cacheKey();
    return m_scaled;
}

void PictureBox::dropScaled()
{
    // Out of the cache as soon as this box shows it no more: scalings of sizes
    // left behind do not pile up there. Another box showing it keeps its copy
    // (the pixels are shared), and a box coming to that size scales again.
    if (!m_scaledName.isEmpty())
        QPixmapCache::remove(m_scaledName);
    // The empty name also tells scaledPicture() that no copy is held.
    m_scaledName.clear();
    m_scaled = QPixmap();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // A click needs the left button for both press and release, and a release inside the box.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // m_pressed is not set here, so the release that ends a double-click emits no second
    // clicked().
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace Rimwise
