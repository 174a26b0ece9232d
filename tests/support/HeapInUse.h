#pragma once

// The bytes the process's allocator holds for it now, on every thread: every structure the program keeps. Under
// glibc this counts the per-thread caches too, unless GLIBC_TUNABLES=glibc.malloc.tcache_count=0 turns them off.

#include <QtGlobal>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBELUNE_SANITIZED_HEAP 1
#endif
#endif

#ifdef ORBELUNE_SANITIZED_HEAP
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

inline qint64 heapInUse() {
#ifdef ORBELUNE_SANITIZED_HEAP
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
#endif
}
