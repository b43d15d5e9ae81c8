// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>

namespace Rimwise {

// A push button that shows a picture instead of a caption: the picture centred
// on a plain BackColor ground inside a thin raised edge, and pressedPicture in
// its place while the button is held down (the picture shifted by a pixel when
// there is no pressed picture). A picture larger than the button is scaled down
// to fit. A null picture leaves the plain ground. A word may be written over
// the picture, centred on it (a sign's word in another language).
//
// It takes the focus from Tab and from a click and shows it with a ring in the
// highlight colour; Space clicks it on release (as every push button), Enter
// and Return click it at once. Assistive technology sees a push button named
// by the window.
// `font` at the largest pixel size, from its own down to 8, at which `text` is
// no wider than `room` pixels.
QFont fontToFit(const QFont &font, const QString &text, qreal room);

class GraphicButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(QPixmap pressedPicture READ pressedPicture WRITE setPressedPicture)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
public:
    explicit GraphicButton(QWidget *parent = nullptr);
    ~GraphicButton() override;

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

    QPixmap pressedPicture() const { return m_pressedPicture; }
    void setPressedPicture(const QPixmap &picture);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

    // The picture shown in the current state (pressed or not); may be null.
    QPixmap shownPicture() const;

    // Writes `text` centred on the picture in `colour`, in `font` or, where the
    // text is wider than the picture less `margin` pixels at each side, in the
    // largest smaller pixel size that fits (8 pixels at the least). An empty
    // text writes nothing.
    void setCaption(const QString &text, const QFont &font, const QColor &colour, int margin);
    QString caption() const { return m_caption; }
    // The font the caption is written in on the picture shown now.
    QFont captionFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_pressedPicture;
    QString m_caption;
    QFont m_captionFont;
    QColor m_captionColour;
    int m_captionMargin = 0;
    // The caption's font as fitted, for the picture width it was fitted to.
    mutable QFont m_fittedFont;
    mutable qreal m_fittedWidth = -1;
    QColor m_backColor = QColor(0xC0, 0xC0, 0xC0);
};

} // namespace Rimwise
