// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Wheels seen from the side: alloy wheels, steel wheels, hubcaps and novelty
// covers, all built from the same parts (a rounded rim lip, a face, a hub
// with lug nuts and a centre cap, the barrel and brake seen through the
// openings) and lit like the tires.

#include <QImage>

#include <functional>

namespace Artgen {

struct WheelDesign
{
    int index = -1;  // which design (see wheels.cpp)
};

// Draws the wheel to fill width x height (a circle when shown square).
QImage drawWheel(int width, int height, const WheelDesign &design, int density);

// The laid-out wheel: a silver five-spoke alloy.
WheelDesign mainWheelDesign();
// The wheel gallery's designs 0..20.
WheelDesign galleryWheelDesign(int index);

} // namespace Artgen
