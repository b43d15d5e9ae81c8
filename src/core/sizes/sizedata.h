// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace Rimwise {

// Section widths in millimetres by nominal width (145..395 mm, step 5) and
// series (30..85, step 5), addressed by slot: width / 5 and series / 5.
class SectionWidthSlots
{
public:
    static constexpr int FirstWidthSlot = 29;
    static constexpr int LastWidthSlot = 79;
    static constexpr int FirstSeriesSlot = 6;
    static constexpr int LastSeriesSlot = 17;

    static bool containsSlot(int widthSlot, int seriesSlot)
    {
        return widthSlot >= FirstWidthSlot && widthSlot <= LastWidthSlot
            && seriesSlot >= FirstSeriesSlot && seriesSlot <= LastSeriesSlot;
    }
    // 0 for a slot outside the table.
    qint16 at(int widthSlot, int seriesSlot) const
    {
        return containsSlot(widthSlot, seriesSlot)
            ? m_slots[widthSlot - FirstWidthSlot][seriesSlot - FirstSeriesSlot] : qint16(0);
    }
    void set(int widthSlot, int seriesSlot, qint16 value)
    {
        if (containsSlot(widthSlot, seriesSlot))
            m_slots[widthSlot - FirstWidthSlot][seriesSlot - FirstSeriesSlot] = value;
    }

private:
    qint16 m_slots[LastWidthSlot - FirstWidthSlot + 1][LastSeriesSlot - FirstSeriesSlot + 1] = {};
};

// One flotation size, as read from one line of the file's second section.
struct FlotationSize
{
    qint16 WidthMm = 0;
    qint16 DiameterMm = 0;
    qint16 RimInches = 0;
};

constexpr int FlotationSlotCount = 41;

// The metric sizes that are made: for each series and rim diameter the
// narrowest and widest nominal width that makers list. A size between them is
// taken as made; a series with no range for a rim is not made on that rim.
class MadeSizes
{
public:
    static constexpr int FirstRim = 12;
    static constexpr int LastRim = 24;

    // Whether the data carries the table; without it every size counts as made.
    bool isKnown() const { return m_known; }
    // False for a series (30..85 in fives) or rim outside the table, or a range
    // whose ends are not in order.
    bool set(int series, int rim, int narrowest, int widest)
    {
        if (!contains(series, rim) || narrowest > widest || narrowest <= 0)
            return false;
        m_ranges[index(series)][rim - FirstRim] = {qint16(narrowest), qint16(widest)};
        m_known = true;
        return true;
    }
    bool isMade(int width, int series, int rim) const
    {
        if (!m_known)
            return true;
        if (!contains(series, rim))
            return false;
        const Range &range = m_ranges[index(series)][rim - FirstRim];
        return range.narrowest > 0 && width >= range.narrowest && width <= range.widest;
    }
    // The range of a series on a rim; {0, 0} when none.
    std::pair<int, int> range(int series, int rim) const
    {
        if (!contains(series, rim))
            return {0, 0};
        const Range &r = m_ranges[index(series)][rim - FirstRim];
        return {r.narrowest, r.widest};
    }
    void clear() { *this = MadeSizes(); }

private:
    struct Range
    {
        qint16 narrowest = 0;
        qint16 widest = 0;
    };
    static bool contains(int series, int rim)
    {
        return series >= 30 && series <= 85 && series % 5 == 0 && rim >= FirstRim && rim <= LastRim;
    }
    static int index(int series) { return (series - 30) / 5; }

    Range m_ranges[12][LastRim - FirstRim + 1] = {};
    bool m_known = false;
};

// The size data file's name beside the program.
constexpr char UsualSizeDataFileName[] = "sizing.txt";

struct SizeData
{
    SectionWidthSlots SectionWidthTable;
    std::array<FlotationSize, FlotationSlotCount> FlotationSizes = {};
    // The display names, in file order: entry i belongs to FlotationSizes[i].
    QStringList FlotationNames;
    // The metric sizes makers list, from the file's optional last section.
    MadeSizes Made;
    // How the messages about sizes name the file the data came from: the usual
    // name for the sizing.txt beside the program, else the other file's path
    // (see SizeDataFile::shownName).
    QString FileName = QLatin1String(UsualSizeDataFileName);
};

enum class SizeDataFailure {
    None,
    WrongRowWidth,   // error #1: a table row does not begin with its expected width
    BadSeparator,    // error #2: the line after the table is not exactly "--"
    ReadError,       // anything else while opening or reading the file
};

struct SizeDataResult
{
    SizeDataFailure failure = SizeDataFailure::None;
    // One line naming a read error ("Input past end of file", ...); empty otherwise.
    QString description;
    // True once the table and its separator were read: from that point on the
    // main window exists, even when the flotation section then fails.
    bool tableComplete = false;
    SizeData data;

    bool ok() const { return failure == SizeDataFailure::None; }
};

// Reads the whole file content in one pass: the section-width table, the "--"
// separator and up to 41 flotation sizes ended by "--". A flotation line, trimmed
// of blanks, holds its name in columns 1-13 (rim inches in 10-11), the width in
// millimetres in 15-17 and the overall diameter in millimetres in 19-21, or in
// 19-22 when column 22 holds a digit.
//
// After the flotation section's end line may follow the made sizes, one line per
// series and rim: "series, rim, narrowest width, widest width" (numbers
// separated as in the table), ended by "--" or the end of the file. Older files
// end before it; a section that does not read as such lines is left out whole,
// so that every size counts as made, and is never a load failure.
SizeDataResult parseSizeData(const QByteArray &bytes);

// Opens and reads the file; a missing, unreadable or non-regular file is a read error.
SizeDataResult loadSizeDataFile(const QString &filePath);

// The size data file the program reads: sizing.txt in the program's folder, or
// another file chosen with --sizing FILE or RIMWISE_SIZING.
struct SizeDataFile
{
    QString folder;  // the program's folder
    QString file;    // the other file, absolute; empty for the folder's sizing.txt

    QString path() const;
    // How messages name it: "sizing.txt" for the folder's file (the program's
    // usual texts), else the other file's full path in native separators.
    QString shownName() const;
};

// The other file the program's arguments choose (--sizing FILE or --sizing=FILE,
// the last one given; arguments[0] is the program), else the value of
// RIMWISE_SIZING, given as `variable`; made absolute against the current folder.
// Empty when neither names a file.
QString chosenSizeDataFile(const QStringList &arguments, const QString &variable);

// Reads file.path(), as the other overload does; the data read is named
// file.shownName() (SizeData::FileName).
SizeDataResult loadSizeDataFile(const SizeDataFile &file);

// The message box's text and title for a failure; folder is the program's folder.
QString sizeDataMessage(const SizeDataResult &result, const QString &folder);
// The same text for a size data file of any name and place.
QString sizeDataFileMessage(const SizeDataResult &result, const QString &filePath);
// The same text for the file read, by its full path.
QString sizeDataMessage(const SizeDataResult &result, const SizeDataFile &file);
QString sizeDataTitle(const SizeDataResult &result);

} // namespace Rimwise
