// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleries.h"

#include "accessibleids.h"
#include "picturebox.h"
#include "pictures.h"
#include "twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace Rimwise {

namespace {

// Builds two picture dialogs, one of tires and one of wheels, from tables of positions in twips.
// Each constructor makes the picture boxes row by row, files them under their style or index, and
// connects their clicks to a choose method, which emits the picture and then closes the dialog
// with accept(). The wheel gallery also has a timer that shows and hides a face; a click on the
// face or on the label above it widens the window. Showing or activating that gallery starts the
// timer, and hiding it or choosing a wheel stops it.
struct Rect
{
    double left, top, width, height;
};

// One tire style of the tire gallery: the side view, the front view and the
// file of the front view's picture.
struct TireStyle
{
    // Index into m_sides and m_fronts as well as the number in the side view's file name. The rows
    // need not be in numeric order, but each style from 0 to StyleCount - 1 must occur once: a gap
    // would leave a null pointer that sidePicture and frontPicture dereference.
    int style;
    Rect side;
    Rect front;
    const char *frontPicture;
};

// Front views 0 and 4 are one picture, and so are 2 and 6: the later style of
// each pair names the earlier one's file and is given its picture object.
const TireStyle TireStyles[PickTire::StyleCount] = {
    { 1, { 240, 240, 2000, 2000 }, { 2280, 240, 705, 1995 }, "tire_front.png" },
    { 2, { 3690, 240, 2000, 2000 }, { 5730, 240, 705, 1995 }, "tirefront2.png" },
    { 6, { 7050, 240, 1995, 1995 }, { 9120, 240, 705, 1995 }, "tirefront2.png" },
    { 3, { 210, 2760, 1995, 1995 }, { 2280, 2760, 800, 1995 }, "tirefront3.png" },
    { 5, { 3690, 2760, 1995, 1995 }, { 5760, 2760, 800, 1995 }, "tirefront5.png" },
    { 7, { 7050, 2760, 1995, 1995 }, { 9120, 2760, 800, 1995 }, "tirefront7.png" },
    { 0, { 240, 5310, 1995, 1995 }, { 2280, 5340, 900, 1995 }, "tirefront0.png" },
    { 4, { 3690, 5310, 1995, 1995 }, { 5730, 5310, 705, 1995 }, "tirefront0.png" },
    { 8, { 7050, 5310, 1995, 1995 }, { 9120, 5310, 800, 1995 }, "tirefront8.png" },
};

// The client area holds the whole table: the rightmost front views end at 9120 + 800 = 9920 and
// the lowest at 5340 + 1995 = 7335.
constexpr double TireGalleryWidthTwips = 10125;
constexpr double TireGalleryHeightTwips = 7665;

// Where each wheel of the wheel gallery stands: four rows of five, and wheel 16
// beyond even the widened window.
struct WheelPlace
{
    int index;
    double left, top;
};

// The fifth column starts at 6600, just past the narrow width of 6585, and ends at 6600 + 1395 =
// 7995, inside the wide width of 8175. A change to a position or to either width has to keep this,
// or the column shows too early or is cut off.
const WheelPlace WheelPlaces[PickWheel::WheelCount] = {
    { 0, 200, 200 },   { 11, 1800, 200 },  { 2, 3400, 200 },   { 4, 5000, 180 },  { 20, 6600, 180 },
    { 3, 200, 1800 },  { 13, 1800, 1800 }, { 5, 3400, 1800 },  { 15, 5000, 1860 }, { 17, 6600, 1860 },
    { 14, 200, 3400 }, { 7, 1800, 3400 },  { 6, 3400, 3400 },  { 8, 5000, 3400 },  { 19, 6600, 3400 },
    { 1, 200, 5000 },  { 9, 1800, 5000 },  { 10, 3400, 5000 }, { 12, 5000, 5000 }, { 18, 6600, 5000 },
    { 16, 8760, 5000 },
};

constexpr double WheelSideTwips = 1395;
constexpr double FirstWheelSideTwips = 1400;

constexpr Rect FaceRect{ 3060, 3120, 465, 405 };
// The spot is 30 twips narrower than the face, ending at 3495 where the face ends at 3525. A strip
// of the visible face is therefore not covered, and its clicks arrive through the face's own
// connection.
constexpr Rect SpotRect{ 3060, 3120, 435, 435 };
constexpr int LongWaitMs = 10000;
constexpr int FlashMs = 200;
// Separates the two timer intervals in flashStep, so it must stay at or above FlashMs and below
// LongWaitMs.
constexpr int LongestFlashMs = 1000;

void placeBox(PictureBox *box, const Rect &r)
{
    box->setTwipsRect(r.left, r.top, r.width, r.height);
}

// The static object lets the picture getters return a reference that stays valid after the call.
const QPixmap &noPicture()
{
    static const QPixmap none;
    return none;
}

} // namespace

// The Rimwise:: prefix is needed because the member loadPicture hides the free function of that
// name. The background may stay null here; paintEvent then leaves it out.
GalleryDialog::GalleryDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_background(Rimwise::loadPicture(QStringLiteral("gallery_tires.jpg")))
{
    setWindowTitle(QString());
}

// Any widget inside the target window will do, since its top-level window is looked up. Without a
// widget the available screen area is used, which leaves out task bars and docks; with no screen
// at all the dialog stays where it is.
void GalleryDialog::centreOn(const QWidget *w)
{
    QRect target;
    if (w) {
        target = w->window()->frameGeometry();
    } else {
        // this-> is required: the bare name already means the local variable being initialised.
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        target = screen->availableGeometry();
    }
    QRect frame = frameGeometry();
    frame.moveCenter(target.center());
    move(frame.topLeft());
}

void GalleryDialog::setClientSizeTwips(double width, double height)
{
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

QPixmap GalleryDialog::loadPicture(const QString &name, double widthTwips, double heightTwips)
{
    QPixmap picture = Rimwise::loadPicture(name);
    if (picture.isNull()) {
        // A pixmap with a side of zero is null, which is the very case being replaced, so each
        // side is at least one pixel.
        picture = QPixmap(qMax(1, twipsToPixels(widthTwips)), qMax(1, twipsToPixels(heightTwips)));
        // A new pixmap's pixels are undefined until it is filled.
        picture.fill(Qt::transparent);
    }
    return picture;
}

void GalleryDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

PickTire::PickTire(QWidget *parent)
    : GalleryDialog(parent)
{
    setObjectName(QStringLiteral("PickTire"));
    setAccessibleName(tr("Tire gallery"));
    setAccessibleDescriptionFor(this, QString());
    setClientSizeTwips(TireGalleryWidthTwips, TireGalleryHeightTwips);

    // Sized first because the boxes are stored by style number and not appended: the first row
    // goes to slot 1.
    m_sides.resize(StyleCount);
    m_fronts.resize(StyleCount);
    // Copies of a QPixmap keep its cacheKey(), so two styles served from one entry have equal
    // keys. The row that comes first also sets the size of a missing file's substitute: for
    // tirefront0.png that is style 0, 900 twips wide, and style 4 gets the same pixmap.
    QHash<QString, QPixmap> fronts; // one picture object for each file
    for (const TireStyle &t : TireStyles) {
        auto *side = new PictureBox(this);
        side->setObjectName(QStringLiteral("TireImage(%1)").arg(t.style));
        side->setStretch(true);
        side->setPicture(loadPicture(QStringLiteral("tire%1.png").arg(t.style), t.side.width, t.side.height));
        placeBox(side, t.side);
        side->setAccessibleName(tr("Tire style %1").arg(t.style));
        setAccessibleDescriptionFor(side, QString());

        auto *front = new PictureBox(this);
        front->setObjectName(QStringLiteral("TireTreadImage(%1)").arg(t.style));
        front->setStretch(true);
        const QString file = QLatin1String(t.frontPicture);
        if (!fronts.contains(file))
            fronts.insert(file, loadPicture(file, t.front.width, t.front.height));
        front->setPicture(fronts.value(file));
        placeBox(front, t.front);
        front->setAccessibleName(tr("Tire style %1 front view").arg(t.style));
        setAccessibleDescriptionFor(front, QString());

        m_sides[t.style] = side;
        m_fronts[t.style] = front;
        const int style = t.style;
        connect(side, &PictureBox::clicked, this, [this, style] { chooseStyle(style); });
        connect(front, &PictureBox::clicked, this, [this, style] { chooseStyle(style); });
    }
}

const QPixmap &PickTire::sidePicture(int style) const
{
    return style >= 0 && style < StyleCount ? m_sides[style]->picture() : noPicture();
}

const QPixmap &PickTire::frontPicture(int style) const
{
    return style >= 0 && style < StyleCount ? m_fronts[style]->picture() : noPicture();
}

// The signal goes out before accept(), so directly connected slots have run by the time exec()
// returns. The style is not checked here, as it comes straight from the table.
void PickTire::chooseStyle(int style)
{
    emit tireChosen(style, m_sides[style]->picture(), m_fronts[style]->picture());
    accept();
}

PickWheel::PickWheel(QWidget *parent)
    : GalleryDialog(parent)
{
    setObjectName(QStringLiteral("PickWheel"));
    setAccessibleName(tr("Wheel gallery"));
    setAccessibleDescriptionFor(this, QString());
    // Loading opens the gallery narrow, the fifth column out of sight.
    setClientSizeTwips(NarrowWidthTwips, ClientHeightTwips);

    m_wheels.resize(WheelCount);
    for (const WheelPlace &p : WheelPlaces) {
        const double side = p.index == 0 ? FirstWheelSideTwips : WheelSideTwips;
        auto *wheel = new PictureBox(this);
        wheel->setObjectName(QStringLiteral("WheelImage(%1)").arg(p.index));
        wheel->setStretch(true);
        wheel->setPicture(loadPicture(QStringLiteral("wheel%1.png").arg(p.index), side, side));
        wheel->setTwipsRect(p.left, p.top, side, side);
        wheel->setAccessibleName(tr("Wheel %1").arg(p.index));
        setAccessibleDescriptionFor(wheel, QString());
        m_wheels[p.index] = wheel;
        const int index = p.index;
        connect(wheel, &PictureBox::clicked, this, [this, index] { chooseWheel(index); });
    }

    // The face spot, above the wheels where 13, 5, 7 and 6 meet; the transparent
    // label over the face takes clicks while the face is hidden.
    m_face = new PictureBox(this);
    m_face->setObjectName(QStringLiteral("Face"));  // not translated: object names
    m_face->setStretch(true);
    m_face->setPicture(loadPicture(QStringLiteral("face.png"), FaceRect.width, FaceRect.height));
    placeBox(m_face, FaceRect);
    m_face->setCursor(Qt::CrossCursor);
    m_face->setToolTip(tr("Click Here!"));
    m_face->setAccessibleName(tr("Hidden face spot"));
    setAccessibleDescriptionFor(m_face, m_face->toolTip());
    // Hidden to match the long interval set below, which flashStep takes to mean that the face is
    // not showing.
    m_face->hide();
    connect(m_face, &PictureBox::clicked, this, &PickWheel::widen);

    m_spot = new QLabel(this);
    m_spot->setObjectName(QStringLiteral("Label1"));  // not translated: object names
    m_spot->setAttribute(Qt::WA_TranslucentBackground);
    m_spot->setAutoFillBackground(false);
    m_spot->setGeometry(twipsRect(SpotRect.left, SpotRect.top, SpotRect.width, SpotRect.height));
    m_spot->setCursor(Qt::CrossCursor);
    m_spot->setToolTip(tr("Click Here!"));
    m_spot->setAccessibleName(tr("Hidden face spot"));
    setAccessibleDescriptionFor(m_spot, m_spot->toolTip());
    // QLabel has no clicked signal, so eventFilter makes one out of the label's mouse events.
    m_spot->installEventFilter(this);
    m_spot->raise();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));  // not translated: object names
    // Only the interval is set here; the timer starts when the gallery is shown or activated.
    m_timer->setInterval(LongWaitMs);
    connect(m_timer, &QTimer::timeout, this, &PickWheel::flashStep);
}

const QPixmap &PickWheel::wheelPicture(int i) const
{
    return i >= 0 && i < WheelCount ? m_wheels[i]->picture() : noPicture();
}

// The interval itself is the state. At 10000, above the limit of 1000, the long wait has ended:
// the face appears and the next tick comes after 200 ms. At 200 the flash has ended: the face goes
// and the long wait returns. Changing the interval of a running timer starts its count afresh.
void PickWheel::flashStep()
{
    if (m_timer->interval() > LongestFlashMs) {
        m_face->show();
        m_timer->setInterval(FlashMs);
    } else {
        m_face->hide();
        m_timer->setInterval(LongWaitMs);
    }
}

void PickWheel::chooseWheel(int index)
{
    emit wheelChosen(index, m_wheels[index]->picture());
    m_timer->stop();
    accept();
}

// Nothing sets the narrow width again after construction, and a repeated call just sets the same
// size.
void PickWheel::widen()
{
    setClientSizeTwips(WideWidthTwips, ClientHeightTwips);
}

// Called both on showing and on activation. Without the check, each switch back to the window
// would restart the wait and put off the next flash.
void PickWheel::startFlashing()
{
    // Enabling a running timer leaves its count alone.
    if (!m_timer->isActive())
        m_timer->start();
}

void PickWheel::showEvent(QShowEvent *event)
{
    GalleryDialog::showEvent(event);
    startFlashing();
}

void PickWheel::hideEvent(QHideEvent *event)
{
    // The face flashes only while the gallery shows; the timer keeps its interval
    // and the face its visibility, so the cycle resumes at the next showing.
    m_timer->stop();
    GalleryDialog::hideEvent(event);
}

void PickWheel::changeEvent(QEvent *event)
{
    // ActivationChange comes on losing activation as well as on gaining it; isActiveWindow() picks
    // out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        startFlashing();
    GalleryDialog::changeEvent(event);
}

bool PickWheel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_spot) {
        // A click: pressed and released on the spot with the left button.
        if (event->type() == QEvent::MouseButtonPress) {
            // A press of another button clears the flag, so left down followed by right down no
            // longer counts as a click.
            m_spotPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The label keeps receiving the mouse while a button is held, so a release may lie
            // outside it. The rectangle test lets the user drag off the spot to cancel.
            const bool click = m_spotPressed && mouse->button() == Qt::LeftButton
                && m_spot->rect().contains(mouse->position().toPoint());
            m_spotPressed = false;
            if (click)
                widen();
        }
    }
    // The events are only watched, not consumed: the base class decides whether they go on to the
    // label.
    return GalleryDialog::eventFilter(watched, event);
}

} // namespace Rimwise
