#pragma once

class QApplication;

namespace Rimwise {

// Application-wide settings shared by the program and its widget tests: font
// substitutions, the default font, names and the window icon.
void setUpApplication(QApplication &app);

// Waits until the font configuration, which setUpApplication() starts reading on
// a thread of its own, has been read. That reading looks at the process
// environment, so whatever changes the environment (setenv) afterwards must wait
// for it first; the program itself never does.
void waitForFontReading();

} // namespace Rimwise
