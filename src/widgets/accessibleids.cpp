// SPDX-License-Identifier: GPL-3.0-or-later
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
    const QString description = accessibleIdsEnabled() ? w->objectName() : humanDescription;
    // Setting it tells assistive technology of a change, which makes the control's
    // accessible interface there and then: not for a description it already has.
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

void nameControl(QWidget *w, const QString &objectName, const QString &humanDescription, const QString &spokenName)
{
    w->setObjectName(objectName);
    if (!spokenName.isEmpty())
        w->setAccessibleName(spokenName);
    setAccessibleDescriptionFor(w, humanDescription);
}

} // namespace Rimwise
