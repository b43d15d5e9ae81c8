// SPDX-License-Identifier: GPL-3.0-or-later
#include "linechart.h"

#include "table/numberformat.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace Rimwise {

namespace {

// Draws line charts whose layout is worked out afresh from the axes, series, areas and band at
// every paint. plotRect() measures the legend and labels and leaves the plot, and toPixels() and
// toValue() map through it, so painting, tooltips and dragging agree on one geometry. Setters
// store their value and ask for a repaint. Dragging and the arrow keys both end in moveBand(),
// which clamps the band and emits bandMoved(). Set the y axis before the band, because the band is
// clamped against the axis in force at that moment.
constexpr qreal Gap = 6;          // between the parts, chart pixels
constexpr qreal SwatchWidth = 24; // a legend entry's sample line
constexpr int MostXIntervals = 8;
constexpr int MostYIntervals = 5;
const QColor AxisColor(0x40, 0x40, 0x40);
const QColor GridColor(0xd8, 0xd8, 0xd8);
const QColor BandColor(0x3c, 0x8d, 0x3c, 0x38);
const QColor BandEdgeColor(0x3c, 0x8d, 0x3c);

// The decimals a tick label needs at this step.
int tickDecimals(double step)
{
    int decimals = 0;
    // Finds the fewest decimals at which the step becomes a whole number, up to 6: 0.05 gives
    // 0.05, 0.5, then 5, hence 2. The tolerance absorbs the binary error of such products.
    while (decimals < 6 && std::fabs(step * std::pow(10, decimals) - std::round(step * std::pow(10, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

QString axisTitle(const LineChart::Axis &axis)
{
    return axis.unit.isEmpty() ? axis.title : axis.title + QStringLiteral(" (") + axis.unit + QLatin1Char(')');
}

// y on the polyline at x, when the line reaches x.
std::optional<double> valueOn(const QList<QPointF> &points, double x)
{
    // Starts at 1 because each turn looks at the segment ending in point i; a single point
    // therefore has no value anywhere.
    for (int i = 1; i < points.size(); ++i) {
        const QPointF a = points.at(i - 1);
        const QPointF b = points.at(i);
        if (x < a.x() || x > b.x())
            continue;
        // A vertical segment would divide by zero below, so the y of its second point is taken.
        if (b.x() == a.x())
            return b.y();
        // Linear interpolation: between (10, 100) and (20, 200), x = 13 gives 100 + 100 * 3 / 10 =
        // 130.
        return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

struct LegendPlace
{
    QRectF rect;
    int entry = 0;
};

// Where each legend entry stands, in rows from the top left, within `width`.
QList<LegendPlace> legendPlaces(const QList<LineChart::LegendEntry> &legend, const QFontMetricsF &metrics,
                                qreal width, qreal *height)
{
    QList<LegendPlace> places;
    const qreal rowHeight = metrics.height() + 2;
    qreal x = 0;
    qreal y = 0;
    for (int i = 0; i < legend.size(); ++i) {
        // The sample line, 4 pixels, the text, and two gaps that keep it apart from the next
        // entry.
        const qreal w = SwatchWidth + 4 + metrics.horizontalAdvance(legend.at(i).text) + 2 * Gap;
        // An entry wider than the whole chart stays in its row when it is the first there, so no
        // empty row arises. With a width of 200 and entries of 90, the first two stand at 0 and 90
        // and the third starts a new row.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight;
        }
        places.append({QRectF(x, y, w, rowHeight), i});
        x += w;
    }
    *height = legend.isEmpty() ? 0 : y + rowHeight;
    return places;
}

} // namespace

// The strings are translated when the dialog is asked for, not during static initialisation, when
// no translator is installed yet.
std::function<QString(QWidget *, const QString &)> LineChart::chooseSaveFile = [](QWidget *parent,
                                                                                  const QString &suggested) {
    return QFileDialog::getSaveFileName(parent, LineChart::tr("Save chart"), suggested,
                                        //: a file dialog's filter; keep "(*.png)"
                                        LineChart::tr("PNG image (*.png)"));
};

LineChart::LineChart(QWidget *parent)
    : QWidget(parent)
{
    // Focus by click as well as by Tab, so that the arrow keys can reach the band.
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background before a paint. This holds only as long as
    // paintChart() fills the whole rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

LineChart::~LineChart() = default;

void LineChart::setXAxis(const Axis &axis)
{
    if (m_x == axis)
        return;
    m_x = axis;
    update();
}

void LineChart::setYAxis(const Axis &axis)
{
    if (m_y == axis)
        return;
    m_y = axis;
    update();
}

void LineChart::setSeries(const QList<Series> &series)
{
    if (m_series == series)
        return;
    m_series = series;
    update();
}

void LineChart::setAreas(const QList<Area> &areas)
{
    if (m_areas == areas)
        return;
    m_areas = areas;
    update();
}

void LineChart::setLegend(const QList<LegendEntry> &legend)
{
    // An unset legend differs from an empty list, so setting an empty one takes effect and leaves
    // the chart without a legend.
    if (m_legend == legend)
        return;
    m_legend = legend;
    update();
}

QList<LineChart::LegendEntry> LineChart::legend() const
{
    // A legend that was set replaces the generated entries entirely, the band's included.
    if (m_legend)
        return *m_legend;
    QList<LegendEntry> entries;
    for (const Series &s : m_series)
        entries.append({s.name, s.color, s.dashed, LegendEntry::Kind::Line});
    for (const Area &a : m_areas)
        entries.append({a.name, a.color, false, LegendEntry::Kind::Fill});
    if (m_hasBand)
        entries.append({m_bandName, BandEdgeColor, false, LegendEntry::Kind::Fill});
    return entries;
}

void LineChart::setBand(double low, double high, const QString &name, double step)
{
    m_hasBand = true;
    // The two ends may come in either order.
    m_bandLow = std::min(low, high);
    m_bandHigh = std::max(low, high);
    m_bandName = name;
    m_bandStep = step;
    // A move by nothing pulls the band into the axis: on an axis from 0 to 100, a band from 90 to
    // 120 becomes 70 to 100. When this shifts the band, bandMoved() is emitted from here too.
    moveBand(0);
    update();
}

void LineChart::clearBand()
{
    m_hasBand = false;
    update();
}

std::optional<std::pair<double, double>> LineChart::band() const
{
    if (!m_hasBand)
        return std::nullopt;
    return std::pair{m_bandLow, m_bandHigh};
}

void LineChart::moveBand(double dy)
{
    // An infinite or undefined distance would spoil the band's limits for good.
    if (!m_hasBand || !std::isfinite(dy))
        return;
    const double width = m_bandHigh - m_bandLow;
    double low = m_bandLow + dy;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. A band wider than the axis thus starts at the minimum and reaches past the
    // maximum.
    low = std::clamp(low, m_y.minimum, std::max(m_y.minimum, m_y.maximum - width));
    // The band already stands at the end of the axis, so there is nothing to repaint or announce.
    if (low == m_bandLow && dy != 0)
        return;
    const bool moved = low != m_bandLow;
    m_bandLow = low;
    // The top edge follows from the low one, so clamping cannot change the width.
    m_bandHigh = low + width;
    if (moved) {
        update();
        emit bandMoved(m_bandLow, m_bandHigh);
    }
}

QString LineChart::valuesAt(double x) const
{
    // Written as a negated range test so that an x that is not a number also gives an empty text.
    if (m_series.isEmpty() || !(x >= m_x.minimum && x <= m_x.maximum))
        return QString();
    // With a step of 5, 12.4 becomes 10. Rounding can leave the axis, as 13 would go to 15 on an
    // axis ending at 13, so the result is clamped back to 13.
    if (m_snap > 0)
        x = std::clamp(std::round(x / m_snap) * m_snap, m_x.minimum, m_x.maximum);
    const auto withUnit = [](const QString &number, const QString &unit) {
        return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
    };
    QStringList lines{m_x.title + QStringLiteral(": ") + withUnit(groupedNumber(x, m_x.decimals), m_x.unit)};
    for (const Series &s : m_series) {
        // A series that does not reach this x gets no line in the text.
        if (const std::optional<double> y = valueOn(s.points, x))
            lines << s.name + QStringLiteral(": ") + withUnit(groupedNumber(*y, m_y.decimals), m_y.unit);
    }
    // The three texts go into one arg() call, so a percent sign and digit in the band's name is
    // not taken for a place marker. The unit follows the upper value only.
    if (m_hasBand)
        //: a band's name and its range of values: "Cruising range: 1,500 to 2,500 rpm"
        lines << tr("%1: %2 to %3")
                     .arg(m_bandName, groupedNumber(m_bandLow, m_y.decimals),
                          withUnit(groupedNumber(m_bandHigh, m_y.decimals), m_y.unit));
    return lines.join(QLatin1Char('\n'));
}

QString LineChart::toolTipAt(const QPoint &position) const
{
    const QRectF plot = plotRect(size());
    // The extra pixel admits positions on the plot's very edge; valuesAt() still refuses an x
    // outside the axis.
    if (!plot.adjusted(-1, -1, 1, 1).contains(position))
        return QString();
    return valuesAt(toValue(position, size()).x());
}

QFont LineChart::chartFont() const
{
    // In pixels, so that the chart drawn at another scale (a printer's) keeps
    // its proportions.
    QFont chart = font();
    // QFontInfo gives pixels even for a font set in points, where the font's own pixelSize() is
    // -1.
    chart.setPixelSize(std::max(8, QFontInfo(font()).pixelSize()));
    return chart;
}

QRectF LineChart::plotRect(const QSizeF &size) const
{
    // The measurements here must match what paintChart() draws: the same font, tick counts,
    // decimals and legend. Otherwise labels would overlap the plot or be cut off.
    const QFontMetricsF metrics(chartFont());
    qreal legendHeight = 0;
    // Only the height is wanted here; paintChart() calls this again for the places.
    legendPlaces(legend(), metrics, size.width(), &legendHeight);
    qreal tickWidth = 0;
    const QList<double> yTicks = roundTicks(m_y.minimum, m_y.maximum, MostYIntervals);
    const int yDecimals = yTicks.size() > 1 ? tickDecimals(yTicks.at(1) - yTicks.at(0)) : 0;
    for (double tick : yTicks)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(groupedNumber(tick, yDecimals)));
    qreal labelWidth = 0;
    for (const Series &s : m_series)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(s.label));
    // From the left edge: the turned y title, a gap, the widest tick number and a gap. With text
    // 15 high and numbers 20 wide, this is 15 + 6 + 20 + 6 = 47.
    const qreal left = metrics.height() + Gap + tickWidth + Gap;
    // Half a line of text above the plot leaves room for the topmost y number, which is centred on
    // its tick.
    const qreal top = legendHeight + Gap + metrics.height() / 2;
    // The last x number can stick out by half its width past the plot, and series labels stand to
    // the right of their lines; the wider need decides.
    const qreal right = std::max(metrics.horizontalAdvance(QStringLiteral("888")) / 2, labelWidth + Gap);
    // Two lines of text below the plot: the x numbers and the x title.
    const qreal bottom = 2 * metrics.height() + 2 * Gap;
    // At least one pixel each way even in a tiny widget, since toValue() divides by the plot's
    // width and height.
    return QRectF(left, top, std::max<qreal>(1, size.width() - left - right),
                  std::max<qreal>(1, size.height() - top - bottom));
}

QPointF LineChart::toPixels(const QPointF &value, const QSizeF &size) const
{
    const QRectF plot = plotRect(size);
    const double xSpan = m_x.maximum - m_x.minimum;
    const double ySpan = m_y.maximum - m_y.minimum;
    // An empty or reversed axis has no scale, so every value lands in the corner instead of
    // dividing by zero.
    if (!(xSpan > 0) || !(ySpan > 0))
        return plot.bottomLeft();
    // Pixels grow downwards and values upwards, hence the subtraction from the bottom. On a y axis
    // from 0 to 100, with the plot 160 high and its bottom at 200, the value 25 lies at 200 - 40 =
    // 160.
    return QPointF(plot.left() + (value.x() - m_x.minimum) / xSpan * plot.width(),
                   plot.bottom() - (value.y() - m_y.minimum) / ySpan * plot.height());
}

QPointF LineChart::toValue(const QPointF &pixels, const QSizeF &size) const
{
    const QRectF plot = plotRect(size);
    // The inverse of toPixels(), without clamping: a pointer outside the plot gives values outside
    // the axes, and moveBand() relies on its own limits for that.
    return QPointF(m_x.minimum + (pixels.x() - plot.left()) / plot.width() * (m_x.maximum - m_x.minimum),
                   m_y.minimum + (plot.bottom() - pixels.y()) / plot.height() * (m_y.maximum - m_y.minimum));
}

QList<double> LineChart::roundTicks(double minimum, double maximum, int most)
{
    // The logarithm below needs a positive range, and with an infinite maximum the tick loop would
    // not end.
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !(maximum > minimum) || most < 1)
        return {};
    // The smallest step that keeps to the allowed number of intervals, before rounding up. For 0
    // to 90 in 5 intervals it is 18, the magnitude is 10, and the first factor that suffices is 2,
    // giving ticks at 0, 20, 40, 60 and 80.
    const double raw = (maximum - minimum) / most;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    // Stands when even 5 times the magnitude is too small: a raw step of 7 becomes 10.
    double step = 10 * magnitude;
    for (double factor : {1.0, 2.0, 5.0}) {
        // The tolerance keeps a raw step that is a hair above a round one, through rounding error,
        // from jumping to the next factor.
        if (factor * magnitude >= raw * (1 - 1e-9)) {
            step = factor * magnitude;
            break;
        }
    }
    QList<double> ticks;
    // The first multiple of the step at or above the minimum: 15 with a step of 20 starts at 20.
    // The small subtraction keeps a minimum that is itself a multiple.
    const double first = std::ceil(minimum / step - 1e-9) * step;
    for (int i = 0;; ++i) {
        // Multiplied afresh each time, so that errors do not add up from tick to tick.
        const double tick = first + i * step;
        // The slack lets the maximum itself be a tick despite rounding error.
        if (tick > maximum + step * 1e-9)
            break;
        // Rounded at the step's decimals, so that 0.1 x 3 is 0.3.
        const double scale = std::pow(10, tickDecimals(step));
        ticks << std::round(tick * scale) / scale;
    }
    return ticks;
}

QSize LineChart::sizeHint() const
{
    const int line = QFontMetrics(chartFont()).height();
    // Measured in lines of text, so the chart grows with the font: lines of 15 pixels give 510 by
    // 240.
    return QSize(line * 34, line * 16);
}

QSize LineChart::minimumSizeHint() const
{
    const int line = QFontMetrics(chartFont()).height();
    return QSize(line * 20, line * 12);
}

void LineChart::paintChart(QPainter *painter, const QSizeF &size) const
{
    // The painter may be the caller's, so its font, pen and hints are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QFont font = chartFont();
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    painter->fillRect(QRectF(QPointF(0, 0), size), Qt::white);

    const QRectF plot = plotRect(size);
    const auto at = [&](double x, double y) { return toPixels(QPointF(x, y), size); };

    // Grid and ticks.
    const QList<double> xTicks = roundTicks(m_x.minimum, m_x.maximum, MostXIntervals);
    const QList<double> yTicks = roundTicks(m_y.minimum, m_y.maximum, MostYIntervals);
    const int xDecimals = xTicks.size() > 1 ? tickDecimals(xTicks.at(1) - xTicks.at(0)) : 0;
    const int yDecimals = yTicks.size() > 1 ? tickDecimals(yTicks.at(1) - yTicks.at(0)) : 0;
    painter->setPen(QPen(GridColor, 1));
    for (double tick : xTicks)
        painter->drawLine(at(tick, m_y.minimum), at(tick, m_y.maximum));
    for (double tick : yTicks)
        painter->drawLine(at(m_x.minimum, tick), at(m_x.maximum, tick));

    // The band, under the lines.
    if (m_hasBand) {
        // The high value comes first because it has the smaller pixel y, which makes it the
        // rectangle's top.
        const QRectF bandRect(at(m_x.minimum, m_bandHigh), at(m_x.maximum, m_bandLow));
        painter->fillRect(bandRect, BandColor);
        painter->setPen(QPen(BandEdgeColor, 1, Qt::DotLine));
        painter->drawLine(bandRect.topLeft(), bandRect.topRight());
        painter->drawLine(bandRect.bottomLeft(), bandRect.bottomRight());
    }

    // The clip keeps points beyond the axes from spilling over the labels. It has its own save and
    // restore because the series labels that follow lie outside the plot.
    painter->save();
    painter->setClipRect(plot);
    for (const Area &area : m_areas) {
        QPolygonF polygon;
        for (const QPointF &p : area.upper)
            polygon << at(p.x(), p.y());
        // The lower line is walked backwards so that the outline runs round the area; forwards,
        // the polygon would cross itself.
        for (auto it = area.lower.crbegin(); it != area.lower.crend(); ++it)
            polygon << at(it->x(), it->y());
        QColor fill = area.color;
        fill.setAlpha(70);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawPolygon(polygon);
    }
    for (const Series &s : m_series) {
        QPolygonF line;
        for (const QPointF &p : s.points)
            line << at(p.x(), p.y());
        QPen pen(s.color, 2);
        // The default square cap would lengthen each dash by the pen's width and eat into the
        // gaps.
        pen.setCapStyle(Qt::FlatCap);
        // Dash lengths count in pen widths: with a pen of 2, dashes are 8 pixels and gaps 6.
        if (s.dashed)
            pen.setDashPattern({4, 3});
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(line);
    }
    painter->restore();

    // Each line's label at its end, kept inside the chart.
    for (const Series &s : m_series) {
        if (s.label.isEmpty() || s.points.isEmpty())
            continue;
        const QPointF end = at(s.points.last().x(), s.points.last().y());
        const qreal w = metrics.horizontalAdvance(s.label);
        QPointF place(end.x() + 3, end.y() + metrics.ascent() / 2);
        // A line that ends at the top edge or is cut off there gets its label centred above the
        // plot.
        if (end.y() <= plot.top() + 1)
            place = QPointF(end.x() - w / 2, plot.top() - 2);
        // Moves the text left where it would pass the chart's right edge, leaving one pixel free.
        place.setX(std::min(place.x(), size.width() - w - 1));
        painter->setPen(s.color.darker(130));
        painter->drawText(place, s.label);
    }

    // Axes, tick labels and titles.
    painter->setPen(QPen(AxisColor, 1));
    painter->drawLine(plot.bottomLeft(), plot.bottomRight());
    painter->drawLine(plot.bottomLeft(), plot.topLeft());
    for (double tick : xTicks) {
        const QPointF p = at(tick, m_y.minimum);
        painter->drawLine(p, p + QPointF(0, 4));
        const QString text = groupedNumber(tick, xDecimals);
        painter->drawText(QPointF(p.x() - metrics.horizontalAdvance(text) / 2, p.y() + Gap + metrics.ascent()), text);
    }
    for (double tick : yTicks) {
        const QPointF p = at(m_x.minimum, tick);
        painter->drawLine(p, p - QPointF(4, 0));
        const QString text = groupedNumber(tick, yDecimals);
        painter->drawText(QPointF(p.x() - Gap - metrics.horizontalAdvance(text), p.y() + metrics.ascent() / 2 - 1),
                          text);
    }
    const QString xTitle = axisTitle(m_x);
    painter->drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                              plot.bottom() + 2 * Gap + metrics.height() + metrics.ascent()),
                      xTitle);
    const QString yTitle = axisTitle(m_y);
    painter->save();
    // After the turn the text runs upwards, so it starts half its length below the plot's centre.
    painter->translate(metrics.ascent(), plot.center().y() + metrics.horizontalAdvance(yTitle) / 2);
    painter->rotate(-90);
    painter->drawText(QPointF(0, 0), yTitle);
    painter->restore();

    // The legend.
    qreal legendHeight = 0;
    const QList<LegendEntry> entries = legend();
    // The same entries and width as in plotRect(), so the rows fill just the height reserved
    // there.
    const QList<LegendPlace> places = legendPlaces(entries, metrics, size.width(), &legendHeight);
    for (const LegendPlace &place : places) {
        const LegendEntry &entry = entries.at(place.entry);
        // The entry's width includes two gaps, so after a shift by one its text still ends a gap
        // before the next entry's place.
        const QRectF r = place.rect.translated(Gap, 0);
        const qreal middle = r.center().y();
        if (entry.kind == LegendEntry::Kind::Fill) {
            QColor fill = entry.color;
            // Replaces the colour's own opacity, so fills look alike in the legend whatever alpha
            // they came with.
            fill.setAlpha(90);
            painter->fillRect(QRectF(r.left(), middle - 5, SwatchWidth, 10), fill);
        } else {
            QPen pen(entry.color, 2);
            pen.setCapStyle(Qt::FlatCap);
            if (entry.dashed)
                pen.setDashPattern({4, 3});
            painter->setPen(pen);
            painter->drawLine(QPointF(r.left(), middle), QPointF(r.left() + SwatchWidth, middle));
        }
        painter->setPen(AxisColor);
        painter->drawText(QPointF(r.left() + SwatchWidth + 4, middle + metrics.ascent() / 2 - 1), entry.text);
    }
    painter->restore();
}

QImage LineChart::chartImage(qreal pixelRatio) const
{
    const qreal ratio = pixelRatio > 0 ? pixelRatio : 1;
    // At least one pixel each way, since a painter cannot draw on a null image.
    QImage image(QSize(std::max(1, qRound(width() * ratio)), std::max(1, qRound(height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    // Lets paintChart() go on working in chart pixels: a chart 400 wide at a ratio of 1.5 fills
    // 600 image pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(&painter, size());
    painter.end();
    return image;
}

bool LineChart::savePng(const QString &path) const
{
    return chartImage(devicePixelRatioF()).save(path, "PNG");
}

void LineChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChart(&painter, size());
    // The focus frame is drawn here and not in paintChart(), so it does not appear in saved
    // images.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

bool LineChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Handled even without a text, so QWidget does not show a tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

void LineChart::mousePressEvent(QMouseEvent *event)
{
    if (m_hasBand && event->button() == Qt::LeftButton) {
        const QPointF value = toValue(event->position(), size());
        // A drag begins only on the band inside the plot; other presses go on to QWidget.
        if (plotRect(size()).contains(event->position()) && value.y() >= m_bandLow && value.y() <= m_bandHigh) {
            m_dragFrom = value.y();
            setCursor(Qt::SizeVerCursor);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void LineChart::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom) {
        const double y = toValue(event->position(), size()).y();
        // The drag's origin advances only as far as the band really moved. Grab a band of 80 to 90
        // at 85 on an axis ending at 100 and pull to 120: the band stops at 90 to 100 and the
        // origin at 95. Coming back, it moves again only once the pointer is below 95, so the
        // grabbed spot stays under the pointer.
        const double before = m_bandLow;
        moveBand(y - *m_dragFrom);
        *m_dragFrom += m_bandLow - before;
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void LineChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragFrom && event->button() == Qt::LeftButton) {
        m_dragFrom.reset();
        unsetCursor();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void LineChart::keyPressEvent(QKeyEvent *event)
{
    if (m_hasBand && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        moveBand(event->key() == Qt::Key_Up ? m_bandStep : -m_bandStep);
        return;
    }
    QWidget::keyPressEvent(event);
}

QMenu *LineChart::createContextMenu()
{
    auto *menu = new QMenu(this);
    // popup() returns at once, so no caller is left to delete the menu; it deletes itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *save = menu->addAction(tr("Save chart..."));
    connect(save, &QAction::triggered, this, &LineChart::saveChart);
    return menu;
}

void LineChart::contextMenuEvent(QContextMenuEvent *event)
{
    createContextMenu()->popup(event->globalPos());
}

void LineChart::saveChart()
{
    QString path = chooseSaveFile(this, m_suggested);
    if (path.isEmpty())
        return;
    // Any spelling of the ending counts, so "a.PNG" stays as it is and "a" becomes "a.png".
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!savePng(path))
        QMessageBox::warning(this, tr("Save chart"),
                             tr("The chart could not be written to %1.").arg(QDir::toNativeSeparators(path)));
}

} // namespace Rimwise
