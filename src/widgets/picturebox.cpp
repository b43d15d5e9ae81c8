#include "picturebox.h"

#include "twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace Rimwise {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    if (!m_stretch && !m_picture.isNull()) {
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
        painter.drawPixmap(2, 2, m_picture);
    } else if (m_stretch) {
        // Smooth scaling is the costly part of a frame: keep the scaled copy for as
        // long as the picture and the box's size stay the same.
        const qreal ratio = devicePixelRatioF();
        const QSize target = (QSizeF(size()) * ratio).toSize();
        if (m_prepared.isPending()) {
            QImage prepared = m_prepared.take();
            if (m_preparedKey == m_picture.cacheKey() && m_preparedSize == target) {
                m_scaled = QPixmap::fromImage(std::move(prepared));
                m_scaled.setDevicePixelRatio(ratio);
                m_scaledKey = m_preparedKey;
            }
        }
        if (m_scaledKey != m_picture.cacheKey() || m_scaled.size() != target) {
            m_scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(ratio);
            m_scaledKey = m_picture.cacheKey();
        }
        painter.drawPixmap(0, 0, m_scaled);
    } else {
        painter.drawPixmap(0, 0, m_picture);
    }
}

void PictureBox::prepareScaled(const QList<PictureBox *> &boxes)
{
    // The pictures are read through shallow copies: the worker never writes them.
    struct Job
    {
        QImage picture;
        QSize target;
    };
    QList<Job> jobs;
    QList<qint64> jobKeys;
    // Each box with the index of its job: boxes showing one picture at one size
    // (the original and the new tire side by side) share a scaling.
    QList<std::pair<PictureBox *, qsizetype>> prepared;
    for (PictureBox *box : boxes) {
        if (!box->m_stretch || box->m_picture.isNull() || box->size().isEmpty())
            continue;
        const QSize target = (QSizeF(box->size()) * box->devicePixelRatioF()).toSize();
        const qint64 key = box->m_picture.cacheKey();
        if (box->m_scaledKey == key && box->m_scaled.size() == target)
            continue;
        qsizetype job = 0;
        while (job < jobs.size() && !(jobKeys.at(job) == key && jobs.at(job).target == target))
            ++job;
        if (job == jobs.size()) {
            jobs.append({box->m_picture.toImage(), target});
            jobKeys.append(key);
        }
        box->m_preparedKey = key;
        box->m_preparedSize = target;
        prepared.append({box, job});
    }
    const QList<PreparedImage> images = PreparedImage::start(jobs, [](const Job &job) {
        return job.picture.scaled(job.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    for (const auto &[box, job] : prepared)
        box->m_prepared = images.at(job);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace Rimwise
