/*
 * Counts heap requests by standing in for the C allocation functions and operator new: each
 * wrapper adds one to the thread's counter and passes the call on, so the difference of two
 * readings is what the code between them asked for.
 */
#include "AllocationCounter.h"

#include <cstddef>

namespace
{
// One counter for each thread, so no lock is needed and other threads do not disturb a reading.
thread_local long numAllocations = 0;
}

long QLA::allocationsSoFar()
{
    return numAllocations;
}

// The linker's --wrap sends the calls here, which leaves a sanitizer's allocator in place.
#define COUNT_CALLS(function, parameters, arguments)                                                                   \
    extern "C" void* __real_##function parameters;                                                                     \
    extern "C" void* __wrap_##function parameters                                                                      \
    {                                                                                                                  \
        ++numAllocations;                                                                                              \
        return __real_##function arguments;                                                                            \
    }

// Frees are not counted, and a realloc counts even when it shrinks the block.
COUNT_CALLS (malloc, (std::size_t size), (size))
COUNT_CALLS (calloc, (std::size_t count, std::size_t size), (count, size))
COUNT_CALLS (realloc, (void* block, std::size_t size), (block, size))
COUNT_CALLS (_Znwm, (std::size_t size), (size)) // operator new
COUNT_CALLS (_Znam, (std::size_t size), (size)) // operator new[]
