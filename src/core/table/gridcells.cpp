// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridcells.h"

#include "sizes/numeric.h"
#include "numberformat.h"
#include "units.h"

#include <cmath>

namespace Rimwise {
namespace {

// The grid shows the section height less half an inch.
constexpr double ShownHeightAllowanceMm = MmPerInch / 2;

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

// The extra clearance at each side: half the difference, in inches.
QString clearanceText(float oldMm, float newMm)
{
    return formatInches((double(newMm) - double(oldMm)) / 2 / MmPerInch, clearancePattern());
}

} // namespace

QString gridColumnHeader(int column)
{
    switch (column) {
    case 1: return QStringLiteral("ORIGINAL SIZE");
    case 2: return QStringLiteral("NEW SIZE");
    case 3: return QStringLiteral("CHANGE");
    case 4: return QStringLiteral("EXTRA CLEARANCE EACH SIDE");
    default: return QString();
    }
}

QString gridRowTitle(int row)
{
    switch (row) {
    case 1: return QStringLiteral("Tire Diameter");
    case 2: return QStringLiteral("Section Width");
    case 3: return QStringLiteral("Tread Width");
    case 4: return QStringLiteral("Section Height");
    default: return QString();
    }
}

float percentChange(float oldValue, float newValue)
{
    const float perMille = single((double(newValue) - double(oldValue)) / double(oldValue) * 1000.0);
    return single(double(perMille) / 10.0);
}

CellBackground diameterChangeBackground(float percent)
{
    return std::fabs(percent) > 5 ? CellBackground::LightRed
        : std::fabs(percent) > 3  ? CellBackground::Yellow
                                  : CellBackground::White;
}

GridContents computeGridCells(const TireDimensions &oldTire, const TireDimensions &newTire,
                              bool oldFLT, bool newFLT)
{
    GridContents grid;
    const bool oldKnown = oldTire.isKnown();
    const bool newKnown = newTire.isKnown();
    const bool bothKnown = oldKnown && newKnown;
    // Tread width and section height are shown for known metric sizes only.
    const bool oldMetric = oldKnown && !oldFLT;
    const bool newMetric = newKnown && !newFLT;

    // Tire diameter.
    grid.at(1, 1) = plainValue(oldKnown ? inches(oldTire.Diameter) : QString());
    grid.at(1, 2) = plainValue(newKnown ? inches(newTire.Diameter) : QString());
    if (bothKnown) {
        const float p = percentChange(oldTire.Diameter, newTire.Diameter);
        grid.at(1, 3) = valueCell(percentText(p), diameterChangeBackground(p));
    } else {
        grid.at(1, 3) = emptyGrey();
    }

    // Section width.
    grid.at(2, 1) = plainValue(oldKnown ? inches(oldTire.SectionWidth) : QString());
    grid.at(2, 2) = plainValue(newKnown ? inches(newTire.SectionWidth) : QString());
    if (bothKnown) {
        const float p = percentChange(oldTire.SectionWidth, newTire.SectionWidth);
        const CellBackground background = (p > 10 || p < -10) ? CellBackground::Yellow
                                                               : CellBackground::White;
        grid.at(2, 3) = valueCell(percentText(p), background);
    } else {
        grid.at(2, 3) = emptyGrey();
    }

    // Tread width.
    grid.at(3, 1) = oldMetric ? valueCell(inches(oldTire.TreadWidth), CellBackground::White) : emptyGrey();
    grid.at(3, 2) = newMetric ? valueCell(inches(newTire.TreadWidth), CellBackground::White) : emptyGrey();
    if (oldMetric && newMetric && oldTire.TreadWidth != 0 && newTire.TreadWidth != 0) {
        grid.at(3, 3) = valueCell(formatInches(inchDifference(oldTire.TreadWidth, newTire.TreadWidth),
                                               lengthChangePattern()),
                                  CellBackground::White);
    } else {
        grid.at(3, 3) = emptyGrey();
    }

    // Section height, shown less half an inch.
    const float oldHeight = single(double(oldTire.SectionHeight) - ShownHeightAllowanceMm);
    const float newHeight = single(double(newTire.SectionHeight) - ShownHeightAllowanceMm);
    grid.at(4, 1) = oldMetric ? valueCell(inches(oldHeight), CellBackground::White) : emptyGrey();
    grid.at(4, 2) = newMetric ? valueCell(inches(newHeight), CellBackground::White) : emptyGrey();
    if (oldMetric && newMetric && oldHeight != 0 && newHeight != 0) {
        grid.at(4, 3) = valueCell(formatInches(inchDifference(oldHeight, newHeight), lengthChangePattern()),
                                  CellBackground::White);
    } else {
        grid.at(4, 3) = emptyGrey();
    }

    // Extra clearance at each side: for the width, and for the diameter (the
    // change of radius).
    grid.at(2, 4) = bothKnown ? valueCell(clearanceText(oldTire.SectionWidth, newTire.SectionWidth),
                                          CellBackground::White)
                              : emptyGrey();
    grid.at(1, 4) = bothKnown ? valueCell(clearanceText(oldTire.Diameter, newTire.Diameter),
                                          CellBackground::White)
                              : emptyGrey();

    grid.at(3, 4) = emptyGrey();
    grid.at(4, 4) = emptyGrey();
    return grid;
}

} // namespace Rimwise
