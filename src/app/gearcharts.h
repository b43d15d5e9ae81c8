// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "road/transmission.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QWidget;

namespace Rimwise {

class LineChart;

// The two charts of the Gears section, set up from the core's figures
// (road/transmission.h): engine speed against road speed in every gear (the
// original tires solid, the new dashed, with a cruising band the user moves),
// and the actual speed against the indicated speed with the error between.

// A gear's colour in the engine-speed chart (1 for first).
QColor gearColor(int gear);

// The charts, named GearChart and SpeedoChart, of a fixed height.
LineChart *createGearChart(QWidget *parent);
LineChart *createSpeedoChart(QWidget *parent);

// Shows the drivetrain's gears; the cruising band stays where the user put it.
// The accessible description is gearChartSummary's sentence.
void showGears(LineChart *chart, const Drivetrain &drivetrain);
// Shows the speedometer's error; the description is speedoChartSummary's.
void showSpeedometer(LineChart *chart, double originalDiameterMm, double newDiameterMm, SpeedUnit unit);

// The engine-speed chart for the printed page, `size` chart pixels at `ratio`.
QImage gearChartPicture(const Drivetrain &drivetrain, const QSize &size, qreal ratio);

} // namespace Rimwise
