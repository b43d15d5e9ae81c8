// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleidsvariable.h"
#include "form1fixture.h"

#include "galleries.h"
#include "form1layout.h"
#include "instruments/dialgauge.h"
#include "instruments/graphicbutton.h"
#include "instruments/ledindicator.h"
#include "instruments/sevensegmentdisplay.h"
#include "lightcontrols.h"
#include "picturebox.h"
#include "pictures.h"
#include "twips.h"
#include "comparisongrid.h"
#include "richtextbox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLineEdit>
#include <QResource>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

bool hasKind(const QWidget *w, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return qobject_cast<const ClickableLabel *>(w);
    case ControlKind::Image: return qobject_cast<const PictureBox *>(w) && !static_cast<const PictureBox *>(w)->stretch();
    case ControlKind::StretchedImage: return qobject_cast<const PictureBox *>(w) && static_cast<const PictureBox *>(w)->stretch();
    case ControlKind::DropDown: return qobject_cast<const QComboBox *>(w) && !static_cast<const QComboBox *>(w)->isEditable();
    case ControlKind::GraphicButton: return qobject_cast<const GraphicButton *>(w);
    case ControlKind::Led: return qobject_cast<const LedIndicator *>(w);
    case ControlKind::SevenSegment: return qobject_cast<const SevenSegmentDisplay *>(w);
    case ControlKind::Dial: return qobject_cast<const DialGauge *>(w);
    case ControlKind::RichText: return qobject_cast<const RichTextBox *>(w);
    case ControlKind::Grid: return qobject_cast<const ComparisonGrid *>(w);
    case ControlKind::TextBox: return qobject_cast<const QLineEdit *>(w);
    case ControlKind::Frame: return qobject_cast<const PlainFrame *>(w);
    case ControlKind::Rectangle: return qobject_cast<const ShapeBox *>(w);
    case ControlKind::Line: return qobject_cast<const LineControl *>(w);
    }
    return false;
}

// The image format plugins loaded into this process, by file name (a reader
// left to find a file's format loads them all).
QByteArrayList imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QByteArrayList plugins;
    if (!maps.open(QIODevice::ReadOnly))
        return plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QByteArray file = line.mid(at + qsizetype(sizeof "/imageformats/") - 1).trimmed();
        if (!plugins.contains(file))
            plugins.append(file);
    }
    return plugins;
}

int stackIndex(const QWidget *form, const char *name)
{
    const QWidget *w = control<QWidget>(form, name);
    return int(form->children().indexOf(const_cast<QWidget *>(w)));
}

} // namespace

class TestForm1Layout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        m_imagePluginsAfterSetUp = imagePluginsLoaded();
        installTestEnding();
        // The window as the program starts it, drawn once, before any test reads
        // a picture file.
        const auto form = startedWindow();
        m_firstFrameDrawn = !form->grab().isNull();
        m_imagePluginsAfterFirstFrame = imagePluginsLoaded();
    }

    void everyControlAtItsDesignPlace()
    {
        const AccessibleIdsOn controlNames;  // each control's description is its name
        Form1 form(shippedSizeData(), Form1::LoadStep::Skip);
        QCOMPARE(form.size(), QSize(1021, 715));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form.accessibleDescription(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Rimwise"));

        // 87 controls and the MORE button.
        QCOMPARE(form1Controls().size(), 88);
        for (const ControlDesign &design : form1Controls()) {
            const QString name = QString::fromLatin1(design.name);
            QWidget *w = form.findChild<QWidget *>(name);
            QVERIFY2(w, design.name);
            QVERIFY2(hasKind(w, design.kind), design.name);
            QCOMPARE(w->accessibleDescription(), name);
            QCOMPARE(w->isHidden(), bool(design.flags & Hidden));
            QCOMPARE(w->toolTip(), design.tooltip ? QString::fromLatin1(design.tooltip) : QString());
            const QRect designed = twipsRect(design.left, design.top, design.width, design.height);
            if (design.kind == ControlKind::Line) {
                QCOMPARE(w->geometry(), QRect(designed.topLeft(), QSize(designed.width() + 1, 1)));
            } else {
                // Pictures at their own size are drawn to exactly the designed size.
                QCOMPARE(w->geometry(), designed);
            }
            QVERIFY2(QRect(QPoint(0, 0), form.size()).contains(w->geometry()), design.name);
            if (auto *label = qobject_cast<ClickableLabel *>(w))
                QCOMPARE(label->caption(), QString::fromLatin1(design.text));
            if (auto *lamp = qobject_cast<LedIndicator *>(w)) {
                QCOMPARE(lamp->isActive(), bool(design.flags & Lit));
                QCOMPARE(lamp->activeColor(), QColor::fromRgb(design.foreground));
                QCOMPARE(lamp->inactiveColor(), QColor(0x40, 0, 0));
                QVERIFY(!lamp->autoInactiveColor());
            }
        }
    }

    void picturesAreInPlaceAndShared()
    {
        Form1 form(shippedSizeData(), Form1::LoadStep::Skip);
        // The MORE button's picture comes with the artwork; until it is drawn the
        // button shows its plain ground.
        const bool morePictureDrawn = QFile::exists(QStringLiteral(":/pictures/more.png"));
        for (const ControlDesign &design : form1Controls()) {
            if (auto *box = qobject_cast<PictureBox *>(control<QWidget>(&form, design.name)))
                QVERIFY2(!box->picture().isNull(), design.name);
            if (qstrcmp(design.name, "ToolsButton") == 0 && !morePictureDrawn)
                continue;
            if (auto *button = qobject_cast<GraphicButton *>(control<QWidget>(&form, design.name)))
                QVERIFY2(!button->picture().isNull(), design.name);
        }
        // One picture object serves every control that shows the same picture.
        QCOMPARE(control<PictureBox>(&form, "Image2")->pictureKey(), control<PictureBox>(&form, "Image6")->pictureKey());
        QCOMPARE(control<PictureBox>(&form, "TireImageOld")->pictureKey(),
                 control<PictureBox>(&form, "TireImageNew")->pictureKey());
        QVERIFY(control<PictureBox>(&form, "Image2")->pictureKey() != control<PictureBox>(&form, "Image1")->pictureKey());
    }

    void backgroundIsInTheFirstFrame()
    {
        // The brushed metal is decoded on a thread of its own and taken by the
        // window's first paint: where nothing covers it (the strip under the title,
        // left of the logo), the first frame shows the picture's own pixels.
        Form1 form(shippedSizeData(), Form1::LoadStep::Skip);
        const QImage frame = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage metal = QImage(QStringLiteral(":/pictures/background.jpg")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!metal.isNull());
        QCOMPARE(pixelsThatDiffer(frame, metal, QRect(200, 1, 100, 6)), 0);
    }

    void backgroundShowsWhereverNoControlCoversIt()
    {
        auto form = startedWindow();
        const QImage metal = QImage(QStringLiteral(":/pictures/background.jpg")).convertToFormat(QImage::Format_RGB32);
        const UncoveredBackground background = checkUncoveredBackground(form.get(), metal);
        // The gaps between the controls, the title strip and the margins.
        QVERIFY2(background.devicePixels > 20000, QByteArray::number(background.devicePixels));
        QCOMPARE(background.differ, 0);
    }

    void firstFrameLoadsNoImagePluginButJpeg()
    {
        // The window's pictures are read in the format their names say: drawing
        // the first frame loads the plugin the background (a JPEG) needs and no
        // other image format plugin.
        QVERIFY(m_firstFrameDrawn);
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("the libraries a process has loaded cannot be listed here");
        QCOMPARE(m_imagePluginsAfterFirstFrame.size(), 1);
        QVERIFY2(m_imagePluginsAfterFirstFrame.first().contains("jpeg"), m_imagePluginsAfterFirstFrame.first().constData());
    }

    void listsShowTheirPopupsInTheirOwnFont()
    {
        // The popup a list opens shows its items in the list's own font.
        auto form = startedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *widths = control<QComboBox>(form.get(), "TireWidthOldbox");
        widths->showPopup();
        const QFont shown = widths->view()->font();
        QCOMPARE(shown.family(), widths->font().family());
        QCOMPARE(shown.pointSizeF(), widths->font().pointSizeF());
        QCOMPARE(shown.weight(), widths->font().weight());
        QVERIFY(shown.pointSizeF() != QApplication::font().pointSizeF() || shown.weight() != QApplication::font().weight()
                || shown.family() != QApplication::font().family());
        widths->hidePopup();
    }

    void windowIconIsThePicture()
    {
        // The window icon is the PNG as decoded, at its own size; setting it up
        // loads no image format plugin.
        QVERIFY(m_imagePluginsAfterSetUp.isEmpty());
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
        const QImage shown = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(premultiplied);
        const QImage png = QImage(QStringLiteral(":/pictures/icon.png")).convertToFormat(premultiplied);
        QCOMPARE(png.size(), QSize(32, 32));
        QCOMPARE(shown, png);
    }

    void designFontsAndColours()
    {
        Form1 form(shippedSizeData(), Form1::LoadStep::Skip);
        const QFont title = control<QWidget>(&form, "TitleOld")->font();
        QCOMPARE(title.pixelSize(), 19);  // 14.25 pt at 96 dots per inch
        QVERIFY(title.bold());
        QCOMPARE(control<QWidget>(&form, "TitleOld")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(control<QWidget>(&form, "TitleOldShadow")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(control<QWidget>(&form, "Label1")->font().pixelSize(), 15);
        QCOMPARE(control<QWidget>(&form, "Label1")->palette().color(QPalette::WindowText), QColor(0xD0, 0, 0));
        QCOMPARE(control<QWidget>(&form, "CYAbox")->font().pixelSize(), 12);
        QCOMPARE(control<QWidget>(&form, "Label4")->font().pixelSize(), 11);
        QCOMPARE(control<QWidget>(&form, "TireDiameterOldBox")->font().pixelSize(), 13);
        QCOMPARE(control<SevenSegmentDisplay>(&form, "OldSpeedBox")->value(), 65);
        QCOMPARE(control<SevenSegmentDisplay>(&form, "OldSpeedBox")->digitCount(), 3);
        QCOMPARE(control<SevenSegmentDisplay>(&form, "OldSpeedBox")->segmentColor(), QColor(0xFF, 0x80, 0x80));
        QCOMPARE(control<SevenSegmentDisplay>(&form, "OldSpeedBox")->segmentOffColor(), QColor(0x00, 0x40, 0x00));
        QCOMPARE(control<DialGauge>(&form, "SpedoOld")->caption(), QStringLiteral("Indicated"));
        QCOMPARE(control<DialGauge>(&form, "SpedoNew")->caption(), QStringLiteral("Actual"));
        QCOMPARE(control<DialGauge>(&form, "TachOld")->unit(), QStringLiteral("x 1000"));
        QCOMPARE(control<DialGauge>(&form, "SpedoNew")->maximum(), 130.0);
        QCOMPARE(control<DialGauge>(&form, "TachNew")->maximum(), 10.0);
        QCOMPARE(control<RichTextBox>(&form, "WarningBox2")->backColor(), QColor(0xFF, 0xFF, 0x80));

        // Arial is drawn by Liberation Sans, asked for by that name: every control
        // asks for a face the font database holds under the name asked for (a
        // missing one is looked for in vain and fallen back from for each size),
        // and the separators' plain face is the same face as the labels'.
        QCOMPARE(title.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(control<QWidget>(&form, "OldSep1")->font().family(), QStringLiteral("Liberation Sans"));
        for (const ControlDesign &design : form1Controls()) {
            const QString family = control<QWidget>(&form, design.name)->font().family();
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(QLatin1String(design.name) + QLatin1String(": ") + family));
        }
    }

    void stackingOrder()
    {
        Form1 form(shippedSizeData(), Form1::LoadStep::Skip);
        const QList<const char *> &light = lightweightStackingOrder();
        const QList<const char *> &windowed = windowedStackingOrder();
        QCOMPARE(light.size() + windowed.size(), form1Controls().size());
        for (qsizetype i = 0; i + 1 < light.size(); ++i)
            QVERIFY2(stackIndex(&form, light[i]) > stackIndex(&form, light[i + 1]), light[i]);
        for (qsizetype i = 0; i + 1 < windowed.size(); ++i)
            QVERIFY2(stackIndex(&form, windowed[i]) > stackIndex(&form, windowed[i + 1]), windowed[i]);
        QVERIFY(stackIndex(&form, windowed.last()) > stackIndex(&form, light.first()));
        // Each title in front of its shadow; wheels in front of tires; paper at the back.
        QVERIFY(stackIndex(&form, "TitleOld") > stackIndex(&form, "TitleOldShadow"));
        QVERIFY(stackIndex(&form, "WheelImageOld") > stackIndex(&form, "TireImageOld"));
        QVERIFY(stackIndex(&form, "Frame1") > stackIndex(&form, "SpedoOld"));
    }

    void tabOrderStartsAtExit()
    {
        auto form = startedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QWidget *exit = control<QWidget>(form.get(), "ExitButton");
        QCOMPARE(QApplication::focusWidget(), exit);
        QStringList chain;
        QWidget *w = exit;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != exit && chain.size() < 200);
        QStringList expected;
        for (const char *name : tabOrder())
            expected << QString::fromLatin1(name);
        // Only the controls of the order take the focus, in that order.
        QStringList ours;
        for (const QString &name : chain)
            if (expected.contains(name))
                ours << name;
        QCOMPARE(ours, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SpedoDown"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SpedoUp"));
    }

    void everyControlIsNamedForAssistiveTechnology()
    {
        const AccessibleIdsOn controlNames;  // each control's description is its name
        auto form = startedWindow();
        for (const ControlDesign &design : form1Controls()) {
            QWidget *w = control<QWidget>(form.get(), design.name);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(iface, design.name);
            QCOMPARE(iface->text(QAccessible::Description), QString::fromLatin1(design.name));
            const bool named = design.kind == ControlKind::Image || design.kind == ControlKind::StretchedImage
                || design.kind == ControlKind::Led || design.kind == ControlKind::GraphicButton
                || design.kind == ControlKind::Dial || design.kind == ControlKind::SevenSegment;
            if (named)
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), design.name);
        }
        // Labels are read by their own text.
        QAccessibleInterface *title = QAccessible::queryAccessibleInterface(control<QWidget>(form.get(), "TitleOld"));
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Original:  P195/60R15"));
        QAccessibleInterface *lamp = QAccessible::queryAccessibleInterface(control<QWidget>(form.get(), "OldP"));
        QVERIFY(lamp->state().checked);
        QVERIFY(lamp->valueInterface());
        QCOMPARE(lamp->valueInterface()->currentValue().toInt(), 1);
        QAccessibleInterface *speed = QAccessible::queryAccessibleInterface(control<QWidget>(form.get(), "SpedoOld"));
        QVERIFY(speed->valueInterface());
        QCOMPARE(speed->valueInterface()->currentValue().toDouble(), 65.0);
    }

    void screenshotShowsTheLayout()
    {
        auto form = startedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage shot = form->grab().toImage();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(1021, 715));
        const qreal r = shot.devicePixelRatio();
        auto pixel = [&](int x, int y) { return QColor(shot.pixel(int(x * r), int(y * r))); };
        // The size panel's grey, inside Shape8 below the new size's strip.
        QCOMPARE(pixel(100, 222), QColor(0xA0, 0xA0, 0xA0));
        // The lit passenger lamp is red at its centre.
        const QColor lamp = pixel((1440 + 112) / 15, (1095 + 112) / 15);
        QVERIFY2(lamp.red() > 200 && lamp.green() < 120 && lamp.blue() < 120, qPrintable(lamp.name()));
        // A dark lamp is dark.
        const QColor dark = pixel((1440 + 112) / 15, (1680 + 112) / 15);
        QVERIFY2(dark.red() < 140 && dark.green() < 60, qPrintable(dark.name()));
        // The comparison table's header cells are pink.
        QCOMPARE(pixel(12 + 100, 240), QColor(0xFF, 0xC0, 0xC0));
        // The advice box's pale yellow.
        QCOMPARE(pixel(240, 508), QColor(0xFF, 0xFF, 0x80));
    }

private:
    QByteArrayList m_imagePluginsAfterSetUp;
    bool m_firstFrameDrawn = false;
    QByteArrayList m_imagePluginsAfterFirstFrame;
};

QTEST_MAIN(TestForm1Layout)
#include "tst_form1layout.moc"
