// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1layout.h"

#include <QtGlobal>

#include <cstring>

namespace Rimwise {
namespace {

using K = ControlKind;

// Not translated: font families ("UI" is the desktop's face).
constexpr FontDesign NoFont{};
// The comparison table and both warning boxes take this face, so a change of size alters how much
// text fits in three fixed rectangles at once.
constexpr FontDesign Arial12{"Arial", 12, false};  // not translated: a font family
// The original side's three metric lists, the new side's three number boxes and both titles share
// this font. A title and its shadow must keep the same one, since the shadow is the same text
// drawn again slightly offset and would no longer line up.
constexpr FontDesign Arial1425Bold{"Arial", 14.25, true};  // not translated: a font family
// This differs from the entry above only in the bold flag. The two flotation lists use it, and
// their entries are one long size name rather than a single number.
constexpr FontDesign Arial1425{"Arial", 14.25, false};  // not translated: a font family
// Used for the red captions: the two size prompts in the entry panel and the two speed headings in
// the gauge column.
constexpr FontDesign Arial1125Bold{"Arial", 11.25, true};  // not translated: a font family
// Carries the diameter, width and tread captions around the pictures on both sides. Their boxes
// are only 225 high in the table's units, so a larger size needs taller rows there too.
constexpr FontDesign Arial975Bold{"Arial", 9.75, true};  // not translated: a font family
// Only the two final drive ratio boxes, where the user types, use this one.
constexpr FontDesign Arial975{"Arial", 9.75, false};  // not translated: a font family
// The smallest size in the table, for the ratio prompts Label4 and Label9, which have to wrap
// inside rectangles less than 1000 wide.
constexpr FontDesign Arial825Bold{"Arial", 8.25, true};  // not translated: a font family
// Only CYAbox uses this face; its text wraps within a rectangle 4935 wide and 915 high.
constexpr FontDesign Arial9{"Arial", 9, false};  // not translated: a font family
// Used for the slash and R separators between the size numbers and for the exit and more buttons,
// so these follow the desktop's face while the numbers beside them stay in Arial.
constexpr FontDesign Ui12Bold{"UI", 12, true};
// The arrow buttons name this font although their rows hold a picture key such as arrowup instead
// of words.
constexpr FontDesign Ui12{"UI", 12, false};

// QRgb packs alpha, red, green and blue from the high byte down, so the leading FF makes this and
// the other full colours here opaque. Without it the alpha would be 0 and the colour fully
// transparent.
constexpr QRgb Black = 0xFF000000;
// Serves as the background of the lists, number boxes, ratio boxes and table, and as the
// foreground of the separators and of the dividing line between the two picture areas.
constexpr QRgb White = 0xFFFFFFFF;
// Lights the passenger and highway lamps and also colours the titles and speed headings, so a new
// lamp shade put here would recolour those texts as well.
constexpr QRgb Red = 0xFFFF0000;
// The light truck and traction lamps share this colour, the second choice of each lamp group, on
// both the original and the new side.
constexpr QRgb Orange = 0xFFFF8000;
// Only the flotation lamps use it, which keeps the third kind distinct from the red and orange
// ones above it.
constexpr QRgb Yellow = 0xFFFFFF00;
// A darker red (D0 instead of FF) for the two size prompts, which lie on the grey entry panel
// rather than on the picture area.
constexpr QRgb LabelRed = 0xFFD00000;
// Background of the arrow buttons, and also the first of the two colours of the entry panel
// Shape8, so changing it affects both.
constexpr QRgb ButtonGrey = 0xFFE0E0E0;
// Background of the exit and more buttons, a step darker than the arrow buttons.
constexpr QRgb PanelGrey = 0xFFC0C0C0;
// This is a marker, not a colour to paint with: read literally it is black with alpha 1 of 255,
// practically invisible. It has to be recognised and replaced by the palette's colour first. Black
// above has full alpha, so the two values cannot be confused.
constexpr QRgb WindowText = 0x01000000;  // the desktop's window-text colour

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the English in place;
// the translation has to be looked up when the text is shown. The context must stay
// Rimwise::Form1, the one the class's own tr() searches, or the lookup falls back to English.
// Several rows share this array, so an edit reaches all of them.
const char OriginalTip[] = QT_TRANSLATE_NOOP("Rimwise::Form1", "Size you entered for the Original tire");
// Tooltip of the wheel, side and front pictures on both sides. The tread pictures have none.
const char DoubleClick[] = QT_TRANSLATE_NOOP("Rimwise::Form1", "Double Click Me!");
// Both warning boxes show this tooltip; it is kept once so that translators meet a single text.
const char Important[] = QT_TRANSLATE_NOOP("Rimwise::Form1", "Important Information");

// Values are positional: kind, name, left, top, width, height, text or picture, font, two colours,
// flags, tooltip, descriptive name. Controls are looked up by name, so a renamed row must be
// renamed in the lists below and at every lookup. Some rows depend on each other: TitleOldShadow
// lies 20 right and 30 below TitleOld, and Shape8 is inset by 30 from Shape7's left and top (150
// against 120, 870 against 840). Lit with Hidden, as on OldHWY, means the lamp is already on when
// its group first appears.
const QList<ControlDesign> Controls = {
    // Header.
    {K::Image, "Image4", 600, 120, 5010, 540, "title.png", NoFont, NoColour, NoColour, 0, nullptr, "Rimwise"},  // not translated: object names and the name alone

    // Size-entry panel.
    {K::Rectangle, "Shape7", 120, 840, 6260, 2595, nullptr, NoFont, Black, NoColour, 0, nullptr, nullptr},  // not translated: object names
    {K::Rectangle, "Shape8", 150, 870, 6195, 2535, nullptr, NoFont, ButtonGrey, 0xFFA0A0A0, 0, nullptr, nullptr},  // not translated: object names
    {K::Image, "Image2", 1350, 990, 4845, 1005, "treadstrip.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original size panel")},  // not translated: object names
    {K::Image, "Image6", 1350, 2280, 4845, 1005, "treadstrip.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New size panel")},  // not translated: object names
    {K::Label, "Label1", 360, 1080, 975, 1005, QT_TRANSLATE_NOOP("Rimwise::Form1", "Enter Original Size "), Arial1125Bold, LabelRed, NoColour, AlignRight | WordWrap, OriginalTip, nullptr},  // not translated: object names
    {K::Label, "Label5", 540, 2370, 795, 1005, QT_TRANSLATE_NOOP("Rimwise::Form1", "Select New Size "), Arial1125Bold, LabelRed, NoColour, AlignRight | WordWrap, OriginalTip, nullptr},  // not translated: object names
    {K::Image, "Image1", 1740, 1080, 375, 825, "kindcaption.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Switch the original tire between passenger and light truck")},  // not translated: object names
    {K::Image, "Image5", 1740, 2370, 375, 825, "kindcaption.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "P, LT or FLT")},  // not translated: object names
    {K::Led, "OldP", 1440, 1095, 225, 225, nullptr, NoFont, Red, NoColour, Lit, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tire: passenger")},
    {K::Led, "OldLTR", 1440, 1380, 225, 225, nullptr, NoFont, Orange, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tire: light truck")},
    {K::Led, "OldFLT", 1440, 1680, 225, 225, nullptr, NoFont, Yellow, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tire: flotation")},
    {K::Led, "NewP", 1440, 2370, 225, 225, nullptr, NoFont, Red, NoColour, Lit, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tire: passenger")},
    {K::Led, "NewLTR", 1440, 2670, 225, 225, nullptr, NoFont, Orange, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tire: light truck")},
    {K::Led, "NewFLT", 1440, 2970, 225, 225, nullptr, NoFont, Yellow, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tire: flotation")},
    {K::DropDown, "TireWidthOldbox", 2220, 1260, 960, 450, nullptr, Arial1425Bold, NoColour, White, 0, nullptr, nullptr},
    {K::Label, "OldSep1", 3210, 1305, 165, 345, "/", Ui12Bold, White, NoColour, 0, nullptr, nullptr},
    {K::DropDown, "RatioOldBox", 3330, 1260, 800, 450, nullptr, Arial1425Bold, NoColour, White, 0, nullptr, nullptr},
    {K::Label, "OldSep2", 4170, 1305, 225, 345, "R", Ui12Bold, White, NoColour, 0, nullptr, nullptr},
    {K::DropDown, "WheelDiaOldBox", 4410, 1260, 820, 450, nullptr, Arial1425Bold, NoColour, White, 0, nullptr, nullptr},
    {K::DropDown, "OldFloatBox", 2220, 810, 3000, 450, nullptr, Arial1425, NoColour, White, 0, nullptr, nullptr},
    {K::Image, "OldTlab1", 5370, 1080, 735, 195, "treadcaption.png", NoFont, NoColour, NoColour, Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Tread")},
    {K::Image, "OldTlab2", 5580, 1380, 555, 480, "hwytrac.png", NoFont, NoColour, NoColour, Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Highway or traction")},
    {K::Led, "OldHWY", 5310, 1350, 225, 225, nullptr, NoFont, Red, NoColour, Lit | Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tread: highway")},
    {K::Led, "OldTRAC", 5310, 1650, 225, 225, nullptr, NoFont, Orange, NoColour, Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tread: traction")},
    {K::Label, "TireWidthNewBox", 2220, 2535, 630, 435, "195", Arial1425Bold, WindowText, White, AlignCenter | Opaque | Sunken, QT_TRANSLATE_NOOP("Rimwise::Form1", "Width of New Tire"), nullptr},
    {K::GraphicButton, "NewTWU", 2820, 2550, 345, 225, "arrowup", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to increase tire width"), nullptr},
    {K::GraphicButton, "NewTWD", 2820, 2760, 345, 225, "arrowdown", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to decrease tire width"), nullptr},
    {K::Label, "NewSep1", 3210, 2565, 165, 345, "/", Ui12Bold, White, NoColour, 0, nullptr, nullptr},
    {K::Label, "RatioNewBox", 3330, 2535, 480, 435, "60", Arial1425Bold, WindowText, White, AlignCenter | Opaque | Sunken, QT_TRANSLATE_NOOP("Rimwise::Form1", "Series of New Tire"), nullptr},
    {K::GraphicButton, "NewRU", 3780, 2550, 345, 225, "arrowup", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to increase tire series"), nullptr},
    {K::GraphicButton, "NewRD", 3780, 2760, 345, 225, "arrowdown", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to decrease tire series"), nullptr},
    {K::Label, "Label22", 4170, 2565, 255, 345, "R", Ui12Bold, White, NoColour, 0, nullptr, nullptr},  // not translated: object names
    {K::Label, "WheelDiaNewBox", 4395, 2535, 510, 435, "15", Arial1425Bold, WindowText, White, AlignCenter | Opaque | Sunken, QT_TRANSLATE_NOOP("Rimwise::Form1", "Wheel Diameter of New Tire"), nullptr},
    {K::GraphicButton, "NewWDU", 4890, 2550, 345, 225, "arrowup", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to increase wheel diameter"), nullptr},
    {K::GraphicButton, "NewWDD", 4890, 2760, 345, 225, "arrowdown", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to decrease whell diameter"), nullptr},
    {K::DropDown, "NewFloatBox", 2220, 3090, 3000, 450, nullptr, Arial1425, NoColour, White, 0, nullptr, nullptr},
    {K::Image, "NewTlab1", 5370, 2400, 735, 195, "treadcaption.png", NoFont, NoColour, NoColour, Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Tread")},
    {K::Image, "NewTlab2", 5580, 2700, 555, 480, "hwytrac.png", NoFont, NoColour, NoColour, Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Highway or traction")},
    {K::Led, "NewHWY", 5310, 2670, 225, 225, nullptr, NoFont, Red, NoColour, Lit | Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tread: highway")},
    {K::Led, "NewTRAC", 5310, 2970, 225, 225, nullptr, NoFont, Orange, NoColour, Hidden, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tread: traction")},

    // Comparison table.
    {K::Grid, "Grid", 120, 3540, 6195, 2145, nullptr, Arial12, NoColour, White, 0, nullptr, nullptr},  // not translated: object names

    // Diagram, advice box and warning box.
    {K::Image, "Image7", 120, 5820, 3090, 3030, "diagram.png", NoFont, NoColour, NoColour, FixedBorder, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Tire dimension diagram")},  // not translated: object names
    {K::RichText, "WarningBox2", 3420, 5820, 2900, 3030, nullptr, Arial12, NoColour, 0xFFFFFF80, 0, Important, nullptr},
    {K::RichText, "WarningBox", 120, 8940, 6195, 1740, nullptr, Arial12, NoColour, NoColour, 0, Important, nullptr},

    // Picture area, original tire.
    {K::Label, "TitleOld", 6600, 0, 5955, 345, "Old:  195/60-15", Arial1425Bold, Red, NoColour, AlignCenter, OriginalTip, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TitleOldShadow", 6620, 30, 5955, 345, "Old:  195/60-15", Arial1425Bold, Black, NoColour, AlignCenter, OriginalTip, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TireDiameterOldBox", 7110, 330, 2955, 225, "24.21\" Dia.", Arial975Bold, Black, NoColour, AlignCenter, nullptr, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TireWidthInchesOld", 10560, 330, 1935, 225, "7.68\"", Arial975Bold, Black, NoColour, AlignCenter, nullptr, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TreadWidthInchesOld", 10620, 4470, 1935, 225, "7.68\"", Arial975Bold, Black, NoColour, AlignCenter, nullptr, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Image, "OldGrid1", 6585, 525, 6045, 3975, "paper34.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Graph paper, 34 inches high")},
    {K::Image, "OldGrid2", 6585, 540, 5925, 3960, "paper28.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Graph paper, 28 inches high")},
    {K::StretchedImage, "WheelImageOld", 7995, 1965, 1095, 1095, "wheel_side.png", NoFont, NoColour, NoColour, Hidden, DoubleClick, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original wheel")},
    {K::StretchedImage, "TireImageOld", 9660, 2730, 1035, 975, "tire_side.png", NoFont, NoColour, NoColour, Hidden, DoubleClick, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tire from the side")},
    {K::StretchedImage, "WidthImageOld", 11070, 585, 1005, 2880, "tire_front.png", NoFont, NoColour, NoColour, Hidden, DoubleClick, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tire from the front")},
    {K::StretchedImage, "TreadImageOld", 12150, 2520, 435, 1965, "tread.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original tread width")},
    {K::Line, "Line1", 6600, 4800, 8610, 0, nullptr, NoFont, White, NoColour, 0, nullptr, nullptr},  // not translated: object names

    // Picture area, new tire.
    {K::Label, "TitleNew", 6600, 4860, 5955, 285, "New:  195/60-15", Arial1425Bold, Red, NoColour, AlignCenter, QT_TRANSLATE_NOOP("Rimwise::Form1", "Size you selected to compare"), nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TitleNewShadow", 6620, 4890, 5955, 285, "New:  195/60-15", Arial1425Bold, Black, NoColour, AlignCenter, QT_TRANSLATE_NOOP("Rimwise::Form1", "Size you selected to compare"), nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TireDiameterNewBox", 7110, 5190, 2955, 225, "24.21\" Dia.", Arial975Bold, Black, NoColour, AlignCenter, nullptr, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TireWidthInchesNew", 10560, 5160, 1935, 225, "7.68\"", Arial975Bold, Black, NoColour, AlignCenter, nullptr, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "TreadWidthInchesNew", 10620, 9360, 1935, 225, "7.68\"", Arial975Bold, Black, NoColour, AlignCenter, nullptr, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Image, "NewGrid1", 6570, 5400, 6045, 3975, "paper34.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Graph paper, 34 inches high")},
    {K::Image, "NewGrid2", 6585, 5400, 5925, 3960, "paper28.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Graph paper, 28 inches high")},
    {K::StretchedImage, "WheelImageNew", 7995, 6825, 1095, 1095, "wheel_side.png", NoFont, NoColour, NoColour, 0, DoubleClick, QT_TRANSLATE_NOOP("Rimwise::Form1", "New wheel")},
    {K::StretchedImage, "TireImageNew", 9480, 6990, 1035, 975, "tire_side.png", NoFont, NoColour, NoColour, 0, DoubleClick, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tire from the side")},
    {K::StretchedImage, "WidthImageNew", 11025, 5730, 1155, 3240, "tire_front.png", NoFont, NoColour, NoColour, 0, DoubleClick, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tire from the front")},
    {K::StretchedImage, "TreadImageNew", 10320, 7440, 555, 1905, "tread.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New tread width")},

    // Gauge column and bottom strip.
    {K::Label, "Label8", 13140, 60, 1845, 315, QT_TRANSLATE_NOOP("Rimwise::Form1", "SPEEDOMETER"), Arial1125Bold, Red, NoColour, AlignRight, OriginalTip, nullptr},  // not translated: object names
    {K::Dial, "SpedoOld", 12780, 300, 2505, 2025, nullptr, NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Indicated speed, miles per hour")},
    {K::Frame, "Frame1", 14760, 1890, 465, 345, nullptr, NoFont, NoColour, Black, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Speedometer corner")},  // not translated: object names
    {K::GraphicButton, "SpedoUp", 12840, 1770, 345, 225, "arrowup", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to increase speed"), nullptr},
    {K::GraphicButton, "SpedoDown", 12840, 2010, 345, 225, "arrowdown", Ui12, NoColour, ButtonGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to decrease speed"), nullptr},
    {K::SevenSegment, "OldSpeedBox", 13640, 1830, 780, 420, nullptr, NoFont, NoColour, NoColour, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Speed indicated for Original tire"), nullptr},
    {K::Dial, "TachOld", 12780, 2340, 2475, 1935, nullptr, NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Original engine speed, thousands of revolutions per minute")},
    {K::TextBox, "OldRatioBox", 12840, 3900, 555, 300, nullptr, Arial975, NoColour, White, 0, nullptr, nullptr},
    {K::Label, "Label4", 12840, 4290, 975, 375, QT_TRANSLATE_NOOP("Rimwise::Form1", "Enter Final Ratio"), Arial825Bold, Black, NoColour, AlignLeft | WordWrap, nullptr, nullptr},  // not translated: object names
    {K::Label, "Label6", 13230, 4830, 1845, 315, QT_TRANSLATE_NOOP("Rimwise::Form1", "ACTUAL SPEED"), Arial1125Bold, Red, NoColour, AlignRight, OriginalTip, nullptr},  // not translated: object names
    {K::Dial, "SpedoNew", 12780, 5100, 2475, 2055, nullptr, NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "Actual speed, miles per hour")},
    {K::SevenSegment, "NewSpeedBox", 13650, 6660, 780, 420, nullptr, NoFont, NoColour, NoColour, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Speed indicated for New tire"), nullptr},
    {K::Dial, "TachNew", 12780, 7140, 2475, 1935, nullptr, NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "New engine speed, thousands of revolutions per minute")},
    {K::TextBox, "NewRatioBox", 12840, 8700, 555, 285, nullptr, Arial975, NoColour, White, 0, nullptr, nullptr},
    {K::Label, "Label9", 12840, 9090, 915, 375, QT_TRANSLATE_NOOP("Rimwise::Form1", "Enter Final Ratio"), Arial825Bold, Black, NoColour, AlignLeft | WordWrap, nullptr, nullptr},  // not translated: object names
    {K::GraphicButton, "ExitButton", 13740, 9660, 1365, 825, "exit", Ui12Bold, NoColour, PanelGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Click to exit"), nullptr},
    {K::GraphicButton, "ToolsButton", 12795, 9660, 885, 825, "more", Ui12Bold, NoColour, PanelGrey, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "More: details, equivalent sizes, copy, save, print"), QT_TRANSLATE_NOOP("Rimwise::Form1", "More")},
    {K::Image, "Image3", 6720, 9690, 1035, 810, "logo.png", NoFont, NoColour, NoColour, 0, nullptr, QT_TRANSLATE_NOOP("Rimwise::Form1", "About Rimwise")},  // not translated: object names
    {K::Label, "CYAbox", 7800, 9660, 4935, 915, "The caption", Arial9, WindowText, NoColour, AlignLeft | WordWrap, nullptr, nullptr},  // not translated: a design placeholder the first refresh replaces
    {K::Label, "WidthMessage", 10380, 9780, 2145, 315, "", Arial975Bold, 0xFFC00000, NoColour, 0, QT_TRANSLATE_NOOP("Rimwise::Form1", "Ratio between the Original and New tire diameters"), nullptr},
};

// Images, labels, rectangles and the line, from front to back: each title precedes its shadow,
// each wheel precedes its tire, and the graph papers come last because they would otherwise cover
// the pictures lying on them. Every name in Controls stands in exactly one of this list and the
// next, so a new row needs an entry in the one that suits its kind. Moving a name changes what
// covers what.
const QList<const char *> Lightweight = {
    "Image7", "Image3", "TitleOld", "TitleOldShadow", "TitleNew", "TitleNewShadow", "WidthImageOld",  // not translated: object names
    "TreadImageOld", "WidthImageNew", "TreadImageNew", "Line1", "TireWidthInchesNew", "TreadWidthInchesOld",  // not translated: object names
    "CYAbox", "Label8", "Label6", "Label5", "Label1", "Label9", "Label4", "OldTlab2", "OldTlab1", "OldSep2",  // not translated: object names
    "OldSep1", "Image1", "RatioNewBox", "WheelDiaNewBox", "TireWidthNewBox", "NewTlab1", "NewTlab2", "Image5",  // not translated: object names
    "NewSep1", "Label22", "Image6", "Image2", "Shape7", "Image4", "WidthMessage", "WheelImageNew",  // not translated: object names
    "WheelImageOld", "TireImageNew", "TireImageOld", "TreadWidthInchesNew", "TireDiameterNewBox",  // not translated: object names
    "TireDiameterOldBox", "TireWidthInchesOld", "Shape8", "OldGrid1", "NewGrid1", "OldGrid2", "NewGrid2",  // not translated: object names
};

// The remaining kinds: lamps, lists, buttons, gauges, text boxes, frame and table. As a group they
// belong in front of the list above, since the lamps and arrows lie on the tread strips Image2 and
// Image6. Front to back holds here too: OldSpeedBox spans 1830 to 2250 downwards, inside
// SpedoOld's 300 to 2325, so it must come before the dial or vanish behind it. The same goes for
// the speed arrows, Frame1 and the ratio boxes, which also lie within dials.
const QList<const char *> Windowed = {
    "Grid", "NewRatioBox", "OldRatioBox", "OldFloatBox", "OldP", "WheelDiaOldBox", "RatioOldBox",  // not translated: object names
    "TireWidthOldbox", "OldLTR", "OldFLT", "OldHWY", "OldTRAC", "NewFloatBox", "Frame1",  // not translated: object names
    "NewTWU", "NewTWD", "NewRU", "NewRD", "NewWDU", "NewWDD",  // not translated: object names
    "WarningBox", "OldSpeedBox", "NewSpeedBox", "SpedoUp", "SpedoDown", "ExitButton", "ToolsButton", "SpedoNew", "NewP",  // not translated: object names
    "NewLTR", "NewFLT", "SpedoOld", "NewHWY", "NewTRAC", "TachNew", "TachOld", "WarningBox2",  // not translated: object names
};

// The same names as in Windowed except Frame1, in the order the Tab key is to follow. That order
// is independent of both position and stacking: it begins at the exit button, visits the new
// side's arrows before the original side's lists, and reaches TachNew before TachOld. Sorting it
// or copying the stacking order would change how the keyboard moves through the window. A new
// control that should be reached by Tab needs its own place here.
const QList<const char *> Tabs = {
    "ExitButton", "SpedoDown", "SpedoUp", "SpedoOld", "SpedoNew", "OldSpeedBox", "NewSpeedBox", "WarningBox",  // not translated: object names
    "NewTWU", "NewTWD", "NewRU", "NewRD", "NewWDU", "NewWDD", "TireWidthOldbox", "RatioOldBox",  // not translated: object names
    "WheelDiaOldBox", "OldP", "OldLTR", "OldFLT", "OldFloatBox", "NewP", "NewLTR", "NewFLT", "NewFloatBox",  // not translated: object names
    "OldHWY", "OldTRAC", "NewHWY", "NewTRAC", "OldRatioBox", "TachNew", "TachOld", "NewRatioBox", "Grid",  // not translated: object names
    "WarningBox2", "ToolsButton",  // not translated: object names
};

} // namespace

// Hands out the table itself, not a copy, so references to its rows stay valid while the program
// runs. The lists are built during static initialisation; a static object in another source file
// must not call these functions from its constructor, because the lists may not exist yet.
const QList<ControlDesign> &form1Controls() { return Controls; }
// The first name is the frontmost, so a caller that raises widgets one after another has to walk
// the list from its end.
const QList<const char *> &lightweightStackingOrder() { return Lightweight; }
// Same direction as the lightweight order; these controls must be placed after that group when
// stacking is done by raising.
const QList<const char *> &windowedStackingOrder() { return Windowed; }
// Neighbouring names form the pairs that Qt's setTabOrder expects, first to second, second to
// third and so on.
const QList<const char *> &tabOrder() { return Tabs; }

// Finds a row by its exact name, upper and lower case included: "TireWidthOldbox" is found, while
// "TireWidthOldBox" gives nullptr. The name must not be null, as strcmp requires a real string.
// The returned pointer leads into the constant table, so the caller must not delete it and may
// keep it as long as the program runs.
const ControlDesign *findControlDesign(const char *name)
{
    // The loop variable has to be a reference: the address returned is that of the row in the
    // table, and with a copy it would dangle as soon as the function ended. The search runs from
    // the top and stops at the first match, so a second row with the same name would never be
    // found. Each row has a name, so strcmp meets no null here.
    for (const ControlDesign &design : Controls)
        if (std::strcmp(design.name, name) == 0)
            return &design;
    // An unknown name is an ordinary result, not an error, so callers have to test the pointer
    // before reading the design.
    return nullptr;
}

} // namespace Rimwise
