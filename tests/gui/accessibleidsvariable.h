// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sets or clears RIMWISE_ACCESSIBLE_IDS for the windows built while it lives
// (they read it as they are built) and puts the environment back afterwards.
// It first waits for the font configuration being read on another thread since
// the application's set-up: that reading looks at the environment, and changing
// the environment meanwhile can pull it from under the reader.

#include "appsetup.h"

#include <QByteArray>
#include <QtGlobal>

namespace Rimwise::TestSupport {

class AccessibleIdsVariable
{
public:
    // nullptr clears the variable.
    explicit AccessibleIdsVariable(const char *value)
        : m_wasSet(qEnvironmentVariableIsSet(Name))
        , m_previous(qgetenv(Name))
    {
        waitForFontReading();
        if (value)
            qputenv(Name, value);
        else
            qunsetenv(Name);
    }
    ~AccessibleIdsVariable()
    {
        if (m_wasSet)
            qputenv(Name, m_previous);
        else
            qunsetenv(Name);
    }
    AccessibleIdsVariable(const AccessibleIdsVariable &) = delete;
    AccessibleIdsVariable &operator=(const AccessibleIdsVariable &) = delete;

private:
    static constexpr const char Name[] = "RIMWISE_ACCESSIBLE_IDS";
    bool m_wasSet;
    QByteArray m_previous;
};

// The control names asked for, as tools that drive the program set them.
struct AccessibleIdsOn : AccessibleIdsVariable
{
    AccessibleIdsOn() : AccessibleIdsVariable("1") {}
};

} // namespace Rimwise::TestSupport
