#pragma once

#include "Canvas.h"

namespace TVL::Artwork
{

enum class KnobStyle
{
    blue,
    disabled,
    silver,
    plainSilver
};

/** The body leaves the rest of the frame clear for the scale, which is printed on the panel. */
inline constexpr double knobRadius = 27.0;

/** Where the pointer stands at a position of 0..1. */
double knobAngle (double position);

void drawKnob (Canvas& canvas, Point centre, KnobStyle style, double position);
Canvas knobFrame (KnobStyle style, double position);

} // namespace TVL::Artwork
