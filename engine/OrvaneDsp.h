#pragma once

#include "BaseDsp.h"
#include "DelayBuffer.h"
#include "OversamplingFilters.h"
#include "Ranges.h"
#include "Slot.h"

#include <array>
#include <atomic>
#include <memory>

namespace TVL
{

/** The five-band equaliser with saturation in every band.

    @verbatim
    in -+- to M/S - input gain - up - five bands - down - to L/R - output gain -+- power crossfade - out
        +--------------------------- dry delay, 32 samples ---------------------+

    one band:   from the band before --- equaliser filter -------------------(+)--- to the next band
                the first band's input - band filter - saturator's residue ---+
    @endverbatim

    Channels go through in pairs, so a stereo signal is one pass with mid and side in the two lanes.
*/
class OrvaneDsp final : public BaseDsp
{
public:
    using BandDesign = TVL::BandDesign;

    /** A band's controls, as parameter values. */
    struct Band
    {
        double freq = 0.5;
        double gain = 0.5;
        double saturation = 0.0;
        bool on = true;
    };

    explicit OrvaneDsp (BaseProcessor* owningProcessor);

    void prepare (double sampleRate, int maxBlockSize, int numInputs, int numOutputs) override;
    void setParameter (int index, float value) override;

    void process (int numSamples, const float* const* inputs, float* const* outputs) override;
    void process (int numSamples, const double* const* inputs, double* const* outputs) override;
    void processBypassed (int numSamples, const float* const* inputs, float* const* outputs) override;
    void processBypassed (int numSamples, const double* const* inputs, double* const* outputs) override;

    double getMeterValue (int index) const override;

private:
    struct FilterState
    {
        ChannelPair z1, z2;
    };

    struct BandState
    {
        FilterState equaliser, bandFilter;
        ChannelPair dcBlocker;
    };

    /** A band's saturation amount in the form that saturate() needs: for either half-wave, the drive and the input
        at which the curve has become flat.
    */
    struct Drive
    {
        ChannelPair positive, negative;
        ChannelPair ceiling, floor;
    };

    void rebuild();
    void applyDefaults() noexcept;
    void reset() noexcept;

    void setMode (double mode) noexcept;
    void setBandControl (int index, double value) noexcept;
    void updateBands() noexcept;
    Biquad designEqualiser (int band, double rate, double frequency) const noexcept;
    double listenGain (int band) const noexcept;
    void setFilterTarget (int slot, const Biquad& filter) noexcept;

    template <typename Sample>
    void processSamples (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept;

    template <int factor, typename Sample>
    void processAtFactor (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept;

    template <typename Sample>
    void delaySamples (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept;

    void glide() noexcept;
    void updateDrives() noexcept;
    void updateMeter (ChannelPair magnitudes) noexcept;

    template <int factor>
    ChannelPair processOversampled (ChannelPair x, int pair) noexcept;

    template <int factor>
    Oversampled<factor> processBands (const Oversampled<factor>& input, int pair) noexcept;

    ChannelPair applyFilter (int slot, FilterState& state, ChannelPair x) const noexcept;
    ChannelPair saturate (ChannelPair x, const Drive& drive, int pair, int band) noexcept;

    int numChannels = 0;

    std::unique_ptr<DelayBuffer> dryDelay = std::make_unique<DelayBuffer>();
    std::unique_ptr<DelayBuffer> decimationHistory = std::make_unique<DelayBuffer>();
    std::unique_ptr<DelayBuffer> interpolationHistory = std::make_unique<DelayBuffer>();

    double smoothingCoefficient = 0.0;
    double glideRemaining = 0.0; ///< the share of the latest change that the current values have yet to make
    std::array<ChannelPair, Slot::count> current, target; ///< each value in both lanes
    std::array<Drive, numBands> drives;                   ///< kept in step with the current values

    double mix = 1.0;
    int listenBand = 0; ///< counted from 1; 0 is none
    int vuMode = vuOut;
    std::array<Band, numBands> bands;

    OversamplingFilters oversampling;
    std::array<std::array<BandState, numBands>, numPairsFor (maxChannels)> bandStates;
    ChannelPair dcBlockerGain, dcBlockerFeedback; ///< its b0 and -a1

    std::atomic<double> meterLevel { 0.0 };
    double meterCoefficient = 0.0;

    /** How loud each band is on its own, in dB, with its frequency at 0, 0.5 and 1. Listening evens these out. */
    static constexpr int listenPoints = 3;
    static constexpr std::array<double, numBands * listenPoints> listenLevels {
        -24.8, -21.4, -18.8, // Low
        -22.8, -22.6, -22.8, // Low Medium
        -24.6, -24.5, -25.2, // Medium
        -24.5, -25.0, -26.5, // High Medium
        -25.2, -30.9, -43.7, // High
    };
    static constexpr double listenReferenceLevel = -20.6;
    std::array<double, listenLevels.size()> listenGains {};
};

} // namespace TVL
