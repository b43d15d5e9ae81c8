// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/picturegeometry.h"
#include "table/numberformat.h"

#include <QtTest>

using namespace Rimwise;

namespace {

// Fills the record by member name from four lengths in millimetres, in the order outer diameter,
// rim, section width, tread. A section width of 0 makes computeWheelImages treat the panel's tire
// as unknown, even when the diameter is given; unknownNewPanelStillGetsWidthLeft relies on that.
TireDimensions tire(float diameter, float rim, float width, float tread)
{
    TireDimensions t;
    t.Diameter = diameter;
    t.RimDiameter = rim;
    t.SectionWidth = width;
    t.TreadWidth = tread;
    return t;
}

// 195/60R15, the start-up size.
TireDimensions startSize()
{
    // 381 mm of rim plus two sidewalls of 195 x 0.60 = 117 mm make 615 mm; the tread is 0.9 x 201
    // = 180.9 mm.
    return tire(615, 381, 201, 180.9f);
}

// The two panels as the window lays them out, before the first update.
WheelImagesInput laidOut(const TireDimensions &oldTire, const TireDimensions &newTire)
{
    WheelImagesInput in;
    in.oldPanel.dimensions = oldTire;
    // Rectangles are left, top, width, height in twips. The middle of the wheel picture fixes the
    // panel's centre: 7995 + 1095 / 2 = 8542.5 across and 1965 + 547.5 = 2512.5 down.
    in.oldPanel.wheel = { 7995, 1965, 1095, 1095 };
    in.oldPanel.tire = { 9660, 2730, 1035, 975 };
    in.oldPanel.width = { 11070, 585, 1005, 2880 };
    in.oldPanel.tread = { 12150, 2520, 435, 1965 };
    in.newPanel.dimensions = newTire;
    // Same column as the original's wheel, but 6825 + 547.5 = 7372.5 down.
    in.newPanel.wheel = { 7995, 6825, 1095, 1095 };
    in.newPanel.tire = { 9480, 6990, 1035, 975 };
    in.newPanel.width = { 11025, 5730, 1155, 3240 };
    in.newPanel.tread = { 10320, 7440, 555, 1905 };
    return in;
}

// The next update's input: the rectangles and centres the previous one left.
WheelImagesInput following(const WheelImagesResult &r, const TireDimensions &oldTire,
                           const TireDimensions &newTire)
{
    WheelImagesInput in;
    // The braces fill the members by position, so a change to their order in the panel's struct
    // must be followed here. Flotation is false whatever the size, and the units stay at their
    // default.
    in.oldPanel = { oldTire, false, r.oldPanel.wheel, r.oldPanel.tire, r.oldPanel.width, r.oldPanel.tread };
    in.newPanel = { newTire, false, r.newPanel.wheel, r.newPanel.tire, r.newPanel.width, r.newPanel.tread };
    // The centres count when the original tire is unknown, for then they are taken as they stand.
    // With a known original they are worked out anew from the wheel rectangles above.
    in.oldCenterX = r.oldCenterX;
    in.oldCenterY = r.oldCenterY;
    in.newCenterX = r.newCenterX;
    in.newCenterY = r.newCenterY;
    return in;
}

// The default tolerance is half of the last digit in figures written to two decimals, such as
// 3415.22. A NaN fails the check, since every comparison with it is false.
bool near(double actual, double expected, double tolerance = 0.005)
{
    return qAbs(actual - expected) <= tolerance;
}

} // namespace

// Each slot builds an input with laidOut() or following(), runs computeWheelImages() once or in a
// chain, and checks the result against figures worked out by hand. Qt Test calls a slot once for
// each row of the slot of the same name ending in _data, if there is one. The tests share no
// members; the one thing that could leak between them is the number style set in
// captionsInTheReadersStyle.
class TestPictureGeometry : public QObject
{
    Q_OBJECT
private slots:
    void startUpSizeOnSmallPaper();
    void paperChoice_data();
    void paperChoice();
    void fullHeightTireIsNotClamped_data();
    void fullHeightTireIsNotClamped();
    void largeTireIsClamped();
    void captionTurnsBlackAgainBelowCapacity();
    void flotationPanel_data();
    void flotationPanel();
    void unknownOriginalKeepsPreviousPlaces();
    void unknownNewPanelStillGetsWidthLeft();
    void treadAsWideAsSection();
    void centresStayPutAcrossUpdates();
    void sixteenBitArithmeticSaturates();
    void captionsRoundToTwoDecimals_data();
    void captionsRoundToTwoDecimals();
    void captionsInMillimetres();
    void captionsInTheReadersStyle();
};

// Follows one size through the whole calculation: paper, scale, centres, then each picture's place
// from its centre and rounded half size. The other tests reuse the figures established here.
void TestPictureGeometry::startUpSizeOnSmallPaper()
{
    const WheelImagesResult r = computeWheelImages(laidOut(startSize(), startSize()));

    QCOMPARE(r.gridScale, 28.0f);
    QVERIFY(!r.paper34);
    // Twips per millimetre on the small paper: 153.95 / 28 = 5.498214.
    QVERIFY(near(r.pictureScale, 5.498214, 1e-6));
    // The layout's wheels are centred on half twips: ties go to the even centre.
    QCOMPARE(r.oldCenterX, qint16(8542));
    QCOMPARE(r.oldCenterY, qint16(2512));
    QCOMPARE(r.newCenterX, qint16(8542));
    QCOMPARE(r.newCenterY, qint16(7372));

    const PanelOutput &o = r.oldPanel;
    QVERIFY(o.picturesVisible);
    QVERIFY(o.treadVisible);
    QVERIFY(!o.clamped);
    // 615 mm x 5.498214 x 1.01 = 3415.22 twips.
    QVERIFY2(near(o.tire.width, 3415.22), qPrintable(QString::number(o.tire.width)));
    QCOMPARE(o.tire.height, o.tire.width);
    // Half of 3415.22 is 1707.6, rounded to 1708 before it is taken from the centre: 8542 - 1708 =
    // 6834, and 2512 - 1708 = 804 for the top.
    QCOMPARE(o.tire.left, 6834.0);
    QCOMPARE(o.tire.top, 804.0);
    // 2234.47 / 5.498214 = 406.4 mm, so the wheel is drawn 25.4 mm larger than its 381 mm rim.
    // Half of it rounds to 1117, and 8542 - 1117 = 7425.
    QVERIFY2(near(o.wheel.width, 2234.47), qPrintable(QString::number(o.wheel.width)));
    QCOMPARE(o.wheel.height, o.wheel.width);
    QCOMPARE(o.wheel.left, 7425.0);
    QCOMPARE(o.wheel.top, 1395.0);
    // 10796 = 8542 + 1955 + 299, where 1955 is half of 711.2 mm x 5.498214 = 3910.3 twips. It
    // comes from the paper's full height, not from the 615 mm tire drawn, so the front view does
    // not move when the size changes.
    QCOMPARE(o.width.left, 10796.0);
    QCOMPARE(o.width.top, 804.0);
    QCOMPARE(o.width.height, o.tire.height);
    QVERIFY(near(o.width.width, 201 * 5.498214, 0.001));
    // The tread band is centred under the front view and keeps its Top and Height.
    QVERIFY(near(o.tread.width, 180.9 * 5.498214, 0.001));
    QVERIFY(near(o.tread.left + o.tread.width / 2, o.width.left + o.width.width / 2, 0.001));
    QCOMPARE(o.tread.top, 2520.0);
    QCOMPARE(o.tread.height, 1965.0);

    QCOMPARE(o.diameterCaption, QStringLiteral("24.21\" Diameter"));
    QCOMPARE(o.diameterColour, CaptionBlack);
    QCOMPARE(o.widthCaption, QStringLiteral("7.91\" Crossection "));
    QCOMPARE(o.treadCaption, QStringLiteral("7.12\" Tread"));

    const PanelOutput &n = r.newPanel;
    QVERIFY(n.picturesVisible);
    QCOMPARE(n.tire.left, 6834.0);
    QCOMPARE(n.tire.top, 7372.0 - 1708);
    QCOMPARE(n.wheel.top, 7372.0 - 1117);
    QCOMPARE(n.width.left, 10796.0);
    QCOMPARE(n.width.top, n.tire.top);
    QCOMPARE(n.tread.top, 7440.0);
    QCOMPARE(n.tread.height, 1905.0);
    // Only the original panel's width caption has the trailing blank.
    QCOMPARE(n.widthCaption, QStringLiteral("7.91\" Crossection"));
    QCOMPARE(n.treadCaption, QStringLiteral("7.12\" Tread"));
}

// Each limit is tried on both panels, at the limit and just above it: the large paper needs a
// diameter over 711.2 mm or a width over 300 mm, and one panel is enough.
void TestPictureGeometry::paperChoice_data()
{
    QTest::addColumn<TireDimensions>("oldTire");
    QTest::addColumn<TireDimensions>("newTire");
    QTest::addColumn<bool>("large");

    const TireDimensions small = startSize();
    QTest::newRow("both small") << small << small << false;
    // As a float, 711.2 is held as about 711.20001. Compared with the double 711.2 it would count
    // as larger and turn this row to the large paper, so the limit has to be a float as well.
    QTest::newRow("new diameter exactly 711.2") << small << tire(711.2f, 406.4f, 250, 225) << false;
    QTest::newRow("new diameter 711.3") << small << tire(711.3f, 406.4f, 250, 225) << true;
    QTest::newRow("old diameter 711.3") << tire(711.3f, 406.4f, 250, 225) << small << true;
    QTest::newRow("new width exactly 300") << small << tire(700, 406.4f, 300, 270) << false;
    QTest::newRow("old width exactly 300") << tire(700, 406.4f, 300, 270) << small << false;
    QTest::newRow("new width 300.5") << small << tire(700, 406.4f, 300.5f, 270) << true;
    QTest::newRow("old width 300.5") << tire(700, 406.4f, 300.5f, 270) << small << true;
    // The new tire alone can call for the large paper; an unknown original does not hold it back.
    QTest::newRow("unknown old, large new") << TireDimensions() << tire(800, 406.4f, 320, 320) << true;
}

void TestPictureGeometry::paperChoice()
{
    QFETCH(TireDimensions, oldTire);
    QFETCH(TireDimensions, newTire);
    QFETCH(bool, large);

    const WheelImagesResult r = computeWheelImages(laidOut(oldTire, newTire));
    QCOMPARE(r.paper34, large);
    QCOMPARE(r.gridScale, large ? 34.0f : 28.0f);
    QVERIFY(near(r.pictureScale, large ? 4.527941 : 5.498214, 1e-6));

    // The same paper for both panels: a small tire is drawn smaller on the large paper.
    if (large && oldTire.SectionWidth > 0 && oldTire.Diameter == 615.0f) {
        // 615 mm x 4.527941 twips per mm (153.95 / 34) x 1.01 = 2812.5307 twips.
        QVERIFY(near(r.oldPanel.tire.width, 2812.5307, 1e-3));
        // On the small paper the same tire is 3415 twips wide.
        QVERIFY(r.oldPanel.tire.width < 3000);
    }
    // On either paper the front view starts 299 twips right of the side view's square.
    if (oldTire.SectionWidth > 0) {
        // An unknown original is left out, because the front views then keep the left edge they
        // came in with.
        QCOMPARE(r.oldPanel.width.left, 10796.0);
        QCOMPARE(r.newPanel.width.left, 10796.0);
    }
}

void TestPictureGeometry::fullHeightTireIsNotClamped_data()
{
    QTest::addColumn<float>("diameter");
    QTest::addColumn<bool>("large");
    QTest::newRow("711.2 on the 28-inch paper") << 711.2f << false;
    QTest::newRow("863.6 on the 34-inch paper") << 863.6f << true;
}

void TestPictureGeometry::fullHeightTireIsNotClamped()
{
    QFETCH(float, diameter);
    QFETCH(bool, large);

    const WheelImagesResult r = computeWheelImages(laidOut(startSize(), tire(diameter, 406.4f, 280, 250)));
    QCOMPARE(r.paper34, large);
    QVERIFY(!r.newPanel.clamped);
    QVERIFY2(near(r.newPanel.tire.width, 3949.43), qPrintable(QString::number(r.newPanel.tire.width)));
    QCOMPARE(r.newPanel.diameterColour, CaptionBlack);
}

// 900 mm would need 900 x 4.527941 x 1.01 = 4115.9 twips, more than the 3949.43 there is room for.
void TestPictureGeometry::largeTireIsClamped()
{
    const WheelImagesResult r = computeWheelImages(laidOut(startSize(), tire(900, 431.8f, 290, 261)));

    QVERIFY(r.paper34);
    QVERIFY(r.newPanel.clamped);
    QVERIFY(near(r.newPanel.tire.width, 3949.43));
    QCOMPARE(r.newPanel.tire.height, r.newPanel.tire.width);
    // Clamped square, still centred: h = 1975.
    QCOMPARE(r.newPanel.tire.left, 8542.0 - 1975);
    QCOMPARE(r.newPanel.tire.top, 7372.0 - 1975);
    // The caption gives the true diameter, in dark red; the other panel stays black.
    QCOMPARE(r.newPanel.diameterCaption, QStringLiteral("35.43\" Diameter"));
    QCOMPARE(r.newPanel.diameterColour, CaptionClampedRed);
    QCOMPARE(r.newPanel.diameterColour, 0xffc00000u);
    QVERIFY(!r.oldPanel.clamped);
    QCOMPARE(r.oldPanel.diameterColour, CaptionBlack);
}

// Clamping must not stick: the second update starts from the rectangles of a clamped one, and a
// tire that fits must come out unclamped and black again.
void TestPictureGeometry::captionTurnsBlackAgainBelowCapacity()
{
    const WheelImagesResult clamped = computeWheelImages(laidOut(tire(900, 431.8f, 290, 261), startSize()));
    QCOMPARE(clamped.oldPanel.diameterColour, CaptionClampedRed);

    const TireDimensions smaller = tire(860, 431.8f, 290, 261);
    const WheelImagesResult r = computeWheelImages(following(clamped, smaller, startSize()));
    QVERIFY(r.paper34);
    QVERIFY(!r.oldPanel.clamped);
    QCOMPARE(r.oldPanel.diameterColour, CaptionBlack);
    // 860 x 4.527941 x 1.01 = 3933 twips, clearly under the limit.
    QVERIFY(r.oldPanel.tire.width < 3949.43 - 1);
}

void TestPictureGeometry::flotationPanel_data()
{
    QTest::addColumn<bool>("onOriginal");
    QTest::newRow("original panel") << true;
    QTest::newRow("new panel") << false;
}

// A flotation panel shows no tread picture or caption. The flag belongs to one panel, so the test
// sets it on either side and checks that the other still shows its tread.
void TestPictureGeometry::flotationPanel()
{
    QFETCH(bool, onOriginal);

    // 31x10.50R15: 787 mm, 267 mm wide, tread as wide as the section.
    const TireDimensions flotation = tire(787, 381, 267, 267);
    WheelImagesInput in = onOriginal ? laidOut(flotation, startSize()) : laidOut(startSize(), flotation);
    (onOriginal ? in.oldPanel : in.newPanel).flotation = true;
    const WheelImagesResult r = computeWheelImages(in);
    const PanelOutput &p = onOriginal ? r.oldPanel : r.newPanel;
    const PanelOutput &other = onOriginal ? r.newPanel : r.oldPanel;

    QVERIFY(r.paper34);
    QVERIFY(p.picturesVisible);
    QVERIFY(!p.treadVisible);
    QCOMPARE(p.treadCaption, QString());
    // No trailing blank here, not even on the original panel, unlike its metric caption in inches.
    QCOMPARE(p.widthCaption, QStringLiteral("10.51\" Crossection"));
    QCOMPARE(p.diameterCaption, QStringLiteral("30.98\" Diameter"));
    // The other panel is a metric tire with its tread shown.
    QVERIFY(other.treadVisible);
    QCOMPARE(other.treadCaption, QStringLiteral("7.12\" Tread"));
}

// With no original tire, neither panel's centre nor the front views' left edge is worked out
// again, not even for the new panel, whose size is known. The stored values are chosen so that a
// fresh calculation would show: the wheel rectangles would give 8542, not 8000 or 8100.
void TestPictureGeometry::unknownOriginalKeepsPreviousPlaces()
{
    WheelImagesInput in = laidOut(TireDimensions(), startSize());
    // Centres and the width pictures' Left from an earlier update, deliberately
    // unlike what the wheel rectangles would give now.
    in.oldCenterX = 8000;
    in.oldCenterY = 2000;
    in.newCenterX = 8100;
    in.newCenterY = 7000;
    in.oldPanel.width.left = 10500;
    in.newPanel.width.left = 10600;

    const WheelImagesResult r = computeWheelImages(in);

    const PanelOutput &o = r.oldPanel;
    QVERIFY(!o.picturesVisible);
    QVERIFY(!o.treadVisible);
    QCOMPARE(o.diameterCaption, QString());
    QCOMPARE(o.widthCaption, QString());
    QCOMPARE(o.treadCaption, QString());
    // The hidden pictures keep their rectangles, so a later update still has a wheel to take the
    // centre from.
    QCOMPARE(o.width, in.oldPanel.width);
    QCOMPARE(o.tire, in.oldPanel.tire);
    QCOMPARE(o.wheel, in.oldPanel.wheel);

    QCOMPARE(r.oldCenterX, qint16(8000));
    QCOMPARE(r.oldCenterY, qint16(2000));
    QCOMPARE(r.newCenterX, qint16(8100));
    QCOMPARE(r.newCenterY, qint16(7000));

    const PanelOutput &n = r.newPanel;
    QVERIFY(n.picturesVisible);
    // The stored 10600 stays, although the new panel is drawn around its stored centre.
    QCOMPARE(n.width.left, 10600.0);
    QCOMPARE(n.tire.left, 8100.0 - 1708);
    QCOMPARE(n.tire.top, 7000.0 - 1708);
    QCOMPARE(n.wheel.left, 8100.0 - 1117);
    QCOMPARE(n.diameterCaption, QStringLiteral("24.21\" Diameter"));
}

void TestPictureGeometry::unknownNewPanelStillGetsWidthLeft()
{
    // Diameter and rim are known, but the section width of 0 is enough to hide the panel.
    WheelImagesInput in = laidOut(startSize(), tire(615, 381, 0, 0));
    const WheelImagesResult r = computeWheelImages(in);

    QVERIFY(r.oldPanel.picturesVisible);
    QVERIFY(!r.newPanel.picturesVisible);
    QVERIFY(!r.newPanel.treadVisible);
    QCOMPARE(r.newPanel.diameterCaption, QString());
    QCOMPARE(r.newPanel.widthCaption, QString());
    QCOMPARE(r.newPanel.treadCaption, QString());
    // The known original panel placed both front views, the hidden one too.
    QCOMPARE(r.newPanel.width.left, 10796.0);
    QCOMPARE(r.newPanel.tire, in.newPanel.tire);
}

// Centring a band of equal width must shift it by nothing, so both pictures share their left edge.
void TestPictureGeometry::treadAsWideAsSection()
{
    const WheelImagesResult r = computeWheelImages(laidOut(tire(650, 406.4f, 225, 225), startSize()));
    QCOMPARE(r.oldPanel.tread.left, r.oldPanel.width.left);
    QCOMPARE(r.oldPanel.tread.width, r.oldPanel.width.width);
    QVERIFY(r.oldPanel.treadVisible);
}

void TestPictureGeometry::centresStayPutAcrossUpdates()
{
    // Every update re-derives the centres from the wheel pictures it placed; they
    // must not creep, whatever rims and papers come along.
    const QList<TireDimensions> sizes = {
        startSize(),
        tire(627, 381, 212, 190.8f),
        tire(900, 431.8f, 290, 261),
        tire(560, 330.2f, 165, 148.5f),
        tire(711.3f, 508, 310, 279),
        tire(787, 381, 267, 267),
        tire(650, 457.2f, 245, 220.5f),
        tire(700, 558.8f, 300, 270),
        startSize(),
    };
    // Each update takes the rectangles of the one before, so a rounding error of one twip would
    // add up over the 81 pairs. It does not: 7425 + 2234.47 / 2 = 8542.2 rounds back to 8542.
    WheelImagesResult r = computeWheelImages(laidOut(startSize(), startSize()));
    for (int i = 0; i < sizes.size(); ++i) {
        for (int j = 0; j < sizes.size(); ++j) {
            r = computeWheelImages(following(r, sizes.at(i), sizes.at(j)));
            QCOMPARE(r.oldCenterX, qint16(8542));
            QCOMPARE(r.oldCenterY, qint16(2512));
            QCOMPARE(r.newCenterX, qint16(8542));
            QCOMPARE(r.newCenterY, qint16(7372));
            QCOMPARE(r.oldPanel.width.left, 10796.0);
        }
    }
    // Back at the start-up size, the pictures are exactly where the first update put them.
    const WheelImagesResult first = computeWheelImages(laidOut(startSize(), startSize()));
    r = computeWheelImages(following(r, startSize(), startSize()));
    QCOMPARE(r.oldPanel.tire, first.oldPanel.tire);
    QCOMPARE(r.oldPanel.wheel, first.oldPanel.wheel);
    QCOMPARE(r.newPanel.width, first.newPanel.width);
    QCOMPARE(r.newPanel.tread, first.newPanel.tread);
}

// Sums that leave the 16-bit range stop at its ends instead of wrapping round: 30000 + 5000 gives
// 32767, not a negative number.
void TestPictureGeometry::sixteenBitArithmeticSaturates()
{
    QCOMPARE(add16(32767, 1), qint16(32767));
    QCOMPARE(add16(30000, 5000), qint16(32767));
    QCOMPARE(sub16(-32768, 1), qint16(-32768));
    QCOMPARE(sub16(8542, 1708), qint16(6834));

    // A wheel picture far off to the right: centres and edges stay in range.
    WheelImagesInput in = laidOut(startSize(), startSize());
    // The centres would be 32000 + 1500 = 33500 and -40000 + 5 = -39995, one beyond each end of
    // the range.
    in.oldPanel.wheel = { 32000, 32000, 3000, 3000 };
    in.newPanel.wheel = { -40000, -40000, 10, 10 };
    const WheelImagesResult r = computeWheelImages(in);
    QCOMPARE(r.oldCenterX, qint16(32767));
    QCOMPARE(r.newCenterX, qint16(-32768));
    QCOMPARE(r.oldPanel.tire.left, 32767.0 - 1708);
    // The gap of 299 may still come on top of a saturated edge, hence the higher bound.
    QVERIFY(r.oldPanel.width.left <= 32767 + 299.0);
    // -32768 - 1708 stops at -32768.
    QVERIFY(r.newPanel.tire.left >= -32768.0);
    QVERIFY(qIsFinite(r.newPanel.width.left));
}

void TestPictureGeometry::captionsRoundToTwoDecimals_data()
{
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<QString>("text");
    QTest::newRow("24.21") << 615.0 << QStringLiteral("24.21\"");
    QTest::newRow("whole inches") << 381.0 << QStringLiteral("15.00\"");
    QTest::newRow("below one inch keeps the zero") << 12.7 << QStringLiteral("0.50\"");
    QTest::newRow("nothing") << 0.0 << QStringLiteral("0.00\"");
    QTest::newRow("rounds up") << 900.0 << QStringLiteral("35.43\"");
    // 67.945 mm is 2.675 in, held as a double a hair below it: the half
    // hundredth rounds up.
    QTest::newRow("a half hundredth up, as in the table") << 67.945 << QStringLiteral("2.68\"");
}

void TestPictureGeometry::captionsRoundToTwoDecimals()
{
    QFETCH(double, millimetres);
    QFETCH(QString, text);
    // The captions write their lengths as the table does.
    QCOMPARE(lengthText(millimetres, UnitSystem::Imperial), text);
}

void TestPictureGeometry::captionsInMillimetres()
{
    // 205/55R16 beside 195/60R15: 631.9 mm, section width 214 mm, tread 203.3 mm.
    WheelImagesInput in = laidOut(startSize(), tire(631.9f, 406.4f, 214, 203.3f));
    // laidOut() leaves the units alone, and the other tests get inches that way.
    in.units = UnitSystem::Metric;
    const WheelImagesResult r = computeWheelImages(in);
    QCOMPARE(r.oldPanel.diameterCaption, QStringLiteral("615 mm Diameter"));
    // No trailing blank in millimetres: the label is as wide as the caption.
    QCOMPARE(r.oldPanel.widthCaption, QStringLiteral("201 mm Crossection"));
    // Whole millimetres, rounded to the nearest: 180.9 gives 181, 631.9 gives 632 and 203.3 gives
    // 203.
    QCOMPARE(r.oldPanel.treadCaption, QStringLiteral("181 mm Tread"));
    QCOMPARE(r.newPanel.diameterCaption, QStringLiteral("632 mm Diameter"));
    QCOMPARE(r.newPanel.widthCaption, QStringLiteral("214 mm Crossection"));
    QCOMPARE(r.newPanel.treadCaption, QStringLiteral("203 mm Tread"));
    // The pictures do not depend on the units.
    const WheelImagesResult inches = computeWheelImages(laidOut(startSize(), tire(631.9f, 406.4f, 214, 203.3f)));
    QCOMPARE(r.newPanel.tire.width, inches.newPanel.tire.width);
    QCOMPARE(r.newPanel.width.left, inches.newPanel.width.left);
}

void TestPictureGeometry::captionsInTheReadersStyle()
{
    setReaderNumberStyle(QLocale(QLocale::German, QLocale::Germany));
    const WheelImagesResult r = computeWheelImages(laidOut(startSize(), startSize()));
    // The style outlives the call, so it is put back before the checks: a failing QCOMPARE returns
    // at once and would leave the decimal comma to the tests that follow.
    setReaderNumberStyle(QLocale::c());
    QCOMPARE(r.oldPanel.diameterCaption, QStringLiteral("24,21\" Diameter"));
    QCOMPARE(r.oldPanel.treadCaption, QStringLiteral("7,12\" Tread"));
}

// Runs without a GUI application, so the geometry has to work without fonts, screens or windows.
QTEST_GUILESS_MAIN(TestPictureGeometry)
#include "tst_picturegeometry.moc"
