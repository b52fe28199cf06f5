/*
 * Paints a window with a row of glowing or cold valves, one for each band, in front of a
 * perforated wall. drawValveWindow works from the wall to the pane, and drawValve likewise from
 * the innards to the glass and socket. A valve's parts are constants relative to its foot, moved
 * into place when drawn. isPowered changes the light on the wall, the tint of the glass and
 * whether there is a heater.
 */
#include "Valves.h"

#include "Hardware.h"
#include "ParameterIndex.h"

namespace TVL::Artwork
{
namespace
{
    constexpr Colour ember = rgb (0xff6a14);
    constexpr Material anode { rgb (0x2e2b2a), 0.6, 0.12 };
    constexpr Material mica { rgb (0x8d8172), 0.4, 0.2 };
    constexpr Material getter { rgb (0x62666c), 1.0, 0.5 };
    constexpr Material wire { rgb (0x705844), 0.8, 0.3 };

    // A valve is measured from the middle of its foot, and y is negative above that.
    constexpr auto envelope = Shape::between ({ -15.5, -96.0 }, { 15.5, 0.0 }, 14.0);
    // The pip reaches 6 into the envelope, whose top is at -96, so no gap opens where the two
    // round ends meet.
    constexpr auto pip = Shape::between ({ -2.6, -103.0 }, { 2.6, -90.0 }, 2.6);
    // The socket spans the foot line and hides the ends of the glass at 0 and of the wires at -4.
    constexpr auto socket = Shape::between ({ -17.5, -7.0 }, { 17.5, 5.0 }, 2.0);

    struct Part
    {
        Shape shape;
        Material material;
    };

    /** From the back to the front. */
    constexpr Part electrodes[] {
        { Shape::between ({ -8.8, -77.0 }, { -7.2, -4.0 }), wire },
        { Shape::between ({ 7.2, -77.0 }, { 8.8, -4.0 }), wire },
        { Shape::between ({ -3.6, -24.0 }, { -2.2, -4.0 }), wire },
        { Shape::between ({ 2.2, -24.0 }, { 3.6, -4.0 }), wire },
        { Shape::between ({ -1.4, -76.0 }, { 1.4, -18.0 }), mica },
        { Shape::between ({ -11.0, -65.0 }, { -1.8, -29.0 }, 1.5), anode },
        { Shape::between ({ 1.8, -65.0 }, { 11.0, -29.0 }, 1.5), anode },
        { Shape::between ({ -13.5, -70.0 }, { 13.5, -68.0 }, 1.0), mica },
        { Shape::between ({ -13.5, -26.0 }, { 13.5, -24.0 }, 1.0), mica },
    };

    /** The heater shows where it sticks out of the cathode, at either end. */
    constexpr Point hotSpots[] { { 0.0, -73.0 }, { 0.0, -20.5 } };

    /** 1 in the holes of a perforated sheet, 0 on the metal between them. */
    double perforation (Point point)
    {
        constexpr double pitch = 7.0, rowPitch = pitch * std::numbers::sqrt3 / 2.0;
        // Each row is shifted by half a pitch more than the last. In row 1 the shift is 3.5, so a
        // hole lies at x = 3.5, where the remainder of 7 by 7 is 0; even rows have holes at
        // multiples of 7.
        const auto stagger = std::round (point.y / rowPitch) * pitch / 2.0;
        // The remainders measure to the nearest hole's centre. The reversed limits give 1 up to a
        // distance of 1.6 and 0 from 2.6 on.
        return ease (2.6, 1.6,
                     std::hypot (std::remainder (point.x + stagger, pitch), std::remainder (point.y, rowPitch)));
    }

    void drawGlow (Canvas& canvas, Point centre, double radius, Colour colour)
    {
        // The disc only bounds the painting; at 2.4 radii it leaves the glow room to fade before
        // the cut.
        canvas.paint (Shape::disc (centre, radius * 2.4),
                      [&] (Point point) { return colour.faded (bell ((point - centre).length(), radius)); });
    }

    void drawHeater (Canvas& canvas, Point foot)
    {
        const Canvas::Path heater { foot + hotSpots[0], foot + hotSpots[1] };
        canvas.blur (Shape::between (heater[0], heater[1]).grown (1.5), 7.0, ember.faded (0.6));
        // The filament is 1.8 wide and runs in the gap of 3.6 between the two anodes, so it must
        // be drawn after them to be seen.
        canvas.stroke (heater, 1.8, amber);

        // The glows go from wide and red to small and nearly white; in the other order the hot
        // core would be tinted over.
        for (const auto spot : heater)
        {
            drawGlow (canvas, spot, 11.0, ember.faded (0.75));
            drawGlow (canvas, spot, 4.6, amber);
            drawGlow (canvas, spot, 2.4, rgb (0xfff4d0));
        }
    }

    void drawValve (Canvas& canvas, Point foot, bool isPowered)
    {
        const auto glass = envelope.moved (foot);
        const auto wall = isPowered ? rgb (0xffa862) : rgb (0x8894a0);

        // Glass shows only where the eye looks along it, and where it mirrors the lamp. Its top is silvered inside.
        const auto surface = [&] (Point point)
        {
            // The distance is negative inside a shape, so depth grows from 0 at the glass's edge
            // inwards.
            const auto depth = -glass.distance (point);
            const auto local = point - foot;
            // The surface leans fully outwards at the edge and is flat from a depth of 14, the
            // corner radius; at a depth of 7 the lean is half.
            const auto lean = glass.outward (point) * std::max (1.0 - depth / glass.corner, 0.0);
            // Two upright reflections, at 9.5 left and 11 right of the middle, the stronger on the
            // lamp's side.
            const auto streak = 0.34 * bell (local.x + 9.5, 1.7) + 0.1 * bell (local.x - 11.0, 1.5);
            const auto clear = mix (wall, white, ease (0.0, 0.2, streak)).faded (0.42 * bell (depth, 2.0) + streak);
            // Below -80 the glass is clear, and above -85 it is entirely the silvering.
            return mix (clear, shade (getter, point, lean), ease (-80.0, -85.0, local.y));
        };

        canvas.fill (glass, rgb (0x140a06).faded (0.7));

        for (const auto& [shape, material] : electrodes)
            drawPlate (canvas, shape.moved (foot), material, std::min (shape.half.x, shape.half.y));

        if (isPowered)
            drawHeater (canvas, foot);

        drawPlate (canvas, pip.moved (foot), getter, pip.corner);
        // The glass goes over the electrodes and the heater, so its reflections lie in front of
        // them.
        canvas.paint (glass, surface);
        drawPlate (canvas, socket.moved (foot), bakelite, 4.0);
    }
} // namespace

void drawValveWindow (Canvas& canvas, const Shape& window, bool isPowered)
{
    const auto floor =
        Shape::between (window.at (-1.0, 1.0) - Point { 0.0, 14.0 }, window.at (1.0, 1.0), window.corner);

    const auto backWall = [&] (Point point)
    {
        const auto offset = point - window.at (0.0, 0.2);
        const auto spill = bell (offset.x, window.half.x * 1.1) * bell (offset.y, window.half.y * 0.75);
        const auto sheet = rgb (0x141416) + (isPowered ? ember * (0.46 * spill) : pewter * (0.1 * spill));
        // A hole keeps 45% of the sheet's light, so the pattern shows both in the glow and in the
        // dark.
        return sheet * (1.0 - 0.55 * perforation (offset));
    };

    canvas.paint (window, backWall);
    drawPlate (canvas, floor, graphite, 2.0);

    // Each valve stands in the middle of an equal share of the floor, drawn in by 0.94 from the
    // sides. Four bands would give -0.705, -0.235, 0.235 and 0.705 of the half width.
    for (int band = 0; band < numBands; ++band)
        drawValve (canvas, floor.at (0.94 * ((2.0 * band + 1.0) / numBands - 1.0), -1.0), isPowered);

    // The pane in front mirrors the edge of the lamp.
    const auto reflection = [&] (Point point)
    {
        // A height of 1 gives a unit vector pointing away from the lamp, so this is the signed
        // distance from a slanting line. The reflection lies on the lamp's side of it, with an
        // edge softened over 2 pixels.
        const auto below = (point - window.at (-0.25, -0.2)).dot (shadowOffset (1.0));
        return white.faded (0.06 * ease (1.0, -1.0, below) * bell (below, 90.0));
    };

    canvas.paint (window, reflection);
    // The rim comes last to cover the edges of the wall, the floor and the reflection.
    drawRim (canvas, window, gunmetal, 7.0);
}

} // namespace TVL::Artwork
