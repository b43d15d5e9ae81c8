// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

class QWidget;

namespace Rimwise {

class Form1;

// Where a window that stands beside the main one goes: beside it, as the main
// window places it, until the user moves it; then, for the run, where the user
// left it.
class BesidePlacement
{
public:
    // What the window manager adds around the window: the window's own frame
    // once it has one, else the main window's.
    static QSize decoration(const QWidget &window, const QWidget &main);

    // Moves the window to its place, for its frame of the window's size and
    // `decoration`.
    void place(QWidget &window, const Form1 &form, const QSize &decoration);

    // As the window hides: moved since it was placed, it was put there by the user.
    void remember(const QWidget &window);

private:
    std::optional<QPoint> m_placedAt;
    std::optional<QPoint> m_userPosition;
};

} // namespace Rimwise
