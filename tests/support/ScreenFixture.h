// Screen tests: a running scene to put a screen in, taps by path and touches by point, as a finger would.
#pragma once

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Types.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace darts_test
{

class ScreenTest : public EngineTest
{
public:
    // The centre of the node in the scene's space.
    static engine::Vec2 centreOf(const engine::Node* node);

protected:
    // Runs an empty scene and forgets the sounds of earlier tests.
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const;
    // The running scene's first child of that class (the screen a scene holds), or null.
    template <class T>
    T* running() const
    {
        engine::Scene* s = scene();
        if (!s)
            return nullptr;
        for (engine::Node* child : s->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }
    // The first node of that class below `node`, depth first, or null.
    template <class T>
    static T* findBelow(engine::Node* node)
    {
        if (!node)
            return nullptr;
        for (engine::Node* child : node->getChildren())
        {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
            if (T* deeper = findBelow<T>(child))
                return deeper;
        }
        return nullptr;
    }
    // The node at `path` (names joined by '/', "#N" for the child with tag N) below the layout root
    // `rootName` of `screen`, or null.
    static engine::Node* layoutPart(engine::Node* screen, const std::string& rootName, const std::string& path);
    // The text `node` shows, or "<missing PATH>" without a node.
    static std::string textOf(engine::Node* node, const std::string& path);
    // The colour of the text `node`, or (1, 2, 3, 4) when it is no text.
    static engine::Color4B colourOf(engine::Node* node);

    // Adds `node` to the running scene and runs one frame, so that it has entered.
    void show(engine::Node* node, int zOrder = 0);

    // A touch that begins and ends at the centre of the node, as the driver's `tap` does; fails unless the
    // touch reached that node (or a node inside it).
    testing::AssertionResult tap(engine::Node* node);
    // The same for a node found by a driver path from the running scene ("//Button_ok", "Layer/#1").
    testing::AssertionResult tap(const std::string& path);

    // One phase of a finger's touch at a design point; `id` tells fingers apart.
    void press(const engine::Vec2& at, int id = 1);
    void moveTo(const engine::Vec2& at, int id = 1);
    void release(const engine::Vec2& at, int id = 1);
    void cancel(const engine::Vec2& at, int id = 1);

    // The sound effects played since the last call (or since SetUp), by the names the code gave.
    std::vector<std::string> sounds();
};

} // namespace darts_test
