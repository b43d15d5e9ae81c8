// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRgb>

namespace Rimwise {

// The kinds of control the main window is made of.
enum class ControlKind {
    Label,
    Image,           // a picture at its own size
    StretchedImage,  // a picture scaled to the control
    DropDown,        // a list the user picks from; no typing
    GraphicButton,
    Led,
    SevenSegment,
    Dial,
    RichText,
    Grid,
    TextBox,
    Frame,
    Rectangle,
    Line,
};

enum ControlFlag {
    Hidden = 0x1,        // hidden when the window is created
    Opaque = 0x2,        // draws its background; otherwise transparent
    WordWrap = 0x4,
    Sunken = 0x8,        // sunken single border
    AlignLeft = 0x10,
    AlignRight = 0x20,
    AlignCenter = 0x40,
    FixedBorder = 0x80,  // a fixed single border around a picture
    Lit = 0x100,         // a lamp that is lit when created
};

struct FontDesign
{
    const char *family = nullptr;  // nullptr: the window's default font
    double points = 0;
    bool bold = false;
};

// One control of the main window, with its design values. Positions are twips
// from the top-left corner of the client area; a line's Width and Height give its
// end point relative to its start.
struct ControlDesign
{
    ControlKind kind;
    const char *name;
    int left;
    int top;
    int width;
    int height;
    const char *text;       // caption, or the picture's resource name
    FontDesign font;
    QRgb foreground;        // text colour; a lamp's lit colour; a shape's border (0: none)
    QRgb background;        // 0: none
    int flags;
    const char *tooltip;
    const char *spokenName; // accessible name for pictures, lamps, buttons, gauges
};

// The design colour "none".
constexpr QRgb NoColour = 0;

const QList<ControlDesign> &form1Controls();
const ControlDesign *findControlDesign(const char *name);

// Lightweight controls (labels, pictures, lines, shapes), front to back.
const QList<const char *> &lightweightStackingOrder();
// Windowed controls, front to back; all of them lie above the lightweight ones.
const QList<const char *> &windowedStackingOrder();
// Keyboard focus order.
const QList<const char *> &tabOrder();

} // namespace Rimwise
