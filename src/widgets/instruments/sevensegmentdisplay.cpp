// SPDX-License-Identifier: GPL-3.0-or-later
#include "sevensegmentdisplay.h"

#include "instrumentaccessibility.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <limits>

namespace Rimwise {

namespace {

// The readout's design size in pixels (780 x 420 twips).
constexpr int DesignWidth = 52;
constexpr int DesignHeight = 28;

// Each segment is a six-sided bar with pointed ends, laid along the centre
// lines of an upright CellWidth x CellHeight cell: verticals at x = 1 and 9,
// horizontals at y = 1, 9 and 17, two units thick, with a small gap where
// bars meet.
constexpr std::array<std::array<QPointF, 6>, SevenSegmentDisplay::SegmentCount> SegmentTable = {{
    // a: top
    {{ {1.4, 1.0}, {2.4, 0.0}, {7.6, 0.0}, {8.6, 1.0}, {7.6, 2.0}, {2.4, 2.0} }},
    // b: upper right
    {{ {9.0, 1.4}, {10.0, 2.4}, {10.0, 7.6}, {9.0, 8.6}, {8.0, 7.6}, {8.0, 2.4} }},
    // c: lower right
    {{ {9.0, 9.4}, {10.0, 10.4}, {10.0, 15.6}, {9.0, 16.6}, {8.0, 15.6}, {8.0, 10.4} }},
    // d: bottom
    {{ {1.4, 17.0}, {2.4, 16.0}, {7.6, 16.0}, {8.6, 17.0}, {7.6, 18.0}, {2.4, 18.0} }},
    // e: lower left
    {{ {1.0, 9.4}, {2.0, 10.4}, {2.0, 15.6}, {1.0, 16.6}, {0.0, 15.6}, {0.0, 10.4} }},
    // f: upper left
    {{ {1.0, 1.4}, {2.0, 2.4}, {2.0, 7.6}, {1.0, 8.6}, {0.0, 7.6}, {0.0, 2.4} }},
    // g: middle
    {{ {1.4, 9.0}, {2.4, 8.0}, {7.6, 8.0}, {8.6, 9.0}, {7.6, 10.0}, {2.4, 10.0} }},
}};

// Segments lit for the digits 0 to 9.
constexpr std::array<unsigned, 10> DigitSegments = {
    0x3F, // 0: a b c d e f
    0x06, // 1: b c
    0x5B, // 2: a b d e g
    0x4F, // 3: a b c d g
    0x66, // 4: b c f g
    0x6D, // 5: a c d f g
    0x7D, // 6: a c d e f g
    0x07, // 7: a b c
    0x7F, // 8: all
    0x6F, // 9: a b c d f g
};

// Forward slant of the digits, in units of x per unit of height.
constexpr double Slant = 0.08;
// Space between two digit cells, in cell units.
constexpr double CellGap = 4.0;

qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

int clampToInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

SevenSegmentDisplay::SevenSegmentDisplay(QWidget *parent)
    : QWidget(parent)
{
    installInstrumentAccessibility();
    // Reachable with Tab so a screen reader can read it; a click does nothing.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

SevenSegmentDisplay::~SevenSegmentDisplay() = default;

void SevenSegmentDisplay::setValue(int value)
{
    if (m_value == value)
        return;
    m_value = value;
    update();
    QAccessibleValueChangeEvent event(this, m_value);
    sendInstrumentEvent(&event);
}

void SevenSegmentDisplay::setSegmentColor(const QColor &color)
{
    if (m_segmentColor == color)
        return;
    m_segmentColor = color;
    update();
}

void SevenSegmentDisplay::setSegmentOffColor(const QColor &color)
{
    if (m_segmentOffColor == color)
        return;
    m_segmentOffColor = color;
    update();
}

void SevenSegmentDisplay::setDigitCount(int count)
{
    count = qBound(MinimumDigitCount, count, MaximumDigitCount);
    if (m_digitCount == count)
        return;
    m_digitCount = count;
    update();
}

void SevenSegmentDisplay::setShowSign(bool show)
{
    if (m_showSign == show)
        return;
    m_showSign = show;
    update();
}

int SevenSegmentDisplay::displayMaximum() const
{
    return clampToInt(powerOfTen(m_digitCount) - 1);
}

int SevenSegmentDisplay::displayMinimum() const
{
    // Without a sign position the minus takes one digit position.
    const int digits = m_showSign ? m_digitCount : m_digitCount - 1;
    return clampToInt(-(powerOfTen(digits) - 1));
}

QString SevenSegmentDisplay::glyphs(int value, int digitCount, bool showSign)
{
    const int digits = qBound(MinimumDigitCount, digitCount, MaximumDigitCount);
    const bool negative = value < 0;
    const qint64 magnitude = negative ? -qint64(value) : qint64(value);
    const QString number = QString::number(magnitude);

    QString body;
    if (showSign) {
        body = number.size() > digits ? QString(digits, QLatin1Char('-'))
                                      : number.rightJustified(digits, QLatin1Char(' '));
        return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + body;
    }
    body = negative ? QLatin1Char('-') + number : number;
    if (body.size() > digits)
        return QString(digits, QLatin1Char('-'));
    return body.rightJustified(digits, QLatin1Char(' '));
}

unsigned SevenSegmentDisplay::segmentsFor(QChar glyph)
{
    const char16_t c = glyph.unicode();
    if (c >= u'0' && c <= u'9')
        return DigitSegments[c - u'0'];
    if (c == u'-')
        return SegmentG;
    return 0;
}

QPolygonF SevenSegmentDisplay::segmentOutline(int index)
{
    if (index < 0 || index >= SegmentCount)
        return {};
    const auto &points = SegmentTable[std::size_t(index)];
    return QPolygonF(QList<QPointF>(points.begin(), points.end()));
}

QSize SevenSegmentDisplay::sizeHint() const
{
    const int positions = m_digitCount + (m_showSign ? 1 : 0);
    // The design size holds three positions; wider readouts grow by a digit pitch.
    return QSize(DesignWidth + (positions - 3) * 14, DesignHeight);
}

QSize SevenSegmentDisplay::minimumSizeHint() const
{
    const int positions = m_digitCount + (m_showSign ? 1 : 0);
    return QSize(8 + positions * 7, 14);
}

void SevenSegmentDisplay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Bezel: a thin metal rim around a recessed window of dark glass.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
    rim.setColorAt(0.0, QColor(0x50, 0x50, 0x50));
    rim.setColorAt(1.0, QColor(0xE8, 0xE8, 0xE8));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    p.setBrush(rim);
    p.drawRoundedRect(outer, 2.5, 2.5);

    const QRectF glass = QRectF(rect()).adjusted(2, 2, -2, -2);
    QLinearGradient dark(glass.topLeft(), glass.bottomLeft());
    dark.setColorAt(0.0, QColor(0x16, 0x16, 0x16));
    dark.setColorAt(1.0, QColor(0x04, 0x04, 0x04));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawRoundedRect(glass, 1.5, 1.5);

    // Digit cells: as large as the glass allows, centred.
    const QString shown = glyphs(m_value, m_digitCount, m_showSign);
    const int positions = int(shown.size());
    const QRectF area = glass.adjusted(3, 3, -3, -3);
    const double unitsWide = positions * CellWidth + (positions - 1) * CellGap + Slant * CellHeight;
    const double scale = qMin(area.width() / unitsWide, area.height() / CellHeight);
    if (scale <= 0)
        return;
    const double x0 = area.left() + (area.width() - unitsWide * scale) / 2.0;
    const double y0 = area.top() + (area.height() - CellHeight * scale) / 2.0;

    QPainterPath lit;
    QPainterPath unlit;
    for (int pos = 0; pos < positions; ++pos) {
        const unsigned mask = segmentsFor(shown.at(pos));
        const double cellLeft = pos * (CellWidth + CellGap);
        for (int s = 0; s < SegmentCount; ++s) {
            QPolygonF polygon;
            for (const QPointF &pt : SegmentTable[std::size_t(s)]) {
                const double x = cellLeft + pt.x() + Slant * (CellHeight - pt.y());
                polygon << QPointF(x0 + x * scale, y0 + pt.y() * scale);
            }
            polygon << polygon.first();
            (mask & (1u << s) ? lit : unlit).addPolygon(polygon);
        }
    }

    p.fillPath(unlit, m_segmentOffColor);
    // A faint halo around lit segments, as light spreads in the glass.
    QColor halo = m_segmentColor;
    halo.setAlpha(80);
    p.strokePath(lit, QPen(halo, qMax(1.0, scale * 1.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(lit, m_segmentColor);

    // Reflection on the upper half of the glass.
    QLinearGradient sheen(glass.topLeft(), QPointF(glass.left(), glass.center().y()));
    sheen.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 28));
    sheen.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(glass.topLeft(), QSizeF(glass.width(), glass.height() / 2.0)), 1.5, 1.5);

    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 2.5, 2.5);
    }
}

void SevenSegmentDisplay::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void SevenSegmentDisplay::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace Rimwise
