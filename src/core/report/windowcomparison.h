// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/comparisonreport.h"
#include "state/comparisonstate.h"

#include <QString>


namespace Rimwise {

// The comparison the main window shows, as the command line is asked for it:
// what Copy, Save and Print of the window write is exactly what
// `rimwise compare ORIGINAL NEW --speed S --ratio R --new-ratio R2` prints.

// The report's input for the window's pair, indicated speed and ratio boxes. A
// box's text is read by the one rule (readRatioBox, display/gaugemath.h): a
// box without a usable ratio ("", "0", "abc", "-5", "1e308") leaves the engine figures
// out. The new ratio counts only beside an original one, as --new-ratio needs --ratio;
// with no number in the new box the report takes the original ratio for both
// tires, as the command line does without --new-ratio.
ComparisonInput windowComparisonInput(const TireSize &original, const TireSize &newer, int indicatedMph,
                                      const QString &ratioText, const QString &newRatioText);

// The same for the comparison the window holds, with the gears typed in the
// details window when they read as a transmission (--gears and --low-range),
// its wheels once they are part of it (as --wheel and --new-wheel give them),
// and the units the window shows (--units).
ComparisonInput windowComparisonInput(const ComparisonState &state);

// A file name for the pair without its extension: "rimwise-P195-60R15-P205-55R16".
QString comparisonFileStem(const Comparison &comparison);

} // namespace Rimwise
