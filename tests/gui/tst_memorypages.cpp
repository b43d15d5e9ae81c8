#include "memorypages.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

using namespace Rimwise;

namespace {

#ifdef Q_OS_LINUX
std::uintptr_t pageSize()
{
    return std::uintptr_t(sysconf(_SC_PAGESIZE));
}

// How many of the pages that [begin, begin + size) reaches into (at most 64)
// the kernel reports in memory, and how many there are. It allocates nothing,
// so as not to change the heap it looks at.
std::pair<int, int> residentPages(const void *begin, std::size_t size)
{
    const std::uintptr_t page = pageSize();
    const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(begin) + size + page - 1) & ~(page - 1);
    std::array<unsigned char, 64> flags{};
    const auto pages = int((end - first) / page);
    if (size == 0 || pages > int(flags.size()))
        return {-1, pages};
    if (mincore(reinterpret_cast<void *>(first), end - first, flags.data()) != 0)
        return {-1, pages};
    int resident = 0;
    for (int i = 0; i < pages; ++i)
        resident += flags[std::size_t(i)] & 1;
    return {resident, pages};
}

// Fresh pages of memory of the test's own, none of them touched yet.
struct FreshPages
{
    explicit FreshPages(int count)
        : size(std::size_t(count) * pageSize()),
          mapped(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
    }
    ~FreshPages()
    {
        if (ok())
            munmap(mapped, size);
    }
    FreshPages(const FreshPages &) = delete;
    FreshPages &operator=(const FreshPages &) = delete;

    bool ok() const { return mapped != MAP_FAILED; }
    uchar *bytes() const { return static_cast<uchar *>(mapped); }

    const std::size_t size;
    void *const mapped;
};
#endif

} // namespace

class TestMemoryPages : public QObject
{
    Q_OBJECT

private slots:
    void bringsInTheWholePagesTheDataReach();
    void touchingStopsWhenAsked();
    void theRoomIsReadyWhereTheMainThreadAllocatesNext();
};

void TestMemoryPages::bringsInTheWholePagesTheDataReach()
{
#ifndef Q_OS_LINUX
    QSKIP("pages are brought in on Linux only");
#else
    const std::uintptr_t page = pageSize();
    const FreshPages fresh(16);
    QVERIFY(fresh.ok());
    uchar *bytes = fresh.bytes();
    QCOMPARE(residentPages(bytes, fresh.size), std::make_pair(0, 16));

    // Data beginning and ending inside a page reach into pages 0 to 11.
    if (!bringInPages(bytes + 100, qsizetype(11 * page)))
        QSKIP("this kernel refuses to bring pages in at once");
    QCOMPARE(residentPages(bytes, 12 * page), std::make_pair(12, 12));
    QCOMPARE(residentPages(bytes + 12 * page, 4 * page), std::make_pair(0, 4));
    // The memory is the caller's to write.
    bytes[5 * page + 7] = 42;
    QCOMPARE(bytes[5 * page + 7], uchar(42));

    QVERIFY(!bringInPages(nullptr, qsizetype(page)));
    QVERIFY(!bringInPages(bytes, 0));
#endif
}

void TestMemoryPages::touchingStopsWhenAsked()
{
#ifndef Q_OS_LINUX
    QSKIP("pages are touched on Linux only");
#else
    const FreshPages fresh(64);
    QVERIFY(fresh.ok());
    const uchar *bytes = fresh.bytes();
    const std::size_t size = fresh.size;

    // Sixteen pages at a time between the checks: asked to go on for two
    // checks, it reads 32 pages (reading an untouched page maps it in).
    int checks = 0;
    touchPages(bytes, qsizetype(size), [&checks] { return checks++ < 2; });
    QCOMPARE(residentPages(bytes, size), std::make_pair(32, 64));

    touchPages(bytes, qsizetype(size), [] { return true; });
    QCOMPARE(residentPages(bytes, size), std::make_pair(64, 64));
#endif
}

// The room is set aside on this thread's heap, made ready on another thread,
// and then serves this thread's allocations with its pages still in memory,
// even when this thread has allocated nothing above it meanwhile (the freed
// room then borders the heap's unused top, which the allocator gives back to
// the system when it grows large).
void TestMemoryPages::theRoomIsReadyWhereTheMainThreadAllocatesNext()
{
#ifndef Q_OS_LINUX
    QSKIP("the room is set aside on Linux only");
#else
    // Nothing is allocated on this thread between setting the room aside and
    // checking it: the other thread is started first (starting it allocates),
    // and the checks before the room is made ready are only noted.
    std::atomic<HeapRoom *> toPrepare{nullptr};
    std::thread other([&toPrepare] {
        HeapRoom *room = nullptr;
        while (!(room = toPrepare.load()))
            std::this_thread::yield();
        room->prepare();
    });
    auto room = std::make_unique<HeapRoom>();
    std::array<void *, HeapRoom::Blocks> blocks{};
    const auto count = room->blocks().size();
    std::copy_n(room->blocks().begin(), std::min(count, blocks.size()), blocks.begin());
    const std::uintptr_t page = pageSize();
    std::uintptr_t low = UINTPTR_MAX;
    std::uintptr_t high = 0;
    int pagesBefore = 0;
    int residentBefore = 0;
    for (std::size_t i = 0; i < std::min(count, blocks.size()); ++i) {
        low = std::min(low, reinterpret_cast<std::uintptr_t>(blocks[i]));
        high = std::max(high, reinterpret_cast<std::uintptr_t>(blocks[i]) + HeapRoom::BlockSize);
        const auto [resident, pages] = residentPages(blocks[i], HeapRoom::BlockSize);
        residentBefore += resident;
        pagesBefore += pages;
    }
    toPrepare = room.get();
    other.join();
    if (count == 0)
        QSKIP("nothing is set aside with this allocator");
    QCOMPARE(int(count), HeapRoom::Blocks);
    QVERIFY(room->blocks().empty());
    // Fresh memory at the top of the heap: the fixture shows nothing unless
    // most of it had not been touched before.
    QVERIFY(pagesBefore >= HeapRoom::Blocks * int(HeapRoom::BlockSize / page));
    QVERIFY2(residentBefore >= 0 && residentBefore < pagesBefore / 2, qPrintable(QString::number(residentBefore)));

    // Handed back to the allocator, the room keeps its pages (all but its
    // highest block, which is cut down to the few bytes that hold the rest).
    for (void *block : blocks) {
        if (reinterpret_cast<std::uintptr_t>(block) + HeapRoom::BlockSize == high)
            continue;
        const auto [resident, pages] = residentPages(block, HeapRoom::BlockSize);
        QCOMPARE(resident, pages);
    }
    // And this thread's next allocations come from it, larger ones as well.
    for (std::size_t size : {std::size_t(4000), std::size_t(100 * 1024)}) {
        void *next = std::malloc(size);
        const auto at = reinterpret_cast<std::uintptr_t>(next);
        const bool inside = at >= low && at + size <= high;
        const auto [resident, pages] = residentPages(next, size);
        std::free(next);
        QVERIFY2(inside, qPrintable(QString::number(size)));
        QCOMPARE(resident, pages);
    }
#endif
}

QTEST_APPLESS_MAIN(TestMemoryPages)
#include "tst_memorypages.moc"
