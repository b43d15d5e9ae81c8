// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the main window's tests: the window built from the shipped size
// data, with the program's ending replaced by a counter.

#include "appsetup.h"
#include "form1.h"
#include "sizes/sizedata.h"

#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QTest>

#include <memory>

namespace Rimwise::TestSupport {

inline SizeData shippedSizeData()
{
    QFile file(QStringLiteral(RIMWISE_SOURCE_DIR "/assets/sizing.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped sizing.txt");
    const SizeDataResult result = parseSizeData(file.readAll());
    if (!result.ok())
        qFatal("the shipped sizing.txt does not load");
    return result.data;
}

// Counts how often the program asked to end.
inline int &endRequests()
{
    static int count = 0;
    return count;
}

inline void installTestEnding()
{
    Form1::endProgram = [] { ++endRequests(); };
}

// The window as start-up leaves it: loaded, flotation lists filled and their
// first entries selected.
inline std::unique_ptr<Form1> startedWindow(const SizeData &data = shippedSizeData())
{
    auto form = std::make_unique<Form1>(data);
    form->fillFlotationLists(data.FlotationNames);
    return form;
}

template<class T>
T *control(const QWidget *form, const char *name)
{
    T *widget = form->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// How many pixels of the rectangle differ between the frame and the picture,
// each read at the same place in both.
inline int pixelsThatDiffer(const QImage &frame, const QImage &picture, const QRect &area)
{
    int differ = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (frame.pixel(x, y) != picture.pixel(x, y))
                ++differ;
    return differ;
}

// The brushed metal in the window's first frame as it goes to the screen, read
// everywhere no control covers the window: how many device pixels there differ
// from the picture's own pixel at the same place (the picture is drawn one
// device pixel to one of its own). The window paints the metal around its
// opaque controls, a region of many rectangles; a line left out between two of
// them shows here. The area compared is returned too, so that a test can see it
// is not empty.
struct UncoveredBackground
{
    qint64 devicePixels = 0;
    int differ = 0;
};

inline UncoveredBackground checkUncoveredBackground(QWidget *form, const QImage &picture)
{
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return {};
    const auto *shown = static_cast<const QImage *>(form->backingStore()->paintDevice());
    const QImage frame = shown->convertToFormat(QImage::Format_RGB32);
    const int ratio = qRound(form->devicePixelRatioF());
    QRegion uncovered(form->rect());
    for (const QObject *child : form->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isWindow() && widget->isVisibleTo(form))
            uncovered -= widget->geometry();
    }
    UncoveredBackground result;
    for (const QRect &part : uncovered) {
        const QRect device(part.topLeft() * ratio, part.size() * ratio);
        result.devicePixels += qint64(device.width()) * device.height();
        result.differ += pixelsThatDiffer(frame, picture, device);
    }
    return result;
}

// The window's first frame as it goes to the screen (the backing store's pixels,
// on this platform an image) against the window drawn anew: the whole window, at
// every device pixel. The backing store is made, at the window's size, before
// the window is shown.
inline void checkFirstFrameIsTheWholeWindow()
{
    auto form = startedWindow();
    QVERIFY(form->backingStore());
    QCOMPARE(form->backingStore()->size(), form->size());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage drawn = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPaintDevice *device = form->backingStore()->paintDevice();
    QVERIFY(device && device->devType() == QInternal::Image);
    const auto *shown = static_cast<const QImage *>(device);
    QTRY_COMPARE(shown->convertToFormat(QImage::Format_RGB32), drawn);
}

} // namespace Rimwise::TestSupport
