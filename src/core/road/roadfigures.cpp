// SPDX-License-Identifier: GPL-3.0-or-later
#include "roadfigures.h"

#include "display/gaugemath.h"

#include <cmath>

namespace Rimwise {

namespace {

constexpr double Pi = 3.14159265358979323846;

// NaN fails the comparison and infinity fails isfinite, so neither reaches the divisions below.
bool positive(double value) { return value > 0 && std::isfinite(value); }

} // namespace

double circumferenceMm(double diameterMm)
{
    return positive(diameterMm) ? Pi * diameterMm : 0.0;
}

double revolutionsPerMile(double diameterMm)
{
    // A 700 mm tire has a circumference of about 2199 mm and turns about 732 times in a mile.
    return positive(diameterMm) ? MmPerMile / (Pi * diameterMm) : 0.0;
}

double revolutionsPerKilometre(double diameterMm)
{
    return positive(diameterMm) ? MmPerKilometre / (Pi * diameterMm) : 0.0;
}

double loadedRevolutionsPerMile(double diameterMm)
{
    // Divided, not multiplied: a shorter circumference needs more turns, so 732 becomes about 755.
    // A 0 for a bad diameter stays 0.
    return revolutionsPerMile(diameterMm) / LoadedCircumferenceShare;
}

double loadedRevolutionsPerKilometre(double diameterMm)
{
    return revolutionsPerKilometre(diameterMm) / LoadedCircumferenceShare;
}

double correctionFactor(double originalDiameterMm, double newDiameterMm)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return 0.0;
    // From 700 mm to 735 mm the factor is 1.05, so an indicated 60 is really 63 in trueSpeed.
    return newDiameterMm / originalDiameterMm;
}

double trueSpeed(double originalDiameterMm, double newDiameterMm, double indicated)
{
    return indicated * correctionFactor(originalDiameterMm, newDiameterMm);
}

double engineSpeedRpm(double diameterMm, double mph, double ratio, double gear)
{
    if (!positive(diameterMm))
        return 0;
    return tachometer(float(diameterMm), mph, ratio) * RpmPerTachometerUnit * gear;
}

double restoringRatio(double ratio, double originalDiameterMm, double newDiameterMm)
{
    // Larger tires need a higher ratio: 3.73 x 1.05 is about 3.92.
    return ratio * correctionFactor(originalDiameterMm, newDiameterMm);
}

} // namespace Rimwise
