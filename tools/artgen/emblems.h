#pragma once

// Lettering and small pictures: the title, the white captions of the size
// panel, the arrow and exit buttons, the logo and the window icons, and the
// cartoon face of the wheel gallery.

#include <QImage>
#include <QRectF>

class QPainter;

namespace Artgen {

QImage drawTitle(int width, int height);
QImage drawKindCaption(int width, int height);
QImage drawTreadCaption(int width, int height);
QImage drawHighwayTractionCaption(int width, int height);
QImage drawArrow(int width, int height, bool up, bool pressed);
QImage drawExitSign(int width, int height);
QImage drawLogo(int width, int height);
QImage drawIcon(int size);
QImage drawFace(int width, int height);

// The cartoon face, fitted into box; shared by the face picture and the
// novelty wheel cover.
void paintCartoonFace(QPainter *painter, const QRectF &box);

} // namespace Artgen
