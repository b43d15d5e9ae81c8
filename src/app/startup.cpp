#include "startup.h"

#include "accessibleids.h"
#include "form1.h"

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
    const SizeDataResult result = loadSizeDataFile(folder + QStringLiteral("/sizing.txt"));
    // The window exists as soon as the table and its separator are read; its load
    // step runs before any flotation line is used.
    if (result.tableComplete)
        m_form = std::make_unique<Form1>(result.data);
    if (!result.ok()) {
        showFailure(sizeDataTitle(result), sizeDataMessage(result, folder));
        return false;
    }
    m_form->fillFlotationLists(result.data.FlotationNames);
    return true;
}

int Main()
{
    Startup startup;
    if (!startup.LoadSizeData(QCoreApplication::applicationDirPath()))
        return 1;
    startup.form()->show();
    return QApplication::exec();
}

} // namespace Rimwise
