#pragma once

#include <QImage>
#include <QList>
#include <QThreadPool>

#include <exception>
#include <future>
#include <memory>

namespace Rimwise {

// An image one widget's next paint takes, drawn ahead on another thread together
// with the images of other widgets: start() draws them one after another on one
// thread (so that what they share, such as fonts, is loaded once) and hands each
// widget its own by index (widgets showing the same image may be handed copies of
// one PreparedImage). Taken and held on the window's thread only. When the
// last PreparedImage of a start() is gone, taken or dropped, it waits for the
// drawing to end, so that no drawing outlives the window that started it.
//
// The drawing is a task of Qt's global thread pool. Qt splits a large fill or
// smooth scaling across that pool unless it is already running on one of the
// pool's threads: on a thread of its own, each of a dial face's many gradient
// fills woke the pool and waited for it, and the hand-offs kept both cores of a
// small machine busy while the window was being built.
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
        auto promise = std::make_shared<std::promise<Images>>();
        auto drawing = std::make_shared<Drawing>();
        drawing->images = promise->get_future().share();
        drawing->holders = QList<int>(count, 0);
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->start([promise, jobs = std::move(jobs), draw] {
            try {
                auto images = std::make_shared<QList<QImage>>();
                for (const Job &job : jobs)
                    images->append(draw(job));
                promise->set_value(std::move(images));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        for (qsizetype i = 0; i < count; ++i)
            prepared.append(PreparedImage(drawing, i));
        return prepared;
    }

    PreparedImage() = default;
    PreparedImage(const PreparedImage &other) : m_drawing(other.m_drawing), m_index(other.m_index)
    {
        if (m_drawing)
            ++m_drawing->holders[m_index];
    }
    PreparedImage(PreparedImage &&other) noexcept
        : m_drawing(std::move(other.m_drawing)), m_index(other.m_index)
    {
    }
    PreparedImage &operator=(const PreparedImage &other)
    {
        if (this != &other)
            *this = PreparedImage(other);
        return *this;
    }
    PreparedImage &operator=(PreparedImage &&other) noexcept
    {
        if (this != &other) {
            release();
            m_drawing = std::move(other.m_drawing);
            m_index = other.m_index;
        }
        return *this;
    }
    ~PreparedImage() { release(); }

    // Whether an image is on its way (or ready) and not yet taken.
    bool isPending() const { return m_drawing != nullptr; }

    // The image, waiting for it if it is not drawn yet; afterwards nothing is pending.
    // The last holder of an image takes it whole; any other gets a copy sharing its
    // pixels. (A picture whose pixels are shared is copied again when it becomes a
    // QPixmap, so a widget taking its own image must not leave a share behind.)
    QImage take()
    {
        if (!m_drawing)
            return {};
        QImage &drawn = (*m_drawing->images.get())[m_index];
        const bool last = --m_drawing->holders[m_index] == 0;
        QImage image = last ? std::move(drawn) : drawn;
        m_drawing.reset();
        return image;
    }

private:
    using Images = std::shared_ptr<QList<QImage>>;
    struct Drawing
    {
        std::shared_future<Images> images;
        // The PreparedImages of each image not yet taken.
        QList<int> holders;
        ~Drawing() { images.wait(); }
    };
    PreparedImage(std::shared_ptr<Drawing> drawing, qsizetype index)
        : m_drawing(std::move(drawing)), m_index(index)
    {
        ++m_drawing->holders[m_index];
    }

    void release()
    {
        if (m_drawing) {
            --m_drawing->holders[m_index];
            m_drawing.reset();
        }
    }

    std::shared_ptr<Drawing> m_drawing;
    qsizetype m_index = 0;
};

} // namespace Rimwise
