#pragma once

#include "Canvas.h"
#include "Ranges.h"

namespace TVL::Artwork
{

struct BandLegend
{
    const char* name;
    Colour colour;
    std::vector<double> numberedFrequencies; ///< Hz; round figures, about evenly spread between the range's ends
};

const BandLegend& bandLegend (int band);

/** The symbol of a band's filter, shelf or bell, as a boost and a cut that fill the area. */
void drawFilterSymbol (Canvas& canvas, const Shape& area, int band, double thickness);

/** The ranges of all bands as bars over one frequency axis. */
void drawRangeChart (Canvas& canvas, const Shape& area);

} // namespace TVL::Artwork
