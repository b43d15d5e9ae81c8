// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowcomparison.h"

#include "road/transmission.h"

#include "display/gaugemath.h"

namespace Rimwise {

// Translates what the main window holds into the input of a comparison report, and names the file
// for the result. The overload for the whole state starts from this one, then adds gears, wheels
// and units. A new ratio is read only once the original box has given one.
ComparisonInput windowComparisonInput(const TireSize &original, const TireSize &newer, int indicatedMph,
                                      const QString &ratioText, const QString &newRatioText)
{
    ComparisonInput input;
    input.original = original;
    input.newer = newer;
    input.indicatedMph = indicatedMph;
    input.ratio = readRatioBox(ratioText).ratio();
    if (input.ratio)
        input.newRatio = readRatioBox(newRatioText).ratio();
    return input;
}

ComparisonInput windowComparisonInput(const ComparisonState &state)
{
    ComparisonInput input = windowComparisonInput(state.original, state.replacement, state.indicatedSpeed,
                                                  state.originalRatioText, state.newRatioText);
    // The gears typed in the details window, when they read as a transmission.
    const GearRatios gears = parseGearRatios(state.gearsText);
    const LowRange lowRange = parseLowRange(state.lowRangeText);
    // Gears and low range are taken together: if either text is invalid, both keep the input's
    // defaults.
    if (gears.isValid() && lowRange.isValid()) {
        input.gears = gears.ratios;
        input.lowRange = lowRange.ratio;
    }
    // The wheels are copied whatever the flag says, so the flag must travel with them.
    input.wheelsInUse = state.wheelsInUse;
    input.originalWheel = state.originalWheel;
    input.newWheel = state.newWheel;
    input.units = state.units;
    return input;
}

QString comparisonFileStem(const Comparison &comparison)
{
    QString stem = QStringLiteral("rimwise-%1-%2").arg(comparison.original.name, comparison.newer.name);
    // A size's slash cannot stand in a file name.
    stem.replace(QLatin1Char('/'), QLatin1Char('-'));
    return stem;
}

} // namespace Rimwise
