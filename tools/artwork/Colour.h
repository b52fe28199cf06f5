/*
 * Does the pictures' colour arithmetic, in which gains and sums act on red, green and blue only,
 * so that a lighting expression keeps the alpha of its leftmost colour.
 */
#pragma once

#include "PanelColours.h"

#include <cmath>

namespace TVL::Artwork
{

/** sRGB with straight alpha, each 0..1. Highlights may exceed 1 until the picture is encoded. */
struct Colour
{
    double red = 0.0, green = 0.0, blue = 0.0, alpha = 0.0;

    /** Lighting changes the colour and leaves the alpha alone. */
    constexpr Colour operator* (double gain) const { return { red * gain, green * gain, blue * gain, alpha }; }

    constexpr Colour operator+ (Colour light) const
    {
        return { red + light.red, green + light.green, blue + light.blue, alpha };
    }

    constexpr Colour faded (double opacity) const { return { red, green, blue, alpha * opacity }; }
};

constexpr Colour rgb (unsigned hex)
{
    // Red is not masked, so `hex` must have no bits above the lowest 24.
    return { (hex >> 16) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, 1.0 };
}

constexpr Colour mix (Colour from, Colour to, double amount)
{
    auto result = from * (1.0 - amount) + to * amount;
    // The sum above carries the alpha of `from`, so alpha is blended separately: an opaque colour
    // mixed by 0.25 towards a clear one ends at 0.75.
    result.alpha = std::lerp (from.alpha, to.alpha, amount);
    return result;
}

inline constexpr Colour transparent {};
inline constexpr Colour black = rgb (0x000000);
inline constexpr Colour white = rgb (0xffffff);
inline constexpr Colour ivory = rgb (PanelColours::ivory);
inline constexpr Colour pewter = rgb (PanelColours::pewter);
inline constexpr Colour amber = rgb (PanelColours::amber);

} // namespace TVL::Artwork
