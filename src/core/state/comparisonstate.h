// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/gaugemath.h"
#include "sizes/loadspeed.h"
#include "sizes/tiredimensions.h"
#include "sizes/tiresize.h"
#include "units.h"

#include <QList>
#include <QString>

namespace Rimwise {

// A measured overall diameter as the user typed it ("24.5", "612 mm"), with the
// size of the tire it was measured on.
struct MeasuredEntry
{
    QString text;
    TireSize measuredOn;

    friend bool operator==(const MeasuredEntry &a, const MeasuredEntry &b)
    {
        return a.text == b.text && a.measuredOn == b.measuredOn;
    }
};

// A wheel as the user describes it for one side: its rim width in inches and
// its offset in millimetres (positive toward the outside face). A rim width of
// 0 stands for the tire's measuring rim; the rim diameter is always the tire's.
struct WheelEntry
{
    double rimWidthIn = 0;
    double offsetMm = 0;

    friend bool operator==(const WheelEntry &a, const WheelEntry &b)
    {
        return a.rimWidthIn == b.rimWidthIn && a.offsetMm == b.offsetMm;
    }
    friend bool operator!=(const WheelEntry &a, const WheelEntry &b) { return !(a == b); }
};

// One comparison as the user has set it up: the size on the vehicle, the size
// being considered, the speed the speedometer shows and the final drive ratios
// as typed. The main window changes it and shows it; the details window, the
// finder, the shared reports and the command line read it. The two dimension
// records are kept with it, since a flotation size keeps the section height of
// the size shown before it.
struct ComparisonState
{
    // The window starts with P195/60R15, highway tread, on both sides.
    TireSize original;
    TireSize replacement;
    // Miles per hour on the speedometer, where the speed arrows leave it.
    int indicatedSpeed = StartingIndicatedSpeed;
    // The final drive ratio boxes' texts, exactly as typed.
    QString originalRatioText;
    QString newRatioText;

    TireDimensions originalTire;
    TireDimensions newTire;

    // The details window's choices: a measured diameter for each tire (empty
    // text for none) and each tire's load index and speed symbol.
    MeasuredEntry originalMeasured;
    MeasuredEntry newMeasured;
    ServiceDescription originalService;
    ServiceDescription newService;

    // The gearing the details window's figures go through: the top gear ratio
    // (1.00 is direct drive).
    double topGear = 1.00;
    // The transmission as the details window's Gears section has it typed: the
    // gear ratios, first gear first ("4.17 2.34 1.52 1.14 0.87 0.69"), and the
    // transfer case's low range ("" for none). Kept as typed; read by
    // parseGearRatios and parseLowRange (road/transmission.h).
    QString gearsText;
    QString lowRangeText;

    // Each side's wheel, and whether wheels are part of the comparison (the
    // wheels-and-fitment window has been opened, or wheels were given).
    WheelEntry originalWheel;
    WheelEntry newWheel;
    bool wheelsInUse = false;
    // How the windows and the text reports show lengths and speeds. A setting
    // of the program (MORE > Units, --units), kept apart from a vehicle file.
    UnitSystem units = UnitSystem::Imperial;
};

// One side's size, measured diameter and service description.
const TireSize &sideSize(const ComparisonState &state, Side side);
const MeasuredEntry &measuredEntry(const ComparisonState &state, Side side);
const ServiceDescription &serviceDescription(const ComparisonState &state, Side side);

// Whether a diameter measured on a tire of size `measuredOn` still describes
// the tire of size `current`: the same kind, the same tread, and the same width,
// series and rim (a metric size) or the same entry of the flotation list (a
// flotation size). The numbers of the kind not in use play no part. A change of
// tread counts as another tire: the traction allowance makes the nominal
// diameter 6 mm larger, and a tire of the other tread is not the one that was
// measured, so keeping the old figure would hide the change the user just made.
bool measurementHolds(const TireSize &measuredOn, const TireSize &current);

// The measured text that is in force for the side: the entry's text while its
// size holds, else empty.
QString measuredTextInForce(const ComparisonState &state, Side side);

// The sides whose measured diameter no longer holds for the side's size, in
// the order original, new (entries with no text never do).
QList<Side> staleMeasurements(const ComparisonState &state);

// A passenger tire is always a highway tire: the size with its tread set so.
// Light-truck and flotation sizes keep the tread they have.
TireSize withPassengerTread(TireSize size);

// The original side's picture switches a passenger size to light truck, and
// any other kind to passenger.
TireKind kindAfterPictureClick(TireKind current);

// The size considered after any change of the original side: the original's
// kind and tread, and its flotation entry (for a flotation original) or its
// width, series and rim (for a metric one). The numbers of the kind not in use
// stay as `replacement` had them, so that switching the kind back shows them.
TireSize followOriginal(const TireSize &original, const TireSize &replacement);

// Which number of a metric size an arrow steps.
enum class SizePart { Width, Series, Rim };

// One click of an arrow on the considered size: the part moves one step of its
// list while it is inside the list's limits and stays at a limit (it never
// wraps). `direction` > 0 is up.
TireSize steppedSize(TireSize size, SizePart part, int direction);

// The considered size after the user picks `chosen` (in the finder, say): a
// flotation size becomes a flotation size of that entry, tread as it was; a
// metric size takes the width, series and rim, and keeps the considered kind
// when that is metric; a considered flotation size becomes light truck when
// the original is light truck, else passenger.
TireSize chosenReplacement(const TireSize &chosen, const TireSize &original, const TireSize &replacement);

} // namespace Rimwise
