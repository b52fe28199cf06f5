#pragma once

#include <filesystem>
#include <vector>

namespace TVL::Host
{

/** A piece of audio. Whatever fails here throws std::runtime_error. */
struct Sound
{
    static Sound read (const std::filesystem::path& file);

    /** Four seconds of stereo at 48 kHz with something in every band: a kick, a chord and a hi-hat. */
    static Sound testSignal();

    /** As a WAV file of floats, so that a boost cannot clip. Leaves no file behind if it fails. */
    void write (const std::filesystem::path& file) const;

    size_t getNumFrames() const { return samples.size() / numChannels; }
    double getPeakDecibels() const;

    int sampleRate = 0;
    int numChannels = 0;
    std::vector<float> samples; ///< interleaved
};

} // namespace TVL::Host
