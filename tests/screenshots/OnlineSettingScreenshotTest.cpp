// The online profile editor drawn off-screen (build/screenshots/): the profile view, the name panel over
// it and the social-id dialog over that, each a picture a person can look at.
#include "LaunchedApp.h"
#include "engine/Director.h"
#include "layouts/OnlineSettingSceneLayout.h"
#include "online/lobby/OnlineSettingScene.h"
#include "online/social/DailogEditSNSLayer.h"
#include "render/OffscreenRenderer.h"

#include <filesystem>
#include <set>

using namespace engine;
namespace L = layouts::OnlineSettingScene;

namespace
{

class OnlineSettingScreenshots : public darts_test::LaunchedApp
{
protected:
    // Draws the running scene at half the design size, saves it and answers how many colours it shows.
    size_t shoot(const std::string& name)
    {
        if (!renderer)
            renderer = std::make_unique<render::OffscreenRenderer>(960, 540);
        renderer->renderDirector();
        std::filesystem::create_directories("screenshots");
        std::string error;
        EXPECT_TRUE(renderer->savePng("screenshots/" + name + ".png", error)) << error;
        expectReadable(name);
        std::set<uint32_t> colours;
        for (int y = 0; y < 540; y += 3)
            for (int x = 0; x < 960; x += 3)
            {
                SDL_Color c = renderer->pixel(x, y);
                colours.insert(static_cast<uint32_t>((c.r << 16) | (c.g << 8) | c.b));
            }
        return colours.size();
    }
};

TEST_F(OnlineSettingScreenshots, TheEditorItsNamePanelAndTheSocialIdDialog)
{
    Director::getInstance()->replaceScene(OnlineSettingScene::createScene());
    step(0.5);
    auto* screen = dynamic_cast<OnlineSettingScene*>(Director::getInstance()->getRunningScene()->getChildren().front());
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(shoot("online_setting"), 20u) << "the picture is blank";

    Node* panel = screen->getChildByName(L::kRoot)->getChildByName(L::kPanelEditName);
    ASSERT_NE(panel, nullptr);
    panel->setVisible(true);
    EXPECT_GT(shoot("online_setting_name"), 10u);
    panel->setVisible(false);

    Director::getInstance()->getRunningScene()->addChild(DailogEditSNSLayer::creatDailog(2, "ann.ig"));
    step(0.5);
    EXPECT_GT(shoot("online_setting_sns"), 10u);
}

} // namespace
