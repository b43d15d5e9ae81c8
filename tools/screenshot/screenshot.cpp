// Saves pictures of Rimwise's windows as a person sees them, for the README and
// for checking the layout by eye: screenshot OUTDIR [SIZING_TXT]
// Writes main-window.png, tire-gallery.png, wheel-gallery.png and info-dialog.png.
#include "galleries.h"
#include "appsetup.h"
#include "form1.h"
#include "sizes/sizedata.h"
#include "infodialog.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

using namespace Rimwise;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot OUTDIR [SIZING_TXT]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString sizing = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                    : QCoreApplication::applicationDirPath() + QStringLiteral("/../program/sizing.txt");
    const SizeDataResult data = loadSizeDataFile(sizing);
    if (!data.ok()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(sizing));
        return 1;
    }
    Form1::endProgram = [] {};
    Form1 form(data.data);
    form.fillFlotationLists(data.data.FlotationNames);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(50);
    bool ok = form.grab().save(out.filePath(QStringLiteral("main-window.png")));

    PickTire tires(&form);
    tires.show();
    QTest::qWait(20);
    ok &= tires.grab().save(out.filePath(QStringLiteral("tire-gallery.png")));
    tires.hide();

    PickWheel wheels(&form);
    wheels.show();
    QTest::qWait(20);
    ok &= wheels.grab().save(out.filePath(QStringLiteral("wheel-gallery.png")));
    wheels.hide();

    InfoDialog info(&form);
    info.show();
    QTest::qWait(20);
    ok &= info.grab().save(out.filePath(QStringLiteral("info-dialog.png")));
    return ok ? 0 : 1;
}
