// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/signwords.h"

// Lettering and small pictures: the title, the white captions of the size
// panel, the arrow, exit and more buttons, the logo and the window icons, and the
// cartoon face of the wheel gallery.

#include <QImage>
#include <QRectF>

class QPainter;

namespace Artgen {

QImage drawTitle(int width, int height, int density);
QImage drawKindCaption(int width, int height, int density);
QImage drawTreadCaption(int width, int height, int density);
QImage drawHighwayTractionCaption(int width, int height, int density);
QImage drawArrow(int width, int height, bool up, bool pressed, int density);
// The EXIT and MORE buttons: a red word on white inside a black frame.
// A sign of the main window (display/signwords): its word in red capitals on a
// white card, or the card alone when `withWord` is false.
QImage drawSign(const Rimwise::SignWord &sign, bool withWord, int density);
QImage drawLogo(int width, int height, int density);
QImage drawIcon(int size);
QImage drawFace(int width, int height, int density);

// The cartoon face, fitted into box; shared by the face picture and the
// novelty wheel cover.
void paintCartoonFace(QPainter *painter, const QRectF &box);

} // namespace Artgen
