// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QString>
#include <QWidget>

namespace Rimwise {

// An LED readout of a whole number: DigitCount seven-segment digits behind
// dark glass. Every segment is always drawn, the unlit ones in SegmentOffColor
// and the lit ones in SegmentColor, as on a real display. The number is
// right-aligned with blank leading positions.
//
// Sign: with ShowSign on, an extra position to the left of the digits shows a
// minus for a negative value. With ShowSign off there is no sign position, and
// a negative value puts its minus in the digit position just before its first
// digit (with 3 digits, -5 shows " -5" and -99 shows "-99").
//
// Overflow: a value whose digits (and, with ShowSign off, its minus) do not
// fit in DigitCount positions lights only the middle bar of every digit
// position ("---"), the usual out-of-range mark of a meter; with ShowSign on
// the sign position still shows the sign. Value keeps the number as written,
// and assistive technology reads it in full.
class SevenSegmentDisplay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(QColor SegmentColor READ segmentColor WRITE setSegmentColor)
    Q_PROPERTY(QColor SegmentOffColor READ segmentOffColor WRITE setSegmentOffColor)
    Q_PROPERTY(int DigitCount READ digitCount WRITE setDigitCount)
    Q_PROPERTY(bool ShowSign READ showSign WRITE setShowSign)
public:
    // Segment bits of a glyph, in the usual lettering: a top, b upper right,
    // c lower right, d bottom, e lower left, f upper left, g middle.
    enum Segment : unsigned {
        SegmentA = 0x01,
        SegmentB = 0x02,
        SegmentC = 0x04,
        SegmentD = 0x08,
        SegmentE = 0x10,
        SegmentF = 0x20,
        SegmentG = 0x40,
    };
    static constexpr int SegmentCount = 7;
    static constexpr int MinimumDigitCount = 1;
    static constexpr int MaximumDigitCount = 10;
    // A digit is designed in a cell of this many units, before its slant.
    static constexpr double CellWidth = 10.0;
    static constexpr double CellHeight = 18.0;

    explicit SevenSegmentDisplay(QWidget *parent = nullptr);
    ~SevenSegmentDisplay() override;

    int value() const { return m_value; }
    void setValue(int value);

    QColor segmentColor() const { return m_segmentColor; }
    void setSegmentColor(const QColor &color);

    QColor segmentOffColor() const { return m_segmentOffColor; }
    void setSegmentOffColor(const QColor &color);

    // Clamped to MinimumDigitCount..MaximumDigitCount.
    int digitCount() const { return m_digitCount; }
    void setDigitCount(int count);

    bool showSign() const { return m_showSign; }
    void setShowSign(bool show);

    // The range of values shown without the overflow mark.
    int displayMinimum() const;
    int displayMaximum() const;

    // What the positions show, left to right: one character per position,
    // '0'-'9', '-' or ' ' (the sign position first when showSign is on).
    static QString glyphs(int value, int digitCount, bool showSign);
    // Segment bits lit for a glyph of glyphs(); 0 for a blank or unknown glyph.
    static unsigned segmentsFor(QChar glyph);
    // Outline of segment index 0 (a) to 6 (g) in an upright cell of
    // CellWidth x CellHeight units.
    static QPolygonF segmentOutline(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_value = 0;
    QColor m_segmentColor = QColor(0xFF, 0x80, 0x80);
    QColor m_segmentOffColor = QColor(0x00, 0x40, 0x00);
    int m_digitCount = 3;
    bool m_showSign = false;
};

} // namespace Rimwise
