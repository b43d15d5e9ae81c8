// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the RTF reader of the rich-text boxes: any text may be
// handed to it. Beyond "no crash, no hang, no sanitizer report", the
// paragraphs it returns must keep the promises of its interface.

#include "warnings/rtfreader.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Rimwise;

namespace {

constexpr double DefaultPoints = 12.0;
// \fs is clamped to 3276 half-points.
constexpr double LargestPoints = 1638.0;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "RTF reader: %s\n", what);
        std::abort();
    }
}

bool isSize(double points)
{
    return points == DefaultPoints || (points > 0.0 && points <= LargestPoints);
}

bool isAlignment(Qt::Alignment alignment)
{
    return alignment == Qt::AlignLeft || alignment == Qt::AlignHCenter
        || alignment == Qt::AlignRight || alignment == Qt::AlignJustify;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    // UTF-8, so that inputs reach characters beyond Latin-1 such as the bullet.
    const QString rtf = QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const QList<RtfParagraph> paragraphs = readRtf(rtf, DefaultPoints);

    require(paragraphs == readRtf(rtf, DefaultPoints), "two readings of one text differ");
    if (!rtf.contains(QLatin1Char('{')))
        require(paragraphs.isEmpty(), "text outside the document's group was read");

    // Every character of the result, and every paragraph, costs at least one
    // character of the input.
    qsizetype characters = 0;
    require(paragraphs.size() <= rtf.size(), "more paragraphs than input characters");
    for (const RtfParagraph &paragraph : paragraphs) {
        require(isAlignment(paragraph.alignment), "a paragraph has an unknown alignment");
        require(isSize(paragraph.markPoints), "a paragraph mark has a size out of range");
        for (qsizetype i = 0; i < paragraph.runs.size(); ++i) {
            const RtfRun &run = paragraph.runs.at(i);
            require(!run.text.isEmpty(), "a run without text");
            require(isSize(run.points), "a run has a size out of range");
            if (i > 0) {
                const RtfRun &previous = paragraph.runs.at(i - 1);
                require(previous.bold != run.bold || previous.points != run.points,
                        "two adjacent runs share one format");
            }
            characters += run.text.size();
        }
    }
    require(characters <= rtf.size(), "more text than input characters");

    const QString plain = rtfPlainText(paragraphs);
    require(plain.size() == characters + qMax<qsizetype>(0, paragraphs.size() - 1),
            "the plain text is not the paragraphs' text joined by line ends");
    return 0;
}
