#pragma once

#include "units.h"

#include <QFont>
#include <QString>

namespace Rimwise {

// The faces the windows are designed in. Arial and Arial Narrow are served by
// Liberation Sans and Liberation Sans Narrow, which have the same metrics.
inline QString arial() { return QStringLiteral("Arial"); }
inline QString arialNarrow() { return QStringLiteral("Arial Narrow"); }
// The plain sans-serif face of the desktop's user interface.
inline QString uiFace() { return QStringLiteral("Liberation Sans"); }

// A design font: point sizes are taken at 96 dots per inch, so the text has the
// designed size in logical pixels whatever the screen reports.
inline QFont designFont(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(qRound(points * DesignPixelsPerInch / PointsPerInch));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace Rimwise
