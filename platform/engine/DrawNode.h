// A node of filled polygons in its own coordinates (a chart's shape), kept as vertices so that tests and
// the driver's dump read exactly what the renderer draws.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine
{

// A colour with components from 0 to 1.
struct Color4F
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // Components rounded to 0..255.
    Color4B toColor4B() const;
};

class DrawNode : public Node
{
public:
    struct Polygon
    {
        std::vector<Vec2> vertices; // in drawing order
        Color4F fill;
        float borderWidth = 0;
        Color4F border;
    };

    static DrawNode* create();

    // Adds a polygon filled with `fill` and outlined `borderWidth` units wide (none for 0) in `border`. Fewer
    // than three vertices, or a vertex that is not a finite number, add nothing.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    void clear() { polygons_.clear(); }
    const std::vector<Polygon>& getPolygons() const { return polygons_; }

    // The polygons as text: "(x,y) (x,y) ...", one polygon after another separated by " | ".
    std::string getDescriptionShape() const;

private:
    std::vector<Polygon> polygons_;
};

} // namespace engine
