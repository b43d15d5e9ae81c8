// Writes pictures as the pixels the program draws from, for compiling in beside
// them (see readPicture):
//
//   picturepixels OUTDIR PICTURE...   writes OUTDIR/NAME.pixels for each PICTURE
//
// Each picture is read as the program reads it and kept in the format the screen
// draws fastest (convertForScreen).

#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: picturepixels OUTDIR PICTURE...\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picturepixels: cannot make %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString &path : arguments.mid(2)) {
        QImageReader reader(path);
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "picturepixels: %s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
            return 1;
        }
        Rimwise::convertForScreen(image);
        const QString target = folder.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pixels"));
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(Rimwise::picturePixels(image)) < 0 || !file.commit()) {
            std::fprintf(stderr, "picturepixels: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
