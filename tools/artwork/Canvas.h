#pragma once

#include "Colour.h"
#include "Geometry.h"

#include <functional>
#include <vector>

namespace TVL::Artwork
{

/** A picture that is painted in design pixels, layer over layer, with smooth edges. */
class Canvas
{
public:
    using Shader = std::function<Colour (Point)>;
    using Path = std::vector<Point>;

    /** The editor's pictures are made at twice their design size. */
    Canvas (Point designSize, Colour ground, double pixelsPerDesignPixel = 2.0);

    void paint (const Shape& shape, const Shader& shader);
    void fill (const Shape& shape, Colour colour);
    void stroke (const Path& path, double thickness, Colour colour);

    /** A shadow or a glow: the shape with an edge that fades from `reach` inside it to nothing at `reach` outside. */
    void blur (const Shape& shape, double reach, Colour colour);

    /** Lays a colour over one pixel of the picture; those outside it are ignored. */
    void blend (int x, int y, Colour colour);

    /** How much of a pixel is covered by a shape whose outline is at this signed distance. */
    double coverage (double distance) const { return std::clamp (0.5 - distance * scale, 0.0, 1.0); }

    Shape bounds() const { return Shape::between ({}, Point { 1.0 * width, 1.0 * height } * (1.0 / scale)); }
    Colour pixel (int x, int y) const { return pixels[y * width + x]; }

    const double scale;
    const int width, height; ///< in pixels of the picture
    const bool isOpaque;

private:
    std::vector<Colour> pixels;
};

/** Follows a curve whose parameter runs from 0 to 1. */
Canvas::Path trace (const std::function<Point (double)>& curve);

} // namespace TVL::Artwork
