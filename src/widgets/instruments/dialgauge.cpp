// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialgauge.h"

#include "instrumentaccessibility.h"
#include "fonts.h"
#include "pictures.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace Rimwise {

namespace {

// The gauge's design size in pixels (about 2475 x 2025 twips).
constexpr int DesignWidth = 165;
constexpr int DesignHeight = 135;

// Everything is drawn in a square of 200 x 200 units around the centre.
constexpr double HalfSide = 100.0;
// The discs shrink from here inwards and are painted in that order, so each leaves a ring of the
// one below: 96.5 to 91 shows 5.5 units of bezel, 91 to 88 shows 3 units of chamfer.
constexpr double ShadowRadius = 100.0;
constexpr double BezelRadius = 96.5;
constexpr double ChamferRadius = 91.0;
constexpr double FaceRadius = 88.0;
constexpr double ScaleRadius = 84.0;       // outer end of every mark
constexpr double MajorInner = 70.0;
constexpr double MediumInner = 75.0;
constexpr double MinorInner = 79.0;
constexpr double NumeralRadius = 57.0;
constexpr double NeedleTip = 80.0;
constexpr double NeedleTail = 16.0;
constexpr double HubRadius = 9.5;

// Most marks drawn on one scale, whatever its range.
constexpr int MaximumMarks = 2000;

// Equality for the setters, stricter than ==. Two NaNs count as the same, so writing NaN again
// changes nothing, while 0.0 and -0.0 differ, so the value is kept exactly as written.
bool sameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

bool usableScale(double minimum, double maximum)
{
    // The difference is tested too, because two finite ends can lie too far apart: -1e308 and
    // 1e308 overflow to infinity, and every fraction of such a range would be useless.
    return std::isfinite(minimum) && std::isfinite(maximum) && maximum > minimum
        && std::isfinite(maximum - minimum);
}

// A point at an angle (clockwise from twelve o'clock) and radius.
QPointF polar(double angleDegrees, double radius)
{
    const double radians = qDegreesToRadians(angleDegrees);
    // The cosine is negated because y grows downwards: angle 0 gives (0, -radius), the top of the
    // dial, and 90 gives (radius, 0), its right side.
    return QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

// Qt's arcs run counter-clockwise from three o'clock, in sixteenths of a degree.
int qtArcAngle(double angleDegrees)
{
    // StartAngle, -135, becomes 225 * 16 = 3600 and EndAngle, 135, becomes -720. The span between
    // them is -4320, and a negative span makes Qt draw clockwise, as the scale runs.
    return qRound((90.0 - angleDegrees) * 16.0);
}

QFont faceFont(const QString &family, double pixelSize, bool bold)
{
    QFont font = designFont(family, 12, bold);
    // Replaces the size designFont() worked out from points: sizes here are in face units, which
    // the painter scales with the gauge. Qt accepts no pixel size below 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Shrinks a font until text fits a width.
QFont fitted(QFont font, const QString &text, double width)
{
    // Measures again after every pixel taken off. It stops at 6 pixels whether or not the text
    // fits by then, and a font that starts at 6 or less comes back unchanged.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QString numeral(double v, double step)
{
    // A value that is negligible beside the step counts as zero, so the zero mark reads "0" and
    // not a tiny exponent.
    if (std::abs(v) < step * 1e-9)
        v = 0.0;
    // Six significant digits hide the rounding noise of a multiplied step: 0.30000000000000004 is
    // written "0.3". From a million up the format turns to an exponent, "1e+06".
    return QString::number(v, 'g', 6);
}

// The outline of the glass's reflection over the upper face. It never changes:
// the two ellipses are intersected once, by whichever thread asks first (a
// face's drawing ahead of the first paint, or that paint).
const QPainterPath &glassOutline()
{
    static const QPainterPath glass = [] {
        QPainterPath faceArea;
        faceArea.addEllipse(QPointF(0, 0), FaceRadius, FaceRadius);
        QPainterPath reflection;
        reflection.addEllipse(QRectF(-72, -86, 144, 92));
        return reflection.intersected(faceArea);
    }();
    return glass;
}

} // namespace

DialGauge::DialGauge(QWidget *parent)
    : QWidget(parent)
{
    installInstrumentAccessibility();
    // Reachable with Tab so a screen reader can read it; a click does nothing.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

DialGauge::~DialGauge() = default;

void DialGauge::setValue(double value)
{
    // Only the needle depends on the value, so the cached face is kept and a repaint is enough.
    // The new value is stored before the accessibility event goes out, so a reader that answers by
    // asking for it gets the new one.
    if (sameDouble(m_value, value))
        return;
    m_value = value;
    update();
    QAccessibleValueChangeEvent event(this, m_value);
    sendInstrumentEvent(&event);
}

void DialGauge::setMinimum(double minimum)
{
    // The ends are neither swapped nor clamped. Going from 0..100 to 200..300 through the single
    // setters passes through 200..100, which counts as an unusable scale until the second call;
    // setRange() changes both ends in one step.
    setRange(minimum, m_maximum);
}

void DialGauge::setMaximum(double maximum)
{
    setRange(m_minimum, maximum);
}

void DialGauge::setRange(double minimum, double maximum)
{
    if (sameDouble(m_minimum, minimum) && sameDouble(m_maximum, maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    invalidateFace();
}

void DialGauge::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    invalidateFace();
}

void DialGauge::setUnit(const QString &unit)
{
    if (m_unit == unit)
        return;
    m_unit = unit;
    invalidateFace();
}

// The note is not part of FaceSettings: paintEvent() writes it straight onto the widget, so
// changing it leaves the cached face valid.
void DialGauge::setNote(const QString &text, const QRect &area, const QColor &colour, const QFont &font)
{
    m_note = text;
    m_noteArea = area;
    m_noteColour = colour;
    m_noteFont = font;
    update();
}

void DialGauge::setBackColor(const QColor &color)
{
    if (m_backColor == color)
        return;
    m_backColor = color;
    invalidateFace();
}

void DialGauge::setRedZoneStart(double start)
{
    // A plain == would never find NaN equal to NaN, and each repeated "no red zone" would throw
    // the face away.
    if (sameDouble(m_redZoneStart, start))
        return;
    m_redZoneStart = start;
    invalidateFace();
}

double DialGauge::needleAngle(double value, double minimum, double maximum)
{
    // NaN has to be caught here, since it would fail both comparisons with the ends. Negative
    // infinity passes as a value below the minimum, and positive infinity is caught by the next
    // test.
    if (!usableScale(minimum, maximum) || std::isnan(value) || value <= minimum)
        return StartAngle;
    if (value >= maximum)
        return EndAngle;
    // For example, 25 on a scale of 0 to 100 gives 0.25, and -135 + 270 * 0.25 = -67.5 degrees.
    const double fraction = (value - minimum) / (maximum - minimum);
    if (!std::isfinite(fraction))
        return StartAngle;
    return StartAngle + SweepAngle * qBound(0.0, fraction, 1.0);
}

double DialGauge::majorStep(double minimum, double maximum)
{
    if (!usableScale(minimum, maximum))
        return 0.0;
    // A tenth of the range is the smallest step allowed; the loop rounds it up to the next 1, 2, 5
    // or 10 times its power of ten. For 0..220 that is 22 with power 10: 10 and 20 are too small,
    // so the step is 50. For 0..100 it is exactly 10.
    const double rough = (maximum - minimum) / 10.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        // The small tolerance keeps a step that matches except for rounding error from being
        // passed over for the next larger one.
        if (multiple * power >= rough * (1.0 - 1e-9))
            return multiple * power;
    }
    return 10.0 * power;
}

int DialGauge::minorDivisions(double majorStep)
{
    // Written as a negation so that NaN is refused as well. The 0 returned here must not be used
    // as a divisor; drawFace() asks only for a step above 0.
    if (!(majorStep > 0) || !std::isfinite(majorStep))
        return 0;
    // Recovers the leading 1, 2 or 5 of the step: 0.2 / 0.1 and 20 / 10 both give 2. The quotient
    // may be off by a rounding error, so it is rounded before it is compared.
    const double mantissa = majorStep / std::pow(10.0, std::floor(std::log10(majorStep)));
    // 2 splits into quarters (20 into 5s); 1 and 5 into fifths.
    return qRound(mantissa) == 2 ? 4 : 5;
}

QString DialGauge::valueText() const
{
    if (!std::isfinite(m_value))
        return QString::number(m_value);
    // Used when the scale is unusable and offers no hundredth to round to.
    int decimals = 2;
    if (usableScale(m_minimum, m_maximum)) {
        const double hundredth = (m_maximum - m_minimum) / 100.0;
        // Counts the decimals needed to show a hundredth of the range. For 0..100 that is 1,
        // giving none; for 0..8 it is 0.08, whose negated logarithm of about 1.1 rounds up to 2.
        // Ranges above 100 would give negative counts and are held at 0. The 1e-9 stops rounding
        // error from adding a decimal.
        decimals = qBound(0, int(std::ceil(-std::log10(hundredth) - 1e-9)), 6);
    }
    return QLocale().toString(m_value, 'f', decimals);
}

QSize DialGauge::sizeHint() const
{
    return QSize(DesignWidth, DesignHeight);
}

QSize DialGauge::minimumSizeHint() const
{
    return QSize(40, 40);
}

// This is HSL lightness, the mean of the strongest and weakest channel, not perceived brightness:
// a grey of 0xC0 has about 0.75 and gets dark marks, but pure yellow has 0.5 and gets light ones.
QColor DialGauge::FaceSettings::markingColor() const
{
    // Light marks on a dark face, dark marks on a light one.
    return backColor.lightnessF() > 0.55 ? QColor(0x1C, 0x1C, 0x1C) : QColor(0xF2, 0xF2, 0xF2);
}

DialGauge::FaceSettings DialGauge::faceSettings() const
{
    // The order must follow the members of FaceSettings: several are plain doubles, so a swapped
    // pair would still compile.
    return {m_minimum, m_maximum, m_caption, m_unit, m_backColor, m_redZoneStart};
}

QImage DialGauge::renderFace(const FaceSettings &face, QSize size, qreal ratio)
{
    // The image holds device pixels while the drawing stays in logical ones: a 165 x 135 gauge at
    // ratio 2 gets 330 x 270 pixels, and the ratio set next makes the painter scale for it. A
    // QImage, unlike a QPixmap, may be painted outside the GUI thread.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the corners outside the bezel are not painted
    // later.
    image.fill(Qt::transparent);
    const double side = qMin(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Moves to the centre first, in logical pixels, then scales so that the smaller side spans 200
    // units. At 165 x 135 the origin is (82.5, 67.5) and a unit is 0.675 pixels.
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.scale(side / (2.0 * HalfSide), side / (2.0 * HalfSide));
    drawFace(painter, face);
    return image;
}

bool DialGauge::faceFits(QSize size, qreal ratio) const
{
    // The logical size is rounded because a fractional ratio does not divide evenly: 165 at 1.25
    // is stored as 206 pixels, which reads back as 164.8. Settings are not compared;
    // invalidateFace() clears the pixmap when one changes.
    return !m_face.isNull() && m_face.deviceIndependentSize().toSize() == size
        && qFuzzyCompare(m_face.devicePixelRatio(), ratio);
}

void DialGauge::drawFacesAhead(const QList<DialGauge *> &gauges)
{
    // The two lists run in parallel: the gauge at an index of drawn owns the work, and later the
    // future, at the same index. Skipped gauges go into neither.
    QList<DialGauge *> drawn;
    std::vector<std::function<QImage()>> works;
    for (DialGauge *gauge : gauges) {
        const QSize size = gauge->size();
        const qreal ratio = gauge->devicePixelRatio();
        if (qMin(size.width(), size.height()) <= 0 || gauge->faceFits(size, ratio)
            || (gauge->m_faceAhead && gauge->m_faceAhead->size == size
                && qFuzzyCompare(gauge->m_faceAhead->ratio, ratio)))
            continue;
        // The work holds a copy of the settings, nothing of the widget.
        const FaceSettings face = gauge->faceSettings();
        // The outline is asked for only to have it built on the pool thread; its result is not
        // needed for the face, but paintEvent() then finds it ready.
        works.push_back([face, size, ratio] {
            glassOutline();
            return renderFace(face, size, ratio);
        });
        // The future is a placeholder until the works are started below. Setting it already here
        // also makes a gauge listed twice count as waiting, so its second entry is skipped.
        gauge->m_faceAhead = FaceAhead{QFuture<QImage>(), size, ratio};
        drawn.append(gauge);
    }
    const QList<QFuture<QImage>> faces = imagesOnThreadPool(std::move(works), 1);
    for (qsizetype i = 0; i < drawn.size(); ++i)
        drawn.at(i)->m_faceAhead->image = faces.at(i);
}

void DialGauge::invalidateFace()
{
    // Both faces must go. FaceAhead records a size and a ratio but no settings, so paintEvent()
    // could not tell that a waiting face is out of date. Dropping the future does not stop its
    // drawing, which works on its own copy and ends unused.
    m_face = QPixmap();
    m_faceAhead.reset();
    update();
}

// Expects a painter with its origin at the centre and 200 units across, and paints from back to
// front. It reads nothing but the settings passed in, so it can run on a pool thread.
void DialGauge::drawFace(QPainter &p, const FaceSettings &face)
{
    p.setPen(Qt::NoPen);

    // Soft shadow of the instrument on the panel.
    QRadialGradient shadow(QPointF(0, 2), ShadowRadius);
    shadow.setColorAt(0.90, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 2), ShadowRadius - 1.0, ShadowRadius - 1.0);

    // Chrome bezel, lit from the upper left, and its inner chamfer lit from below.
    QLinearGradient chrome(-BezelRadius, -BezelRadius, BezelRadius, BezelRadius);
    chrome.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    chrome.setColorAt(0.35, QColor(0xC4, 0xC4, 0xC6));
    chrome.setColorAt(0.7, QColor(0x6E, 0x6E, 0x72));
    chrome.setColorAt(1.0, QColor(0xC8, 0xC8, 0xCA));
    p.setBrush(chrome);
    p.setPen(QPen(QColor(0x28, 0x28, 0x28), 1.0));
    p.drawEllipse(QPointF(0, 0), BezelRadius, BezelRadius);

    QLinearGradient chamfer(0, -ChamferRadius, 0, ChamferRadius);
    chamfer.setColorAt(0.0, QColor(0x48, 0x48, 0x4A));
    chamfer.setColorAt(1.0, QColor(0xEE, 0xEE, 0xEE));
    p.setPen(Qt::NoPen);
    p.setBrush(chamfer);
    p.drawEllipse(QPointF(0, 0), ChamferRadius, ChamferRadius);

    // The face: BackColor, darkening only at the rim.
    QRadialGradient faceFill(QPointF(0, 0), FaceRadius);
    const QColor rim = QColor::fromRgbF(face.backColor.redF() * 0.4, face.backColor.greenF() * 0.4,
                                        face.backColor.blueF() * 0.4);
    faceFill.setColorAt(0.0, face.backColor);
    // The colour stays even out to 0.86 of the radius, about 76 units, and falls to 40 percent
    // brightness at the rim.
    faceFill.setColorAt(0.86, face.backColor);
    faceFill.setColorAt(1.0, rim);
    p.setBrush(faceFill);
    p.drawEllipse(QPointF(0, 0), FaceRadius, FaceRadius);

    const QColor marks = face.markingColor();
    const double step = majorStep(face.minimum, face.maximum);
    // An unusable scale has step 0 and skips the red zone, the scale line and the marks; caption
    // and unit are still drawn. The test also keeps the division by the minor divisions valid.
    if (step > 0) {
        // Red line zone.
        if (std::isfinite(face.redZoneStart) && face.redZoneStart < face.maximum) {
            // A zone that begins below the scale is cut to its start. On 0..100 a start of 80 lies
            // at 81 degrees, so the band covers the last 54 degrees.
            const double from = needleAngle(qMax(face.redZoneStart, face.minimum), face.minimum, face.maximum);
            const double band = 5.0;
            // The pen straddles its path, so a radius of 81.5 makes the band reach from 79 to 84,
            // flush with the outer ends of the marks.
            const double r = ScaleRadius - band / 2.0;
            p.setPen(QPen(QColor(0xD8, 0x18, 0x10), band, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(-r, -r, 2 * r, 2 * r), qtArcAngle(from), qtArcAngle(EndAngle) - qtArcAngle(from));
        }

        // The scale line along the outer ends of the marks.
        p.setPen(QPen(marks, 1.0, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-ScaleRadius, -ScaleRadius, 2 * ScaleRadius, 2 * ScaleRadius),
                  qtArcAngle(StartAngle), qtArcAngle(EndAngle) - qtArcAngle(StartAngle));

        const int divisions = minorDivisions(step);
        const double minorStep = step / divisions;
        // Marks are whole multiples of the minor step counted from zero, not from the minimum, so
        // numerals fall on round values. For 5..95 the step is 10 and the minor step 2: first is 3
        // (value 6), last is 47 (value 94), and the numerals run from 10 to 90. The 1e-9 keeps an
        // end mark that rounding pushed just outside.
        const qint64 first = qint64(std::ceil(face.minimum / minorStep - 1e-9));
        const qint64 last = qint64(std::floor(face.maximum / minorStep + 1e-9));
        // Condensed numerals, as on a real dial, keep three digits clear of the marks.
        const QFont numeralFont = faceFont(arialNarrow(), 18, true);
        p.setFont(numeralFont);
        const QFontMetricsF metrics(numeralFont);
        for (qint64 k = first; k <= last && k - first < MaximumMarks; ++k) {
            // Multiplied afresh each time, so rounding errors do not add up along the scale.
            const double v = k * minorStep;
            const double angle = needleAngle(v, face.minimum, face.maximum);
            // The remainder of a negative number is negative in C++, so the divisions are added
            // before the second remainder: -3 with 5 divisions gives 2. Numbered marks thus fall
            // on position 0 below zero as well.
            const int position = int(((k % divisions) + divisions) % divisions);
            double inner = MinorInner;
            double width = 1.0;
            if (position == 0) {
                inner = MajorInner;
                width = 2.4;
            } else if (divisions % 2 == 0 && position == divisions / 2) {
                // Only quarters have a middle mark: with a step of 20, the marks halfway between
                // numerals, such as 10, are longer. Fifths have none.
                inner = MediumInner;
                width = 1.6;
            }
            p.setPen(QPen(marks, width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(polar(angle, inner), polar(angle, ScaleRadius));

            if (position == 0) {
                const QString text = numeral(v, step);
                const QPointF at = polar(angle, NumeralRadius);
                // The box is centred on the point and not turned with the angle, so numerals stand
                // upright all round the dial.
                const QRectF box(at.x() - 20, at.y() - metrics.height() / 2.0, 40, metrics.height());
                p.drawText(box, Qt::AlignCenter, text);
            }
        }
    }

    // Caption above the hub, unit below it.
    if (!face.caption.isEmpty()) {
        p.setPen(marks);
        p.setFont(fitted(faceFont(arial(), 14, true), face.caption, 76));
        p.drawText(QRectF(-45, -35, 90, 22), Qt::AlignCenter, face.caption);
    }
    if (!face.unit.isEmpty()) {
        QColor unitColor = marks;
        unitColor.setAlphaF(0.75);
        p.setPen(unitColor);
        p.setFont(fitted(faceFont(arial(), 13, false), face.unit, 80));
        p.drawText(QRectF(-45, 20, 90, 20), Qt::AlignCenter, face.unit);
    }
}

// Expects the same centred, scaled painter as drawFace(). The needle is outlined pointing to
// twelve, and QPainter turns clockwise for positive angles, so the result of needleAngle() is used
// as it is.
void DialGauge::drawNeedle(QPainter &p, double angle) const
{
    const QPolygonF needle({
        QPointF(0, -NeedleTip), QPointF(1.2, -NeedleTip + 6), QPointF(3.2, 0),
        QPointF(2.2, NeedleTail), QPointF(-2.2, NeedleTail), QPointF(-3.2, 0),
        QPointF(-1.2, -NeedleTip + 6),
    });

    p.save();
    p.setPen(Qt::NoPen);
    // Shadow cast on the face, offset down and to the right.
    p.save();
    // The shift comes before the rotation so that the shadow falls the same way at every angle;
    // the other way round it would swing with the needle.
    p.translate(1.8, 2.6);
    p.rotate(angle);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawPolygon(needle);
    p.restore();

    p.rotate(angle);
    QLinearGradient paint(-3.2, 0, 3.2, 0);
    paint.setColorAt(0.0, QColor(0xFF, 0x7A, 0x4A));
    paint.setColorAt(0.5, QColor(0xF0, 0x40, 0x18));
    paint.setColorAt(1.0, QColor(0xB0, 0x20, 0x08));
    p.setBrush(paint);
    p.drawPolygon(needle);
    // Undoes the rotation before the hub is drawn, so its highlight stays at the upper left while
    // the needle moves.
    p.restore();

    // Hub cap.
    QRadialGradient hub(QPointF(-2.5, -2.5), HubRadius * 1.4);
    hub.setColorAt(0.0, QColor(0x9A, 0x9A, 0x9E));
    hub.setColorAt(1.0, QColor(0x18, 0x18, 0x1A));
    p.setBrush(hub);
    p.setPen(QPen(QColor(0x08, 0x08, 0x08), 0.8));
    p.drawEllipse(QPointF(0, 0), HubRadius, HubRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xC8, 0xCC));
    p.drawEllipse(QPointF(-0.6, -0.6), 2.6, 2.6);
}

void DialGauge::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatio();
    const double side = qMin(width(), height());
    if (side <= 0)
        return;
    const double scale = side / (2.0 * HalfSide);

    if (!faceFits(size(), dpr)) {
        QImage face;
        // Only size and ratio need checking, as a changed setting has already dropped the waiting
        // face. Taking the result blocks until the pool thread has finished it.
        if (m_faceAhead && m_faceAhead->size == size() && qFuzzyCompare(m_faceAhead->ratio, dpr))
            face = m_faceAhead->image.result();
        else
            face = renderFace(faceSettings(), size(), dpr);
        // Dropped whether it was used or not: one that did not match is replaced by the face just
        // drawn.
        m_faceAhead.reset();
        m_face = QPixmap::fromImage(std::move(face));
    }

    QPainter p(this);
    // Drawn before the painter is moved and scaled, since the pixmap already has the widget's
    // size.
    p.drawPixmap(0, 0, m_face);
    p.setRenderHints(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(scale, scale);
    drawNeedle(p, needleAngle(m_value, m_minimum, m_maximum));

    // Glass: a faint reflection over the upper face.
    QLinearGradient glare(0, -86, 0, 6);
    glare.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 38));
    glare.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
    p.fillPath(glassOutline(), glare);

    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), BezelRadius, BezelRadius);
    }

    if (!m_note.isEmpty()) {
        // Returns to the widget's own pixels, in which the note's area is given.
        p.resetTransform();
        p.setPen(m_noteColour);
        p.setFont(m_noteFont);
        p.drawText(m_noteArea, Qt::AlignLeft | Qt::AlignVCenter, m_note);
    }
}

void DialGauge::resizeEvent(QResizeEvent *event)
{
    // A face drawn ahead stays: the first resize event comes only when the
    // widget is shown, and the next paint takes the face if it has the size.
    m_face = QPixmap();
    QWidget::resizeEvent(event);
}

void DialGauge::focusInEvent(QFocusEvent *event)
{
    // The focus ring is painted over the cached face, so a repaint is enough to show it.
    update();
    QWidget::focusInEvent(event);
}

void DialGauge::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace Rimwise
