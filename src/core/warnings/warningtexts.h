// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace Rimwise {

// A colour as 0xAARRGGBB, the layout of QRgb, so QColor::fromRgb() takes it as
// it is; kept as a plain number here because the core does not use Qt Gui.
using Rgb = quint32;

constexpr Rgb opaqueRgb(int red, int green, int blue)
{
    return 0xFF000000u | (quint32(red & 0xFF) << 16) | (quint32(green & 0xFF) << 8) | quint32(blue & 0xFF);
}

// Background colours of the warning box, from mild to serious.
namespace WarningColour {
constexpr Rgb PaleYellow = opaqueRgb(0xEF, 0xEF, 0xB0);
constexpr Rgb PaleOrange = opaqueRgb(0xEF, 0xD0, 0xB0);
constexpr Rgb PaleRed = opaqueRgb(0xFF, 0xC0, 0xC0);
constexpr Rgb White = opaqueRgb(0xFF, 0xFF, 0xFF);
} // namespace WarningColour

// The cautions for a pair of tire kinds: the warning box's background colour,
// its RTF document, and the row of the cautions table that was chosen (1 to 9,
// 0 when no pair of indicators is on).
struct WarningChoice
{
    Rgb colour = WarningColour::White;
    QString rtf;
    int row = 0;
};

// Chooses the cautions from the six tire-kind indicators of the original and
// the new tire (passenger, light truck, flotation). The rows are tried in a
// fixed order and the first whose two indicators are both on is taken; with
// none, the box turns white and shows only a heading that admits the error.
WarningChoice chooseWarning(bool oldP, bool oldLTR, bool oldFLT, bool newP, bool newLTR, bool newFLT);

// The fixed advice document of the second warning box.
QString adviceRtf();

// The caption of the label that invites the user to open the information
// dialog: a carriage return, then the invitation.
QString cyaCaption();

} // namespace Rimwise
