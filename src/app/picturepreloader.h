#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

namespace Rimwise {

// Decodes pictures on a second thread while the caller goes on with other work
// (the main window builds its controls meanwhile), then hands them out as
// pixmaps. Asking twice for the same name gives the same, shared picture.
class PicturePreloader
{
public:
    // Starts decoding ":/pictures/<name>" for every name, in order.
    explicit PicturePreloader(const QStringList &names);
    ~PicturePreloader();

    PicturePreloader(const PicturePreloader &) = delete;
    PicturePreloader &operator=(const PicturePreloader &) = delete;

    // The picture, waiting for the decoding to finish; a null pixmap for a name
    // that was not asked for or did not load.
    QPixmap picture(const QString &name);

private:
    void wait();

    QStringList m_names;
    QList<QImage> m_images;  // each written by one decoder, read only after wait()
    std::atomic<qsizetype> m_next{0};
    std::unique_ptr<QThread> m_workers[2];
    QHash<QString, QPixmap> m_pixmaps;
};

} // namespace Rimwise
