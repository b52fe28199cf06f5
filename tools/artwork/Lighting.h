#pragma once

#include "Colour.h"
#include "Geometry.h"

namespace TVL::Artwork
{

/** Everything is lit by one soft lamp, above and a little to the left. */
inline constexpr double lampAngle = -28.0 * degree;

/** Where the shadow of something this high above its ground falls. */
inline Point shadowOffset (double height)
{
    return polar (lampAngle, -height);
}

enum class Finish
{
    smooth,
    brushed, ///< in horizontal strokes
    spun,    ///< in circles, on a lathe
    stove    ///< enamel with a fine orange peel
};

struct Material
{
    Colour colour; ///< as seen on a face parallel to the panel
    double metal;  ///< 0 scatters the light, 1 mirrors the room
    double gloss;  ///< strength of the lamp's own reflection
    Finish finish = Finish::smooth;
};

inline constexpr Material enamel { rgb (PanelColours::enamel), 0.1, 0.25, Finish::stove };
inline constexpr Material graphite { rgb (PanelColours::graphite), 0.5, 0.35, Finish::brushed };
inline constexpr Material aluminium { rgb (0xa4a8ac), 0.7, 0.4, Finish::brushed };
inline constexpr Material chrome { rgb (0xa9aeb4), 1.0, 0.6 };
inline constexpr Material gunmetal { rgb (PanelColours::gunmetal), 0.9, 0.45 };
inline constexpr Material bakelite { rgb (0x17191c), 0.2, 0.36 };

/** The colour of a surface at a point, which for a spun finish is taken from the axis. `lean` is the part of the
    surface's unit normal that lies in the panel's plane.
*/
Colour shade (const Material& material, Point point, Point lean);

} // namespace TVL::Artwork
