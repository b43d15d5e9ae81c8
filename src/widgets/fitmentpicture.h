// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitment/fitment.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace Rimwise {

// Both tire and wheel assemblies in section, seen from the front of the
// vehicle, on one scale and against the hub mounting face: the upper part of
// each section, from below the rim's well to the tread, the suspension to the
// left and the fender to the right. The
// original is drawn as an outline, the new one filled, and the moves of the
// inner and the outer sidewall are marked with their figures. Everything is
// drawn with QPainter in logical coordinates, so it is sharp at every scale
// factor; the white ground, dark grey lines and red measures follow the main
// window's diagram.
class FitmentPicture : public QWidget
{
    Q_OBJECT
public:
    explicit FitmentPicture(QWidget *parent = nullptr);

    // The assemblies to draw (either may be missing) and the texts of the
    // sidewalls' moves (empty: not marked).
    void setAssemblies(const std::optional<AssemblySection> &original, const std::optional<AssemblySection> &newer,
                       const QString &innerChange, const QString &outerChange);

    // Where a point of the section lies in the widget, in logical pixels: a
    // lateral position from the mounting face (outward positive) and a radius
    // from the axis, in millimetres. One scale for both directions.
    QPointF pictureOf(double lateralMm, double radiusMm) const;
    // Logical pixels to the millimetre.
    double pixelsPerMm() const;

    // The colours the picture is drawn in.
    static QColor newTireColor() { return QColor(58, 58, 62); }
    static QColor newWheelColor() { return QColor(186, 190, 198); }
    static QColor originalColor() { return QColor(30, 30, 30); }
    static QColor measureColor() { return QColor(204, 32, 32); }

    QSize sizeHint() const override { return QSize(560, 340); }
    // Small enough that the window, with its table, fits a screen of 768 pixels.
    QSize minimumSizeHint() const override { return QSize(360, 200); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The span the picture shows, in millimetres: across, and radially from
    // below the rims' wells to above the tires.
    struct Span
    {
        double left = -200;
        double right = 100;
        double bottom = 150;
        double top = 360;
    };
    Span span() const;
    QRectF drawingArea() const;

    std::optional<AssemblySection> m_original;
    std::optional<AssemblySection> m_new;
    QString m_innerChange;
    QString m_outerChange;
};

} // namespace Rimwise
