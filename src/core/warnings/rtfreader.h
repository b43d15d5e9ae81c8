// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <Qt>

namespace Rimwise {

// A stretch of text in one character format.
struct RtfRun
{
    QString text;
    bool bold = false;
    double points = 12.0;

    bool operator==(const RtfRun &other) const
    {
        return text == other.text && bold == other.bold && points == other.points;
    }
    bool operator!=(const RtfRun &other) const { return !(*this == other); }
};

// One paragraph: its alignment, its runs (adjacent runs always differ in
// format) and the character format of its paragraph mark, which gives an
// empty paragraph its height.
struct RtfParagraph
{
    Qt::Alignment alignment = Qt::AlignLeft;
    QList<RtfRun> runs;
    bool markBold = false;
    double markPoints = 12.0;

    QString text() const;

    bool operator==(const RtfParagraph &other) const
    {
        return alignment == other.alignment && runs == other.runs
            && markBold == other.markBold && markPoints == other.markPoints;
    }
    bool operator!=(const RtfParagraph &other) const { return !(*this == other); }
};

// Reads the small subset of RTF the program writes into its rich-text boxes.
//
// The document is the first group: anything before its opening brace and after
// its closing brace is ignored, and a missing closing brace ends it at the end
// of the input. Groups save and restore the character and paragraph state.
// Understood: \b \b0, \fsN (half-points; \fs without a number resets to the
// default size), \plain, \par, \line, \tab, \qc \ql \qr \qj, \pard, \'hh
// (Windows-1252), \uN with \ucN, \bin, the symbols "\\" "\{" "\}", "\~"
// (no-break space) and "\ " (a space), and destinations that are not text
// (\* groups, font and colour tables, ...), which are skipped. Every other
// control word or symbol is ignored together with its number. A blank after a
// control word is its delimiter and is not text; raw line breaks are not text.
//
// An empty paragraph after the last \par is dropped, so "text\par}" is one
// paragraph. defaultPoints is the size of text before any \fs.
//
// The reader is a pure function of its input and never fails: numbers are
// clamped, groups nested deeper than MaxRtfGroupDepth stop saving state, and it
// works in one pass without recursion.
QList<RtfParagraph> readRtf(const QString &rtf, double defaultPoints = 12.0);

// The paragraphs' text joined by "\n"; a line break inside a paragraph (\line)
// is also written as "\n".
QString rtfPlainText(const QList<RtfParagraph> &paragraphs);

constexpr int MaxRtfGroupDepth = 256;

} // namespace Rimwise
