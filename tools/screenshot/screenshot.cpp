// Saves pictures of Rimwise's windows as a person sees them, for the README and
// for checking the layout by eye: screenshot OUTDIR [SIZING_TXT]
// Writes main-window.png, tire-gallery.png, wheel-gallery.png, info-dialog.png
// and equivalents.png, and runs itself again at scale factor 2 for
// equivalents@2x.png.
#include "galleries.h"
#include "appsetup.h"
#include "equivalentswindow.h"
#include "form1.h"
#include "sizes/sizedata.h"
#include "infodialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace Rimwise;

namespace {

// The finder beside the started window, searching wider than at first and on
// one rim, scrolled to where the changes pass 3 % and the rows take their tint.
bool saveEquivalents(Form1 &form, const QString &file)
{
    form.showEquivalents();
    EquivalentsWindow *finder = form.equivalentsWindow();
    if (!QTest::qWaitForWindowExposed(finder))
        return false;
    finder->findChild<QDoubleSpinBox *>(QStringLiteral("WithinBox"))->setValue(5);
    auto *rims = finder->findChild<QComboBox *>(QStringLiteral("RimFilter"));
    rims->setCurrentIndex(rims->findData(16));
    QTableView *table = finder->table();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, 0);
        if (index.data(Qt::BackgroundRole).isValid()) {
            table->scrollTo(index, QAbstractItemView::PositionAtCenter);
            break;
        }
    }
    QTest::qWait(50);
    return finder->grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    // --equivalents-only: the second run, at scale factor 2.
    const bool equivalentsOnly = argc > 1 && std::strcmp(argv[1], "--equivalents-only") == 0;
    if (equivalentsOnly) {
        --argc;
        ++argv;
    }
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
    if (equivalentsOnly)
        return saveEquivalents(form, out.filePath(QStringLiteral("equivalents@2x.png"))) ? 0 : 1;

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
    info.hide();

    ok &= saveEquivalents(form, out.filePath(QStringLiteral("equivalents.png")));

    QProcess twice;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    twice.setProcessEnvironment(environment);
    twice.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    arguments.prepend(QStringLiteral("--equivalents-only"));
    twice.start(QCoreApplication::applicationFilePath(), arguments);
    ok &= twice.waitForFinished(60000) && twice.exitStatus() == QProcess::NormalExit && twice.exitCode() == 0;
    return ok ? 0 : 1;
}
