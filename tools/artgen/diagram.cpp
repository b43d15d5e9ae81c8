// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram.h"

#include "render.h"

#include "display/diagramlabels.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace Artgen {

namespace {

// Geometry of the drawing, in pixels: the tire cut through its axis, the
// upper section above the axis line and its mirror image below.
constexpr double Crown = 22.0;       // top of the tread
constexpr double Seat = 56.0;        // bead seat: where the rim diameter is taken
constexpr double Axis = 99.0;
constexpr double Left = 66.0;        // widest points of the sidewalls
constexpr double Right = 134.0;
constexpr double TreadLeft = 74.0;
constexpr double TreadRight = 126.0;
constexpr double FlangeLeft = 76.0;  // inner faces of the rim flanges
constexpr double FlangeRight = 124.0;
constexpr double Widest = 40.0;      // height of the widest point

double mirrorY(double y) { return 2 * Axis - y; }

const QColor Red(0xD0, 0x00, 0x00);
const QColor Ink(0x1A, 0x1A, 0x1A);
const QColor Guide(0xA8, 0xA8, 0xA8);

void arrowHead(QPainter *p, QPointF tip, QPointF towards)
{
    const QPointF d = tip - towards;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * 5.0 + n * 2.3 << tip - u * 5.0 - n * 2.3;
    p->setPen(Qt::NoPen);
    p->setBrush(Red);
    p->drawPolygon(head);
}

// A dimension arrow between two points, heads at both ends.
void dimension(QPainter *p, QPointF a, QPointF b)
{
    p->setPen(QPen(Red, 1.0, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    p->drawLine(a + d * 3.0, b - d * 3.0);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

void guide(QPainter *p, QPointF a, QPointF b)
{
    p->setPen(QPen(Guide, 1.0, Qt::SolidLine, Qt::FlatCap));
    p->drawLine(a, b);
}

void label(QPainter *p, const QRectF &box, const QString &text, double angle = 0.0)
{
    p->save();
    p->translate(box.center());
    p->rotate(angle);
    const QRectF r = angle == 0.0 ? QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height())
                                  : QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width());
    p->setPen(Ink);
    p->drawText(r, Qt::AlignCenter, text);
    p->restore();
}

// One section of the tire (the upper one; the lower is its mirror image).
void drawSection(QPainter *p)
{
    QPainterPath rubber;
    rubber.moveTo(79, Seat);
    rubber.cubicTo(72, 55, Left, 49, Left, Widest);
    rubber.cubicTo(Left, 31, 68, Crown, TreadLeft + 2, Crown);
    rubber.lineTo(TreadRight - 2, Crown);
    rubber.cubicTo(132, Crown, Right, 31, Right, Widest);
    rubber.cubicTo(Right, 49, 128, 55, 121, Seat);
    rubber.lineTo(116.5, Seat);
    rubber.cubicTo(122, 50, 129, 46, 129, 40);
    rubber.cubicTo(129, 33, 126, 30, 120, 30);
    rubber.lineTo(80, 30);
    rubber.cubicTo(74, 30, 71, 33, 71, 40);
    rubber.cubicTo(71, 46, 78, 50, 83.5, Seat);
    rubber.closeSubpath();

    // tread grooves cut into the crown
    QPainterPath grooves;
    for (double x : {84.0, 94.5, 105.5, 116.0})
        grooves.addRect(QRectF(x - 1.5, Crown - 1, 3.0, 4.0));
    rubber = rubber.subtracted(grooves);

    QLinearGradient shadeRubber(Left, Crown, Right, Seat);
    shadeRubber.setColorAt(0.0, QColor(0x5A, 0x5A, 0x5E));
    shadeRubber.setColorAt(0.5, QColor(0x30, 0x30, 0x33));
    shadeRubber.setColorAt(1.0, QColor(0x1C, 0x1C, 0x1E));
    p->setPen(QPen(QColor(0x10, 0x10, 0x10), 0.8));
    p->setBrush(shadeRubber);
    p->drawPath(rubber);

    // the steel belts under the tread, and the bead wires
    p->setPen(QPen(QColor(0x9A, 0x9A, 0xA0), 1.0));
    p->drawLine(QPointF(78, 27.5), QPointF(122, 27.5));
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xB8, 0xBC, 0xC2));
    p->drawEllipse(QPointF(80.5, 52.5), 2.0, 2.0);
    p->drawEllipse(QPointF(119.5, 52.5), 2.0, 2.0);

    // the rim: flanges, bead seats and the drop centre
    QPainterPath rim;
    rim.moveTo(71.5, 47.5);
    rim.cubicTo(74.5, 47.5, FlangeLeft, 50, FlangeLeft, 53);
    rim.lineTo(FlangeLeft + 0.5, Seat + 0.8);
    rim.lineTo(86, Seat + 1.8);
    rim.lineTo(90, 65);
    rim.lineTo(110, 65);
    rim.lineTo(114, Seat + 1.8);
    rim.lineTo(FlangeRight - 0.5, Seat + 0.8);
    rim.lineTo(FlangeRight, 53);
    rim.cubicTo(FlangeRight, 50, 125.5, 47.5, 128.5, 47.5);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(0x50, 0x54, 0x5A), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->drawPath(rim);
    p->setPen(QPen(QColor(0xC8, 0xCC, 0xD2), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->drawPath(rim);
}

} // namespace

QImage drawDiagram(int width, int height, int density, bool labelled)
{
    QImage image(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (density != 1)
        p.scale(density, density);

    // axis of the wheel
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.0, Qt::DashDotLine, Qt::FlatCap));
    p.drawLine(QPointF(58, Axis + 0.5), QPointF(142, Axis + 0.5));

    drawSection(&p);
    p.save();
    p.translate(0, 2 * Axis);
    p.scale(1, -1);
    drawSection(&p);
    p.restore();

    QFont font(Rimwise::diagramLabelFamily());
    font.setPixelSize(Rimwise::DiagramLabelPixelSize);
    p.setFont(font);

    // Tread Width, above the tire
    guide(&p, QPointF(TreadLeft + 0.5, 9), QPointF(TreadLeft + 0.5, Crown - 2));
    guide(&p, QPointF(TreadRight - 0.5, 9), QPointF(TreadRight - 0.5, Crown - 2));
    dimension(&p, QPointF(TreadLeft + 0.5, 13.5), QPointF(TreadRight - 0.5, 13.5));

    // Section Width, below the tire
    const double widestBelow = mirrorY(Widest);
    guide(&p, QPointF(Left + 0.5, widestBelow + 2), QPointF(Left + 0.5, 189));
    guide(&p, QPointF(Right - 0.5, widestBelow + 2), QPointF(Right - 0.5, 189));
    dimension(&p, QPointF(Left + 0.5, 184.5), QPointF(Right - 0.5, 184.5));

    // Section Height, above and below the rim
    for (bool upper : {true, false}) {
        const double top = upper ? Crown : mirrorY(Seat);
        const double bottom = upper ? Seat : mirrorY(Crown);
        guide(&p, QPointF(49, top + 0.5), QPointF(upper ? 72 : FlangeLeft - 1, top + 0.5));
        guide(&p, QPointF(49, bottom - 0.5), QPointF(upper ? FlangeLeft - 1 : 72, bottom - 0.5));
        dimension(&p, QPointF(53.5, top + 0.5), QPointF(53.5, bottom - 0.5));
    }

    // Rim Width, between the flanges
    guide(&p, QPointF(FlangeLeft + 0.5, 59), QPointF(FlangeLeft + 0.5, 80));
    guide(&p, QPointF(FlangeRight - 0.5, 59), QPointF(FlangeRight - 0.5, 80));
    dimension(&p, QPointF(FlangeLeft + 0.5, 75.5), QPointF(FlangeRight - 0.5, 75.5));

    // Rim Diameter, bead seat to bead seat
    guide(&p, QPointF(FlangeRight + 1, Seat + 0.5), QPointF(151, Seat + 0.5));
    guide(&p, QPointF(FlangeRight + 1, mirrorY(Seat) - 0.5), QPointF(151, mirrorY(Seat) - 0.5));
    dimension(&p, QPointF(146.5, Seat + 0.5), QPointF(146.5, mirrorY(Seat) - 0.5));

    // Tire Diameter, tread to tread
    guide(&p, QPointF(TreadRight, Crown + 0.5), QPointF(186, Crown + 0.5));
    guide(&p, QPointF(TreadRight, mirrorY(Crown) - 0.5), QPointF(186, mirrorY(Crown) - 0.5));
    dimension(&p, QPointF(181.5, Crown + 0.5), QPointF(181.5, mirrorY(Crown) - 0.5));

    // The words, as the program writes them over the unlabelled picture in
    // another language.
    if (labelled) {
        for (const Rimwise::DiagramLabel &l : Rimwise::diagramLabels())
            label(&p, l.box, QLatin1String(l.text), l.angle);
    }

    p.end();
    return image;
}

} // namespace Artgen
