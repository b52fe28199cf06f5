/*
 * Builds the doubled lines that write() and window() index unchecked, and silences them in place.
 */
#include "DelayBuffer.h"

#include <algorithm>

namespace TVL
{

std::unique_ptr<DelayBuffer> DelayBuffer::recreate (std::unique_ptr<DelayBuffer>&& current, int channels, int length)
{
    // Freed before the new lines are allocated, so no more than two generations exist at once;
    // `current` must not be null.
    current->previous.reset();

    auto next = std::make_unique<DelayBuffer>();
    next->length = length;
    next->lines.assign (numPairsFor (channels), { std::vector<ChannelPair> (2 * static_cast<size_t> (length)) });
    next->previous = std::move (current);
    return next;
}

void DelayBuffer::clear() noexcept
{
    for (auto& line : lines)
    {
        // Overwrites both copies of every value without resizing, so nothing is allocated.
        std::ranges::fill (line.samples, ChannelPair());
        line.writeIndex = 0;
    }
}

} // namespace TVL
