#pragma once

#include "Canvas.h"
#include "Lighting.h"

#include <span>

namespace TVL::Artwork
{

/** One step of a part turned on a lathe. It reaches inwards to the next ring, or to the axis. */
struct Ring
{
    double radius;
    double outerLean, innerLean; ///< sine of the slope at either edge; negative where the surface dips inwards
    Material material;
    double height = 0.0; ///< above what is around it, on which it then casts a shadow
    int flutes = 0;
};

/** The rings go from the outside in. The flutes turn with `angle`; the light does not. */
void drawTurnedPart (Canvas& canvas, Point centre, std::span<const Ring> rings, double angle = 0.0);

void drawShadow (Canvas& canvas, const Shape& shape, double height);

/** A raised plate whose edge is rounded over a width of `bevel`. */
void drawPlate (Canvas& canvas, const Shape& shape, const Material& material, double bevel);

/** The chamfer around an opening, and the shadow that it casts on whatever has been painted inside. */
void drawRim (Canvas& canvas, const Shape& opening, const Material& material, double depth);

/** An opening with nothing but darkness behind it. */
void drawHole (Canvas& canvas, const Shape& opening, const Material& material);

void drawScrew (Canvas& canvas, Point centre, double radius, const Material& material);
void drawCornerScrews (Canvas& canvas, const Shape& plate, double inset, double radius);

/** The lamp's fall-off over a whole panel; to be painted last. */
void drawVignette (Canvas& canvas);

} // namespace TVL::Artwork
