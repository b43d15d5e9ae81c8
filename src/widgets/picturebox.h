// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

namespace Rimwise {

// A picture control. Its rectangle is kept in twips exactly as the program set
// it, so reading it back never drifts; the widget stands at the nearest pixels.
// A stretched picture box scales its picture to the rectangle, otherwise the box
// takes the picture's own size. The picture is shared, not copied: two boxes
// given the same picture show the same picture object (same pictureKey()).
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(double twipsLeft READ twipsLeft WRITE setTwipsLeft)
    Q_PROPERTY(double twipsTop READ twipsTop WRITE setTwipsTop)
    Q_PROPERTY(double twipsWidth READ twipsWidth WRITE setTwipsWidth)
    Q_PROPERTY(double twipsHeight READ twipsHeight WRITE setTwipsHeight)
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    void setPicture(const QPixmap &picture);

    // Words written over a picture shown at its own size: each centred in its
    // box (in the picture's logical pixels), turned by its angle in degrees
    // about the box's centre, in `font` and dark ink. None by default.
    struct Caption
    {
        QRectF box;
        double angle = 0;
        QString text;
    };
    void setCaptions(const QList<Caption> &captions, const QFont &font);
    const QList<Caption> &captions() const { return m_captions; }
    const QPixmap &picture() const { return m_picture; }
    // Identity of the picture object shown (0 for none).
    qint64 pictureKey() const { return m_picture.isNull() ? 0 : m_picture.cacheKey(); }

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // A fixed single border, 2 pixels wide, around a picture at its own size: the
    // box is then 4 pixels wider and higher than its picture.
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);

    void setTwipsRect(double left, double top, double width, double height);
    double twipsLeft() const { return m_left; }
    double twipsTop() const { return m_top; }
    double twipsWidth() const { return m_width; }
    double twipsHeight() const { return m_height; }
    void setTwipsLeft(double left);
    void setTwipsTop(double top);
    void setTwipsWidth(double width);
    void setTwipsHeight(double height);

    QSize sizeHint() const override;

    // Starts scaling the pictures of stretched boxes to the boxes' present
    // sizes and pixel ratios on Qt's global thread pool, for each box's next
    // paint to take (a paint that comes first waits for it); boxes showing one
    // picture at one size share one scaling. Boxes not stretched, without a
    // picture or with their scaling at hand are left out; a box given another
    // picture, size or pixel ratio before its paint scales at paint.
    static void scalePicturesAhead(const QList<PictureBox *> &boxes);
    // Whether a scaling started ahead is waiting for the next paint.
    bool hasScalingAhead() const { return m_scalingAhead.has_value(); }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void place();
    QSize scaledSize() const;
    QString scaledName(QSize target, qreal ratio) const;
    const QPixmap &scaledPicture();
    void dropScaled();

    QPixmap m_picture;
    QList<Caption> m_captions;
    QFont m_captionFont;
    // The stretched picture at the box's size, and its name in Qt's pixmap
    // cache (empty for none), where boxes showing the same picture at the same
    // size find it scaled.
    QPixmap m_scaled;
    QString m_scaledName;
    qint64 m_scaledFrom = 0;  // the picture it was scaled from
    // A scaling started ahead, under the name its result takes in the cache.
    struct ScalingAhead
    {
        QString name;
        QFuture<QImage> image;
    };
    std::optional<ScalingAhead> m_scalingAhead;
    bool m_stretch = false;
    bool m_border = false;
    bool m_pressed = false;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
};

} // namespace Rimwise
