// SPDX-License-Identifier: GPL-3.0-or-later
#include "details.h"

#include "display/gaugemath.h"
#include "road/roadfigures.h"
#include "table/gridcells.h"
#include "table/numberformat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

// Turns two tires' dimensions, measured diameters, final drive and ratings into finished,
// translated table rows and sentences. Typed text comes in through the parsers for measured
// diameters and ratios. The effective diameter picked for each tire is then passed as a plain
// number of millimetres to the speed, odometer, gearing and drivetrain functions. These take their
// arithmetic from helpers declared elsewhere and do the choosing, ordering and wording here. A
// diameter of 0 stands for unknown and leads to empty text, empty cells or no lines. Nothing is
// kept between calls except constant lists and a compiled pattern.
struct Texts
{
    // Gives the free functions below a static tr() with the translation context "Details".
    // Translations are looked up by this context, so renaming it would detach the existing ones.
    Q_DECLARE_TR_FUNCTIONS(Details)
};

constexpr int OdometerReading = 10000;
// A number typed without a unit is taken for inches up to this value.
constexpr double LargestUnitlessInches = 100;

// The common test for a usable figure. NaN fails the comparison with 0 and infinity fails
// isfinite, so a division gone wrong upstream is treated like an unknown diameter instead of being
// printed.
bool positive(double value)
{
    return value > 0 && std::isfinite(value);
}

QString unitName(SpeedUnit unit)
{
    //: the unit of road speed, after a number
    return unit == SpeedUnit::Mph ? Texts::tr("mph") : Texts::tr("km/h");
}

// A number as the reader sees it with one decimal, read back: the figure shown.
double shownOneDecimal(double value)
{
    const PlainNumbers plain;
    return oneDecimal(value).toDouble();
}

// The percentage the comparison table would show for the change, in brackets.
QString percentInBrackets(double from, double to)
{
    // The change is worked out from the unrounded values narrowed to float, not from the figures
    // shown beside it. From 615 to 627 it is 12 / 615 = 1.95%, shown as +2.0%.
    return QStringLiteral(" (") + formatNumber(percentChange(float(from), float(to)), percentChangePattern())
        + QStringLiteral("%)");
}

} // namespace

QString lengthChangeText(double fromMm, double toMm, UnitSystem units)
{
    // The sign follows the direction of the change: a smaller new length gives a negative change
    // in both units.
    const double change = toMm - fromMm;
    // An infinite or NaN length on either side makes the difference non-finite too, so this one
    // test covers both inputs.
    if (!std::isfinite(change))
        return QString();
    // Both units are derived from the same unrounded millimetres, so neither carries the other's
    // rounding: 12 mm is 12 / 25.4 = 0.472, written as +0.47".
    const QString inchChange = formatInches(change / MmPerInch, lengthChangePattern());
    const QString mmChange = signedGroupedNumber(change) + QStringLiteral(" mm");
    if (units == UnitSystem::Metric)
        return mmChange + QStringLiteral(" / ") + inchChange;
    return inchChange + QStringLiteral(" / ") + mmChange;
}

namespace {

// A unit the figures' sentences write after a number ("6.35 mm", "55 mph").
bool isUnitWord(const QString &word)
{
    // Matching is exact and case-sensitive. A unit that a translated sentence writes after a
    // number has to be listed here, or wrapText may break the line between the two.
    static const QStringList units = {QStringLiteral("mm"),     QStringLiteral("inch"), QStringLiteral("km"),
                                      QStringLiteral("miles"),  QStringLiteral("km/h"), QStringLiteral("mph"),
                                      QStringLiteral("rev/mi"), QStringLiteral("rev/km"), QStringLiteral("rpm"),
                                      // not translated: engine speed as German and French write it
                                      QStringLiteral("U/min"), QStringLiteral("tr/min"),
                                      // not translated: revolutions as German and French write them
                                      QStringLiteral("U/km"), QStringLiteral("U/Meile"), QStringLiteral("tr/km"),
                                      QStringLiteral("tr/mile"), QStringLiteral("kg"), QStringLiteral("lb")};
    // Closing punctuation is taken off a copy before the lookup, so "mm)." is still found as "mm".
    // Opening punctuation is left on, so "(mm" is not taken for a unit.
    QString bare = word;
    while (!bare.isEmpty() && QStringLiteral(",.;:)").contains(bare.back()))
        bare.chop(1);
    return units.contains(bare);
}

// The paragraph's words, each number kept with the unit after it.
QStringList wrappingWords(const QString &paragraph)
{
    QStringList words;
    // Skipping empty parts drops repeated blanks and also guarantees that no stored word is empty,
    // which the call to back() below relies on.
    for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A unit is joined only when the word before it ends in a digit. "(6.35" followed by
        // "mm)." becomes one entry, "(6.35 mm).", which the wrapping then moves as a whole, while
        // "of" followed by "mm" stays two words.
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
    // The split keeps empty parts, so blank lines between paragraphs survive the join at the end.
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // A paragraph that fits is passed through untouched. Only longer ones are taken apart into
        // words, and those lose leading and repeated blanks.
        if (paragraph.size() <= columns) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString &word : wrappingWords(paragraph)) {
            // The 1 is the blank that would join the word on. With 10 columns, "the new" and
            // "tire" need 7 + 1 + 4 = 12, so "tire" starts the next line. The test for an empty
            // line lets a word longer than the limit stand alone instead of first producing an
            // empty line.
            if (!line.isEmpty() && line.size() + 1 + word.size() > columns) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        // The last line is still pending when the words run out, as the loop stores a line only
        // when the next word does not fit.
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QList<DetailsRow> detailsTable(const TireDimensions &original, bool originalFlotation,
                               const TireDimensions &replacement, bool replacementFlotation, UnitSystem units)
{
    const bool oldKnown = original.isKnown();
    const bool newKnown = replacement.isKnown();
    // The change of a diameter or count needs both sizes, while each side's own cell depends on
    // that side alone, so one known tire still fills its column.
    const bool both = oldKnown && newKnown;
    const double oldDiameter = original.Diameter;
    const double newDiameter = replacement.Diameter;

    QList<DetailsRow> rows;
    // The two flags are passed in for each row rather than taken from the known flags, because the
    // sidewall row has a stricter condition than the others. Each call appends one row, so the
    // order of the calls below is the order of the table.
    const auto lengthRow = [&](const QString &title, double oldMm, double newMm, bool oldShown, bool newShown) {
        DetailsRow row{title, oldShown ? bothLengths(oldMm, units) : QString(),
                       newShown ? bothLengths(newMm, units) : QString(), QString()};
        if (oldShown && newShown)
            row.change = lengthChangeText(oldMm, newMm, units) + percentInBrackets(oldMm, newMm);
        rows.append(row);
    };
    // Takes the function that turns a diameter into a count, so that the mile and kilometre rows
    // share one rule. The difference is taken between the unrounded counts, and so can be one off
    // from the difference of the two whole numbers shown.
    const auto countRow = [&](const QString &title, double (*revolutions)(double)) {
        const double oldCount = revolutions(oldDiameter);
        const double newCount = revolutions(newDiameter);
        DetailsRow row{title, oldKnown ? groupedNumber(oldCount) : QString(),
                       newKnown ? groupedNumber(newCount) : QString(), QString()};
        if (both)
            row.change = signedGroupedNumber(newCount - oldCount) + percentInBrackets(oldCount, newCount);
        rows.append(row);
    };

    lengthRow(Texts::tr("Overall diameter"), oldDiameter, newDiameter, oldKnown, newKnown);
    lengthRow(Texts::tr("Circumference"), circumferenceMm(oldDiameter), circumferenceMm(newDiameter), oldKnown,
              newKnown);
    countRow(Texts::tr("Revolutions per mile"), &revolutionsPerMile);
    countRow(Texts::tr("Revolutions per kilometre"), &revolutionsPerKilometre);
    // Width and sidewall come straight from the nominal dimensions. No measured diameter enters
    // this table.
    lengthRow(Texts::tr("Section width"), original.SectionWidth, replacement.SectionWidth, oldKnown, newKnown);
    lengthRow(Texts::tr("Sidewall height"), original.SectionHeight, replacement.SectionHeight,
              oldKnown && !originalFlotation, newKnown && !replacementFlotation);
    return rows;
}

QString sidewallTooltip()
{
    return Texts::tr("The whole section height: section width \u00d7 series. The main window's table shows the "
                     "section height less 12.7 mm (half an inch).");
}

QString sidewallNote(const TireSize &original, const TireDimensions &originalTire, const TireSize &replacement,
                     const TireDimensions &newTire)
{
    // Holds pointers to the caller's arguments, not copies, so a value of this type must not
    // outlive the call.
    struct Shown
    {
        QString side;
        const TireSize *size;
        const TireDimensions *tire;
    };
    QList<Shown> sides;
    for (const Shown &shown : {Shown{Texts::tr("original"), &original, &originalTire},
                               Shown{Texts::tr("new"), &replacement, &newTire}}) {
        // The sum shown is width × series, which only a metric size has. The height must also be
        // above 0, or the note would print an empty result for the sum.
        if (shown.size->isMetric() && shown.tire->isKnown() && shown.tire->SectionHeight > 0)
            sides.append(shown);
    }
    if (sides.isEmpty())
        return Texts::tr("Sidewall height is the whole section height, width \u00d7 series; the main window's "
                         "table shows the section height less 12.7 mm (half an inch).");
    // The return type is spelled out because, where Qt's string builder is enabled, + yields an
    // expression that refers to its temporaries. Naming QString builds the text before they are
    // gone.
    const auto millimetres = [](double mm) -> QString { return oneDecimal(mm) + QStringLiteral(" mm (") + inches(mm) + u')'; };
    QStringList whole;
    QStringList shownInTable;
    for (const Shown &shown : sides) {
        // The product printed is this stored height, not a multiplication of the two factors
        // printed before it. For width 265 and series 70 the line reads 265 × 0.70 = 185.5 mm, and
        // the table's figure follows as 185.5 - 12.7 = 172.8 mm.
        const double height = shown.tire->SectionHeight;
        // As the main table computes it, in single precision.
        const double inTable = float(height - MainTableHeightAllowanceMm);
        // Each arg call fills the lowest-numbered places left, so the order is side, width, and
        // then series and height together. Dividing by 100.0 keeps the fraction whatever number
        // type the series has.
        whole << QStringLiteral("%1 %2 \u00d7 %3 = %4")
                     .arg(shown.side)
                     .arg(shown.size->width)
                     .arg(formatNumber(shown.size->series / 100.0, QStringLiteral("0.00")), millimetres(height));
        shownInTable << shown.side + u' ' + millimetres(inTable);
    }
    //: %1 the sides' sums, %2 "each" or "it", %3 the sides' section heights as the main table shows them
    return Texts::tr("Sidewall height is the whole section height, width \u00d7 series: %1. The main window's "
                     "table shows %2 less 12.7 mm (half an inch) as its Section Height: %3.")
        //: the main table shows each side's section height (two sides)
        .arg(whole.join(QStringLiteral(", ")), sides.size() > 1 ? Texts::tr("each")
                                                                 //: the main table shows the one side's section height
                                                                 : Texts::tr("it"),
             shownInTable.join(QStringLiteral(", ")));
}

QString measuredClearedMessage(Side side, const QString &sizeName)
{
    if (side == Side::Original)
        return Texts::tr("measured diameter cleared: the original size is %1").arg(sizeName);
    return Texts::tr("measured diameter cleared: the new size is %1").arg(sizeName);
}

// Empty input and unusable input are kept apart: blank text returns the default state Empty,
// anything else ends as Valid or Invalid. Only a Valid result carries a diameter, otherwise mm
// stays 0.
MeasuredDiameter parseMeasuredDiameter(const QString &text)
{
    MeasuredDiameter result;
    if (text.trimmed().isEmpty())
        return result;
    // The pattern must cover the whole text, so a sign, a second number or a stray word makes it
    // Invalid. "24", "24.", "24,1" and ".5" are all numbers here. There is no thousands separator:
    // "1,009" is read as 1.009, taken for inches, and refused by the range test as about 26 mm.
    static const QRegularExpression typed(
        QStringLiteral("\\A\\s*([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)\\s*(mm|in|inch|inches|\"|\u2033|'')?\\s*\\z"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = typed.match(text);
    // Set before the checks, so each early return below reports Invalid without setting it again.
    result.state = MeasuredDiameter::State::Invalid;
    if (!match.hasMatch())
        return result;
    QString number = match.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = number.toDouble();
    // The pattern ignores case, so the unit is lowered before it is compared. Otherwise "MM" would
    // count as inches.
    const QString unit = match.captured(2).toLower();
    // The guess from size applies only without a unit: 24.1 becomes 24.1 × 25.4 = 612.14 mm, and
    // 612 stays 612 mm. Any written unit other than mm is one of the inch forms, since the pattern
    // admits nothing else.
    result.inInches = unit.isEmpty() ? value <= LargestUnitlessInches : unit != QLatin1String("mm");
    const double mm = result.inInches ? value * MmPerInch : value;
    // Both ends of the range are accepted. The test is made in millimetres after conversion, so it
    // also refuses a wrong guess of unit: a bare 100 becomes 2540 mm and a bare 101 stays 101 mm,
    // and both fall outside.
    if (mm < LowestMeasuredDiameterMm || mm > HighestMeasuredDiameterMm)
        return result;
    result.state = MeasuredDiameter::State::Valid;
    result.mm = mm;
    return result;
}

double effectiveDiameter(const TireDimensions &tire, const MeasuredDiameter &measured)
{
    // A valid measurement wins even when the size itself is unknown, so the road figures can be
    // worked out for a tire known only by its diameter.
    if (measured.isValid())
        return measured.mm;
    return tire.isKnown() ? double(tire.Diameter) : 0.0;
}

QString measuredReading(const MeasuredDiameter &measured, UnitSystem units)
{
    switch (measured.state) {
    case MeasuredDiameter::State::Empty:
        return Texts::tr("nominal size used");
    case MeasuredDiameter::State::Valid:
        return QStringLiteral("= ") + bothLengths(measured.mm, units);
    // Leaves the switch for the hint below, whose two wordings differ in which unit's example
    // comes first.
    case MeasuredDiameter::State::Invalid:
        break;
    }
    if (units == UnitSystem::Metric)
        return Texts::tr("not a tire diameter (612 mm, or inches, as 24.1)");
    return Texts::tr("not a tire diameter (inches, as 24.1, or 612 mm)");
}

QString measuredBasis(bool originalMeasured, bool newMeasured)
{
    if (originalMeasured && newMeasured)
        return Texts::tr("measured diameters");
    if (originalMeasured)
        return Texts::tr("measured diameter of the original tire");
    if (newMeasured)
        return Texts::tr("measured diameter of the new tire");
    return QString();
}

QString withBasis(const QString &caption, const QString &basis)
{
    if (basis.isEmpty())
        return caption;
    return caption + QStringLiteral(" (") + basis + QLatin1Char(')');
}

// Takes the text from measuredBasis. Its empty result means that neither side was measured, and is
// named here as the nominal diameters.
QString figuresBasisSentence(const QString &basis)
{
    //: %1 "nominal diameters" or which measured diameters
    return Texts::tr("The speed, odometer, calibrator and gearing figures use the %1.")
        .arg(basis.isEmpty() ? Texts::tr("nominal diameters") : basis);
}

QString geometricNote()
{
    return Texts::tr("Circumference and revolutions are geometric figures (pi \u00d7 the overall diameter). "
                     "Published figures, measured under load, run a few percent higher; see the loaded "
                     "estimate below.");
}

QString loadedEstimateSentence(double originalDiameterMm, double newDiameterMm, UnitSystem units)
{
    // Both diameters are needed because the sentence names both tires. There is no half sentence
    // for one known side.
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    if (units == UnitSystem::Metric)
        return Texts::tr("Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/km, "
                         "new %2 rev/km.")
            .arg(groupedNumber(loadedRevolutionsPerKilometre(originalDiameterMm)),
                 groupedNumber(loadedRevolutionsPerKilometre(newDiameterMm)));
    return Texts::tr("Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/mi, "
                     "new %2 rev/mi.")
        .arg(groupedNumber(loadedRevolutionsPerMile(originalDiameterMm)),
             groupedNumber(loadedRevolutionsPerMile(newDiameterMm)));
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
                           int gaugeReadout, UnitSystem units)
{
    // Decided once for the table. Unknown diameters do not remove rows: the indicated speeds are
    // still listed, and only the actual and difference cells stay empty.
    const bool known = positive(originalDiameterMm) && positive(newDiameterMm);
    const auto row = [&](SpeedUnit unit, int indicated, bool main) {
        SpeedRow r;
        r.unit = unit;
        r.indicated = indicated;
        r.mainSpeedometer = main;
        r.indicatedText = QString::number(indicated) + QLatin1Char(' ') + unitName(unit);
        if (main)
            r.indicatedText = Texts::tr("%1 (main speedometer)").arg(r.indicatedText);
        if (known) {
            // The ratio of the diameters carries no unit, so the same call serves mph and km/h,
            // and the result is in the unit of the indicated speed. From 615 to 627 mm, 60 gives
            // 60 × 627 / 615 = 61.17, shown as 61.2 with a difference of +1.2.
            const double actual = trueSpeed(originalDiameterMm, newDiameterMm, indicated);
            r.actualText = oneDecimal(actual) + QLatin1Char(' ') + unitName(unit);
            // In metric this row mixes units: the actual speed is in mph while the gauge figure is
            // in km/h, so that wording names the unit. The readout is printed as passed in, and
            // the caller must supply it in the unit of the chosen system.
            if (main && units == UnitSystem::Metric)
                //: %1 the actual speed, %2 the whole figure of the main window's actual-speed readout, in km/h
                r.actualText = Texts::tr("%1 (gauge: %2 km/h)").arg(r.actualText, QString::number(gaugeReadout));
            else if (main)
                //: %1 the actual speed, %2 the whole figure of the main window's actual-speed readout
                r.actualText = Texts::tr("%1 (gauge: %2)").arg(r.actualText, QString::number(gaugeReadout));
            // The difference of the figures as shown, so that the row adds up.
            r.differenceText
                = signedOneDecimal(shownOneDecimal(actual) - indicated) + QLatin1Char(' ') + unitName(unit);
        }
        return r;
    };
    QList<SpeedRow> rows;
    // In metric the kilometres lead; the main speedometer's row stays with the
    // miles, the unit of its dial.
    if (units == UnitSystem::Metric) {
        for (int kmh : speedTableKmh())
            rows.append(row(SpeedUnit::Kmh, kmh, false));
    }
    for (int mph : speedTableMph())
        rows.append(row(SpeedUnit::Mph, mph, false));
    // Added even when its speed is already among the fixed ones, so 60 mph can appear twice. The
    // mainSpeedometer flag tells the two rows apart.
    rows.append(row(SpeedUnit::Mph, mainIndicatedMph, true));
    if (units == UnitSystem::Imperial) {
        for (int kmh : speedTableKmh())
            rows.append(row(SpeedUnit::Kmh, kmh, false));
    }
    return rows;
}

QString odometerSentence(double originalDiameterMm, double newDiameterMm, SpeedUnit unit)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    // Rounded before the difference is taken, so that the sentence adds up. From 615 to 627 mm the
    // factor is 1.019512, giving 10,195 and +195. A smaller new tire gives a negative difference.
    const double gone = std::round(OdometerReading * correctionFactor(originalDiameterMm, newDiameterMm));
    if (unit == SpeedUnit::Mph)
        return Texts::tr("When the odometer reads %1 miles, the vehicle has gone %2 miles (%3)")
            .arg(groupedNumber(OdometerReading), groupedNumber(gone), signedGroupedNumber(gone - OdometerReading));
    return Texts::tr("When the odometer reads %1 km, the vehicle has gone %2 km (%3)")
        .arg(groupedNumber(OdometerReading), groupedNumber(gone), signedGroupedNumber(gone - OdometerReading));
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
    // The factor's text does the checking: it is empty for an unusable diameter, and that
    // emptiness is passed on in place of a sentence with a gap.
    const QString factor = correctionFactorText(originalDiameterMm, newDiameterMm);
    if (factor.isEmpty())
        return factor;
    return Texts::tr("Correction factor (new \u00f7 original diameter): %1.").arg(factor);
}

QString calibratorSentence(double newDiameterMm, UnitSystem units)
{
    // Only the new tire matters here, so the sentence is given even when the original's diameter
    // is unknown.
    if (!positive(newDiameterMm))
        return QString();
    if (units == UnitSystem::Metric)
        return Texts::tr("For a speedometer calibrator, the new tire turns %1 times a kilometre (%2 times a mile).")
            .arg(revolutionsPerKilometreText(newDiameterMm), revolutionsPerMileText(newDiameterMm));
    return Texts::tr("For a speedometer calibrator, the new tire turns %1 times a mile (%2 times a kilometre).")
        .arg(revolutionsPerMileText(newDiameterMm), revolutionsPerKilometreText(newDiameterMm));
}

QList<int> engineSpeedsMph()
{
    return {55, 65, 75};
}

QList<int> engineSpeedsKmh()
{
    return {90, 100, 120};
}

GearingRatio gearingRatio(const QString &ratioBoxText)
{
    GearingRatio gearing;
    // Without a usable number the defaults of GearingRatio stand: the default ratio, not given and
    // not unusual. The limits themselves count as usual, so 2.00 and 7.00 raise no note.
    if (const std::optional<double> ratio = readRatioBox(ratioBoxText).ratio()) {
        gearing.ratio = *ratio;
        gearing.given = true;
        gearing.unusual = *ratio < LowestFinalDrive || *ratio > HighestFinalDrive;
    }
    return gearing;
}

QString gearingRatioNote(const GearingRatio &ratio)
{
    // Tested before the unusual range, because the ratio then holds the default and the reader
    // must learn that it was not their own number.
    if (!ratio.given)
        return Texts::tr("No usable final drive ratio is given: the figures use %1.").arg(ratioText(ratio.ratio));
    if (ratio.unusual)
        return Texts::tr("%1 is outside the usual range of %2 to %3.")
            .arg(ratioText(ratio.ratio), ratioText(LowestFinalDrive), ratioText(HighestFinalDrive));
    return QString();
}

QString speedAndGearingHeading(const GearingRatio &ratio)
{
    return Texts::tr("Speed and gearing (final drive %1, direct top gear)").arg(ratioText(ratio.ratio));
}

const QList<double> &commonRingAndPinionRatios()
{
    // Must stay in increasing order: nearestCommonRatios relies on it to prefer the lower of two
    // ratios at equal distance.
    static const QList<double> ratios = {3.08, 3.23, 3.31, 3.42, 3.55, 3.73, 3.91,
                                         4.10, 4.30, 4.56, 4.88, 5.13, 5.29, 5.38};
    return ratios;
}

QList<double> nearestCommonRatios(double ratio, int count)
{
    // A copy, since the sort below reorders it while the shared list has to keep its order.
    QList<double> byDistance = commonRingAndPinionRatios();
    // The list is in increasing order and the sort is stable, so of two at the
    // same distance the lower comes first. Distances are compared in hundredths
    // of a hundredth, so that 3.155 lies as far from 3.08 as from 3.23.
    const auto distance = [ratio](double common) { return std::llround(std::fabs(common - ratio) * 10000); };
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [&](double a, double b) { return distance(a) < distance(b); });
    // The lower bound of 0 matters because mid() takes a negative length as everything up to the
    // end. A count above the list's size gives the whole list. For 3.80 and a count of 2 the
    // distances 700 (3.73) and 1100 (3.91) are the smallest, and the second sort puts them back in
    // increasing order.
    QList<double> nearest = byDistance.mid(0, std::max(0, count));
    std::sort(nearest.begin(), nearest.end());
    return nearest;
}

double speedometerErrorPercent(double ratio, double chosenRatio, double originalDiameterMm, double newDiameterMm)
{
    if (!positive(ratio) || !positive(chosenRatio) || !positive(originalDiameterMm) || !positive(newDiameterMm))
        return 0;
    // A higher chosen ratio turns the transmission faster at the same road speed, and larger tires
    // turn it slower. From 615 to 627 mm, going from 3.73 to 3.91 gives 3.91 × 615 / (3.73 × 627)
    // - 1 = +2.8%, and keeping 3.73 gives -1.9%.
    return (chosenRatio * originalDiameterMm / (ratio * newDiameterMm) - 1) * 100;
}

QString speedometerErrorText(double percent)
{
    // Formatted without its sign, since the words "high" and "low" carry the direction.
    const QString shown = formatNumber(std::fabs(percent), QStringLiteral("0.0"));
    if (shown.isEmpty())
        return shown;
    // Compares the texts and not the numbers, so an error that rounds to zero, such as 0.04, reads
    // true instead of "0.0% high". It also holds whatever decimal sign the format uses.
    if (shown == formatNumber(0, QStringLiteral("0.0")))
        return Texts::tr("reads true");
    //: a speedometer's error, in percent
    return percent > 0 ? Texts::tr("reads %1% high").arg(shown) : Texts::tr("reads %1% low").arg(shown);
}

QString engineSpeedText(double rpm)
{
    //: engine speed, revolutions per minute
    return positive(rpm) ? Texts::tr("%1 rpm").arg(groupedNumber(rpm)) : QString();
}

QList<EngineSpeedRow> engineSpeedTable(double originalDiameterMm, double newDiameterMm, double ratio, double gear,
                                       UnitSystem units)
{
    QList<EngineSpeedRow> rows;
    if (units == UnitSystem::Metric) {
        for (int kmh : engineSpeedsKmh()) {
            // engineSpeedRpm is given miles per hour, so the metric speeds are converted first: 90
            // km/h is about 55.9 mph. The row's label keeps the whole km/h figure.
            const double mph = kmh / KilometresPerMile;
            rows.append({QString::number(kmh) + QLatin1Char(' ') + unitName(SpeedUnit::Kmh),
                         engineSpeedText(engineSpeedRpm(originalDiameterMm, mph, ratio, gear)),
                         engineSpeedText(engineSpeedRpm(newDiameterMm, mph, ratio, gear))});
        }
        return rows;
    }
    // Each tire's cell is computed on its own, so an unknown diameter on one side leaves the other
    // side's engine speed in place.
    for (int mph : engineSpeedsMph())
        rows.append({QString::number(mph) + QLatin1Char(' ') + unitName(SpeedUnit::Mph),
                     engineSpeedText(engineSpeedRpm(originalDiameterMm, mph, ratio, gear)),
                     engineSpeedText(engineSpeedRpm(newDiameterMm, mph, ratio, gear))});
    return rows;
}

QString restoringRatioSentence(double ratio, double originalDiameterMm, double newDiameterMm)
{
    const double restoring = restoringRatio(ratio, originalDiameterMm, newDiameterMm);
    // The result is tested rather than each input, so a ratio that came out as zero, infinite or
    // NaN gives no sentence.
    if (!positive(restoring))
        return QString();
    return Texts::tr("Final drive that restores the original engine speed on the new tires: %1").arg(ratioText(restoring));
}

QString nearestRatiosCaption(UnitSystem units)
{
    if (units == UnitSystem::Metric)
        return Texts::tr("Nearest common ring-and-pinion ratios (engine speed at %1 km/h; the error of a "
                         "speedometer driven from the transmission):")
            .arg(RatioChoiceSpeedKmh);
    // The speed named here and the one used in nearestRatioLines come from the same constants, so
    // caption and lines stay in agreement when one is changed.
    return Texts::tr("Nearest common ring-and-pinion ratios (engine speed at %1 mph; the error of a "
                     "speedometer driven from the transmission):")
        .arg(RatioChoiceSpeedMph);
}

QStringList nearestRatioLines(double ratio, double originalDiameterMm, double newDiameterMm, double gear,
                              UnitSystem units)
{
    // The search centres on the ratio that restores the original engine speed, not on the present
    // one. With 3.73 and tires going from 615 to 627 mm it is about 3.80, so the lines are for
    // 3.73 and 3.91.
    const double restoring = restoringRatio(ratio, originalDiameterMm, newDiameterMm);
    if (!positive(restoring))
        return {};
    const bool metric = units == UnitSystem::Metric;
    const int speed = metric ? RatioChoiceSpeedKmh : RatioChoiceSpeedMph;
    // The converted speed goes into the calculation only, while the text shows the whole number of
    // the unit system.
    const double mph = metric ? RatioChoiceSpeedKmh / KilometresPerMile : double(RatioChoiceSpeedMph);
    const QString speedShown = QString::number(speed) + QLatin1Char(' ') + unitName(speedUnitOf(units));
    QStringList lines;
    for (double common : nearestCommonRatios(restoring))
        //: %1 a final drive ratio, %2 the engine speed, %3 the road speed, %4 the speedometer's error ("reads 2.0% high")
        lines << Texts::tr("%1: %2 at %3, speedometer %4")
                     .arg(ratioText(common), engineSpeedText(engineSpeedRpm(newDiameterMm, mph, common, gear)),
                          speedShown,
                          speedometerErrorText(speedometerErrorPercent(ratio, common, originalDiameterMm, newDiameterMm)));
    return lines;
}

std::optional<double> drivetrainCircumferenceDifference(double originalDiameterMm, double newDiameterMm)
{
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return std::nullopt;
    const double difference = std::fabs(circumferenceMm(newDiameterMm) - circumferenceMm(originalDiameterMm));
    // A difference equal to the tolerance still counts as within it. As the circumference is pi
    // times the diameter, the limit is reached at about 2 mm of diameter: 615 to 617 gives 6.28 mm
    // and passes, 615 to 618 gives 9.42 mm and does not.
    if (difference <= AllWheelDriveCircumferenceToleranceMm)
        return std::nullopt;
    return difference;
}

QString drivetrainText(double originalDiameterMm, double newDiameterMm, UnitSystem units)
{
    // Has to come first: drivetrainCircumferenceDifference returns nothing both for an unknown
    // diameter and for a difference within the tolerance, and an unknown one must not be reported
    // as agreeing.
    if (!positive(originalDiameterMm) || !positive(newDiameterMm))
        return QString();
    // Worked out again here because the sentence for agreeing tires also names the difference,
    // which the function below does not return in that case.
    const double difference = std::fabs(circumferenceMm(newDiameterMm) - circumferenceMm(originalDiameterMm));
    if (drivetrainCircumferenceDifference(originalDiameterMm, newDiameterMm))
        return Texts::tr("Caution: the circumferences differ by %1, more than 1/4 inch (6.35 mm). Four-wheel and "
                         "all-wheel drive vehicles need all four tires replaced together.")
            .arg(bothLengths(difference, units));
    return Texts::tr("The circumferences differ by %1, within 1/4 inch (6.35 mm).").arg(bothLengths(difference, units));
}

QString loadIndexText(const LoadRating &rating)
{
    //: a load index and what it carries
    return Texts::tr("%1: %2 kg / %3 lb").arg(QString::number(rating.index), groupedNumber(rating.kg), groupedNumber(rating.lb));
}

QString speedSymbolText(const SpeedRating &rating)
{
    // This symbol has no upper speed, so its figures are worded as a lower bound instead of a
    // limit.
    if (rating.isAboveY())
        //: the speed symbol (Y) and its speed, which has no upper end
        return Texts::tr("%1: above %2 km/h / above %3 mph")
            .arg(rating.symbol, QString::number(rating.kmh), QString::number(rating.mph));
    //: a speed symbol and its speed
    return Texts::tr("%1: %2 km/h / %3 mph").arg(rating.symbol, QString::number(rating.kmh), QString::number(rating.mph));
}

QList<SpeedRating> listedSpeedRatings()
{
    return speedRatings();
}

bool isLightTruckConstruction(TireKind kind)
{
    // Defined by exclusion, so any kind added to TireKind counts as light-truck construction until
    // this line says otherwise.
    return kind != TireKind::Passenger;
}

std::optional<LoadSpeedCheck> checkLoadSpeed(const ServiceDescription &original, TireKind originalKind,
                                             const ServiceDescription &replacement, TireKind newKind)
{
    // The two flags ask different questions: whether the original is of light-truck construction,
    // and whether the new tire is a passenger one. The derating therefore works in one direction
    // only, and swapping the two tires can change the result.
    return checkLoadSpeed(original, isLightTruckConstruction(originalKind), replacement,
                          newKind == TireKind::Passenger);
}

LoadSpeedVerdict loadSpeedVerdict(const ServiceDescription &original, TireKind originalKind,
                                  const ServiceDescription &replacement, TireKind newKind)
{
    LoadSpeedVerdict verdict;
    const auto check = checkLoadSpeed(original, originalKind, replacement, newKind);
    // An incomplete verdict leaves ok false as well, so a caller has to look at complete first to
    // tell a missing choice from a failed check.
    if (!check) {
        verdict.conclusion = Texts::tr("Choose the load index and speed symbol of both tires for the check.");
        return verdict;
    }
    verdict.complete = true;
    verdict.ok = check->ok();

    // These lookups are dereferenced without a test of their own. They rest on the early return
    // above for a missing load index or speed symbol, and must stay below it.
    const LoadRating oldLoad = *loadRating(original.loadIndex);
    const LoadRating newLoad = *loadRating(replacement.loadIndex);
    QString carries;
    if (check->newDerated) {
        // The slash in this text is a division, not a separator between units. The kilograms after
        // it come from the check itself, so the sentence shows the figure that was judged, while
        // the pounds are the listed pounds divided by the same factor.
        carries = Texts::tr("as a passenger tire replacing a light-truck tire, the new tire carries %1 kg / %2 = %3 kg "
                            "(%4 lb)")
                      .arg(groupedNumber(newLoad.kg), formatNumber(PassengerOnLightTruckDerating, QStringLiteral("0.00")),
                           groupedNumber(check->newLoadKg, 1), groupedNumber(newLoad.lb / PassengerOnLightTruckDerating));
    } else {
        carries = Texts::tr("the new tire carries %1 kg (%2 lb)").arg(groupedNumber(newLoad.kg), groupedNumber(newLoad.lb));
    }
    //: %1 what the new tire carries, %2 and %3 what the original carries
    verdict.load = (check->loadOk ? Texts::tr("Load: %1, the original %2 kg (%3 lb): enough.")
                                  : Texts::tr("Load: %1, the original %2 kg (%3 lb): not enough."))
                       .arg(carries, groupedNumber(oldLoad.kg), groupedNumber(oldLoad.lb));

    // Like the load lookups, these depend on the check having returned a result for both tires.
    const SpeedRating oldSpeed = *speedRating(original.speedSymbol);
    const SpeedRating newSpeed = *speedRating(replacement.speedSymbol);
    const auto speedName = [](const SpeedRating &rating) -> QString {
        if (rating.isAboveY())
            //: the speed symbol (Y) and its speed, which has no upper end
            return Texts::tr("%1 (above %2 km/h, above %3 mph)")
                .arg(rating.symbol, QString::number(rating.kmh), QString::number(rating.mph));
        //: a speed symbol and its speed
        return Texts::tr("%1 (%2 km/h, %3 mph)").arg(rating.symbol, QString::number(rating.kmh), QString::number(rating.mph));
    };
    verdict.speed = (check->speedOk ? Texts::tr("Speed: the new tire %1, the original %2: enough.")
                                    : Texts::tr("Speed: the new tire %1, the original %2: not enough."))
                        .arg(speedName(newSpeed), speedName(oldSpeed));

    // Follows the check's overall result and not the two sentences. The load and speed lines above
    // still tell which of the two fell short.
    verdict.conclusion = verdict.ok
        ? Texts::tr("The new tire's load and speed ratings are equal to or greater than the original's.")
        : Texts::tr("The new tire's ratings are below the original's: it is not a suitable replacement.");
    return verdict;
}

} // namespace Rimwise
