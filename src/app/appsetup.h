// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace Rimwise {

// Application-wide settings shared by the program and its widget tests: font
// substitutions, the default font, names and the window icon.
void setUpApplication(QApplication &app);

// While it lives (from before the application is made until done()), a start
// with no window system to reach (no display, or no platform plugin that
// loads) ends with Qt's own message, a pointer to the command line (which needs
// no display) and exit status 1, instead of Qt's abort.
class WindowSystemCheck
{
public:
    WindowSystemCheck();
    ~WindowSystemCheck();
    WindowSystemCheck(const WindowSystemCheck &) = delete;
    WindowSystemCheck &operator=(const WindowSystemCheck &) = delete;

    void done();

private:
    bool m_active = true;
};

// Waits until the font configuration, which setUpApplication() starts reading on
// a thread of its own, has been read. That reading looks at the process
// environment, so whatever changes the environment (setenv) afterwards must wait
// for it first; the program itself never does.
void waitForFontReading();

} // namespace Rimwise
