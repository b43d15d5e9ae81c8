// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsetup.h"
#include "commandline.h"
#include "i18n/language.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // With arguments Rimwise answers on the command line; that is decided before
    // any GUI application exists, so no display is ever needed for it.
    if (!Rimwise::Cli::opensWindow(argc, argv))
        return Rimwise::Cli::run(argc, argv);
    Rimwise::WindowSystemCheck windowSystem;
    QApplication app(argc, argv);
    windowSystem.done();
    // --lang, LANGUAGE or the system's language: the window speaks it from the start.
    QStringList arguments = QCoreApplication::arguments();
    if (!Rimwise::speakLanguageOfRun(arguments))
        return Rimwise::Cli::UsageError;
    Rimwise::setUpApplication(app);
    return Rimwise::Main();
}
