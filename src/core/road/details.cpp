// SPDX-License-Identifier: GPL-3.0-or-later
#include "details.h"

#include "display/gaugemath.h"
#include "road/roadfigures.h"
#include "table/gridcells.h"
#include "table/numberformat.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

constexpr int OdometerReading = 10000;
// A number typed without a unit is taken for inches up to this value.
constexpr double LargestUnitlessInches = 100;

bool positive(double value)
{
    return value > 0 && std::isfinite(value);
}

QString unitName(SpeedUnit unit)
{
    return unit == SpeedUnit::Mph ? QStringLiteral("mph") : QStringLiteral("km/h");
}

// The percentage the comparison table would show for the change, in brackets.
QString percentInBrackets(double from, double to)
{
    return QStringLiteral(" (") + formatNumber(percentChange(float(from), float(to)), percentChangePattern())
        + QStringLiteral("%)");
}

} // namespace

QString lengthChangeText(double fromMm, double toMm)
{
    const double change = toMm - fromMm;
    if (!std::isfinite(change))
        return QString();
    return formatInches(change / MmPerInch, lengthChangePattern()) + QStringLiteral(" / ")
        + signedGroupedNumber(change) + QStringLiteral(" mm");
}

namespace {

// A unit the figures' sentences write after a number ("6.35 mm", "55 mph").
bool isUnitWord(const QString &word)
{
    static const QStringList units = {QStringLiteral("mm"),     QStringLiteral("inch"), QStringLiteral("km"),
                                      QStringLiteral("miles"),  QStringLiteral("km/h"), QStringLiteral("mph"),
                                      QStringLiteral("rev/mi"), QStringLiteral("rpm"),  QStringLiteral("kg"),
                                      QStringLiteral("lb")};
    QString bare = word;
    while (!bare.isEmpty() && QStringLiteral(",.;:)").contains(bare.back()))
        bare.chop(1);
    return units.contains(bare);
}

// The paragraph's words, each number kept with the unit after it.
QStringList wrappingWords(const QString &paragraph)
{
    QStringList words;
    for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!words.isEmpty() && words.last().back().isDigit() && isUnitWord(word))
            words.last() += QLatin1Char(' ') + word;
        else
            words << word;
    }
    return words;
}

} // namespace

QString wrapText(const QString &text, int columns)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.size() <= columns) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString &word : wrappingWords(paragraph)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > columns) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QList<DetailsRow> detailsTable(const TireDimensions &original, bool originalFlotation,
                               const TireDimensions &replacement, bool replacementFlotation)
{
    const bool oldKnown = original.isKnown();
    const bool newKnown = replacement.isKnown();
    const bool both = oldKnown && newKnown;
    const double oldDiameter = original.Diameter;
    const double newDiameter = replacement.Diameter;

    QList<DetailsRow> rows;
    const auto lengthRow = [&](const QString &title, double oldMm, double newMm, bool oldShown, bool newShown) {
        DetailsRow row{title, oldShown ? inchesAndMillimetres(oldMm) : QString(), newShown ? inchesAndMillimetres(newMm) : QString(),
                       QString()};
        if (oldShown && newShown)
            row.change = lengthChangeText(oldMm, newMm) + percentInBrackets(oldMm, newMm);
        rows.append(row);
    };
    const auto countRow = [&](const QString &title, double (*revolutions)(double)) {
        const double oldCount = revolutions(oldDiameter);
        const double newCount = revolutions(newDiameter);
        DetailsRow row{title, oldKnown ? groupedNumber(oldCount) : QString(),
                       newKnown ? groupedNumber(newCount) : QString(), QString()};
        if (both)
            row.change = signedGroupedNumber(newCount - oldCount) + percentInBrackets(oldCount, newCount);
        rows.append(row);
    };

    lengthRow(QStringLiteral("Overall diameter"), oldDiameter, newDiameter, oldKnown, newKnown);
    lengthRow(QStringLiteral("Circumference"), circumferenceMm(oldDiameter), circumferenceMm(newDiameter), oldKnown,
              newKnown);
    countRow(QStringLiteral("Revolutions per mile"), &revolutionsPerMile);
    countRow(QStringLiteral("Revolutions per kilometre"), &revolutionsPerKilometre);
    lengthRow(QStringLiteral("Section width"), original.SectionWidth, replacement.SectionWidth, oldKnown, newKnown);
    lengthRow(QStringLiteral("Sidewall height"), original.SectionHeight, replacement.SectionHeight,
              oldKnown && !originalFlotation, newKnown && !replacementFlotation);
    return rows;
}

QString sidewallTooltip()
{
    return QStringLiteral("The whole section height: section width \u00d7 series. The main window's table shows the "
                          "section height less 12.7 mm (half an inch).");
}

QString sidewallNote(const TireSize &original, const TireDimensions &originalTire, const TireSize &replacement,
                     const TireDimensions &newTire)
{
    struct Shown
    {
        QString side;
        const TireSize *size;
        const TireDimensions *tire;
    };
    QList<Shown> sides;
    for (const Shown &shown : {Shown{QStringLiteral("original"), &original, &originalTire},
                               Shown{QStringLiteral("new"), &replacement, &newTire}}) {
        if (shown.size->isMetric() && shown.tire->isKnown() && shown.tire->SectionHeight > 0)
            sides.append(shown);
    }
    if (sides.isEmpty())
        return QStringLiteral("Sidewall height is the whole section height, width \u00d7 series; the main window's "
                              "table shows the section height less 12.7 mm (half an inch).");
    const auto millimetres = [](double mm) -> QString { return oneDecimal(mm) + QStringLiteral(" mm (") + inches(mm) + u')'; };
    QStringList whole;
    QStringList shownInTable;
    for (const Shown &shown : sides) {
        const double height = shown.tire->SectionHeight;
        // As the main table computes it, in single precision.
        const double inTable = float(height - MainTableHeightAllowanceMm);
        whole << QStringLiteral("%1 %2 \u00d7 %3 = %4")
                     .arg(shown.side)
                     .arg(shown.size->width)
                     .arg(formatNumber(shown.size->series / 100.0, QStringLiteral("0.00")), millimetres(height));
        shownInTable << shown.side + u' ' + millimetres(inTable);
    }
    return QStringLiteral("Sidewall height is the whole section height, width \u00d7 series: %1. The main window's "
                          "table shows %2 less 12.7 mm (half an inch) as its Section Height: %3.")
        .arg(whole.join(QStringLiteral(", ")), sides.size() > 1 ? QStringLiteral("each") : QStringLiteral("it"),
             shownInTable.join(QStringLiteral(", ")));
}

QString measuredClearedMessage(Side side, const QString &sizeName)
{
    return QStringLiteral("measured diameter cleared: the %1 size is %2")
        .arg(side == Side::Original ? QStringLiteral("original") : QStringLiteral("new"), sizeName);
}

MeasuredDiameter parseMeasuredDiameter(const QString &text)
{
    MeasuredDiameter result;
    if (text.trimmed().isEmpty())
        return result;
    static const QRegularExpression typed(
        QStringLiteral("\\A\\s*([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)\\s*(mm|in|inch|inches|\"|\u2033|'')?\\s*\\z"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = typed.match(text);
    result.state = MeasuredDiameter::State::Invalid;
    if (!match.hasMatch())
        return result;
    QString number = match.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = number.toDouble();
    const QString unit = match.captured(2).toLower();
    result.inInches = unit.isEmpty() ? value <= LargestUnitlessInches : unit != QLatin1String("mm");
    const double mm = result.inInches ? value * MmPerInch : value;
    if (mm < LowestMeasuredDiameterMm || mm > HighestMeasuredDiameterMm)
        return result;
    result.state = MeasuredDiameter::State::Valid;
    result.mm = mm;
    return result;
}

double effectiveDiameter(const TireDimensions &tire, const MeasuredDiameter &measured)
{
    if (measured.isValid())
        return measured.mm;
    return tire.isKnown() ? double(tire.Diameter) : 0.0;
}

QString measuredReading(const MeasuredDiameter &measured)
{
    switch (measured.state) {
    case MeasuredDiameter::State::Empty:
        return QStringLiteral("nominal size used");
    case MeasuredDiameter::State::Valid:
        return QStringLiteral("= ") + inchesAndMillimetres(measured.mm);
    case MeasuredDiameter::State::Invalid:
        break;
    }
    return QStringLiteral("not a tire diameter (inches, as 24.1, or 612 mm)");
}

QString measuredBasis(bool originalMeasured, bool newMeasured)
{
    if (originalMeasured && newMeasured)
        return QStringLiteral("measured diameters");
    if (originalMeasured)
        return QStringLiteral("measured diameter of the original tire");
    if (newMeasured)
        return QStringLiteral("measured diameter of the new tire");
    return QString();
}

QString withBasis(const QString &caption, const QString &basis)
{
    if (basis.isEmpty())
        return caption;
    return caption + QStringLiteral(" (") + basis + QLatin1Char(')');
}

QString figuresBasisSentence(const QString &basis)
{
    return QStringLiteral("The speed, odometer, calibrator and gearing figures use the ")
        + (basis.isEmpty() ? QStringLiteral("nominal diameters") : basis) + QLatin1Char('.');
}

QString geometricNote()
{
    return QStringLiteral("Circumference and revolutions are geometric figures (pi \u00d7 the overall diameter). "
                          "Published figures, measured under load, run a few percent higher; see the loaded "
                          "estimate below.");
}

QString loadedEstimateSentence(double originalDiameterMm, double newDiameterMm)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    return QStringLiteral("Loaded estimate (circumference about 3% smaller, as makers measure): original ")
        + groupedNumber(loadedRevolutionsPerMile(originalDiameterMm)) + QStringLiteral(" rev/mi, new ")
        + groupedNumber(loadedRevolutionsPerMile(newDiameterMm)) + QStringLiteral(" rev/mi.");
}

QList<int> speedTableMph()
{
    return {20, 30, 40, 50, 60, 70, 80};
}

QList<int> speedTableKmh()
{
    return {30, 50, 70, 90, 110, 130};
}

QList<SpeedRow> speedTable(double originalDiameterMm, double newDiameterMm, int mainIndicatedMph,
                           int gaugeActualMph)
{
    const bool known = positive(originalDiameterMm) && positive(newDiameterMm);
    const auto row = [&](SpeedUnit unit, int indicated, bool main) {
        SpeedRow r;
        r.unit = unit;
        r.indicated = indicated;
        r.mainSpeedometer = main;
        r.indicatedText = QString::number(indicated) + QLatin1Char(' ') + unitName(unit);
        if (main)
            r.indicatedText += QStringLiteral(" (main speedometer)");
        if (known) {
            const QString actual = oneDecimal(trueSpeed(originalDiameterMm, newDiameterMm, indicated));
            r.actualText = actual + QLatin1Char(' ') + unitName(unit);
            if (main)
                r.actualText += QStringLiteral(" (gauge: ") + QString::number(gaugeActualMph) + QLatin1Char(')');
            // The difference of the figures as shown, so that the row adds up.
            r.differenceText = signedOneDecimal(actual.toDouble() - indicated) + QLatin1Char(' ') + unitName(unit);
        }
        return r;
    };
    QList<SpeedRow> rows;
    for (int mph : speedTableMph())
        rows.append(row(SpeedUnit::Mph, mph, false));
    rows.append(row(SpeedUnit::Mph, mainIndicatedMph, true));
    for (int kmh : speedTableKmh())
        rows.append(row(SpeedUnit::Kmh, kmh, false));
    return rows;
}

QString odometerSentence(double originalDiameterMm, double newDiameterMm, SpeedUnit unit)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    const QString distance = unit == SpeedUnit::Mph ? QStringLiteral(" miles") : QStringLiteral(" km");
    const double gone = std::round(OdometerReading * correctionFactor(originalDiameterMm, newDiameterMm));
    return QStringLiteral("When the odometer reads ") + groupedNumber(OdometerReading) + distance
        + QStringLiteral(", the vehicle has gone ") + groupedNumber(gone) + distance + QStringLiteral(" (")
        + signedGroupedNumber(gone - OdometerReading) + QLatin1Char(')');
}

QString correctionFactorText(double originalDiameterMm, double newDiameterMm)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    return formatNumber(correctionFactor(originalDiameterMm, newDiameterMm), QStringLiteral("0.0000"));
}

QString revolutionsPerMileText(double diameterMm)
{
    return positive(diameterMm) ? groupedNumber(revolutionsPerMile(diameterMm)) : QString();
}

QString revolutionsPerKilometreText(double diameterMm)
{
    return positive(diameterMm) ? groupedNumber(revolutionsPerKilometre(diameterMm)) : QString();
}

QString correctionFactorSentence(double originalDiameterMm, double newDiameterMm)
{
    const QString factor = correctionFactorText(originalDiameterMm, newDiameterMm);
    if (factor.isEmpty())
        return factor;
    return QStringLiteral("Correction factor (new \u00f7 original diameter): ") + factor + QLatin1Char('.');
}

QString calibratorSentence(double newDiameterMm)
{
    if (!positive(newDiameterMm))
        return QString();
    return QStringLiteral("For a speedometer calibrator, the new tire turns ") + revolutionsPerMileText(newDiameterMm)
        + QStringLiteral(" times a mile (") + revolutionsPerKilometreText(newDiameterMm)
        + QStringLiteral(" times a kilometre).");
}

QList<int> engineSpeedsMph()
{
    return {55, 65, 75};
}

GearingRatio gearingRatio(const QString &ratioBoxText)
{
    GearingRatio gearing;
    if (const std::optional<double> ratio = readRatioBox(ratioBoxText).ratio()) {
        gearing.ratio = *ratio;
        gearing.given = true;
        gearing.unusual = *ratio < LowestFinalDrive || *ratio > HighestFinalDrive;
    }
    return gearing;
}

QString gearingRatioNote(const GearingRatio &ratio)
{
    if (!ratio.given)
        return QStringLiteral("No usable final drive ratio is given: the figures use ") + ratioText(ratio.ratio)
            + QLatin1Char('.');
    if (ratio.unusual)
        return ratioText(ratio.ratio) + QStringLiteral(" is outside the usual range of ")
            + ratioText(LowestFinalDrive) + QStringLiteral(" to ") + ratioText(HighestFinalDrive) + QLatin1Char('.');
    return QString();
}

QString speedAndGearingHeading(const GearingRatio &ratio)
{
    return QStringLiteral("Speed and gearing (final drive ") + ratioText(ratio.ratio)
        + QStringLiteral(", direct top gear)");
}

const QList<double> &commonRingAndPinionRatios()
{
    static const QList<double> ratios = {3.08, 3.23, 3.31, 3.42, 3.55, 3.73, 3.91,
                                         4.10, 4.30, 4.56, 4.88, 5.13, 5.29, 5.38};
    return ratios;
}

QList<double> nearestCommonRatios(double ratio, int count)
{
    QList<double> byDistance = commonRingAndPinionRatios();
    // The list is in increasing order and the sort is stable, so of two at the
    // same distance the lower comes first. Distances are compared in hundredths
    // of a hundredth, so that 3.155 lies as far from 3.08 as from 3.23.
    const auto distance = [ratio](double common) { return std::llround(std::fabs(common - ratio) * 10000); };
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [&](double a, double b) { return distance(a) < distance(b); });
    QList<double> nearest = byDistance.mid(0, std::max(0, count));
    std::sort(nearest.begin(), nearest.end());
    return nearest;
}

double speedometerErrorPercent(double ratio, double chosenRatio, double originalDiameterMm, double newDiameterMm)
{
    if (!positive(ratio) || !positive(chosenRatio) || !positive(originalDiameterMm) || !positive(newDiameterMm))
        return 0;
    return (chosenRatio * originalDiameterMm / (ratio * newDiameterMm) - 1) * 100;
}

QString speedometerErrorText(double percent)
{
    const QString shown = formatNumber(std::fabs(percent), QStringLiteral("0.0"));
    if (shown.isEmpty())
        return shown;
    if (shown == QLatin1String("0.0"))
        return QStringLiteral("reads true");
    return QStringLiteral("reads ") + shown + (percent > 0 ? QStringLiteral("% high") : QStringLiteral("% low"));
}

QString engineSpeedText(double rpm)
{
    return positive(rpm) ? groupedNumber(rpm) + QStringLiteral(" rpm") : QString();
}

QList<EngineSpeedRow> engineSpeedTable(double originalDiameterMm, double newDiameterMm, double ratio, double gear)
{
    QList<EngineSpeedRow> rows;
    for (int mph : engineSpeedsMph())
        rows.append({QString::number(mph) + QStringLiteral(" mph"),
                     engineSpeedText(engineSpeedRpm(originalDiameterMm, mph, ratio, gear)),
                     engineSpeedText(engineSpeedRpm(newDiameterMm, mph, ratio, gear))});
    return rows;
}

QString restoringRatioSentence(double ratio, double originalDiameterMm, double newDiameterMm)
{
    const double restoring = restoringRatio(ratio, originalDiameterMm, newDiameterMm);
    if (!positive(restoring))
        return QString();
    return QStringLiteral("Final drive that restores the original engine speed on the new tires: ")
        + ratioText(restoring);
}

QString nearestRatiosCaption()
{
    return QStringLiteral("Nearest common ring-and-pinion ratios (engine speed at %1 mph; the error of a "
                          "speedometer driven from the transmission):")
        .arg(RatioChoiceSpeedMph);
}

QStringList nearestRatioLines(double ratio, double originalDiameterMm, double newDiameterMm, double gear)
{
    const double restoring = restoringRatio(ratio, originalDiameterMm, newDiameterMm);
    if (!positive(restoring))
        return {};
    QStringList lines;
    for (double common : nearestCommonRatios(restoring))
        lines << ratioText(common) + QStringLiteral(": ")
                + engineSpeedText(engineSpeedRpm(newDiameterMm, RatioChoiceSpeedMph, common, gear))
                + QStringLiteral(" at ") + QString::number(RatioChoiceSpeedMph) + QStringLiteral(" mph, speedometer ")
                + speedometerErrorText(speedometerErrorPercent(ratio, common, originalDiameterMm, newDiameterMm));
    return lines;
}

std::optional<double> drivetrainCircumferenceDifference(double originalDiameterMm, double newDiameterMm)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return std::nullopt;
    const double difference = std::fabs(circumferenceMm(newDiameterMm) - circumferenceMm(originalDiameterMm));
    if (difference <= AllWheelDriveCircumferenceToleranceMm)
        return std::nullopt;
    return difference;
}

QString drivetrainText(double originalDiameterMm, double newDiameterMm)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    const double difference = std::fabs(circumferenceMm(newDiameterMm) - circumferenceMm(originalDiameterMm));
    if (drivetrainCircumferenceDifference(originalDiameterMm, newDiameterMm))
        return QStringLiteral("Caution: the circumferences differ by ") + inchesAndMillimetres(difference)
            + QStringLiteral(", more than 1/4 inch (6.35 mm). Four-wheel and all-wheel drive vehicles need all "
                             "four tires replaced together.");
    return QStringLiteral("The circumferences differ by ") + inchesAndMillimetres(difference)
        + QStringLiteral(", within 1/4 inch (6.35 mm).");
}

QString loadIndexText(const LoadRating &rating)
{
    return QString::number(rating.index) + QStringLiteral(": ") + groupedNumber(rating.kg) + QStringLiteral(" kg / ")
        + groupedNumber(rating.lb) + QStringLiteral(" lb");
}

QString speedSymbolText(const SpeedRating &rating)
{
    return rating.symbol + QStringLiteral(": ") + QString::number(rating.kmh) + QStringLiteral(" km/h / ")
        + QString::number(rating.mph) + QStringLiteral(" mph");
}

QList<SpeedRating> listedSpeedRatings()
{
    QList<SpeedRating> listed;
    for (const SpeedRating &rating : speedRatings()) {
        listed.append(rating);
        if (rating.symbol == QLatin1String("Y"))
            break;
    }
    return listed;
}

bool isLightTruckConstruction(TireKind kind)
{
    return kind != TireKind::Passenger;
}

LoadSpeedVerdict loadSpeedVerdict(const ServiceDescription &original, TireKind originalKind,
                                  const ServiceDescription &replacement, TireKind newKind)
{
    LoadSpeedVerdict verdict;
    const auto check = checkLoadSpeed(original, isLightTruckConstruction(originalKind), replacement,
                                      newKind == TireKind::Passenger);
    if (!check) {
        verdict.conclusion = QStringLiteral("Choose the load index and speed symbol of both tires for the check.");
        return verdict;
    }
    verdict.complete = true;
    verdict.ok = check->ok();

    const LoadRating oldLoad = *loadRating(original.loadIndex);
    const LoadRating newLoad = *loadRating(replacement.loadIndex);
    const QString enough = QStringLiteral(": enough.");
    const QString notEnough = QStringLiteral(": not enough.");
    QString carries;
    if (check->newDerated) {
        carries = QStringLiteral("as a passenger tire replacing a light-truck tire, the new tire carries ")
            + groupedNumber(newLoad.kg) + QStringLiteral(" kg / 1.10 = ")
            + groupedNumber(check->newLoadKg, 1) + QStringLiteral(" kg (")
            + groupedNumber(newLoad.lb / PassengerOnLightTruckDerating) + QStringLiteral(" lb)");
    } else {
        carries = QStringLiteral("the new tire carries ") + groupedNumber(newLoad.kg) + QStringLiteral(" kg (")
            + groupedNumber(newLoad.lb) + QStringLiteral(" lb)");
    }
    verdict.load = QStringLiteral("Load: ") + carries + QStringLiteral(", the original ") + groupedNumber(oldLoad.kg)
        + QStringLiteral(" kg (") + groupedNumber(oldLoad.lb) + QStringLiteral(" lb)")
        + (check->loadOk ? enough : notEnough);

    const SpeedRating oldSpeed = *speedRating(original.speedSymbol);
    const SpeedRating newSpeed = *speedRating(replacement.speedSymbol);
    const auto speedName = [](const SpeedRating &rating) -> QString {
        return rating.symbol + QStringLiteral(" (") + QString::number(rating.kmh) + QStringLiteral(" km/h, ")
            + QString::number(rating.mph) + QStringLiteral(" mph)");
    };
    verdict.speed = QStringLiteral("Speed: the new tire ") + speedName(newSpeed) + QStringLiteral(", the original ")
        + speedName(oldSpeed) + (check->speedOk ? enough : notEnough);

    verdict.conclusion = verdict.ok
        ? QStringLiteral("The new tire's load and speed ratings are equal to or greater than the original's.")
        : QStringLiteral("The new tire's ratings are below the original's: it is not a suitable replacement.");
    return verdict;
}

} // namespace Rimwise
