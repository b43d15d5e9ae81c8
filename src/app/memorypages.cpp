#include "memorypages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define RIMWISE_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define RIMWISE_OWN_ALLOCATOR 1
#endif
#endif

#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE) && defined(__GLIBC__) && !defined(RIMWISE_OWN_ALLOCATOR)
#define RIMWISE_HEAP_ROOM 1
#endif

namespace Rimwise {

bool bringInPages(const void *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    if (!data || size <= 0)
        return false;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(size);
    return madvise(reinterpret_cast<void *>(begin), std::size_t(end - begin), MADV_POPULATE_WRITE) == 0;
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
    return false;
#endif
}

HeapRoom::HeapRoom()
{
#ifdef RIMWISE_HEAP_ROOM
    m_blocks.reserve(Blocks);
    for (int i = 0; i < Blocks; ++i) {
        if (void *block = std::malloc(BlockSize))
            m_blocks.push_back(block);
    }
#endif
}

HeapRoom::~HeapRoom()
{
    for (void *block : m_blocks)
        std::free(block);
    std::free(m_fence);
}

void HeapRoom::prepare()
{
#ifdef RIMWISE_HEAP_ROOM
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    for (void *block : m_blocks) {
        // Only the pages wholly inside the block: the allocator's own words at
        // its edges may be in use by the main thread meanwhile.
        const auto first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
        const auto end = (reinterpret_cast<std::uintptr_t>(block) + BlockSize) & ~(page - 1);
        if (end <= first)
            continue;
        const auto *bytes = reinterpret_cast<const uchar *>(first);
        if (bringInPages(bytes, qsizetype(end - first)))
            touchPages(bytes, qsizetype(end - first), [] { return true; });
    }
#endif
    if (m_blocks.empty())
        return;
    // The highest block stays, cut down to a few bytes whose freed remainder
    // joins the heap's top: freed whole, the room could join the top too, which
    // the allocator gives back to the system when it is large.
    const auto highest = std::max_element(m_blocks.begin(), m_blocks.end());
    void *cut = std::realloc(*highest, 16);
    m_fence = cut ? cut : *highest;
    m_blocks.erase(highest);
    for (void *block : m_blocks)
        std::free(block);
    m_blocks.clear();
}

} // namespace Rimwise
