// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pseudo-translation: every text lengthened by about a third, as German
// lengthens English, with accented letters so a clipped accent shows, and with
// everything the program reads in a text kept as it is: placeholders (%1,
// %L2), RTF control words, groups and escapes, HTML tags and entities, the
// accelerator ('&' before a letter), numbers, blanks and line breaks.

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace Rimwise::Pseudo {

// The text of the element a catalogue's reader is in, to its end: characters,
// and the <byte value="x0d"/> elements lupdate writes for control characters.
inline QString elementText(QXmlStreamReader &xml)
{
    QString text;
    const QString name = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
            if (ok)
                text += QChar(char16_t(code));
        } else if (xml.isEndElement() && xml.name() == name) {
            break;
        }
    }
    return text;
}

inline QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aeiouyAEIOUYcnsz");
    static const QString marked = QStringLiteral("\u00e4\u00e9\u00ee\u00f6\u00fc\u00ff\u00c4\u00c9\u00ce\u00d6\u00dc"
                                                 "\u0178\u00e7\u00f1\u0161\u017e");
    const qsizetype i = plain.indexOf(c);
    return i < 0 ? c : marked.at(i);
}

// One word lengthened: its letters accented and a third of them again after it
// ("Diameter" -> "Dîämétérdîä"). Words of three letters or fewer (units and
// abbreviations: mph, rpm, mm, in, R) stay as they are, so longer words take
// a little more (factor + 0.05) for the text to grow by about the factor.
inline QString lengthenedWord(const QString &word, bool accents, double factor)
{
    if (word.size() <= 3)
        return word;
    factor += 0.05;
    QString out;
    for (QChar c : word)
        out += accents ? accented(c) : c;
    const int extra = qMax(1, int(word.size() * (factor - 1.0) + 0.5));
    for (int i = 0; i < extra; ++i) {
        const QChar c = word.at(i % word.size()).toLower();
        out += accents ? accented(c) : c;
    }
    return out;
}

// The text pseudo-translated, each word lengthened by `factor` (1.35: a third
// more). RTF texts (those with a control word) keep plain ASCII letters, so
// they need no escapes.
inline QString pseudoTranslated(const QString &source, double factor = 1.35)
{
    // What is kept as it is, in the order tried.
    static const QRegularExpression kept(QStringLiteral(
        "%L?\\d{1,2}"                 // placeholder
        "|\\\\[a-z]+-?\\d* ?"         // RTF control word and its delimiting blank
        "|\\\\'[0-9a-fA-F]{2}"        // RTF hex escape
        "|\\\\."                      // RTF control symbol (\\ \{ \} \~ ...)
        "|[{}]"                       // RTF group
        "|</?[A-Za-z][^<>]*>"         // HTML tag
        "|&#?\\w+;"                   // HTML entity
        "|&&"                         // an ampersand shown
        "|\\d+(?:[.,]\\d+)*"          // a number
        "|https?://\\S+"));           // an address
    static const QRegularExpression rtfWord(QStringLiteral("\\\\[a-z]+"));
    const bool accents = !source.contains(rtfWord);
    QString out;
    qsizetype at = 0;
    auto lengthenRun = [&](const QString &run) {
        // Words are runs of letters; everything else (blanks, punctuation, '&'
        // of an accelerator) stays.
        QString word;
        for (QChar c : run) {
            if (c.isLetter()) {
                word += c;
                continue;
            }
            if (!word.isEmpty())
                out += lengthenedWord(word, accents, factor);
            word.clear();
            out += c;
        }
        if (!word.isEmpty())
            out += lengthenedWord(word, accents, factor);
    };
    for (auto it = kept.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        lengthenRun(source.mid(at, match.capturedStart() - at));
        out += match.captured();
        at = match.capturedEnd();
    }
    lengthenRun(source.mid(at));
    return out;
}

} // namespace Rimwise::Pseudo
