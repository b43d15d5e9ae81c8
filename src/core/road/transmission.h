// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "road/details.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace Rimwise {

// A transmission as the user types it: the gear ratios, first gear first, and
// an optional transfer-case low range; and what each gear does on either tire.
//
// Engine and road speeds here are exact (double precision, pi itself) and
// unrounded: the road speed is the true speed on the tire in question, not what
// a speedometer set for the original tires shows. The unit of road speed is a
// parameter of every function (SpeedUnit::Mph or SpeedUnit::Kmh).

constexpr int MostGears = 10;
constexpr double LowestGearRatio = 0.40;
constexpr double HighestGearRatio = 8.00;
constexpr double LowestLowRange = 1.00;
constexpr double HighestLowRange = 5.00;

// The gear ratios as read from a text such as "4.17 2.34 1.52 1.14 0.87 0.69"
// (blanks, commas or semicolons between them; a decimal point, never a decimal
// comma). An empty text is no transmission and no error. Anything else must be
// 1 to MostGears numbers, each LowestGearRatio..HighestGearRatio; otherwise
// `error` says what is wrong, naming the first bad entry, and `ratios` is empty.
struct GearRatios
{
    QList<double> ratios;
    QString error;

    bool isValid() const { return error.isEmpty() && !ratios.isEmpty(); }
};

GearRatios parseGearRatios(const QString &text);

// A low range as typed: empty is none (1.00, no error); else a number
// LowestLowRange..HighestLowRange, or an error naming the text.
struct LowRange
{
    double ratio = 1.0;
    bool given = false;
    QString error;

    bool isValid() const { return error.isEmpty(); }
};

LowRange parseLowRange(const QString &text);

// The ratios written back as they are typed: "4.17 2.34 1.52".
QString gearRatiosText(const QList<double> &ratios);

// Millimetres in one mile or one kilometre.
double unitLengthMm(SpeedUnit unit);
// "mph" or "km/h".
QString speedUnitName(SpeedUnit unit);

// Engine speed, rpm, at road speed `speed` (in `unit`) on a tire of the
// diameter through gear `gear` and final drive `finalDrive`:
// speed x length of the unit / (pi x diameter) / 60 x gear x final drive.
// 0 when the diameter, gear or final drive is not positive.
double gearEngineSpeed(double diameterMm, double speed, SpeedUnit unit, double gear, double finalDrive);

// The road speed (in `unit`) at engine speed `rpm`: the inverse of the above.
// 0 when the diameter, gear or final drive is not positive.
double gearRoadSpeed(double diameterMm, double rpm, SpeedUnit unit, double gear, double finalDrive);

// The crawl ratio: first gear x low range x final drive.
double crawlRatio(double firstGear, double lowRange, double finalDrive);

// The new tires' effective crawl ratio referred to the original size: the crawl
// ratio through the new final drive x original diameter / new diameter.
// 0 when a diameter is not positive.
double effectiveCrawlRatio(double firstGear, double lowRange, double newFinalDrive, double originalDiameterMm,
                           double newDiameterMm);

// The pair of figures of one row: on the original and on the new tires.
struct TirePair
{
    double original = 0;
    double replacement = 0;
};

// Everything the gear figures depend on. The original tires go through
// `finalDrive`, the new through `newFinalDrive`.
struct Drivetrain
{
    double originalDiameterMm = 0;
    double newDiameterMm = 0;
    double finalDrive = DefaultFinalDrive;
    double newFinalDrive = DefaultFinalDrive;
    QList<double> gears;
    double lowRange = 1.0;
    SpeedUnit unit = SpeedUnit::Mph;
};

// The road speeds the gear table gives engine speeds at (30, 50, 70 mph;
// 50, 80, 110 km/h) and the engine speeds it gives road speeds at (2,000 and
// 3,000 rpm).
QList<int> gearTableSpeeds(SpeedUnit unit);
QList<int> gearTableEngineSpeeds();

struct GearFigures
{
    int gear = 0;           // 1 for first
    double ratio = 0;
    QList<TirePair> engineSpeeds;  // at gearTableSpeeds(unit), in order
    QList<TirePair> roadSpeeds;    // at gearTableEngineSpeeds(), in order
};

struct GearsFigures
{
    SpeedUnit unit = SpeedUnit::Mph;
    QList<GearFigures> gears;
    TirePair crawl;        // crawlRatio and effectiveCrawlRatio
    double lowRange = 1.0;
};

// The figures of every gear; no gears for a drivetrain without gears.
GearsFigures gearsFigures(const Drivetrain &drivetrain);

// ---- Texts ----

// "first" .. "tenth"; "1st" .. "10th".
QString gearOrdinalWord(int gear);
QString gearOrdinal(int gear);

// The gear table as the window, the printed page and the reports show it:
// the column headers ("Gear", "Ratio", "rpm at 30 mph", ..., "mph at 2,000 rpm",
// ...) and per gear the cells ("1st", "4.17", "1,234 / 1,114", ...), each pair
// "original / new", engine speeds whole, road speeds to one decimal.
QStringList gearTableHeader(SpeedUnit unit);
QList<QStringList> gearTableRows(const GearsFigures &figures);

// "Crawl ratio (first gear × low range 2.72 × final drive): 42.31 on the
// original tires, 38.20 on the new (-9.7%)." Empty without gears.
QString crawlRatioSentence(const GearsFigures &figures);

// The engine-speed chart in a sentence, at the highest road speed of the
// table in top gear: "In sixth gear at 70 mph: 1,890 rpm on the original
// tires, 1,830 on the new." Empty without gears or diameters.
QString gearChartSummary(const GearsFigures &figures);

// The speedometer chart in a sentence: "At an indicated 60 mph the new tires
// travel at 66.4 mph (+6.4 mph)." Empty without diameters.
QString speedoChartSummary(double originalDiameterMm, double newDiameterMm, SpeedUnit unit);

// ---- Chart data ----

// The engine-speed chart's ranges: road speed 0..chartTopSpeed(unit) (80 mph,
// 130 km/h), engine speed 0..ChartTopRpm.
double chartTopSpeed(SpeedUnit unit);
constexpr double ChartTopRpm = 5000;
// The cruising band's default, rpm.
constexpr double DefaultCruiseLowRpm = 1500;
constexpr double DefaultCruiseHighRpm = 2500;

// One gear's line of engine speed against road speed, from standstill to where
// it leaves the chart (the top speed or ChartTopRpm): (speed, rpm) points.
QList<QPointF> gearLine(double diameterMm, SpeedUnit unit, double gear, double finalDrive);

// The speedometer chart's lines, indicated speed on x: the actual speed on the
// new tires and the indicated speed itself, 0..chartTopSpeed(unit).
QList<QPointF> actualSpeedLine(double originalDiameterMm, double newDiameterMm, SpeedUnit unit);
QList<QPointF> indicatedSpeedLine(SpeedUnit unit);

// ---- Presets ----

struct GearPreset
{
    QString name;    // "6-speed automatic", in English
    QString ratios;  // as typed
};

const QList<GearPreset> &gearPresets();

// The preset's name in the reader's language.
QString gearPresetName(const GearPreset &preset);

} // namespace Rimwise
