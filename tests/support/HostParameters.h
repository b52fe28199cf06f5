#pragma once

#include <array>
#include <cstdint>
#include <string>

// What users' projects rely on, written out apart from the plug-in's sources.

namespace TVL::Test
{

struct HostParameter
{
    const char* name;
    int index;
    float defaultValue; ///< normalised
    const char* defaultText;
    int lastChoice = 1; ///< the raw value of a normalised 1
};

/** In the host's order. */
inline constexpr std::array<HostParameter, 28> hostParameters { {
    { "Power", 0, 1.0f, "On" },
    { "AutoListen On", 3, 0.0f, "Off" },
    { "VUMode", 27, 1.0f, "Out" },
    { "Listen Band", 6, 0.0f, "None", 5 },
    { "Input Gain", 4, 0.5f, "0.00 dB" },
    { "Output Gain", 5, 0.5f, "0.00 dB" },
    { "Mode", 1, 0.5f, "Stereo" },
    { "Mix", 2, 1.0f, "100 %" },
    { "LF On", 7, 1.0f, "On" },
    { "Low Filter Gain", 8, 0.5f, "0.00 dB" },
    { "Low Filter Freq", 9, 0.5f, "70.71 Hz" },
    { "Low Filter Saturation", 10, 0.0f, "0 %" },
    { "LowMidF On", 11, 1.0f, "On" },
    { "Low Medium Filter Gain", 12, 0.5f, "0.00 dB" },
    { "Low Medium Filter Freq", 13, 0.5f, "500.0 Hz" },
    { "Low Medium Filter Saturation", 14, 0.0f, "0 %" },
    { "MediumF On", 15, 1.0f, "On" },
    { "Medium Filter Gain", 16, 0.5f, "0.00 dB" },
    { "Medium Filter Freq", 17, 0.5f, "1118. Hz" },
    { "Medium Filter Saturation", 18, 0.0f, "0 %" },
    { "HighMidF On", 19, 1.0f, "On" },
    { "High Medium Filter Gain", 20, 0.5f, "0.00 dB" },
    { "High Medium Filter Freq", 21, 0.5f, "3.9 kHz" },
    { "High Medium Filter Saturation", 22, 0.0f, "0 %" },
    { "HighF On", 23, 1.0f, "On" },
    { "High Filter Gain", 24, 0.5f, "0.00 dB" },
    { "High Filter Freq", 25, 0.5f, "12.8 kHz" },
    { "High Filter Saturation", 26, 0.0f, "0 %" },
} };

/** A normalised value other than the default. For the knobs it differs from all others and needs every digit. */
inline float unusualValue (int number)
{
    const auto& parameter = hostParameters[number];
    const std::string text = parameter.defaultText;

    if (text == "On" || text == "Off" || text == "Out")
        return 1.0f - parameter.defaultValue;

    return text == "None" ? 0.6f : static_cast<float> (number) / 29.0f;
}

/** Gives every parameter of a hosted plug-in its unusual value. */
void setUnusualValues (auto& plugin)
{
    for (int number = 0; number < plugin.effect.numParams; ++number)
        plugin.setParameter (number, unusualValue (number));
}

/** The magic, the length, the text and a zero byte. */
inline std::string chunkOf (const std::string& xml)
{
    std::string chunk = "VC2!";

    for (int shift = 0; shift < 32; shift += 8)
        chunk += static_cast<char> (xml.size() >> shift);

    return chunk + xml + '\0';
}

inline std::string repeated (const std::string& text, int count)
{
    std::string result;

    for (int i = 0; i < count; ++i)
        result += text;

    return result;
}

} // namespace TVL::Test
