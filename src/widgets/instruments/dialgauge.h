// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <limits>
#include <optional>

namespace Rimwise {

// A round instrument in a chrome bezel: a face in BackColor with a scale from
// Minimum to Maximum (major marks with numerals, minor marks between), Caption
// above the hub and Unit below it, and a needle. The scale sweeps 270 degrees
// clockwise from lower left to lower right, leaving the bottom of the face
// free (the window places a speed readout there). The face fills the smaller
// of the widget's width and height and stands centred; the corners outside the
// bezel are left transparent.
//
// Value is kept exactly as written, whatever it is. The needle rests at the
// start of the scale for a value at or below Minimum and pins at the end stop
// for a value at or beyond Maximum; a NaN value, which carries no reading,
// leaves it at the start, and infinities pin it at the matching end. A scale
// that is empty, reversed or not finite keeps the needle at the start and
// draws no marks.
//
// Optionally the scale from RedZoneStart to Maximum is marked in red (a
// tachometer's red line); NaN, the default, marks none.
//
// The face is drawn once into a pixmap and redrawn only when the size, the
// screen's pixel ratio or a face setting changes; a new value repaints the
// needle over it. drawFaceAhead() draws it on Qt's thread pool before the first
// paint, which then only takes it.
class DialGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(double Minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double Maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Unit READ unit WRITE setUnit)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(double RedZoneStart READ redZoneStart WRITE setRedZoneStart)
public:
    // Needle angles in degrees, clockwise from twelve o'clock.
    static constexpr double StartAngle = -135.0;
    static constexpr double SweepAngle = 270.0;
    static constexpr double EndAngle = StartAngle + SweepAngle;

    explicit DialGauge(QWidget *parent = nullptr);
    ~DialGauge() override;

    double value() const { return m_value; }
    void setValue(double value);

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    void setRange(double minimum, double maximum);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString unit() const { return m_unit; }
    void setUnit(const QString &unit);

    // A short text beside the face, in the widget's own pixels (a readout's unit
    // beside a readout that lies over the gauge); empty for none, as created.
    QString note() const { return m_note; }
    QRect noteArea() const { return m_noteArea; }
    void setNote(const QString &text, const QRect &area, const QColor &colour, const QFont &font);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

    double redZoneStart() const { return m_redZoneStart; }
    void setRedZoneStart(double start);

    // The needle's angle for a value on a scale from minimum to maximum,
    // pinned to StartAngle..EndAngle as described above.
    static double needleAngle(double value, double minimum, double maximum);
    // The spacing of the numbered marks: a 1, 2 or 5 times a power of ten
    // giving at most ten intervals over the scale; 0 for a scale that is
    // empty, reversed or not finite.
    static double majorStep(double minimum, double maximum);
    // How many minor intervals divide one major interval.
    static int minorDivisions(double majorStep);

    // The value as read aloud: rounded to a hundredth of the scale.
    QString valueText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Starts drawing the faces of gauges for their present settings, sizes and
    // pixel ratios on Qt's global thread pool, one after another in one task
    // (a thread draws text with fonts of its own: one thread loads them once),
    // for each gauge's next paint to take (a paint that comes first waits for
    // its face). A gauge whose face is drawn or being drawn already is left
    // out; a later change of a setting, the size or the pixel ratio leaves the
    // drawing aside and the face is drawn at paint.
    static void drawFacesAhead(const QList<DialGauge *> &gauges);
    // Whether a face drawn ahead is waiting for the next paint.
    bool hasFaceAhead() const { return m_faceAhead.has_value(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // What the face shows.
    struct FaceSettings
    {
        double minimum;
        double maximum;
        QString caption;
        QString unit;
        QColor backColor;
        double redZoneStart;

        QColor markingColor() const;
    };

    // A face being drawn ahead and what it is drawn for.
    struct FaceAhead
    {
        QFuture<QImage> image;
        QSize size;
        qreal ratio;
    };

    FaceSettings faceSettings() const;
    bool faceFits(QSize size, qreal ratio) const;
    static QImage renderFace(const FaceSettings &face, QSize size, qreal ratio);
    static void drawFace(QPainter &p, const FaceSettings &face);
    void invalidateFace();
    void drawNeedle(QPainter &p, double angle) const;

    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    QString m_caption;
    QString m_unit;
    QString m_note;
    QRect m_noteArea;
    QColor m_noteColour;
    QFont m_noteFont;
    QColor m_backColor = QColor(0, 0, 0);
    double m_redZoneStart = std::numeric_limits<double>::quiet_NaN();
    QPixmap m_face;  // drawn at the first paint, kept until size, pixel ratio or a setting changes
    std::optional<FaceAhead> m_faceAhead;
};

} // namespace Rimwise
