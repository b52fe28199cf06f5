/*
 * Paints a sheet of lamp pictures, one cell for each state. `ledSheet` lays out the cells and
 * takes their brightness from a table with two columns, so it can be asked for two at the most.
 * `drawLed` paints the bezel, then the halo over it, then the lens on top.
 */
#include "Leds.h"

#include "Hardware.h"

namespace TVL::Artwork
{
namespace
{
    /** By row, then by column. */
    constexpr double brightnesses[2][2] { { 0.0, 0.0 }, { 1.0, 0.36 } };

    void drawLed (Canvas& canvas, const Shape& cell, Colour light, double brightness, const Material& bezel)
    {
        const auto radius = cell.half.x * 0.68, lensRadius = radius * 0.72;
        const Ring rings[] {
            { radius, 0.9, 0.1, bezel, radius * 0.16 },
            { radius * 0.86, -0.3, -0.7, bezel },
            { radius * 0.78, 0.0, 0.0, bakelite },
        };

        drawTurnedPart (canvas, cell.centre, rings);

        const auto halo = [&] (Point point)
        {
            // Falls to nothing at the edge of the cell, so no light spills into the next one.
            const auto strength = ease (cell.half.x, lensRadius * 0.4, (point - cell.centre).length());
            // Squaring makes the halo of a dimmed lamp fade faster than its lens: 0.36 becomes
            // 0.13.
            return light.faded (0.7 * strength * brightness * brightness);
        };

        const auto lens = [&] (Point point)
        {
            const auto offset = (point - cell.centre) * (1.0 / lensRadius);
            const auto glow = light * (0.72 + 0.5 * bell (offset.length(), 0.8))
                              + white * (0.62 * brightness * bell (offset.length(), 0.5));
            const auto glint = bell ((offset - polar (lampAngle, 0.52)).length(), 0.24);
            // Brightness cross-fades the dark lens into the glowing one, while the glint stays the
            // same. The sum keeps the alpha of `shade`, its first term, even at full brightness,
            // where that term adds no colour.
            return shade ({ light * 0.17, 0.0, 0.0 }, offset, offset * -0.6) * (1.0 - brightness) + glow * brightness
                   + white * (0.5 * glint);
        };

        canvas.paint (cell, halo);
        canvas.paint (Shape::disc (cell.centre, lensRadius), lens);
    }
} // namespace

Canvas ledSheet (double cellSize, Colour light, int columns)
{
    Canvas canvas ({ cellSize * columns, cellSize * 2.0 }, transparent);

    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < columns; ++column)
            drawLed (canvas, Shape::disc (Point { column + 0.5, row + 0.5 } * cellSize, cellSize / 2.0), light,
                     brightnesses[row][column], column == 0 ? chrome : gunmetal);

    return canvas;
}

} // namespace TVL::Artwork
