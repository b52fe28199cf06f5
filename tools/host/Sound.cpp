/*
 * Reads and writes audio files through libsndfile, synthesizes a test signal and measures peaks. A
 * sound is held whole in memory as interleaved floats.
 */
#include "Sound.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace TVL::Host
{

Sound Sound::read (const std::filesystem::path& file)
{
    // A file that does not open leaves an error here, which skips the loop and reaches the throw
    // at the end.
    SndfileHandle source (file.c_str());
    Sound sound { source.samplerate(), source.channels(), {} };
    std::vector<float> piece (static_cast<size_t> (sound.numChannels) * 4096);

    // Piece by piece, because the length in a damaged header can be anything.
    while (source.error() == 0)
    {
        const auto count = source.read (piece.data(), std::ssize (piece));

        // Nothing read and no error means the end of the file, the only successful way out.
        if (count == 0 && source.error() == 0)
            return sound;

        sound.samples.insert (sound.samples.end(), piece.begin(), piece.begin() + count);
    }

    throw std::runtime_error ("cannot read " + file.string() + ": " + source.strError());
}

Sound Sound::testSignal()
{
    Sound sound { 48000, 2, {} };
    // Default-seeded, so the noise repeats from run to run.
    std::minstd_rand random;
    std::uniform_real_distribution<double> noise (-1.0, 1.0);

    for (int n = 0; n < 4 * sound.sampleRate; ++n)
    {
        const auto time = static_cast<double> (n) / sound.sampleRate;
        // The kick restarts every 0.5 s and the noise burst every 0.25 s: at 1.3 s the kick is 0.3
        // s into its decay.
        const auto sinceBeat = std::fmod (time, 0.5);
        const auto kick = 0.3 * std::exp (-12.0 * sinceBeat) * std::sin (2.0 * std::numbers::pi * 55.0 * sinceBeat);

        // One pass per channel, left then right. They share the kick but get different notes and
        // separate noise values.
        for (const auto& notes : { std::array { 110.0, 330.0 }, std::array { 220.0, 275.0 } })
        {
            auto sample = kick + 0.1 * std::exp (-60.0 * std::fmod (time, 0.25)) * noise (random);

            for (const auto hertz : notes)
                for (int harmonic = 1; harmonic <= 12; ++harmonic)
                    sample += 0.03 / harmonic * std::sin (2.0 * std::numbers::pi * hertz * harmonic * time);

            sound.samples.push_back (static_cast<float> (sample));
        }
    }

    return sound;
}

void Sound::write (const std::filesystem::path& file) const
{
    const auto partial = file.string() + ".partial";
    // The temporary handle closes the file at the end of this statement, before the rename.
    const auto count = SndfileHandle (partial, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, numChannels, sampleRate)
                           .write (samples.data(), std::ssize (samples));
    std::error_code error;

    // Only a complete file takes the final name, so a failed write leaves an earlier file there
    // untouched.
    if (count == std::ssize (samples))
        std::filesystem::rename (partial, file, error);

    if (count != std::ssize (samples) || error)
    {
        std::filesystem::remove (partial, error);
        throw std::runtime_error ("cannot write " + file.string());
    }
}

double Sound::getPeakDecibels() const
{
    auto peak = 0.0f;

    for (const auto sample : samples)
        peak = std::max (peak, std::abs (sample));

    // Full scale, 1.0, gives 0 dB and 0.5 about -6; silence gives minus infinity.
    return 20.0 * std::log10 (peak);
}

} // namespace TVL::Host
