/*
 * Rasterises shapes, paths and blurs into a grid of pixels, taking design pixels and converting
 * them by `scale`. Fills, strokes and blurs all go through `paint`, which finds the covered pixels
 * and asks a shader for their colours; `blend` then lays each over what is already there. Later
 * calls therefore cover earlier ones.
 */
#include "Canvas.h"

#include <limits>

namespace TVL::Artwork
{

Canvas::Canvas (Point designSize, Colour ground, double pixelsPerDesignPixel)
    : scale (pixelsPerDesignPixel),
      width (static_cast<int> (std::lround (designSize.x * scale))),
      height (static_cast<int> (std::lround (designSize.y * scale))),
      isOpaque (ground.alpha >= 1.0),
      pixels (static_cast<size_t> (width) * height, ground)
{
}

void Canvas::paint (const Shape& shape, const Shader& shader)
{
    const auto first = shape.at (-1.0, -1.0) * scale;
    const auto last = shape.at (1.0, 1.0) * scale;

    // Truncating the start and running up to the far edge takes in pixels that the shape only
    // partly touches; `blend` drops those off the picture.
    for (auto y = static_cast<int> (first.y); y < last.y; ++y)
    {
        for (auto x = static_cast<int> (first.x); x < last.x; ++x)
        {
            const auto point = Point { x + 0.5, y + 0.5 } * (1.0 / scale);

            if (const auto covered = coverage (shape.distance (point)); covered > 0.0)
                blend (x, y, shader (point).faded (covered));
        }
    }
}

void Canvas::fill (const Shape& shape, Colour colour)
{
    paint (shape, [colour] (Point) { return colour; });
}

void Canvas::stroke (const Path& path, double thickness, Colour colour)
{
    const auto [left, right] = std::ranges::minmax (path, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax (path, {}, &Point::y);

    const auto ink = [&] (Point point)
    {
        auto nearest = std::numeric_limits<double>::max();

        for (size_t i = 1; i < path.size(); ++i)
        {
            const auto segment = path[i] - path[i - 1];
            const auto offset = point - path[i - 1];
            const auto along = std::clamp (offset.dot (segment) / segment.dot (segment), 0.0, 1.0);
            nearest = std::min (nearest, (offset - segment * along).length());
        }

        return colour.faded (coverage (nearest - thickness / 2.0));
    };

    // The box has to clear the whole stroke, because `paint` also cuts the ink off at the box's
    // own edge.
    paint (Shape::between ({ left.x, top.y }, { right.x, bottom.y }).grown (thickness + 1.0 / scale), ink);
}

void Canvas::blur (const Shape& shape, double reach, Colour colour)
{
    paint (shape.grown (reach),
           [&] (Point point) { return colour.faded (ease (reach, -reach, shape.distance (point))); });
}

void Canvas::blend (int x, int y, Colour colour)
{
    if (x < 0 || x >= width || y < 0 || y >= height || colour.alpha <= 0.0)
        return;

    auto& below = pixels[y * width + x];
    // Half-opaque white on a clear pixel gives alpha 0.5 and a weight of 0.5 / 0.5 = 1, so the
    // hidden colour of the clear pixel does not tint it.
    const auto alpha = std::lerp (below.alpha, 1.0, colour.alpha);
    below = mix (below, colour, colour.alpha / alpha);
    below.alpha = alpha;
}

Canvas::Path trace (const std::function<Point (double)>& curve)
{
    constexpr int segments = 128;
    Canvas::Path path;

    // Both ends are included, so 129 points come back.
    for (int i = 0; i <= segments; ++i)
        path.push_back (curve (static_cast<double> (i) / segments));

    return path;
}

} // namespace TVL::Artwork
