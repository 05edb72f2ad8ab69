// A picture of the online menu as a person would see it (build/screenshots/online_menu.png): the wheel of
// the three modes with the centre's title in its own colour, the neighbours' in white.
#include "LaunchedApp.h"
#include "engine/Director.h"
#include "online/lobby/OnlineMenuScene.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace engine;

namespace
{
constexpr int kWidth = 960, kHeight = 540; // half the design size

using darts_test::pixelsNear;

class OnlineMenuPicture : public darts_test::LaunchedApp
{
};

TEST_F(OnlineMenuPicture, TheWheelShowsTheCentreTitleInItsColourAndTheOthersInWhite)
{
    Director::getInstance()->replaceScene(OnlineMenuScene::createScene());
    step(0.5);
    render::OffscreenRenderer r(kWidth, kHeight);
    ASSERT_TRUE(r.ok());
    r.renderDirector();
    std::filesystem::create_directories("screenshots");
    std::string error;
    EXPECT_TRUE(r.savePng("screenshots/online_menu.png", error)) << error;
    expectReadable("online_menu");
    // The wheel's root stands centred at (714, 567): the centre button at y 492, the upper one at 657.
    EXPECT_GT(pixelsNear(r, 314, 417, 1114, 567, 1, 245, 254), 50u) << "the centre's title";
    EXPECT_EQ(pixelsNear(r, 364, 612, 1064, 702, 1, 245, 254), 0u);
    EXPECT_GT(pixelsNear(r, 364, 612, 1064, 702, 255, 255, 255), 50u) << "the upper button's white title";
}
} // namespace
