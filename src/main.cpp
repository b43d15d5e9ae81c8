#include "appsetup.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Rimwise::setUpApplication(app);
    return Rimwise::Main();
}
