// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Rimwise {

// Where a window whose frame is `size` opens beside the main window, whose
// frame is `mainFrame`, on a screen whose free area is `available` (every
// rectangle in the same global coordinates, frame to frame):
//
// - beside the main window when the screen has room there: to its right, else
//   to its left, `gap` pixels away; the top is the main window's, moved up just
//   enough to keep the bottom on the screen, never above the screen's top;
// - otherwise wholly on the screen, where it covers as little as it can of the
//   `important` rectangles (the parts of the main window the user keeps reading,
//   such as its table and instruments; their overlapping areas are added up),
//   then of the main window as a whole, and then as close as it can to the spot
//   right of the main window at its top.
//
// The top never lies above the screen's top, so the title bar stays in reach. A
// window wider or taller than the screen, when not beside, goes as far right as
// the screen allows (at its left when wider than the screen), at the main
// window's top moved up as far as needed, never above the screen's top.
QPoint placeBeside(const QRect &mainFrame, const QList<QRect> &important, const QSize &size,
                   const QRect &available, int gap = 8);

// A window whose frame is `size`, wanted at `wanted` (where the user last put
// it, say), moved just enough to lie wholly on a screen whose free area is
// `available`; a window larger than the screen keeps its top left corner on it.
QPoint keptOnScreen(const QPoint &wanted, const QSize &size, const QRect &available);

} // namespace Rimwise
