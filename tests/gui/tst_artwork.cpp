// The pictures compiled into the program: every one is there, loads, has the
// size the window lays out for it, and is transparent or opaque where the
// window relies on it; the graph papers are ruled where the scale needs them
// and the captions stand beside their lamps.

#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

using Points = QList<QPoint>;

QImage loadPicture(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_ARGB32);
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
    void graphPaperIsRuledToScale_data();
    void graphPaperIsRuledToScale();
    void captionsStandBesideTheirLamps_data();
    void captionsStandBesideTheirLamps();
    void arrowButtons_data();
    void arrowButtons();
    void colours();
    void tireDiscFillsItsPicture();
};

void tst_Artwork::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Points>("clear");
    QTest::addColumn<Points>("solid");

    auto opaque = [](const char *name, QSize size) {
        QTest::newRow(name) << QString::fromLatin1(name) << size << Points{}
                            << (corners(size) << centre(size));
    };
    // pictures on a transparent ground: corners clear, the listed points solid
    auto cutOut = [](const char *name, QSize size, const Points &solid, const Points &clear = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << size << (corners(size) + clear) << solid;
    };
    // a disc filling its picture: clear outside the circle, solid at the
    // centre and just inside the edge
    auto disc = [](const QString &name, QSize size) {
        const QPoint c = centre(size);
        const int inside = size.width() / 2 - 8;
        QTest::newRow(qPrintable(name)) << name << size << corners(size)
                                        << Points{c, c + QPoint(0, -inside), c + QPoint(inside, 0),
                                                  c + QPoint(0, inside), c + QPoint(-inside, 0)};
    };
    // a front view: clear only at its rounded corners
    auto front = [](const QString &name) {
        const QSize size(58, 200);
        QTest::newRow(qPrintable(name)) << name << size << corners(size)
                                        << Points{QPoint(29, 100), QPoint(1, 100), QPoint(56, 100),
                                                  QPoint(29, 8), QPoint(29, 191), QPoint(4, 60), QPoint(53, 140)};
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
    QTest::newRow("paper34.png") << QStringLiteral("paper34.png") << QSize(403, 265)
                                 << Points{QPoint(402, 0), QPoint(0, 264), QPoint(402, 264), QPoint(8, 10), QPoint(200, 130)}
                                 << Points{};
    QTest::newRow("paper28.png") << QStringLiteral("paper28.png") << QSize(395, 264)
                                 << Points{QPoint(394, 0), QPoint(0, 263), QPoint(394, 263), QPoint(9, 10), QPoint(195, 140)}
                                 << Points{};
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
    QFETCH(Points, clear);
    QFETCH(Points, solid);

    QVERIFY2(QFile::exists(QStringLiteral(":/pictures/") + name), qPrintable(name));
    const QImage image = loadPicture(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    for (const QPoint &p : clear)
        QVERIFY2(qAlpha(image.pixel(p)) == 0,
                 qPrintable(QStringLiteral("%1 should be transparent at %2,%3").arg(name).arg(p.x()).arg(p.y())));
    for (const QPoint &p : solid)
        QVERIFY2(qAlpha(image.pixel(p)) == 255,
                 qPrintable(QStringLiteral("%1 should be opaque at %2,%3").arg(name).arg(p.x()).arg(p.y())));
}

void tst_Artwork::graphPaperIsRuledToScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::newRow("34-inch paper") << QStringLiteral("paper34.png") << 26 << 17 << 0.13 << 2.13;
    QTest::newRow("28-inch paper") << QStringLiteral("paper28.png") << 21 << 14 << 0.13 << 1.13;
}

void tst_Artwork::graphPaperIsRuledToScale()
{
    QFETCH(QString, name);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(double, left);
    QFETCH(double, top);

    const QImage image = loadPicture(name);
    QVERIFY(!image.isNull());
    // the ruled height is the scale's 3910 twips
    const double square = 3910.0 / 15.0 / rows;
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
    // lamps 15 pixels high; their tops relative to the caption picture
    QTest::newRow("P") << QStringLiteral("kindcaption.png") << 0 << 14 << 8.5;
    QTest::newRow("LT") << QStringLiteral("kindcaption.png") << 21 << 34 << 27.5;
    QTest::newRow("FLT") << QStringLiteral("kindcaption.png") << 41 << 54 << 47.5;
    QTest::newRow("HWY") << QStringLiteral("hwytrac.png") << 0 << 11 << 5.5;
    QTest::newRow("TRAC") << QStringLiteral("hwytrac.png") << 20 << 31 << 25.5;
}

void tst_Artwork::captionsStandBesideTheirLamps()
{
    QFETCH(QString, name);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(double, lampCentre);
    const double centreRow = whiteMiddle(loadPicture(name), top, bottom);
    QVERIFY2(centreRow >= 0.0, "the word is there, in white");
    QVERIFY2(std::fabs(centreRow - lampCentre) <= 1.5,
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
