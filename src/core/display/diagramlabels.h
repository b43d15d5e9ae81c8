// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace Rimwise {

// The words on the tire-dimension diagram beside the comparison table: each
// in its box of the picture (in the picture's pixels at scale 1), turned by
// `angle` degrees about the box's centre, centred in it. The picture is drawn
// with them in English; in another language the program shows it without
// them and writes them itself, translated.
struct DiagramLabel
{
    QRectF box;
    double angle = 0;
    const char *text = nullptr;  // the English text, as the translation's source
};

QList<DiagramLabel> diagramLabels();

// The label's text in the language spoken.
QString diagramLabelText(const DiagramLabel &label);

// Whether the language spoken writes any of the diagram's words otherwise than
// English does.
bool diagramLabelsTranslated();

// The family and pixel size the diagram's words are drawn in.
QString diagramLabelFamily();
constexpr int DiagramLabelPixelSize = 10;

} // namespace Rimwise
