// Every layout the project wrote, shown alone, and every screen state the screenshot tests reach (their
// shoot() checks it too): no shown text overlaps a widget it was not placed on, none runs out of its box.
#include "LaunchedApp.h"
#include "Overlaps.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <filesystem>

using namespace engine;

namespace
{
Node* named(Node* node, const std::string& name)
{
    if (node->getName() == name)
        return node;
    for (Node* child : node->getChildren())
        if (Node* found = named(child, name))
            return found;
    return nullptr;
}

class ReadableLayouts : public darts_test::EngineTest
{
};
} // namespace

TEST_F(ReadableLayouts, NoTextOfALayoutOverlapsAWidgetItWasNotPlacedOn)
{
    const std::filesystem::path dir = std::filesystem::path(DARTS_RESOURCES) / "layouts";
    size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        if (entry.path().extension() != ".json" || entry.path().filename() == "layout.schema.json")
            continue;
        std::string name = entry.path().stem().string() + ".csb";
        auto* scene = Scene::create();
        Node* root = ui::LayoutLoader::load(name);
        ASSERT_NE(root, nullptr) << name;
        scene->addChild(root);
        Director::getInstance()->replaceScene(scene);
        step(0.1);
        darts_test::OverlapCheck check(darts_test::kIntendedOverlays);
        for (const std::string& fault : check.faults(scene, Rect(0, 0, 1920, 1080)))
            ADD_FAILURE() << name << ": " << fault;
        ++checked;
    }
    EXPECT_GT(checked, 50u);
}

// Guards the change button over the third dart: in every game screen with a dart column, the control bar's
// change button, in the place it flies to, leaves the three darts readable.
TEST_F(ReadableLayouts, TheChangeButtonLeavesTheDartsReadable)
{
    for (const char* layout :
         {"01GameScene.csb", "Online01GameScene.csb", "OnlineCountUpGameScene.csb", "OnlineCricketGameScene.csb"})
    {
        SCOPED_TRACE(layout);
        auto* scene = Scene::create();
        Node* root = ui::LayoutLoader::load(layout);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        for (const char* dart : {"First_dart", "second_dart", "third_dart"})
        {
            auto* text = dynamic_cast<ui::Text*>(named(root, dart));
            ASSERT_NE(text, nullptr) << dart;
            text->setString("T-20");
        }
        Node* bar = ui::LayoutLoader::load("01GameControlLayer.csb");
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
        auto* change = ui::findNode<ui::Button>(bar, "btn_change");
        ASSERT_NE(change, nullptr);
        change->setVisible(true);
        Director::getInstance()->replaceScene(scene);
        step(0.1);
        darts_test::OverlapCheck check(darts_test::kIntendedOverlays);
        for (const std::string& fault : check.faults(scene, Rect(0, 0, 1920, 1080)))
            if (fault.find("_dart") != std::string::npos)
                ADD_FAILURE() << fault;
    }
}
