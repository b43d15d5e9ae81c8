// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsetup.h"

#include "fonts.h"
#include "pictures.h"
#include "version.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QThread>

#include <cstdio>
#include <cstdlib>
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
    waitForFontReading();
    fontReader().reset(QThread::create([] { QFontDatabase::families(); }));
    fontReader()->start();
    qAddPostRoutine([] {
        waitForFontReading();
        fontReader().reset();
    });
}

QtMessageHandler &handlerBeforeCheck()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Qt ends a start it cannot give a window system with a fatal message, which
// aborts the program (and leaves a core dump). Everything else goes to the
// handler there was before.
void windowSystemMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        handlerBeforeCheck()(type, context, message);
        return;
    }
    // Qt fails while the application is being made, before the language's
    // catalogue can be installed: the message stays in English.
    std::fprintf(stderr, "%s\n\nrimwise: the window cannot be opened here. Sizes can be compared without a "  // not translated
                         "display on the command line: rimwise --help\n",  // not translated
                 qPrintable(message.trimmed()));
    // The application is half made: end without running any of its clean-up.
    std::_Exit(1);
}

} // namespace

WindowSystemCheck::WindowSystemCheck()
{
    handlerBeforeCheck() = qInstallMessageHandler(windowSystemMessage);
}

WindowSystemCheck::~WindowSystemCheck()
{
    done();
}

void WindowSystemCheck::done()
{
    if (m_active)
        qInstallMessageHandler(handlerBeforeCheck());
    m_active = false;
}

void waitForFontReading()
{
    if (fontReader())
        fontReader()->wait();
}

void setUpApplication(QApplication &app)
{
    // The font substitutions and the application font are set before another
    // thread uses the fonts: Qt's table of substitutions has no lock of its own.
    QFont::insertSubstitution(arial(), servedFace(arial()));
    QFont::insertSubstitution(arialNarrow(), servedFace(arialNarrow()));
    QApplication::setFont(designFont(arial(), 12));
    startReadingFonts();
    QApplication::setApplicationName(QStringLiteral("Rimwise"));  // not translated: the program's name
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
        .arg(Version::Major).arg(Version::Minor).arg(Version::Revision));
    QApplication::setDesktopFileName(QStringLiteral("rimwise"));
    // At its own size: the window system scales an icon as it needs.
    const QPixmap icon = QPixmap::fromImage(readPicture(QStringLiteral("icon.png"), 1.0));
    if (!icon.isNull())
        app.setWindowIcon(QIcon(icon));
}

} // namespace Rimwise
