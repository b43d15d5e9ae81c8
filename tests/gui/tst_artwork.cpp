// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into the program: every one is there, loads, has the
// size the window lays out for it, and is transparent or opaque where the
// window relies on it; the graph papers are ruled where the scale needs them
// and the captions stand beside their lamps.
//
// Every picture but the application icons also comes as an @2x companion for
// high-density screens: twice as many pixels each way, the same picture when
// brought back to the 1x size, transparent in the same places, and sharper
// than the 1x picture enlarged.

#include <QDir>
#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

using Points = QList<QPoint>;

QImage loadPicture(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_ARGB32);
}

// "wheel5@2x.png" for "wheel5.png".
QString companionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

bool isCompanion(const QString &name) { return name.contains(QStringLiteral("@2x.")); }

// The application icons come at several sizes of their own instead.
bool isIcon(const QString &name) { return name.startsWith(QStringLiteral("icon")); }

// The pictures (not the companions) compiled in.
QStringList plainPictures()
{
    QStringList names = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
    names.removeIf(isCompanion);
    return names;
}

// The image pixels that make up picture pixel p at the density: a block of
// density x density.
Points block(QPoint p, int density)
{
    Points points;
    for (int j = 0; j < density; ++j)
        for (int i = 0; i < density; ++i)
            points.append(p * density + QPoint(i, j));
    return points;
}

// Each 2 x 2 block averaged into one pixel, premultiplied.
QImage halved(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(image.width() / 2, image.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (const QPoint &p : block(QPoint(x, y), 2)) {
                const QRgb c = image.pixel(p);
                sum[0] += qRed(c);
                sum[1] += qGreen(c);
                sum[2] += qBlue(c);
                sum[3] += qAlpha(c);
            }
            out.setPixel(x, y, qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
        }
    }
    return out;
}

// Detail finer than a picture pixel: how far the four image pixels of each
// picture pixel stray from their mean, summed over all channels (squared).
// A companion that is only its picture enlarged has none of it when the
// pixels are copied, and only the gentle ramps of smooth scaling otherwise.
double fineDetail(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0.0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const Points pixels = block(QPoint(x / 2, y / 2), 2);
            for (int channel = 0; channel < 4; ++channel) {
                auto value = [&](const QPoint &p) {
                    const QRgb c = image.pixel(p);
                    return double(channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : channel == 2 ? qBlue(c) : qAlpha(c));
                };
                double mean = 0.0;
                for (const QPoint &p : pixels)
                    mean += value(p) / 4.0;
                for (const QPoint &p : pixels)
                    sum += (value(p) - mean) * (value(p) - mean);
            }
        }
    }
    return sum;
}

// Largest difference of the four premultiplied channels.
int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

bool hasTransparency(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 255)
                return true;
    return false;
}

Points corners(QSize size)
{
    const int r = size.width() - 1;
    const int b = size.height() - 1;
    return {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)};
}

QPoint centre(QSize size) { return QPoint(size.width() / 2, size.height() / 2); }

double luminance(QRgb c) { return 0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c); }

// Middle of the rows holding white caption pixels between two rows
// (inclusive), or -1 when there are none.
double whiteMiddle(const QImage &image, int top, int bottom)
{
    int first = -1;
    int last = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
    }
    return first < 0 ? -1.0 : (first + last) / 2.0;
}

} // namespace

class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void everyPictureHasItsCompanion();
    void companionIsThePictureSharper_data();
    void companionIsThePictureSharper();
    void graphPaperIsRuledToScale_data();
    void graphPaperIsRuledToScale();
    void captionsStandBesideTheirLamps_data();
    void captionsStandBesideTheirLamps();
    void arrowButtons_data();
    void arrowButtons();
    void signs_data();
    void signs();
    void colours();
    void tireDiscFillsItsPicture();
};

void tst_Artwork::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    QTest::addColumn<Points>("clear");  // in picture pixels
    QTest::addColumn<Points>("solid");

    // One row for the picture and, but for the application icons, one for its
    // @2x companion: twice as wide and high, clear and solid at the same
    // places (each picture pixel now four image pixels).
    auto rows = [](const QString &name, QSize size, const Points &clear, const Points &solid) {
        QTest::newRow(qPrintable(name)) << name << size << 1 << clear << solid;
        if (!isIcon(name)) {
            const QString companion = companionOf(name);
            QTest::newRow(qPrintable(companion)) << companion << size * 2 << 2 << clear << solid;
        }
    };
    auto opaque = [&rows](const char *name, QSize size) {
        rows(QString::fromLatin1(name), size, Points{}, corners(size) << centre(size));
    };
    // pictures on a transparent ground: corners clear, the listed points solid
    auto cutOut = [&rows](const char *name, QSize size, const Points &solid, const Points &clear = {}) {
        rows(QString::fromLatin1(name), size, corners(size) + clear, solid);
    };
    // a disc filling its picture: clear outside the circle, solid at the
    // centre and just inside the edge
    auto disc = [&rows](const QString &name, QSize size) {
        const QPoint c = centre(size);
        const int inside = size.width() / 2 - 8;
        rows(name, size, corners(size),
             Points{c, c + QPoint(0, -inside), c + QPoint(inside, 0), c + QPoint(0, inside), c + QPoint(-inside, 0)});
    };
    // a front view: clear only at its rounded corners
    auto front = [&rows](const QString &name) {
        const QSize size(58, 200);
        rows(name, size, corners(size),
             Points{QPoint(29, 100), QPoint(1, 100), QPoint(56, 100), QPoint(29, 8), QPoint(29, 191), QPoint(4, 60),
                    QPoint(53, 140)});
    };

    opaque("background.jpg", QSize(1024, 768));
    cutOut("title.png", QSize(334, 36), {}, {QPoint(200, 1), QPoint(2, 34)});
    opaque("treadstrip.png", QSize(323, 67));
    cutOut("kindcaption.png", QSize(25, 55), {}, {QPoint(24, 8), QPoint(24, 47), QPoint(20, 18)});
    cutOut("treadcaption.png", QSize(49, 13), {});
    cutOut("hwytrac.png", QSize(37, 32), {}, {QPoint(34, 6), QPoint(25, 15)});
    opaque("arrowup.png", QSize(19, 13));
    opaque("arrowup_pressed.png", QSize(19, 13));
    opaque("arrowdown.png", QSize(19, 13));
    opaque("arrowdown_pressed.png", QSize(19, 13));
    opaque("exit.png", QSize(48, 26));
    opaque("more.png", QSize(59, 55));  // 885 x 825 twips
    cutOut("logo.png", QSize(69, 54), {QPoint(45, 27)});
    cutOut("logo_dialog.png", QSize(72, 54), {QPoint(48, 27)});
    opaque("diagram.png", QSize(202, 198));
    for (int size : {32, 48, 64, 128, 256})
        disc(size == 32 ? QStringLiteral("icon.png") : QStringLiteral("icon_%1.png").arg(size), QSize(size, size));
    disc(QStringLiteral("tire_side.png"), QSize(350, 350));
    disc(QStringLiteral("wheel_side.png"), QSize(200, 198));
    front(QStringLiteral("tire_front.png"));
    opaque("tread.png", QSize(67, 157));
    // graph paper: clear in the squares and beyond the ruled area (its ruling
    // starts at the top-left corner)
    rows(QStringLiteral("paper34.png"), QSize(403, 265),
         Points{QPoint(402, 0), QPoint(0, 264), QPoint(402, 264), QPoint(8, 10), QPoint(200, 130)}, Points{});
    rows(QStringLiteral("paper28.png"), QSize(395, 264),
         Points{QPoint(394, 0), QPoint(0, 263), QPoint(394, 263), QPoint(9, 10), QPoint(195, 140)}, Points{});
    opaque("gallery_tires.jpg", QSize(881, 768));
    for (int i = 0; i <= 8; ++i)
        disc(QStringLiteral("tire%1.png").arg(i), QSize(200, 200));
    for (int i : {0, 2, 3, 5, 7, 8})
        front(QStringLiteral("tirefront%1.png").arg(i));
    for (int i = 0; i <= 20; ++i)
        disc(QStringLiteral("wheel%1.png").arg(i), QSize(200, 200));
    cutOut("face.png", QSize(31, 27), {QPoint(15, 14)});
}

void tst_Artwork::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, density);
    QFETCH(Points, clear);
    QFETCH(Points, solid);

    QVERIFY2(QFile::exists(QStringLiteral(":/pictures/") + name), qPrintable(name));
    const QImage image = loadPicture(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    for (const QPoint &picturePixel : clear) {
        for (const QPoint &p : block(picturePixel, density))
            QVERIFY2(qAlpha(image.pixel(p)) == 0,
                     qPrintable(QStringLiteral("%1 should be transparent at %2,%3").arg(name).arg(p.x()).arg(p.y())));
    }
    for (const QPoint &picturePixel : solid) {
        for (const QPoint &p : block(picturePixel, density))
            QVERIFY2(qAlpha(image.pixel(p)) == 255,
                     qPrintable(QStringLiteral("%1 should be opaque at %2,%3").arg(name).arg(p.x()).arg(p.y())));
    }
}

void tst_Artwork::everyPictureHasItsCompanion()
{
    // The companions come from a resource library of their own; both put
    // their files under ":/pictures/".
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString &name : plainPictures()) {
        if (!isIcon(name))
            expected.append(companionOf(name));
    }
    QStringList companions = files;
    companions.removeIf([](const QString &name) { return !isCompanion(name); });
    QVERIFY(!expected.isEmpty());
    expected.sort();
    companions.sort();
    QCOMPARE(companions, expected);
}

void tst_Artwork::companionIsThePictureSharper_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("alphaTolerance");   // mean difference, in levels
    QTest::addColumn<double>("colourTolerance");  // mean difference over 4 x 4 picture pixels
    // The captions are hinted at each resolution: their strokes land up to
    // half a picture pixel apart and their shadows fall differently.
    const QStringList hinted{QStringLiteral("kindcaption.png"), QStringLiteral("treadcaption.png"),
                             QStringLiteral("hwytrac.png")};
    for (const QString &name : plainPictures()) {
        if (isIcon(name))
            continue;
        const bool loose = hinted.contains(name);
        QTest::newRow(qPrintable(name)) << name << (loose ? 16.0 : 2.0) << (loose ? 12.0 : 6.0);
    }
}

void tst_Artwork::companionIsThePictureSharper()
{
    QFETCH(QString, name);
    QFETCH(double, alphaTolerance);
    QFETCH(double, colourTolerance);

    const QImage picture = loadPicture(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage companion = loadPicture(companionOf(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!picture.isNull());
    QVERIFY2(!companion.isNull(), qPrintable(companionOf(name)));
    QCOMPARE(companion.size(), picture.size() * 2);

    // transparent where the picture is: with its blocks of four averaged, no
    // pixel that is clear in one is solid in the other, and the edges agree
    QCOMPARE(hasTransparency(companion), hasTransparency(picture));
    const QImage reduced = halved(companion);
    double alphaDifference = 0.0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int d = std::abs(qAlpha(picture.pixel(x, y)) - qAlpha(reduced.pixel(x, y)));
            QVERIFY2(d <= 192, qPrintable(QStringLiteral("clear in one, solid in the other at %1,%2").arg(x).arg(y)));
            alphaDifference += d;
        }
    }
    alphaDifference /= picture.width() * picture.height();
    QVERIFY2(alphaDifference <= alphaTolerance, qPrintable(QStringLiteral("coverage differs by %1 levels on average")
                                                               .arg(alphaDifference)));

    // the same picture, compared over blocks of 4 x 4 picture pixels, where a
    // stroke that lands half a pixel apart no longer counts
    const QImage coarse = halved(halved(picture));
    const QImage coarseCompanion = halved(halved(reduced));
    double colourDifference = 0.0;
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            colourDifference += channelDifference(coarse.pixel(x, y), coarseCompanion.pixel(x, y));
    colourDifference /= coarse.width() * coarse.height();
    QVERIFY2(colourDifference <= colourTolerance,
             qPrintable(QStringLiteral("differs by %1 levels on average").arg(colourDifference)));

    // sharper than the picture smoothly enlarged, as the program would
    // otherwise show it: at least twice the detail within each picture pixel
    const QImage enlarged = picture.scaled(companion.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharp = fineDetail(companion);
    const double soft = fineDetail(enlarged);
    QVERIFY2(sharp >= 2.0 * soft && sharp > 0.0,
             qPrintable(QStringLiteral("%1 times the detail of the enlarged picture").arg(sharp / soft)));
}

void tst_Artwork::graphPaperIsRuledToScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("density");
    QTest::newRow("34-inch paper") << QStringLiteral("paper34.png") << 26 << 17 << 0.13 << 2.13 << 1;
    QTest::newRow("28-inch paper") << QStringLiteral("paper28.png") << 21 << 14 << 0.13 << 1.13 << 1;
    QTest::newRow("34-inch paper @2x") << QStringLiteral("paper34@2x.png") << 26 << 17 << 0.13 << 2.13 << 2;
    QTest::newRow("28-inch paper @2x") << QStringLiteral("paper28@2x.png") << 21 << 14 << 0.13 << 1.13 << 2;
}

void tst_Artwork::graphPaperIsRuledToScale()
{
    QFETCH(QString, name);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(int, density);

    const QImage image = loadPicture(name);
    QVERIFY(!image.isNull());
    // the ruled height is the scale's 3910 twips, in image pixels
    const double square = 3910.0 / 15.0 / rows * density;
    left *= density;
    top *= density;
    const int middleRow = int(top + square * (rows / 2 + 0.5));
    const int middleColumn = int(left + square * (columns / 2 + 0.5));
    for (int i = 0; i <= columns; ++i) {
        const double x = left + i * square;
        QVERIFY2(qAlpha(image.pixel(int(x), middleRow)) > 40, qPrintable(QStringLiteral("line %1").arg(i)));
        if (i < columns) {
            const int between = int(x + square / 2);
            QCOMPARE(qAlpha(image.pixel(between, middleRow)), 0);
        }
        const QRgb line = image.pixel(int(x), middleRow);
        QVERIFY2(qRed(line) > 2 * qGreen(line) && qRed(line) > 2 * qBlue(line), "lines are dark red");
    }
    for (int j = 0; j <= rows; ++j) {
        const double y = top + j * square;
        QVERIFY2(qAlpha(image.pixel(middleColumn, int(y))) > 40, qPrintable(QStringLiteral("rule %1").arg(j)));
        if (j < rows)
            QCOMPARE(qAlpha(image.pixel(middleColumn, int(y + square / 2))), 0);
    }
    // nothing is ruled beyond the scale
    const int right = int(std::ceil(left + columns * square)) + 1;
    const int bottom = int(std::ceil(top + rows * square)) + 1;
    for (int x = right; x < image.width(); ++x)
        QCOMPARE(qAlpha(image.pixel(x, middleRow)), 0);
    for (int y = bottom; y < image.height(); ++y)
        QCOMPARE(qAlpha(image.pixel(middleColumn, y)), 0);
}

void tst_Artwork::captionsStandBesideTheirLamps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<double>("lampCentre");
    QTest::addColumn<int>("density");
    // lamps 15 pixels high; their tops relative to the caption picture (rows
    // in picture pixels)
    for (int density : {1, 2}) {
        const QString kind = density == 1 ? QStringLiteral("kindcaption.png") : QStringLiteral("kindcaption@2x.png");
        const QString tread = density == 1 ? QStringLiteral("hwytrac.png") : QStringLiteral("hwytrac@2x.png");
        const char *at = density == 1 ? "" : " @2x";
        QTest::addRow("P%s", at) << kind << 0 << 14 << 8.5 << density;
        QTest::addRow("LT%s", at) << kind << 21 << 34 << 27.5 << density;
        QTest::addRow("FLT%s", at) << kind << 41 << 54 << 47.5 << density;
        QTest::addRow("HWY%s", at) << tread << 0 << 11 << 5.5 << density;
        QTest::addRow("TRAC%s", at) << tread << 20 << 31 << 25.5 << density;
    }
}

void tst_Artwork::captionsStandBesideTheirLamps()
{
    QFETCH(QString, name);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(double, lampCentre);
    QFETCH(int, density);
    // picture row r is image rows r * density .. r * density + density - 1;
    // the middle of picture row r is image row r * density + (density - 1) / 2
    top *= density;
    bottom = bottom * density + density - 1;
    lampCentre = lampCentre * density + (density - 1) / 2.0;
    const double centreRow = whiteMiddle(loadPicture(name), top, bottom);
    QVERIFY2(centreRow >= 0.0, "the word is there, in white");
    QVERIFY2(std::fabs(centreRow - lampCentre) <= 1.5 * density,
             qPrintable(QStringLiteral("word centred on row %1, lamp on %2").arg(centreRow).arg(lampCentre)));
}

void tst_Artwork::arrowButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("up") << QStringLiteral("arrowup.png") << false;
    QTest::newRow("up pressed") << QStringLiteral("arrowup_pressed.png") << true;
    QTest::newRow("down") << QStringLiteral("arrowdown.png") << false;
    QTest::newRow("down pressed") << QStringLiteral("arrowdown_pressed.png") << true;
    QTest::newRow("up @2x") << QStringLiteral("arrowup@2x.png") << false;
    QTest::newRow("up pressed @2x") << QStringLiteral("arrowup_pressed@2x.png") << true;
    QTest::newRow("down @2x") << QStringLiteral("arrowdown@2x.png") << false;
    QTest::newRow("down pressed @2x") << QStringLiteral("arrowdown_pressed@2x.png") << true;
}

void tst_Artwork::arrowButtons()
{
    QFETCH(QString, name);
    QFETCH(bool, pressed);
    const QImage image = loadPicture(name);
    for (const QPoint &p : corners(image.size())) {
        const QRgb c = image.pixel(p);
        QVERIFY(std::abs(qRed(c) - 0xC0) <= 2 && std::abs(qGreen(c) - 0xC0) <= 2 && std::abs(qBlue(c) - 0xC0) <= 2);
    }
    // the triangle's middle
    const QRgb c = image.pixel(image.width() / 2, image.height() / 2);
    if (pressed)
        QVERIFY(qRed(c) > 220 && qGreen(c) < 40 && qBlue(c) < 40);
    else
        QVERIFY(qRed(c) < 30 && qGreen(c) < 30 && qBlue(c) < 30);
}

void tst_Artwork::signs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("density");
    QTest::newRow("EXIT") << QStringLiteral("exit.png") << 1;
    QTest::newRow("EXIT @2x") << QStringLiteral("exit@2x.png") << 2;
    QTest::newRow("MORE") << QStringLiteral("more.png") << 1;
    QTest::newRow("MORE @2x") << QStringLiteral("more@2x.png") << 2;
}

void tst_Artwork::signs()
{
    // A red word on white paper inside a black frame two pixels wide.
    QFETCH(QString, name);
    QFETCH(int, density);
    const QImage image = loadPicture(name);
    QVERIFY(!image.isNull());
    const int w = image.width() / density;  // in picture pixels
    const int h = image.height() / density;
    auto lightness = [&](QPoint picturePixel, bool darkest) {
        double found = darkest ? 255.0 : 0.0;
        for (const QPoint &p : block(picturePixel, density))
            found = darkest ? std::min(found, luminance(image.pixel(p))) : std::max(found, luminance(image.pixel(p)));
        return found;
    };
    for (int in : {0, 1}) {
        for (const QPoint &p : {QPoint(in, h / 2), QPoint(w - 1 - in, h / 2), QPoint(w / 2, in), QPoint(w / 2, h - 1 - in)})
            QVERIFY2(lightness(p, false) < 20, qPrintable(QStringLiteral("frame at %1,%2").arg(p.x()).arg(p.y())));
    }
    for (const QPoint &p : {QPoint(4, 4), QPoint(w - 5, 4), QPoint(4, h - 5), QPoint(w - 5, h - 5)})
        QVERIFY2(lightness(p, true) > 220, qPrintable(QStringLiteral("paper at %1,%2").arg(p.x()).arg(p.y())));

    QRect word;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 60)
                word |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(!word.isEmpty(), "red letters");
    // on the paper, centred, and filling most of the width
    QVERIFY(word.left() >= 3 * density && word.right() < (w - 3) * density);
    QVERIFY(word.top() >= 3 * density && word.bottom() < (h - 3) * density);
    QVERIFY2(std::fabs((word.left() + word.right() + 1) / 2.0 - image.width() / 2.0) <= 1.5 * density,
             qPrintable(QStringLiteral("word from column %1 to %2").arg(word.left()).arg(word.right())));
    QVERIFY2(std::fabs((word.top() + word.bottom() + 1) / 2.0 - image.height() / 2.0) <= 1.5 * density,
             qPrintable(QStringLiteral("word from row %1 to %2").arg(word.top()).arg(word.bottom())));
    QVERIFY(word.width() >= image.width() * 3 / 4);
}

void tst_Artwork::colours()
{
    // the tread band is tinted red
    const QImage tread = loadPicture(QStringLiteral("tread.png"));
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < tread.height(); ++y)
        for (int x = 0; x < tread.width(); ++x) {
            r += qRed(tread.pixel(x, y));
            g += qGreen(tread.pixel(x, y));
            b += qBlue(tread.pixel(x, y));
        }
    QVERIFY(r > 2.0 * g && r > 2.0 * b);

    // white captions stand on the tread strip: it stays dark
    const QImage strip = loadPicture(QStringLiteral("treadstrip.png"));
    double sum = 0.0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            sum += luminance(strip.pixel(x, y));
    QVERIFY(sum / (strip.width() * strip.height()) < 60.0);

    // EXIT: red letters on white inside a black frame
    const QImage exit = loadPicture(QStringLiteral("exit.png"));
    QVERIFY(luminance(exit.pixel(0, 13)) < 20 && luminance(exit.pixel(24, 0)) < 20);
    QVERIFY(luminance(exit.pixel(4, 4)) > 220);
    bool red = false;
    for (int x = 0; x < exit.width(); ++x) {
        const QRgb c = exit.pixel(x, 13);
        red = red || (qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 60);
    }
    QVERIFY(red);

    // the background is grey, lighter in its middle than at its sides
    const QImage metal = loadPicture(QStringLiteral("background.jpg"));
    auto columnMean = [&metal](int x0) {
        double s = 0;
        for (int y = 0; y < metal.height(); ++y)
            for (int x = x0; x < x0 + 16; ++x)
                s += luminance(metal.pixel(x, y));
        return s / (16.0 * metal.height());
    };
    QVERIFY(columnMean(504) > columnMean(0) + 15.0);
    QVERIFY(columnMean(504) > columnMean(1000) + 15.0);
    const QRgb grey = metal.pixel(300, 300);
    QVERIFY(std::abs(qRed(grey) - qBlue(grey)) < 16 && std::abs(qRed(grey) - qGreen(grey)) < 16);
}

void tst_Artwork::tireDiscFillsItsPicture()
{
    // The tire picture is drawn 1 % larger than the tire: the disc's radius is
    // about 173 of the picture's 175 pixels.
    const QImage tire = loadPicture(QStringLiteral("tire_side.png"));
    for (const QPoint &inside : {QPoint(340, 175), QPoint(10, 175), QPoint(175, 340), QPoint(175, 10)})
        QCOMPARE(qAlpha(tire.pixel(inside)), 255);
    for (const QPoint &outside : {QPoint(349, 175), QPoint(0, 175), QPoint(175, 349), QPoint(175, 0)})
        QCOMPARE(qAlpha(tire.pixel(outside)), 0);
    const QPoint c(175, 175);
    // and it is dark: a black tire
    QVERIFY(luminance(tire.pixel(c + QPoint(0, 120))) < 80);
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
