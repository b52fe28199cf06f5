#include "Lighting.h"

#include <cstdint>

namespace TVL::Artwork
{
namespace
{
    /** From the viewer's line of sight. */
    constexpr double lampTilt = 52.0 * degree;

    /** -1..1 for each point of the integer lattice. Integer arithmetic, so the same on every machine. */
    double hash (double x, double y)
    {
        auto bits = static_cast<uint32_t> (static_cast<int> (x)) * 0x9e3779b1u
                    + static_cast<uint32_t> (static_cast<int> (y)) * 0x7feb352du;
        bits = (bits ^ bits >> 15) * 0x846ca68bu;
        bits = (bits ^ bits >> 13) * 0x9e3779b1u;
        return (bits >> 16) / 32767.5 - 1.0;
    }

    /** Smooth noise of -1..1 with features of size 1. */
    double noise (double x, double y)
    {
        const auto left = std::floor (x), top = std::floor (y);
        const auto row = [&] (double at)
        { return std::lerp (hash (left, at), hash (left + 1.0, at), ease (0.0, 1.0, x - left)); };

        return std::lerp (row (top), row (top + 1.0), ease (0.0, 1.0, y - top));
    }

    /** The factor by which a finish changes the brightness. */
    double texture (Finish finish, Point point)
    {
        switch (finish)
        {
            case Finish::smooth: break;

            case Finish::brushed:
            {
                // Without this stagger the strokes of all rows would begin and end in the same columns.
                const auto x = point.x + 300.0 * hash (0.0, point.y * 2.0);
                const auto strokes =
                    0.06 * noise (x / 70.0, point.y * 2.0) + 0.02 * noise (point.x / 260.0, point.y * 0.7);

                // Grooves smear the lamp's reflection into broad bands that run across them.
                return 1.0 + strokes + 0.13 * std::cos ((point.x + 0.25 * point.y - 420.0) / 104.0);
            }

            case Finish::spun:
            {
                // Circular grooves catch the lamp along the diameter that points to it, and a little across that.
                const auto facing = std::abs (std::cos (point.angle() - lampAngle));
                const auto sheen = 0.3 * std::pow (facing, 2.0) + 0.34 * std::pow (facing, 14.0)
                                   + 0.16 * std::pow (1.0 - facing * facing, 8.0);
                return 0.74 + sheen;
            }

            case Finish::stove: return 1.0 + 0.028 * noise (point.x * 0.9, point.y * 0.9);
        }

        return 1.0;
    }
} // namespace

Colour shade (const Material& material, Point point, Point lean)
{
    const auto towardsLamp = lean.dot (polar (lampAngle));
    const auto towardsViewer = std::sqrt (std::max (1.0 - lean.dot (lean), 0.0));
    const auto cosineTo = [&] (double tilt)
    { return std::max (towardsLamp * std::sin (tilt) + towardsViewer * std::cos (tilt), 0.0); };

    // Both are 1 on a flat face. The room is bright on the lamp's side, with a little light off the desk opposite.
    const auto scattered = 0.3 + 0.7 * cosineTo (lampTilt) / std::cos (lampTilt);
    const auto mirrored =
        1.0 + 0.62 * std::tanh (3.5 * towardsLamp) - 0.55 * lean.dot (lean) + 0.6 * ease (-0.55, -0.95, towardsLamp);
    const auto highlight = std::pow (cosineTo (lampTilt * 0.72), 18.0);

    return material.colour * (std::lerp (scattered, mirrored, material.metal) * texture (material.finish, point))
           + white * (material.gloss * highlight);
}

} // namespace TVL::Artwork
