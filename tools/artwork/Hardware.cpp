/*
 * Paints the hardware of a panel: turned parts, plates, openings, screws and the final darkening.
 * The surfaces are shaders that work out how the material leans at a point and pass that to
 * `shade`, while shadows are translucent black laid over what is already there. The order of calls
 * therefore matters: a part's surroundings must be painted before its shadow, and an opening's
 * contents before its rim.
 */
#include "Hardware.h"

namespace TVL::Artwork
{

void drawTurnedPart (Canvas& canvas, Point centre, std::span<const Ring> rings, double angle)
{
    // Every ring is painted as a full disc and the next one covers its middle, so the radii have
    // to shrink at each step; two equal ones would also divide by zero in `inwards`.
    for (size_t i = 0; i < rings.size(); ++i)
    {
        const auto& ring = rings[i];
        const auto innerRadius = i + 1 < rings.size() ? rings[i + 1].radius : 0.0;
        const auto disc = Shape::disc (centre, ring.radius);

        const auto surface = [&] (Point point)
        {
            const auto offset = point - centre;
            const auto inwards = std::min ((ring.radius - offset.length()) / (ring.radius - innerRadius), 1.0);
            auto lean = polar (offset.angle(), std::lerp (ring.outerLean, ring.innerLean, inwards));

            if (ring.flutes == 0)
                return shade (ring.material, offset, lean);

            // The phase is 0 on the ridge that faces `angle` and pi at the bottom of a groove. The
            // flutes are a whole number, so the jump of `angle()` at six o'clock is whole turns of
            // phase and leaves no seam.
            const auto phase = ring.flutes * (offset.angle() - angle);
            const auto groove = 0.5 - 0.5 * std::cos (phase);
            lean = lean + polar (offset.angle() + pi / 2.0, 0.5 * std::sin (phase));

            // Grooves draw the edge inwards, by up to 1.5 for 14 flutes at a radius of 23.5, which
            // scallops the outline.
            const auto scallopedEdge = disc.distance (point) + groove * ring.radius * 0.9 / ring.flutes;
            return (shade (ring.material, offset, lean) * (1.0 - 0.35 * groove))
                .faded (canvas.coverage (scallopedEdge));
        };

        if (ring.height > 0.0)
            drawShadow (canvas, disc, ring.height);

        canvas.paint (disc, surface);
    }
}

void drawShadow (Canvas& canvas, const Shape& shape, double height)
{
    canvas.blur (shape.moved (shadowOffset (height)), height * 1.3, black.faded (0.55));
    canvas.blur (shape.moved (shadowOffset (height * 0.15)), 0.8 + height * 0.2, black.faded (0.6));
}

void drawPlate (Canvas& canvas, const Shape& shape, const Material& material, double bevel)
{
    const auto surface = [&] (Point point)
    {
        // Flat from `bevel` inside the outline and steepest on it. The cap keeps the lean, which
        // is a sine, below 1.
        const auto slope = std::clamp (1.0 + shape.distance (point) / bevel, 0.0, 0.97);
        return shade (material, point, shape.outward (point) * slope);
    };

    canvas.paint (shape, surface);
}

void drawRim (Canvas& canvas, const Shape& opening, const Material& material, double depth)
{
    constexpr double chamfer = 1.3;
    const auto lit = opening.moved (shadowOffset (depth * 0.6));

    const auto surface = [&] (Point point)
    {
        const auto shadow = black.faded (0.7 * ease (-depth * 1.2, depth * 0.8, lit.distance (point)));
        const auto edge = shade (material, point, opening.outward (point) * -0.62);
        return mix (edge, shadow, canvas.coverage (opening.distance (point)));
    };

    canvas.paint (opening.grown (chamfer), surface);
}

void drawHole (Canvas& canvas, const Shape& opening, const Material& material)
{
    canvas.fill (opening, rgb (0x0b0c0e));
    drawRim (canvas, opening, material, 3.0);
}

void drawScrew (Canvas& canvas, Point centre, double radius, const Material& material)
{
    const Ring head[] { { radius, 0.85, 0.35, material, radius * 0.25 }, { radius * 0.75, 0.35, 0.0, material } };
    drawTurnedPart (canvas, centre, head);

    // No two screws of a real panel stop at the same angle.
    const auto turn = centre.x * 0.37 + centre.y * 0.11;

    // The light edge goes down for both arms before the dark slots; arm by arm, the second light
    // stroke would cross the first slot.
    for (const auto& [offset, colour] : { std::pair { 0.6, white.faded (0.3) }, std::pair { 0.0, rgb (0x0c0d0f) } })
    {
        for (const auto angle : { turn, turn + pi / 2.0 })
        {
            const auto middle = centre + shadowOffset (offset), arm = polar (angle, radius * 0.46);
            canvas.stroke ({ middle - arm, middle + arm }, radius * 0.26, colour);
        }
    }
}

void drawCornerScrews (Canvas& canvas, const Shape& plate, double inset, double radius)
{
    for (const auto across : { -1.0, 1.0 })
        for (const auto down : { -1.0, 1.0 })
            drawScrew (canvas, plate.grown (-inset).at (across, down), radius, gunmetal);
}

void drawVignette (Canvas& canvas)
{
    const auto panel = canvas.bounds();
    const auto brightest = panel.at (-0.25, -0.8);

    const auto falloff = [&] (Point point)
    {
        const auto offset = point - brightest;
        // Offsets are in half-panels, so the bottom right corner lies at hypot (1.25, 1.8) = 2.19
        // and gets almost the full 0.17.
        return black.faded (0.17 * ease (0.0, 2.2, std::hypot (offset.x / panel.half.x, offset.y / panel.half.y)));
    };

    canvas.paint (panel, falloff);
}

} // namespace TVL::Artwork
