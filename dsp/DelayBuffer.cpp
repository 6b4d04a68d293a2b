/*
 * Swaps in new silent rings and clears existing ones; the caller's pointer changes only after
 * every allocation has succeeded.
 */
#include "DelayBuffer.h"

#include <algorithm>

namespace QLA
{

void DelayBuffer::resize (std::unique_ptr<DelayBuffer>& ring, int numChannels, int length)
{
    // Needs a non-null ring. Dropping the older ring first keeps at most two alive.
    ring->predecessor.reset();

    auto next = std::make_unique<DelayBuffer>();
    next->numChannels = numChannels;
    next->length = length;
    next->data.assign (numChannels, std::vector<double> (2 * length, 0.0));
    next->writePos.assign (numChannels, 0);

    next->predecessor = std::move (ring);
    ring = std::move (next);
}

void DelayBuffer::clear() noexcept
{
    for (auto& channel : data)
        std::fill (channel.begin(), channel.end(), 0.0);

    std::fill (writePos.begin(), writePos.end(), 0);
}

} // namespace QLA
