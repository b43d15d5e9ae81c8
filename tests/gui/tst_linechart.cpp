// SPDX-License-Identifier: GPL-3.0-or-later
// The line chart: round ticks, the mapping between values and pixels, the
// tooltip's values, the band the user moves, the picture at any pixel ratio and
// "Save chart...".
#include "linechart.h"
#include "table/numberformat.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Rimwise;

namespace {

// A chart of 0..100 across and 0..5000 up with two lines: y = 50 x (solid,
// red) to the end, and y = 20 x (dashed, blue) to x = 60 only.
void setUp(LineChart &chart)
{
    chart.resize(480, 320);
    chart.setXAxis({QStringLiteral("Road speed"), QStringLiteral("mph"), 0, 100, 0});
    chart.setYAxis({QStringLiteral("Engine speed"), QStringLiteral("rpm"), 0, 5000, 0});
    chart.setSeries({{QStringLiteral("steep"), {QPointF(0, 0), QPointF(100, 5000)}, QColor(255, 0, 0), false,
                      QStringLiteral("1st")},
                     {QStringLiteral("shallow"), {QPointF(0, 0), QPointF(60, 1200)}, QColor(0, 0, 255), true,
                      QString()}});
    chart.setSnapStep(1);
}

bool reddish(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

} // namespace

class TestLineChart : public QObject
{
    Q_OBJECT
private slots:
    void roundTicks_data();
    void roundTicks();
    void valuesAndPixels();
    void tooltipValues();
    void tooltipValuesInTheReadersStyle();
    void legendFollowsTheSeries();
    void bandMovesWithinTheAxis();
    void bandMovesByKeyAndByDrag();
    void pictureAtEveryPixelRatio_data();
    void pictureAtEveryPixelRatio();
    void saveChartFromTheContextMenu();
};

void TestLineChart::roundTicks_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("rpm") << 0.0 << 5000.0 << 5 << QList<double>{0, 1000, 2000, 3000, 4000, 5000};
    QTest::newRow("mph") << 0.0 << 80.0 << 8 << QList<double>{0, 10, 20, 30, 40, 50, 60, 70, 80};
    // 90 / 5 = 18 a step: the next round step is 20.
    QTest::newRow("to 90") << 0.0 << 90.0 << 5 << QList<double>{0, 20, 40, 60, 80};
    // 130 / 8 = 16.25: 20.
    QTest::newRow("km/h") << 0.0 << 130.0 << 8 << QList<double>{0, 20, 40, 60, 80, 100, 120};
    // 1 / 4 = 0.25: 0.5.
    QTest::newRow("tenths") << 0.0 << 1.0 << 4 << QList<double>{0, 0.5, 1};
    QTest::newRow("across zero") << -3.0 << 7.0 << 5 << QList<double>{-2, 0, 2, 4, 6};
    QTest::newRow("small step") << 0.0 << 0.3 << 3 << QList<double>{0, 0.1, 0.2, 0.3};
    QTest::newRow("empty range") << 5.0 << 5.0 << 5 << QList<double>{};
    QTest::newRow("reversed") << 10.0 << 0.0 << 5 << QList<double>{};
}

void TestLineChart::roundTicks()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, most);
    QFETCH(QList<double>, ticks);
    QCOMPARE(LineChart::roundTicks(minimum, maximum, most), ticks);
}

void TestLineChart::valuesAndPixels()
{
    LineChart chart;
    setUp(chart);
    const QSizeF size = chart.size();
    const QRectF plot = chart.plotRect(size);
    QVERIFY(plot.width() > 200 && plot.height() > 150);
    QVERIFY(QRectF(QPointF(0, 0), size).contains(plot));
    QCOMPARE(chart.toPixels(QPointF(0, 0), size), plot.bottomLeft());
    QCOMPARE(chart.toPixels(QPointF(100, 5000), size), plot.topRight());
    // Halfway is the plot's centre.
    QCOMPARE(chart.toPixels(QPointF(50, 2500), size), plot.center());
    const QPointF back = chart.toValue(chart.toPixels(QPointF(37, 1234), size), size);
    QVERIFY(std::fabs(back.x() - 37) < 1e-9 && std::fabs(back.y() - 1234) < 1e-9);
}

void TestLineChart::tooltipValues()
{
    LineChart chart;
    setUp(chart);
    // At 40: 50 x 40 = 2,000 and 20 x 40 = 800.
    QCOMPARE(chart.valuesAt(40),
             QStringLiteral("Road speed: 40 mph\nsteep: 2,000 rpm\nshallow: 800 rpm"));
    // Snapped to the whole 40; the shallow line ends at 60.
    QCOMPARE(chart.valuesAt(39.6), chart.valuesAt(40));
    QCOMPARE(chart.valuesAt(70), QStringLiteral("Road speed: 70 mph\nsteep: 3,500 rpm"));
    QVERIFY(chart.valuesAt(-1).isEmpty());
    QVERIFY(chart.valuesAt(101).isEmpty());
    // The pointer over the plot at 70 gives the same; off the plot, nothing.
    const QPoint at70 = chart.toPixels(QPointF(70, 1000), chart.size()).toPoint();
    QCOMPARE(chart.toolTipAt(at70), chart.valuesAt(70));
    QVERIFY(chart.toolTipAt(QPoint(1, 1)).isEmpty());
    // The band's range comes last.
    chart.setBand(1500, 2500, QStringLiteral("Cruising range"), 100);
    QVERIFY(chart.valuesAt(70).endsWith(QStringLiteral("\nCruising range: 1,500 to 2,500 rpm")));
    // One decimal where the axis asks for it: 50 x 33 = 1,650.0.
    LineChart::Axis y = chart.yAxis();
    y.decimals = 1;
    chart.setYAxis(y);
    QVERIFY(chart.valuesAt(33).contains(QStringLiteral("steep: 1,650.0 rpm")));
}

// German numbers: the point between thousands; the band's range is one text.
void TestLineChart::tooltipValuesInTheReadersStyle()
{
    setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
    const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
    LineChart chart;
    setUp(chart);
    chart.setBand(1500, 2500, QStringLiteral("Cruising range"), 100);
    QCOMPARE(chart.valuesAt(40), QStringLiteral("Road speed: 40 mph\nsteep: 2.000 rpm\nshallow: 800 rpm\n"
                                                "Cruising range: 1.500 to 2.500 rpm"));
    // 50 x 33 = 1,650.0 and 20 x 33 = 660.0 with one decimal.
    LineChart::Axis y = chart.yAxis();
    y.decimals = 1;
    chart.setYAxis(y);
    QVERIFY2(chart.valuesAt(33).contains(QStringLiteral("steep: 1.650,0 rpm\nshallow: 660,0 rpm")),
             qPrintable(chart.valuesAt(33)));
}

void TestLineChart::legendFollowsTheSeries()
{
    LineChart chart;
    setUp(chart);
    chart.setAreas({{QStringLiteral("error"), {QPointF(0, 0), QPointF(100, 5000)}, {QPointF(0, 0), QPointF(100, 4000)},
                     QColor(255, 128, 0)}});
    QList<LineChart::LegendEntry> legend = chart.legend();
    QCOMPARE(legend.size(), 3);
    QCOMPARE(legend.at(0).text, QStringLiteral("steep"));
    QVERIFY(!legend.at(0).dashed);
    QCOMPARE(legend.at(1).text, QStringLiteral("shallow"));
    QVERIFY(legend.at(1).dashed);
    QCOMPARE(legend.at(2).kind, LineChart::LegendEntry::Kind::Fill);
    // A legend of its own replaces them.
    chart.setLegend({{QStringLiteral("Original tires"), Qt::black, false, LineChart::LegendEntry::Kind::Line}});
    QCOMPARE(chart.legend().size(), 1);
}

void TestLineChart::bandMovesWithinTheAxis()
{
    LineChart chart;
    setUp(chart);
    QVERIFY(!chart.band());
    QSignalSpy moved(&chart, &LineChart::bandMoved);
    chart.setBand(2500, 1500, QStringLiteral("Cruising range"), 100);
    QCOMPARE(*chart.band(), std::make_pair(1500.0, 2500.0));
    chart.moveBand(600);
    QCOMPARE(*chart.band(), std::make_pair(2100.0, 3100.0));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.last().at(0).toDouble(), 2100.0);
    // It stops at the axis' ends, keeping its width.
    chart.moveBand(10000);
    QCOMPARE(*chart.band(), std::make_pair(4000.0, 5000.0));
    chart.moveBand(100);
    QCOMPARE(moved.size(), 2);  // it could not move
    chart.moveBand(-10000);
    QCOMPARE(*chart.band(), std::make_pair(0.0, 1000.0));
    chart.clearBand();
    QVERIFY(!chart.band());
}

void TestLineChart::bandMovesByKeyAndByDrag()
{
    LineChart chart;
    setUp(chart);
    chart.setBand(1500, 2500, QStringLiteral("Cruising range"), 100);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QTest::keyClick(&chart, Qt::Key_Up);
    QTest::keyClick(&chart, Qt::Key_Up);
    QCOMPARE(*chart.band(), std::make_pair(1700.0, 2700.0));
    QTest::keyClick(&chart, Qt::Key_Down);
    QCOMPARE(*chart.band(), std::make_pair(1600.0, 2600.0));

    // Dragged from its middle up to where 3,100 rpm is drawn: 1,000 rpm higher,
    // to a pixel's precision.
    const QSizeF size = chart.size();
    const QPoint from = chart.toPixels(QPointF(50, 2100), size).toPoint();
    const QPoint to = chart.toPixels(QPointF(50, 3100), size).toPoint();
    const double expected = 1600 + chart.toValue(to, size).y() - chart.toValue(from, size).y();
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), chart.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
    QVERIFY2(std::fabs(chart.band()->first - expected) < 1e-6, qPrintable(QString::number(chart.band()->first)));
    QVERIFY(std::fabs(chart.band()->first - 2600) < 40);
    // A press outside the band does not take it.
    const QPoint below = chart.toPixels(QPointF(50, 500), size).toPoint();
    const auto before = *chart.band();
    QTest::mousePress(&chart, Qt::LeftButton, {}, below);
    QMouseEvent away(QEvent::MouseMove, QPointF(from), chart.mapToGlobal(QPointF(from)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &away);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, from);
    QCOMPARE(*chart.band(), before);
}

void TestLineChart::pictureAtEveryPixelRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("4, for print") << 4.0;
}

void TestLineChart::pictureAtEveryPixelRatio()
{
    QFETCH(double, ratio);
    LineChart chart;
    setUp(chart);
    const QImage image = chart.chartImage(ratio);
    QCOMPARE(image.size(), QSize(qRound(480 * ratio), qRound(320 * ratio)));
    QCOMPARE(image.devicePixelRatio(), ratio);
    // The red line passes through (50, 2500), the plot's centre, drawn at the
    // image's own resolution: the pixel there is red.
    const QPointF centre = chart.toPixels(QPointF(50, 2500), chart.size()) * ratio;
    QVERIFY2(reddish(image.pixel(int(centre.x()), int(centre.y()))),
             qPrintable(QString::number(image.pixel(int(centre.x()), int(centre.y())), 16)));
    // Well away from any line, grid or text the chart is white.
    const QPointF empty = chart.toPixels(QPointF(85, 700), chart.size()) * ratio;
    QCOMPARE(image.pixel(int(empty.x()), int(empty.y())), qRgb(255, 255, 255));
}

void TestLineChart::saveChartFromTheContextMenu()
{
    LineChart chart;
    setUp(chart);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString suggested;
    const auto original = LineChart::chooseSaveFile;
    LineChart::chooseSaveFile = [&](QWidget *, const QString &name) {
        suggested = name;
        return folder.filePath(QStringLiteral("gears"));
    };
    chart.setSuggestedFileName(QStringLiteral("rimwise-gears.png"));
    QMenu *menu = chart.createContextMenu();
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->text(), QStringLiteral("Save chart..."));
    actions.first()->trigger();
    LineChart::chooseSaveFile = original;
    delete menu;
    QCOMPARE(suggested, QStringLiteral("rimwise-gears.png"));
    // The extension is added; the picture is the chart at the screen's density.
    QImage saved(folder.filePath(QStringLiteral("gears.png")));
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), chart.size() * chart.devicePixelRatioF());
}

QTEST_MAIN(TestLineChart)
#include "tst_linechart.moc"
