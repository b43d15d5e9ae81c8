// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The event storm: random user actions over every control of the main window
// and both galleries, with some clicks queued to land inside a refresh cycle.
// tst_eventstorm checks the window after every action; bench_eventstorm
// measures the program's memory over a long storm.

#include "form1.h"
#include "galleries.h"
#include "picturebox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <random>

namespace Rimwise::TestSupport {

// A press and release queued for later: it runs when the program next lets
// pending events through, which may be inside a refresh cycle.
inline void queueClick(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

class EventStorm
{
public:
    // The same seed gives the same storm.
    EventStorm(Form1 &form, std::mt19937::result_type seed)
        : m_form(form)
        , m_random(seed)
    {
    }

    // One random action on the shown window: a click or double-click (sometimes
    // with a second click queued behind it), a step in a list, typing in a ratio
    // box, a gallery opened from a picture and a choice in it, or a double-click
    // on the speedometer's corner. Returns false when the control drawn is hidden
    // and nothing was done; otherwise the events the action left are processed.
    bool act()
    {
        const int kind = pick(100);
        if (kind < 55) {
            const char *name = Clickables[pick(int(std::size(Clickables)))];
            if (!get(name)->isVisible())
                return false;
            if (pick(8) == 0) {
                // Queue a second click that lands inside this click's refresh cycle.
                const char *other = Clickables[pick(int(std::size(Clickables)))];
                if (get(other)->isVisible())
                    queueClick(get(other));
            }
            QWidget *target = get(name);
            if (pick(10) == 0)
                QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        } else if (kind < 75) {
            const char *name = Lists[pick(int(std::size(Lists)))];
            auto *combo = get<QComboBox>(name);
            if (!combo->isVisible())
                return false;
            combo->setFocus();
            QTest::keyClick(combo, pick(2) ? Qt::Key_Down : Qt::Key_Up);
        } else if (kind < 85) {
            auto *box = get<QLineEdit>(pick(2) ? "OldRatioBox" : "NewRatioBox");
            box->setFocus();
            if (pick(3) == 0)
                box->clear();
            QTest::keyClicks(box, QLatin1String(Ratios[pick(int(std::size(Ratios)))]));
        } else if (kind < 95) {
            const char *name = Pictures[pick(int(std::size(Pictures)))];
            if (!get(name)->isVisible())
                return false;
            const int choice = pick(25);
            QTimer::singleShot(0, [choice] {
                QWidget *gallery = QApplication::activeModalWidget();
                if (!gallery)
                    return;
                const auto boxes = gallery->findChildren<PictureBox *>();
                if (choice >= int(boxes.size()) || !boxes[choice]->isVisible()) {
                    gallery->close();
                    return;
                }
                QTest::mouseClick(boxes[choice], Qt::LeftButton, {}, boxes[choice]->rect().center());
                if (gallery->isVisible())
                    gallery->close();  // a click on the face spot widens instead of choosing
            });
            QWidget *picture = get(name);
            QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
        } else {
            QWidget *frame = get("Frame1");
            QTest::mouseDClick(frame, Qt::LeftButton, {}, frame->rect().center());
            if (PickWheel *wheels = m_form.pickWheel())
                wheels->flashStep();
        }
        QCoreApplication::processEvents();
        return true;
    }

private:
    static constexpr const char *Clickables[] = {
        "OldP", "OldLTR", "OldFLT", "OldHWY", "OldTRAC", "Image1", "NewP", "NewLTR", "NewFLT", "NewHWY",
        "NewTRAC", "NewTWU", "NewTWD", "NewRU", "NewRD", "NewWDU", "NewWDD", "TireWidthNewBox", "RatioNewBox",
        "WheelDiaNewBox", "SpedoUp", "SpedoDown", "Grid", "WarningBox", "Label1", "TitleOld"};
    static constexpr const char *Lists[] = {"TireWidthOldbox", "RatioOldBox", "WheelDiaOldBox", "OldFloatBox",
                                            "NewFloatBox"};
    static constexpr const char *Pictures[] = {"TireImageOld", "WidthImageOld", "TireImageNew", "WidthImageNew",
                                               "WheelImageOld", "WheelImageNew"};
    static constexpr const char *Ratios[] = {"3.73", "4.1", "", "abc", "1e308", "-5", "3.73 "};

    int pick(int n) { return int(m_random() % quint32(n)); }

    template<class T = QWidget>
    T *get(const char *name) const
    {
        T *widget = m_form.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    Form1 &m_form;
    std::mt19937 m_random;
};

} // namespace Rimwise::TestSupport
