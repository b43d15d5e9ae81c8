// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "diagram.h"
#include "emblems.h"
#include "surfaces.h"
#include "tires.h"
#include "wheels.h"

namespace Artgen {

// Lists the pictures to generate, pairing a file name and pixel size with a deferred drawing call.
// Pictures are first collected with drawing functions that take a density, then expanded in two
// passes: every picture at density 1, then the companions at density 2 under the name
// companionName() gives. Building the list draws nothing; an image is made when an entry's draw is
// called. A size written both in the entry and inside its lambda must be changed in both places.
QString companionName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QLatin1String("@2x") + name.mid(dot);
}

QList<PictureEntry> pictureCatalogue()
{
    // Each picture is drawn by a function of its density (image pixels per
    // picture pixel); pictures added with add() get an @2x companion.
    using DrawAt = std::function<QImage(int density)>;
    struct Picture
    {
        QString name;
        QSize size;
        DrawAt draw;
        bool companion;
    };
    QList<Picture> pictures;
    auto add = [&pictures](const QString &name, int w, int h, DrawAt draw) {
        pictures.append({name, QSize(w, h), std::move(draw), true});
    };
    // The lambda ignores its density: with companion false, the icon is asked for at density 1
    // alone.
    auto addIcon = [&pictures](const QString &name, int size) {
        pictures.append({name, QSize(size, size), [size](int) { return drawIcon(size); }, false});
    };

    // the main window
    add(QStringLiteral("background.jpg"), 1024, 768, [](int d) { return drawBrushedMetal(1024, 768, d); });
    add(QStringLiteral("title.png"), 334, 36, [](int d) { return drawTitle(334, 36, d); });
    add(QStringLiteral("treadstrip.png"), 323, 67, [](int d) { return drawTreadStrip(323, 67, d); });
    add(QStringLiteral("kindcaption.png"), 25, 55, [](int d) { return drawKindCaption(25, 55, d); });
    add(QStringLiteral("treadcaption.png"), 49, 13, [](int d) { return drawTreadCaption(49, 13, d); });
    add(QStringLiteral("hwytrac.png"), 37, 32, [](int d) { return drawHighwayTractionCaption(37, 32, d); });
    add(QStringLiteral("arrowup.png"), 19, 13, [](int d) { return drawArrow(19, 13, true, false, d); });
    add(QStringLiteral("arrowup_pressed.png"), 19, 13, [](int d) { return drawArrow(19, 13, true, true, d); });
    add(QStringLiteral("arrowdown.png"), 19, 13, [](int d) { return drawArrow(19, 13, false, false, d); });
    add(QStringLiteral("arrowdown_pressed.png"), 19, 13, [](int d) { return drawArrow(19, 13, false, true, d); });
    // The signs with their English words, and without them for the program to
    // write them in another language.
    for (const Rimwise::SignWord &sign : Rimwise::signWords()) {
        // The lambda keeps its own copy of sign, since it runs after the loop's reference has
        // ended.
        for (const bool withWord : {true, false})
            add(QLatin1String(withWord ? sign.picture : sign.blank), sign.width, sign.height,
                [sign, withWord](int d) { return drawSign(sign, withWord, d); });
    }
    add(QStringLiteral("logo.png"), 69, 54, [](int d) { return drawLogo(69, 54, d); });
    add(QStringLiteral("logo_dialog.png"), 72, 54, [](int d) { return drawLogo(72, 54, d); });
    add(QStringLiteral("diagram.png"), 202, 198, [](int d) { return drawDiagram(202, 198, d); });
    add(QStringLiteral("diagram_unlabelled.png"), 202, 198, [](int d) { return drawDiagram(202, 198, d, false); });
    // The 32-pixel icon takes the plain name icon.png; the others carry their size, as in
    // icon_48.png.
    for (int size : {32, 48, 64, 128, 256})
        addIcon(size == 32 ? QStringLiteral("icon.png") : QStringLiteral("icon_%1.png").arg(size), size);

    // the scaled pictures
    add(QStringLiteral("tire_side.png"), 350, 350, [](int d) { return drawTireSide(350, mainTireStyle(), false, d); });
    add(QStringLiteral("wheel_side.png"), 200, 198, [](int d) { return drawWheel(200, 198, mainWheelDesign(), d); });
    add(QStringLiteral("tire_front.png"), 58, 200, [](int d) { return drawTireFront(58, 200, galleryTireStyle(1), d); });
    add(QStringLiteral("tread.png"), 67, 157, [](int d) { return drawTreadBand(67, 157, d); });
    add(QStringLiteral("paper34.png"), 403, 265, [](int d) { return drawGraphPaper(403, 265, 26, 17, 0.13, 2.13, d); });
    add(QStringLiteral("paper28.png"), 395, 264, [](int d) { return drawGraphPaper(395, 264, 21, 14, 0.13, 1.13, d); });

    // the tire gallery
    add(QStringLiteral("gallery_tires.jpg"), 881, 768, [](int d) { return drawTirePile(881, 768, d); });
    for (int i = 0; i <= 8; ++i)
        add(QStringLiteral("tire%1.png").arg(i), 200, 200, [i](int d) { return drawTireSide(200, galleryTireStyle(i), false, d); });
    // Style 1 has its front view above, as tire_front.png; styles 4 and 6 get none.
    for (int i : {0, 2, 3, 5, 7, 8})
        add(QStringLiteral("tirefront%1.png").arg(i), 58, 200,
            [i](int d) { return drawTireFront(58, 200, galleryTireStyle(i), d); });

    // the wheel gallery
    for (int i = 0; i <= 20; ++i)
        add(QStringLiteral("wheel%1.png").arg(i), 200, 200, [i](int d) { return drawWheel(200, 200, galleryWheelDesign(i), d); });
    add(QStringLiteral("face.png"), 31, 27, [](int d) { return drawFace(31, 27, d); });

    QList<PictureEntry> list;
    // Copies the drawing function into the entry, because pictures is destroyed on return while
    // the entries live on.
    for (const Picture &picture : pictures)
        list.append({picture.name, picture.size, [draw = picture.draw] { return draw(1); }, 1});
    for (const Picture &picture : pictures) {
        if (picture.companion)
            list.append({companionName(picture.name), picture.size * 2, [draw = picture.draw] { return draw(2); }, 2});
    }
    return list;
}

} // namespace Artgen
