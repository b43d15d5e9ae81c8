#include "mainwindow/appsetup.h"
#include "startup/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Rimwise::setUpApplication(app);
    return Rimwise::Main();
}
