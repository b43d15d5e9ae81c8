// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitmentpicture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

// Room around the drawing for the captions and the measures, logical pixels.
constexpr int MarginLeft = 16;
constexpr int MarginRight = 16;
// The top margin holds the legend and gives the two rows of measures room above the tires; the
// bottom one holds the line of captions.
constexpr int MarginTop = 70;
constexpr int MarginBottom = 34;

// The flange stands 12 mm above the bead seat, the well 18 mm below it.
constexpr double FlangeMm = 12;
constexpr double WellMm = 18;

} // namespace

FitmentPicture::FitmentPicture(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FitmentPicture::setAssemblies(const std::optional<AssemblySection> &original,
                                   const std::optional<AssemblySection> &newer, const QString &innerChange,
                                   const QString &outerChange)
{
    // Two missing assemblies count as equal, and so do two present ones whose six figures match
    // exactly. Setting the same contents again then costs no repaint.
    const auto same = [](const std::optional<AssemblySection> &a, const std::optional<AssemblySection> &b) {
        if (a.has_value() != b.has_value())
            return false;
        // Past the check above both are present or both missing, so testing a alone guards the
        // access to b as well.
        return !a
            || (a->wheelInnerMm == b->wheelInnerMm && a->wheelOuterMm == b->wheelOuterMm
                && a->tireInnerMm == b->tireInnerMm && a->tireOuterMm == b->tireOuterMm
                && a->rimRadiusMm == b->rimRadiusMm && a->tireRadiusMm == b->tireRadiusMm);
    };
    if (same(original, m_original) && same(newer, m_new) && innerChange == m_innerChange
        && outerChange == m_outerChange)
        return;
    m_original = original;
    m_new = newer;
    m_innerChange = innerChange;
    m_outerChange = outerChange;
    update();
}

FitmentPicture::Span FitmentPicture::span() const
{
    Span s;
    // False until a section has been seen: the first one replaces the default span instead of
    // being merged with it, or a small assembly would be shown inside the -200 to 100 mm default.
    bool any = false;
    for (const auto &section : {m_original, m_new}) {
        if (!section)
            continue;
        // Either part may stick out further than the other, so the span takes the outermost edge
        // of tire and wheel on each side.
        const double left = std::min(section->tireInnerMm, section->wheelInnerMm);
        const double right = std::max(section->tireOuterMm, section->wheelOuterMm);
        s.left = any ? std::min(s.left, left) : left;
        s.right = any ? std::max(s.right, right) : right;
        s.top = any ? std::max(s.top, section->tireRadiusMm) : section->tireRadiusMm;
        s.bottom = any ? std::min(s.bottom, section->rimRadiusMm) : section->rimRadiusMm;
        any = true;
    }
    // The mounting face always in view, with some room on either side.
    s.left = std::min(s.left, 0.0) - 25;
    // The span is thus at least 50 mm wide, which keeps the division in pixelsPerMm() away from
    // zero. With no assembly the defaults become -225 to 125 mm across and 80 to 370 mm radially.
    s.right = std::max(s.right, 0.0) + 25;
    s.top += 10;
    // The rim's underside lies 24 mm below the bead seat (18 for the well, 6 for its thickness),
    // so 46 mm of the disc still show beneath it.
    s.bottom -= 70;
    return s;
}

QRectF FitmentPicture::drawingArea() const
{
    // A widget smaller than its margins still gets an area of one pixel, so the scale doesn't drop
    // to zero or turn negative.
    return QRectF(MarginLeft, MarginTop, std::max(1, width() - MarginLeft - MarginRight),
                  std::max(1, height() - MarginTop - MarginBottom));
}

double FitmentPicture::pixelsPerMm() const
{
    const Span s = span();
    const QRectF area = drawingArea();
    // The tighter direction decides, so the whole span fits. At 560 by 340 pixels the empty
    // picture has 528 / 350 = 1.51 across and 236 / 290 = 0.81 in height, and uses 0.81.
    return std::min(area.width() / (s.right - s.left), area.height() / (s.top - s.bottom));
}

QPointF FitmentPicture::pictureOf(double lateralMm, double radiusMm) const
{
    const Span s = span();
    const QRectF area = drawingArea();
    const double scale = pixelsPerMm();
    // Centred across, the span's bottom at the bottom of the area.
    const double left = area.left() + (area.width() - (s.right - s.left) * scale) / 2;
    // Radii grow upward but widget coordinates downward, hence the subtraction from the bottom. In
    // that empty picture at 560 by 340, the mounting face comes to x = 137.6 + 225 * 0.814, about
    // 321.
    return QPointF(left + (lateralMm - s.left) * scale, area.bottom() - (radiusMm - s.bottom) * scale);
}

// Paints in layers: the sections and the mounting face inside a clip, then captions and legend in
// the margins, and last either the hint for an empty picture or the measures, which need both
// assemblies.
void FitmentPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    const auto point = [this](double x, double r) { return pictureOf(x, r); };
    const auto tirePath = [&](const AssemblySection &s) {
        const QRectF box(point(s.tireInnerMm, s.tireRadiusMm), point(s.tireOuterMm, s.rimRadiusMm));
        // The rounding follows the shorter side, so a low tire keeps its shape: a box of 200 by
        // 100 pixels gets corners of 28.
        const double corner = 0.28 * std::min(box.width(), box.height());
        QPainterPath path;
        path.addRoundedRect(box.normalized(), corner, corner);
        return path;
    };
    // The wheel: the disc from the hub to the well at the mounting face, the
    // well between the bead seats, and the flanges at the edges.
    const auto wheelPath = [&](const AssemblySection &s) {
        const double seat = s.rimRadiusMm;
        const double well = seat - WellMm;
        // The disc reaches down out of the picture.
        const double hub = span().bottom - 20;
        QPainterPath path;
        // The upper contour runs from the inner flange to the outer one. The slopes take 35 mm at
        // each edge, so a 200 mm wide rim has a well floor of 130 mm; the contour then returns 6
        // mm lower as the underside.
        path.moveTo(point(s.wheelInnerMm, seat + FlangeMm));
        path.lineTo(point(s.wheelInnerMm + 12.7, seat));
        path.lineTo(point(s.wheelInnerMm + 25, seat));
        path.lineTo(point(s.wheelInnerMm + 35, well));
        path.lineTo(point(s.wheelOuterMm - 35, well));
        path.lineTo(point(s.wheelOuterMm - 25, seat));
        path.lineTo(point(s.wheelOuterMm - 12.7, seat));
        path.lineTo(point(s.wheelOuterMm, seat + FlangeMm));
        path.lineTo(point(s.wheelOuterMm, seat - 6));
        path.lineTo(point(s.wheelOuterMm - 20, well - 6));
        // The disc: its outer face is the mounting face.
        path.lineTo(point(8, well - 6));
        // The disc is 14 mm thick, from 8 mm outside the mounting face to 6 mm inside it, whatever
        // the rim's offset.
        path.lineTo(point(8, hub));
        path.lineTo(point(-6, hub));
        path.lineTo(point(-6, well - 6));
        path.lineTo(point(s.wheelInnerMm + 20, well - 6));
        path.lineTo(point(s.wheelInnerMm, seat - 6));
        path.closeSubpath();
        return path;
    };

    p.save();
    // Cuts off the disc's overhang at the bottom but leaves the side margins open. The restore()
    // below lifts the clip, without which the captions and the legend would not show.
    p.setClipRect(drawingArea().adjusted(-MarginLeft, 0, MarginRight, 0));
    // The filled assembly goes first, so that the original's outline stays visible on top of it
    // where the two overlap.
    if (m_new) {
        p.setPen(Qt::NoPen);
        p.setBrush(newWheelColor());
        p.drawPath(wheelPath(*m_new));
        p.setBrush(newTireColor());
        p.drawPath(tirePath(*m_new));
    }
    if (m_original) {
        QPen outline(originalColor(), 1.5);
        outline.setJoinStyle(Qt::RoundJoin);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        p.drawPath(wheelPath(*m_original));
        p.drawPath(tirePath(*m_original));
    }

    // The mounting face.
    QPen thin(QColor(110, 110, 110), 1, Qt::DashDotLine);
    p.setPen(thin);
    const QPointF faceTop = point(0, span().top);
    const QPointF faceBottom = point(0, span().bottom);
    p.drawLine(faceBottom, faceTop);
    p.restore();

    QFont small = font();
    // A font sized in pixels reports a point size of -1; the lower limit of 7 covers that case as
    // well as very small fonts.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() * 0.9));
    p.setFont(small);
    const QFontMetricsF metrics(small);
    p.setPen(QColor(90, 90, 90));
    const double bottom = height() - MarginBottom + metrics.ascent() + 6;
    //: the picture's mark of the hub mounting face
    const QString face = QCoreApplication::translate("Fitment", "mounting face");
    p.drawText(QPointF(faceBottom.x() - metrics.horizontalAdvance(face) / 2, bottom), face);
    //: the picture's direction toward the vehicle's suspension, arrow pointing left
    p.drawText(QPointF(MarginLeft, bottom), QCoreApplication::translate("Fitment", "\u2190 suspension"));
    //: the picture's direction toward the fender, arrow pointing right
    const QString fender = QCoreApplication::translate("Fitment", "fender \u2192");
    p.drawText(QPointF(width() - MarginRight - metrics.horizontalAdvance(fender), bottom), fender);

    // The legend.
    const double legendY = 8;
    p.setPen(QPen(originalColor(), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(MarginLeft, legendY, 14, 10));
    p.setPen(QColor(60, 60, 60));
    //: the picture's legend: the original assembly, drawn as an outline
    const QString original = QCoreApplication::translate("Fitment", "original");
    p.drawText(QPointF(MarginLeft + 20, legendY + 9), original);
    // Starts 10 pixels after the end of the first entry's text, measured so that a longer
    // translation pushes the second entry along.
    const double newX = MarginLeft + 30 + metrics.horizontalAdvance(original);
    p.setPen(Qt::NoPen);
    p.setBrush(newTireColor());
    p.drawRect(QRectF(newX, legendY, 14, 10));
    p.setPen(QColor(60, 60, 60));
    //: the picture's legend: the new assembly, filled
    p.drawText(QPointF(newX + 20, legendY + 9), QCoreApplication::translate("Fitment", "new"));

    if (!m_original && !m_new) {
        p.drawText(rect(), Qt::AlignCenter, QCoreApplication::translate("Fitment", "Enter a rim width and an offset"));
        return;
    }

    // The moves of the sidewalls: a measure between the two positions, above
    // the tires, with its figure.
    if (m_original && m_new) {
        // Both measures stand above the taller tire, so neither line crosses a section.
        const double top = std::max(m_original->tireRadiusMm, m_new->tireRadiusMm);
        const double measureY = point(0, top).y() - 12;
        const QColor red = measureColor();
        // Row 0 lies nearest the tires and row 1 a text height plus 14 pixels higher, so the two
        // figures don't collide even when their measures overlap sideways.
        const auto measure = [&](double fromMm, double toMm, const QString &text, bool alignLeft, int row) {
            const double y = measureY - row * (metrics.height() + 14);
            const double x1 = point(fromMm, 0).x();
            const double x2 = point(toMm, 0).x();
            p.setPen(QPen(red, 1));
            // Leaders from the sidewalls up to the measure.
            p.drawLine(QPointF(x1, y - 4), QPointF(x1, point(0, top).y()));
            p.drawLine(QPointF(x2, y - 4), QPointF(x2, point(0, top).y()));
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            const double direction = x2 >= x1 ? 1 : -1;
            // The arrowhead has its tip at the new position and its base 6 pixels back toward the
            // original. A move of less than a pixel gets none, but its text is still drawn.
            if (std::abs(x2 - x1) >= 1) {
                QPolygonF head;
                head << QPointF(x2, y) << QPointF(x2 - direction * 6, y - 3) << QPointF(x2 - direction * 6, y + 3);
                p.setBrush(red);
                p.drawPolygon(head);
                p.setBrush(Qt::NoBrush);
            }
            const double textWidth = metrics.horizontalAdvance(text);
            double textX = alignLeft ? std::min(x1, x2) : std::max(x1, x2) - textWidth;
            // Keeps the text 2 pixels inside the widget. The inner max() holds the upper limit at
            // or above the lower one, as std::clamp requires; a text wider than the widget starts
            // at 2.
            textX = std::clamp(textX, 2.0, std::max(2.0, width() - textWidth - 2));
            p.drawText(QPointF(textX, y - 5), text);
        };
        if (!m_innerChange.isEmpty())
            measure(m_original->tireInnerMm, m_new->tireInnerMm, m_innerChange, true, 0);
        // The outer figure ends at its measure's right end, while the inner one starts at its left
        // end.
        if (!m_outerChange.isEmpty())
            measure(m_original->tireOuterMm, m_new->tireOuterMm, m_outerChange, false, 1);
    }
}

} // namespace Rimwise
