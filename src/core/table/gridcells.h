// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/tiredimensions.h"
#include "units.h"

#include <QString>

#include <array>

namespace Rimwise {

// The comparison table's contents, computed without a window: 5 rows and 5
// columns, row 0 and column 0 holding the headers and titles, rows 1 to 4 and
// columns 1 to 4 the values of the original and the new tire, the changes and
// the extra clearances.
constexpr int GridRowCount = 5;
constexpr int GridColumnCount = 5;

// Background of a value cell.
enum class CellBackground {
    White,      // a normal value
    Grey,       // not applicable or not known
    Yellow,     // a change worth attention
    LightRed,   // a large change of diameter
};

// The colour as 0xAARRGGBB (opaque), the layout of a QRgb.
constexpr quint32 cellRgb(CellBackground background)
{
    switch (background) {
    case CellBackground::White: return 0xffffffffu;      // 255, 255, 255
    case CellBackground::Grey: return 0xffe0e0e0u;       // 224, 224, 224
    case CellBackground::Yellow: return 0xffffff00u;     // 255, 255, 0
    case CellBackground::LightRed: return 0xffff8080u;   // 255, 128, 128
    }
    return 0xffffffffu;
}

// The header cells' background, 255, 192, 192.
constexpr quint32 FixedCellRgb = 0xffffc0c0u;

struct GridCell
{
    QString text;
    // The colour the cell shows. When backgroundSet is false the update leaves the
    // cell's background alone, and it keeps the white it was created with.
    CellBackground background = CellBackground::White;
    bool backgroundSet = false;
};

// Value cells by row and column, both 1 to 4.
struct GridContents
{
    std::array<std::array<GridCell, GridColumnCount>, GridRowCount> cells;

    const GridCell &at(int row, int column) const { return cells.at(size_t(row)).at(size_t(column)); }
    GridCell &at(int row, int column) { return cells.at(size_t(row)).at(size_t(column)); }
};

// Row 0's headers, columns 1 to 4 ("ORIGINAL SIZE", ...); empty for column 0.
QString gridColumnHeader(int column);
// Column 0's titles, rows 1 to 4 ("Tire Diameter", ...); empty for row 0.
QString gridRowTitle(int row);

// Row 3 and row 4 of column 4 have no meaning: grey and empty from the set-up on,
// never written again.
inline bool isPermanentlyGreyCell(int row, int column)
{
    return column == 4 && (row == 3 || row == 4);
}

// The change from oldValue to newValue in percent, as the table computes it:
// the ratio times 1000 rounded to single precision, then divided by 10 and
// rounded to single precision again. The colour tests use this value before it
// is rounded to the one decimal shown.
float percentChange(float oldValue, float newValue);

// The colour of a change of overall diameter of `percent` (as percentChange
// gives it): light red beyond 5 % either way, yellow beyond 3 %, else white.
CellBackground diameterChangeBackground(float percent);

// Every value cell (rows 1 to 4, columns 1 to 4) for the two tires and their
// flotation lamps. A side is known when its section width is above 0; a
// flotation side has no tread width or section height to show. Lengths are in
// inches with the inch mark, or in metric units in whole millimetres ("615 mm",
// a change "+10 mm"); the percentages are the same in both.
GridContents computeGridCells(const TireDimensions &oldTire, const TireDimensions &newTire,
                              bool oldFLT, bool newFLT, UnitSystem units = UnitSystem::Imperial);

} // namespace Rimwise
