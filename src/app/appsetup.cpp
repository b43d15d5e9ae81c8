#include "appsetup.h"

#include "fonts.h"
#include "pictures.h"
#include "version.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QThread>

#include <memory>

namespace Rimwise {

namespace {

// The first use of the font database reads the whole font configuration, which
// takes a good part of the start. It is thread-safe: read it on a second thread
// while the main thread goes on reading the size data and building the window.
std::unique_ptr<QThread> &fontReader()
{
    static std::unique_ptr<QThread> thread;
    return thread;
}

void startReadingFonts()
{
    fontReader().reset(QThread::create([] { QFontDatabase::families(); }));
    fontReader()->start();
    qAddPostRoutine([] {
        waitForFontReading();
        fontReader().reset();
    });
}

} // namespace

void waitForFontReading()
{
    if (fontReader())
        fontReader()->wait();
}

void setUpApplication(QApplication &app)
{
    startReadingFonts();
    QFont::insertSubstitution(arial(), servedFace(arial()));
    QFont::insertSubstitution(arialNarrow(), servedFace(arialNarrow()));
    QApplication::setApplicationName(QStringLiteral("Rimwise"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
        .arg(Version::Major).arg(Version::Minor).arg(Version::Revision));
    QApplication::setDesktopFileName(QStringLiteral("rimwise"));
    QApplication::setFont(designFont(arial(), 12));
    // Made from the pixels compiled in beside the picture: reading the PNG file
    // would load every image format plugin before the window's first frame.
    const QPixmap icon = QPixmap::fromImage(readPicture(QStringLiteral("icon.png"), 1.0));
    if (!icon.isNull())
        app.setWindowIcon(QIcon(icon));
}

} // namespace Rimwise
