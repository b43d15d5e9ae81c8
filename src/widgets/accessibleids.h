// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace Rimwise {

// Whether the environment variable RIMWISE_ACCESSIBLE_IDS is 1. Tools that
// drive the program from outside set it to find every window and control by
// its control name; a screen reader's user never hears those names otherwise.
// The variable is read at each call, so a window takes the value it has when
// the window is built.
bool accessibleIdsEnabled();

// Gives a window or control the accessible description a listener hears after
// its name: humanDescription (empty for none), or the control name (its
// objectName, so set that first) while RIMWISE_ACCESSIBLE_IDS=1.
void setAccessibleDescriptionFor(QWidget *w, const QString &humanDescription);

// Names a window or control at once: its control name (objectName), the name a
// listener hears when spokenName is not empty, and the description as
// setAccessibleDescriptionFor gives it.
void nameControl(QWidget *w, const QString &objectName, const QString &humanDescription = QString(),
                 const QString &spokenName = QString());

} // namespace Rimwise
