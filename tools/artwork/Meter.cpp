/*
 * Draws a needle meter in two stages: meterDial paints the lit background and the scale, and
 * meterFrame adds the needle and the parts in front of it to a copy. Both place things through
 * onDial, which turns a level of 0..1 into a point around the pivot, so the needle and the marks
 * agree. Decibels go through levelAt first.
 */
#include "Meter.h"

#include "Hardware.h"
#include "Lettering.h"
#include "PanelLayout.h"
#include "Ranges.h"

namespace TVL::Artwork
{
namespace
{
    constexpr Point size { PanelLayout::vuMeter.width, PanelLayout::vuMeter.height };
    constexpr Point pivot { size.x / 2.0, 160.0 };
    constexpr double scaleRadius = 121.0;
    constexpr double swing = 39.0 * degree; ///< to either side

    /** Hides the movement; the needle comes out from behind it. */
    constexpr auto shroud = Shape::disc (pivot, 59.0);

    constexpr Colour ink = rgb (0x261a10);
    constexpr Colour redInk = rgb (0xc0261a);

    constexpr int numberedMarks[] { -20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3 }; // dB
    constexpr double plainMarks[] { -15, -9, -8, -6, -4, -0.5, 0.5, 1.5, 2.5 };

    // Level 0 is 39 degrees left of upright, 0.5 is upright and 1 is 39 degrees right. std::lerp
    // does not clamp, so a level outside 0..1 would leave the scale.
    Point onDial (double level, double radius)
    {
        return pivot + polar (std::lerp (-swing, swing, level), radius);
    }

    // 0 dB is a gain of 1 and so lands exactly on zeroVuLevel, where drawScale changes from ink to
    // red.
    double levelAt (double decibels)
    {
        return zeroVuLevel * decibelsToGain (decibels);
    }

    Colour inkAt (double decibels)
    {
        return decibels < 0.0 ? ink : redInk;
    }

    /** A bulb behind the shroud. The light falls off in steps too small to see, which pack far better. */
    Colour backLight (Point point)
    {
        constexpr double steps = 24.0;
        // Shrinking the horizontal distance makes the pool of light wider than it is high.
        const auto distance = std::hypot ((point.x - pivot.x) * 0.72, point.y - 92.0);
        return mix (rgb (0xfff0c0), rgb (0xe7a85a), std::round (ease (5.0, 125.0, distance) * steps) / steps);
    }

    void drawScale (Canvas& canvas)
    {
        const auto arc = [&] (double from, double to, double radius, double thickness, Colour colour) {
            canvas.stroke (trace ([=] (double t) { return onDial (std::lerp (from, to, t), radius); }), thickness,
                           colour);
        };

        const auto mark = [&] (double decibels, double length, double thickness)
        {
            const auto level = levelAt (decibels);
            canvas.stroke ({ onDial (level, scaleRadius), onDial (level, scaleRadius + length) }, thickness,
                           inkAt (decibels));
        };

        arc (0.0, zeroVuLevel, scaleRadius, 1.5, ink);
        // The red arc is thicker but centred 1.2 further in: its outer edge is at 119.8 + 2 =
        // 121.8, against 121.75 for the thin arc, so it grows inwards and the marks still start
        // from an even line.
        arc (zeroVuLevel + 0.008, 0.994, scaleRadius - 1.2, 4.0, redInk);

        for (const auto decibels : plainMarks)
            mark (decibels, 4.5, 1.1);

        for (const auto decibels : numberedMarks)
        {
            mark (decibels, 8.0, 1.5);
            // The sign is dropped, so -3 and 3 both print "3"; the ink and the signs at the two
            // sides tell them apart.
            drawText (canvas, std::to_string (std::abs (decibels)), onDial (levelAt (decibels), scaleRadius + 16.0),
                      { 12.5 }, inkAt (decibels));
        }

        drawText (canvas, "\u2212", Point { 22.0, 92.0 }, { 18.0 }, ink);
        drawText (canvas, "+", Point { size.x - 22.0, 92.0 }, { 18.0 }, redInk);
        drawText (canvas, "VU", { pivot.x, 73.0 }, { 21.0, 0.1 }, ink);
    }
} // namespace

Canvas meterDial()
{
    Canvas canvas (size, black);
    canvas.paint (canvas.bounds(), backLight);
    drawScale (canvas);
    return canvas;
}

Canvas meterFrame (Canvas dial, double level)
{
    const auto tip = onDial (level, scaleRadius + 8.0);

    // The two faint strokes overlap in the middle, which gives the shadow a soft edge.
    for (const auto thickness : { 2.0, 4.0 })
        dial.stroke ({ pivot + shadowOffset (4.0), tip + shadowOffset (4.0) }, thickness, ink.faded (0.09));

    dial.stroke ({ pivot, tip }, 1.6, rgb (0x120c08));

    // This has to follow the needle, which starts at the pivot: the shroud covers it out to a
    // radius of 59.
    drawPlate (dial, shroud, bakelite, 3.0);
    drawRim (dial, dial.bounds(), bakelite, 4.0);
    return dial;
}

} // namespace TVL::Artwork
