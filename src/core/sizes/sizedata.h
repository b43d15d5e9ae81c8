#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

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

struct SizeData
{
    SectionWidthSlots SectionWidthTable;
    std::array<FlotationSize, FlotationSlotCount> FlotationSizes = {};
    // The display names, in file order: entry i belongs to FlotationSizes[i].
    QStringList FlotationNames;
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
SizeDataResult parseSizeData(const QByteArray &bytes);

// Opens and reads the file; a missing, unreadable or non-regular file is a read error.
SizeDataResult loadSizeDataFile(const QString &filePath);

// The message box's text and title for a failure; folder is the program's folder.
QString sizeDataMessage(const SizeDataResult &result, const QString &folder);
// The same text for a size data file of any name and place.
QString sizeDataFileMessage(const SizeDataResult &result, const QString &filePath);
QString sizeDataTitle(const SizeDataResult &result);

} // namespace Rimwise
