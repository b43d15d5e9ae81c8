// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledindicator.h"

#include "instrumentaccessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>

namespace Rimwise {

namespace {

// The lamp's design size in pixels (225 twips).
constexpr int DesignSide = 15;

void sendActiveChanged(LedIndicator *lamp, bool active)
{
    QAccessible::State changed;
    // Marks which flag changed, not its new value, so it is true for a lamp going dark as well.
    // The new state is read back from the lamp.
    changed.checked = true;
    QAccessibleStateChangeEvent stateEvent(lamp, changed);
    sendInstrumentEvent(&stateEvent);
    QAccessibleValueChangeEvent valueEvent(lamp, active ? 1 : 0);
    sendInstrumentEvent(&valueEvent);
}

} // namespace

LedIndicator::LedIndicator(QWidget *parent)
    : QWidget(parent)
{
    installInstrumentAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

LedIndicator::~LedIndicator() = default;

void LedIndicator::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
    // Sent after m_active is set, because a receiver may query the lamp while the event is being
    // delivered.
    sendActiveChanged(this, m_active);
}

void LedIndicator::setActiveColor(const QColor &color)
{
    if (m_activeColor == color)
        return;
    m_activeColor = color;
    // Both pictures go, since with AutoInactiveColor on the dark lens follows the active colour
    // too.
    invalidateCache();
}

void LedIndicator::setInactiveColor(const QColor &color)
{
    if (m_inactiveColor == color)
        return;
    m_inactiveColor = color;
    invalidateCache();
}

void LedIndicator::setAutoInactiveColor(bool automatic)
{
    if (m_autoInactiveColor == automatic)
        return;
    m_autoInactiveColor = automatic;
    invalidateCache();
}

QColor LedIndicator::effectiveInactiveColor() const
{
    return m_autoInactiveColor ? derivedInactiveColor(m_activeColor) : m_inactiveColor;
}

// Hue and saturation stay and the HSV value is divided by three, so pure red falls from 255 to 85.
QColor LedIndicator::derivedInactiveColor(const QColor &activeColor)
{
    // A third of the lit brightness: an unlit lamp of the same glass.
    return activeColor.darker(300);
}

QSize LedIndicator::sizeHint() const
{
    return QSize(DesignSide, DesignSide);
}

// At side 7 the insets in lampPixmap take 4.5 pixels, leaving a lens 2.5 pixels wide.
QSize LedIndicator::minimumSizeHint() const
{
    return QSize(7, 7);
}

void LedIndicator::invalidateCache()
{
    // lampPixmap checks its own pictures for size and scale but not for colour, so a colour change
    // that skipped this would keep showing the old lamp.
    m_cache[0] = QPixmap();
    m_cache[1] = QPixmap();
    update();
}

// The lamp is drawn in a square of side s, centred in the widget: a chrome
// bezel with rounded corners, a recessed well and a domed lens. The lens centre
// carries the lamp's colour itself; the specular highlight sits towards the
// upper left so the colour reads true in the middle.
QPixmap LedIndicator::lampPixmap(const QSize &size, qreal dpr) const
{
    const int index = m_active ? 1 : 0;
    QPixmap &cached = m_cache[index];
    // The size is compared after rounding: at scale 1.25 a 15-pixel lamp is stored 19 device
    // pixels wide, which is 15.2 and rounds back to 15.
    if (!cached.isNull() && cached.deviceIndependentSize().toSize() == size
        && qFuzzyCompare(cached.devicePixelRatio(), dpr)) {
        return cached;
    }

    // Lamps alike (the window's type lamps, lit and dark) share one drawing.
    const QColor lensColor = m_active ? m_activeColor : effectiveInactiveColor();
    // The key must name everything the drawing depends on, or different lamps would share a
    // picture. The state is part of it because lit and dark lamps differ in glow and shading even
    // when the lens colour is equal.
    const QString key = QStringLiteral("rimwise-lamp/%1/%2/%3x%4@%5")
                            .arg(m_active ? QLatin1String("lit") : QLatin1String("dark"),
                                 lensColor.name(QColor::HexArgb))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr);
    if (QPixmapCache::find(key, &cached))
        return cached;

    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined contents, and the area outside the rounded bezel is never
    // painted.
    pixmap.fill(Qt::transparent);

    // In an oblong widget the lamp takes the shorter side: at 21 x 15 the square starts at x = 3.
    const qreal side = qMin(size.width(), size.height());
    const QRectF square((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Bezel: brushed chrome lit from the upper left, with a dark outline.
    const QRectF bezel = square.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal bezelRadius = side * 0.2;
    QLinearGradient chrome(bezel.topLeft(), bezel.bottomRight());
    chrome.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF4));
    chrome.setColorAt(0.45, QColor(0xB8, 0xB8, 0xB8));
    chrome.setColorAt(1.0, QColor(0x58, 0x58, 0x58));
    p.setBrush(chrome);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.drawRoundedRect(bezel, bezelRadius, bezelRadius);
    p.setPen(Qt::NoPen);

    // Glow of a lit lamp, spilling over the bezel.
    const QPointF centre = square.center();
    // Drawn before the well and the lens, so the light stays visible on the bezel while the lens
    // covers its middle.
    if (m_active) {
        QColor glow = m_activeColor;
        QRadialGradient halo(centre, side * 0.5);
        glow.setAlpha(170);
        halo.setColorAt(0.55, glow);
        glow.setAlpha(0);
        halo.setColorAt(1.0, glow);
        p.setBrush(halo);
        p.drawRoundedRect(bezel, bezelRadius, bezelRadius);
    }

    // The well the lens sits in: darker at the top, as if recessed.
    const qreal wellInset = qMax(1.5, side * 0.13);
    // The inset is 13% of the side, 1.95 pixels at side 15, but at least 1.5, which keeps a
    // visible rim on lamps smaller than about 11.5 pixels.
    const QRectF well = square.adjusted(wellInset, wellInset, -wellInset, -wellInset);
    const qreal wellRadius = well.width() * 0.2;
    QLinearGradient recess(well.topLeft(), well.bottomLeft());
    recess.setColorAt(0.0, QColor(0, 0, 0, 200));
    recess.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 120));
    p.setBrush(recess);
    p.drawRoundedRect(well, wellRadius, wellRadius);

    // The lens.
    const qreal lensInset = qMax(0.75, side * 0.05);
    const QRectF lens = well.adjusted(lensInset, lensInset, -lensInset, -lensInset);
    const qreal lensRadius = lens.width() * 0.18;
    // The radius of 0.72 reaches just past the lens corners, which lie 0.707 of the width from the
    // centre, so the darkest shade falls there.
    QRadialGradient dome(centre, lens.width() * 0.72);
    dome.setColorAt(0.0, lensColor);
    dome.setColorAt(0.45, lensColor);
    dome.setColorAt(1.0, lensColor.darker(m_active ? 170 : 220));
    p.setBrush(dome);
    p.drawRoundedRect(lens, lensRadius, lensRadius);

    // Specular highlight, kept clear of the centre.
    const QPointF spot(lens.left() + lens.width() * 0.3, lens.top() + lens.height() * 0.27);
    // The spot's centre lies about 0.3 of the lens width from the middle, so a radius of 0.24 does
    // not reach it.
    const qreal spotRadius = lens.width() * 0.24;
    QRadialGradient shine(spot, spotRadius);
    shine.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, m_active ? 210 : 90));
    shine.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
    p.setBrush(shine);
    p.drawEllipse(spot, spotRadius, spotRadius);

    // Painting has to end before the pixmap is shared, since copying one still being painted on
    // makes a deep copy.
    p.end();
    cached = pixmap;
    QPixmapCache::insert(key, cached);
    return cached;
}

void LedIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, lampPixmap(size(), devicePixelRatio()));

    // Drawn on the widget and not into the picture, so focus needs no place in the cache key.
    if (hasFocus()) {
        // A ring in the highlight colour around the bezel.
        p.setRenderHint(QPainter::Antialiasing);
        const qreal side = qMin(width(), height());
        const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        QPen pen(palette().color(QPalette::Highlight), 1.5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(square.adjusted(0.75, 0.75, -0.75, -0.75), side * 0.2, side * 0.2);
    }
}

void LedIndicator::userClick()
{
    // Needed here because assistive technology calls this directly, without Qt's event delivery,
    // which withholds input from disabled widgets.
    if (!isVisible() || !isEnabled())
        return;
    emit clicked();
}

void LedIndicator::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
    } else {
        QWidget::mousePressEvent(event);
    }
}

void LedIndicator::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The flag is cleared whether or not the release lands inside, so dragging off the lamp
    // cancels the click.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        userClick();
}

void LedIndicator::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // The keypad flag is let through because Enter on the numeric keypad carries it;
        // Ctrl+Space and the like go to the base class.
        if (event->modifiers() & ~Qt::KeypadModifier) {
            break;
        }
        event->accept();
        // Repeats are accepted but do nothing, so a held key clicks once.
        if (!event->isAutoRepeat())
            userClick();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void LedIndicator::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void LedIndicator::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void LedIndicator::hideEvent(QHideEvent *event)
{
    // A press begun before the lamp was hidden does not complete a click.
    m_pressed = false;
    QWidget::hideEvent(event);
}

void LedIndicator::changeEvent(QEvent *event)
{
    // Otherwise a press begun before the lamp was disabled could still click after it is enabled
    // again.
    if (event->type() == QEvent::EnabledChange)
        m_pressed = false;
    QWidget::changeEvent(event);
}

void LedIndicator::resizeEvent(QResizeEvent *event)
{
    // No update() is needed, as Qt repaints a visible widget after a resize.
    m_cache[0] = QPixmap();
    m_cache[1] = QPixmap();
    QWidget::resizeEvent(event);
}

} // namespace Rimwise
