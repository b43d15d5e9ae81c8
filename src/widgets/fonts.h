// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/signwords.h"
#include "units.h"

#include <QFont>
#include <QString>

namespace Rimwise {

// The faces the windows are designed in. Arial and Arial Narrow are served by
// Liberation Sans and Liberation Sans Narrow, which have the same metrics.
// Not translated: font families.
inline QString arial() { return QStringLiteral("Arial"); }
inline QString arialNarrow() { return QStringLiteral("Arial Narrow"); }  // not translated: a font family
// The plain sans-serif face of the desktop's user interface.
inline QString uiFace() { return QStringLiteral("Liberation Sans"); }  // not translated: a font family

// The face that draws a design face: the Liberation face that serves it (the
// package depends on them), asked for by its own name. Asked for as Arial where
// there is no Arial, the font database would look for it in vain and fall back
// through fontconfig for every size and weight the first time it is drawn, and
// the face asked for by both names would be loaded twice. Where the Liberation
// faces are missing, fontconfig offers their metric twins, Arial among them.
inline QString servedFace(const QString &family)
{
    if (family == arial())
        return QStringLiteral("Liberation Sans");  // not translated: a font family
    if (family == arialNarrow())
        return QStringLiteral("Liberation Sans Narrow");  // not translated: a font family
    return family;
}

// A design font: point sizes are taken at 96 dots per inch, so the text has the
// designed size in logical pixels whatever the screen reports.
inline QFont designFont(const QString &family, double points, bool bold = false)
{
    QFont font(servedFace(family));
    font.setPixelSize(qRound(points * DesignPixelsPerInch / PointsPerInch));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The font a sign's word is drawn in, at the sign's own letter size.
inline QFont signWordFont(const SignWord &sign)
{
    QFont font(signWordFamily());
    font.setPixelSize(sign.letterPixels);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, SignLetterSpacing);
    return font;
}

} // namespace Rimwise
