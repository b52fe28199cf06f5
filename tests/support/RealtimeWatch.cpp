/*
 * Replaces allocation functions and the mutex lock of the C library with versions that count the
 * call and pass it on. The counters belong to the calling thread, and hazardsOf() clears them,
 * runs the action and returns what they hold, so work on other threads stays out.
 */
#include "RealtimeWatch.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cstdlib>

namespace
{
thread_local TVL::Test::Hazards seen;
}

// NOLINTBEGIN(bugprone-reserved-identifier, readability-*): the names are the C library's
#pragma GCC visibility push(default)
extern "C"
{
    // glibc's own names for the originals. Calling malloc() from its replacement would recurse
    // without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    void* malloc (size_t size) noexcept
    {
        ++seen.allocations;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++seen.allocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++seen.allocations;
        return __libc_realloc (block, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        ++seen.allocations;
        return __libc_memalign (alignment, size);
    }

    void free (void* block) noexcept
    {
        // Freeing null does nothing, so it doesn't count.
        seen.deallocations += block != nullptr ? 1 : 0;
        __libc_free (block);
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        // RTLD_NEXT finds the definition after this one, the real function.
        static const auto lock = reinterpret_cast<int (*) (pthread_mutex_t*)> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));

        ++seen.locks;
        return lock (mutex);
    }
}
#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier, readability-*)

TVL::Test::Hazards TVL::Test::hazardsOf (const std::function<void()>& action)
{
    seen = {};
    action();
    return seen;
}
