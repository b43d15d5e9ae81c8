// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "accessibleids.h"
#include "form1.h"
#include "vehicleactions.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace Rimwise {

namespace {

// The size data file another than the folder's sizing.txt: the program's
// --sizing FILE (or --sizing=FILE), else RIMWISE_SIZING; empty for none.
QString chosenSizingFile()
{
    const QStringList arguments = QCoreApplication::arguments();
    QString file = qEnvironmentVariable("RIMWISE_SIZING");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--sizing") && i + 1 < arguments.size())
            file = arguments.at(i + 1);
        else if (arguments.at(i).startsWith(QLatin1String("--sizing=")))
            file = arguments.at(i).mid(9);
    }
    return file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
}

} // namespace

Startup::Startup()
    : showFailure([](const QString &title, const QString &text) {
          QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
          box.setObjectName(QStringLiteral("LoadSizeDataMessage"));
          setAccessibleDescriptionFor(&box, QString());
          box.exec();
      })
{
}

Startup::~Startup() = default;

bool Startup::LoadSizeData(const QString &folder)
{
    const QString chosen = chosenSizingFile();
    const SizeDataResult result = loadSizeDataFile(chosen.isEmpty() ? folder + QStringLiteral("/sizing.txt") : chosen);
    // The window exists as soon as the table and its separator are read; its load
    // step runs before any flotation line is used.
    if (result.tableComplete)
        m_form = std::make_unique<Form1>(result.data);
    if (!result.ok()) {
        showFailure(sizeDataTitle(result), chosen.isEmpty() ? sizeDataMessage(result, folder)
                                                            : sizeDataFileMessage(result, chosen));
        return false;
    }
    m_form->fillFlotationLists(result.data.FlotationNames);
    return true;
}

QString vehicleFileArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--sizing")) {
            ++i;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')) && argument.endsWith(QLatin1String(".rimwise")))
            return argument;
    }
    return QString();
}

int Main()
{
    Startup startup;
    if (!startup.LoadSizeData(QCoreApplication::applicationDirPath()))
        return 1;
    startup.form()->show();
    // A file that cannot be read is refused with its message; the window stays as it started.
    const QString vehicle = vehicleFileArgument(QCoreApplication::arguments());
    if (!vehicle.isEmpty())
        startup.form()->vehicleActions()->openVehicleFile(vehicle);
    return QApplication::exec();
}

} // namespace Rimwise
