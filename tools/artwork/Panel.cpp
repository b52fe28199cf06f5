/*
 * Paints the front panel from back to front onto one canvas: the enamel plate, the rack ears, the
 * band modules, the outer columns, then the meter's module with what is mounted on it. Places and
 * sizes of the controls come from PanelLayout, and the helpers turn them into shapes and centres
 * from which lettering and scales are set out. The controls themselves are not painted. Since
 * later layers cover earlier ones, the order of calls in panelPicture matters.
 */
#include "Panel.h"

#include "Bands.h"
#include "Branding.h"
#include "Hardware.h"
#include "Identity.h"
#include "Lettering.h"
#include "PanelLayout.h"
#include "Scales.h"
#include "Valves.h"

namespace TVL::Artwork
{
namespace
{
    using namespace PanelLayout;

    constexpr double earWidth = 58.0;
    constexpr double moduleTop = 16.0, moduleBottom = panelSize.y - moduleTop;
    constexpr double screwInset = 8.5;
    // The coloured rules use the screws' inset, so they stay level with the corner screws if it
    // changes: 16 + 8.5 = 24.5 at the top and 456 - 8.5 = 447.5 at the bottom.
    constexpr double topRuleY = moduleTop + screwInset, bottomRuleY = moduleBottom - screwInset;
    constexpr double headingY = ledRow - 17.0;
    constexpr double footY = bandRows.back().y + knobSize / 2.0;

    constexpr TextStyle headingStyle { 13.5, 0.08 };
    constexpr TextStyle noteStyle { 11.5, 0.09 };

    // Multiplying by 1.0 turns the layout's whole numbers into doubles, which the braces would
    // otherwise reject as a narrowing conversion.
    constexpr Shape shapeOf (Area area)
    {
        return Shape::between ({ 1.0 * area.x, 1.0 * area.y },
                               { 1.0 * area.x + area.width, 1.0 * area.y + area.height });
    }

    // A place is the top left corner of a square control: x = 100 with a size of 40 gives a centre
    // at 120.
    constexpr Point centreOf (Place place, int size)
    {
        return shapeOf ({ place.x, place.y, size, size }).centre;
    }

    constexpr double leftColumnX = centreOf (powerLed, ledSize).x;
    constexpr double rightColumnX = centreOf (leds.back(), ledSize).x;

    constexpr auto meter = shapeOf (vuMeter);
    // The module follows the meter's width with a margin of 18 on either side, while its height is
    // that of the band modules.
    constexpr auto meterModule = Shape::between ({ meter.at (-1.0, 0.0).x - 18.0, moduleTop },
                                                 { meter.at (1.0, 0.0).x + 18.0, moduleBottom }, 4.0);

    /** A rack ear with its handle; `side` is -1 on the left and 1 on the right. */
    void drawEar (Canvas& canvas, double side)
    {
        const auto edge = canvas.bounds().at (side, 0.0);
        // Stepping inwards from the panel's edge by half a width puts the left ear at x = 0 + 29
        // and the right one at 1280 - 29 = 1251, so one formula serves both sides.
        const Shape ear { edge - Point { side * earWidth / 2.0, 0.0 }, { earWidth / 2.0, panelSize.y / 2.0 }, 3.0 };
        const Shape handle { ear.centre, { 8.0, 140.0 }, 8.0 };

        drawShadow (canvas, ear, 2.0);
        drawPlate (canvas, ear, aluminium, 2.5);

        for (const auto down : { -1.0, 1.0 })
        {
            const auto bolt = ear.at (0.0, down * 0.84);
            drawHole (canvas, { bolt, { 16.0, 7.0 }, 7.0 }, aluminium);
            // The product of the two signs moves the screw off the middle of its slot in opposite
            // directions at the top and the bottom, and mirrors this on the other ear.
            drawScrew (canvas, bolt + Point { side * down * 2.5, 0.0 }, 10.0, gunmetal);

            const Ring foot[] { { 13.5, 0.9, 0.3, chrome, 2.0 }, { 11.5, 0.1, 0.1, gunmetal } };
            // The feet are drawn before the bar, which then covers their middle and leaves them
            // showing on both sides.
            drawTurnedPart (canvas, handle.at (0.0, down * 0.94), foot);
        }

        // The handle stands 15 above the ear, so its shadow falls well clear of it and is blurred;
        // the dark outline after it separates the bar from the plate.
        canvas.blur (handle.moved (shadowOffset (15.0)), 9.0, black.faded (0.5));
        canvas.fill (handle.grown (0.6), black.faded (0.6));
        drawPlate (canvas, handle, { rgb (0x34383e), 1.0, 1.0 }, handle.corner);
    }

    void drawModule (Canvas& canvas, const Shape& plate)
    {
        // The hole is 0.8 larger than the plate all round and must come first, so that a thin seam
        // stays visible around the module.
        drawHole (canvas, plate.grown (0.8), enamel);
        drawPlate (canvas, plate, graphite, 1.8);
        drawCornerScrews (canvas, plate, screwInset, 3.4);
    }

    void drawBand (Canvas& canvas, int band)
    {
        const auto& legend = bandLegend (band);
        const auto knob = [band] (int row) { return centreOf (bandKnob (band, bandRows[row]), knobSize); };

        // The last row of knobs is not quite under the other two; halfway between them neither looks off-centre.
        const auto x = (knob (0).x + knob (2).x) / 2.0;
        // Half the distance between two columns, less 1.5, leaves a gap of 3 between neighbours.
        // Only the first two columns are measured, so the bands have to be evenly spaced.
        const auto halfWidth = (bandColumns[1] - bandColumns[0]) / 2.0 - 1.5;
        const auto led = centreOf (leds[band], ledSize);

        drawModule (canvas, Shape::between ({ x - halfWidth, moduleTop }, { x + halfWidth, moduleBottom }, 4.0));

        // The rules stop 20 short of the module's sides to leave room for the corner screws.
        for (const auto y : { topRuleY, bottomRuleY })
            canvas.fill ({ { x, y }, { halfWidth - 20.0, 1.5 }, 1.5 }, legend.colour);

        drawText (canvas, legend.name, { x, headingY }, headingStyle, ivory);
        drawFilterSymbol (canvas, { led - Point { 31.0, 0.0 }, { 11.0, 5.5 } }, band, 1.4);
        drawText (canvas, "ON", led + Point { 28.0, 0.0 }, noteStyle, pewter);

        // The row numbers have to match the order of parameters that bandKnob uses: gain,
        // frequency, saturation.
        drawScale (canvas, knob (0), gainScale (bandGainRange), "GAIN dB", legend.colour);
        drawScale (canvas, knob (1), frequencyScale (bandDesigns[band].range, legend.numberedFrequencies), "FREQ Hz",
                   legend.colour);
        drawScale (canvas, knob (2), percentScale(), "SATURATION %", legend.colour);
    }

    /** The columns to the left and the right of the bands. */
    void drawGlobalControls (Canvas& canvas)
    {
        const std::tuple<int, const char*, Scale> legends[] {
            { Parameter::inputGain, "INPUT dB", gainScale (inputOutputGainRange) },
            { Parameter::outputGain, "OUTPUT dB", gainScale (inputOutputGainRange) },
            { Parameter::mode, "MODE", modeScale() },
            { Parameter::mix, "MIX %", percentScale() },
        };

        // The knob is looked up by its parameter, so the order of the table is free, but each
        // parameter in it must have an entry in globalKnobs because the result of the search is
        // dereferenced.
        for (const auto& [parameter, caption, scale] : legends)
            drawScale (canvas, centreOf (*std::ranges::find (globalKnobs, parameter, &Place::parameter), knobSize),
                       scale, caption, pewter);

        for (const auto& [x, heading] : { std::pair { leftColumnX, "POWER" }, { rightColumnX, "AUTO LISTEN" } })
        {
            drawText (canvas, heading, { x, headingY }, headingStyle, ivory);

            for (const auto y : { topRuleY, footY - 38.0, bottomRuleY })
                canvas.fill ({ { x, y }, { 46.0, 0.75 } }, pewter.faded (0.4));
        }
    }

    /** The corners below those columns: the maker's mark, and a key to the bands. */
    void drawLowerCorners (Canvas& canvas)
    {
        drawEmblem (canvas, { leftColumnX, footY + 4.0 }, 23.0, amber);
        drawText (canvas, inCapitals (Identity::maker), { leftColumnX, footY + 48.0 }, { 14.0, 0.2 }, ivory);

        drawRangeChart (canvas, { { rightColumnX, footY - 2.0 }, { 44.0, 23.0 } });
        drawText (canvas, "BANDS Hz", { rightColumnX, footY + 50.0 }, noteStyle, ivory);
    }

    void drawMeterSurround (Canvas& canvas)
    {
        const auto bezel = meter.grown (4.5);
        drawShadow (canvas, bezel, 2.5);
        drawPlate (canvas, bezel, gunmetal, 2.5);
        // The opening has exactly the size of vuMeter, which is also the size of the frames that
        // Meter.cpp draws for it.
        drawHole (canvas, meter, gunmetal);

        drawText (canvas, "IN", shapeOf (meterInLed).centre - Point { 20.0, 0.0 }, noteStyle, ivory);
        drawText (canvas, "OUT", shapeOf (meterOutLed).centre + Point { 26.0, 0.0 }, noteStyle, ivory);
    }

    void drawNameplate (Canvas& canvas)
    {
        constexpr TextStyle style { 27.0, 0.14 };

        const auto plate = shapeOf (nameplate).rounded (3.0);
        const auto name = inCapitals (Identity::product);

        drawShadow (canvas, plate, 2.0);
        drawPlate (canvas, plate, { rgb (0xd6d8d8), 0.7, 0.4, Finish::brushed }, 2.2);
        // The pale copy is offset away from the lamp and printed first, so it shows as a lit lower
        // edge and the dark name looks engraved.
        drawText (canvas, name, plate.centre + shadowOffset (0.8), style, white.faded (0.8));
        drawText (canvas, name, plate.centre, style, rgb (0x16222c));
        drawText (canvas, productDescription, plate.at (0.0, -1.0) - Point { 0.0, 17.0 }, { 11.5, 0.06 }, pewter);
    }

    /** Cooling slots, in the strip between the meter's module and the ear. */
    void drawVents (Canvas& canvas)
    {
        constexpr int count = 30;
        constexpr auto x = (meterModule.at (1.0, 0.0).x + panelSize.x - earWidth) / 2.0;

        for (int slot = 0; slot < count; ++slot)
        {
            // Dividing by count - 1 puts the first and last slots exactly on the rules' heights.
            // The pitch is 423 / 29, about 14.6, and a slot is 5.2 high.
            const auto y = std::lerp (topRuleY, bottomRuleY, slot / (count - 1.0));
            drawHole (canvas, { { x, y }, { 13.0, 2.6 }, 2.6 }, enamel);
        }
    }

    /** Drains the colour and most of the light, leaving the lettering just readable. */
    void dim (Canvas& canvas)
    {
        for (int y = 0; y < canvas.height; ++y)
        {
            for (int x = 0; x < canvas.width; ++x)
            {
                const auto colour = canvas.pixel (x, y);
                const auto luma = 0.3 * colour.red + 0.59 * colour.green + 0.11 * colour.blue;
                // A pure red of 1, 0, 0 has a luma of 0.3; three quarters of the way to that grey
                // it is 0.475, 0.225, 0.225, and after the factor about 0.30, 0.14, 0.14.
                canvas.blend (x, y, mix (colour, white * luma, 0.75) * 0.64);
            }
        }
    }
} // namespace

Canvas panelPicture (bool isPowered)
{
    Canvas canvas (panelSize, black);
    drawPlate (canvas, canvas.bounds(), enamel, 3.0);

    for (const auto side : { -1.0, 1.0 })
        drawEar (canvas, side);

    for (int band = 0; band < numBands; ++band)
        drawBand (canvas, band);

    drawGlobalControls (canvas);
    drawLowerCorners (canvas);
    // The module goes before the surround and the valve window, which both lie on it.
    drawModule (canvas, meterModule);
    drawMeterSurround (canvas);
    drawNameplate (canvas);
    drawVents (canvas);
    drawValveWindow (canvas, { { meter.centre.x, 270.0 }, { meter.half.x + 3.0, 72.0 }, 5.0 }, isPowered);
    drawVignette (canvas);

    // Dimming works on finished pixels and so comes last; anything drawn after it would stay at
    // full brightness.
    if (! isPowered)
        dim (canvas);

    return canvas;
}

} // namespace TVL::Artwork
