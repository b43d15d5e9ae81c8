// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Large surfaces: the brushed-metal window background, the graph papers and
// the tire gallery's backdrop of piled tires.

#include <QImage>

namespace Artgen {

QImage drawBrushedMetal(int width, int height, int density);
// Graph paper: `columns` x `rows` squares whose ruled height is 3910 twips
// (260.67 pixels), the ruled area starting at (left, top).
QImage drawGraphPaper(int width, int height, int columns, int rows, double left, double top, int density);
QImage drawTirePile(int width, int height, int density);

} // namespace Artgen
