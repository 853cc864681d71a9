/*
 * Routes the global new and delete through malloc and free and adds one to a process-wide total
 * per request; frees subtract nothing, so callers compare two readings.
 */
#include "common/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because worker threads allocate too.
std::atomic<long long> g_nAllocations{0};
} // namespace

long long bench::AllocationCount() {
    return g_nAllocations.load();
}

// The replacements pair malloc with free; GCC cannot see that new and delete match here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t a_nSize) {
    ++g_nAllocations;
    // A zero-byte request asks for one, since malloc(0) may return null and would throw here.
    if (void* p = std::malloc(a_nSize ? a_nSize : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t a_nSize) {
    // Forwards, so an array counts once.
    return operator new(a_nSize);
}
void operator delete(void* a_pPtr) noexcept {
    std::free(a_pPtr);
}
void operator delete[](void* a_pPtr) noexcept {
    std::free(a_pPtr);
}
void operator delete(void* a_pPtr, std::size_t) noexcept {
    std::free(a_pPtr);
}
void operator delete[](void* a_pPtr, std::size_t) noexcept {
    std::free(a_pPtr);
}
