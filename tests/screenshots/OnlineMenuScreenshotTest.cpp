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

// Pixels of the design rectangle (x0, y0)-(x1, y1), y up, close to the colour (r, g, b).
size_t pixelsNear(const render::OffscreenRenderer& r, float x0, float y0, float x1, float y1, int red, int green,
                  int blue)
{
    size_t n = 0;
    for (float y = y0; y < y1; y += 2)
        for (float x = x0; x < x1; x += 2)
        {
            SDL_Color c = r.pixel(static_cast<int>(x / 2), static_cast<int>(kHeight - 1 - y / 2));
            n += std::abs(c.r - red) <= 12 && std::abs(c.g - green) <= 12 && std::abs(c.b - blue) <= 12;
        }
    return n;
}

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
    // The wheel's root stands centred at (714, 567): the centre button at y 492, the upper one at 657.
    EXPECT_GT(pixelsNear(r, 314, 417, 1114, 567, 1, 245, 254), 50u) << "the centre's title";
    EXPECT_EQ(pixelsNear(r, 364, 612, 1064, 702, 1, 245, 254), 0u);
    EXPECT_GT(pixelsNear(r, 364, 612, 1064, 702, 255, 255, 255), 50u) << "the upper button's white title";
}
} // namespace
