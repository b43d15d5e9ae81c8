// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehiclefile.h"

#include "display/gaugemath.h"
#include "road/details.h"
#include "sizes/sizename.h"
#include "table/numberformat.h"

#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace Rimwise {

namespace {

// Turns a Vehicle into JSON bytes and back, and words the messages shown when opening or saving
// fails. Writing maps the fields straight to one JSON tree, with each size spelled as its name.
// Reading starts in readVehicle, which checks the bytes and the JSON syntax, then hands the root
// object to a Reader that fills a Vehicle key by key. The Reader's steps share one fault string:
// the first fault is kept, later steps may still run, and a single fault means no vehicle comes
// back. Key names and size spelling must stay in step on both sides, or a saved file will not read
// back.
const QJsonValue Null(QJsonValue::Null);

// Gives free functions and the plain Reader class a tr() in the "VehicleFile" context, the one
// saveFile() also uses. Renaming the context would detach the existing translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(VehicleFile)
};

// A number in a message, in the reader's style.
QString shown(double value)
{
    return shortestNumber(value, 6);
}

// Two absent descriptions are equal, an absent and a present one are not; otherwise the load
// index, dual load index and speed symbol decide.
bool sameService(const std::optional<ServiceDescription> &a, const std::optional<ServiceDescription> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Past the check above both are present or both absent, so testing a alone is enough before
    // dereferencing either.
    return !a || (a->loadIndex == b->loadIndex && a->dualLoadIndex == b->dualLoadIndex
                  && a->speedSymbol == b->speedSymbol);
}

bool sameCandidate(const Candidate &a, const Candidate &b)
{
    return a.size == b.size && sameService(a.service, b.service) && a.loadRange == b.loadRange;
}

// The spelling written to the file. Reader::size() parses it again, so the service description and
// load range must be part of the name or they would be lost on reopening.
QString candidateName(const Candidate &candidate, const SizeData &data)
{
    return fullSizeName(candidate.size, candidate.service, data, candidate.loadRange);
}

// An entry without text becomes null, which Reader::measured() turns back into an empty entry. The
// size is written without a service description because the entry keeps just the bare size.
QJsonValue measuredJson(const MeasuredEntry &entry, const SizeData &data)
{
    if (entry.text.isEmpty())
        return Null;
    return QJsonObject{{QStringLiteral("text"), entry.text},
                       {QStringLiteral("size"), fullSizeName(entry.measuredOn, std::nullopt, data)}};
}

// Written even when both values are 0, which are also the values Reader::wheel() assumes for
// missing keys, so an unset wheel survives the round trip.
QJsonObject wheelJson(const WheelEntry &wheel)
{
    return QJsonObject{{QStringLiteral("rim_width_in"), wheel.rimWidthIn},
                       {QStringLiteral("offset_mm"), wheel.offsetMm}};
}

// The reader: each step either fills its part or records the first fault.
class Reader
{
public:
    // Both arguments are kept as references, so the root object and the size data must outlive the
    // reader; a temporary root would dangle.
    Reader(const QJsonObject &root, const SizeData &data) : m_root(root), m_data(data) {}

    // Empty means no fault so far; readVehicle() copies it into the result's error.
    QString fault;

    bool failed() const { return !fault.isEmpty(); }

    // Keeps the first fault and drops later ones. If both the original size and the note are bad,
    // the message is about the original, which is read first.
    void fail(const QString &text)
    {
        if (fault.isEmpty())
            fault = text;
    }

    // A string of at most `longest` characters; `fallback` when absent or null.
    QString text(const QJsonObject &object, const QString &key, const QString &where, int longest)
    {
        const QJsonValue value = object.value(key);
        // An absent key and an explicit null both give an empty string without a fault, which is
        // what makes optional keys optional.
        if (value.isUndefined() || value.isNull())
            return QString();
        if (!value.isString()) {
            fail(Texts::tr("%1 is not a text").arg(where));
            return QString();
        }
        const QString result = value.toString();
        // A lone surrogate ("\ud800") could not be written back as UTF-8.
        if (!QStringView(result).isValidUtf16())
            fail(Texts::tr("%1 is not valid text").arg(where));
        else if (result.size() > longest)
            fail(Texts::tr("%1 is longer than %2 characters").arg(where).arg(longest));
        // The length is counted in UTF-16 units, so an emoji outside the basic plane counts as
        // two. A faulty text is still returned here; read() discards the whole vehicle at its end.
        return result;
    }

    // Gives the fallback when the key is absent or null, and also after recording a fault, so the
    // caller continues with a usable number. Both limits are themselves allowed.
    double number(const QJsonObject &object, const QString &key, const QString &where, double fallback, double lowest,
                  double highest)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return fallback;
        // A value of another type turns into NaN, so it cannot pass for a real 0.
        const double result = value.toDouble(std::nan(""));
        if (!value.isDouble() || !std::isfinite(result)) {
            fail(Texts::tr("%1 is not a number").arg(where));
            return fallback;
        }
        if (result < lowest || result > highest) {
            fail(Texts::tr("%1, %2, is not between %3 and %4")
                     .arg(where, shown(result), shown(lowest), shown(highest)));
            return fallback;
        }
        return result;
    }

    // Reads a size name and accepts it only if the window can also choose it. An undefined value
    // is not a string and is refused too, so callers must test first where a size is optional.
    std::optional<Candidate> size(const QJsonValue &value, const QString &where)
    {
        if (!value.isString()) {
            fail(Texts::tr("%1 is not a size name").arg(where));
            return std::nullopt;
        }
        const QString name = value.toString();
        // Refuses names above 64 * 2 = 128 characters before parsing, and leaves the name out of
        // the message, which would otherwise carry all of it.
        if (name.size() > LongestVehicleText * 2) {
            fail(Texts::tr("%1 is not a size name").arg(where));
            return std::nullopt;
        }
        const SizeNameResult result = parseSizeName(name, m_data);
        if (!canChooseSize(result, m_data)) {
            // A name can parse well and still be refused by canChooseSize(); the parser then has
            // no complaint to quote, so a reason is supplied here.
            const QString reason = result.ok() ? Texts::tr("the window cannot show it") : result.message;
            // The three values go into one arg() call, which replaces them in a single pass: a
            // "%3" inside the file's own text is not taken for a placeholder.
            fail(Texts::tr("%1, \"%2\", is not a size Rimwise can compare: %3").arg(where, name, reason));
            return std::nullopt;
        }
        return Candidate{result.size, result.service, result.loadRange};
    }

    MeasuredEntry measured(const QJsonObject &measured, const QString &key, const QString &where)
    {
        const QJsonValue value = measured.value(key);
        if (value.isUndefined() || value.isNull())
            return MeasuredEntry();
        if (!value.isObject()) {
            fail(Texts::tr("%1 is not an object with a text and a size").arg(where));
            return MeasuredEntry();
        }
        const QJsonObject object = value.toObject();
        MeasuredEntry entry;
        entry.text = text(object, QStringLiteral("text"), Texts::tr("%1's text").arg(where), LongestVehicleText);
        // Without a text there is no measurement, so a size standing beside it is not even
        // checked.
        if (entry.text.isEmpty())
            return MeasuredEntry();
        // Here the size is required: a text such as "31.4" without a size records a fault. A
        // service description in the name is accepted but dropped, as only the bare size is kept.
        if (const auto on = size(object.value(QStringLiteral("size")), Texts::tr("%1's size").arg(where)))
            entry.measuredOn = on->size;
        return entry;
    }

    WheelEntry wheel(const QJsonObject &wheels, const QString &key, const QString &where)
    {
        const QJsonValue value = wheels.value(key);
        if (value.isUndefined() || value.isNull())
            return WheelEntry();
        if (!value.isObject()) {
            fail(Texts::tr("%1 is not an object with a rim width and an offset").arg(where));
            return WheelEntry();
        }
        const QJsonObject object = value.toObject();
        WheelEntry entry;
        // A missing rim width becomes 0, which is also the lowest value allowed; the highest is 20
        // inches. The offset may be negative, from -250 to 250 mm.
        entry.rimWidthIn = number(object, QStringLiteral("rim_width_in"), Texts::tr("%1's rim width").arg(where), 0, 0,
                                  LargestRimWidthIn);
        entry.offsetMm = number(object, QStringLiteral("offset_mm"), Texts::tr("%1's offset").arg(where), 0,
                                -LargestOffsetMm, LargestOffsetMm);
        return entry;
    }

    QJsonObject object(const QString &key, const QString &where)
    {
        const QJsonValue value = m_root.value(key);
        if (value.isUndefined() || value.isNull())
            return QJsonObject();
        if (!value.isObject())
            fail(Texts::tr("%1 is not an object").arg(where));
        // For a value of the wrong type toObject() gives an empty object, so the steps that look
        // inside find nothing and add no faults of their own.
        return value.toObject();
    }

    // Checks format and version first, since no other key has a known meaning until both fit.
    // After that most steps run on past a fault, and the test at the end decides whether the
    // vehicle is returned.
    std::optional<Vehicle> read()
    {
        const QJsonValue format = m_root.value(QStringLiteral("format"));
        // toString() gives an empty string for a missing key or another type, so those cases fail
        // this same comparison.
        if (format.toString() != vehicleFileFormat()) {
            fail(Texts::tr("it is not a Rimwise vehicle file (its \"format\" is not \"%1\")")
                     .arg(vehicleFileFormat()));
            return std::nullopt;
        }
        const QJsonValue version = m_root.value(QStringLiteral("version"));
        const double number = version.toDouble(std::nan(""));
        // JSON has a single number type, so wholeness is tested by hand: 1.0 passes as 1, while
        // 1.5 fails against its floor and 0 fails the lower limit.
        if (!version.isDouble() || !std::isfinite(number) || number != std::floor(number) || number < 1) {
            fail(Texts::tr("its format version is not a whole number from 1"));
            return std::nullopt;
        }
        if (number > VehicleFileVersion) {
            fail(Texts::tr("it was written by a newer Rimwise (format version %1; this one reads version %2)")
                     .arg(shown(number), shown(VehicleFileVersion)));
            return std::nullopt;
        }

        Vehicle vehicle;
        vehicle.name = text(m_root, QStringLiteral("name"), Texts::tr("the vehicle's name"), LongestVehicleName);
        // Only a missing key is caught here. An explicit null goes on to size(), which refuses it
        // as not being a size name.
        if (!m_root.contains(QStringLiteral("original"))) {
            fail(Texts::tr("it names no original size"));
            return std::nullopt;
        }
        if (const auto original = size(m_root.value(QStringLiteral("original")), Texts::tr("the original size")))
            vehicle.original = *original;
        // Absent or null means no new side and is no fault, so it must be sorted out before size()
        // sees it.
        const QJsonValue newSide = m_root.value(QStringLiteral("new"));
        if (!newSide.isUndefined() && !newSide.isNull())
            vehicle.newSide = size(newSide, Texts::tr("the new size"));
        vehicle.ratioText = text(m_root, QStringLiteral("final_drive"), Texts::tr("the final drive"),
                                 LongestVehicleText);
        vehicle.newRatioText = text(m_root, QStringLiteral("new_final_drive"),
                                    Texts::tr("the final drive with the new tires"), LongestVehicleText);
        // The qualifier is needed because the local version number above hides the method of the
        // same name; the measured object below hides measured() likewise.
        vehicle.topGear = this->number(m_root, QStringLiteral("top_gear"), Texts::tr("the top gear"), 1.0,
                                       LowestTopGear, HighestTopGear);
        vehicle.gearsText = text(m_root, QStringLiteral("gears"), Texts::tr("the gear ratios"), LongestGearsText);
        vehicle.lowRangeText = text(m_root, QStringLiteral("low_range"), Texts::tr("the low range"),
                                    LongestVehicleText);

        const QJsonObject measured = object(QStringLiteral("measured"), Texts::tr("the measured diameters"));
        vehicle.originalMeasured = this->measured(measured, QStringLiteral("original"),
                                                  Texts::tr("the original's measured diameter"));
        vehicle.newMeasured = this->measured(measured, QStringLiteral("new"),
                                             Texts::tr("the new tire's measured diameter"));

        const QJsonObject wheels = object(QStringLiteral("wheels"), Texts::tr("the wheels"));
        const QJsonValue inUse = wheels.value(QStringLiteral("in_use"));
        if (!inUse.isUndefined() && !inUse.isNull() && !inUse.isBool())
            fail(Texts::tr("the wheels' \"in_use\" is neither true nor false"));
        // Anything but a bool counts as false; a wrong type was already recorded as a fault above.
        vehicle.wheelsInUse = inUse.toBool(false);
        vehicle.originalWheel = wheel(wheels, QStringLiteral("original"), Texts::tr("the original wheel"));
        vehicle.newWheel = wheel(wheels, QStringLiteral("new"), Texts::tr("the new wheel"));

        const QJsonValue candidates = m_root.value(QStringLiteral("candidates"));
        if (!candidates.isUndefined() && !candidates.isNull()) {
            if (!candidates.isArray()) {
                fail(Texts::tr("its candidates are not a list of sizes"));
            } else {
                const QJsonArray list = candidates.toArray();
                if (list.size() > MaxCandidates)
                    fail(Texts::tr("it has %1 candidates; at most %2 are kept").arg(list.size()).arg(MaxCandidates));
                // Stops at the first fault, including one from an earlier key or the count check
                // above, so an overlong list is not parsed at all.
                for (qsizetype i = 0; i < list.size() && !failed(); ++i) {
                    const auto candidate = size(list.at(i), Texts::tr("candidate %1").arg(i + 1));
                    // Duplicates are judged by CandidateList::add(), on the parsed size and not on
                    // the spelling. The message counts from 1, so list index 0 is candidate 1.
                    if (candidate && vehicle.candidates.add(*candidate) == CandidateList::Added::Duplicate)
                        fail(Texts::tr("candidate %1, \"%2\", is there twice")
                                 .arg(i + 1)
                                 .arg(list.at(i).toString()));
                }
            }
        }
        vehicle.note = text(m_root, QStringLiteral("note"), Texts::tr("the note"), LongestVehicleNote);
        if (failed())
            return std::nullopt;
        return vehicle;
    }

private:
    const QJsonObject &m_root;
    const SizeData &m_data;
};

} // namespace

bool operator==(const Vehicle &a, const Vehicle &b)
{
    // The new sides match when both are absent, or both are present and equal; the count of values
    // is compared first so that neither empty side is dereferenced.
    const bool sameNew = a.newSide.has_value() == b.newSide.has_value()
        && (!a.newSide || sameCandidate(*a.newSide, *b.newSide));
    // Every field of Vehicle takes part. A field added to the struct must be added here as well,
    // or a change to it would go unnoticed by this comparison.
    return a.name == b.name && sameCandidate(a.original, b.original) && sameNew && a.ratioText == b.ratioText
        && a.newRatioText == b.newRatioText && a.topGear == b.topGear && a.gearsText == b.gearsText
        && a.lowRangeText == b.lowRangeText && a.originalMeasured == b.originalMeasured
        && a.newMeasured == b.newMeasured && a.originalWheel == b.originalWheel && a.newWheel == b.newWheel
        && a.wheelsInUse == b.wheelsInUse && a.candidates == b.candidates && a.note == b.note;
}

QByteArray writeVehicle(const Vehicle &vehicle, const SizeData &data)
{
    // The file reads back the same whatever the language it was written in.
    const PlainNumbers plain;
    QJsonArray candidates;
    for (const Candidate &candidate : vehicle.candidates.items())
        candidates.append(candidateName(candidate, data));
    // QJsonObject keeps its keys sorted, so the file lists them alphabetically and not in the
    // order written here.
    QJsonObject root{
        {QStringLiteral("format"), vehicleFileFormat()},
        {QStringLiteral("version"), VehicleFileVersion},
        {QStringLiteral("name"), vehicle.name},
        {QStringLiteral("original"), candidateName(vehicle.original, data)},
        {QStringLiteral("new"), vehicle.newSide ? QJsonValue(candidateName(*vehicle.newSide, data)) : Null},
        {QStringLiteral("final_drive"), plainRatioText(vehicle.ratioText)},
        {QStringLiteral("new_final_drive"), plainRatioText(vehicle.newRatioText)},
        {QStringLiteral("top_gear"), vehicle.topGear},
        {QStringLiteral("gears"), vehicle.gearsText},
        {QStringLiteral("low_range"), vehicle.lowRangeText},
        {QStringLiteral("measured"),
         QJsonObject{{QStringLiteral("original"), measuredJson(vehicle.originalMeasured, data)},
                     {QStringLiteral("new"), measuredJson(vehicle.newMeasured, data)}}},
        {QStringLiteral("wheels"),
         QJsonObject{{QStringLiteral("in_use"), vehicle.wheelsInUse},
                     {QStringLiteral("original"), wheelJson(vehicle.originalWheel)},
                     {QStringLiteral("new"), wheelJson(vehicle.newWheel)}}},
        {QStringLiteral("candidates"), candidates},
        {QStringLiteral("note"), vehicle.note},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Tests from cheap to costly: size, emptiness, syntax, root type, then the contents. A file of
// exactly 1024 * 1024 bytes is still accepted. The result holds either a vehicle or an error, not
// both.
VehicleReading readVehicle(const QByteArray &bytes, const SizeData &data)
{
    // The callers read no more than one byte beyond the limit: the limit is told, not the bytes read.
    if (bytes.size() > LargestVehicleFile)
        return VehicleReading{std::nullopt, Texts::tr("it is larger than a vehicle file can be (at most %1 bytes)")
                                                .arg(groupedNumber(double(LargestVehicleFile)))};
    // A file cut to nothing (a failed copy, a full disk) is said to be empty.
    if (bytes.trimmed().isEmpty())
        return VehicleReading{std::nullopt, Texts::tr("it is empty")};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return VehicleReading{std::nullopt, Texts::tr("it is damaged: %1 at character %2")
                                                .arg(parseError.errorString())
                                                .arg(parseError.offset)};
    if (!document.isObject())
        return VehicleReading{std::nullopt, Texts::tr("it is not a Rimwise vehicle file")};
    // Must be a named object that lives as long as the reader, which keeps a reference to it.
    const QJsonObject root = document.object();
    Reader reader(root, data);
    VehicleReading reading;
    reading.vehicle = reader.read();
    reading.error = reader.fault;
    if (!reading.error.isEmpty())
        reading.vehicle.reset();
    return reading;
}

// The fault is a fragment without a full stop, as this sentence adds it. Passing both values in
// one arg() call keeps a "%2" in the file name from being replaced.
QString vehicleOpenMessage(const QString &fileName, const QString &fault)
{
    return Texts::tr("The vehicle file %1 cannot be opened: %2. Nothing has been changed.").arg(fileName, fault);
}

QString vehicleSaveMessage(const QString &fileName, const QString &fault)
{
    return Texts::tr("The vehicle file %1 cannot be saved: %2.").arg(fileName, fault);
}

} // namespace Rimwise
