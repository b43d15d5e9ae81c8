/*
 * Computes the top-left corner for a window placed next to another, horizontal position first.
 */
#include "windowplacement.h"

#include <algorithm>

namespace Rimwise {

QPoint besideWindow(const QRect &mainFrame, const QSize &size, const QRect &available, int gap)
{
    int x = mainFrame.right() + 1 + gap;
    if (x + size.width() - 1 > available.right()) {
        const int left = mainFrame.left() - gap - size.width();
        x = left >= available.left() ? left : std::max(available.left(), available.right() + 1 - size.width());
    }
    int y = std::min(mainFrame.top(), available.bottom() + 1 - size.height());
    // Applied last, so the top edge wins when the window is taller than the screen.
    y = std::max(y, available.top());
    return QPoint(x, y);
}

} // namespace Rimwise
