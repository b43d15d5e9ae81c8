#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Rimwise {

// Where a window of `size` (its frame) goes beside `mainFrame`, on a screen whose
// free area is `available`, leaving `gap` pixels between them: to the right of
// the main window when it fits there, else to its left, else as far right as the
// screen allows (covering as little of the main window as it can). The top is the
// main window's, moved up just enough to keep the bottom on the screen, and never
// above the screen's top.
QPoint besideWindow(const QRect &mainFrame, const QSize &size, const QRect &available, int gap = 8);

} // namespace Rimwise
