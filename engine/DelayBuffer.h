#pragma once

#include <memory>
#include <vector>

namespace TVL
{

/** Remembers the last few values of each channel.

    Every value is stored twice, one length apart, so the values remembered always lie side by side and an FIR sum
    over them needs no test for wrapping around.
*/
class DelayBuffer
{
public:
    DelayBuffer() = default;

    /** Returns a silent buffer to take the place of `current`. That one stays allocated, as the new buffer's previous
        generation, until the next call.
    */
    static std::unique_ptr<DelayBuffer> recreate (std::unique_ptr<DelayBuffer>&& current, int channels, int length);

    void clear() noexcept;

    void write (int channel, double value) noexcept
    {
        auto& index = writeIndices[channel];
        samples[channel][index] = samples[channel][index + length] = value;

        if (++index == length)
            index = 0;
    }

    /** The values remembered, oldest first. */
    const double* window (int channel) const noexcept { return samples[channel].data() + writeIndices[channel]; }

    /** Writes a value and returns the one that it displaces. */
    double delay (int channel, double value) noexcept
    {
        const auto oldest = *window (channel);
        write (channel, value);
        return oldest;
    }

private:
    int length = 0;
    std::vector<std::vector<double>> samples;
    std::vector<int> writeIndices;
    std::unique_ptr<DelayBuffer> previous;
};

} // namespace TVL
