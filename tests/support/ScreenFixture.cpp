// Screen tests: the running scene, taps by path and touches by point.
#include "support/ScreenFixture.h"

#include "audio/SoundEngine.h"
#include "driver/Driver.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "ui/FindNode.h"
#include "ui/Text.h"

namespace darts_test
{

using engine::EventTouch;

namespace
{
// Walks up the parent chain from `node` itself, so a node counts as below itself. A null `node`
// gives false, unless `ancestor` is null too, which no caller here passes.
bool isSelfOrBelow(const engine::Node* node, const engine::Node* ancestor)
{
    for (; node; node = node->getParent())
    {
        if (node == ancestor)
            return true;
    }
    return false;
}
} // namespace

// The base set-up comes first. The one frame at the end lets the empty scene start running, since
// show() and the path taps work on scene() without checking it for null.
void ScreenTest::SetUp()
{
    EngineTest::SetUp();
    engine::SoundEngine::getInstance()->reset();
    director()->runWithScene(engine::Scene::create());
    frames(1);
}

void ScreenTest::TearDown()
{
    engine::SoundEngine::getInstance()->reset();
    EngineTest::TearDown();
}

engine::Scene* ScreenTest::scene() const
{
    return engine::Director::getInstance()->getRunningScene();
}

// A null screen, a missing root and an unknown path all end in null, so a test can hand the result
// straight to textOf() or colourOf().
engine::Node* ScreenTest::layoutPart(engine::Node* screen, const std::string& rootName, const std::string& path)
{
    engine::Node* root = screen ? screen->getChildByName(rootName) : nullptr;
    return root ? engine::ui::lookupNode(root, path) : nullptr;
}

// `path` serves only the message: a null node looked up as "Panel/Title" reads "<missing
// Panel/Title>", which shows up in a failed comparison instead of a crash.
std::string ScreenTest::textOf(engine::Node* node, const std::string& path)
{
    return node ? node->getDescriptionText() : "<missing " + path + ">";
}

engine::Color4B ScreenTest::colourOf(engine::Node* node)
{
    // The cast of a null node is null as well, so a missing node also gives the odd colour (1, 2,
    // 3, 4).
    auto* text = dynamic_cast<engine::ui::Text*>(node);
    return text ? text->getTextColor() : engine::Color4B(1, 2, 3, 4);
}

void ScreenTest::show(engine::Node* node, int zOrder)
{
    scene()->addChild(node, zOrder);
    frames(1);
}

engine::Vec2 ScreenTest::centreOf(const engine::Node* node)
{
    const engine::Size& size = node->getContentSize();
    // The point is taken in the node's own space and then converted: a 100 by 40 node is touched
    // at its local (50, 20), wherever its parents place it.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

testing::AssertionResult ScreenTest::tap(engine::Node* node)
{
    if (!node)
        return testing::AssertionFailure() << "no node to tap";
    if (!node->isVisibleOnScreen())
        return testing::AssertionFailure() << driver::Driver::pathOf(node) << " is hidden";
    // Handlers run inside the touch calls and may remove the node. The reference keeps it alive to
    // the end, and the path is read before the touch, while the node is still in its tree.
    engine::RefPtr<engine::Node> keep(node);
    const engine::Vec2 at = centreOf(node);
    const std::string path = driver::Driver::pathOf(node);
    auto began = driver::Driver::touch(static_cast<int>(EventTouch::EventCode::BEGAN), at);
    bool reached = false;
    // Either direction counts: a child of the node may take the touch, or a parent may take it on
    // the node's behalf. Only a receiver on another branch means the node is covered.
    for (engine::Node* n : began)
        reached = reached || isSelfOrBelow(n, node) || isSelfOrBelow(node, n);
    if (!reached)
    {
        // Ends the touch that has already begun, so that the node which took it is not left
        // pressed for the next step of the test.
        driver::Driver::touch(static_cast<int>(EventTouch::EventCode::CANCELLED), at);
        if (began.empty())
            return testing::AssertionFailure() << path << " takes no touch";
        return testing::AssertionFailure() << path << " is covered by " << driver::Driver::pathOf(began.front());
    }
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::ENDED), at);
    return testing::AssertionSuccess();
}

testing::AssertionResult ScreenTest::tap(const std::string& path)
{
    std::string error;
    engine::Node* node = driver::resolvePath(scene(), path, error);
    if (!node)
        return testing::AssertionFailure() << error;
    return tap(node);
}

// A press stays open until release() or cancel() is called with the same `id`; moves between them
// need that `id` too.
void ScreenTest::press(const engine::Vec2& at, int id)
{
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::BEGAN), at, id);
}

void ScreenTest::moveTo(const engine::Vec2& at, int id)
{
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::MOVED), at, id);
}

void ScreenTest::release(const engine::Vec2& at, int id)
{
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::ENDED), at, id);
}

void ScreenTest::cancel(const engine::Vec2& at, int id)
{
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::CANCELLED), at, id);
}

std::vector<std::string> ScreenTest::sounds()
{
    std::vector<std::string> names;
    for (const auto& play : engine::SoundEngine::getInstance()->takePlays())
        names.push_back(play.path);
    return names;
}

} // namespace darts_test
