#include "OrvaneDsp.h"

#include <algorithm>
#include <cmath>

namespace TVL
{
namespace
{
    constexpr double smoothingSeconds = 0.05;
    constexpr double meterSeconds = 0.175;
    constexpr double meterGain = 5.011872336272722; // +14 dB, which puts 0 VU at -14 dBFS
    constexpr double dcBlockerHertz = 0.5;

    constexpr double minimumDrive = 0.001;            // -60 dB
    constexpr double maximumDrive = 44.6683592150963; // +33 dB
    constexpr double asymmetry = 1.3 - 1.0;           // how much harder negative half-waves are driven at full mix

    constexpr double rootHalf = 0.7071067811865476;

    constexpr double square (double x) noexcept
    {
        return x * x;
    }

    double onePoleCoefficient (double timeConstantSeconds, double sampleRate) noexcept
    {
        return 1.0 - std::exp (-1.0 / (timeConstantSeconds * sampleRate));
    }

    double inputOutputGain (double value) noexcept
    {
        return decibelsToGain (inputOutputGainRange.toDecibels (value));
    }

    /** Truncates. The limits lie beyond every list of choices; they only keep the conversion defined. */
    int toChoice (float value) noexcept
    {
        return static_cast<int> (std::clamp (value, -1000.0f, 1000.0f));
    }

    double finiteOrZero (double sample) noexcept
    {
        return std::abs (sample) < 1.0e290 ? sample : 0.0;
    }

    /** Left and right to mid and side, and back again. */
    void rotateMidSide (std::array<double, maxChannels>& frame) noexcept
    {
        const auto first = frame[0], second = frame[1];
        frame[0] = rootHalf * first + rootHalf * second;
        frame[1] = rootHalf * first - rootHalf * second;
    }
} // namespace

OrvaneDsp::OrvaneDsp (BaseProcessor* owningProcessor) : BaseDsp (owningProcessor)
{
    latencySamples = OversamplingFilters::latency;

    std::ranges::transform (listenLevels, listenGains.begin(),
                            [] (double level) { return decibelsToGain (listenReferenceLevel - level); });
    applyDefaults();
}

double OrvaneDsp::getMeterValue (int /*index*/) const
{
    return meterLevel.load (std::memory_order_relaxed);
}

//==============================================================================
void OrvaneDsp::prepare (double sampleRate, int maxBlockSize, int numInputs, int numOutputs)
{
    if (const Settings requested { maxBlockSize, sampleRate, numInputs, numOutputs }; requested != settings)
    {
        settings = requested;
        rebuild();
    }

    reset();
}

void OrvaneDsp::rebuild()
{
    numChannels = std::clamp (std::min (settings.numInputs, settings.numOutputs), 0, maxChannels);
    smoothingCoefficient = onePoleCoefficient (smoothingSeconds, settings.sampleRate);
    oversampling = OversamplingFilters::forSampleRate (settings.sampleRate);

    const auto recreate = [this] (std::unique_ptr<DelayBuffer>& buffer, int length)
    { buffer = DelayBuffer::recreate (std::move (buffer), numChannels, length); };

    recreate (interpolationHistory, OversamplingFilters::tapsPerPhase);
    recreate (decimationHistory, OversamplingFilters::numTaps (oversampling.factor));
    recreate (dryDelay, latencySamples);

    meterCoefficient = onePoleCoefficient (meterSeconds, settings.sampleRate);

    // Designed at the host's rate but run at the oversampled one, which raises its corner by the factor. Existing
    // mixes depend on that.
    computeBiquad (dcBlocker, highPass1, settings.sampleRate, dcBlockerHertz, 1.0, 1.0);

    applyDefaults();
    updateBands();
}

void OrvaneDsp::applyDefaults() noexcept
{
    for (const auto slot : { Slot::power, Slot::inputGain, Slot::outputGain })
        target[slot] = 1.0;

    for (int channel = 0; channel < maxChannels; ++channel)
        target[Slot::channelWeight (channel)] = 1.0;

    listenBand = 0;
    mix = 1.0;
    bands = {};
    vuMode = vuOut;
}

void OrvaneDsp::reset() noexcept
{
    current = target;
    interpolationHistory->clear();
    decimationHistory->clear();
    dryDelay->clear();
    meterLevel.store (0.0, std::memory_order_relaxed);
    bandStates = {};
}

//==============================================================================
void OrvaneDsp::setParameter (int index, float value)
{
    if (index < 0 || index >= Parameter::count || ! std::isfinite (value))
        return;

    switch (index)
    {
        case Parameter::power: target[Slot::power] = value >= 0.5f ? 1.0 : 0.0; break;
        case Parameter::inputGain: target[Slot::inputGain] = inputOutputGain (value); break;
        case Parameter::outputGain: target[Slot::outputGain] = inputOutputGain (value); break;
        case Parameter::mode: setMode (value); break;
        case Parameter::vuMode: vuMode = toChoice (value); break;
        case Parameter::autoListen: break; // the editor's business

        case Parameter::mix:
            mix = value;
            updateBands();
            break;

        case Parameter::listenBand:
            listenBand = toChoice (value);
            updateBands();
            break;

        default:
            setBandControl (index, value);
            updateBands();
            break;
    }
}

void OrvaneDsp::setMode (double mode) noexcept
{
    const auto towardsSide = numChannels == 2 ? 2.0 * (mode - 0.5) : 0.0;

    target[Slot::channelWeight (0)] = 1.0 - square (std::max (0.0, towardsSide));
    target[Slot::channelWeight (1)] = 1.0 - square (std::max (0.0, -towardsSide));
}

void OrvaneDsp::setBandControl (int index, double value) noexcept
{
    const auto offset = index - Parameter::firstBandControl;
    auto& band = bands[offset / numBandControls];

    switch (static_cast<BandControl> (offset % numBandControls))
    {
        case BandControl::on: band.on = value > 0.5; break;
        case BandControl::gain: band.gain = value; break;
        case BandControl::freq: band.freq = value; break;
        case BandControl::saturation: band.saturation = value; break;
    }
}

void OrvaneDsp::updateBands() noexcept
{
    const auto rate = oversampling.factor * settings.sampleRate;
    const auto listening = listenBand != 0;

    for (int band = 0; band < numBands; ++band)
    {
        const auto& design = bandDesigns[band];
        const auto& controls = bands[band];
        const auto frequency = design.frequencyScale * design.range.toHertz (controls.freq);
        const auto listenedTo = listenBand == band + 1;

        Biquad bandFilter;
        computeBiquad (bandFilter, design.bandFilterType, rate, frequency, design.q, 1.0);

        // While listening, one band's own filter stands in the chain and the other bands step out of it.
        Biquad equaliser;

        if (! listening)
            equaliser = designEqualiser (band, rate, frequency);
        else if (listenedTo)
            equaliser = scaled (bandFilter, listenGain (band));

        setFilterTarget (Slot::bandFilter (band), bandFilter);
        setFilterTarget (Slot::equaliser (band), equaliser);
        target[Slot::saturationGain (band)] = controls.on && (listenedTo || ! listening) ? 1.0 : 0.0;
        target[Slot::saturationAmount (band)] = controls.saturation * (listening ? 1.0 : mix);
    }
}

Biquad OrvaneDsp::designEqualiser (int band, double rate, double frequency) const noexcept
{
    const auto& design = bandDesigns[band];
    const auto& controls = bands[band];
    const auto decibels = controls.on ? std::abs (bandGainRange.toDecibels (controls.gain)) * mix : 0.0;

    Biquad boost;
    computeBiquad (boost, design.equaliserType, rate, frequency, design.q, decibelsToGain (decibels));

    // A first-order shelf designed with a gain below 1 would not mirror its boost; the reciprocal does, exactly.
    return controls.gain < 0.5 ? reciprocal (boost) : boost;
}

double OrvaneDsp::listenGain (int band) const noexcept
{
    constexpr auto lastPoint = listenPoints - 1;

    const auto position = std::clamp (bands[band].freq, 0.0, 1.0) * lastPoint;
    const auto point = static_cast<int> (position);
    const auto below = listenGains[band * listenPoints + point];
    const auto above = listenGains[band * listenPoints + std::min (point + 1, lastPoint)];

    return 2.0 * (below + (above - below) * (position - point));
}

void OrvaneDsp::setFilterTarget (int slot, const Biquad& filter) noexcept
{
    target[slot + Slot::b0] = filter.b0;
    target[slot + Slot::b1] = filter.b1;
    target[slot + Slot::a1] = filter.a1;
    target[slot + Slot::b2] = filter.b2;
    target[slot + Slot::a2] = filter.a2;
}

//==============================================================================
void OrvaneDsp::process (int numSamples, const float* const* inputs, float* const* outputs)
{
    processSamples (numSamples, inputs, outputs);
}

void OrvaneDsp::process (int numSamples, const double* const* inputs, double* const* outputs)
{
    processSamples (numSamples, inputs, outputs);
}

void OrvaneDsp::processBypassed (int numSamples, const float* const* inputs, float* const* outputs)
{
    delaySamples (numSamples, inputs, outputs);
}

void OrvaneDsp::processBypassed (int numSamples, const double* const* inputs, double* const* outputs)
{
    delaySamples (numSamples, inputs, outputs);
}

template <typename Sample>
void OrvaneDsp::delaySamples (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept
{
    for (int n = 0; n < numSamples; ++n)
        for (int c = 0; c < numChannels; ++c)
            outputs[c][n] = static_cast<Sample> (dryDelay->delay (c, finiteOrZero (inputs[c][n])));
}

template <typename Sample>
void OrvaneDsp::processSamples (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept
{
    const auto factor = oversampling.factor;
    const auto numTaps = OversamplingFilters::numTaps (factor);

    for (int n = 0; n < numSamples; ++n)
    {
        for (int slot = 0; slot < Slot::count; ++slot)
            current[slot] += (target[slot] - current[slot]) * smoothingCoefficient;

        std::array<double, maxChannels> frame {}, dry {};

        for (int c = 0; c < numChannels; ++c)
        {
            frame[c] = finiteOrZero (inputs[c][n]);
            dry[c] = dryDelay->delay (c, frame[c]);
        }

        if (numChannels == 2)
            rotateMidSide (frame);

        for (int c = 0; c < numChannels; ++c)
        {
            interpolationHistory->write (c, frame[c] * current[Slot::inputGain]);

            const auto* input = interpolationHistory->window (c);
            std::array<double, OversamplingFilters::maxFactor> values {};

            for (int p = 0; p < factor; ++p)
                for (int j = 0; j < OversamplingFilters::tapsPerPhase; ++j)
                    values[p] += oversampling.interpolationTable[p][j] * input[OversamplingFilters::latency - j];

            for (int p = 0; p < factor; ++p)
                values[p] += (processBands (values[p], c) - values[p]) * current[Slot::channelWeight (c)];

            // Read before the store: this is what makes the delay a whole 32 samples.
            const auto* history = decimationHistory->window (c);
            frame[c] = oversampling.decimationFilter[0] * history[0];

            for (int k = 1; k < numTaps; ++k)
                frame[c] += oversampling.decimationFilter[k] * history[numTaps - k];

            for (int p = 0; p < factor; ++p)
                decimationHistory->write (c, values[p]);
        }

        if (numChannels == 2)
            rotateMidSide (frame);

        auto metered = 0.0;

        for (int c = 0; c < numChannels; ++c)
        {
            const auto wet = frame[c] * current[Slot::outputGain];
            outputs[c][n] = static_cast<Sample> ((wet - dry[c]) * current[Slot::power] + dry[c]);
            metered = std::max (metered, std::abs (vuMode == vuIn ? dry[c] : (vuMode == vuOut ? wet : 0.0)));
        }

        auto level = meterLevel.load (std::memory_order_relaxed);
        level += (metered * meterGain * zeroVuLevel - level) * meterCoefficient;
        meterLevel.store (level > 1.0 ? 1.0 : std::max (0.0, level), std::memory_order_relaxed);
    }
}

double OrvaneDsp::filter (int slot, FilterState& state, double x) const noexcept
{
    const auto y = current[slot + Slot::b0] * x + state.z1;
    state.z1 = current[slot + Slot::b1] * x - current[slot + Slot::a1] * y + state.z2;
    state.z2 = current[slot + Slot::b2] * x - current[slot + Slot::a2] * y;
    return y;
}

double OrvaneDsp::processBands (double x, int channel) noexcept
{
    auto signal = x;

    for (int band = 0; band < numBands; ++band)
    {
        auto& state = bandStates[band][channel];
        const auto equalised = filter (Slot::equaliser (band), state.equaliser, signal);
        const auto isolated = filter (Slot::bandFilter (band), state.bandFilter, x);
        const auto residue = saturate (isolated, current[Slot::saturationAmount (band)], channel, band);

        signal = equalised + current[Slot::saturationGain (band)] * residue;
    }

    return signal;
}

double OrvaneDsp::saturate (double x, double amount, int channel, int band) noexcept
{
    auto drive = minimumDrive + amount * (maximumDrive - minimumDrive);

    if (x <= 0.0)
        drive *= 1.0 + asymmetry * mix;

    const auto u = std::clamp (drive * x, -3.0, 3.0);
    const auto shaped = u * (u * u + 27.0) / (9.0 * u * u + 27.0);
    const auto residue = 2.0 * (shaped / drive - x);

    auto& z = bandStates[band][channel].dcBlocker;
    const auto out = dcBlocker.b0 * residue + z;
    z = dcBlocker.b1 * residue - dcBlocker.a1 * out;
    return out;
}

} // namespace TVL
