// SPDX-License-Identifier: GPL-3.0-or-later
// The vehicle file: what it writes, that it reads back every field, and that a
// file with any fault is refused whole with the fault named.

#include "io/vehiclefile.h"
#include "sizes/sizename.h"
#include "table/numberformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

using namespace Rimwise;

namespace {

// Section widths for 265/70, 275/70 and 285/70 (269, 279, 290 mm), 195/60 (201),
// and 35x12.50R17LT (318 mm wide, 889 mm tall, 17-inch rim).
SizeData fixtureData()
{
    SizeData data;
    // The table is indexed by width / 5 and aspect ratio / 5, so 265/70 is at 53, 14. Widths not
    // entered here are unknown sizes: the refusal rows count on 305/70 and 200/60 being absent.
    data.SectionWidthTable.set(265 / 5, 70 / 5, 269);
    data.SectionWidthTable.set(275 / 5, 70 / 5, 279);
    data.SectionWidthTable.set(285 / 5, 70 / 5, 290);
    data.SectionWidthTable.set(195 / 5, 60 / 5, 201);
    // The size and its name belong together by position: entry 0 here goes with the first name
    // appended below.
    data.FlotationSizes[0] = {318, 889, 17};
    data.FlotationNames << QStringLiteral("35x12.50R17LT");
    return data;
}

const SizeData &data()
{
    // Built on the first call and kept until the program ends, so every test reads and writes
    // against the same tables and the reference stays valid.
    static const SizeData fixture = fixtureData();
    return fixture;
}

Candidate named(const char *name)
{
    const SizeNameResult result = parseSizeName(QString::fromLatin1(name), data());
    // A fixture name that does not read would make the tests built on it meaningless, so the run
    // is aborted with the parser's message instead of continuing with an empty size.
    if (!result.ok())
        qFatal("fixture size name does not read: %s", qPrintable(result.message));
    return Candidate{result.size, result.service, result.loadRange};
}

// A vehicle with every field away from its default.
Vehicle truck()
{
    Vehicle v;
    // The accented letters check that text outside ASCII survives the trip through the file's
    // bytes.
    v.name = QStringLiteral("Truck \u00e9t\u00e9");
    v.original = named("LT265/70R17 121/118S");
    v.newSide = named("LT285/70R17 121/118S LRE");
    v.ratioText = QStringLiteral("3.73");
    v.newRatioText = QStringLiteral("4.10");
    v.topGear = 0.71;
    // The comma after the first ratio is deliberate input: the list must come back as typed, not
    // tidied into a uniform form.
    v.gearsText = QStringLiteral("4.17, 2.34 1.52 1.14 0.87 0.69");
    v.lowRangeText = QStringLiteral("2.72");
    // A measured diameter is kept as typed, together with the size it was measured on. Both sizes
    // must already be set at this point, and the next line also needs newSide to hold a value.
    v.originalMeasured = MeasuredEntry{QStringLiteral("31.4"), v.original.size};
    v.newMeasured = MeasuredEntry{QStringLiteral("830 mm"), v.newSide->size};
    v.originalWheel = WheelEntry{7.5, 0};
    v.newWheel = WheelEntry{8, -12};
    v.wheelsInUse = true;
    // The same size as the new side but without service description or load range, so the file
    // must keep the two entries apart.
    v.candidates.add(named("LT285/70R17"));
    v.candidates.add(named("LT275/70R17 121/118S"));
    v.candidates.add(named("35x12.50R17LT TRAC"));
    // The line break has to be escaped in JSON and restored on reading.
    v.note = QStringLiteral("spare on the tailgate\nsecond line");
    return v;
}

// Puts more just before the closing brace, so it must begin with a comma: ", \"note\": 3" gives a
// complete object whose note is a number. With nothing passed, the result holds only the three
// required keys.
QByteArray minimal(const char *more = "")
{
    return QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 1, \"original\": \"LT265/70R17\"") + more
        + QByteArray("}");
}

} // namespace

class TestVehicleFile : public QObject
{
    Q_OBJECT

private slots:
    void writesNamesAndVersion()
    {
        // The bytes are read with Qt's JSON parser and not with readVehicle. Were a key renamed in
        // both writer and reader, the round trip would still pass, but files saved earlier would
        // no longer open; this test fails then.
        const QJsonObject root = QJsonDocument::fromJson(writeVehicle(truck(), data())).object();
        QCOMPARE(root.value(QStringLiteral("format")).toString(), QStringLiteral("rimwise-vehicle"));
        QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(root.value(QStringLiteral("original")).toString(), QStringLiteral("LT265/70R17 121/118S"));
        QCOMPARE(root.value(QStringLiteral("new")).toString(), QStringLiteral("LT285/70R17 121/118S LRE"));
        // Compared as a list, so the order of the candidates counts as well as their names.
        QCOMPARE(root.value(QStringLiteral("candidates")).toArray().toVariantList(),
                 QVariantList({QStringLiteral("LT285/70R17"), QStringLiteral("LT275/70R17 121/118S"),
                               QStringLiteral("35x12.50R17LT TRAC")}));
        // The top gear is stored as a JSON number, while the gear list, the low range and the
        // final drives are stored as text.
        QCOMPARE(root.value(QStringLiteral("top_gear")).toDouble(), 0.71);
        QCOMPARE(root.value(QStringLiteral("gears")).toString(), QStringLiteral("4.17, 2.34 1.52 1.14 0.87 0.69"));
        QCOMPARE(root.value(QStringLiteral("low_range")).toString(), QStringLiteral("2.72"));
        QCOMPARE(root.value(QStringLiteral("final_drive")).toString(), QStringLiteral("3.73"));
        const QJsonObject wheels = root.value(QStringLiteral("wheels")).toObject();
        QCOMPARE(wheels.value(QStringLiteral("in_use")).toBool(), true);
        QCOMPARE(wheels.value(QStringLiteral("new")).toObject().value(QStringLiteral("offset_mm")).toDouble(), -12.0);
        const QJsonObject measured = root.value(QStringLiteral("measured")).toObject();
        // The measured size is written as the bare name, without the 121/118S that the original
        // entry carries.
        QCOMPARE(measured.value(QStringLiteral("original")).toObject().value(QStringLiteral("size")).toString(),
                 QStringLiteral("LT265/70R17"));
    }

    void readsBackEveryField()
    {
        const Vehicle v = truck();
        const VehicleReading reading = readVehicle(writeVehicle(v, data()), data());
        // The vehicle may be dereferenced only after ok(), so this check has to come before the
        // next line.
        QVERIFY2(reading.ok(), qPrintable(reading.error));
        const Vehicle &back = *reading.vehicle;
        // The fields are compared one by one first so that a failure points to the field. The
        // comparison of whole vehicles at the end covers the rest.
        QCOMPARE(back.name, v.name);
        QCOMPARE(back.note, v.note);
        QVERIFY(back.original.size == v.original.size);
        QCOMPARE(back.original.service->text(), QStringLiteral("121/118S"));
        // The load range is held as the letter alone; the "LR" before it belongs to the written
        // name.
        QCOMPARE(back.newSide->loadRange, QStringLiteral("E"));
        QCOMPARE(back.topGear, 0.71);
        QCOMPARE(back.gearsText, QStringLiteral("4.17, 2.34 1.52 1.14 0.87 0.69"));
        QCOMPARE(back.lowRangeText, QStringLiteral("2.72"));
        QCOMPARE(back.newRatioText, QStringLiteral("4.10"));
        QVERIFY(back.originalMeasured == v.originalMeasured);
        QVERIFY(back.newMeasured == v.newMeasured);
        QVERIFY(back.newWheel == v.newWheel);
        QVERIFY(back.originalWheel == v.originalWheel);
        QCOMPARE(back.candidates.count(), 3);
        QVERIFY(back.candidates.items().at(2).size.isTraction());
        QVERIFY(back == v);
    }

    // Only the format, the version and the original are needed; unknown keys
    // are passed over.
    void minimalFile()
    {
        const VehicleReading reading = readVehicle(minimal(", \"colour\": \"red\""), data());
        QVERIFY2(reading.ok(), qPrintable(reading.error));
        const Vehicle &v = *reading.vehicle;
        QCOMPARE(sizeName(v.original.size, data()), QStringLiteral("LT265/70R17"));
        // A missing new side stays absent instead of becoming a copy of the original. A missing
        // top gear, in contrast, reads as 1.0.
        QVERIFY(!v.newSide);
        QCOMPARE(v.topGear, 1.0);
        QVERIFY(v.gearsText.isEmpty());
        QVERIFY(v.lowRangeText.isEmpty());
        QCOMPARE(v.candidates.count(), 0);
        QVERIFY(v.originalMeasured.text.isEmpty());
        QVERIFY(!v.wheelsInUse);
        QVERIFY(v.name.isEmpty());
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The rows give only a part of the message, chosen to tell one fault from another. Plain
        // literals will do here because Qt Test turns them into QString.
        QTest::addColumn<QString>("fault");  // part of the fault
        QTest::newRow("damaged") << QByteArray("{\"format\": \"rimwise-vehicle\", \"vers") << "it is damaged";
        QTest::newRow("empty") << QByteArray() << "it is empty";
        // White space alone is told as empty, although a JSON parser would call it an error like
        // the damaged file above.
        QTest::newRow("blank lines only") << QByteArray("\n \r\n\t") << "it is empty";
        QTest::newRow("a list") << QByteArray("[]") << "not a Rimwise vehicle file";
        // This file has no original size either, yet the format is the fault named: it is checked
        // first.
        QTest::newRow("another format") << QByteArray("{\"format\": \"x\", \"version\": 1}") << "\"format\"";
        // A higher version gets a message of its own, so the reader learns that a newer program
        // wrote the file and does not think it broken.
        QTest::newRow("newer version")
            << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 2, \"original\": \"LT265/70R17\"}")
            << "newer Rimwise (format version 2";
        QTest::newRow("version as text")
            << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": \"1\", \"original\": \"LT265/70R17\"}")
            << "format version";
        QTest::newRow("version 0")
            << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 0, \"original\": \"LT265/70R17\"}")
            << "format version";
        // The version must be a whole number: 1.5 is refused, not cut down to 1.
        QTest::newRow("version 1.5")
            << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 1.5, \"original\": \"LT265/70R17\"}")
            << "format version";
        QTest::newRow("no original") << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 1}")
                                     << "no original size";
        QTest::newRow("unknown original") << QByteArray("{\"format\": \"rimwise-vehicle\", \"version\": 1, "
                                                        "\"original\": \"200/60R15\"}")
                                          << "the original size, \"200/60R15\", is not a size Rimwise can compare";
        // The object now has the key "original" twice. Qt's parser keeps the later value, so the
        // reader sees the number 5.
        QTest::newRow("original not a name") << minimal(", \"original\": 5") << "not a size name";
        // Candidates are counted from 1 in messages, so the second entry of the list is "candidate
        // 2". One unknown size refuses the file even though the first candidate is good.
        QTest::newRow("unknown candidate") << minimal(", \"candidates\": [\"LT285/70R17\", \"LT305/70R17\"]")
                                           << "candidate 2, \"LT305/70R17\"";
        QTest::newRow("unreadable candidate") << minimal(", \"candidates\": [\"frob\"]") << "candidate 1, \"frob\"";
        // Duplicates are found by the size read, not by the spelling: "lt 285/70 r17" is the same
        // candidate as "LT285/70R17". The message still quotes the entry as it stands in the file.
        QTest::newRow("candidate twice") << minimal(", \"candidates\": [\"LT285/70R17\", \"lt 285/70 r17\"]")
                                         << "candidate 2, \"lt 285/70 r17\", is there twice";
        // None of these entries is a size name, yet the number of them is the fault reported, so
        // the count is checked before any name is read.
        QTest::newRow("nine candidates")
            << minimal(", \"candidates\": [\"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\"]")
            << "it has 9 candidates; at most 8";
        QTest::newRow("candidates not a list") << minimal(", \"candidates\": \"LT285/70R17\"") << "not a list";
        QTest::newRow("unknown new size") << minimal(", \"new\": \"LT305/70R17\"") << "the new size";
        QTest::newRow("top gear too high") << minimal(", \"top_gear\": 1.5") << "the top gear, 1.5, is not between";
        QTest::newRow("gears as a list") << minimal(", \"gears\": [4.17, 2.34]") << "the gear ratios is not a text";
        QTest::newRow("top gear as text") << minimal(", \"top_gear\": \"0.7\"") << "the top gear is not a number";
        // A wheel may be given in part: the missing offset is not the fault here, only the
        // negative width.
        QTest::newRow("negative rim width") << minimal(", \"wheels\": {\"original\": {\"rim_width_in\": -1}}")
                                            << "the original wheel's rim width";
        QTest::newRow("offset too large") << minimal(", \"wheels\": {\"new\": {\"offset_mm\": 1000}}")
                                          << "the new wheel's offset";
        QTest::newRow("in use as text") << minimal(", \"wheels\": {\"in_use\": \"yes\"}") << "\"in_use\"";
        QTest::newRow("wheels a list") << minimal(", \"wheels\": []") << "the wheels is not an object";
        QTest::newRow("measured on an unknown size")
            << minimal(", \"measured\": {\"original\": {\"text\": \"31\", \"size\": \"LT305/70R17\"}}")
            << "the original's measured diameter's size";
        QTest::newRow("note a number") << minimal(", \"note\": 3") << "the note is not a text";
        // One character over the limit of 200. The temporary QByteArray lives until the end of the
        // whole expression, so the pointer from constData() is still valid while minimal() copies
        // from it.
        QTest::newRow("name too long") << minimal(QByteArray(", \"name\": \"" + QByteArray(201, 'a') + "\"").constData())
                                       << "longer than 200 characters";
        QTest::newRow("lone surrogate") << minimal(", \"name\": \"\\ud800\"") << "not valid text";
        // The note alone fills the limit, so the text around it takes the file over. Size is
        // judged before content: the row after this one is a run of letters and no JSON, yet it is
        // told as too large and not as damaged.
        QTest::newRow("too large") << minimal(QByteArray(", \"note\": \"" + QByteArray(LargestVehicleFile, 'a') + "\"").constData())
                                   << "larger than a vehicle file can be (at most 1,048,576 bytes)";
        // The window and the command line read one byte beyond the limit.
        QTest::newRow("too large, as read") << QByteArray(LargestVehicleFile + 1, 'a')
                                            << "larger than a vehicle file can be (at most 1,048,576 bytes)";
    }

    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        const VehicleReading reading = readVehicle(bytes, data());
        QVERIFY(!reading.ok());
        // The full message is printed on failure, since a wrong fault named is as much an error
        // here as a file accepted.
        QVERIFY2(reading.error.contains(fault), qPrintable(reading.error));
    }

    // A file saved by a German reader is byte for byte the one saved by any
    // other, and reads back as the vehicle it was; only its faults are told in
    // the reader's numbers.
    void sameInEveryLanguage()
    {
        // Written before the style is changed, so it can serve as the reference for the German
        // bytes.
        const QByteArray plain = writeVehicle(truck(), data());
        setReaderNumberStyle(QLocale(QLocale::German, QLocale::Germany));
        // Runs even when a check below fails and leaves the function early, so the German style
        // does not carry over into the next test.
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        const QByteArray german = writeVehicle(truck(), data());
        QCOMPARE(german, plain);
        QVERIFY(german.contains("\"35x12.50R17LT TRAC\""));
        QVERIFY(german.contains("\"top_gear\": 0.71"));
        const VehicleReading reading = readVehicle(german, data());
        QVERIFY2(reading.ok(), qPrintable(reading.error));
        QVERIFY(*reading.vehicle == truck());
        // The same value is a JSON number with a point in the file but appears as 1,5 in the
        // message: the style affects what is shown, not what is parsed.
        const VehicleReading fault = readVehicle(minimal(", \"top_gear\": 1.5"), data());
        QCOMPARE(fault.error, QStringLiteral("the top gear, 1,5, is not between 0,5 and 1"));
    }

    // The ratios a German reader types with a decimal comma are kept with a
    // point, so the file is the one an English reader's "3.73" gives; what is
    // no number is kept as typed, and an English reader's comma is no decimal
    // point.
    void ratiosKeptWithAPoint_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("German comma") << "de_DE" << "3,73" << "3.73";
        // Only the comma is replaced; the blanks around the number are kept as typed.
        QTest::newRow("German comma, blanks around") << "de_DE" << " 4,1 " << " 4.1 ";
        // The point is taken as a decimal point here, although German uses it between thousands;
        // the text must not turn into 373.
        QTest::newRow("German point") << "de_DE" << "3.73" << "3.73";
        QTest::newRow("French comma") << "fr_FR" << "4,10" << "4.10";
        // Two commas make no number, so nothing is replaced. Changing commas blindly would have
        // given "3.7.3".
        QTest::newRow("German, no number") << "de_DE" << "3,7,3" << "3,7,3";
        QTest::newRow("German, letters") << "de_DE" << "3,73x" << "3,73x";
        QTest::newRow("English comma") << "C" << "3,73" << "3,73";
    }
    void ratiosKeptWithAPoint()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        setReaderNumberStyle(QLocale(locale));
        const auto restore = qScopeGuard([] { setReaderNumberStyle(QLocale::c()); });
        // The conversion takes place while the file is written, so the reader's style must still
        // be in force when writeVehicle is called. Both final drives get the same text because
        // each has its own key and either could miss the conversion.
        Vehicle v = truck();
        v.ratioText = typed;
        v.newRatioText = typed;
        const QJsonObject root = QJsonDocument::fromJson(writeVehicle(v, data())).object();
        QCOMPARE(root.value(QStringLiteral("final_drive")).toString(), kept);
        QCOMPARE(root.value(QStringLiteral("new_final_drive")).toString(), kept);
    }

    void messagesNameFileAndFault()
    {
        // The fault is set into the middle of a sentence. That is why the reader's errors begin in
        // lower case and have no full stop at the end.
        const QString open = vehicleOpenMessage(QStringLiteral("/tmp/truck.rimwise"), QStringLiteral("it is damaged"));
        QCOMPARE(open, QStringLiteral("The vehicle file /tmp/truck.rimwise cannot be opened: it is damaged. Nothing has "
                                      "been changed."));
        QVERIFY(vehicleSaveMessage(QStringLiteral("a.rimwise"), QStringLiteral("Permission denied"))
                    .contains(QLatin1String("a.rimwise cannot be saved: Permission denied")));
    }
};

// The GUILESS main creates a QCoreApplication but no window system connection, so the test also
// runs where there is no display.
QTEST_GUILESS_MAIN(TestVehicleFile)
#include "tst_vehiclefile.moc"
