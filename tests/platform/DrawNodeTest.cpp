// The draw node keeps what it is given to draw, refuses what cannot be drawn, and tells its shapes.
#include "engine/DrawNode.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

// Gives a DrawNode good and bad polygons and reads back its stored list and its text form, then
// checks how float colours become bytes.
TEST(DrawNodeTest, KeepsItsPolygonsAndRefusesThoseThatCannotBeDrawn)
{
    RefPtr<DrawNode> shape(DrawNode::create());
    const Vec2 triangle[] = {{0, 0}, {10.5f, 0}, {0, 7}};
    shape->drawPolygon(triangle, 3, Color4F{1, 0.5f, 0, 0.85f}, 1, Color4F{1, 0.5f, 0, 0.85f});
    ASSERT_EQ(shape->getPolygons().size(), 1u);
    EXPECT_EQ(shape->getPolygons()[0].vertices.size(), 3u);
    EXPECT_EQ(shape->getDescriptionShape(), "(0,0) (10.5,0) (0,7)");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN corner, too few points and a null array are each dropped whole, so the count stays at
    // 1.
    const Vec2 broken[] = {{0, 0}, {nan, 1}, {2, 2}};
    shape->drawPolygon(broken, 3, Color4F{}, 0, Color4F{});
    shape->drawPolygon(triangle, 2, Color4F{}, 0, Color4F{});
    shape->drawPolygon(nullptr, 3, Color4F{}, 0, Color4F{});
    EXPECT_EQ(shape->getPolygons().size(), 1u);

    // A negative border is no ground for refusal: the polygon is kept with width 0.
    shape->drawPolygon(triangle, 3, Color4F{}, -2, Color4F{});
    EXPECT_EQ(shape->getPolygons().back().borderWidth, 0);
    EXPECT_EQ(shape->getDescriptionShape(), "(0,0) (10.5,0) (0,7) | (0,0) (10.5,0) (0,7)");
    shape->clear();
    EXPECT_TRUE(shape->getPolygons().empty());
}

TEST(DrawNodeTest, ColoursRoundToBytes)
{
    // Halves round up: 0.5 * 255 = 127.5 gives 128. Values outside 0 to 1 are clamped before
    // scaling.
    EXPECT_EQ((Color4F{1, 0.5f, 0, 0.85f}.toColor4B()), Color4B(255, 128, 0, 217));
    EXPECT_EQ((Color4F{-1, 2, 0.2f, 0}.toColor4B()), Color4B(0, 255, 51, 0));
}
