// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "accessibleids.h"
#include "candidateswindow.h"
#include "detailswindow.h"
#include "fitmentwindow.h"
#include "dropdownlist.h"
#include "equivalentswindow.h"
#include "galleries.h"
#include "display/gaugemath.h"
#include "display/picturegeometry.h"
#include "display/windowplacement.h"
#include "fonts.h"
#include "form1layout.h"
#include "instruments/dialgauge.h"
#include "instruments/graphicbutton.h"
#include "instruments/ledindicator.h"
#include "instruments/sevensegmentdisplay.h"
#include "lightcontrols.h"
#include "sizes/numeric.h"
#include "picturebox.h"
#include "pictures.h"
#include "comparisongrid.h"
#include "twips.h"
#include "version.h"
#include "infodialog.h"
#include "richtextbox.h"
#include "report/windowcomparison.h"
#include "display/diagramlabels.h"
#include "display/signwords.h"
#include "sharing.h"
#include "sizes/sizename.h"
#include "typesizes.h"
#include "vehicleactions.h"
#include "warnings/warningtexts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>

#include <cmath>

namespace Rimwise {

// Kept in a std::function so that the ending can be replaced. Die() and the information dialog
// look it up at the moment they call it, and an empty one does nothing.
std::function<void()> Form1::endProgram = [] {
    // Every window goes at once; the event loops end without running anything more.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
};

// Empty unless someone sets it; traceStep() then reports the name of each step of the refresh
// cycle, which shows their order.
std::function<void(const char *)> Form1::trace;

namespace {

const QColor DesignBackground(0xC0, 0xC0, 0xC0);
// The tachometers' scale ends at 10,000 revolutions per minute.
constexpr double HighestEngineThousands = 10;

void traceStep(const char *procedure)
{
    if (Form1::trace)
        Form1::trace(procedure);
}

// Design entries may leave a text or tooltip null; that becomes an empty string here, so callers
// need no test of their own.
QString latin1(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// A text of the control table in the reader's language (the table marks its
// texts; a number, a separator or a picture's name comes back as it is).
QString designText(const char *text)
{
    return text ? QCoreApplication::translate("Rimwise::Form1", text) : QString();
}

// The special value is tested first because fromRgb() ignores the top byte: 0x01000000 would
// otherwise come out as plain black.
QColor designColour(QRgb rgb, const QPalette &palette)
{
    if (rgb == 0x01000000)  // the desktop's window-text colour
        return palette.color(QPalette::WindowText);
    return QColor::fromRgb(rgb);
}

QFont fontFor(const FontDesign &design)
{
    if (!design.family)
        return designFont(arial(), 12);
    // "UI" is no face name but asks for whatever uiFace() returns; other names are taken as they
    // stand.
    const QString family = qstrcmp(design.family, "UI") == 0 ? uiFace() : QString::fromLatin1(design.family);
    return designFont(family, design.points, design.bold);
}

// The picture files a control shows: an image's picture, a button's picture and
// its pressed picture (only the arrows have one). The dimension diagram is
// shown without its words in a language that writes them itself.
QStringList pictureFiles(const ControlDesign &design)
{
    const QString text = latin1(design.text);
    switch (design.kind) {
    case ControlKind::Image:
    case ControlKind::StretchedImage:
        if (text == QLatin1String("diagram.png") && diagramLabelsTranslated())  // not translated: a file
            return {QStringLiteral("diagram_unlabelled.png")};  // not translated: a file
        return {text};
    case ControlKind::GraphicButton:
        if (!text.startsWith(QLatin1String("arrow"))) {
            // A sign whose word the language spoken writes otherwise: the sign
            // without it, the window writing the word.
            const QString picture = text + QStringLiteral(".png");
            const SignWord *sign = signWordOf(picture);
            if (sign && signWordTranslated(*sign))
                return {QLatin1String(sign->blank)};
            return {picture};
        }
        return {text + QStringLiteral(".png"), text + QStringLiteral("_pressed.png")};
    default:
        return {};
    }
}

const QString BackgroundPicture = QStringLiteral("background.jpg");

// Every picture the window shows, the brushed metal (the largest) first.
QStringList windowPictures()
{
    QStringList names{BackgroundPicture};
    for (const ControlDesign &design : form1Controls())
        names += pictureFiles(design);
    return names;
}

// Right alignment wins if both flags are set, and with neither the text stands at the left.
Qt::Alignment alignmentFor(int flags)
{
    if (flags & AlignRight)
        return Qt::AlignRight | Qt::AlignTop;
    if (flags & AlignCenter)
        return Qt::AlignHCenter | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

TwipsRect rectOf(const PictureBox *box)
{
    return {box->twipsLeft(), box->twipsTop(), box->twipsWidth(), box->twipsHeight()};
}

void applyRect(PictureBox *box, const TwipsRect &r)
{
    box->setTwipsRect(r.left, r.top, r.width, r.height);
}

QWidget *createControl(const ControlDesign &design, QWidget *parent)
{
    const QRect rect = twipsRect(design.left, design.top, design.width, design.height);
    QWidget *widget = nullptr;
    switch (design.kind) {
    case ControlKind::Label: {
        auto *label = new ClickableLabel(parent);
        label->setCaption(designText(design.text));
        label->setAlignment(alignmentFor(design.flags));
        label->setWordWrap(design.flags & WordWrap);
        QPalette palette = label->palette();
        if (design.foreground != NoColour)
            palette.setColor(QPalette::WindowText, designColour(design.foreground, palette));
        if (design.flags & Opaque) {
            palette.setColor(QPalette::Window, designColour(design.background, palette));
            label->setAutoFillBackground(true);
            label->setAlignment(Qt::AlignCenter);
        }
        label->setPalette(palette);
        if (design.flags & Sunken) {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setLineWidth(1);
        }
        label->setFocusPolicy(Qt::NoFocus);
        widget = label;
        break;
    }
    case ControlKind::Image:
    case ControlKind::StretchedImage: {
        auto *box = new PictureBox(parent);
        box->setStretch(design.kind == ControlKind::StretchedImage);
        box->setTwipsRect(design.left, design.top, design.width, design.height);
        box->setBorder(design.flags & FixedBorder);
        widget = box;
        break;
    }
    case ControlKind::DropDown: {
        auto *combo = new DropDownList(parent);
        combo->setEditable(false);
        combo->setMaxVisibleItems(13);
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Base, designColour(design.background, palette));
        palette.setColor(QPalette::Button, designColour(design.background, palette));
        combo->setPalette(palette);
        widget = combo;
        break;
    }
    case ControlKind::GraphicButton: {
        auto *button = new GraphicButton(parent);
        button->setBackColor(QColor::fromRgb(design.background));
        widget = button;
        break;
    }
    case ControlKind::Led: {
        auto *lamp = new LedIndicator(parent);
        lamp->setActiveColor(QColor::fromRgb(design.foreground));
        lamp->setInactiveColor(QColor(0x40, 0x00, 0x00));
        lamp->setAutoInactiveColor(false);
        lamp->setActive(design.flags & Lit);
        widget = lamp;
        break;
    }
    case ControlKind::SevenSegment: {
        auto *display = new SevenSegmentDisplay(parent);
        display->setSegmentColor(QColor(0xFF, 0x80, 0x80));
        display->setSegmentOffColor(QColor(0x00, 0x40, 0x00));
        display->setDigitCount(3);
        display->setShowSign(false);
        display->setValue(StartingIndicatedSpeed);
        display->setFocusPolicy(Qt::TabFocus);
        widget = display;
        break;
    }
    case ControlKind::Dial: {
        auto *dial = new DialGauge(parent);
        const QString name = latin1(design.name);
        const bool speedometer = name.startsWith(QLatin1String("Spedo"));  // not translated: object names
        dial->setMinimum(speedometer ? LowestIndicatedSpeed : 0);
        dial->setMaximum(speedometer ? HighestIndicatedSpeed : HighestEngineThousands);
        //: a speedometer's caption: the speed the driver sees
        const QString indicated = Form1::tr("Indicated");
        //: a speedometer's caption: the speed the vehicle really travels
        const QString actual = Form1::tr("Actual");
        //: the tachometers' caption: revolutions per minute
        const QString rpm = Form1::tr("RPM");
        dial->setCaption(speedometer ? (name == QLatin1String("SpedoOld") ? indicated : actual) : rpm);
        //: the speedometers' unit on the dial: miles per hour
        const QString mph = Form1::tr("MPH");
        //: the tachometers' unit on the dial: thousands of revolutions per minute
        const QString thousands = Form1::tr("x 1000");
        dial->setUnit(speedometer ? mph : thousands);
        dial->setValue(speedometer ? StartingIndicatedSpeed : 0);
        dial->setFocusPolicy(Qt::TabFocus);
        widget = dial;
        break;
    }
    case ControlKind::RichText: {
        auto *box = new RichTextBox(parent);
        if (design.background != NoColour)
            box->setBackColor(QColor::fromRgb(design.background));
        widget = box;
        break;
    }
    case ControlKind::Grid:
        widget = new ComparisonGrid(parent);
        break;
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(true);
        widget = edit;
        break;
    }
    case ControlKind::Frame: {
        auto *frame = new PlainFrame(parent);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(design.background));
        frame->setPalette(palette);
        widget = frame;
        break;
    }
    case ControlKind::Rectangle:
        widget = new ShapeBox(QColor::fromRgb(design.foreground), 2,
                              design.background != NoColour ? QColor::fromRgb(design.background) : QColor(), parent);
        break;
    case ControlKind::Line:
        widget = new LineControl(QColor::fromRgb(design.foreground), parent);
        break;
    }

    widget->setObjectName(latin1(design.name));
    if (design.font.family)
        widget->setFont(fontFor(design.font));
    if (design.tooltip)
        widget->setToolTip(designText(design.tooltip));
    // A listener hears the tooltip after the control's name; tools that drive the
    // program from outside may ask for the control name instead.
    setAccessibleDescriptionFor(widget, designText(design.tooltip));
    // Pictures, lamps, buttons and gauges are named for a listener; labels, lists and
    // text boxes are read by their own text.
    if (design.spokenName)
        widget->setAccessibleName(designText(design.spokenName));
    else if (design.tooltip && (design.kind == ControlKind::GraphicButton || design.kind == ControlKind::SevenSegment))
        widget->setAccessibleName(designText(design.tooltip));

    if (design.kind == ControlKind::Line) {
        widget->setGeometry(rect.x(), rect.y(), rect.width() + 1, 1);
    } else if (design.kind != ControlKind::Image && design.kind != ControlKind::StretchedImage) {
        widget->setGeometry(rect);
    }
    widget->setVisible(!(design.flags & Hidden));
    return widget;
}

} // namespace

Form1::Form1(const SizeData &data, LoadStep loadStep, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_data(data)
{
    setObjectName(QStringLiteral("Form1"));  // not translated: the window's ID
    setAccessibleDescriptionFor(this, QString());
    setAccessibleName(QStringLiteral("Rimwise"));  // not translated: the program's name alone
    setWindowTitle(QStringLiteral("Rimwise"));  // not translated: the program's name alone
    setFixedSize(twipsRect(0, 0, 15315, 10725).size());
    setFont(designFont(arial(), 12));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, DesignBackground);
    setPalette(palette);
    // The pictures are decoded on Qt's thread pool while the controls are built.
    readPicturesAhead(windowPictures());
    // The window is made before its controls are built, its backing store at
    // the window's size.
    create();
    if (QBackingStore *store = backingStore())
        store->resize(size());

    buildControls();
    applyStackingAndTabOrder();
    connectHandlers();
    buildMoreMenu();
    // "Cancel" in the information dialog ends the program as the Exit button does.
    InfoDialog::endProgram = [] {
        if (Form1::endProgram)
            Form1::endProgram();
    };
    if (loadStep == LoadStep::Run)
        Form_Load();
    applyPictures();
    ExitButton->setFocus();
}

void Form1::applyPictures()
{
    // The gauges' faces, set by now, are drawn on the thread pool while the
    // pictures are put in place and the window is shown.
    DialGauge::drawFacesAhead({SpedoOld, SpedoNew, TachOld, TachNew});
    for (const ControlDesign &design : form1Controls()) {
        const QStringList files = pictureFiles(design);
        if (files.isEmpty())
            continue;
        QWidget *control = designed(design.name);
        if (auto *box = qobject_cast<PictureBox *>(control)) {
            box->setPicture(loadPicture(files.first()));
        } else if (auto *button = qobject_cast<GraphicButton *>(control)) {
            button->setPicture(loadPicture(files.first()));
            if (files.size() > 1)
                button->setPressedPicture(loadPicture(files.at(1)));
            for (const SignWord &sign : signWords()) {
                if (files.first() == QLatin1String(sign.blank))
                    button->setCaption(signWordText(sign), signWordFont(sign), QColor::fromRgb(SignWordColour),
                                       SignWordMargin);
            }
        }
    }
    // The dimension diagram's words in the language spoken: in English they
    // are part of the picture.
    if (diagramLabelsTranslated()) {
        PictureBox *diagram = designed<PictureBox>("Image7");  // not translated: the control's ID
        QList<PictureBox::Caption> captions;
        for (const DiagramLabel &label : diagramLabels())
            captions.append({label.box, label.angle, diagramLabelText(label)});
        QFont font(diagramLabelFamily());
        font.setPixelSize(DiagramLabelPixelSize);
        diagram->setCaptions(captions, font);
    }
    // The stretched pictures, at their sizes by now, are scaled on the thread
    // pool while the window is shown.
    PictureBox::scalePicturesAhead(findChildren<PictureBox *>());
}

Form1::~Form1()
{
    // The finder and the details window are windows of their own, without a
    // parent to delete them.
    delete m_equivalents;
    delete m_details;
    delete m_candidates;
    delete m_fitment;
}

void Form1::buildControls()
{
    m_designed.reserve(form1Controls().size());
    // The table, the caution boxes and the ratio boxes measure text as they are
    // made, which waits for the font database (read on a thread of its own from
    // the start): they are made after the others. The stacking and tab order
    // are set afterwards, whatever the order of making.
    const auto measuresText = [](const ControlDesign &design) {
        return design.kind == ControlKind::Grid || design.kind == ControlKind::RichText
            || design.kind == ControlKind::TextBox;
    };
    for (const bool textControls : {false, true}) {
        for (const ControlDesign &design : form1Controls()) {
            if (measuresText(design) == textControls)
                m_designed.insert(QLatin1String(design.name), createControl(design, this));
        }
    }

    auto lamp = [this](const char *name) { return designed<LedIndicator>(name); };
    auto combo = [this](const char *name) { return designed<QComboBox>(name); };
    auto label = [this](const char *name) { return designed<ClickableLabel>(name); };
    auto button = [this](const char *name) { return designed<GraphicButton>(name); };
    auto image = [this](const char *name) { return designed<PictureBox>(name); };
    auto dial = [this](const char *name) { return designed<DialGauge>(name); };

    OldP = lamp("OldP"); OldLTR = lamp("OldLTR"); OldFLT = lamp("OldFLT"); OldHWY = lamp("OldHWY"); OldTRAC = lamp("OldTRAC");
    NewP = lamp("NewP"); NewLTR = lamp("NewLTR"); NewFLT = lamp("NewFLT"); NewHWY = lamp("NewHWY"); NewTRAC = lamp("NewTRAC");
    TireWidthOldbox = combo("TireWidthOldbox"); RatioOldBox = combo("RatioOldBox"); WheelDiaOldBox = combo("WheelDiaOldBox");
    OldFloatBox = combo("OldFloatBox"); NewFloatBox = combo("NewFloatBox");
    TireWidthNewBox = label("TireWidthNewBox"); RatioNewBox = label("RatioNewBox"); WheelDiaNewBox = label("WheelDiaNewBox");
    OldSep1 = label("OldSep1"); NewSep1 = label("NewSep1");
    TitleOld = label("TitleOld"); TitleOldShadow = label("TitleOldShadow");
    TitleNew = label("TitleNew"); TitleNewShadow = label("TitleNewShadow");
    TireDiameterOldBox = label("TireDiameterOldBox"); TireWidthInchesOld = label("TireWidthInchesOld");
    TreadWidthInchesOld = label("TreadWidthInchesOld"); TireDiameterNewBox = label("TireDiameterNewBox");
    TireWidthInchesNew = label("TireWidthInchesNew"); TreadWidthInchesNew = label("TreadWidthInchesNew");
    CYAbox = label("CYAbox");
    NewTWU = button("NewTWU"); NewTWD = button("NewTWD"); NewRU = button("NewRU"); NewRD = button("NewRD");
    NewWDU = button("NewWDU"); NewWDD = button("NewWDD"); SpedoUp = button("SpedoUp"); SpedoDown = button("SpedoDown");
    ExitButton = button("ExitButton");
    ToolsButton = button("ToolsButton");
    Image1 = image("Image1"); Image3 = image("Image3");  // not translated: object names
    OldTlab1 = image("OldTlab1"); OldTlab2 = image("OldTlab2"); NewTlab1 = image("NewTlab1"); NewTlab2 = image("NewTlab2");
    OldGrid1 = image("OldGrid1"); OldGrid2 = image("OldGrid2"); NewGrid1 = image("NewGrid1"); NewGrid2 = image("NewGrid2");
    WheelImageOld = image("WheelImageOld"); TireImageOld = image("TireImageOld");
    WidthImageOld = image("WidthImageOld"); TreadImageOld = image("TreadImageOld");
    WheelImageNew = image("WheelImageNew"); TireImageNew = image("TireImageNew");
    WidthImageNew = image("WidthImageNew"); TreadImageNew = image("TreadImageNew");
    SpedoOld = dial("SpedoOld"); SpedoNew = dial("SpedoNew"); TachOld = dial("TachOld"); TachNew = dial("TachNew");
    OldSpeedBox = designed<SevenSegmentDisplay>("OldSpeedBox");
    NewSpeedBox = designed<SevenSegmentDisplay>("NewSpeedBox");
    OldRatioBox = designed<QLineEdit>("OldRatioBox");
    NewRatioBox = designed<QLineEdit>("NewRatioBox");
    WarningBox = designed<RichTextBox>("WarningBox");
    WarningBox2 = designed<RichTextBox>("WarningBox2");
    Grid = designed<ComparisonGrid>("Grid");  // not translated: object names
    Frame1 = designed<PlainFrame>("Frame1");  // not translated: object names

    // The pictures and the labels the user clicks show a hand.
    for (QWidget *clickable : std::initializer_list<QWidget *>{Image1, Image3, CYAbox, TireWidthNewBox, RatioNewBox,
                                                               WheelDiaNewBox})
        clickable->setCursor(Qt::PointingHandCursor);
}

void Form1::applyStackingAndTabOrder()
{
    // Raising from back to front leaves the first of each list on top; windowed
    // controls are raised last and so lie above every lightweight one.
    for (const QList<const char *> *order : {&lightweightStackingOrder(), &windowedStackingOrder()}) {
        for (auto it = order->crbegin(); it != order->crend(); ++it)
            designed(*it)->raise();
    }
    const QList<const char *> &tabs = tabOrder();
    // The chain is built from neighbouring pairs, front to back: for a, b, c it sets a to b, then
    // b to c. Writing i + 1 < size, rather than size - 1, also covers an empty list.
    for (qsizetype i = 0; i + 1 < tabs.size(); ++i)
        setTabOrder(designed(tabs[i]), designed(tabs[i + 1]));
}

void Form1::connectHandlers()
{
    // Original side: the lists and lamps are where the vehicle's size is entered.
    // Each change goes into the state, then through ProcessOldSizeChange.
    const struct
    {
        QComboBox *list;
        int TireSize::*number;
        const SizeRange &range;
    } originalLists[] = {
        {TireWidthOldbox, &TireSize::width, WidthRange},
        {RatioOldBox, &TireSize::series, SeriesRange},
        {WheelDiaOldBox, &TireSize::rim, RimRange},
    };
    for (const auto &entry : originalLists) {
        connect(entry.list, &QComboBox::currentIndexChanged, this,
                [this, number = entry.number, &range = entry.range](int index) {
                    if (index >= 0)
                        m_state.original.*number = range.at(index);
                    ProcessOldSizeChange();
                });
    }
    connect(OldFloatBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_state.original.flotationIndex = index;
        if (!m_inhibitEvents)
            ProcessOldSizeChange();
    });
    connect(OldP, &LedIndicator::clicked, this, [this] { chooseKind(Side::Original, TireKind::Passenger); });
    connect(OldLTR, &LedIndicator::clicked, this, [this] { chooseKind(Side::Original, TireKind::LightTruck); });
    connect(OldFLT, &LedIndicator::clicked, this, [this] { chooseKind(Side::Original, TireKind::Flotation); });
    connect(OldHWY, &LedIndicator::clicked, this, [this] { chooseTread(Side::Original, Tread::Highway); });
    connect(OldTRAC, &LedIndicator::clicked, this, [this] { chooseTread(Side::Original, Tread::Traction); });
    connect(Image1, &PictureBox::clicked, this,
            [this] { chooseKind(Side::Original, kindAfterPictureClick(m_state.original.kind)); });

    // New side: every action ends in one refresh cycle.
    connect(NewTWU, &GraphicButton::clicked, this, [this] { stepNewSize(SizePart::Width, 1); });
    connect(NewTWD, &GraphicButton::clicked, this, [this] { stepNewSize(SizePart::Width, -1); });
    connect(NewRU, &GraphicButton::clicked, this, [this] { stepNewSize(SizePart::Series, 1); });
    connect(NewRD, &GraphicButton::clicked, this, [this] { stepNewSize(SizePart::Series, -1); });
    connect(NewWDU, &GraphicButton::clicked, this, [this] { stepNewSize(SizePart::Rim, 1); });
    connect(NewWDD, &GraphicButton::clicked, this, [this] { stepNewSize(SizePart::Rim, -1); });
    for (ClickableLabel *label : {TireWidthNewBox, RatioNewBox, WheelDiaNewBox})
        connect(label, &ClickableLabel::clicked, this, [this] { RepaintScreen(); });
    connect(NewFloatBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_state.replacement.flotationIndex = index;
        if (!m_inhibitEvents)
            RepaintScreen();
    });
    connect(NewP, &LedIndicator::clicked, this, [this] { chooseKind(Side::New, TireKind::Passenger); });
    connect(NewLTR, &LedIndicator::clicked, this, [this] { chooseKind(Side::New, TireKind::LightTruck); });
    connect(NewFLT, &LedIndicator::clicked, this, [this] { chooseKind(Side::New, TireKind::Flotation); });
    connect(NewHWY, &LedIndicator::clicked, this, [this] { chooseTread(Side::New, Tread::Highway); });
    connect(NewTRAC, &LedIndicator::clicked, this, [this] { chooseTread(Side::New, Tread::Traction); });

    // Speed and final drive ratios.
    connect(SpedoUp, &GraphicButton::clicked, this, [this] { stepSpeed(true); });
    connect(SpedoDown, &GraphicButton::clicked, this, [this] { stepSpeed(false); });
    // Typing an original ratio overwrites the new one with the same text, and the
    // new box's own change (inhibited while the size logic runs) updates the gauges first.
    connect(OldRatioBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_state.originalRatioText = text;
        NewRatioBox->setText(text);
        UpdateGauges();
        if (m_details)
            m_details->followRatioText(text);
    });
    connect(NewRatioBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_state.newRatioText = text;
        if (!m_inhibitEvents)
            UpdateGauges();
    });

    // Pictures, galleries, information and the end.
    connect(TireImageOld, &PictureBox::doubleClicked, this, [this] { pickTireFor(false); });
    connect(WidthImageOld, &PictureBox::doubleClicked, this, [this] { pickTireFor(false); });
    connect(TireImageNew, &PictureBox::doubleClicked, this, [this] { pickTireFor(true); });
    connect(WidthImageNew, &PictureBox::doubleClicked, this, [this] { pickTireFor(true); });
    connect(WheelImageOld, &PictureBox::doubleClicked, this, [this] { pickWheelFor(false); });
    connect(WheelImageNew, &PictureBox::doubleClicked, this, [this] { pickWheelFor(true); });
    connect(Frame1, &PlainFrame::doubleClicked, this, [this] { swapWheelOnDoubleClick(); });
    connect(CYAbox, &ClickableLabel::clicked, this, [this] { showInfo(); });
    connect(Image3, &PictureBox::clicked, this, [this] { showInfo(); });
    connect(ExitButton, &GraphicButton::clicked, this, [this] { Die(); });
    connect(ToolsButton, &GraphicButton::clicked, this, [this] {
        m_moreMenu->popup(ToolsButton->mapToGlobal(QPoint(0, ToolsButton->height())));
    });
}

void Form1::buildMoreMenu()
{
    m_moreMenu = new QMenu(this);
    m_moreMenu->setObjectName(QStringLiteral("MoreMenu"));
    setAccessibleDescriptionFor(m_moreMenu, QString());
    //: the menu of the MORE button, as a listener hears it
    m_moreMenu->setAccessibleName(tr("More"));
    // A right-click anywhere opens this menu. The lists and the read-only warning
    // boxes would take it for themselves; only the ratio boxes, where the user
    // types, keep their own menu.
    for (QWidget *control : std::initializer_list<QWidget *>{WarningBox, WarningBox2, TireWidthOldbox, RatioOldBox,
                                                             WheelDiaOldBox, OldFloatBox, NewFloatBox})
        control->setContextMenuPolicy(Qt::NoContextMenu);

    QAction *details = addMoreAction(tr("Speed and gearing details"), QKeySequence(Qt::Key_F2),
                                     "DetailsAction");
    connect(details, &QAction::triggered, this, [this] { showDetails(); });
    QAction *fitment = addMoreAction(tr("Wheels and fitment..."), QKeySequence(Qt::Key_F3),
                                     "FitmentAction");
    connect(fitment, &QAction::triggered, this, [this] { showFitment(); });
    QAction *equivalents = addMoreAction(tr("Find equivalent sizes"),
                                         QKeySequence(Qt::CTRL | Qt::Key_F), "EquivalentsAction");
    equivalents->setShortcutVisibleInContextMenu(true);
    connect(equivalents, &QAction::triggered, this, [this] { showEquivalents(); });
    QAction *typed = addMoreAction(tr("Type sizes..."), QKeySequence(Qt::CTRL | Qt::Key_L),
                                   "TypeSizesAction");
    typed->setShortcutVisibleInContextMenu(true);
    connect(typed, &QAction::triggered, this, [this] { showTypeSizes(); });
    QAction *candidates = addMoreAction(tr("Candidates..."), QKeySequence(Qt::CTRL | Qt::Key_K),
                                        "CandidatesAction");
    candidates->setShortcutVisibleInContextMenu(true);
    connect(candidates, &QAction::triggered, this, [this] { showCandidates(); });
    m_vehicleActions = new VehicleActions(this);
    QAction *saveVehicle = addMoreAction(tr("Save vehicle..."), QKeySequence(), "SaveVehicleAction");
    connect(saveVehicle, &QAction::triggered, m_vehicleActions, &VehicleActions::saveVehicle);
    QAction *openVehicle = addMoreAction(tr("Open vehicle..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                                         "OpenVehicleAction");
    openVehicle->setShortcutVisibleInContextMenu(true);
    connect(openVehicle, &QAction::triggered, m_vehicleActions, &VehicleActions::openVehicle);
    m_moreMenu->addMenu(m_vehicleActions->recentMenu());
    // How lengths and speeds are shown, kept for the next start.
    m_unitsMenu = m_moreMenu->addMenu(tr("Units"));
    m_unitsMenu->setObjectName(QStringLiteral("UnitsMenu"));
    setAccessibleDescriptionFor(m_unitsMenu, QString());
    auto *unitChoices = new QActionGroup(this);
    unitChoices->setExclusive(true);
    const struct
    {
        const char *text;
        const char *name;
        UnitSystem units;
    } unitEntries[] = {
        {QT_TR_NOOP("Inches and mph"), "ImperialUnitsAction", UnitSystem::Imperial},
        {QT_TR_NOOP("Millimetres and km/h"), "MetricUnitsAction", UnitSystem::Metric},
    };
    for (const auto &entry : unitEntries) {
        QAction *action = m_unitsMenu->addAction(tr(entry.text));
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.units == m_state.units);
        unitChoices->addAction(action);
        const UnitSystem units = entry.units;
        connect(action, &QAction::triggered, this, [this, units] {
            saveUnits(units);
            setUnits(units);
        });
    }
    // Pasting a size into the window opens the dialog with it as the original. A
    // text box that takes the key (the ratio boxes) pastes as usual.
    auto *paste = new QAction(tr("Paste a size"), this);
    paste->setObjectName(QStringLiteral("PasteSizeAction"));
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    addAction(paste);
    connect(paste, &QAction::triggered, this, [this] {
        const QString text = QGuiApplication::clipboard()->text();
        // The first line that holds anything: a size copied from a page often brings a line break.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                showTypeSizes(line.trimmed());
                return;
            }
        }
    });

    // Taking the comparison out of the program.
    m_sharing = new ComparisonSharing(this);
    m_moreMenu->addSeparator();
    const struct
    {
        const char *text;
        QKeySequence shortcut;
        const char *name;
        void (ComparisonSharing::*handler)();
    } sharingEntries[] = {
        {QT_TR_NOOP("Copy comparison"), QKeySequence(Qt::CTRL | Qt::Key_C), "CopyComparisonAction",
         &ComparisonSharing::copyComparison},
        {QT_TR_NOOP("Save comparison..."), QKeySequence(Qt::CTRL | Qt::Key_S), "SaveComparisonAction",
         &ComparisonSharing::saveComparison},
        {QT_TR_NOOP("Save picture..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "SavePictureAction",
         &ComparisonSharing::savePicture},
        {QT_TR_NOOP("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), "PrintAction", &ComparisonSharing::print},
        {QT_TR_NOOP("Export PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E), "ExportPdfAction", &ComparisonSharing::exportPdf},
    };
    for (const auto &entry : sharingEntries) {
        QAction *action = addMoreAction(tr(entry.text), entry.shortcut, entry.name);
        // The menu is a popup, where a platform may leave shortcuts out; these are shown.
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, m_sharing, entry.handler);
    }
}

QRect Form1::actualSpeedUnitArea() const
{
    // From the readout's right edge to the gauge's, as high as the readout.
    const QRect readout = NewSpeedBox->geometry().translated(-SpedoNew->pos());
    return QRect(readout.right() + 3, readout.top(), SpedoNew->width() - readout.right() - 4, readout.height());
}

UnitSystem savedUnits()
{
    // Not translated: a settings key and its values.
    const QString value = QSettings().value(QStringLiteral("units")).toString();
    return value == QLatin1String("metric") ? UnitSystem::Metric : UnitSystem::Imperial;
}

void saveUnits(UnitSystem units)
{
    // Not translated: a settings key and its values.
    QSettings().setValue(QStringLiteral("units"),
                         units == UnitSystem::Metric ? QStringLiteral("metric") : QStringLiteral("imperial"));
}

void Form1::setUnits(UnitSystem units)
{
    for (QAction *action : m_unitsMenu->actions())
        action->setChecked((action->objectName() == QLatin1String("MetricUnitsAction"))
                           == (units == UnitSystem::Metric));
    if (units == m_state.units)
        return;
    m_state.units = units;
    // The readout in the actual speedometer's corner says its unit when it
    // shows km/h, beside it on the dial; the dial itself keeps its mph.
    if (units == UnitSystem::Metric) {
        // On the brushed metal beside the gauge: the dark red of the panel's own captions.
        const QColor captionRed(0xD0, 0x00, 0x00);
        //: the unit of the actual-speed readout in metric units
        SpedoNew->setNote(tr("km/h"), actualSpeedUnitArea(), captionRed, designFont(arial(), 9.75, true));
    } else {
        SpedoNew->setNote(QString(), QRect(), QColor(), QFont());
    }
    // A listener hears the readout's unit with its name.
    const QString readoutName = designText(findControlDesign("NewSpeedBox")->tooltip);
    //: the actual-speed readout's name for a listener in metric units; %1 is its usual name
    NewSpeedBox->setAccessibleName(units == UnitSystem::Metric ? tr("%1, km/h").arg(readoutName) : readoutName);
    RepaintScreen();
}

// The action is added to the window as well as to the menu. A popup menu that is closed does not
// make its actions' shortcuts work, so without the second step the keys would do nothing. The
// window context limits them to the time this window is active.
QAction *Form1::addMoreAction(const QString &text, const QKeySequence &shortcut, const char *name)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    m_moreMenu->addAction(action);
    addAction(action);
    return action;
}

// A control that does not handle the event passes it on to its parent, so right-clicks on the
// controls arrive here too.
void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    m_moreMenu->popup(event->globalPos());
    event->accept();
}

// The window is made on first use and then kept, so its state lasts from one showing to the next.
void Form1::showDetails()
{
    if (!m_details)
        m_details = new DetailsWindow(this);
    m_details->showBeside();
}

void Form1::showFitment()
{
    m_state.wheelsInUse = true;
    if (!m_fitment)
        m_fitment = new FitmentWindow(this);
    m_fitment->showBeside();
    if (m_candidates)
        m_candidates->followMainWindow();
}

void Form1::setWheel(Side side, const WheelEntry &wheel)
{
    (side == Side::Original ? m_state.originalWheel : m_state.newWheel) = wheel;
    if (m_candidates)
        m_candidates->followMainWindow();
}

void Form1::setMeasured(Side side, const QString &text)
{
    MeasuredEntry &entry = side == Side::Original ? m_state.originalMeasured : m_state.newMeasured;
    entry.text = text;
    entry.measuredOn = side == Side::Original ? m_state.original : m_state.replacement;
}

void Form1::setServiceDescription(Side side, const ServiceDescription &description)
{
    (side == Side::Original ? m_state.originalService : m_state.newService) = description;
}

void Form1::setTransmission(const QString &gearsText, const QString &lowRangeText)
{
    m_state.gearsText = gearsText;
    m_state.lowRangeText = lowRangeText;
}

void Form1::setMeasuredEntry(Side side, const MeasuredEntry &entry)
{
    (side == Side::Original ? m_state.originalMeasured : m_state.newMeasured) = entry;
}

void Form1::setTopGear(double gear)
{
    m_state.topGear = gear;
    if (m_candidates)
        m_candidates->followMainWindow();
}

void Form1::setRatioTexts(const QString &original, const QString &replacement)
{
    OldRatioBox->setText(original);
    NewRatioBox->setText(replacement);
}

void Form1::setWheels(const WheelEntry &original, const WheelEntry &replacement, bool inUse)
{
    m_state.originalWheel = original;
    m_state.newWheel = replacement;
    m_state.wheelsInUse = inUse;
}

CandidatesWindow *Form1::candidates()
{
    if (!m_candidates)
        m_candidates = new CandidatesWindow(this);
    return m_candidates;
}

void Form1::showCandidates()
{
    candidates()->showBeside();
}

QPoint Form1::placeWindow(const QSize &frame, const std::optional<QPoint> &userPosition) const
{
    const QScreen *screen = this->screen();
    if (userPosition) {
        if (const QScreen *there = QGuiApplication::screenAt(*userPosition))
            screen = there;
        return screen ? keptOnScreen(*userPosition, frame, screen->availableGeometry()) : *userPosition;
    }
    // The parts a person keeps reading while another window is open: the table
    // and the column of instruments, in global coordinates.
    const auto onScreen = [](const QWidget *control) {
        return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    };
    QRect instruments;
    for (const QWidget *gauge : std::initializer_list<const QWidget *>{SpedoOld, TachOld, SpedoNew, TachNew})
        instruments |= onScreen(gauge);
    const QList<QRect> reading{onScreen(Grid), instruments};
    const QRect available = screen ? screen->availableGeometry() : frameGeometry();
    return placeBeside(frameGeometry(), reading, frame, available);
}

ComparisonInput Form1::comparisonInput() const
{
    return windowComparisonInput(m_state);
}

int Form1::indicatedSpeed() const
{
    return m_state.indicatedSpeed;
}

int Form1::actualSpeedShown() const
{
    return qRound(SpedoNew->value());
}

int Form1::actualSpeedReadout() const
{
    return NewSpeedBox->value();
}

QString Form1::originalRatioText() const
{
    return m_state.originalRatioText;
}

void Form1::Form_Load()
{
    SpedoOld->setBackColor(QColor(0, 0, 0));
    TachOld->setBackColor(QColor(0, 0, 0));
    SpedoNew->setBackColor(QColor(16, 0, 0));
    TachNew->setBackColor(QColor(16, 0, 0));

    move(0, 0);

    OldFloatBox->move(OldFloatBox->x(), TireWidthOldbox->y());
    OldFloatBox->hide();
    NewFloatBox->move(NewFloatBox->x(), TireWidthNewBox->y());
    NewFloatBox->hide();

    //: the main window's title; %1.%2 is the version
    setWindowTitle(tr("Rimwise Version %1.%2").arg(Version::Major).arg(Version::Minor));

    LoadWarningBox();
    m_gridScale = SmallPaperInches;
    LoadCombos();
    QCoreApplication::processEvents();  // the filled lists paint before the table is set up
    SetUpGrid();

    m_inhibitEvents = true;
    RatioOldBox->setCurrentIndex(SeriesRange.indexOf(DefaultSeries));
    WheelDiaOldBox->setCurrentIndex(RimRange.indexOf(DefaultRim));
    TireWidthOldbox->setCurrentIndex(WidthRange.indexOf(DefaultWidth));
    SetOldTireDimensions();
    // The new side starts equal to the original.
    m_state.replacement.width = m_state.original.width;
    m_state.replacement.series = m_state.original.series;
    m_state.replacement.rim = m_state.original.rim;
    showNewSizeNumbers();
    m_inhibitEvents = false;

    RepaintScreen();
    QCoreApplication::processEvents();  // the loaded window paints before start-up goes on
}

void Form1::LoadCombos()
{
    // The first item added to an empty list becomes its selection and fires the list's handler,
    // which would start the size logic while the other lists are still empty.
    m_inhibitEvents = true;
    for (int i = 0; i < WidthRange.count(); ++i)
        TireWidthOldbox->addItem(QString::number(WidthRange.at(i)));
    for (int i = 0; i < RimRange.count(); ++i)
        WheelDiaOldBox->addItem(QString::number(RimRange.at(i)));
    for (int i = 0; i < SeriesRange.count(); ++i)
        RatioOldBox->addItem(QString::number(SeriesRange.at(i)));
    m_inhibitEvents = false;
}

void Form1::fillFlotationLists(const QStringList &names)
{
    {
        // Adding the first item would select it; the selection comes afterwards,
        // as its own step.
        const QSignalBlocker blockOld(OldFloatBox);
        const QSignalBlocker blockNew(NewFloatBox);
        OldFloatBox->clear();
        NewFloatBox->clear();
        for (const QString &name : names) {
            OldFloatBox->addItem(name);
            NewFloatBox->addItem(name);
        }
        // Back to no selection, so that choosing row 0 below is a real change and emits its
        // signal.
        OldFloatBox->setCurrentIndex(-1);
        NewFloatBox->setCurrentIndex(-1);
    }
    // The blockers are gone, so this runs the original side's handler unless events are inhibited.
    // If the original is a flotation size, that already selects row 0 in the new list, and the
    // next line changes nothing; otherwise the next line runs a cycle of its own. With no names
    // both lists stay at -1.
    OldFloatBox->setCurrentIndex(0);
    NewFloatBox->setCurrentIndex(0);
}

void Form1::showKind(Side side)
{
    LedIndicator *const lamps[2][3] = {{OldP, OldLTR, OldFLT}, {NewP, NewLTR, NewFLT}};
    LedIndicator *const *own = lamps[side == Side::New];
    const TireKind kind = (side == Side::New ? m_state.replacement : m_state.original).kind;
    // The chosen lamp is lit first, then the others darkened, nearest the chosen
    // one first on the new side's flotation lamp as on every other.
    LedIndicator *lit = own[int(kind)];
    lit->setActive(true);
    if (side == Side::New && kind == TireKind::Flotation) {
        NewLTR->setActive(false);
        NewP->setActive(false);
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (own[i] != lit)
            own[i]->setActive(false);
}

void Form1::chooseKind(Side side, TireKind kind)
{
    (side == Side::New ? m_state.replacement : m_state.original).kind = kind;
    showKind(side);
    if (side == Side::New)
        RepaintScreen();
    else
        ProcessOldSizeChange();
}

void Form1::chooseTread(Side side, Tread tread)
{
    (side == Side::New ? m_state.replacement : m_state.original).tread = tread;
    LedIndicator *highway = side == Side::New ? NewHWY : OldHWY;
    LedIndicator *traction = side == Side::New ? NewTRAC : OldTRAC;
    // The other lamp is darkened first, then the chosen one lit.
    (tread == Tread::Highway ? traction : highway)->setActive(false);
    (tread == Tread::Highway ? highway : traction)->setActive(true);
    if (side == Side::New)
        RepaintScreen();
    else
        ProcessOldSizeChange();
}

void Form1::showNewSizeNumbers()
{
    TireWidthNewBox->setCaption(QString::number(m_state.replacement.width));
    RatioNewBox->setCaption(QString::number(m_state.replacement.series));
    WheelDiaNewBox->setCaption(QString::number(m_state.replacement.rim));
}

void Form1::ProcessOldSizeChange()
{
    if (m_inhibitEvents) {
        // A user's change of the original side that arrives while the previous one is
        // still being processed (its picture update lets pending events through) is
        // not dropped: it runs as soon as that one has finished, so the lamps it lit
        // never stand without their size logic.
        if (m_inOldSizeChange)
            m_oldSizeChangePending = true;
        return;
    }
    m_inhibitEvents = true;
    m_inOldSizeChange = true;

    m_state.original = withPassengerTread(m_state.original);
    const bool passenger = m_state.original.kind == TireKind::Passenger;
    if (passenger) {
        OldHWY->setActive(true);
        OldTRAC->setActive(false);
    }
    for (QWidget *tread : std::initializer_list<QWidget *>{OldHWY, OldTRAC, OldTlab1, OldTlab2})
        tread->setVisible(!passenger);

    OldRatioBox->clear();
    NewRatioBox->clear();

    m_state.replacement = followOriginal(m_state.original, m_state.replacement);
    NewP->setActive(m_state.replacement.kind == TireKind::Passenger);
    NewLTR->setActive(m_state.replacement.kind == TireKind::LightTruck);
    NewFLT->setActive(m_state.replacement.kind == TireKind::Flotation);
    NewHWY->setActive(!m_state.replacement.isTraction());
    NewTRAC->setActive(m_state.replacement.isTraction());

    SetOldTireDimensions();

    if (m_state.original.isFlotation())
        NewFloatBox->setCurrentIndex(m_state.replacement.flotationIndex);
    else
        showNewSizeNumbers();

    RepaintScreen();
    m_inOldSizeChange = false;
    m_inhibitEvents = false;

    if (m_oldSizeChangePending) {
        m_oldSizeChangePending = false;
        ProcessOldSizeChange();
    }
}

void Form1::stepNewSize(SizePart part, int direction)
{
    const TireSize next = steppedSize(m_state.replacement, part, direction);
    if (next != m_state.replacement) {
        m_state.replacement = next;
        showNewSizeNumbers();
    }
    RepaintScreen();
}

void Form1::stepSpeed(bool up)
{
    double next = 0;
    if (Rimwise::stepSpeed(m_state.indicatedSpeed, up, &next)) {
        m_state.indicatedSpeed = int(roundHalfEven(next));
        SpedoOld->setValue(next);
    }
    OldSpeedBox->setValue(m_state.indicatedSpeed);
    RepaintScreen();
}

void Form1::SetOldTireDimensions()
{
    m_state.originalTire = tireDimensions(m_state.original, m_data, m_state.originalTire);
}

void Form1::SetNewTireDimensions()
{
    traceStep("SetNewTireDimensions");
    m_state.newTire = tireDimensions(m_state.replacement, m_data, m_state.newTire);
}

void Form1::RepaintScreen()
{
    traceStep("RepaintScreen");

    m_state.replacement = withPassengerTread(m_state.replacement);
    const bool newPassenger = m_state.replacement.kind == TireKind::Passenger;
    if (newPassenger) {
        NewHWY->setActive(true);
        NewTRAC->setActive(false);
    }
    for (QWidget *tread : std::initializer_list<QWidget *>{NewHWY, NewTRAC, NewTlab1, NewTlab2})
        tread->setVisible(!newPassenger);

    SetNewTireDimensions();

    const bool oldMetric = m_state.original.isMetric();
    OldFloatBox->setVisible(!oldMetric);
    TireWidthOldbox->setVisible(oldMetric);
    RatioOldBox->setVisible(oldMetric);
    OldSep1->setVisible(oldMetric);

    TitleOld->setCaption(sideTitle(Side::Original, m_state.original, m_state.originalTire.isKnown(), m_data));
    TitleOldShadow->setCaption(TitleOld->caption());

    const bool newMetric = m_state.replacement.isMetric();
    if (newMetric)
        NewFloatBox->hide();
    else
        NewFloatBox->show();
    for (QWidget *control : std::initializer_list<QWidget *>{TireWidthNewBox, NewTWU, NewTWD, RatioNewBox, NewRU, NewRD,
                                                             NewSep1, NewWDU, NewWDD, WheelDiaNewBox})
        control->setVisible(newMetric);

    TitleNew->setCaption(sideTitle(Side::New, m_state.replacement, m_state.newTire.isKnown(), m_data));
    TitleNewShadow->setCaption(TitleNew->caption());

    UpdateWheelImages();
    UpdateGrid();
    UpdateGauges();
    LoadWarningBox();
    emit refreshed();
}

void Form1::UpdateWheelImages()
{
    traceStep("UpdateWheelImages");

    WheelImagesInput in;
    in.oldPanel = {m_state.originalTire, m_state.original.isFlotation(), rectOf(WheelImageOld), rectOf(TireImageOld),
                   rectOf(WidthImageOld), rectOf(TreadImageOld)};
    in.newPanel = {m_state.newTire, m_state.replacement.isFlotation(), rectOf(WheelImageNew), rectOf(TireImageNew),
                   rectOf(WidthImageNew), rectOf(TreadImageNew)};
    in.oldCenterX = m_oldCenterX;
    in.oldCenterY = m_oldCenterY;
    in.newCenterX = m_newCenterX;
    in.newCenterY = m_newCenterY;
    in.units = m_state.units;
    const WheelImagesResult result = computeWheelImages(in);

    m_gridScale = result.gridScale;
    m_pictureScale = result.pictureScale;
    OldGrid1->setVisible(result.paper34);
    OldGrid2->setVisible(!result.paper34);
    NewGrid1->setVisible(result.paper34);
    NewGrid2->setVisible(!result.paper34);
    m_oldCenterX = result.oldCenterX;
    m_oldCenterY = result.oldCenterY;
    m_newCenterX = result.newCenterX;
    m_newCenterY = result.newCenterY;

    struct Panel
    {
        const PanelOutput &out;
        PictureBox *wheel, *tire, *width, *tread;
        ClickableLabel *diameter, *widthCaption, *treadCaption;
    };
    const Panel panels[] = {
        {result.oldPanel, WheelImageOld, TireImageOld, WidthImageOld, TreadImageOld, TireDiameterOldBox,
         TireWidthInchesOld, TreadWidthInchesOld},
        {result.newPanel, WheelImageNew, TireImageNew, WidthImageNew, TreadImageNew, TireDiameterNewBox,
         TireWidthInchesNew, TreadWidthInchesNew},
    };
    for (const Panel &panel : panels) {
        for (PictureBox *box : {panel.wheel, panel.tire, panel.width, panel.tread})
            box->hide();
        if (panel.out.picturesVisible) {
            applyRect(panel.tire, panel.out.tire);
            applyRect(panel.wheel, panel.out.wheel);
            applyRect(panel.width, panel.out.width);
            applyRect(panel.tread, panel.out.tread);
            for (PictureBox *box : {panel.wheel, panel.tire, panel.width})
                box->show();
            panel.tread->setVisible(panel.out.treadVisible);
        }
    }
    for (const Panel &panel : panels) {
        panel.diameter->setCaption(panel.out.diameterCaption);
        const QColor colour = QColor::fromRgb(panel.out.diameterColour);
        if (panel.diameter->palette().color(QPalette::WindowText) != colour) {
            QPalette palette = panel.diameter->palette();
            palette.setColor(QPalette::WindowText, colour);
            panel.diameter->setPalette(palette);
        }
        panel.widthCaption->setCaption(panel.out.widthCaption);
        panel.treadCaption->setCaption(panel.out.treadCaption);
    }

    QCoreApplication::processEvents();  // the changed pictures paint; a queued click may run its own cycle
}

void Form1::UpdateGrid()
{
    traceStep("UpdateGrid");
    Grid->UpdateGrid(m_state.originalTire, m_state.newTire, m_state.original.isFlotation(),
                     m_state.replacement.isFlotation(), m_state.units);
}

void Form1::SetUpGrid()
{
    Grid->SetUpGrid();
}

void Form1::UpdateGauges()
{
    traceStep("UpdateGauges");
    const int indicated = m_state.indicatedSpeed;
    const int actualMph = actualSpeed(m_state.newTire.Diameter, m_state.originalTire.Diameter, indicated);
    // The readout shows the actual speed in the chosen unit; the dial keeps its
    // miles per hour.
    NewSpeedBox->setValue(m_state.units == UnitSystem::Metric
                              ? actualSpeedKmh(m_state.newTire.Diameter, m_state.originalTire.Diameter, indicated)
                              : actualMph);
    SpedoNew->setValue(actualMph);
    SpedoOld->setValue(indicated);
    // Each tachometer runs from the speed its dial shows.
    TachOld->setValue(tachometerForRatioText(m_state.originalTire.Diameter, SpedoOld->value(),
                                             m_state.originalRatioText));
    TachNew->setValue(tachometerForRatioText(m_state.newTire.Diameter, SpedoNew->value(), m_state.newRatioText));
}

void Form1::LoadWarningBox()
{
    traceStep("LoadWarningBox");
    const TireKind oldKind = m_state.original.kind;
    const TireKind newKind = m_state.replacement.kind;
    const WarningChoice choice
        = chooseWarning(oldKind == TireKind::Passenger, oldKind == TireKind::LightTruck,
                        oldKind == TireKind::Flotation, newKind == TireKind::Passenger,
                        newKind == TireKind::LightTruck, newKind == TireKind::Flotation);
    WarningBox->setBackColor(QColor::fromRgb(choice.colour));
    WarningBox->setTextRTF(choice.rtf);
    WarningBox2->setTextRTF(adviceRtf());
    CYAbox->setCaption(cyaCaption());
}

void Form1::showInfo()
{
    if (!m_info) {
        m_info = new InfoDialog(this);
        m_info->setWindowModality(Qt::ApplicationModal);
    }
    // exec() runs an event loop of its own and returns only when the dialog has closed.
    m_info->exec();
}

// The gallery is created and connected once and serves both sides. The handler reads m_pickForNew
// when a tire is chosen; a copy of forNew captured at the first call would send every later choice
// to that first side. The member therefore has to be set before each exec().
void Form1::pickTireFor(bool forNew)
{
    m_pickForNew = forNew;
    if (!m_pickTire) {
        m_pickTire = new PickTire(this);
        connect(m_pickTire, &PickTire::tireChosen, this, [this](int, const QPixmap &side, const QPixmap &front) {
            (m_pickForNew ? TireImageNew : TireImageOld)->setPicture(side);
            (m_pickForNew ? WidthImageNew : WidthImageOld)->setPicture(front);
        });
    }
    m_pickTire->centreOn(this);
    m_pickTire->exec();
}

// Separate from pickWheelFor() because swapWheelOnDoubleClick() needs the gallery's pictures even
// if the gallery was never opened. Later calls return at once, so the handler is connected only
// once.
void Form1::createPickWheel()
{
    if (m_pickWheel)
        return;
    m_pickWheel = new PickWheel(this);
    connect(m_pickWheel, &PickWheel::wheelChosen, this, [this](int, const QPixmap &picture) {
        (m_pickForNew ? WheelImageNew : WheelImageOld)->setPicture(picture);
    });
}

void Form1::pickWheelFor(bool forNew)
{
    m_pickForNew = forNew;
    createPickWheel();
    m_pickWheel->centreOn(nullptr);
    m_pickWheel->exec();
}

void Form1::swapWheelOnDoubleClick()
{
    createPickWheel();
    // Cache keys are equal only for the same picture data, so this asks whether the original's
    // wheel is the gallery's number 18 itself. A key of 0 belongs to an empty picture and is ruled
    // out first, or two empty ones would match. Only the original side is changed.
    if (WheelImageOld->pictureKey() != 0 && WheelImageOld->pictureKey() == m_pickWheel->wheelPicture(18).cacheKey())
        WheelImageOld->setPicture(m_pickWheel->wheelPicture(16));
}

void Form1::showEquivalents()
{
    if (!m_equivalents)
        m_equivalents = new EquivalentsWindow(this);
    m_equivalents->showBeside();
}

void Form1::chooseNewSize(const TireSize &size)
{
    if (!isSelectable(size, m_data))
        return;
    const TireKind kindBefore = m_state.replacement.kind;
    m_state.replacement = chosenReplacement(size, m_state.original, m_state.replacement);
    if (m_state.replacement.kind != kindBefore || size.isFlotation())
        showKind(Side::New);
    if (size.isFlotation()) {
        // The list's own handler would run a cycle of its own; the one below serves both.
        const bool inhibited = m_inhibitEvents;
        m_inhibitEvents = true;
        NewFloatBox->setCurrentIndex(size.flotationIndex);
        m_inhibitEvents = inhibited;
    } else {
        showNewSizeNumbers();
    }
    RepaintScreen();
}

void Form1::chooseNewSizeAsNamed(const TireSize &size)
{
    if (!isSelectable(size, m_data))
        return;
    chooseNewSize(size);
    if (m_state.replacement.kind != size.kind)
        chooseKind(Side::New, size.kind);
    if (m_state.replacement.tread != size.tread)
        chooseTread(Side::New, size.tread);
}

void Form1::chooseOriginalSize(const TireSize &size)
{
    if (!isSelectable(size, m_data))
        return;
    if (m_state.original.kind != size.kind)
        chooseKind(Side::Original, size.kind);
    if (size.isFlotation()) {
        OldFloatBox->setCurrentIndex(size.flotationIndex);
    } else {
        TireWidthOldbox->setCurrentIndex(WidthRange.indexOf(size.width));
        RatioOldBox->setCurrentIndex(SeriesRange.indexOf(size.series));
        WheelDiaOldBox->setCurrentIndex(RimRange.indexOf(size.rim));
    }
    if (m_state.original.tread != size.tread)
        chooseTread(Side::Original, size.tread);
}

void Form1::showTypeSizes(const QString &original)
{
    if (!m_typeSizes)
        m_typeSizes = new TypeSizes(this);
    QString text = original;
    if (text.isNull()) {
        const ServiceDescription &service = m_state.originalService;
        text = fullSizeName(m_state.original, service.isComplete() ? std::optional(service) : std::nullopt, m_data);
    }
    m_typeSizes->openWith(text, QString());
}

// The common end for the Exit button and the closing of the window. An empty endProgram makes it
// do nothing.
void Form1::Die()
{
    if (endProgram)
        endProgram();
}

void Form1::paintEvent(QPaintEvent *event)
{
    // Decoded for the first frame and kept for every later one.
    if (m_background.isNull())
        m_background = loadPicture(BackgroundPicture);
    QPainter painter(this);
    // The brushed metal covers the whole client area; the design colour shows
    // only where it does not.
    const QRect covered(QPoint(0, 0), m_background.deviceIndependentSize().toSize());
    if (!covered.contains(rect()))
        painter.fillRect(event->rect(), DesignBackground);
    // The source rectangle is in the picture's own pixels: twice as many for a
    // picture drawn for a high-density screen.
    const qreal ratio = m_background.devicePixelRatio();
    const auto drawPart = [&](const QRect &part) {
        const QRectF exposed(part);
        painter.drawPixmap(exposed, m_background, QRectF(exposed.topLeft() * ratio, exposed.size() * ratio));
    };
    // What the window paints is the exposed area less the opaque controls over
    // it, often many rectangles. Through such a region Qt's raster engine blends
    // the picture span by span and hands the longer runs to its thread pool,
    // waking it and waiting for it each time; clipped to one rectangle at a time
    // it copies the picture line by line. A rectangle covers whole device pixels
    // only at a whole-number pixel ratio: at any other, rectangles clipped one by
    // one could leave a line of pixels between them, so the picture is drawn once.
    const qreal pixelRatio = devicePixelRatioF();
    if (pixelRatio == std::floor(pixelRatio)) {
        for (const QRect &part : event->region()) {
            painter.setClipRect(part);
            drawPart(part);
        }
    } else {
        drawPart(event->rect());
    }
}

// Closing this window ends the whole program, so the other windows do not stay open without it.
void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Die();
}

} // namespace Rimwise
