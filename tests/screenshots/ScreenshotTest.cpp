// Screenshots of the real screens drawn off-screen, as a person would see them: the main menu, the
// settings screen and a 01 game in progress. The pictures are kept in the build folder
// (build/screenshots/) for a look; the tests check their size, that they are not blank, and a few pixels
// of known widgets, and that the round title's Chinese glyphs are drawn.
#include "LaunchedApp.h"
#include "core/Context.h"
#include "engine/Director.h"
#include "games/count_up/CountUpGameLogic.h"
#include "games/count_up/CountUpGameScene.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/cricket/CricketGameScene.h"
#include "setup/SelectGameScene.h"
#include "shell/SettingScene.h"
#include "ui/Text.h"

#include <SDL.h>

#include <filesystem>
#include <set>
#include <sstream>

using namespace engine;

namespace
{
using Screenshots = darts_test::ScreenshotApp;
} // namespace

TEST_F(Screenshots, MainMenuShowsItsBackgroundWheelAndLightButton)
{
    render::OffscreenRenderer& r = shoot("main_menu");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.width(), kWidth);
    EXPECT_EQ(r.height(), kHeight);
    EXPECT_GT(coloursIn(0, 0, 1920, 1080), 20u) << "the picture is blank";
    // The layout's solid background in an empty corner.
    EXPECT_TRUE(near(at(60, 1040), 18, 28, 52));
    // The light test button's picture beside its title, and the wheel's centre button.
    EXPECT_FALSE(near(at(1500, 180), 18, 28, 52));
    EXPECT_GT(coloursIn(314, 417, 1114, 567), 3u) << "the wheel's centre button and title";
}

TEST_F(Screenshots, SettingsScreenShowsTheFullVolumeBar)
{
    Director::getInstance()->replaceScene(SettingScene::createScene());
    step(0.5);
    shoot("settings");
    // Fresh settings: the bar is full (100), its picture across the whole bar.
    SDL_Color left = at(920, 700), right = at(1480, 700);
    EXPECT_FALSE(near(left, 18, 28, 52)) << "left end of the bar";
    EXPECT_TRUE(near(right, left.r, left.g, left.b)) << "right end of the bar";
    EXPECT_TRUE(near(at(60, 60), 18, 28, 52));
}

TEST_F(Screenshots, AGameInProgressShowsItsCardsScoresAndTheChineseRoundTitle)
{
    runDriver("start 301 Anna Ben\nwait 1\nconnect on\nwait 4\ndart T20\nwait 1\n");
    shoot("game_301");
    EXPECT_GT(coloursIn(0, 0, 1920, 1080), 20u);
    std::string error;
    Node* title = driver::Driver::resolve("//Round_Title", error);
    ASSERT_NE(title, nullptr) << error;
    EXPECT_EQ(title->getDescriptionText(), "回合 1");
    Rect box = title->getWorldBoundingBox();
    size_t withGlyphs = coloursIn(box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY());
    // The same place without the text: the glyphs made the difference.
    std::string text = title->getDescriptionText();
    static_cast<ui::Text*>(title)->setString("");
    shoot("game_301_without_title");
    size_t without = coloursIn(box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY());
    EXPECT_GT(withGlyphs, without) << "no glyphs drawn for " << text;
}

// The Cricket marks board sits in the layout's board panel; its own offset was once added on top of the
// panel's, which put the "20" row above the top of the screen. The pictures are for a look at every board
// size; the "20" header must be drawn on screen.
TEST_F(Screenshots, TheCricketBoardShowsItsTopRowForTwoToFourPlayers)
{
    for (int players = 2; players <= 4; ++players)
    {
        SCOPED_TRACE(players);
        std::vector<Player> list(static_cast<size_t>(players));
        for (int i = 0; i < players; ++i)
            list[static_cast<size_t>(i)].name = "P" + std::to_string(i + 1);
        Context::setPlayerOrder(list);
        CricketGameLogic::removeAllData();
        CricketGameLogic::getInstance()->init(CRICKET_STANDARD, players);
        Director::getInstance()->replaceScene(CricketGameScene::createScene());
        step(3.0); // past the start banners
        shoot("cricket_" + std::to_string(players) + "_players");
        std::string error;
        Node* top = driver::Driver::resolve("//Text_20", error);
        ASSERT_NE(top, nullptr) << error;
        const Rect box = top->getWorldBoundingBox();
        ASSERT_LE(box.getMaxY(), 1080.0f);
        EXPECT_GT(coloursIn(box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY()), 2u) << "no glyphs of 20";
    }
    CricketGameLogic::removeAllData();
    Context::mPlayerList.clear();
}

// The count-up titles beside the round counter. COUNT UP, which sets no title picture, showed an empty
// place there: each game's title box shows its words (its layout's own for COUNT UP).
TEST_F(Screenshots, TheCountUpGamesShowTheirTitles)
{
    const std::pair<CountUpType, const char*> games[] = {
        {COUNT_UP, "count_up"}, {CRICKET_COUNT_UP, "cricket_count_up"}, {HALF_IT, "half_it"}};
    for (const auto& [type, name] : games)
    {
        SCOPED_TRACE(name);
        std::vector<Player> list(2);
        list[0].name = "P1";
        list[1].name = "P2";
        Context::setPlayerOrder(list);
        CountUpGameLogic::removeAllData();
        CountUpGameLogic::getInstance()->init(2, type);
        Director::getInstance()->replaceScene(CountUpGameScene::createScene());
        step(3.0);
        shoot(name);
        EXPECT_GT(coloursIn(0, 0, 1920, 1080), 20u);
        std::string error;
        Node* title = driver::Driver::resolve("//game_title", error);
        ASSERT_NE(title, nullptr) << error;
        const Rect box = title->getWorldBoundingBox();
        EXPECT_GT(darts_test::pixelsNear(*renderer, box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY(), 255,
                                         255, 255),
                  20u)
            << "no words in the title";
    }
    CountUpGameLogic::removeAllData();
    Context::mPlayerList.clear();
}

TEST_F(Screenshots, ABeyondTopTurnShowsItsOverlayAndALostLifeEmptiesTheLivesBarFromTheRight)
{
    runDriver("start \"BEYOND TOP\" Anna Ben\nwait 3\ndart T10\nwait 0.3\ndart S5\nwait 0.3\ndart S1\nwait 0.5\n");
    shoot("beyond_top_clear");
    EXPECT_GT(coloursIn(0, 0, 1920, 1080), 20u);
    runDriver("change\nwait 2.5\ndart S1\nwait 0.3\nchange\nwait 2.5\n");
    shoot("beyond_top_lives");
    std::string error;
    Node* bar = driver::Driver::resolve("//Layer_player/#1/StarView/StarBar", error);
    ASSERT_NE(bar, nullptr) << error;
    const Rect box = bar->getWorldBoundingBox();
    const float y = box.getMidY();
    // Five of six lives: the lit stars up to five sixths of the bar, the unlit ones after.
    const SDL_Color lit = at(box.getMinX() + box.size.width * 0.4f, y);
    const SDL_Color unlit = at(box.getMinX() + box.size.width * 0.95f, y);
    EXPECT_FALSE(near(lit, unlit.r, unlit.g, unlit.b)) << "the bar is not drawn by its percentage";
}

// Guards the long mode names wider than their wheel buttons: on the cricket and the practice wheels every title
// stays on its button (shoot() checks every text of the screen).
TEST_F(Screenshots, TheGameMenuWheelsKeepTheLongModeNamesOnTheirButtons)
{
    for (const char* group : {"CRICKET", "PRACTICE"})
    {
        SCOPED_TRACE(group);
        Director::getInstance()->replaceScene(SelectGameScene::createScene());
        step(0.5);
        auto* menu = runningLayer<SelectGameScene>();
        ASSERT_NE(menu, nullptr);
        menu->onSelectCallback(group);
        step(0.5);
        EXPECT_EQ(menu->getMenuLevel(),
                  std::string(group) == "CRICKET" ? SelectGameScene::LEVEL_CRICKET : SelectGameScene::LEVEL_PRACTICE);
        shoot(std::string("game_menu_") + (std::string(group) == "CRICKET" ? "cricket" : "practice"));
    }
}
