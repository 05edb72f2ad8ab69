// The draw node's polygons.
#include "engine/DrawNode.h"

#include <cmath>
#include <cstdio>

namespace engine
{
namespace
{
// Collects polygons for drawing, writes them out as text, and turns float colours into bytes.
uint8_t byte(float component)
{
    // Clamped first, so the result fits a byte: 1.2 gives 255, and 0.5 gives 127.5, rounded to
    // 128.
    const float c = component < 0 ? 0 : (component > 1 ? 1 : component);
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}
} // namespace

Color4B Color4F::toColor4B() const
{
    return Color4B(byte(r), byte(g), byte(b), byte(a));
}

DrawNode* DrawNode::create()
{
    return createRef<DrawNode>();
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border)
{
    if (!vertices || count < 3)
        return;
    Polygon polygon;
    polygon.vertices.assign(vertices, vertices + count);
    // Checked before anything is stored, so one bad vertex rejects the whole polygon and leaves
    // the list unchanged.
    for (const Vec2& v : polygon.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y))
            return;
    polygon.fill = fill;
    // A negative or NaN width fails the comparison and becomes 0.
    polygon.borderWidth = borderWidth > 0 ? borderWidth : 0;
    polygon.border = border;
    polygons_.push_back(std::move(polygon));
}

std::string DrawNode::getDescriptionShape() const
{
    std::string out;
    for (const Polygon& polygon : polygons_)
    {
        if (!out.empty())
            out += " | ";
        for (size_t i = 0; i < polygon.vertices.size(); ++i)
        {
            // %g prints up to six significant digits, so two numbers fit easily: 0.5 and 12 give
            // (0.5,12).
            char point[64];
            std::snprintf(point, sizeof point, "%s(%g,%g)", i ? " " : "", static_cast<double>(polygon.vertices[i].x),
                          static_cast<double>(polygon.vertices[i].y));
            out += point;
        }
    }
    return out;
}

} // namespace engine
