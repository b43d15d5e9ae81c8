// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/comparisonreport.h"
#include "road/details.h"

#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;
class QTextDocument;

namespace Rimwise {

// The printed comparison: one page with the two titles, the window's picture
// across the page, the comparison table, the speed and gearing figures of the
// details window (with every gear and the engine-speed chart when the details
// window has gears) and the cautions, and a footer with the program's name, its
// version and the date. Print and Export PDF draw the same page.
struct ComparisonPage
{
    Comparison comparison;
    QImage picture;           // the main window as it is on the screen
    GearingRatio finalDrive;  // the gearing figures' final drive, as the details window reads it
    QDate date;
};

// The page's body (everything above the footer) as HTML for a QTextDocument
// PageWidth pixels wide, the picture named PagePictureUrl.
constexpr double PageWidth = 800;
inline QString pagePictureUrl() { return QStringLiteral("rimwise:window"); }
// When gears are entered, the page also has the gear table and the engine-speed
// chart, drawn PageGearChartSize page pixels at PageGearChartPixelRatio, enough
// for print, and named pageGearChartUrl().
inline QString pageGearChartUrl() { return QStringLiteral("rimwise:gearchart"); }
constexpr QSize PageGearChartSize(560, 280);
constexpr double PageGearChartPixelRatio = 4;
// The space above each section's heading; a third of it below the heading.
constexpr int PageSectionGap = 18;
// Where the engine speeds' table stands: beside the two speed tables or below them.
enum class EngineTablePlace { BesideSpeedTables, BelowSpeedTables };
QString comparisonPageHtml(const ComparisonPage &page,
                           EngineTablePlace engineTable = EngineTablePlace::BesideSpeedTables);

// The body laid out as it is drawn: PageWidth wide, in the page's fonts, the
// picture in place. The engine speeds stand beside the speed tables unless the
// columns would then break a word or a figure in two.
void layOutComparisonPage(QTextDocument &document, const ComparisonPage &page);

// "Rimwise 4.2.149" and the date, for the footer.
QString pageFooterProgram();
QString pageFooterDate(const QDate &date);

// Draws the page into `area` (the printable area, in the painter's device
// pixels): the body is scaled to the area's width, and further down so that it
// never runs onto a second page.
void paintComparisonPage(QPainter &painter, const QRectF &area, const ComparisonPage &page);

} // namespace Rimwise
