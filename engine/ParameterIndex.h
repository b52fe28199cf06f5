#pragma once

namespace TVL
{

inline constexpr int numBands = 5;

/** The controls that every band has, in the order of their parameter indices. */
enum class BandControl
{
    on,
    gain,
    freq,
    saturation
};

inline constexpr int numBandControls = 4;

namespace Parameter
{
    /** Names a parameter in the engine, the presets and the editor. The host numbers them differently. */
    enum Index : int
    {
        power,
        mode,
        mix,
        autoListen,
        inputGain,
        outputGain,
        listenBand,
        firstBandControl,
        vuMode = firstBandControl + numBands * numBandControls,
        count
    };
} // namespace Parameter

/** The parameter index of one control of a band; band 0 is the lowest. */
constexpr int bandParameter (int band, BandControl control) noexcept
{
    return Parameter::firstBandControl + band * numBandControls + static_cast<int> (control);
}

/** The choices of Parameter::vuMode. */
enum VuMode : int
{
    vuIn,
    vuOut
};

} // namespace TVL
