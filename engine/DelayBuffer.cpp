#include "DelayBuffer.h"

#include <algorithm>

namespace TVL
{

std::unique_ptr<DelayBuffer> DelayBuffer::recreate (std::unique_ptr<DelayBuffer>&& current, int channels, int length)
{
    current->previous.reset();

    auto next = std::make_unique<DelayBuffer>();
    next->length = length;
    next->samples.assign (channels, std::vector<double> (2 * length));
    next->writeIndices.resize (channels);
    next->previous = std::move (current);
    return next;
}

void DelayBuffer::clear() noexcept
{
    for (auto& channel : samples)
        std::ranges::fill (channel, 0.0);

    std::ranges::fill (writeIndices, 0);
}

} // namespace TVL
