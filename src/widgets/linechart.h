// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace Rimwise {

// A chart of lines against two linear axes, drawn with QPainter: each series a
// polyline, solid or dashed, with an optional label at its end; filled areas
// between two lines; a horizontal band (a range of y) that the user can drag up
// and down or move with the arrow keys; axes with round ticks, titles and
// units; a legend above the plot; and a tooltip giving every series' value at
// the x under the pointer.
//
// Everything is drawn in vectors at every paint, so the chart is sharp at any
// scale factor; paintChart() draws it onto any QPainter (a printer's or a PDF
// writer's as well as the screen's), in a rectangle measured in the chart's
// own pixels. Its context menu offers "Save chart...", a PNG at the screen's
// density. Setting what the chart already shows repaints nothing. The caller sets the accessible name and description, a sentence
// that summarises what the chart shows.
class LineChart : public QWidget
{
    Q_OBJECT
public:
    struct Series
    {
        QString name;            // in the tooltip: "6th, original"
        QList<QPointF> points;   // in increasing x
        QColor color;
        bool dashed = false;
        QString label;           // drawn at the line's end, "6th"; empty for none

        friend bool operator==(const Series &a, const Series &b)
        {
            return a.name == b.name && a.points == b.points && a.color == b.color && a.dashed == b.dashed
                && a.label == b.label;
        }
    };

    // The area between two lines (each in increasing x), filled.
    struct Area
    {
        QString name;
        QList<QPointF> upper;
        QList<QPointF> lower;
        QColor color;

        friend bool operator==(const Area &a, const Area &b)
        {
            return a.name == b.name && a.upper == b.upper && a.lower == b.lower && a.color == b.color;
        }
    };

    struct LegendEntry
    {
        enum class Kind { Line, Fill };
        QString text;
        QColor color;
        bool dashed = false;
        Kind kind = Kind::Line;

        friend bool operator==(const LegendEntry &a, const LegendEntry &b)
        {
            return a.text == b.text && a.color == b.color && a.dashed == b.dashed && a.kind == b.kind;
        }
    };

    struct Axis
    {
        QString title;   // "Road speed"
        QString unit;    // "mph"
        double minimum = 0;
        double maximum = 1;
        int decimals = 0;  // of the tooltip's values on this axis

        friend bool operator==(const Axis &a, const Axis &b)
        {
            return a.title == b.title && a.unit == b.unit && a.minimum == b.minimum && a.maximum == b.maximum
                && a.decimals == b.decimals;
        }
    };

    explicit LineChart(QWidget *parent = nullptr);
    ~LineChart() override;

    void setXAxis(const Axis &axis);
    void setYAxis(const Axis &axis);
    const Axis &xAxis() const { return m_x; }
    const Axis &yAxis() const { return m_y; }

    void setSeries(const QList<Series> &series);
    const QList<Series> &series() const { return m_series; }
    void setAreas(const QList<Area> &areas);
    const QList<Area> &areas() const { return m_areas; }
    // The legend; without one set, each series and area has an entry.
    void setLegend(const QList<LegendEntry> &legend);
    QList<LegendEntry> legend() const;

    // The band from `low` to `high` in y, named in the legend and the tooltip;
    // kept within the y axis. `step` is how far an arrow key moves it.
    void setBand(double low, double high, const QString &name, double step);
    void clearBand();
    std::optional<std::pair<double, double>> band() const;
    // Moves the band by `dy`, keeping its width, within the y axis.
    void moveBand(double dy);

    // The tooltip's x snaps to multiples of this (1 mph, say); 0 for none.
    void setSnapStep(double step) { m_snap = step; }

    // The tooltip's text at x (snapped): the x with its unit, then for each
    // series that reaches x its name and value; the band's range last. Empty
    // outside the x axis or without series.
    QString valuesAt(double x) const;
    // The same for a point of the widget; empty outside the plot.
    QString toolTipAt(const QPoint &position) const;

    // The plot's rectangle and the mapping between data and the chart's pixels,
    // for a chart drawn in `size`.
    QRectF plotRect(const QSizeF &size) const;
    QPointF toPixels(const QPointF &value, const QSizeF &size) const;
    QPointF toValue(const QPointF &pixels, const QSizeF &size) const;

    // Draws the chart in a rectangle of `size` chart pixels at the painter's origin.
    void paintChart(QPainter *painter, const QSizeF &size) const;
    // The chart as an image of size() at the given pixel ratio, on white.
    QImage chartImage(qreal pixelRatio) const;
    // Writes chartImage at the screen's pixel ratio as a PNG.
    bool savePng(const QString &path) const;

    // The context menu, with its "Save chart..." entry.
    QMenu *createContextMenu();
    // How "Save chart..." asks for a file: the path, or empty when cancelled.
    // Tests replace it.
    static std::function<QString(QWidget *parent, const QString &suggested)> chooseSaveFile;
    // The file name "Save chart..." suggests.
    void setSuggestedFileName(const QString &name) { m_suggested = name; }

    // Round tick values from `minimum` to `maximum`: steps of 1, 2 or 5 times a
    // power of ten, at most `most` intervals.
    static QList<double> roundTicks(double minimum, double maximum, int most);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void bandMoved(double low, double high);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QFont chartFont() const;
    void saveChart();

    Axis m_x;
    Axis m_y;
    QList<Series> m_series;
    QList<Area> m_areas;
    std::optional<QList<LegendEntry>> m_legend;
    bool m_hasBand = false;
    double m_bandLow = 0;
    double m_bandHigh = 0;
    double m_bandStep = 0;
    QString m_bandName;
    double m_snap = 0;
    QString m_suggested = QStringLiteral("chart.png");
    std::optional<double> m_dragFrom;  // the y value where a drag of the band began
};

} // namespace Rimwise
