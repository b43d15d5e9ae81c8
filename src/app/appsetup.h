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

// Whether that reading is over (or was never started).
bool fontReadingDone();

// Sets aside room on the main thread's heap for a window about to be built,
// which the font-reading thread makes ready once the fonts are read (see
// HeapRoom): the window's allocations on its way to the first frame then find
// their pages in place. Call it on the main thread before building the window;
// it does nothing once the fonts have been read, or when the reading was never
// started.
void setAsideHeapForWindow();

} // namespace Rimwise
