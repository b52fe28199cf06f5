#include "OrvaneDsp.h"

#include <algorithm>
#include <cmath>

namespace TVL
{
namespace
{
    constexpr double smoothingSeconds = 0.05;
    constexpr double glideComplete = 1.0e-18; // too small a share to move a double; reached after two seconds
    constexpr double meterSeconds = 0.175;
    constexpr double meterGain = 5.011872336272722; // +14 dB, which puts 0 VU at -14 dBFS
    constexpr double dcBlockerHertz = 0.5;
    constexpr double residueGain = 2.0; // applied by the DC blocker, where it costs nothing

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

    /** A sample that is not finite, or is about to overflow, would stay in the filters for good. It is read as 0. */
    template <typename Sample>
    ChannelPair readPair (const Sample* const* channels, int numChannels, int pair, int n) noexcept
    {
        const auto first = 2 * pair, second = first + 1;

        return ChannelPair (channels[first][n], second < numChannels ? channels[second][n] : 0)
            .zeroUnlessBelow (1.0e290);
    }

    template <typename Sample>
    void writePair (Sample* const* channels, int numChannels, int pair, int n, ChannelPair value) noexcept
    {
        const auto first = 2 * pair, second = first + 1;

        channels[first][n] = static_cast<Sample> (value.first());

        if (second < numChannels)
            channels[second][n] = static_cast<Sample> (value.second());
    }

    /** Left and right to mid and side, and back again. */
    ChannelPair rotateMidSide (ChannelPair x) noexcept
    {
        return ChannelPair (rootHalf, rootHalf) * x.first() + ChannelPair (rootHalf, -rootHalf) * x.second();
    }

    ChannelPair crossfade (ChannelPair from, ChannelPair to, ChannelPair position) noexcept
    {
        return (to - from) * position + from;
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
    Biquad dcBlocker;
    computeBiquad (dcBlocker, highPass1, settings.sampleRate, dcBlockerHertz, 1.0, residueGain);
    dcBlockerGain = dcBlocker.b0;
    dcBlockerFeedback = -dcBlocker.a1;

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
    glideRemaining = 0.0;
    updateDrives();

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

    glideRemaining = 1.0;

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
        for (int pair = 0; pair < numPairsFor (numChannels); ++pair)
            writePair (outputs, numChannels, pair, n, dryDelay->delay (pair, readPair (inputs, numChannels, pair, n)));
}

template <typename Sample>
void OrvaneDsp::processSamples (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept
{
    switch (oversampling.factor)
    {
        case 4: processAtFactor<4> (numSamples, inputs, outputs); break;
        case 2: processAtFactor<2> (numSamples, inputs, outputs); break;
        default: processAtFactor<1> (numSamples, inputs, outputs); break;
    }
}

template <int factor, typename Sample>
void OrvaneDsp::processAtFactor (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept
{
    const auto numPairs = numPairsFor (numChannels);
    const auto midSide = [stereo = numChannels == 2] (ChannelPair x) { return stereo ? rotateMidSide (x) : x; };

    for (int n = 0; n < numSamples; ++n)
    {
        glide();

        // The whole instant is read first, because an output may be any of the inputs.
        std::array<ChannelPair, numPairsFor (maxChannels)> frame;

        for (int pair = 0; pair < numPairs; ++pair)
            frame[pair] = readPair (inputs, numChannels, pair, n);

        ChannelPair metered;

        for (int pair = 0; pair < numPairs; ++pair)
        {
            const auto dry = dryDelay->delay (pair, frame[pair]);
            const auto processed = processOversampled<factor> (midSide (frame[pair]) * current[Slot::inputGain], pair);
            const auto wet = midSide (processed) * current[Slot::outputGain];

            writePair (outputs, numChannels, pair, n, crossfade (dry, wet, current[Slot::power]));

            if (vuMode == vuIn || vuMode == vuOut)
                metered = greater (metered, abs (vuMode == vuIn ? dry : wet));
        }

        updateMeter (metered);
    }
}

void OrvaneDsp::glide() noexcept
{
    // Counted in samples, not blocks, so where the glide ends does not depend on the host.
    if (glideRemaining < glideComplete)
        return;

    glideRemaining *= 1.0 - smoothingCoefficient;

    const ChannelPair step = smoothingCoefficient;

    for (int slot = 0; slot < Slot::count; ++slot)
        current[slot] = crossfade (current[slot], target[slot], step);

    updateDrives();
}

void OrvaneDsp::updateDrives() noexcept
{
    const ChannelPair halfWaves (1.0, 1.0 + asymmetry * mix);

    for (int band = 0; band < numBands; ++band)
    {
        // For once the lanes are the two half-waves, which saves a division.
        const auto amount = current[Slot::saturationAmount (band)];
        const auto drive = (minimumDrive + amount * (maximumDrive - minimumDrive)) * halfWaves;
        const auto limit = ChannelPair (3.0, -3.0) / drive;

        drives[band] = { drive.first(), drive.second(), limit.first(), limit.second() };
    }
}

void OrvaneDsp::updateMeter (ChannelPair magnitudes) noexcept
{
    const auto reading = std::max (magnitudes.first(), magnitudes.second()) * meterGain * zeroVuLevel;

    auto level = meterLevel.load (std::memory_order_relaxed);
    level += (reading - level) * meterCoefficient;

    // In this order a level that is not a number becomes 0, which std::clamp would not do.
    meterLevel.store (std::min (std::max (0.0, level), 1.0), std::memory_order_relaxed);
}

template <int factor>
ChannelPair OrvaneDsp::processOversampled (ChannelPair x, int pair) noexcept
{
    const ChannelPair weight (current[Slot::channelWeight (2 * pair)].first(),
                              current[Slot::channelWeight (2 * pair + 1)].first());

    // Read before the stores: this is what makes the delay a whole 32 samples.
    const auto result = oversampling.decimate<factor> (decimationHistory->window (pair));

    interpolationHistory->write (pair, x);

    const auto untouched = oversampling.interpolate<factor> (interpolationHistory->window (pair));
    const auto processed = processBands<factor> (untouched, pair);

    for (int phase = 0; phase < factor; ++phase)
        decimationHistory->write (pair, crossfade (untouched[phase], processed[phase], weight));

    return result;
}

/** Takes all oversampled values of one input sample through a band before it turns to the next. That fetches each
    coefficient once, and gives the CPU independent work while it waits for a saturator's division.
*/
template <int factor>
Oversampled<factor> OrvaneDsp::processBands (const Oversampled<factor>& input, int pair) noexcept
{
    auto signal = input;

    for (int band = 0; band < numBands; ++band)
    {
        auto& state = bandStates[pair][band];
        auto isolated = input;

        for (auto& value : isolated)
            value = applyFilter (Slot::bandFilter (band), state.bandFilter, value);

        for (auto& value : signal)
            value = applyFilter (Slot::equaliser (band), state.equaliser, value);

        for (int phase = 0; phase < factor; ++phase)
            signal[phase] +=
                current[Slot::saturationGain (band)] * saturate (isolated[phase], drives[band], pair, band);
    }

    return signal;
}

/** Transposed direct form II. */
inline ChannelPair OrvaneDsp::applyFilter (int slot, FilterState& state, ChannelPair x) const noexcept
{
    const auto y = current[slot + Slot::b0] * x + state.z1;
    state.z1 = current[slot + Slot::b1] * x - current[slot + Slot::a1] * y + state.z2;
    state.z2 = current[slot + Slot::b2] * x - current[slot + Slot::a2] * y;
    return y;
}

/** What saturation adds to x: 2 (t (drive x) / drive - x), freed of DC.

    t (u) = u (u^2 + 27) / (9 u^2 + 27) is the [3/2] Pade approximant of tanh, held at +-1 beyond u = +-3. Limiting x
    in place of u cancels the division by the drive, and leaves t / u = 1/9 + (8/3) / (u^2 + 3).
*/
inline ChannelPair OrvaneDsp::saturate (ChannelPair x, const Drive& drive, int pair, int band) noexcept
{
    const auto limited = greater (lesser (x, drive.ceiling), drive.floor);

    // The negative drive is never the smaller one, so the lesser product is always that of the right half-wave.
    const auto u = lesser (limited * drive.positive, limited * drive.negative);
    const auto residue = limited * (1.0 / 9.0 + (8.0 / 3.0) / (u * u + 3.0)) - x;

    // A first-order high-pass, whose b1 is -b0.
    auto& z = bandStates[pair][band].dcBlocker;
    const auto weighted = dcBlockerGain * residue;
    const auto out = weighted + z;
    z = dcBlockerFeedback * out - weighted;
    return out;
}

} // namespace TVL
