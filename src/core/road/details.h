// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/loadspeed.h"
#include "sizes/tiredimensions.h"
#include "sizes/tiresize.h"
#include "table/numberformat.h"

#include <QList>
#include <QString>

#include <optional>

namespace Rimwise {

// What a change of tire size does on the road, as the details window shows it:
// every figure and every text of that window, computed without a window. The
// arithmetic is the road figures' (roadfigures.h); this adds the tables, the
// sentences and the rules around them.

// ---- Number texts ----

// The numbers themselves (groupedNumber, inchesAndMillimetres, ratioText, ...) are
// written by table/numberformat.h.

// The change between two lengths: 615 -> 627 gives +0.47" / +12 mm (in metric
// +12 mm / +0.47").
QString lengthChangeText(double fromMm, double toMm, UnitSystem units = UnitSystem::Imperial);

// The text broken into lines of at most `columns` characters, at blanks (a word
// longer than a line stands alone on its line); a number stays on the line of
// the unit that follows it ("6.35 mm"). Line breaks already there stay, and so
// does every line that fits, blanks and all.
QString wrapText(const QString &text, int columns);

// ---- The dimensions table ----

// One row of the dimensions table: its title and the original's, the new
// tire's and the change's cells. An unknown size gives empty cells.
struct DetailsRow
{
    QString title;
    QString original;
    QString replacement;
    QString change;
};

// The rows Overall diameter, Circumference, Revolutions per mile, Revolutions
// per kilometre, Section width and Sidewall height, from the tires' nominal
// dimensions. A side is known when its section width is; the sidewall is blank
// for a flotation side; the change needs both sides (and, for the sidewall,
// two metric sides). Changes are the length (or count) and, in brackets, the
// percentage as the comparison table computes it: +0.47" / +12 mm (+2.0%).
// In metric the millimetres lead: 615 mm / 24.21", +12 mm / +0.47" (+2.0%).
QList<DetailsRow> detailsTable(const TireDimensions &original, bool originalFlotation,
                               const TireDimensions &replacement, bool replacementFlotation,
                               UnitSystem units = UnitSystem::Imperial);

// The sidewall row is the whole section height, width x series; the main
// window's table shows the section height less half an inch (12.7 mm).
constexpr double MainTableHeightAllowanceMm = 12.7;

// The sidewall row's tooltip: how it relates to the main table's Section Height.
QString sidewallTooltip();

// The note under the dimensions table, worked for each metric side whose size
// is known: "Sidewall height is the whole section height, width × series:
// original 265 × 0.70 = 185.5 mm (7.30"). The main window's table shows it less
// 12.7 mm (half an inch) as its Section Height: original 172.8 mm (6.80")." A
// flotation or unknown side is left out; with neither side, the rule alone.
QString sidewallNote(const TireSize &original, const TireDimensions &originalTire, const TireSize &replacement,
                     const TireDimensions &newTire);

// ---- Measured diameters ----

// A measured overall diameter as typed: a number with a decimal point or comma,
// and a unit ("in", "inch", "inches", the inch mark " or "mm") or none. With no
// unit a number up to 100 is inches and a larger one millimetres. Diameters
// outside 250..1600 mm (about 10..63 in) are not tire diameters.
struct MeasuredDiameter
{
    enum class State { Empty, Valid, Invalid };
    State state = State::Empty;
    double mm = 0;        // the diameter when valid
    bool inInches = false;  // typed in inches

    bool isValid() const { return state == State::Valid; }
};

constexpr double LowestMeasuredDiameterMm = 250;
constexpr double HighestMeasuredDiameterMm = 1600;

MeasuredDiameter parseMeasuredDiameter(const QString &text);

// The diameter the road figures use for one tire: the measured one when it is
// valid, else the nominal diameter of a known size, else 0 (unknown).
double effectiveDiameter(const TireDimensions &tire, const MeasuredDiameter &measured);

// What a measured diameter box's text gives, beside it: "nominal size used",
// "= 24.21" / 615 mm" (the length in both units, the system's own first), or
// how to type a diameter.
QString measuredReading(const MeasuredDiameter &measured, UnitSystem units = UnitSystem::Imperial);

// What the window says for a moment when a side's size changes and its measured
// diameter goes: "measured diameter cleared: the new size is LT295/65R17" (or
// "the original size is ...").
QString measuredClearedMessage(Side side, const QString &sizeName);

// Which measured diameters the figures use: "measured diameters", "measured
// diameter of the original tire", "... of the new tire"; empty for none.
QString measuredBasis(bool originalMeasured, bool newMeasured);

// A caption with the basis in brackets after it; the caption alone for none.
QString withBasis(const QString &caption, const QString &basis);

// "The speed, odometer, calibrator and gearing figures use the nominal
// diameters." (or the basis).
QString figuresBasisSentence(const QString &basis);

// Circumference and revolutions are geometric: what that means beside the table.
QString geometricNote();

// "Loaded estimate (...): original 853 rev/mi, new 829 rev/mi." (rev/km in
// metric); empty when a diameter is not positive.
QString loadedEstimateSentence(double originalDiameterMm, double newDiameterMm,
                               UnitSystem units = UnitSystem::Imperial);

// ---- Speedometer ----

enum class SpeedUnit { Mph, Kmh };

// The road-speed unit of a unit system: mph, or km/h in metric.
constexpr SpeedUnit speedUnitOf(UnitSystem units)
{
    return units == UnitSystem::Metric ? SpeedUnit::Kmh : SpeedUnit::Mph;
}

// One row of the speed table: what the speedometer shows, the actual speed on
// the new tires to one decimal, and actual minus shown.
struct SpeedRow
{
    SpeedUnit unit = SpeedUnit::Mph;
    int indicated = 0;
    bool mainSpeedometer = false;  // the main window's speedometer row
    QString indicatedText;         // "60 mph", "65 mph (main speedometer)"
    QString actualText;            // "61.2 mph"; the main row adds the gauge's whole figure
    QString differenceText;        // "+1.2 mph"
};

// The indicated speeds of the table: 20, 30, ... 80 mph and 30, 50, ... 130 km/h.
QList<int> speedTableMph();
QList<int> speedTableKmh();

// The rows: the mph speeds, then the main speedometer's indicated speed (whose
// actual cell also gives `gaugeReadout`, the whole figure the main window's
// actual-speed readout shows: mph, or km/h in metric, where the cell names the
// unit), then the km/h speeds. With a diameter that is not positive the actual
// and difference cells are empty. In metric the km/h speeds come first, then
// the mph speeds and the main speedometer's row.
QList<SpeedRow> speedTable(double originalDiameterMm, double newDiameterMm, int mainIndicatedMph,
                           int gaugeReadout, UnitSystem units = UnitSystem::Imperial);

// ---- Odometer and calibration ----

// "When the odometer reads 10,000 miles, the vehicle has gone 10,195 miles
// (+195)" (or km): the distance is 10,000 times the correction factor, rounded
// to a whole number. Empty when a diameter is not positive.
QString odometerSentence(double originalDiameterMm, double newDiameterMm, SpeedUnit unit);

// The correction factor, new / original diameter, to 4 decimals ("1.0195");
// empty when a diameter is not positive.
QString correctionFactorText(double originalDiameterMm, double newDiameterMm);

// Revolutions to a whole number with thousands separators ("817", "1,009");
// empty for a diameter that is not positive.
QString revolutionsPerMileText(double diameterMm);
QString revolutionsPerKilometreText(double diameterMm);

// "Correction factor (new ÷ original diameter): 1.0275."; empty when a diameter
// is not positive.
QString correctionFactorSentence(double originalDiameterMm, double newDiameterMm);

// "For a speedometer calibrator, the new tire turns 811 times a mile (504 times
// a kilometre)." (in metric the kilometre first); empty for a diameter that is
// not positive.
QString calibratorSentence(double newDiameterMm, UnitSystem units = UnitSystem::Imperial);

// ---- Gearing ----

constexpr double DefaultFinalDrive = 3.73;
constexpr double LowestFinalDrive = 2.00;
constexpr double HighestFinalDrive = 7.00;
constexpr double LowestTopGear = 0.50;
constexpr double HighestTopGear = 1.00;

// The speeds the engine-speed rows are given for, mph, and in metric km/h.
QList<int> engineSpeedsMph();
QList<int> engineSpeedsKmh();
// The speed the nearest common ratios' engine speed is given for, mph, and in
// metric km/h.
constexpr int RatioChoiceSpeedMph = 65;
constexpr int RatioChoiceSpeedKmh = 100;

// The final drive the gearing figures use, from a ratio box's text read by the
// one rule (readRatioBox, display/gaugemath.h): its number when usable, however
// far outside LowestFinalDrive..HighestFinalDrive (it is then said to be unusual,
// never changed); DefaultFinalDrive when the text holds no usable ratio ("", "0",
// "abc", "-5").
struct GearingRatio
{
    double ratio = DefaultFinalDrive;
    bool given = false;      // the text held a usable ratio
    bool unusual = false;    // given, and outside the usual range
};

GearingRatio gearingRatio(const QString &ratioBoxText);

// What the figures' reader is told of the ratio: "No usable final drive ratio is
// given: the figures use 3.73." or "10.00 is outside the usual range of 2.00 to
// 7.00."; empty for a given ratio in the usual range.
QString gearingRatioNote(const GearingRatio &ratio);

// The printed page's heading of the speed and gearing figures: "Speed and
// gearing (final drive 3.73, direct top gear)".
QString speedAndGearingHeading(const GearingRatio &ratio);

// The ring-and-pinion ratios commonly made, in increasing order.
const QList<double> &commonRingAndPinionRatios();

// The `count` common ratios nearest to `ratio`, in increasing order; of two at
// the same distance the lower one is taken.
QList<double> nearestCommonRatios(double ratio, int count = 2);

// How far a speedometer driven from the transmission reads off, in percent of
// the actual speed (positive: it reads high), once the tires have changed from
// the original's diameter to the new one and the final drive from `ratio` to
// `chosenRatio`: chosen x original / (ratio x new) - 1. 0 when a diameter or a
// ratio is not positive.
double speedometerErrorPercent(double ratio, double chosenRatio, double originalDiameterMm, double newDiameterMm);

// "reads 1.9% low", "reads 2.8% high", "reads true" (one decimal).
QString speedometerErrorText(double percent);

// Engine speed as shown: "2,849 rpm"; empty for a figure that is not positive.
QString engineSpeedText(double rpm);

// One row of the engine-speed table: the road speed ("55 mph") and the engine
// speed on the original and on the new tires (engineSpeedText).
struct EngineSpeedRow
{
    QString speed;
    QString original;
    QString replacement;
};

// The rows for engineSpeedsMph() (in metric engineSpeedsKmh(): "90 km/h"),
// through the final drive and top gear.
QList<EngineSpeedRow> engineSpeedTable(double originalDiameterMm, double newDiameterMm, double ratio,
                                       double gear = 1.0, UnitSystem units = UnitSystem::Imperial);

// "Final drive that restores the original engine speed on the new tires: 3.83";
// empty when a diameter or the ratio is not positive.
QString restoringRatioSentence(double ratio, double originalDiameterMm, double newDiameterMm);

// What the nearest common ratios' lines are: "Nearest common ring-and-pinion
// ratios (engine speed at 65 mph; the error of a speedometer driven from the
// transmission):" (at 100 km/h in metric).
QString nearestRatiosCaption(UnitSystem units = UnitSystem::Imperial);

// One line for each of the two common ratios nearest to the restoring ratio:
// "3.91: 2,948 rpm at 65 mph, speedometer reads 2.0% high". None when the
// restoring ratio is not positive. In metric the engine speed is at 100 km/h:
// "3.91: 3,309 rpm at 100 km/h, speedometer reads 2.8% high".
QStringList nearestRatioLines(double ratio, double originalDiameterMm, double newDiameterMm, double gear = 1.0,
                              UnitSystem units = UnitSystem::Imperial);

// ---- Four-wheel and all-wheel drive ----

// The circumferences of the tires on one vehicle may differ by at most 1/4 inch.
constexpr double AllWheelDriveCircumferenceToleranceMm = 6.35;

// The difference of the two tires' circumferences, when it is above the
// tolerance; nothing when it is within it or a diameter is not positive.
std::optional<double> drivetrainCircumferenceDifference(double originalDiameterMm, double newDiameterMm);

// The caution for the pair (with the difference) or the statement that the
// circumferences agree within 1/4 inch; empty when a diameter is not positive.
// The difference is in both units, the system's own first.
QString drivetrainText(double originalDiameterMm, double newDiameterMm, UnitSystem units = UnitSystem::Imperial);

// ---- Load and speed ratings ----

// An entry of the load index list: "91: 615 kg / 1,356 lb".
QString loadIndexText(const LoadRating &rating);
// An entry of the speed symbol list: "H: 210 km/h / 130 mph".
QString speedSymbolText(const SpeedRating &rating);
// The speed symbols the lists offer: L to Y, then (Y).
QList<SpeedRating> listedSpeedRatings();

// Whether a tire of the kind is built as a light-truck tire: light-truck sizes
// and the flotation sizes (whose names end in LT).
bool isLightTruckConstruction(TireKind kind);

// The load and speed check between tires of these kinds: a passenger tire
// replacing a light-truck or flotation tire is derated (checkLoadSpeed,
// sizes/loadspeed.h). Every check of two sizes goes through this.
std::optional<LoadSpeedCheck> checkLoadSpeed(const ServiceDescription &original, TireKind originalKind,
                                             const ServiceDescription &replacement, TireKind newKind);

// The check's verdict in words: a line for the load (with the derating of a
// passenger tire replacing a light-truck tire), a line for the speed and the
// conclusion; an invitation to choose when either tire lacks its load index or
// speed symbol.
struct LoadSpeedVerdict
{
    bool complete = false;
    bool ok = false;
    QString load;
    QString speed;
    QString conclusion;
};

LoadSpeedVerdict loadSpeedVerdict(const ServiceDescription &original, TireKind originalKind,
                                  const ServiceDescription &replacement, TireKind newKind);

} // namespace Rimwise
