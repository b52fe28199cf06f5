/*
 * Holds the eleven built-in presets as one compile-time table, each a name with a full set of
 * normalised parameter values. OrvaneProcessor::createPresets() walks it from top to bottom and
 * hands every entry to addPreset(), so the order of the entries is the order of the programs, and
 * inserting one in the middle shifts those behind it. Nothing but its place in the row ties a
 * value to its parameter: if the order in ParameterIndex.h changes, all rows here must change with
 * it.
 */
#pragma once

#include "ParameterIndex.h"

#include <array>

namespace TVL
{

// A plain aggregate, so that the table can be constexpr. Too many values in a row do not compile,
// but missing ones are silently filled with 0, and a missing entry would get a null name. The
// table's size must therefore change together with its entries.
struct FactoryPreset
{
    // A string literal in each entry, so the pointer stays valid for the whole run and nobody
    // frees it.
    const char* name;
    // Seven general values, four for each of five bands and the VU mode make 28. The Low row of
    // "ZN - Kick Parallel", 1, 1, 0.405, 0.065, is thus switched on with its gain at the very top.
    std::array<float, Parameter::count> values; ///< normalised, by parameter index
};

// Each preset reads:
//     power, mode, mix, auto listen, input gain, output gain, listen band,
//     on, gain, frequency, saturation,   for each band from Low to High
//     VU mode
// clang-format off
inline constexpr std::array<FactoryPreset, 11> factoryPresets { {
    { "Default", {
        1, 0.5f, 1, 0, 0.5f, 0.5f, 0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1 } },
    { "ZN-808 EQ", {
        1, 0.5f, 1, 1, 0.5f, 0.5f, 0,
        1, 0.545f,    0.185f,    0,
        1, 0.5f,      0,         0.065f,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1 } },
    { "ZN - Percussion Parallel", {
        1, 0.5f, 1, 0.5f, 0.5f, 0.605f, 0,
        1, 0.5f,      0.5f,      0,
        1, 0.595f,    0.225f,    0,
        1, 0.5f,      0.5f,      0,
        1, 0.61f,     0.155f,    0.075f,
        1, 0.43f,     0.335f,    0,
        1 } },
    { "ZN - Kick Parallel", {
        1, 0.5f, 1, 0, 0.5f, 0.5f, 0,
        1, 1,         0.405f,    0.065f,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1, 0,         0,         0,
        1 } },
    { "ZN - Lead Vocal", {
        1, 0.5f, 1, 0, 0.5f, 0.576493f, 0,
        1, 0,         0.435f,    0,
        1, 0.575f,    0.229638f, 0,
        1, 0.37f,     0.275f,    0,
        1, 0.535f,    0.075f,    0.065f,
        1, 0.648707f, 0.245f,    0.065f,
        1 } },
    { "ZN - Vocal Parallel", {
        1, 0.5f, 1, 0, 0.5f, 0.5f, 0,
        1, 0.625f,    0.81f,     0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0,
        1, 0.5f,      0.5f,      0.055f,
        1, 0.34f,     0.245f,    0.07f,
        1 } },
    { "Sparkling Drums", {
        1, 0.466122f, 1, 0, 0.5f, 0.5f, 0,
        1, 0.667585f, 0.662102f, 0,
        1, 0.583239f, 0.36919f,  0,
        1, 0.359375f, 0.5f,      0,
        1, 0.654006f, 0.587415f, 0,
        1, 0.659134f, 0.5f,      0,
        1 } },
    { "Growling Bass", {
        1, 0.5f, 1, 0, 0.5f, 0.5f, 0,
        1, 0.739162f, 0.572074f, 0.226349f,
        1, 0.359886f, 0.418111f, 0.209474f,
        1, 0.720767f, 0.815156f, 0.508551f,
        1, 0.650085f, 0.744489f, 0.299332f,
        1, 0.836648f, 0.5f,      0,
        1 } },
    { "Twangy Guitar", {
        1, 0.5f, 1, 0, 0.5f, 0.5f, 0,
        1, 0.266065f, 0.5f,      0,
        1, 0.252273f, 0.5f,      0,
        1, 0.818352f, 0.5f,      0.485895f,
        1, 0.591918f, 0.5f,      0.505611f,
        1, 0.087429f, 0.5f,      0,
        1 } },
    { "Full Grand Piano", {
        1, 0.5f, 1, 0, 0.5f, 0.5f, 0,
        1, 0.582344f, 0.727102f, 0,
        1, 0.43196f,  0.5f,      0.232912f,
        1, 0.420483f, 0.5f,      0.255952f,
        1, 0.573594f, 0.5f,      0,
        1, 0.657614f, 0.6675f,   0,
        1 } },
    { "Aggressive Organ", {
        1, 0.5f, 1, 0, 0.5f, 0.5f, 0,
        1, 0.418111f, 0.359418f, 0,
        1, 0.582443f, 0.093082f, 0.475952f,
        1, 0.428807f, 0.266989f, 0.51554f,
        1, 0.732827f, 0.191648f, 0.274673f,
        1, 0.732216f, 0.5f,      0.275099f,
        1 } },
} };
// clang-format on

} // namespace TVL
