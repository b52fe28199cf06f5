#pragma once

#include "ParameterIndex.h"

#include <array>
#include <numbers>

/** Where everything sits on the panel, in design pixels. The editor places its controls by these tables and the
    artwork generator letters the panel around them, which is why this header stays free of JUCE.
*/
namespace TVL::PanelLayout
{

struct Area
{
    int x, y, width, height;
};

/** The top-left corner of a control, and the parameter that it drives. */
struct Place
{
    int parameter;
    int x, y;
};

inline constexpr int knobSize = 96;
inline constexpr int ledSize = 28;
inline constexpr int knobFrames = 101;

/** A knob's travel, in radians clockwise from twelve o'clock: the angles of a JUCE slider's circular drag. */
inline constexpr double knobStartAngle = 1.2 * std::numbers::pi;
inline constexpr double knobEndAngle = 2.8 * std::numbers::pi;

inline constexpr int ledRow = 60;

inline constexpr Place powerLed { Parameter::power, 115, ledRow };

inline constexpr std::array<Place, 6> leds { {
    { bandParameter (0, BandControl::on), 235, ledRow },
    { bandParameter (1, BandControl::on), 359, ledRow },
    { bandParameter (2, BandControl::on), 480, ledRow },
    { bandParameter (3, BandControl::on), 603, ledRow },
    { bandParameter (4, BandControl::on), 727, ledRow },
    { Parameter::autoListen, 853, ledRow },
} };

inline constexpr std::array<Place, 4> globalKnobs { {
    { Parameter::inputGain, 82, 106 },
    { Parameter::outputGain, 819, 106 },
    { Parameter::mode, 82, 222 },
    { Parameter::mix, 819, 220 },
} };

/** One of the three rows of band knobs. */
struct BandRow
{
    BandControl control;
    int xOffset; ///< from the band's column
    int y;
};

inline constexpr std::array<int, numBands> bandColumns { 199, 322, 445, 568, 691 };

inline constexpr std::array<BandRow, 3> bandRows { {
    { BandControl::gain, 0, 106 },
    { BandControl::freq, 0, 220 },
    { BandControl::saturation, 2, 332 },
} };

constexpr Place bandKnob (int band, const BandRow& row) noexcept
{
    return { bandParameter (band, row.control), bandColumns[band] + row.xOffset, row.y };
}

inline constexpr Area vuMeter { 952, 38, 202, 115 };
inline constexpr Area meterInLed { 1033, 158, 19, 19 };
inline constexpr Area meterOutLed { 1055, 158, 19, 19 };

/** The product's name; a click on it shows the About panel. */
inline constexpr Area nameplate { 979, 390, 146, 45 };

/** The About panel's version label starts this far from the right and the top edge. */
inline constexpr int versionLabelFromRight = 140;
inline constexpr int versionLabelFromTop = 15;

} // namespace TVL::PanelLayout
