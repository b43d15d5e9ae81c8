#pragma once

class QApplication;

namespace Rimwise {

// Application-wide settings shared by the program and its widget tests: font
// substitutions, the default font, names and the window icon.
void setUpApplication(QApplication &app);

} // namespace Rimwise
