// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/sizedata.h"

#include <QString>

#include <functional>
#include <memory>

namespace Rimwise {

class Form1;

// The program's start: reads the size data, creates the main window at the point
// where the table has been read, fills the flotation lists and reports failures.
class Startup
{
public:
    Startup();
    ~Startup();

    // Shows one failure; the default is a modal message box with the stop icon.
    std::function<void(const QString &title, const QString &text)> showFailure;

    // Reads the size data file that the program's --sizing FILE or RIMWISE_SIZING
    // chooses, else folder/sizing.txt; false after a failure, having shown its
    // message, which names the file read.
    bool LoadSizeData(const QString &folder);
    // The same with the other file given (absolute; empty for folder/sizing.txt).
    bool LoadSizeData(const QString &folder, const QString &chosenFile);

    Form1 *form() const { return m_form.get(); }

private:
    std::unique_ptr<Form1> m_form;
};

// The vehicle file the program was started with (rimwise FILE.rimwise): the
// argument ending in .rimwise that is not --sizing's; empty for none.
QString vehicleFileArgument(const QStringList &arguments);

// The entry: loads the data and shows the main window (with the vehicle file it
// was given, if any), or ends with status 1.
int Main();

} // namespace Rimwise
