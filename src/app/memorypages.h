#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace Rimwise {

// Reads one byte of each page of the data, 16 pages at a time, for as long as
// keepGoing() holds. A virtual machine whose hypervisor shadows the guest's page
// tables traps at the first touch of each page of a process even when the page
// is already in memory (about 5 microseconds a page here); once one thread has
// touched a page, every thread of the process reads and writes it freely.
template<typename KeepGoing>
void touchPages(const uchar *data, qsizetype size, KeepGoing keepGoing)
{
#ifdef Q_OS_LINUX
    const auto page = qsizetype(sysconf(_SC_PAGESIZE));
    volatile unsigned char sum = 0;
    for (qsizetype at = 0; at < size && keepGoing();) {
        for (int i = 0; i < 16 && at < size; ++i, at += page)
            sum += data[at];
    }
    // The last page, where the data do not begin at the start of a page.
    if (size > 0 && keepGoing())
        sum += data[size - 1];
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
    Q_UNUSED(keepGoing);
#endif
}

// Asks the kernel to bring in, writable, every page the data reach into, in one
// request instead of a fault at each page's first touch. The data must be the
// caller's own whole pages (an image's pixels, memory it mapped). False where
// the request is refused (older kernels, other systems): the pages then fault in
// as they are first touched.
bool bringInPages(const void *data, qsizetype size);

// Room on the main thread's heap for what the window allocates on its way to the
// first frame. Each page of memory new to a process faults in at its first
// touch, which costs about 11 microseconds on a virtual machine; the main thread
// grows its heap by some 300 pages while it builds and first paints the window.
// The room is set aside by the main thread (the top of its heap, where its next
// allocations would go) and made ready by another: prepare() brings its pages
// in, touches each and hands the room back to the allocator, which serves the
// main thread's following allocations from it with their pages in place. The
// few bytes kept of its highest block hold the freed room apart from the heap's
// top, which the allocator gives back to the system when it grows large; they
// are freed with the HeapRoom.
//
// This relies on the GNU C library's allocator; elsewhere (and under the
// sanitizers, whose allocators are their own) a HeapRoom sets nothing aside.
class HeapRoom
{
public:
    static constexpr std::size_t BlockSize = 64 * 1024; // below the allocator's mapping threshold
    static constexpr int Blocks = 16;

    HeapRoom();
    ~HeapRoom();
    HeapRoom(const HeapRoom &) = delete;
    HeapRoom &operator=(const HeapRoom &) = delete;

    // The blocks set aside, each BlockSize bytes; empty once prepared, or where
    // nothing is set aside.
    const std::vector<void *> &blocks() const { return m_blocks; }

    // Brings the room's pages in and hands the room back to the allocator. Any
    // thread may call it, once; the main thread allocates meanwhile above it.
    void prepare();

private:
    std::vector<void *> m_blocks;
    void *m_fence = nullptr;
};

} // namespace Rimwise
