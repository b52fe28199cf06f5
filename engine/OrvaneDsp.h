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

/** The five-band equaliser with saturation in every band. */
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
        double z1 = 0.0, z2 = 0.0;
    };

    struct BandState
    {
        FilterState equaliser, bandFilter;
        double dcBlocker = 0.0;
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

    template <typename Sample>
    void delaySamples (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept;

    double filter (int slot, FilterState& state, double x) const noexcept;
    double processBands (double x, int channel) noexcept;
    double saturate (double x, double amount, int channel, int band) noexcept;

    int numChannels = 0;

    std::unique_ptr<DelayBuffer> dryDelay = std::make_unique<DelayBuffer>();
    std::unique_ptr<DelayBuffer> decimationHistory = std::make_unique<DelayBuffer>();
    std::unique_ptr<DelayBuffer> interpolationHistory = std::make_unique<DelayBuffer>();

    double smoothingCoefficient = 0.0;
    std::array<double, Slot::count> current {}, target {};

    double mix = 1.0;
    int listenBand = 0; ///< counted from 1; 0 is none
    int vuMode = vuOut;
    std::array<Band, numBands> bands;

    OversamplingFilters oversampling;
    std::array<std::array<BandState, maxChannels>, numBands> bandStates {};
    Biquad dcBlocker;

    std::atomic<double> meterLevel { 0.0 };
    double meterCoefficient = 0.0;

    /** What a band's own filter lets through of typical music, in dB, with its frequency at 0, 0.5 and 1. */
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
