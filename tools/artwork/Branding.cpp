/*
 * Draws the maker's emblem and signature, the frames of two buttons and the icons. drawEmblem() is
 * the common part: the signature, and through it the banner, the maker's icon and the folder build
 * on it. Button frames take a pressure from 0 to 1, which lowers the drawing by up to half a unit
 * and turns it from pewter to amber.
 */
#include "Branding.h"

#include "Bands.h"
#include "Hardware.h"
#include "Identity.h"
#include "Knobs.h"
#include "Lettering.h"

namespace TVL::Artwork
{
namespace
{
    constexpr double buttonHeight = 27.0;

    /** Icons are designed on a square of this side, whatever their size in pixels. */
    constexpr double iconSide = 96.0;

    constexpr Material smoothEnamel { enamel.colour, enamel.metal, enamel.gloss };

    Canvas emptyIcon (int size)
    {
        // The last value scales design units to pixels: an icon of 48 gets 0.5.
        return { { iconSide, iconSide }, transparent, size / iconSide };
    }

    Canvas iconTile (int size)
    {
        auto canvas = emptyIcon (size);
        drawPlate (canvas, { canvas.bounds().centre, { 45.0, 45.0 }, 19.0 }, smoothEnamel, 3.0);
        return canvas;
    }
} // namespace

void drawEmblem (Canvas& canvas, Point centre, double radius, Colour colour)
{
    const auto area = Shape::disc (centre, radius);
    const auto ring = [&] (double t) { return centre + polar (2.0 * pi * t, radius); };
    // One period of a sine makes the bar a wave. It passes -0.3 at both ends and in the middle,
    // where the stem joins it.
    const auto bar = [&] (double t) { return area.at (1.16 * (t - 0.5), -0.3 - 0.15 * std::sin (2.0 * pi * t)); };

    canvas.stroke (trace (ring), radius * 0.12, colour);
    canvas.stroke (trace (bar), radius * 0.19, colour);
    canvas.stroke ({ bar (0.5), area.at (0.0, 0.58) }, radius * 0.19, colour);
}

void drawSignature (Canvas& canvas, Point centre, double size, Colour colour)
{
    const TextStyle style { size, 0.24 };
    const auto name = inCapitals (Identity::maker);
    const auto radius = 0.62 * size, gap = 0.6 * size;

    // Centres emblem and name as one. At size 20 the radius is 12.4 and the gap 12, so a name 100
    // wide puts the emblem at -56 and the name at 18.4, and the whole reaches 68.4 to either side.
    drawEmblem (canvas, centre - Point { (textWidth (name, style) + gap) / 2.0, 0.0 }, radius, amber);
    drawText (canvas, name, centre + Point { radius + gap / 2.0, 0.0 }, style, colour);
}

Canvas bannerFrame (double pressure)
{
    Canvas canvas ({ 171.0, buttonHeight }, transparent);
    drawSignature (canvas, { 72.0, 12.5 + 0.5 * pressure }, 15.0, mix (pewter, amber, pressure));
    return canvas;
}

Canvas settingsFrame (double pressure)
{
    Canvas canvas ({ 23.0, buttonHeight }, transparent);

    const auto cog = [&] (Point point)
    {
        const auto offset = point - Point { 11.5, 13.5 + 0.5 * pressure };
        // The cosine completes eight periods in a turn, which makes eight teeth.
        const auto outline = 6.6 + 2.4 * ease (-0.6, 0.5, std::cos (8.0 * offset.angle()));
        // Negative inside the metal. Beyond the outline the first term is positive, within the
        // hole of radius 3.1 the second: at 2 from the centre the result is 1.1, at 5 it is at
        // most -1.6.
        const auto distance = std::max (offset.length() - outline, 3.1 - offset.length());
        return mix (pewter, amber, pressure).faded (ease (0.5, -0.5, distance));
    };

    canvas.paint (canvas.bounds(), cog);
    return canvas;
}

Canvas productIcon (int size)
{
    auto canvas = iconTile (size);
    const auto centre = canvas.bounds().at (0.0, 0.04);

    for (int band = 0; band < numBands; ++band)
    {
        // Each band gets an equal part of the knob's travel and leaves a tenth of it free at both
        // ends: of five, band 1 runs from 0.22 to 0.38.
        const auto arc = [&] (double t)
        { return centre + polar (knobAngle ((band + std::lerp (0.1, 0.9, t)) / numBands), knobRadius + 7.0); };

        canvas.stroke (trace (arc), 4.0, bandLegend (band).colour);
    }

    drawKnob (canvas, centre, KnobStyle::blue, 0.65);
    return canvas;
}

Canvas makerIcon (int size)
{
    auto canvas = iconTile (size);
    drawEmblem (canvas, canvas.bounds().centre, 32.0, amber);
    return canvas;
}

Canvas folderIcon (int size)
{
    constexpr auto tab = Shape::between ({ 4.0, 12.0 }, { 44.0, 40.0 }, 6.0);
    constexpr auto front = Shape::between ({ 4.0, 22.0 }, { 92.0, 86.0 }, 6.0);

    auto canvas = emptyIcon (size);
    // Goes first, as the front covers its lower part.
    drawPlate (canvas, tab, chrome, 2.0);
    drawPlate (canvas, front, smoothEnamel, 2.5);
    drawEmblem (canvas, front.centre, 23.0, amber);
    return canvas;
}

} // namespace TVL::Artwork
