#include "accessibleids.h"

#include <QString>
#include <QWidget>

namespace Rimwise {

bool accessibleIdsEnabled()
{
    return qEnvironmentVariableIntValue("RIMWISE_ACCESSIBLE_IDS") == 1;
}

void setAccessibleDescriptionFor(QWidget *w, const QString &humanDescription)
{
    w->setAccessibleDescription(accessibleIdsEnabled() ? w->objectName() : humanDescription);
}

} // namespace Rimwise
