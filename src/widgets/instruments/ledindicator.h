// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace Rimwise {

// A small square indicator lamp set in a metal bezel. Lit, its lens shows
// ActiveColor and glows over the bezel; dark, it shows the inactive colour:
// InactiveColor as given, or, with AutoInactiveColor on, a colour derived from
// ActiveColor.
//
// Changing Active from code only repaints: it emits no signal at all, so the
// window's click handlers can set any lamp without running again. clicked() is
// the one signal, raised once per user click (press and release inside a
// visible, enabled lamp) and once per Space, Enter or Return on a focused lamp.
//
// For assistive technology the lamp is a check box whose checked state and
// value (0 or 1) follow Active; its accessible name is left to the window.
class LedIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ isActive WRITE setActive)
    Q_PROPERTY(QColor ActiveColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(QColor InactiveColor READ inactiveColor WRITE setInactiveColor)
    Q_PROPERTY(bool AutoInactiveColor READ autoInactiveColor WRITE setAutoInactiveColor)
public:
    explicit LedIndicator(QWidget *parent = nullptr);
    ~LedIndicator() override;

    bool isActive() const { return m_active; }
    void setActive(bool active);

    QColor activeColor() const { return m_activeColor; }
    void setActiveColor(const QColor &color);

    QColor inactiveColor() const { return m_inactiveColor; }
    void setInactiveColor(const QColor &color);

    bool autoInactiveColor() const { return m_autoInactiveColor; }
    void setAutoInactiveColor(bool automatic);

    // The colour the dark lens shows: InactiveColor, or the derived colour
    // when AutoInactiveColor is on.
    QColor effectiveInactiveColor() const;
    // The dark colour derived from a lit colour when AutoInactiveColor is on.
    static QColor derivedInactiveColor(const QColor &activeColor);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class AccessibleLedIndicator;

    // The user asked for a click (mouse, keyboard or assistive technology).
    void userClick();
    void invalidateCache();
    QPixmap lampPixmap(const QSize &size, qreal dpr) const;

    bool m_active = false;
    QColor m_activeColor = QColor(0xFF, 0x00, 0x00);
    QColor m_inactiveColor = QColor(0x40, 0x00, 0x00);
    bool m_autoInactiveColor = false;
    bool m_pressed = false;
    // The lamp drawn once per state (dark, lit) at the current size and scale.
    mutable QPixmap m_cache[2];
};

} // namespace Rimwise
