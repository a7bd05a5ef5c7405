#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

size_t Vantrel::Bench::AllocationCount() { return allocations; }

// AddressSanitizer brings its own allocator, and figures taken under it would mean nothing anyway.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif
