#pragma once

#include "ChannelPair.h"

#include <memory>
#include <vector>

namespace TVL
{

/** Remembers the last few values of each pair of channels.

    Every value is stored twice, one length apart, so the values remembered always lie side by side and an FIR sum
    over them needs no test for wrapping around.
*/
class DelayBuffer
{
public:
    /** Returns a silent buffer to take the place of `current`, which stays allocated until the next call as the new
        buffer's previous generation. If the allocation fails, `current` stays with the caller.
    */
    static std::unique_ptr<DelayBuffer> recreate (std::unique_ptr<DelayBuffer>&& current, int channels, int length);

    void clear() noexcept;

    void write (int pair, ChannelPair value) noexcept
    {
        auto& line = lines[pair];
        auto* place = line.samples.data() + line.writeIndex;
        auto* twin = place + length;

        line.writeIndex = line.writeIndex + 1 < length ? line.writeIndex + 1 : 0;
        *place = *twin = value;
    }

    /** The values remembered, oldest first. */
    const ChannelPair* window (int pair) const noexcept { return lines[pair].samples.data() + lines[pair].writeIndex; }

    /** Writes a value and returns the one that it displaces. */
    ChannelPair delay (int pair, ChannelPair value) noexcept
    {
        const auto oldest = *window (pair);
        write (pair, value);
        return oldest;
    }

private:
    struct Line
    {
        std::vector<ChannelPair> samples;
        int writeIndex = 0;
    };

    int length = 0;
    std::vector<Line> lines;
    std::unique_ptr<DelayBuffer> previous;
};

} // namespace TVL
