// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/tiredimensions.h"
#include "units.h"

#include <QTableWidget>

namespace Rimwise {

// The comparison table "Grid": four dimensions of the original and the new tire
// in inches (or millimetres), their changes and the extra clearance at each side. Row 0 and
// column 0 are header cells drawn inside the table itself (pink, small bold
// engraved text, black grid lines); the value cells are white with Arial 12 pt
// text and grey grid lines. For display only: nothing in it can be edited.
class ComparisonGrid : public QTableWidget
{
    Q_OBJECT
public:
    // Column widths in twips, columns 0 to 4, and the height of the header row.
    static constexpr int ColumnWidthTwips[5] = {1620, 1100, 1100, 1100, 1180};
    static constexpr int HeaderRowHeightTwips = 800;
    // Height of a value row in pixels: one line of 12 pt text with its margins;
    // the header row and four value rows fill the control's height.
    static constexpr int ValueRowHeight = 22;

    explicit ComparisonGrid(QWidget *parent = nullptr);

    // Sets the widths, heights, alignments, header fonts, the column headers and
    // row titles, and paints the two cells that never hold a value grey. Run once.
    void SetUpGrid();
    // Rewrites every value cell from the two tires and their flotation lamps, the
    // lengths in the given units.
    void UpdateGrid(const TireDimensions &oldTire, const TireDimensions &newTire, bool oldFLT, bool newFLT,
                    UnitSystem units = UnitSystem::Imperial);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void createCells();
};

} // namespace Rimwise
