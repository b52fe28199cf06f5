/*
 * Gives the bands their names and colours, and draws the curve of a band's filter and a chart of
 * all ranges. Both drawings take their figures from bandDesigns and the colour from bandLegend(),
 * so the legends must stand in the order of the designs. A band is an index from 0 to numBands -
 * 1, which isn't checked.
 */
#include "Bands.h"

#include "Lettering.h"
#include "Scales.h"

namespace TVL::Artwork
{

const BandLegend& bandLegend (int band)
{
    static const std::array<BandLegend, numBands> legends { {
        { "LOW", rgb (0xe8785a), { 30, 50, 70, 100, 150 } },
        { "LOW MEDIUM", rgb (0xe8b054), { 200, 500, 1000 } },
        { "MEDIUM", rgb (0xa9c873), { 500, 1000, 2000, 3000 } },
        { "HIGH MEDIUM", rgb (0x5cc4b8), { 2000, 4000, 8000 } },
        { "HIGH", rgb (0x7fb0f0), { 7000, 10000, 13000, 18000, 25000 } },
    } };

    return legends[band];
}

void drawFilterSymbol (Canvas& canvas, const Shape& area, int band, double thickness)
{
    const auto& design = bandDesigns[band];

    const auto response = [&] (double x)
    {
        switch (design.equaliserType)
        {
            case lowShelf1: return ease (0.5, -0.6, x);
            case highShelf1: return ease (-0.5, 0.6, x);
            // A higher Q gives a narrower bell: 0.48 at a Q of 1, 0.24 at 4.
            default: return bell (x, 0.48 / std::sqrt (design.q));
        }
    };

    // Down is positive, so -1 draws the boost and 1 its mirror image, the cut.
    for (const auto direction : { -1.0, 1.0 })
    {
        const auto curve = [&] (double t) { return area.at (2.0 * t - 1.0, direction * response (2.0 * t - 1.0)); };
        canvas.stroke (trace (curve), thickness, bandLegend (band).colour);
    }
}

void drawRangeChart (Canvas& canvas, const Shape& area)
{
    // Relies on the bands being in order of frequency.
    const FrequencyRange axis { bandDesigns.front().range.minimum, bandDesigns.back().range.maximum };
    const auto at = [&] (double hertz, double down) { return area.at (2.0 * axis.toValue (hertz) - 1.0, down); };

    for (const auto hertz : { 100.0, 1000.0, 10000.0 })
    {
        canvas.stroke ({ at (hertz, -1.0), at (hertz, 1.0) }, 1.1, pewter.faded (0.3));
        drawText (canvas, frequencyText (hertz), at (hertz, 1.0) + Point { 0.0, 9.0 }, { 11.5 }, pewter);
    }

    canvas.stroke ({ area.at (-1.0, 1.0), area.at (1.0, 1.0) }, 1.2, pewter);

    for (int band = 0; band < numBands; ++band)
    {
        const auto& range = bandDesigns[band].range;
        // The lowest band comes out at the bottom: with five bands, band 0 is at 0.70 and band 4
        // at -0.78.
        const auto down = 1.0 - 2.0 * (band + 0.8) / (numBands + 0.4);
        canvas.stroke ({ at (range.minimum, down), at (range.maximum, down) }, 3.4, bandLegend (band).colour);
    }
}

} // namespace TVL::Artwork
