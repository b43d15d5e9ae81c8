#include "picturepreloader.h"

#include "pictures.h"

#include <QThread>

namespace Rimwise {

PicturePreloader::PicturePreloader(const QStringList &names)
    : m_names(names)
{
    m_names.removeDuplicates();
    m_images.resize(m_names.size());
    // Read on the window's thread: the decoders must not ask the application.
    const qreal density = pictureDensity();
    // Two decoders take the pictures in turn, so that a large one (the window's
    // background) does not hold up the others.
    auto decode = [this, density] {
        for (qsizetype i = m_next++; i < m_names.size(); i = m_next++) {
            QImage image = readPicture(m_names.at(i), density);
            // So that the pixmap made from it on the window's thread needs no conversion.
            convertForScreen(image);
            m_images[i] = std::move(image);
        }
    };
    for (auto &worker : m_workers) {
        worker.reset(QThread::create(decode));
        worker->start();
    }
}

PicturePreloader::~PicturePreloader()
{
    wait();
}

void PicturePreloader::wait()
{
    for (auto &worker : m_workers) {
        if (worker) {
            worker->wait();
            worker.reset();
        }
    }
}

QPixmap PicturePreloader::picture(const QString &name)
{
    wait();
    const auto known = m_pixmaps.constFind(name);
    if (known != m_pixmaps.cend())
        return *known;
    const qsizetype index = m_names.indexOf(name);
    QPixmap pixmap;
    if (index >= 0)
        pixmap = QPixmap::fromImage(std::move(m_images[index]));
    m_pixmaps.insert(name, pixmap);
    return pixmap;
}

} // namespace Rimwise
