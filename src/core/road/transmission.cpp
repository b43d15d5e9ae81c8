// SPDX-License-Identifier: GPL-3.0-or-later
#include "transmission.h"

#include "road/roadfigures.h"
#include "table/numberformat.h"
#include "units.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

struct Texts
{
    // The context must stay equal to the "Details" written out in the QT_TRANSLATE_NOOP and
    // translate() calls below, so that all of these texts are kept together under one context.
    Q_DECLARE_TR_FUNCTIONS(Details)
};

constexpr double Pi = 3.14159265358979323846;
// The speedometer chart's sentence is given at this indicated speed.
constexpr int SpeedoSummaryMph = 60;
// The counterpart for km/h, a round figure of its own rather than 60 mph converted.
constexpr int SpeedoSummaryKmh = 100;

bool positive(double value)
{
    return value > 0 && std::isfinite(value);
}

// A plain decimal number: digits with at most one decimal point.
std::optional<double> plainNumber(const QString &text)
{
    // Accepts "4", "4." and ".84"; refuses signs, exponents and "4,17". \z matches only at the
    // very end, where $ would also accept a trailing line break.
    static const QRegularExpression number(QStringLiteral("\\A(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)\\z"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

QString twoDecimals(double value)
{
    return formatNumber(value, QStringLiteral("0.00"));
}

// A ratio as it is typed in the boxes, which take a decimal point only.
QString typedRatio(double value)
{
    // A named local, so that it lasts until the number has been formatted; as a temporary it would
    // be gone before the next line.
    const PlainNumbers plain;
    return twoDecimals(value);
}

} // namespace

// All or nothing: the ratios are gathered in a local list and stored at the end, so a result with
// an error carries no ratios. Blank text gives neither ratios nor an error.
GearRatios parseGearRatios(const QString &text)
{
    GearRatios result;
    // A comma separates entries, so "4,17" is read as two gears, 4 and 17, not as a decimal
    // number.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    const QStringList entries = text.split(separators, Qt::SkipEmptyParts);
    if (entries.isEmpty())
        return result;
    // Counted before the entries are read, so too long a list is reported as such even when one of
    // its entries is also wrong.
    if (entries.size() > MostGears) {
        result.error = Texts::tr("%1 gears are given; a transmission has at most %2")
                           .arg(entries.size())
                           .arg(MostGears);
        return result;
    }
    QList<double> ratios;
    for (int i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        const std::optional<double> ratio = plainNumber(entry);
        if (!ratio) {
            // The typed entry is filled in last, so that a "%1" inside it is not taken for a
            // placeholder. Gears are counted from 1 in the message.
            result.error = Texts::tr("gear %1, \"%2\", is not a ratio such as 4.17").arg(i + 1).arg(entry);
            return result;
        }
        // Both bounds are themselves allowed.
        if (*ratio < LowestGearRatio || *ratio > HighestGearRatio) {
            result.error = Texts::tr("gear %1, %2, is outside %3 to %4")
                               .arg(i + 1)
                               .arg(entry, typedRatio(LowestGearRatio), typedRatio(HighestGearRatio));
            return result;
        }
        ratios << *ratio;
    }
    result.ratios = ratios;
    return result;
}

// Three outcomes: blank text leaves `given` false with no error, a bad ratio sets `error`, and a
// good one sets `ratio` and `given`. Callers can thus tell an omitted low range from a refused
// one.
LowRange parseLowRange(const QString &text)
{
    LowRange result;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return result;
    const std::optional<double> ratio = plainNumber(trimmed);
    if (!ratio || *ratio < LowestLowRange || *ratio > HighestLowRange) {
        // The three-argument arg() fills its places in one pass, so a "%2" in the typed text stays
        // as it was typed.
        result.error = Texts::tr("low range \"%1\" is not a ratio from %2 to %3")
                           .arg(trimmed, typedRatio(LowestLowRange), typedRatio(HighestLowRange));
        return result;
    }
    result.ratio = *ratio;
    result.given = true;
    return result;
}

// The inverse of parseGearRatios, with a decimal point and spaces between. It keeps two decimals,
// so a ratio typed with more does not come back exactly.
QString gearRatiosText(const QList<double> &ratios)
{
    QStringList texts;
    for (double ratio : ratios)
        texts << typedRatio(ratio);
    return texts.join(QLatin1Char(' '));
}

double unitLengthMm(SpeedUnit unit)
{
    return unit == SpeedUnit::Mph ? MmPerMile : MmPerKilometre;
}

QString speedUnitName(SpeedUnit unit)
{
    //: the unit of road speed, after a number
    return unit == SpeedUnit::Mph ? Texts::tr("mph") : Texts::tr("km/h");
}

double gearEngineSpeed(double diameterMm, double speed, SpeedUnit unit, double gear, double finalDrive)
{
    if (!positive(diameterMm) || !positive(gear) || !positive(finalDrive) || !std::isfinite(speed))
        return 0;
    // Distance per hour over circumference gives turns per hour, then per minute. At 100 km/h a
    // 700 mm tire turns about 758 times a minute; with gear 1.00 and final drive 3.73 the engine
    // runs at about 2827 rpm.
    const double wheelRpm = speed * unitLengthMm(unit) / (Pi * diameterMm) / MinutesPerHour;
    return wheelRpm * gear * finalDrive;
}

// The inverse of gearEngineSpeed with the same checks, so the two must change together: gearLine
// uses both for one line.
double gearRoadSpeed(double diameterMm, double rpm, SpeedUnit unit, double gear, double finalDrive)
{
    if (!positive(diameterMm) || !positive(gear) || !positive(finalDrive) || !std::isfinite(rpm))
        return 0;
    const double wheelRpm = rpm / (gear * finalDrive);
    return wheelRpm * MinutesPerHour * Pi * diameterMm / unitLengthMm(unit);
}

double crawlRatio(double firstGear, double lowRange, double finalDrive)
{
    // For example 4.17 x 2.72 x 3.73 = 42.31.
    return firstGear * lowRange * finalDrive;
}

double effectiveCrawlRatio(double firstGear, double lowRange, double newFinalDrive, double originalDiameterMm,
                           double newDiameterMm)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return 0;
    // Divided by the growth of the tire, so that the result compares directly with the original's
    // ratio: 42.31 on tires grown from 700 mm to 735 mm acts like 42.31 / 1.05 = 40.29.
    return crawlRatio(firstGear, lowRange, newFinalDrive) * originalDiameterMm / newDiameterMm;
}

// The header, the figures and the chart sentence all read this list, so its order is the order of
// the columns. Its last speed is the one gearChartSummary quotes, so it must not be empty.
QList<int> gearTableSpeeds(SpeedUnit unit)
{
    if (unit == SpeedUnit::Mph)
        return {30, 50, 70};
    return {50, 80, 110};
}

QList<int> gearTableEngineSpeeds()
{
    return {2000, 3000};
}

// Each pair holds the original tires with the original final drive and the new tires with the new
// one, so a changed axle ratio shows as well as a changed tire. Gears are numbered by position, so
// `gears` must start with first gear.
GearsFigures gearsFigures(const Drivetrain &d)
{
    GearsFigures figures;
    figures.unit = d.unit;
    figures.lowRange = d.lowRange;
    for (int i = 0; i < d.gears.size(); ++i) {
        GearFigures gear;
        gear.gear = i + 1;
        gear.ratio = d.gears.at(i);
        for (int speed : gearTableSpeeds(d.unit))
            gear.engineSpeeds.append({gearEngineSpeed(d.originalDiameterMm, speed, d.unit, gear.ratio, d.finalDrive),
                                      gearEngineSpeed(d.newDiameterMm, speed, d.unit, gear.ratio, d.newFinalDrive)});
        for (int rpm : gearTableEngineSpeeds())
            gear.roadSpeeds.append({gearRoadSpeed(d.originalDiameterMm, rpm, d.unit, gear.ratio, d.finalDrive),
                                    gearRoadSpeed(d.newDiameterMm, rpm, d.unit, gear.ratio, d.newFinalDrive)});
        figures.gears.append(gear);
    }
    // first() needs an entry; without gears the crawl ratios keep their initial values.
    if (!d.gears.isEmpty()) {
        figures.crawl.original = crawlRatio(d.gears.first(), d.lowRange, d.finalDrive);
        figures.crawl.replacement
            = effectiveCrawlRatio(d.gears.first(), d.lowRange, d.newFinalDrive, d.originalDiameterMm, d.newDiameterMm);
    }
    return figures;
}

QString gearOrdinalWord(int gear)
{
    //: a gear, as in "In sixth gear at 70 mph"
    static const char *const words[] = {QT_TRANSLATE_NOOP("Details", "first"),   QT_TRANSLATE_NOOP("Details", "second"),
                                        QT_TRANSLATE_NOOP("Details", "third"),   QT_TRANSLATE_NOOP("Details", "fourth"),
                                        QT_TRANSLATE_NOOP("Details", "fifth"),   QT_TRANSLATE_NOOP("Details", "sixth"),
                                        QT_TRANSLATE_NOOP("Details", "seventh"), QT_TRANSLATE_NOOP("Details", "eighth"),
                                        QT_TRANSLATE_NOOP("Details", "ninth"),   QT_TRANSLATE_NOOP("Details", "tenth")};
    // Tested before indexing, since gears count from 1 and the array from 0. A gear beyond the
    // tenth gives an empty string.
    if (gear < 1 || gear > int(std::size(words)))
        return QString();
    // The array holds the source words, and the translation is looked up at each call, so it
    // follows a later change of language.
    return QCoreApplication::translate("Details", words[gear - 1]);
}

QString gearOrdinal(int gear)
{
    if (gear < 1)
        return QString();
    // The last two digits pick out 11 to 13, which take "th" in spite of their last digit: 12
    // gives 12th, but 22 gives 22nd and 112 gives 112th.
    const int lastTwo = gear % 100;
    const int last = gear % 10;
    const QString number = QString::number(gear);
    //: a gear's number as an ordinal: 1st, 2nd, 3rd, 4th (each language's own endings)
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            return Texts::tr("%1st").arg(number);
        if (last == 2)
            return Texts::tr("%1nd").arg(number);
        if (last == 3)
            return Texts::tr("%1rd").arg(number);
    }
    return Texts::tr("%1th").arg(number);
}

// The columns must stay in the order gearTableRows writes its cells: gear, ratio, engine speeds,
// then road speeds.
QStringList gearTableHeader(SpeedUnit unit)
{
    QStringList header{Texts::tr("Gear"), Texts::tr("Ratio")};
    for (int speed : gearTableSpeeds(unit))
        //: a column: engine speed at a road speed (%1 the number, %2 its unit)
        header << Texts::tr("rpm at %1 %2").arg(speed).arg(speedUnitName(unit));
    for (int rpm : gearTableEngineSpeeds())
        //: a column: road speed (%1 its unit) at an engine speed
        header << Texts::tr("%1 at %2 rpm").arg(speedUnitName(unit), groupedNumber(rpm));
    return header;
}

QList<QStringList> gearTableRows(const GearsFigures &figures)
{
    // Writes "original / new". The speed functions return 0 when they cannot calculate, so such a
    // value becomes a dash instead of looking like a real speed. Engine speeds are passed on
    // without a count of decimals, road speeds with 1.
    const auto pair = [](const TirePair &p, bool engine) -> QString {
        const auto one = [engine](double value) {
            return positive(value) ? (engine ? groupedNumber(value) : groupedNumber(value, 1)) : QStringLiteral("-");
        };
        return one(p.original) + QStringLiteral(" / ") + one(p.replacement);
    };
    QList<QStringList> rows;
    for (const GearFigures &gear : figures.gears) {
        QStringList row{gearOrdinal(gear.gear), ratioText(gear.ratio)};
        for (const TirePair &p : gear.engineSpeeds)
            row << pair(p, true);
        for (const TirePair &p : gear.roadSpeeds)
            row << pair(p, false);
        rows << row;
    }
    return rows;
}

QString crawlRatioSentence(const GearsFigures &figures)
{
    if (figures.gears.isEmpty())
        return QString();
    // Exactly 1.0 changes nothing in the product, so the factor is then left out of the sentence.
    const QString lowRange = figures.lowRange != 1.0
        //: a factor of the crawl ratio, after "first gear"
        ? Texts::tr(" \u00d7 low range %1").arg(twoDecimals(figures.lowRange))
        : QString();
    //: %1 nothing or " × low range 2.72"
    QString sentence = Texts::tr("Crawl ratio (first gear%1 \u00d7 final drive): %2 on the original tires")
                           .arg(lowRange, twoDecimals(figures.crawl.original));
    // Without usable diameters the new ratio is 0, and the sentence ends after the original tires.
    // The test on the original also guards the division below.
    if (positive(figures.crawl.replacement) && positive(figures.crawl.original)) {
        // From 42.31 to 40.29 is a change of about -4.8 %.
        const double change = (figures.crawl.replacement / figures.crawl.original - 1) * 100;
        //: follows "Crawl ratio (...): 42.31 on the original tires"
        sentence += Texts::tr(", %1 on the new, referred to the original size (%2%)")
                        .arg(twoDecimals(figures.crawl.replacement), signedOneDecimal(change));
    }
    return sentence + QLatin1Char('.');
}

QString gearChartSummary(const GearsFigures &figures)
{
    if (figures.gears.isEmpty())
        return QString();
    const GearFigures &top = figures.gears.last();
    // The last engine speed belongs to the last entry of gearTableSpeeds, which the sentence
    // quotes below. The figures must therefore come from gearsFigures with the same unit.
    const TirePair &at = top.engineSpeeds.last();
    if (!positive(at.original) || !positive(at.replacement))
        return QString();
    //: %1 the gear's word ("sixth"), %2 and %3 the road speed and its unit
    return Texts::tr("In %1 gear at %2 %3: %4 rpm on the original tires, %5 on the new.")
        .arg(gearOrdinalWord(top.gear))
        .arg(gearTableSpeeds(figures.unit).last())
        .arg(speedUnitName(figures.unit), groupedNumber(at.original), groupedNumber(at.replacement));
}

QString speedoChartSummary(double originalDiameterMm, double newDiameterMm, SpeedUnit unit)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    const int indicated = unit == SpeedUnit::Mph ? SpeedoSummaryMph : SpeedoSummaryKmh;
    // With tires grown from 700 mm to 735 mm, an indicated 60 is an actual 63, and the difference
    // shown is +3.
    const double actual = trueSpeed(originalDiameterMm, newDiameterMm, indicated);
    const QString name = speedUnitName(unit);
    //: %1 the indicated speed, %2 its unit, %3 the actual speed, %4 the difference
    return Texts::tr("At an indicated %1 %2 the new tires travel at %3 %2 (%4 %2).")
        .arg(indicated)
        .arg(name, oneDecimal(actual), signedOneDecimal(actual - indicated));
}

double chartTopSpeed(SpeedUnit unit)
{
    return unit == SpeedUnit::Mph ? 80 : 130;
}

// Engine speed is proportional to road speed, so the start and one end point describe the whole
// line. Figures that cannot be calculated give no line at all.
QList<QPointF> gearLine(double diameterMm, SpeedUnit unit, double gear, double finalDrive)
{
    const double top = chartTopSpeed(unit);
    const double rpmAtTop = gearEngineSpeed(diameterMm, top, unit, gear, finalDrive);
    if (!positive(rpmAtTop))
        return {};
    if (rpmAtTop <= ChartTopRpm)
        return {QPointF(0, 0), QPointF(top, rpmAtTop)};
    // Too steep for the chart: the line stops at the road speed where it reaches ChartTopRpm,
    // which keeps its slope. Capping only the rpm at the top speed would draw a wrong slope.
    return {QPointF(0, 0), QPointF(gearRoadSpeed(diameterMm, ChartTopRpm, unit, gear, finalDrive), ChartTopRpm)};
}

QList<QPointF> actualSpeedLine(double originalDiameterMm, double newDiameterMm, SpeedUnit unit)
{
    const double top = chartTopSpeed(unit);
    const double factor = correctionFactor(originalDiameterMm, newDiameterMm);
    // The factor is 0 when either diameter is unusable; without this test a flat line along the
    // axis would be drawn.
    if (!positive(factor))
        return {};
    return {QPointF(0, 0), QPointF(top, top * factor)};
}

// The reference for actualSpeedLine: both end at the same indicated speed, so the gap between them
// is the speedometer's error.
QList<QPointF> indicatedSpeedLine(SpeedUnit unit)
{
    const double top = chartTopSpeed(unit);
    return {QPointF(0, 0), QPointF(top, top)};
}

const QList<GearPreset> &gearPresets()
{
    // Built once, at the first call, and returned by reference. The names are kept as source
    // texts, merely marked for translation, and the ratios are in the form parseGearRatios
    // accepts.
    static const QList<GearPreset> presets = {
        {QStringLiteral(QT_TRANSLATE_NOOP("Details", "4-speed automatic with overdrive")), QStringLiteral("2.74 1.54 1.00 0.69")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Details", "5-speed manual")), QStringLiteral("3.97 2.34 1.46 1.00 0.79")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Details", "6-speed manual")), QStringLiteral("4.46 2.61 1.72 1.25 1.00 0.84")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Details", "6-speed automatic")), QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Details", "8-speed automatic")), QStringLiteral("4.71 3.14 2.10 1.67 1.29 1.00 0.84 0.67")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Details", "10-speed automatic")), QStringLiteral("4.70 2.99 2.15 1.80 1.52 1.28 1.00 0.85 0.69 0.64")},
    };
    return presets;
}

QString gearPresetName(const GearPreset &preset)
{
    // The name is the key of the translation, so it must match the marked source text exactly. The
    // temporary UTF-8 bytes last until translate() has returned.
    return QCoreApplication::translate("Details", preset.name.toUtf8().constData());
}

} // namespace Rimwise
