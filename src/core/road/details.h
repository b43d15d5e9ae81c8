#pragma once

#include "sizes/loadspeed.h"
#include "sizes/tiredimensions.h"
#include "sizes/tiresize.h"

#include <QList>
#include <QString>

#include <optional>

namespace Rimwise {

// What a change of tire size does on the road, as the details window shows it:
// every figure and every text of that window, computed without a window. The
// arithmetic is the road figures' (roadfigures.h); this adds the tables, the
// sentences and the rules around them.

// ---- Number texts ----

// A number rounded to `decimals` decimals (half away from zero) with a comma
// between thousands: 10274.4 gives "10,274", -1234 gives "-1,234", 1104.545 with
// one decimal "1,104.5". Empty for a number that is not finite.
QString groupedNumber(double value, int decimals = 0);

// The same with a sign: "+274", "-1,234", and "0" for anything that rounds to 0.
QString signedGroupedNumber(double value);

// A length in inches and millimetres side by side: 615 gives 24.21" / 615 mm.
// Empty for a length that is negative or not finite.
QString lengthText(double mm);

// The change between two lengths: 615 -> 627 gives +0.47" / +12 mm.
QString lengthChangeText(double fromMm, double toMm);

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
QList<DetailsRow> detailsTable(const TireDimensions &original, bool originalFlotation,
                               const TireDimensions &replacement, bool replacementFlotation);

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

// ---- Speedometer ----

enum class SpeedUnit { Mph, Kmh };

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
// actual cell also gives `gaugeActualMph`, the whole figure the main window's
// actual-speed readout shows), then the km/h speeds. With a diameter that is not
// positive the actual and difference cells are empty.
QList<SpeedRow> speedTable(double originalDiameterMm, double newDiameterMm, int mainIndicatedMph,
                           int gaugeActualMph);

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

// ---- Gearing ----

constexpr double DefaultFinalDrive = 3.73;
constexpr double LowestFinalDrive = 2.00;
constexpr double HighestFinalDrive = 7.00;
constexpr double LowestTopGear = 0.50;
constexpr double HighestTopGear = 1.00;

// The speeds the engine-speed rows are given for, mph.
QList<int> engineSpeedsMph();
// The speed the nearest common ratios' engine speed is given for, mph.
constexpr int RatioChoiceSpeedMph = 65;

// The final drive ratio a ratio box's text gives the gearing: nothing unless the
// text is a number (as the tachometers read it); else the number held to
// LowestFinalDrive..HighestFinalDrive and rounded to 2 decimals.
std::optional<double> finalDriveFromRatioText(const QString &text);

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

// Engine speed in revolutions per minute at `mph` on a tire of the diameter,
// through a final drive `ratio` and a top gear `gear` (1 direct, below 1 an
// overdrive): the tachometers' arithmetic (tachometer() in thousands) times the
// gear, so that the engine speeds here, on the main window's tachometers and in
// `rimwise compare` agree. 0 for a diameter that is not positive.
double engineSpeedRpm(double diameterMm, double mph, double ratio, double gear = 1.0);

// Engine speed as shown: "2,849 rpm"; empty for a figure that is not positive.
QString engineSpeedText(double rpm);

// A final drive ratio to 2 decimals ("3.80"); empty when not positive.
QString ratioText(double ratio);

// ---- Four-wheel and all-wheel drive ----

// The circumferences of the tires on one vehicle may differ by at most 1/4 inch.
constexpr double AllWheelDriveCircumferenceToleranceMm = 6.35;

// The difference of the two tires' circumferences, when it is above the
// tolerance; nothing when it is within it or a diameter is not positive.
std::optional<double> drivetrainCircumferenceDifference(double originalDiameterMm, double newDiameterMm);

// The caution for the pair (with the difference) or the statement that the
// circumferences agree within 1/4 inch; empty when a diameter is not positive.
QString drivetrainText(double originalDiameterMm, double newDiameterMm);

// ---- Load and speed ratings ----

// An entry of the load index list: "91: 615 kg / 1,356 lb".
QString loadIndexText(const LoadRating &rating);
// An entry of the speed symbol list: "H: 210 km/h / 130 mph".
QString speedSymbolText(const SpeedRating &rating);
// The speed symbols the lists offer: L to Y.
QList<SpeedRating> listedSpeedRatings();

// Whether a tire of the kind is built as a light-truck tire: light-truck sizes
// and the flotation sizes (whose names end in LT).
bool isLightTruckConstruction(TireKind kind);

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
