#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Lengths are design pixels and y points down. Angles are radians, clockwise from twelve o'clock.

namespace TVL::Artwork
{

inline constexpr double pi = std::numbers::pi;
inline constexpr double degree = pi / 180.0;

struct Point
{
    double x = 0.0, y = 0.0;

    constexpr Point operator+ (Point other) const { return { x + other.x, y + other.y }; }
    constexpr Point operator- (Point other) const { return { x - other.x, y - other.y }; }
    constexpr Point operator* (double factor) const { return { x * factor, y * factor }; }

    constexpr double dot (Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt (dot (*this)); }
    double angle() const { return std::atan2 (x, -y); }
};

inline Point polar (double angle, double radius = 1.0)
{
    return { radius * std::sin (angle), -radius * std::cos (angle) };
}

/** Eases from 0 at `from` to 1 at `to`, which may be the smaller of the two. */
constexpr double ease (double from, double to, double x)
{
    const auto t = std::clamp ((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

/** A bell of height 1 that has fallen to 1/e at x = width. */
inline double bell (double x, double width)
{
    return std::exp (-x * x / (width * width));
}

/** A rectangle with round corners, which also makes discs and slots. */
struct Shape
{
    Point centre;
    Point half; ///< half the width and half the height
    double corner = 0.0;

    static constexpr Shape disc (Point middle, double radius) { return { middle, { radius, radius }, radius }; }

    static constexpr Shape between (Point topLeft, Point bottomRight, double radius = 0.0)
    {
        return { (topLeft + bottomRight) * 0.5, (bottomRight - topLeft) * 0.5, radius };
    }

    constexpr Shape moved (Point offset) const { return { centre + offset, half, corner }; }
    constexpr Shape rounded (double radius) const { return { centre, half, radius }; }

    constexpr Shape grown (double margin) const
    {
        return { centre, half + Point { margin, margin }, std::max (corner + margin, 0.0) };
    }

    /** The point at -1..1 across and -1..1 down. */
    constexpr Point at (double across, double down) const { return centre + Point { half.x * across, half.y * down }; }

    /** From the outline; negative inside. */
    double distance (Point point) const
    {
        const auto x = std::abs (point.x - centre.x) - half.x + corner;
        const auto y = std::abs (point.y - centre.y) - half.y + corner;
        return Point { std::max (x, 0.0), std::max (y, 0.0) }.length() + std::min (std::max (x, y), 0.0) - corner;
    }

    /** The direction in which the distance grows. */
    Point outward (Point point) const
    {
        const auto slope = [&] (Point step) { return distance (point + step * 0.05) - distance (point - step * 0.05); };
        return Point { slope ({ 1.0, 0.0 }), slope ({ 0.0, 1.0 }) } * 10.0;
    }
};

} // namespace TVL::Artwork
