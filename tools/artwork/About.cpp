/*
 * Composes the about picture from back to front: the enamel, a plate set into it, the product's
 * name, a summary of the bands and the maker's signature. Later drawing covers earlier drawing, so
 * the order of the calls matters. Positions on the plate are fractions of half its size from its
 * centre, with down positive, so they follow when the margin changes.
 */
#include "About.h"

#include "Bands.h"
#include "Branding.h"
#include "Hardware.h"
#include "Identity.h"
#include "Lettering.h"
#include "Panel.h"
#include "PanelLayout.h"
#include "Scales.h"

namespace TVL::Artwork
{
namespace
{
    void drawBandSummary (Canvas& canvas, Point centre, int band)
    {
        const auto& range = bandDesigns[band].range;
        const auto span = frequencyText (range.minimum) + " \u2013 " + frequencyText (range.maximum) + " Hz";

        drawFilterSymbol (canvas, { centre, { 52.0, 22.0 } }, band, 2.4);
        drawText (canvas, bandLegend (band).name, centre + Point { 0.0, 45.0 }, { 14.0, 0.12 }, ivory);
        drawText (canvas, span, centre + Point { 0.0, 65.0 }, { 14.0, 0.04, false }, pewter);
    }
} // namespace

Canvas aboutPicture()
{
    constexpr TextStyle titleStyle { 96.0, 0.18 };

    // The strip above the plate stays bare for the version label.
    constexpr double margin = PanelLayout::versionLabelFromTop + 29.0;

    Canvas canvas (panelSize, black);
    const auto plate = canvas.bounds().grown (-margin).rounded (6.0);
    const auto name = inCapitals (Identity::product);

    drawPlate (canvas, canvas.bounds(), { enamel.colour * 0.8, enamel.metal, enamel.gloss }, 3.0);
    // Reaches 0.8 beyond the plate, so a thin rim stays visible around it.
    drawHole (canvas, plate.grown (0.8), enamel);
    drawPlate (canvas, plate, graphite, 2.5);
    drawCornerScrews (canvas, plate, 18.0, 6.5);

    drawText (canvas, name, plate.at (0.0, -0.54) + shadowOffset (3.0), titleStyle, black.faded (0.6));
    drawText (canvas, name, plate.at (0.0, -0.54), titleStyle, ivory);
    drawText (canvas, productDescription, plate.at (0.0, -0.2), { 19.0, 0.32, false }, pewter);

    // Centres the row: for five bands the offsets are -0.56, -0.28, 0, 0.28 and 0.56. Dividing by
    // 2.0 keeps an even count centred too.
    for (int band = 0; band < numBands; ++band)
        drawBandSummary (canvas, plate.at (0.28 * (band - (numBands - 1) / 2.0), 0.15), band);

    drawSignature (canvas, plate.at (0.0, 0.79), 19.0, ivory);
    drawVignette (canvas);
    return canvas;
}

} // namespace TVL::Artwork
