// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtfdocument.h"

#include "units.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace Rimwise {

namespace {

// Turns parsed RTF paragraphs into the blocks and fragments of a QTextDocument, all in one base
// font whose unit, pixels or points, decides how sizes are written. The overload taking RTF text
// converts the base font's size to points, hands it to the parser as the starting size and passes
// the paragraphs on to the other overload, which fills the document through one cursor.
constexpr double PixelsPerPoint = DesignPixelsPerInch / PointsPerInch;

QTextCharFormat characterFormat(const QFont &baseFont, bool bold, double points)
{
    QFont font = baseFont;
    // Sizes follow the base font's kind: pixel-sized design fonts stay in
    // pixels so the text has its designed size whatever the screen reports.
    if (baseFont.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(points * PixelsPerPoint)));
    else
        font.setPointSizeF(points);
    font.setBold(bold);
    QTextCharFormat format;
    format.setFont(font);
    // Whole pixels lose the exact size: 10 points is 13.33 pixels, set as 13, which fontPoints()
    // reads back as 9.75. The property keeps 10.
    format.setProperty(RtfPointsProperty, points);
    return format;
}

} // namespace

double fontPoints(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize() / PixelsPerPoint;
    return font.pointSizeF();
}

void buildRtfDocument(QTextDocument &document, const QList<RtfParagraph> &paragraphs, const QFont &baseFont)
{
    document.clear();
    document.setDefaultFont(baseFont);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool first = true;
    for (const RtfParagraph &paragraph : paragraphs) {
        QTextBlockFormat blockFormat;
        blockFormat.setAlignment(paragraph.alignment);
        const QTextCharFormat mark = characterFormat(baseFont, paragraph.markBold, paragraph.markPoints);
        // A cleared document still holds one empty block; the first paragraph reformats it, since
        // inserting a block would leave a blank line on top.
        if (first) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(mark);
            first = false;
        } else {
            cursor.insertBlock(blockFormat, mark);
        }
        for (const RtfRun &run : paragraph.runs)
            cursor.insertText(run.text, characterFormat(baseFont, run.bold, run.points));
    }
    cursor.endEditBlock();
}

void buildRtfDocument(QTextDocument &document, const QString &rtf, const QFont &baseFont)
{
    buildRtfDocument(document, readRtf(rtf, fontPoints(baseFont)), baseFont);
}

} // namespace Rimwise
