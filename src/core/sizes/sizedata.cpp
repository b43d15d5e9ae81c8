// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizedata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace Rimwise {
namespace {

// Failure descriptions: the one line that follows the file name in the message.
const char FileNotFound[] = QT_TRANSLATE_NOOP("SizeData", "File not found");
const char CannotOpen[] = QT_TRANSLATE_NOOP("SizeData", "Permission denied or not a readable file");
const char PastEnd[] = QT_TRANSLATE_NOOP("SizeData", "Input past end of file");
const char TypeMismatch[] = QT_TRANSLATE_NOOP("SizeData", "Type mismatch: a value is not a whole number");
const char Overflow[] = QT_TRANSLATE_NOOP("SizeData", "Overflow: a value does not fit in 16 bits");
const char NoFlotationSizes[] = QT_TRANSLATE_NOOP("SizeData", "No flotation sizes are listed");

struct Failure
{
    SizeDataFailure kind;
    const char *description;
};

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whole number with an optional sign and blanks around it; nullptr on success.
const char *parseWholeNumber(QByteArrayView text, qint16 *value)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return TypeMismatch;
    bool negative = false;
    if (text[begin] == '+' || text[begin] == '-') {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end)
        return TypeMismatch;
    long long magnitude = 0;
    bool overflow = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char c = text[i];
        if (!isDigit(c))
            return TypeMismatch;
        if (!overflow) {
            magnitude = magnitude * 10 + (c - '0');
            overflow = magnitude > 32768;
        }
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (overflow || signedValue < std::numeric_limits<qint16>::min()
        || signedValue > std::numeric_limits<qint16>::max())
        return Overflow;
    *value = static_cast<qint16>(signedValue);
    return nullptr;
}

// A forward-only reader over the file's bytes: a stream of whole numbers for the
// table, then whole lines (ended by CR LF, LF or CR).
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_data(bytes) {}

    bool atEnd() const { return m_pos >= m_data.size(); }

    // The next number of the table; commas, blanks, tabs and line ends separate
    // numbers, and several of them in a row count as one separator.
    const char *readNumber(qint16 *value)
    {
        while (!atEnd() && (isBlank(peek()) || isLineEnd(peek()) || peek() == ','))
            ++m_pos;
        if (atEnd())
            return PastEnd;
        const qsizetype start = m_pos;
        while (!atEnd() && !isBlank(peek()) && !isLineEnd(peek()) && peek() != ',')
            ++m_pos;
        const char *error = parseWholeNumber(QByteArrayView(m_data).sliced(start, m_pos - start), value);
        // Like a delimited read, the separator after the number is consumed with
        // it, up to and including the end of its line.
        while (!atEnd() && (isBlank(peek()) || peek() == ','))
            ++m_pos;
        skipLineEnd();
        return error;
    }

    // The rest of the current line, without its end; false at the end of the file.
    bool readLine(QByteArrayView *line)
    {
        if (atEnd())
            return false;
        const qsizetype start = m_pos;
        while (!atEnd() && !isLineEnd(peek()))
            ++m_pos;
        *line = QByteArrayView(m_data).sliced(start, m_pos - start);
        skipLineEnd();
        return true;
    }

private:
    char peek() const { return m_data[m_pos]; }
    void skipLineEnd()
    {
        if (!atEnd() && peek() == '\r')
            ++m_pos;
        if (!atEnd() && peek() == '\n')
            ++m_pos;
    }

    const QByteArray &m_data;
    qsizetype m_pos = 0;
};

QByteArrayView trimBlanks(QByteArrayView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

// Columns counted from 1; the part of the field that the line holds.
QByteArrayView column(QByteArrayView line, qsizetype first, qsizetype count)
{
    if (line.size() < first)
        return {};
    return line.sliced(first - 1, qMin(count, line.size() - (first - 1)));
}

// One line of the made-sizes section: four whole numbers separated by commas
// and blanks; false for anything else.
bool readMadeLine(QByteArrayView line, qint16 numbers[4])
{
    int count = 0;
    qsizetype pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (isBlank(line[pos]) || line[pos] == ','))
            ++pos;
        if (pos == line.size())
            break;
        const qsizetype start = pos;
        while (pos < line.size() && !isBlank(line[pos]) && line[pos] != ',')
            ++pos;
        if (count == 4 || parseWholeNumber(line.sliced(start, pos - start), &numbers[count]))
            return false;
        ++count;
    }
    return count == 4;
}

// The optional made-sizes section, up to "--" or the end.
MadeSizes readMadeSizes(Reader &reader)
{
    MadeSizes made;
    QByteArrayView line;
    while (reader.readLine(&line)) {
        line = trimBlanks(line);
        if (line == QByteArrayView("--"))
            return made;
        qint16 n[4] = {};
        if (!readMadeLine(line, n) || !made.set(n[0], n[1], n[2], n[3]))
            return MadeSizes();
    }
    return made;
}

SizeDataResult fail(SizeDataResult result, SizeDataFailure kind, const char *description)
{
    result.failure = kind;
    result.description = QCoreApplication::translate("SizeData", description);
    return result;
}

} // namespace

SizeDataResult parseSizeData(const QByteArray &bytes)
{
    SizeDataResult result;
    Reader reader(bytes);

    static const int seriesSlotsInFileOrder[12] = {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6};
    for (int width = 145; width <= 395; width += 10) {
        qint16 rowWidth = 0;
        if (const char *error = reader.readNumber(&rowWidth))
            return fail(result, SizeDataFailure::ReadError, error);
        if (rowWidth != width)
            return fail(result, SizeDataFailure::WrongRowWidth, "");
        for (int seriesSlot : seriesSlotsInFileOrder) {
            qint16 value = 0;
            if (const char *error = reader.readNumber(&value))
                return fail(result, SizeDataFailure::ReadError, error);
            result.data.SectionWidthTable.set(width / 5, seriesSlot, value);
        }
    }

    QByteArrayView line;
    if (!reader.readLine(&line))
        return fail(result, SizeDataFailure::ReadError, PastEnd);
    if (line != QByteArrayView("--"))
        return fail(result, SizeDataFailure::BadSeparator, "");
    result.tableComplete = true;

    int count = 0;
    bool ended = false;
    while (count < FlotationSlotCount) {
        if (!reader.readLine(&line))
            return fail(result, SizeDataFailure::ReadError, PastEnd);
        line = trimBlanks(line);
        if (line == QByteArrayView("--")) {
            ended = true;
            break;
        }
        FlotationSize size;
        if (const char *error = parseWholeNumber(column(line, 10, 2), &size.RimInches))
            return fail(result, SizeDataFailure::ReadError, error);
        if (const char *error = parseWholeNumber(column(line, 15, 3), &size.WidthMm))
            return fail(result, SizeDataFailure::ReadError, error);
        // The diameter takes columns 19-21; a digit in column 22 widens it to
        // 19-22 for tires of 40 inches (1016 mm) and more. Files that keep column
        // 22 blank, as every older file does, read exactly as before.
        const qsizetype diameterColumns = line.size() >= 22 && isDigit(line[21]) ? 4 : 3;
        if (const char *error = parseWholeNumber(column(line, 19, diameterColumns), &size.DiameterMm))
            return fail(result, SizeDataFailure::ReadError, error);
        result.data.FlotationNames.append(QString::fromUtf8(line.first(qMin<qsizetype>(13, line.size()))));
        result.data.FlotationSizes[count] = size;
        ++count;
    }
    if (count == 0)
        return fail(result, SizeDataFailure::ReadError, NoFlotationSizes);
    // A full list is read without its end line; the made sizes follow that line.
    if (!ended && reader.readLine(&line) && trimBlanks(line) == QByteArrayView("--"))
        ended = true;
    if (ended)
        result.data.Made = readMadeSizes(reader);
    return result;
}

SizeDataResult loadSizeDataFile(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return fail({}, SizeDataFailure::ReadError, FileNotFound);
    QFile file(filePath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return fail({}, SizeDataFailure::ReadError, CannotOpen);
    return parseSizeData(file.readAll());
}

QString SizeDataFile::path() const
{
    return file.isEmpty() ? folder + QLatin1Char('/') + QLatin1String(UsualSizeDataFileName) : file;
}

QString SizeDataFile::shownName() const
{
    return file.isEmpty() ? QString(QLatin1String(UsualSizeDataFileName)) : QDir::toNativeSeparators(file);
}

QString chosenSizeDataFile(const QStringList &arguments, const QString &variable)
{
    QString file = variable;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--sizing") && i + 1 < arguments.size())
            file = arguments.at(++i);
        else if (arguments.at(i).startsWith(QLatin1String("--sizing=")))
            file = arguments.at(i).mid(9);
    }
    return file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
}

SizeDataResult loadSizeDataFile(const SizeDataFile &file)
{
    SizeDataResult result = loadSizeDataFile(file.path());
    result.data.FileName = file.shownName();
    return result;
}

QString sizeDataMessage(const SizeDataResult &result, const QString &folder)
{
    return sizeDataMessage(result, SizeDataFile{folder, QString()});
}

QString sizeDataMessage(const SizeDataResult &result, const SizeDataFile &file)
{
    return sizeDataFileMessage(result, file.path());
}

QString sizeDataFileMessage(const SizeDataResult &result, const QString &filePath)
{
    const QString file = QDir::toNativeSeparators(filePath);
    switch (result.failure) {
    case SizeDataFailure::None:
        return {};
    case SizeDataFailure::WrongRowWidth:
        return QCoreApplication::translate("SizeData", "%1 file is corrupt - Error #1").arg(file);
    case SizeDataFailure::BadSeparator:
        return QCoreApplication::translate("SizeData", "%1 file is corrupt - Error #2").arg(file);
    case SizeDataFailure::ReadError:
        break;
    }
    return QCoreApplication::translate("SizeData", "An error has occured reading file %1:\r%2").arg(file, result.description);
}

QString sizeDataTitle(const SizeDataResult &result)
{
    switch (result.failure) {
    case SizeDataFailure::WrongRowWidth:
    case SizeDataFailure::BadSeparator:
        return QStringLiteral("LoadSizeData");
    case SizeDataFailure::ReadError:
        //: the title of the message box that says the size data cannot be read
        return QCoreApplication::translate("SizeData", "File Read Error");
    case SizeDataFailure::None:
        break;
    }
    return {};
}

} // namespace Rimwise
