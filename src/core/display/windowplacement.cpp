// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowplacement.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Rimwise {

namespace {

// The first position from `low` to `high` (a window that does not fit starts at `low`).
int clampToRange(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// How much of the span [start, start + length) lies in [otherStart, otherEnd).
qint64 spanOverlap(int start, int length, int otherStart, int otherEnd)
{
    const qint64 from = std::max<qint64>(start, otherStart);
    const qint64 to = std::min<qint64>(qint64(start) + length, otherEnd);
    return std::max<qint64>(0, to - from);
}

qint64 overlapArea(const QRect &window, const QRect &other)
{
    if (!other.isValid())
        return 0;
    return spanOverlap(window.x(), window.width(), other.x(), other.x() + other.width())
        * spanOverlap(window.y(), window.height(), other.y(), other.y() + other.height());
}

// The positions along one axis where a window of `length`, between `low` and
// `high`, can cover least: the ends of its range, and where one of its edges
// meets an edge of one of the rectangles. The area covered is linear between
// these, so its least value is at one of them.
std::vector<int> candidates(int low, int high, int length, int preferred,
                            const std::vector<std::pair<int, int>> &spans)
{
    std::vector<int> at{low, high, clampToRange(preferred, low, high)};
    for (const auto &[start, end] : spans) {
        for (int edge : {start - length, start, end - length, end})
            at.push_back(clampToRange(edge, low, high));
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

} // namespace

QPoint placeBeside(const QRect &mainFrame, const QList<QRect> &important, const QSize &size,
                   const QRect &available, int gap)
{
    const int lowX = available.left();
    const int highX = std::max(lowX, available.left() + available.width() - size.width());
    const int lowY = available.top();
    const int highY = std::max(lowY, available.top() + available.height() - size.height());
    const int besideY = clampToRange(mainFrame.top(), lowY, highY);

    const bool fitsAcross = size.width() <= available.width();
    const int right = mainFrame.left() + mainFrame.width() + gap;
    if (fitsAcross && right >= lowX && right <= highX)
        return QPoint(right, besideY);
    const int left = mainFrame.left() - gap - size.width();
    if (fitsAcross && left >= lowX && left <= highX)
        return QPoint(left, besideY);

    // A window larger than the screen cannot keep out of the way: it starts at
    // the screen's edge, at the main window's top.
    if (!fitsAcross || size.height() > available.height())
        return QPoint(fitsAcross ? clampToRange(right, lowX, highX) : lowX, besideY);

    std::vector<QRect> keep(important.begin(), important.end());
    std::vector<std::pair<int, int>> acrossSpans{{mainFrame.left(), mainFrame.left() + mainFrame.width()}};
    std::vector<std::pair<int, int>> downSpans{{mainFrame.top(), mainFrame.top() + mainFrame.height()}};
    for (const QRect &r : keep) {
        acrossSpans.push_back({r.left(), r.left() + r.width()});
        downSpans.push_back({r.top(), r.top() + r.height()});
    }
    const std::vector<int> xs = candidates(lowX, highX, size.width(), right, acrossSpans);
    const std::vector<int> ys = candidates(lowY, highY, size.height(), mainFrame.top(), downSpans);

    // Least of the important parts covered, then of the main window, then the
    // shortest way from the spot right of the main window.
    const QPoint preferred(clampToRange(right, lowX, highX), besideY);
    struct Cost
    {
        qint64 important;
        qint64 main;
        qint64 distance;
        bool operator<(const Cost &o) const
        {
            if (important != o.important)
                return important < o.important;
            if (main != o.main)
                return main < o.main;
            return distance < o.distance;
        }
    };
    QPoint best = preferred;
    Cost bestCost{-1, 0, 0};
    for (int x : xs) {
        for (int y : ys) {
            const QRect window(QPoint(x, y), size);
            Cost cost{0, overlapArea(window, mainFrame),
                      qint64(std::abs(x - preferred.x())) + std::abs(y - preferred.y())};
            for (const QRect &r : keep)
                cost.important += overlapArea(window, r);
            if (bestCost.important < 0 || cost < bestCost) {
                best = QPoint(x, y);
                bestCost = cost;
            }
        }
    }
    return best;
}

QPoint keptOnScreen(const QPoint &wanted, const QSize &size, const QRect &available)
{
    const int lastX = std::max(available.left(), available.left() + available.width() - size.width());
    const int lastY = std::max(available.top(), available.top() + available.height() - size.height());
    return QPoint(std::clamp(wanted.x(), available.left(), lastX), std::clamp(wanted.y(), available.top(), lastY));
}

} // namespace Rimwise
