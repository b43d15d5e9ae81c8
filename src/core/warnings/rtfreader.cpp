// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtfreader.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace Rimwise {

// Turns RTF source into paragraphs made of runs with one format each, and joins such paragraphs
// back into plain text. readRtf sets a Reader on the caller's string for one forward pass: read()
// hands braces to the group methods, backslashes to readControl() and other characters to text().
// Formatting lives in one current State, which opening a group saves and closing it restores, so a
// control word normally lasts until its group ends. Characters gather in the paragraph being
// built, which paragraphEnd() or finish() moves to the result.
QString RtfParagraph::text() const
{
    QString result;
    for (const RtfRun &run : runs)
        result += run.text;
    return result;
}

// Newlines go only between paragraphs: an empty list gives an empty string, and an empty paragraph
// in the middle leaves a blank line.
QString rtfPlainText(const QList<RtfParagraph> &paragraphs)
{
    QString result;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            result += QLatin1Char('\n');
        result += paragraphs.at(i).text();
    }
    // \line is held as U+2028 inside a run, so it stays distinct from a paragraph end until the
    // text is flattened here.
    result.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return result;
}

namespace {

// Numbers after control words are read up to this size and clamped; RTF itself
// never needs more than 32 bits.
constexpr qint64 ParameterLimit = 1000000000;
// The largest size \fs can set, in half-points.
constexpr int MaxHalfPoints = 3276;
// The most fallback characters \uc may ask to skip after \u.
constexpr int MaxUnicodeFallback = 16;

// Windows-1252 bytes 0x80 to 0x9F; the rest of the page is Latin-1. The five
// unassigned bytes map to the control characters of the same value, as Windows
// does.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte must be 0 to 255, which two hex digits guarantee. 0x95 takes entry 0x15 of the table,
// the bullet U+2022, while 0xE9 lies outside the table and keeps its value.
char16_t fromCp1252(int byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return Cp1252High[byte - 0x80];
    return char16_t(byte);
}

// ASCII only, unlike QChar::isLetter(), so an accented letter right after a control word ends the
// word and stays text. Capitals belong to the word too, but controlWord() compares
// case-sensitively, so \B is read whole and ignored.
bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Groups whose content is not document text.
bool isSkippedDestination(QStringView word)
{
    static constexpr std::array<QStringView, 28> Destinations = {
        u"fonttbl", u"colortbl", u"stylesheet", u"info", u"pict", u"object",
        u"header", u"headerl", u"headerr", u"headerf",
        u"footer", u"footerl", u"footerr", u"footerf",
        u"footnote", u"fldinst", u"themedata", u"colorschememapping",
        u"datastore", u"latentstyles", u"listtable", u"listoverridetable",
        u"rsidtbl", u"xmlnstbl", u"generator", u"filetbl", u"revtbl", u"nonshppict",
    };
    return std::find(Destinations.begin(), Destinations.end(), word) != Destinations.end();
}

// Keeps raw pointers into the caller's string, which must outlive it unchanged. One object serves
// one read(), since neither the position nor the result is reset.
class Reader
{
public:
    Reader(const QString &rtf, double defaultPoints)
        : m_pos(rtf.constData())
        , m_end(rtf.constData() + rtf.size())
        , m_defaultPoints(defaultPoints)
    {
        // Must happen before the first group saves the state, so that text without any \fs gets
        // the caller's size rather than State's own 12 points.
        m_state.points = defaultPoints;
    }

    QList<RtfParagraph> read()
    {
        // Stopping on the first brace makes the loop below start with openGroup(), so the depth is
        // at least 1 before any closing brace is met. Input without a brace gives an empty list.
        while (m_pos < m_end && *m_pos != QLatin1Char('{'))
            ++m_pos;
        while (m_pos < m_end) {
            const char16_t c = m_pos->unicode();
            // Step past the character before dispatching: the handlers expect m_pos on the first
            // character they have not seen.
            ++m_pos;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                if (m_depth == 0)
                    return finish();
                break;
            case '\\':
                readControl();
                break;
            default:
                // Raw line breaks only lay out the source; NUL and the other
                // control characters are not text either.
                if (c >= 0x20 || c == '\t')
                    text(c);
                break;
            }
        }
        return finish();
    }

private:
    // What a group saves and restores. Because skip is part of it, closing a skipped group turns
    // text back on without further bookkeeping.
    struct State
    {
        bool bold = false;
        double points = 12.0;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool skip = false;
        int unicodeFallback = 1;
    };

    void openGroup()
    {
        m_fallback = 0;
        if (m_saved.size() < MaxRtfGroupDepth)
            m_saved.append(m_state);
        else
            ++m_unsaved;
        ++m_depth;
    }

    void closeGroup()
    {
        // Groups that were not saved are the innermost, so they are counted off first. With 300
        // nested groups, 256 states are saved; the first 44 closing braces only lower m_unsaved
        // and the rest restore a state each.
        m_fallback = 0;
        if (m_unsaved > 0)
            --m_unsaved;
        else if (!m_saved.isEmpty())
            m_state = m_saved.takeLast();
        --m_depth;
    }

    void readControl()
    {
        if (m_pos == m_end)
            return; // a lone backslash at the end
        if (isAsciiLetter(*m_pos)) {
            readControlWord();
            return;
        }
        const char16_t symbol = m_pos->unicode();
        ++m_pos;
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            text(symbol);
            break;
        case ' ':
            text(u' ');
            break;
        case '~':
            text(0x00A0);
            break;
        case '_':
            text(0x2011);
            break;
        case '\r':
        case '\n':
            paragraphEnd();
            break;
        case '\'':
            readHexByte();
            break;
        // The group's own text is dropped, along with that of groups nested in it, which start
        // from a copy of this state.
        case '*':
            m_state.skip = true;
            break;
        default:
            break; // optional hyphen, index marks and unknown symbols
        }
    }

    void readHexByte()
    {
        // On a short or malformed pair nothing is consumed, so the characters after the quote go
        // back to read() and a brace among them still closes its group.
        if (m_end - m_pos < 2)
            return;
        const int high = hexValue(m_pos[0]);
        const int low = hexValue(m_pos[1]);
        if (high < 0 || low < 0)
            return;
        m_pos += 2;
        text(fromCp1252(high * 16 + low));
    }

    void readControlWord()
    {
        const QChar *wordStart = m_pos;
        while (m_pos < m_end && isAsciiLetter(*m_pos))
            ++m_pos;
        const QStringView word(wordStart, m_pos);

        bool negative = false;
        // The minus belongs to the number only when a digit follows; otherwise it is left in place
        // as text.
        if (m_end - m_pos >= 2 && *m_pos == QLatin1Char('-') && isAsciiDigit(m_pos[1])) {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        qint64 value = 0;
        while (m_pos < m_end && isAsciiDigit(*m_pos)) {
            hasParameter = true;
            // Testing before multiplying keeps the value under ten times the limit, well within 64
            // bits, while the remaining digits are still consumed. The clamp below then makes it
            // fit an int.
            if (value < ParameterLimit)
                value = value * 10 + (m_pos->unicode() - '0');
            ++m_pos;
        }
        value = std::min(value, ParameterLimit);
        const int parameter = int(negative ? -value : value);
        if (m_pos < m_end && *m_pos == QLatin1Char(' '))
            ++m_pos;

        controlWord(word, hasParameter, parameter);
    }

    void controlWord(QStringView word, bool hasParameter, int parameter)
    {
        if (word == u"par" || word == u"sect" || word == u"page") {
            paragraphEnd();
        } else if (word == u"b") {
            // \b and \b1 turn bold on, \b0 turns it off.
            m_state.bold = !hasParameter || parameter != 0;
        } else if (word == u"fs") {
            // Half-points become points: \fs24 gives 12 and \fs17 gives 8.5. Zero, a negative
            // number or none gives the default size.
            m_state.points = hasParameter && parameter > 0
                ? std::min(parameter, MaxHalfPoints) / 2.0
                : m_defaultPoints;
        } else if (word == u"plain") {
            m_state.bold = false;
            m_state.points = m_defaultPoints;
        } else if (word == u"pard" || word == u"ql") {
            m_state.alignment = Qt::AlignLeft;
        } else if (word == u"qc") {
            m_state.alignment = Qt::AlignHCenter;
        } else if (word == u"qr") {
            m_state.alignment = Qt::AlignRight;
        } else if (word == u"qj") {
            m_state.alignment = Qt::AlignJustify;
        } else if (word == u"line") {
            text(QChar::LineSeparator);
        } else if (word == u"tab") {
            text(u'\t');
        } else if (word == u"bullet") {
            text(0x2022);
        } else if (word == u"emdash") {
            text(0x2014);
        } else if (word == u"endash") {
            text(0x2013);
        } else if (word == u"lquote") {
            text(0x2018);
        } else if (word == u"rquote") {
            text(0x2019);
        } else if (word == u"ldblquote") {
            text(0x201C);
        } else if (word == u"rdblquote") {
            text(0x201D);
        } else if (word == u"u") {
            if (hasParameter)
                unicodeCharacter(parameter);
        } else if (word == u"uc") {
            m_state.unicodeFallback = hasParameter ? std::clamp(parameter, 0, MaxUnicodeFallback) : 1;
        } else if (word == u"bin") {
            // Binary data of the given length follows; it is never text.
            if (hasParameter && parameter > 0)
                m_pos += std::min<qint64>(parameter, m_end - m_pos);
        } else if (isSkippedDestination(word)) {
            m_state.skip = true;
        }
        // Any other word (\q1, \cb0, \rtf1, ...) changes nothing here.
    }

    // \uN: N is a signed 16-bit number in RTF; larger positive values are read
    // as code points. The fallback characters that follow are dropped.
    void unicodeCharacter(int parameter)
    {
        m_fallback = 0;
        int code = parameter;
        if (code < 0 && code >= -32768)
            code += 65536;
        // A code that is rejected here appends nothing, but its fallback is still dropped below.
        if (code > 0 && code <= 0x10FFFF && (code >= 0x20 || code == '\t')) {
            if (code > 0xFFFF) {
                const char32_t ucs4 = char32_t(code);
                appendText(QChar(QChar::highSurrogate(ucs4)));
                appendText(QChar(QChar::lowSurrogate(ucs4)));
            } else {
                appendText(QChar(char16_t(code)));
            }
        }
        m_fallback = m_state.skip ? 0 : m_state.unicodeFallback;
    }

    void text(char16_t c)
    {
        if (m_state.skip)
            return;
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        appendText(QChar(c));
    }

    void appendText(QChar c)
    {
        if (m_state.skip)
            return;
        QList<RtfRun> &runs = m_paragraph.runs;
        // Extending the last run when the format is the same keeps adjacent runs different, and
        // switching bold on and off with no text between creates no run.
        if (!runs.isEmpty() && runs.last().bold == m_state.bold && runs.last().points == m_state.points)
            runs.last().text += c;
        else
            runs.append(RtfRun{QString(c), m_state.bold, m_state.points});
        takeParagraphFormat();
    }

    // Copied after each character because finish() runs once the closing brace has restored the
    // outer state. In "{\qc Hi}" the alignment is already back to left by then, yet the paragraph
    // keeps its centring.
    void takeParagraphFormat()
    {
        m_paragraph.alignment = m_state.alignment;
        m_paragraph.markBold = m_state.bold;
        m_paragraph.markPoints = m_state.points;
    }

    // Takes the format again, since it may have changed after the last character and an empty
    // paragraph has none yet. m_state is left alone, so the next paragraph starts with the same
    // alignment and font.
    void paragraphEnd()
    {
        if (m_state.skip)
            return;
        takeParagraphFormat();
        m_paragraphs.append(m_paragraph);
        m_paragraph = RtfParagraph();
    }

    QList<RtfParagraph> finish()
    {
        // Only a paragraph with text is added here; empty ones are kept only when \par, \sect or
        // \page ended them.
        if (!m_paragraph.runs.isEmpty())
            m_paragraphs.append(m_paragraph);
        m_paragraph = RtfParagraph();
        return m_paragraphs;
    }

    // Next unread character; it never passes m_end, as each read or jump checks the distance
    // first.
    const QChar *m_pos;
    const QChar *const m_end;
    const double m_defaultPoints;
    State m_state;
    QList<State> m_saved;
    qsizetype m_unsaved = 0; // groups opened beyond MaxRtfGroupDepth
    // Counts every open group, saved or not, so the document's end is found at any nesting depth.
    qsizetype m_depth = 0;
    int m_fallback = 0;
    RtfParagraph m_paragraph;
    QList<RtfParagraph> m_paragraphs;
};

} // namespace

QList<RtfParagraph> readRtf(const QString &rtf, double defaultPoints)
{
    return Reader(rtf, defaultPoints).read();
}

} // namespace Rimwise
