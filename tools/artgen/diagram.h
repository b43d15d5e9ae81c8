// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace Artgen {

// A tire and rim in cross-section on white with the dimensions marked by red
// arrows and labelled.
// With `labelled` false, the drawing without its words (the program writes them
// itself in another language).
QImage drawDiagram(int width, int height, int density, bool labelled = true);

} // namespace Artgen
