// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridcells.h"

#include "sizes/numeric.h"
#include "numberformat.h"
#include "units.h"

#include <QCoreApplication>

#include <cmath>

namespace Rimwise {
namespace {

// The grid shows the section height less half an inch.
constexpr double ShownHeightAllowanceMm = MmPerInch / 2;

// The table's headers and titles, translated in the main window's context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Grid)
};

GridCell valueCell(const QString &text, CellBackground background)
{
    return GridCell{text, background, true};
}

GridCell emptyGrey()
{
    return valueCell(QString(), CellBackground::Grey);
}

// A value whose background the update leaves alone.
GridCell plainValue(const QString &text)
{
    // Enough for the original and new cells of rows 1 and 2, which go empty but never grey. Cells
    // that can turn grey need valueCell, which sets the white again.
    return GridCell{text, CellBackground::White, false};
}

QString percentText(float percent)
{
    return formatNumber(percent, percentChangePattern()) + QLatin1Char('%');
}

// A difference of two lengths in millimetres, in inches rounded to single precision.
float inchDifference(float oldMm, float newMm)
{
    return single((double(newMm) - double(oldMm)) / MmPerInch);
}

// A whole number of millimetres with its unit: "615 mm".
QString millimetresText(double mm)
{
    const QString number = groupedNumber(mm);
    return number.isEmpty() ? number : number + QStringLiteral(" mm");
}

// A length: inches with the inch mark, or whole millimetres.
QString lengthCell(float mm, UnitSystem units)
{
    return units == UnitSystem::Imperial ? inches(mm) : millimetresText(mm);
}

// The change of a length: signed inches to two decimals, or signed whole millimetres.
QString lengthChangeText(float oldMm, float newMm, UnitSystem units)
{
    if (units == UnitSystem::Imperial)
        return formatInches(inchDifference(oldMm, newMm), lengthChangePattern());
    const QString number = signedGroupedNumber(double(newMm) - double(oldMm));
    return number.isEmpty() ? number : number + QStringLiteral(" mm");
}

// The extra clearance at each side: half the difference, in inches or whole millimetres.
QString clearanceText(float oldMm, float newMm, UnitSystem units)
{
    const double half = (double(newMm) - double(oldMm)) / 2;
    if (units == UnitSystem::Imperial)
        return formatInches(half / MmPerInch, clearancePattern());
    return millimetresText(half);
}

} // namespace

QString gridColumnHeader(int column)
{
    switch (column) {
    case 1: return Texts::tr("ORIGINAL SIZE");
    case 2: return Texts::tr("NEW SIZE");
    //: the change from the original to the new size
    case 3: return Texts::tr("CHANGE");
    case 4: return Texts::tr("EXTRA CLEARANCE EACH SIDE");
    default: return QString();
    }
}

QString gridRowTitle(int row)
{
    switch (row) {
    case 1: return Texts::tr("Tire Diameter");
    case 2: return Texts::tr("Section Width");
    case 3: return Texts::tr("Tread Width");
    case 4: return Texts::tr("Section Height");
    default: return QString();
    }
}

float percentChange(float oldValue, float newValue)
{
    // oldValue is the divisor and must not be 0. From 600 to 618 this is 30, hence 3 percent;
    // rounding to single drops the tiny errors of the double division before the colour limits are
    // tested.
    const float perMille = single((double(newValue) - double(oldValue)) / double(oldValue) * 1000.0);
    return single(double(perMille) / 10.0);
}

CellBackground diameterChangeBackground(float percent)
{
    // The larger limit is tested first, as a change beyond 5 is also beyond 3. Both limits are
    // exclusive: exactly 3 stays white and exactly 5 stays yellow.
    return std::fabs(percent) > 5 ? CellBackground::LightRed
        : std::fabs(percent) > 3  ? CellBackground::Yellow
                                  : CellBackground::White;
}

GridContents computeGridCells(const TireDimensions &oldTire, const TireDimensions &newTire,
                              bool oldFLT, bool newFLT, UnitSystem units)
{
    GridContents grid;
    const bool oldKnown = oldTire.isKnown();
    const bool newKnown = newTire.isKnown();
    const bool bothKnown = oldKnown && newKnown;
    // Tread width and section height are shown for known metric sizes only.
    const bool oldMetric = oldKnown && !oldFLT;
    const bool newMetric = newKnown && !newFLT;

    // Tire diameter.
    grid.at(1, 1) = plainValue(oldKnown ? lengthCell(oldTire.Diameter, units) : QString());
    grid.at(1, 2) = plainValue(newKnown ? lengthCell(newTire.Diameter, units) : QString());
    if (bothKnown) {
        const float p = percentChange(oldTire.Diameter, newTire.Diameter);
        grid.at(1, 3) = valueCell(percentText(p), diameterChangeBackground(p));
    } else {
        grid.at(1, 3) = emptyGrey();
    }

    // Section width.
    grid.at(2, 1) = plainValue(oldKnown ? lengthCell(oldTire.SectionWidth, units) : QString());
    grid.at(2, 2) = plainValue(newKnown ? lengthCell(newTire.SectionWidth, units) : QString());
    if (bothKnown) {
        const float p = percentChange(oldTire.SectionWidth, newTire.SectionWidth);
        const CellBackground background = (p > 10 || p < -10) ? CellBackground::Yellow
                                                               : CellBackground::White;
        grid.at(2, 3) = valueCell(percentText(p), background);
    } else {
        grid.at(2, 3) = emptyGrey();
    }

    // Tread width.
    grid.at(3, 1) = oldMetric ? valueCell(lengthCell(oldTire.TreadWidth, units), CellBackground::White) : emptyGrey();
    grid.at(3, 2) = newMetric ? valueCell(lengthCell(newTire.TreadWidth, units), CellBackground::White) : emptyGrey();
    if (oldMetric && newMetric && oldTire.TreadWidth != 0 && newTire.TreadWidth != 0) {
        grid.at(3, 3) = valueCell(lengthChangeText(oldTire.TreadWidth, newTire.TreadWidth, units),
                                  CellBackground::White);
    } else {
        grid.at(3, 3) = emptyGrey();
    }

    // Section height, shown less half an inch.
    const float oldHeight = single(double(oldTire.SectionHeight) - ShownHeightAllowanceMm);
    const float newHeight = single(double(newTire.SectionHeight) - ShownHeightAllowanceMm);
    grid.at(4, 1) = oldMetric ? valueCell(lengthCell(oldHeight, units), CellBackground::White) : emptyGrey();
    grid.at(4, 2) = newMetric ? valueCell(lengthCell(newHeight, units), CellBackground::White) : emptyGrey();
    if (oldMetric && newMetric && oldHeight != 0 && newHeight != 0) {
        grid.at(4, 3) = valueCell(lengthChangeText(oldHeight, newHeight, units), CellBackground::White);
    } else {
        grid.at(4, 3) = emptyGrey();
    }

    // Extra clearance at each side: for the width, and for the diameter (the
    // change of radius).
    grid.at(2, 4) = bothKnown ? valueCell(clearanceText(oldTire.SectionWidth, newTire.SectionWidth, units),
                                          CellBackground::White)
                              : emptyGrey();
    grid.at(1, 4) = bothKnown ? valueCell(clearanceText(oldTire.Diameter, newTire.Diameter, units),
                                          CellBackground::White)
                              : emptyGrey();

    grid.at(3, 4) = emptyGrey();
    grid.at(4, 4) = emptyGrey();
    return grid;
}

} // namespace Rimwise
