#include "catalogue.h"

#include "diagram.h"
#include "emblems.h"
#include "surfaces.h"
#include "tires.h"
#include "wheels.h"

namespace Artgen {

QList<PictureEntry> pictureCatalogue()
{
    QList<PictureEntry> list;
    auto add = [&list](const QString &name, int w, int h, std::function<QImage()> draw) {
        list.append({name, QSize(w, h), std::move(draw)});
    };

    // the main window
    add(QStringLiteral("background.jpg"), 1024, 768, [] { return drawBrushedMetal(1024, 768, 1); });
    add(QStringLiteral("title.png"), 334, 36, [] { return drawTitle(334, 36, 1); });
    add(QStringLiteral("treadstrip.png"), 323, 67, [] { return drawTreadStrip(323, 67, 1); });
    add(QStringLiteral("kindcaption.png"), 25, 55, [] { return drawKindCaption(25, 55, 1); });
    add(QStringLiteral("treadcaption.png"), 49, 13, [] { return drawTreadCaption(49, 13, 1); });
    add(QStringLiteral("hwytrac.png"), 37, 32, [] { return drawHighwayTractionCaption(37, 32, 1); });
    add(QStringLiteral("arrowup.png"), 19, 13, [] { return drawArrow(19, 13, true, false, 1); });
    add(QStringLiteral("arrowup_pressed.png"), 19, 13, [] { return drawArrow(19, 13, true, true, 1); });
    add(QStringLiteral("arrowdown.png"), 19, 13, [] { return drawArrow(19, 13, false, false, 1); });
    add(QStringLiteral("arrowdown_pressed.png"), 19, 13, [] { return drawArrow(19, 13, false, true, 1); });
    add(QStringLiteral("exit.png"), 48, 26, [] { return drawExitSign(48, 26, 1); });
    add(QStringLiteral("logo.png"), 69, 54, [] { return drawLogo(69, 54, 1); });
    add(QStringLiteral("logo_dialog.png"), 72, 54, [] { return drawLogo(72, 54, 1); });
    add(QStringLiteral("diagram.png"), 202, 198, [] { return drawDiagram(202, 198, 1); });
    for (int size : {32, 48, 64, 128, 256}) {
        const QString name = size == 32 ? QStringLiteral("icon.png") : QStringLiteral("icon_%1.png").arg(size);
        add(name, size, size, [size] { return drawIcon(size); });
    }

    // the scaled pictures
    add(QStringLiteral("tire_side.png"), 350, 350, [] { return drawTireSide(350, mainTireStyle(), false, 1); });
    add(QStringLiteral("wheel_side.png"), 200, 198, [] { return drawWheel(200, 198, mainWheelDesign(), 1); });
    add(QStringLiteral("tire_front.png"), 58, 200, [] { return drawTireFront(58, 200, galleryTireStyle(1), 1); });
    add(QStringLiteral("tread.png"), 67, 157, [] { return drawTreadBand(67, 157, 1); });
    add(QStringLiteral("paper34.png"), 403, 265, [] { return drawGraphPaper(403, 265, 26, 17, 0.13, 2.13, 1); });
    add(QStringLiteral("paper28.png"), 395, 264, [] { return drawGraphPaper(395, 264, 21, 14, 0.13, 1.13, 1); });

    // the tire gallery
    add(QStringLiteral("gallery_tires.jpg"), 881, 768, [] { return drawTirePile(881, 768, 1); });
    for (int i = 0; i <= 8; ++i)
        add(QStringLiteral("tire%1.png").arg(i), 200, 200, [i] { return drawTireSide(200, galleryTireStyle(i), false, 1); });
    for (int i : {0, 2, 3, 5, 7, 8})
        add(QStringLiteral("tirefront%1.png").arg(i), 58, 200,
            [i] { return drawTireFront(58, 200, galleryTireStyle(i), 1); });

    // the wheel gallery
    for (int i = 0; i <= 20; ++i)
        add(QStringLiteral("wheel%1.png").arg(i), 200, 200, [i] { return drawWheel(200, 200, galleryWheelDesign(i), 1); });
    add(QStringLiteral("face.png"), 31, 27, [] { return drawFace(31, 27, 1); });

    return list;
}

} // namespace Artgen
