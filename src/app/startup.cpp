// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "accessibleids.h"
#include "form1.h"
#include "vehicleactions.h"

#include <QApplication>
#include <QMessageBox>

namespace Rimwise {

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
    return LoadSizeData(folder, chosenSizeDataFile(QCoreApplication::arguments(), qEnvironmentVariable("RIMWISE_SIZING")));
}

bool Startup::LoadSizeData(const QString &folder, const QString &chosenFile)
{
    const SizeDataFile file{folder, chosenFile};
    const SizeDataResult result = loadSizeDataFile(file);
    // The window exists as soon as the table and its separator are read; its load
    // step runs before any flotation line is used.
    if (result.tableComplete)
        m_form = std::make_unique<Form1>(result.data);
    if (!result.ok()) {
        showFailure(sizeDataTitle(result), sizeDataMessage(result, file));
        return false;
    }
    m_form->fillFlotationLists(result.data.FlotationNames);
    m_form->setUnits(savedUnits());
    return true;
}

QString vehicleFileArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--sizing") || argument == QLatin1String("--lang")) {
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
