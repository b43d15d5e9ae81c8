// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "warnings/rtfreader.h"

#include <QFont>
#include <QList>
#include <QTextFormat>

class QTextDocument;

namespace Rimwise {

// Every character format of a document built from RTF carries the size the
// RTF gave it, in points, under this property (the font itself holds the
// matching pixel size at 96 dots per inch).
constexpr int RtfPointsProperty = QTextFormat::UserProperty + 1;

// The size of a design font in points: fonts given in pixels are taken at 96
// dots per inch.
double fontPoints(const QFont &font);

// Replaces the document's content with the paragraphs: each paragraph becomes a
// block with its alignment, each run a fragment in baseFont's family with the
// run's size and weight; an empty paragraph keeps the height of its mark.
void buildRtfDocument(QTextDocument &document, const QList<RtfParagraph> &paragraphs, const QFont &baseFont);

// Reads rtf (text before any \fs in baseFont's size) and builds the document.
void buildRtfDocument(QTextDocument &document, const QString &rtf, const QFont &baseFont);

} // namespace Rimwise
