// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace Artgen {

// A tire and rim in cross-section on white with the dimensions marked by red
// arrows and labelled.
QImage drawDiagram(int width, int height, int density);

} // namespace Artgen
