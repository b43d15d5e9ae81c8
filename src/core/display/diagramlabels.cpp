// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramlabels.h"

#include <QCoreApplication>

namespace Rimwise {

QList<DiagramLabel> diagramLabels()
{
    // The section height is written over two lines, beside the upper and the
    // lower section (22 to 56 and 142 to 176 pixels down).
    return {
        {QRectF(60, 0, 80, 11), 0, QT_TRANSLATE_NOOP("Diagram", "Tread Width")},
        {QRectF(55, 187, 90, 11), 0, QT_TRANSLATE_NOOP("Diagram", "Section Width")},
        //: the first of two lines beside the section height's arrow: "Section" over "Height"
        {QRectF(1, 28, 48, 11), 0, QT_TRANSLATE_NOOP("Diagram", "Section")},
        //: the second of two lines beside the section height's arrow: "Section" over "Height"
        {QRectF(1, 39, 48, 11), 0, QT_TRANSLATE_NOOP("Diagram", "Height")},
        {QRectF(1, 148, 48, 11), 0, QT_TRANSLATE_NOOP("Diagram", "Section")},
        {QRectF(1, 159, 48, 11), 0, QT_TRANSLATE_NOOP("Diagram", "Height")},
        {QRectF(70, 79, 60, 11), 0, QT_TRANSLATE_NOOP("Diagram", "Rim Width")},
        {QRectF(149, 59, 12, 80), -90, QT_TRANSLATE_NOOP("Diagram", "Rim Diameter")},
        {QRectF(184, 59, 13, 80), -90, QT_TRANSLATE_NOOP("Diagram", "Tire Diameter")},
    };
}

QString diagramLabelText(const DiagramLabel &label)
{
    return QCoreApplication::translate("Diagram", label.text);
}

bool diagramLabelsTranslated()
{
    for (const DiagramLabel &label : diagramLabels()) {
        if (diagramLabelText(label) != QLatin1String(label.text))
            return true;
    }
    return false;
}

QString diagramLabelFamily()
{
    return QStringLiteral("Liberation Sans Narrow");  // not translated: a font family
}

} // namespace Rimwise
