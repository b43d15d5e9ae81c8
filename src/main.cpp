// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsetup.h"
#include "commandline.h"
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
    Rimwise::setUpApplication(app);
    return Rimwise::Main();
}
