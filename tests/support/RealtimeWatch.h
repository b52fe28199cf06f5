#pragma once

#include <functional>

namespace TVL::Test
{

/** What must not happen on the audio thread. */
struct Hazards
{
    int allocations = 0;
    int deallocations = 0;
    int locks = 0;

    bool operator== (const Hazards&) const = default;
};

/** Counts what the calling thread does during an action.

    This works by standing in for the C library's allocator and mutexes, which sanitizers do as well. So it goes into
    a program of its own that is built for plain Linux only.
*/
Hazards hazardsOf (const std::function<void()>& action);

} // namespace TVL::Test
