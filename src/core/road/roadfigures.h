// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units.h"

namespace Rimwise {

// What a tire's size does on the road, from its overall diameter in millimetres.
// These use the geometric circumference of the unloaded tire (pi x diameter);
// makers' published revolutions, measured under load, run a few percent higher.

// A loaded tire rolls on a circumference about 3 % smaller than the unloaded one.
constexpr double LoadedCircumferenceShare = 0.97;

// pi x diameter; 0 for a diameter that is not positive.
double circumferenceMm(double diameterMm);

// Revolutions per mile and per kilometre; 0 for a diameter that is not positive.
double revolutionsPerMile(double diameterMm);
double revolutionsPerKilometre(double diameterMm);

// The estimate of a loaded tire's revolutions per mile and per kilometre
// (circumference 3 % smaller); 0 for a diameter that is not positive.
double loadedRevolutionsPerMile(double diameterMm);
double loadedRevolutionsPerKilometre(double diameterMm);

// new / original: what every distance and speed the instruments show must be
// multiplied by on the new tires. 0 when either diameter is not positive.
double correctionFactor(double originalDiameterMm, double newDiameterMm);

// The speed really travelled on the new tires while the speedometer, set for the
// original tires, shows `indicated` (any unit). 0 when a diameter is not positive.
double trueSpeed(double originalDiameterMm, double newDiameterMm, double indicated);

// Engine speed in revolutions per minute at `mph` on a tire of the diameter,
// through a final drive `ratio` and a top gear `gear` (1 direct, below 1 an
// overdrive): the tachometers' arithmetic (tachometer(), in thousands, every step
// in single precision) times RpmPerTachometerUnit and the gear, so that the
// details window, the printed page, the reports and the main window's
// tachometers agree. 0 for a diameter that is not positive.
double engineSpeedRpm(double diameterMm, double mph, double ratio, double gear = 1.0);

// The final drive ratio that gives the new tires the engine speed the original
// tires had with `ratio`: ratio x new / original. 0 when a diameter is not positive.
double restoringRatio(double ratio, double originalDiameterMm, double newDiameterMm);

} // namespace Rimwise
