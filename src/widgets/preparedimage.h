#pragma once

#include <QImage>
#include <QList>

#include <future>
#include <memory>

namespace Rimwise {

// An image one widget's next paint takes, drawn ahead on another thread together
// with the images of other widgets: start() draws them one after another on one
// thread (so that what they share, such as fonts, is loaded once) and hands each
// widget its own by index. Taken and held on the window's thread only.
class PreparedImage
{
public:
    // Starts draw(job) for each job in turn on another thread; the result has one
    // PreparedImage for each job, in order. The jobs are copied to that thread,
    // so nothing they hold may change meanwhile.
    template<typename Job, typename Draw>
    static QList<PreparedImage> start(QList<Job> jobs, Draw draw)
    {
        QList<PreparedImage> prepared;
        if (jobs.isEmpty())
            return prepared;
        const qsizetype count = jobs.size();
        const Images images = std::async(std::launch::async, [jobs = std::move(jobs), draw] {
            auto result = std::make_shared<QList<QImage>>();
            for (const Job &job : jobs)
                result->append(draw(job));
            return result;
        }).share();
        for (qsizetype i = 0; i < count; ++i)
            prepared.append(PreparedImage(images, i));
        return prepared;
    }

    PreparedImage() = default;

    // Whether an image is on its way (or ready) and not yet taken.
    bool isPending() const { return m_images.valid(); }

    // The image, waiting for it if it is not drawn yet; afterwards nothing is pending.
    QImage take()
    {
        if (!m_images.valid())
            return {};
        QImage image = std::move((*m_images.get())[m_index]);
        m_images = {};
        return image;
    }

private:
    using Images = std::shared_future<std::shared_ptr<QList<QImage>>>;
    PreparedImage(Images images, qsizetype index) : m_images(std::move(images)), m_index(index) {}

    Images m_images;
    qsizetype m_index = 0;
};

} // namespace Rimwise
