// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QVector>

class QLabel;
class QTimer;

namespace Rimwise {

class PictureBox;

// What both picture galleries share: a fixed-size window without a title whose
// background is the piled-tires picture at its natural size. A gallery is created
// once, hidden after a choice and shown again with its state; the caller shows it
// modally with exec(). Closing it from the title bar chooses nothing.
class GalleryDialog : public QDialog
{
    Q_OBJECT
public:
    // Places the window centred on w's window (the tire gallery opens centred on
    // the main window), or on the screen when w is null (the wheel gallery).
    void centreOn(const QWidget *w);

protected:
    explicit GalleryDialog(QWidget *parent);
    void setClientSizeTwips(double width, double height);
    // The gallery's picture from the resources, or, while that file is missing, a
    // transparent stand-in of the given size in twips so that the control still
    // has a picture of its own to hand on.
    static QPixmap loadPicture(const QString &name, double widthTwips, double heightTwips);

    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
};

// The tire gallery: nine tire styles, each a side view TireImage(i) and a front
// view TireTreadImage(i). A click on either view of style i emits tireChosen with
// the very picture objects of the two controls and hides the gallery.
class PickTire : public GalleryDialog
{
    Q_OBJECT
public:
    static constexpr int StyleCount = 9;

    explicit PickTire(QWidget *parent = nullptr);

    // The pictures of style i (a null picture for an index outside 0..8).
    const QPixmap &sidePicture(int style) const;
    const QPixmap &frontPicture(int style) const;

signals:
    void tireChosen(int style, const QPixmap &side, const QPixmap &front);

private:
    void chooseStyle(int style);

    QVector<PictureBox *> m_sides;
    QVector<PictureBox *> m_fronts;
};

// The wheel gallery: wheels WheelImage(0..20) in four rows. It opens narrow,
// showing the four columns of wheels 0 to 15; a click on the hidden face spot
// (Face, and the transparent Label1 above it) widens it for good to show the
// fifth column. While it shows, Timer1 flashes the face for 200 ms every 10 s.
// A click on wheel i emits wheelChosen with that control's very picture, stops
// the timer and hides the gallery.
class PickWheel : public GalleryDialog
{
    Q_OBJECT
public:
    static constexpr int WheelCount = 21;
    static constexpr double NarrowWidthTwips = 6585;
    static constexpr double WideWidthTwips = 8175;
    static constexpr double ClientHeightTwips = 6645;

    explicit PickWheel(QWidget *parent = nullptr);

    // The picture of WheelImage(i) (a null picture for an index outside 0..20);
    // the main window compares it by cacheKey() for the wheel swap.
    const QPixmap &wheelPicture(int i) const;
    QTimer *flashTimer() const { return m_timer; }

signals:
    void wheelChosen(int index, const QPixmap &picture);

public slots:
    // One tick of Timer1: after a long wait show the face for a moment, after the
    // moment hide it and wait long again.
    void flashStep();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseWheel(int index);
    void widen();
    void startFlashing();

    QVector<PictureBox *> m_wheels;
    PictureBox *m_face = nullptr;
    QLabel *m_spot = nullptr;
    QTimer *m_timer = nullptr;
    bool m_spotPressed = false;
};

} // namespace Rimwise
