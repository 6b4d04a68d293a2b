#pragma once

#include <memory>
#include <vector>

namespace QLA
{

/** A ring that stores every value twice, so that its content always lies in one unbroken run. */
struct DelayBuffer
{
    /** Replaces the ring by a silent one of the given shape. The replaced ring lives on as the new one's predecessor
        until the next resize. If memory runs out, the old ring stays in place.
    */
    static void resize (std::unique_ptr<DelayBuffer>& ring, int numChannels, int length);

    void clear() noexcept;

    void push (int channel, const double* values, int count) noexcept
    {
        auto* ring = data[channel].data();
        auto position = writePos[channel];

        for (int i = 0; i < count; ++i)
        {
            ring[position] = ring[position + length] = values[i];

            if (++position == length)
                position = 0;
        }

        writePos[channel] = position;
    }

    void push (int channel, double value) noexcept { push (channel, &value, 1); }

    /** Pushes a value, and returns the one pushed `length` pushes before it. */
    double delay (int channel, double value) noexcept
    {
        const auto oldest = *history (channel, length);
        push (channel, value);
        return oldest;
    }

    /** The last `count` values of a channel, oldest first; at most `length` of them. */
    const double* history (int channel, int count) const noexcept
    {
        return data[channel].data() + writePos[channel] + length - count;
    }

    int numChannels = 0;
    int length = 0;
    std::vector<std::vector<double>> data;
    std::vector<int> writePos;
    std::unique_ptr<DelayBuffer> predecessor;
};

} // namespace QLA
