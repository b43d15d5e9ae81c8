// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearcharts.h"

#include "accessibleids.h"
#include "linechart.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

// Fills two LineChart widgets with figures from the drivetrain functions: engine speed by gear,
// and actual against indicated speed. The create functions make a named chart of fixed height
// without data; the show functions then set its axes, lines and accessible description, and can be
// called again whenever the figures change. The gear chart's data goes through one helper, which
// also serves the picture for printing, so screen and paper draw the same lines.
struct Texts
{
    // Gives these free functions a tr() whose strings belong to the translation context "Details".
    // Under another context name the existing translations would not be found.
    Q_DECLARE_TR_FUNCTIONS(Details)
};

// Lines of text a chart is high: sharp enough to read and short enough for
// the details window's column.
constexpr int ChartLines = 17;
const QColor ReferenceColor(0x60, 0x60, 0x60);
const QColor ActualColor(0x1f, 0x5f, 0xbf);
const QColor ErrorColor(0xe0, 0x80, 0x10);

void fixHeight(LineChart *chart)
{
    chart->setFixedHeight(QFontMetrics(chart->font()).height() * ChartLines);
}

LineChart::Axis speedAxis(const QString &title, SpeedUnit unit, double top)
{
    LineChart::Axis axis;
    axis.title = title;
    axis.unit = speedUnitName(unit);
    axis.minimum = 0;
    axis.maximum = top;
    return axis;
}

// `onScreen`: the legend says how the band moves (a printed chart has no pointer).
void setGearData(LineChart *chart, const Drivetrain &d, bool onScreen)
{
    // The top speed depends on the unit alone, so the scale stays put when tires or gears change.
    chart->setXAxis(speedAxis(Texts::tr("Road speed"), d.unit, chartTopSpeed(d.unit)));
    LineChart::Axis rpm;
    rpm.title = Texts::tr("Engine speed");
    //: engine speed's unit, revolutions per minute
    rpm.unit = Texts::tr("rpm");
    rpm.minimum = 0;
    rpm.maximum = ChartTopRpm;
    chart->setYAxis(rpm);
    QList<LineChart::Series> series;
    for (int i = 0; i < d.gears.size(); ++i) {
        // The list counts from 0 and gears from 1: d.gears.at(0) is the ratio of first gear.
        const int gear = i + 1;
        const double ratio = d.gears.at(i);
        // Both lines of a gear share its ratio and colour but differ in tire diameter and final
        // drive. The short name goes with the original line only; the new line gets an empty one.
        const QString name = gearOrdinal(gear);
        //: a chart's line: a gear ("1st") on the original tires
        series.append({Texts::tr("%1, original").arg(name), gearLine(d.originalDiameterMm, d.unit, ratio, d.finalDrive),
                       gearColor(gear), false, name});
        //: a chart's line: a gear ("1st") on the new tires
        series.append({Texts::tr("%1, new").arg(name), gearLine(d.newDiameterMm, d.unit, ratio, d.newFinalDrive),
                       gearColor(gear), true, QString()});
    }
    chart->setSeries(series);
    if (!chart->band())
        chart->setBand(DefaultCruiseLowRpm, DefaultCruiseHighRpm, Texts::tr("Cruising range"), 100);
    // Two grey entries stand for all the gears, because colour tells the gears apart and solid or
    // dashed tells the tires apart.
    chart->setLegend({{Texts::tr("Original tires"), ReferenceColor, false, LineChart::LegendEntry::Kind::Line},
                      {Texts::tr("New tires"), ReferenceColor, true, LineChart::LegendEntry::Kind::Line},
                      {onScreen ? Texts::tr("Cruising range (drag, or Up and Down)")
                                : Texts::tr("Cruising range"),
                       QColor(0x3c, 0x8d, 0x3c),
                       false, LineChart::LegendEntry::Kind::Fill}});
}

} // namespace

QColor gearColor(int gear)
{
    // Ten colours apart from each other on the screen and on paper.
    static const QColor colors[] = {QColor(0xc0, 0x1c, 0x28), QColor(0xe0, 0x6c, 0x00), QColor(0x8a, 0x7a, 0x00),
                                    QColor(0x26, 0x8b, 0x2e), QColor(0x0b, 0x7a, 0x8c), QColor(0x1c, 0x4f, 0xc0),
                                    QColor(0x6a, 0x32, 0xb0), QColor(0xb0, 0x2f, 0x86), QColor(0x5d, 0x40, 0x37),
                                    QColor(0x20, 0x20, 0x20)};
    // Gear 1 takes the first colour and gear 10 the last. Numbers outside that range are clamped,
    // so gear 12 shares the colour of gear 10 and gear 0 that of gear 1.
    return colors[std::clamp(gear - 1, 0, 9)];
}

LineChart *createGearChart(QWidget *parent)
{
    auto *chart = new LineChart(parent);
    nameControl(chart, QStringLiteral("GearChart"), QString(), Texts::tr("Engine speed in each gear"));
    chart->setSnapStep(1);
    chart->setSuggestedFileName(QStringLiteral("rimwise-gears.png"));
    fixHeight(chart);
    return chart;
}

LineChart *createSpeedoChart(QWidget *parent)
{
    auto *chart = new LineChart(parent);
    nameControl(chart, QStringLiteral("SpeedoChart"), QString(), Texts::tr("Actual speed against the speedometer"));
    chart->setSnapStep(1);
    chart->setSuggestedFileName(QStringLiteral("rimwise-speedometer.png"));
    fixHeight(chart);
    return chart;
}

void showGears(LineChart *chart, const Drivetrain &drivetrain)
{
    setGearData(chart, drivetrain, true);
    const QString summary = gearChartSummary(gearsFigures(drivetrain));
    setAccessibleDescriptionFor(chart, summary);
}

void showSpeedometer(LineChart *chart, double originalDiameterMm, double newDiameterMm, SpeedUnit unit)
{
    const double top = chartTopSpeed(unit);
    chart->setXAxis(speedAxis(Texts::tr("Indicated speed"), unit, top));
    const QList<QPointF> actual = actualSpeedLine(originalDiameterMm, newDiameterMm, unit);
    const QList<QPointF> indicated = indicatedSpeedLine(unit);
    // Starting from the indicated top keeps the axis from shrinking when the actual speed is
    // lower. If the top is 120 and the actual line ends at 126, then 126 * 1.05 = 132.3, which
    // rounds up to an axis of 140.
    double highest = top;
    if (!actual.isEmpty())
        highest = std::max(highest, actual.last().y());
    // Room above the higher line, to a round ten.
    LineChart::Axis y = speedAxis(Texts::tr("Actual speed"), unit, std::ceil(highest * 1.05 / 10) * 10);
    y.decimals = 1;
    chart->setYAxis(y);
    QList<LineChart::Series> series;
    QList<LineChart::Area> areas;
    // Without an actual line there is no error to shade, and the chart shows the indicated line
    // alone.
    if (!actual.isEmpty()) {
        series.append({Texts::tr("Actual speed on the new tires"), actual, ActualColor, false, QString()});
        // The end points decide which line is passed first, the higher one: an actual end of 126
        // against 120 puts the actual line first, 114 puts the indicated line first. Equal ends
        // count as fast.
        const bool fast = actual.last().y() >= indicated.last().y();
        areas.append({Texts::tr("Speedometer error"), fast ? actual : indicated, fast ? indicated : actual,
                      ErrorColor});
    }
    series.append({Texts::tr("Indicated speed"), indicated, ReferenceColor, true, QString()});
    chart->setSeries(series);
    // Set even when the list is empty, so that the area of an earlier call does not remain.
    chart->setAreas(areas);
    const QString summary = speedoChartSummary(originalDiameterMm, newDiameterMm, unit);
    setAccessibleDescriptionFor(chart, summary);
}

QImage gearChartPicture(const Drivetrain &drivetrain, const QSize &size, qreal ratio)
{
    // A temporary chart that is never shown. It starts afresh, so a cruising band the user has
    // moved on the screen is not carried into the picture.
    LineChart chart;
    // With no layout to size the chart, it must get its size before the image is taken.
    chart.resize(size);
    setGearData(&chart, drivetrain, false);
    return chart.chartImage(ratio);
}

} // namespace Rimwise
