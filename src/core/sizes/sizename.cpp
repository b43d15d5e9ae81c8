// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizename.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace Rimwise {

namespace {

// The size reader's explanations and errors.
struct Texts
{
    // Gives the free functions below a static tr() in the translation context "SizeName".
    // Translations are looked up by that context, so renaming it would detach them.
    Q_DECLARE_TR_FUNCTIONS(SizeName)
};

// Shared by the message for an empty name and the one for a name with no number at its start, so
// both show the same spellings.
QString examples()
{
    return Texts::tr("195/60R15, P195/60R15, LT285/75R16, 285/75R16LT, 225/45ZR17 or 33x12.50R15LT");
}

// This text describes what readTrailingWords accepts; a word added to or taken from isMark or
// loadRangeOf may need a change here too.
QString afterTheSize()
{
    return Texts::tr("after the size come only a service description such as 91H or 112/109S, a load range (C, D, E "
                     "or F, LRE, Load Range E, 10PR), marks such as XL, SL, RF, REINF, M+S or 3PMSF, and HWY or TRAC");
}

QString comparedKinds()
{
    return Texts::tr("Rimwise compares passenger (P), light-truck (LT) and flotation (33x12.50R15LT) sizes");
}

QString quoted(QStringView text)
{
    return QLatin1Char('"') + text.toString() + QLatin1Char('"');
}

bool isBlank(QChar c)
{
    return c.isSpace();
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, and wholeNumber's subtraction of
    // '0' would turn those into wrong values.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A whole number from ASCII digits, held at the int range's end.
int wholeNumber(QStringView digits)
{
    // The running value is at most the int maximum before each multiplication, so value * 10 + 9
    // cannot overflow 64 bits. "99999999999" comes back as 2147483647, which the later range
    // checks can still turn down by value. An empty view gives 0.
    long long value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

// A forward reader over the name.
class Scanner
{
public:
    // Holds a view and copies nothing: the text must outlive the scanner and every view that
    // digits(), decimal(), word() and rest() hand out.
    explicit Scanner(QStringView text) : m_text(text) {}

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
    }
    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this is a null QChar, which equals none of the characters the reader tests for,
    // so callers may peek without asking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    qsizetype position() const { return m_pos; }
    // The rest of the name from here, for messages.
    QStringView rest() const { return m_text.mid(m_pos); }

    // The word, in any case, when the name continues with it.
    bool take(QLatin1String word)
    {
        // A mismatch leaves the position alone, which lets callers chain several take() calls with
        // ||. This tests only a prefix: what follows the word is left for the next read.
        if (!m_text.mid(m_pos).startsWith(word, Qt::CaseInsensitive))
            return false;
        m_pos += word.size();
        return true;
    }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // ASCII digits, possibly none.
    QStringView digits()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && isAsciiDigit(m_text[m_pos]))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // Digits with an optional decimal part ("12.50"); empty when no digit stands here.
    QStringView decimal()
    {
        // "12.50" is taken whole. For "16.LT" the point is consumed, no digit follows, and the
        // position steps back, giving "16" with ".LT" still to read. ".5" gives an empty view and
        // moves nothing.
        const qsizetype start = m_pos;
        if (digits().isEmpty())
            return {};
        if (peek() == QLatin1Char('.')) {
            ++m_pos;
            if (digits().isEmpty()) {
                --m_pos;  // a point with no digit after it is not part of the number
            }
        }
        return m_text.mid(start, m_pos - start);
    }

    // The next blank-separated word.
    QStringView word()
    {
        // Does not skip blanks first: called on a blank or at the end it returns an empty view, so
        // callers run skipBlanks() before it.
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isBlank(m_text[m_pos]))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

bool isTimesSign(QChar c)
{
    // Accepts the letter x in either case and the multiplication sign, as in 33×12.50R15.
    return c == QLatin1Char('x') || c == QLatin1Char('X') || c == QChar(0x00D7);
}

// The kinds of size a name may be written as; only the first three are compared.
enum class WrittenKind {
    Metric,     // 195/60R15, with or without P or LT
    Flotation,  // 33x12.50R15LT
    Trailer,    // ST225/75R15
    Spare,      // T125/70R16, a temporary spare
    Numeric,    // 7.50-16, 8.25R16
};

// The pieces of a name up to and including the rim and its LT suffix.
struct SizePart
{
    WrittenKind kind = WrittenKind::Metric;
    bool prefixP = false;
    bool prefixLT = false;
    bool suffixLT = false;
    // These three are views into the text being read and are valid only as long as it is. They
    // keep the digits as typed, so that messages can quote them.
    QStringView first;   // metric: width; flotation: diameter; numeric: the section width in inches
    QStringView second;  // metric: series; flotation: width
    QStringView rim;

    bool flotation() const { return kind == WrittenKind::Flotation; }
};

// Which sign matched is not recorded, so 225/45ZR17 and 225/45R17 read as the same size. D is
// accepted only where the caller allows it: after an ST or T prefix and in numeric sizes.
bool takeConstruction(Scanner &in, bool biasAllowed)
{
    return in.take(QLatin1String("ZR")) || in.take(QLatin1String("R")) || in.take(QLatin1Char('-'))
        || (biasAllowed && in.take(QLatin1String("D")));
}

// At the end rest() is empty and would be shown as a bare pair of quotes, so the end is named in
// words instead.
QString foundText(const Scanner &in)
{
    //: what the size reader found: the end of the name
    return in.atEnd() ? Texts::tr("the end") : quoted(in.rest());
}

// Reads the size part; an empty error when it was read.
QString readSizePart(Scanner &in, SizePart *part)
{
    // On success the reader stands just after the rim or its LT suffix, where readTrailingWords
    // goes on. On an error *part may be partly filled and should not be used.
    in.skipBlanks();
    bool prefixST = false;
    bool prefixT = false;
    // P and LT are kept in *part because they help decide the tire kind later. ST and T stay
    // local: for a size with a series they are passed on as the kind, Trailer or Spare.
    if (in.take(QLatin1String("LT")))
        part->prefixLT = true;
    else if (in.take(QLatin1String("ST")))
        prefixST = true;
    else if (in.take(QLatin1String("P")))
        part->prefixP = true;
    else if (in.take(QLatin1String("T")))
        prefixT = true;
    in.skipBlanks();
    part->first = in.decimal();
    if (part->first.isEmpty())
        return Texts::tr("expected a size such as %1").arg(examples());
    // Compared with the position after the blanks, this shows whether a blank stood after the
    // first number. In "205 55 R16" the position moves on and a digit follows, so 55 is read as
    // the series. A first number with a point is left out, since "7.50 16" is not a width and a
    // series.
    const qsizetype afterFirst = in.position();
    in.skipBlanks();
    // "205 55 R16": a blank stands for the slash between a width and a series.
    const bool seriesAfterBlank = in.position() > afterFirst && isAsciiDigit(in.peek())
        && !part->first.contains(QLatin1Char('.'));
    const QChar next = in.peek().toUpper();
    if (in.take(QLatin1Char('/')) || seriesAfterBlank) {
        if (part->first.contains(QLatin1Char('.')))
            return Texts::tr("the width of a metric size is a whole number of millimetres, not %1")
                .arg(quoted(part->first));
        part->kind = prefixST ? WrittenKind::Trailer : prefixT ? WrittenKind::Spare : WrittenKind::Metric;
        in.skipBlanks();
        // Takes digits only, not a decimal: in "195/60.5R15" the series is 60 and the construction
        // check then reports the rest from ".5R15".
        part->second = in.digits();
        if (part->second.isEmpty())
            return Texts::tr("expected the series (a whole number such as 60) after the /");
        in.skipBlanks();
        // "205/55/R16"
        if (in.take(QLatin1Char('/')))
            in.skipBlanks();
        // The construction sign is required even when blanks separate the numbers, so "205 55 16"
        // is refused here.
        if (!takeConstruction(in, prefixST || prefixT))
            return Texts::tr("expected R, ZR or - between the series and the rim diameter, found %1")
                .arg(foundText(in));
    } else if (isTimesSign(in.peek())) {
        // Takes whichever times sign was found; peek() has just shown it is there, so this cannot
        // fail.
        in.take(in.peek());
        part->kind = WrittenKind::Flotation;
        in.skipBlanks();
        part->second = in.decimal();
        if (part->second.isEmpty())
            return Texts::tr("expected the width in inches (such as 12.50) after the x");
        in.skipBlanks();
        // "35x12.50x20"
        if (!in.take(QLatin1String("R")) && !in.take(QLatin1Char('-')) && !(isTimesSign(in.peek()) && in.take(in.peek())))
            return Texts::tr("expected R or - between the width and the rim diameter of a flotation size, found %1")
                .arg(foundText(in));
    } else if ((next == QLatin1Char('R') || next == QLatin1Char('-') || next == QLatin1Char('D'))
               && (part->first.contains(QLatin1Char('.')) || part->first.size() <= 2)) {
        // 7.50-16, 8.25R16, 11R22.5: a section width in inches and no series.
        part->kind = WrittenKind::Numeric;
        // Cannot fail, as next was just seen to be R, - or D. The length test in the condition
        // separates 11R22.5, with two digits, from 195R15, whose three digits look like a metric
        // width lacking its series and lead to the error below.
        takeConstruction(in, true);
    } else {
        return Texts::tr("expected / (as in 195/60R15) or x (as in 33x12.50R15LT) after %1")
            .arg(quoted(part->first));
    }
    in.skipBlanks();
    // A decimal, because rims such as 22.5 and 16.5 exist; whether the rim is offered is decided
    // in parseSizeName.
    part->rim = in.decimal();
    if (part->rim.isEmpty())
        return Texts::tr("expected the rim diameter in inches after R, ZR or -, found %1").arg(foundText(in));
    in.skipBlanks();
    // Checked only once the rim is read, so the message can spell out the whole corrected name:
    // P33x12.50R15 is answered with 33x12.50R15LT. An LT prefix is let through for a flotation
    // size.
    if (part->flotation() && (part->prefixP || prefixST || prefixT))
        return Texts::tr("a flotation size has no P, ST or T prefix; write it as %1x%2R%3LT")
            .arg(part->first.toString(), part->second.toString(), part->rim.toString());
    // The blanks skipped above allow "285/75R16 LT" as well as "285/75R16LT". LT has to be taken
    // here because readTrailingWords does not know it as a word.
    if (in.take(QLatin1String("LT"))) {
        if (part->prefixP)
            return Texts::tr("a size cannot be both P (passenger) and LT (light truck)");
        if (prefixST || prefixT)
            return Texts::tr("a size cannot be both %1 and LT (light truck)")
                .arg(prefixST ? Texts::tr("ST (trailer)") : Texts::tr("T (temporary spare)"));
        if (part->prefixLT)
            return Texts::tr("LT stands both before and after the size; write it once");
        part->suffixLT = true;
    }
    return QString();
}

// One word after the size: a service description, when it is one. Returns an
// error for a word that looks like one but names an index or a symbol the
// tables lack; sets *matched when the word has the form of a service description.
QString readServiceDescription(QStringView word, ServiceDescription *service, bool *matched)
{
    // 91H, 112/109S, 99(Y), (99Y), (Y)
    static const QRegularExpression plain(QStringLiteral("\\A([0-9]+)(?:/([0-9]+))?([A-Za-z]|\\([Yy]\\))\\z"));
    static const QRegularExpression bracketed(QStringLiteral("\\A\\(([0-9]+)(?:/([0-9]+))?([Yy])\\)\\z"));
    static const QRegularExpression aboveY(QStringLiteral("\\A\\([Yy]\\)\\z"));
    *matched = false;
    QRegularExpressionMatch match;
    QString symbol;
    // A bare (Y) gives a speed and no load, so only speedSymbol is written. It is tested first
    // because the other two forms need digits.
    if ((match = aboveY.match(word)).hasMatch()) {
        *matched = true;
        service->speedSymbol = QStringLiteral("(Y)");
        return QString();
    }
    if ((match = bracketed.match(word)).hasMatch())
        symbol = QStringLiteral("(Y)");
    else if ((match = plain.match(word)).hasMatch())
        symbol = match.captured(3).toUpper();
    else
        return QString();
    *matched = true;
    // From here on the word has the form of a service description, so a symbol without a rating is
    // an error about that symbol, not the caller's general "unexpected" message.
    const auto rating = speedRating(symbol);
    if (!rating)
        return Texts::tr("unknown speed symbol %1 in %2; the speed symbols are L, M, N, P, Q, R, S, T, U, H, V, "
                              "W, Y and (Y)").arg(symbol, quoted(word));
    const QStringView load = match.capturedView(1);
    const QStringView dual = match.capturedView(2);
    // Both indexes are checked before *service is written, so after an error it is unchanged. The
    // dual one is skipped when empty. Digits too long for an int arrive here as the int maximum.
    for (const QStringView index : {load, dual}) {
        if (!index.isEmpty() && !loadRating(wholeNumber(index)))
            return Texts::tr("load index %1 in %2 is not in the load table (%3 to %4)")
                .arg(index.toString(), quoted(word)).arg(LowestLoadIndex).arg(HighestLoadIndex);
    }
    service->loadIndex = wholeNumber(load);
    // 0 stands for no dual index; parseSizeName and sizeNameReading both test for it.
    service->dualLoadIndex = dual.isEmpty() ? 0 : wholeNumber(dual);
    service->speedSymbol = rating->symbol;
    return QString();
}

bool isMark(QStringView word)
{
    // A mark must be the whole word, in any case. Marks are accepted and then dropped: nothing in
    // the result tells that one was typed.
    for (const char *mark : {"XL", "SL", "RF", "RFT", "ROF", "REINF", "M+S", "M/S", "M&S", "3PMSF"}) {
        if (word.compare(QLatin1String(mark), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool sameWord(QStringView word, const char *expected)
{
    return word.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// The load range a word names: "E", "LRE", "10PR". Empty when the word is none;
// *error set for a ply rating or a letter outside C to F.
QString loadRangeOf(QStringView word, QString *error)
{
    static const QRegularExpression letter(QStringLiteral("\\A(?:LR)?([C-F])\\z"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plies(QStringLiteral("\\A([0-9]+)PR\\z"), QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = letter.match(word);
    if (match.hasMatch())
        return match.captured(1).toUpper();
    match = plies.match(word);
    if (!match.hasMatch())
        return QString();
    const int rating = wholeNumber(match.capturedView(1));
    // Each step of two plies is one letter: 10PR gives 'C' + (10 - 6) / 2 = 'C' + 2, which is E.
    // 7PR and 14PR reach the error below, while a word not of this form has already returned empty
    // without one.
    if (rating >= 6 && rating <= 12 && rating % 2 == 0)
        return QString(QChar(u'C' + (rating - 6) / 2));
    *error = Texts::tr("ply rating %1: the load ranges are C (6PR), D (8PR), E (10PR) and F (12PR)")
                 .arg(quoted(word));
    return QString();
}

// The words after the size; an empty error when every one was understood.
QString readTrailingWords(Scanner &in, std::optional<ServiceDescription> *service, std::optional<Tread> *tread,
                          QString *loadRange)
{
    // The words may come in any order. Blanks are skipped in the loop header so that each continue
    // also moves to the next word, and trailing blanks do not yield an empty one.
    for (in.skipBlanks(); !in.atEnd(); in.skipBlanks()) {
        QStringView word = in.word();
        if (sameWord(word, "HWY") || sameWord(word, "TRAC")) {
            // Repeating the tread is refused even when both words agree, unlike a load range,
            // which may be repeated.
            if (tread->has_value())
                return Texts::tr("the tread is given twice; write HWY or TRAC once");
            *tread = sameWord(word, "TRAC") ? Tread::Traction : Tread::Highway;
            continue;
        }
        if (isMark(word))
            continue;
        if (sameWord(word, "EXTRA")) {
            in.skipBlanks();
            // At the end of the name word() is empty, so a lone EXTRA gets this message too. LOAD
            // is consumed here and never reaches the Load Range branch below.
            if (!sameWord(in.word(), "LOAD"))
                return Texts::tr("expected LOAD after EXTRA, as in Extra Load");
            continue;
        }
        QString error;
        QString range;
        if (sameWord(word, "LOAD")) {
            in.skipBlanks();
            // Both words are read before either is checked; if the name ends early they are empty
            // and fail the test.
            const QStringView second = in.word();
            in.skipBlanks();
            const QStringView third = in.word();
            static const QRegularExpression letter(QStringLiteral("\\A[C-F]\\z"),
                                                   QRegularExpression::CaseInsensitiveOption);
            if (!sameWord(second, "RANGE") || !letter.match(third).hasMatch())
                return Texts::tr("expected RANGE and a letter from C to F after LOAD, as in Load Range E");
            range = third.toString().toUpper();
        } else {
            range = loadRangeOf(word, &error);
            if (!error.isEmpty())
                return error;
        }
        if (!range.isEmpty()) {
            // The same range in two spellings is accepted: "LRE 10PR" names E twice. "LRE 8PR"
            // names E and D and is refused.
            if (!loadRange->isEmpty() && *loadRange != range)
                return Texts::tr("two load ranges, %1 and %2; a tire has one").arg(*loadRange, range);
            *loadRange = range;
            continue;
        }
        ServiceDescription description;
        bool matched = false;
        // Comes last, after the fixed words and load ranges; a word that is no service description
        // either is the unexpected one.
        error = readServiceDescription(word, &description, &matched);
        if (!error.isEmpty())
            return error;
        if (!matched)
            //: %2 says what may come after the size
            return Texts::tr("unexpected %1 after the size; %2").arg(quoted(word), afterTheSize());
        if (service->has_value())
            return Texts::tr("a second service description %1; a size carries one, such as 91H")
                .arg(quoted(word));
        *service = description;
    }
    return QString();
}

SizeNameResult failure(SizeNameError error, QStringView text, const QString &why)
{
    // Only the error and message are set; the size, service and load range keep their defaults.
    SizeNameResult result;
    result.error = error;
    result.message = error == SizeNameError::Syntax ? Texts::tr("%1 is not a size name: %2").arg(quoted(text), why)
                                                     : Texts::tr("%1 is not a size Rimwise knows: %2").arg(quoted(text), why);
    return result;
}

double decimalValue(QStringView text)
{
    // Conversion fails for a number too large for a double. Infinity then keeps it larger than any
    // real size instead of letting it pass as 0.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::infinity();
}

QString numberText(double value)
{
    // Drops trailing zeros, so 12.50 is shown as 12.5 and 33.0 as 33.
    return QString::number(value, 'g', 15);
}

} // namespace

std::optional<FlotationNumbers> flotationNumbers(QStringView name)
{
    // Used for both typed and listed names, so they are compared by value: 33x12.5R15 and
    // 33x12.50R15LT both give 33, 12.5 and 15. Anything but blanks after the size makes the name
    // unusable.
    Scanner in(name);
    SizePart part;
    if (!readSizePart(in, &part).isEmpty() || !part.flotation())
        return std::nullopt;
    in.skipBlanks();
    if (!in.atEnd())
        return std::nullopt;
    return FlotationNumbers{decimalValue(part.first), decimalValue(part.second), decimalValue(part.rim)};
}

int findFlotationSize(const FlotationNumbers &numbers, const SizeData &data)
{
    // The second bound keeps the result a valid index into FlotationSizes, even if there are more
    // names than slots. A listed name that does not read as a flotation size equals nothing and is
    // passed over; of equal entries the first wins.
    for (int index = 0; index < data.FlotationNames.size() && index < FlotationSlotCount; ++index) {
        if (flotationNumbers(data.FlotationNames.at(index)) == numbers)
            return index;
    }
    return -1;
}

SizeNameResult parseSizeName(QStringView text, const SizeData &data)
{
    // Messages quote this trimmed name. The views in part point into the caller's text, which must
    // stay alive during the call.
    const QStringView name = text.trimmed();
    if (name.isEmpty())
        return failure(SizeNameError::Syntax, name, Texts::tr("the name is empty; expected a size such as %1")
                                                     .arg(examples()));
    Scanner in(name);
    SizePart part;
    QString error = readSizePart(in, &part);
    std::optional<ServiceDescription> service;
    std::optional<Tread> tread;
    QString loadRange;
    if (error.isEmpty())
        error = readTrailingWords(in, &service, &tread, &loadRange);
    // Needs both halves of the name, the P prefix and the load range, so it can only be checked
    // after both were read.
    if (error.isEmpty() && part.prefixP && !loadRange.isEmpty())
        error = Texts::tr("a load range (%1) is a light-truck tire's; P marks a passenger size").arg(loadRange);
    if (!error.isEmpty())
        return failure(SizeNameError::Syntax, name, error);

    // Reached only when the whole name was understood, so a bad word after an ST size is reported
    // as a syntax error, not as a trailer tire. These kinds return with no size filled in.
    switch (part.kind) {
    case WrittenKind::Trailer:
        return failure(SizeNameError::UnknownSize, name,
                       Texts::tr("ST marks a trailer tire; %1").arg(comparedKinds()));
    case WrittenKind::Spare:
        return failure(SizeNameError::UnknownSize, name,
                       Texts::tr("T marks a temporary spare; %1").arg(comparedKinds()));
    case WrittenKind::Numeric:
        return failure(SizeNameError::UnknownSize, name,
                       Texts::tr("it is a numeric size (a section width in inches and no series); %1")
                           .arg(comparedKinds()));
    case WrittenKind::Metric:
    case WrittenKind::Flotation:
        break;
    }

    // Filled before the checks below, so a well-formed size that is not known still carries its
    // service description, load range and the numbers read.
    SizeNameResult result;
    result.service = service;
    result.loadRange = loadRange;
    result.size.tread = tread.value_or(Tread::Highway);
    if (part.flotation()) {
        result.size.kind = TireKind::Flotation;
        const FlotationNumbers numbers{decimalValue(part.first), decimalValue(part.second), decimalValue(part.rim)};
        // Stays -1 when nothing matches, and the rest of this branch only builds the explanation.
        result.size.flotationIndex = findFlotationSize(numbers, data);
        if (result.size.flotationIndex < 0) {
            QStringList sameRim;
            QList<double> rims;
            for (const QString &listed : data.FlotationNames) {
                const auto other = flotationNumbers(listed);
                if (!other)
                    continue;
                // Two lists are gathered: the names on the typed rim, and each rim once for when
                // there are none. If no listed name can be read both stay empty and the message
                // ends after the file's name.
                if (other->rim == numbers.rim)
                    sameRim << listed.trimmed();
                if (!rims.contains(other->rim))
                    rims << other->rim;
            }
            QString why = Texts::tr("no flotation size of %1 x %2 inches on a %3-inch rim is listed in %4")
                              .arg(numberText(numbers.diameter), numberText(numbers.width), numberText(numbers.rim),
                                   data.FileName);
            if (!sameRim.isEmpty()) {
                why += Texts::tr("; it lists for that rim: %1").arg(sameRim.join(QStringLiteral(", ")));
            } else if (!rims.isEmpty()) {
                // The rims were gathered in file order; sorting makes the message list them in
                // ascending order.
                std::sort(rims.begin(), rims.end());
                QStringList rimTexts;
                for (const double rim : rims)
                    rimTexts << numberText(rim);
                why += Texts::tr("; it lists none for a %1-inch rim, only for rims of %2 inches")
                           .arg(numberText(numbers.rim), rimTexts.join(QStringLiteral(", ")));
            }
            // Only the error and message are copied, because returning unknown itself would lose
            // the size already stored in result.
            const SizeNameResult unknown = failure(SizeNameError::UnknownSize, name, why);
            result.error = unknown.error;
            result.message = unknown.message;
        }
        return result;
    }

    // A load range or a dual load index marks a light-truck tire when the name has no P.
    const bool lightTruck = part.prefixLT || part.suffixLT
        || (!part.prefixP && (!loadRange.isEmpty() || (service && service->dualLoadIndex != 0)));
    // Flotation sizes have returned by now, so this concerns metric ones only. "285/75R16 LRE
    // TRAC" passes because its load range made it a light-truck size.
    if (result.size.isTraction() && !lightTruck)
        return failure(SizeNameError::Syntax, name,
                       Texts::tr("TRAC is offered for light-truck and flotation sizes only; a passenger size "
                                      "has highway tread (write LT before the size for a light-truck tire)"));
    result.size.kind = lightTruck ? TireKind::LightTruck : TireKind::Passenger;
    result.size.width = wholeNumber(part.first);
    result.size.series = wholeNumber(part.second);
    // A rim such as 16.5 is read, and is a size the window does not offer.
    const qsizetype point = part.rim.indexOf(QLatin1Char('.'));
    bool wholeRim = true;
    // Without a point mid() starts at the end and gives nothing, so the rim counts as whole.
    // "16.0" has only zeros after the point and becomes 16; "16.5" clears wholeRim and stores 0.
    for (const QChar c : part.rim.mid(point < 0 ? part.rim.size() : point + 1))
        wholeRim = wholeRim && c == QLatin1Char('0');
    result.size.rim = wholeRim ? wholeNumber(point < 0 ? part.rim : part.rim.left(point)) : 0;

    QString why;
    // The first failing test gives the reason, and the section width is looked up only for a
    // width, series and rim within their ranges. A plain number too large for int was held at its
    // maximum and fails here.
    if (!WidthRange.contains(result.size.width))
        why = Texts::tr("the width %1 mm is not offered (145 to 395 mm, ending in 5)").arg(part.first.toString());
    else if (!SeriesRange.contains(result.size.series))
        why = Texts::tr("the series %1 is not offered (30 to 85 in steps of 5)").arg(part.second.toString());
    else if (!wholeRim || !RimRange.contains(result.size.rim))
        why = Texts::tr("the rim diameter %1 inches is not offered (12 to 24)").arg(part.rim.toString());
    else if (!tireDimensions(result.size, data).isKnown())
        why = Texts::tr("%1 gives no section width for %2")
                  .arg(data.FileName, metricName(result.size.width, result.size.series, result.size.rim));
    if (!why.isEmpty()) {
        const SizeNameResult unknown = failure(SizeNameError::UnknownSize, name, why);
        result.error = unknown.error;
        result.message = unknown.message;
    }
    return result;
}

QString fullSizeName(const TireSize &size, const std::optional<ServiceDescription> &service, const SizeData &data,
                     const QString &loadRange)
{
    // The load range and tread are appended in spellings that readTrailingWords accepts, such as
    // LRE and TRAC. Highway tread is not written, since the reader assumes it when no tread is
    // given.
    QString name = sizeName(size, data);
    if (service && (service->hasLoad() || service->hasSpeed()))
        name += QLatin1Char(' ') + service->text();
    if (!loadRange.isEmpty())
        name += QStringLiteral(" LR") + loadRange;
    if (size.isTraction())
        name += QStringLiteral(" TRAC");
    return name;
}

bool canChooseSize(const SizeNameResult &result, const SizeData &data)
{
    // A name may read without error and still be a size the lists do not offer, so both tests are
    // needed.
    return result.ok() && isSelectable(result.size, data);
}

QString sizeNameReading(const SizeNameResult &result, const SizeData &data)
{
    if (!result.ok())
        return result.message;
    // The name can be empty for a size that has none, and the message then says "the size read"
    // instead.
    const QString name = sizeName(result.size, data);
    if (!isSelectable(result.size, data))
        return Texts::tr("%1 is not offered by the window's lists")
            .arg(name.isEmpty() ? Texts::tr("the size read") : name);
    QStringList parts{Texts::tr("read as %1").arg(name)};
    if (result.service && result.service->hasLoad()) {
        // The reader takes only indexes of the load table; one outside it is shown without a load.
        const ServiceDescription &service = *result.service;
        QStringList indexes;
        QStringList kilograms;
        // 0 marks an index that was not given, so a single 91 is shown without a slash.
        for (const int index : {service.loadIndex, service.dualLoadIndex}) {
            if (index == 0)
                continue;
            indexes << QString::number(index);
            if (const auto rating = loadRating(index))
                kilograms << QString::number(rating->kg);
        }
        QString load = Texts::tr("load index %1").arg(indexes.join(QLatin1Char('/')));
        // The weights are shown only when every index has one; with two indexes and one weight a
        // reader could not tell which it belongs to.
        if (kilograms.size() == indexes.size())
            load += QStringLiteral(" (%1 kg)").arg(kilograms.join(QLatin1Char('/')));
        parts << load;
    }
    if (result.service && result.service->hasSpeed())
        parts << Texts::tr("speed %1").arg(result.service->speedSymbol);
    if (!result.loadRange.isEmpty())
        parts << Texts::tr("load range %1").arg(result.loadRange);
    if (result.size.isTraction())
        parts << Texts::tr("traction tread");
    return parts.join(QStringLiteral(", "));
}

QString emptyNewSizeReading()
{
    // parseSizeName reports an empty name as an error; this text is for a new size left empty,
    // where that is a valid choice.
    return Texts::tr("nothing typed: the new side stays as it is, or follows a changed original");
}

} // namespace Rimwise
