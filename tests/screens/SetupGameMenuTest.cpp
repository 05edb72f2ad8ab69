// The game-type menu: the group lists on the wheel, the screens each key opens, back, and the lists and
// title kept across a pushed screen.
#include "SetupTestFixture.h"
#include "core/Language.h"
#include "games/party/SelectBoxingPlayerScene.h"
#include "games/party/SelectRPGPlayerScene.h"
#include "setup/MatchModeGameScene.h"
#include "setup/SelectGameScene.h"
#include "setup/SelectPlayerScene.h"
#include "shell/MainScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{

// Checks the game-type menu as a small state machine: a level, a title and a wheel whose centre
// button opens the key it shows. SetUp runs the menu and empties the sound record, then the tests
// either tap nodes or hand a key straight to onSelectCallback(), which reaches keys that are not
// in the centre. A group key changes the list within the same scene, while a game key pushes
// another one. Tests that reach a new scene call settle() before looking at it.
class GameMenu : public setup_test::SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        run(SelectGameScene::createScene());
        menu = running<SelectGameScene>();
        ASSERT_NE(menu, nullptr);
        sounds();
    }
    std::string title() { return textAt("Scene/Panel/Text_select"); }
    std::string centreTitle() { return textAt("//ButtonMid"); }
    // Expected texts come from the language table by key, so the tests hold whatever wording the
    // table has.
    static std::string text(const char* key) { return Language::getStringByKey(key); }

    SelectGameScene* menu = nullptr;
};

TEST_F(GameMenu, TheWheelStartsOnTheMainListAndATapOnTheCentreOpensItsGroup)
{
    EXPECT_EQ(title(), text("SELECT GAME"));
    EXPECT_EQ(centreTitle(), text("01 GAME"));
    // A tap on the centre acts on the key shown there, here the 01 GAME group.
    ASSERT_TRUE(tap("//ButtonMid"));
    EXPECT_EQ(menu->getMenuLevel(), SelectGameScene::LEVEL_ZERO_ONE);
    EXPECT_EQ(title(), text("01 GAME"));
    EXPECT_EQ(centreTitle(), text("301"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
}

TEST_F(GameMenu, EachGroupShowsItsListWithItsSecondKeyInTheCentre)
{
    const struct
    {
        const char* group;
        int level;
        const char* centre;
    } cases[] = {
        {"01 GAME", SelectGameScene::LEVEL_ZERO_ONE, "301"},
        {"CRICKET", SelectGameScene::LEVEL_CRICKET, "STANDARD CRICKET"},
        {"PRACTICE", SelectGameScene::LEVEL_PRACTICE, "COUNT UP"},
        {"PARTY GAME", SelectGameScene::LEVEL_PARTY, "BOXING"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.group);
        // Called with the key directly, so no group has to be scrolled into the centre first.
        menu->onSelectCallback(c.group);
        EXPECT_EQ(menu->getMenuLevel(), c.level);
        EXPECT_EQ(title(), text(c.group));
        EXPECT_EQ(centreTitle(), text(c.centre));
        ASSERT_TRUE(tap("Scene/Button_back"));
        EXPECT_EQ(menu->getMenuLevel(), SelectGameScene::LEVEL_MAIN);
        EXPECT_EQ(title(), text("SELECT GAME"));
        // The record is read once per group and so shows the order as well: the click on opening,
        // then the back sound.
        EXPECT_EQ(sounds(), (std::vector<std::string>{"audio/btn.mp3", "audio/back_listdemo.mp3"}));
    }
}

TEST_F(GameMenu, EveryGameKeyPushesItsScreenAndPoppingItReturnsToTheSameList)
{
    const struct
    {
        const char* group;
        const char* key;
        // Compared with the type name of the scene's first child, which is the screen itself.
        const char* screen;
    } cases[] = {
        {"01 GAME", "1501", "SelectPlayerScene"},
        {"CRICKET", "CUT THROAT", "SelectPlayerScene"},
        {"PRACTICE", "CRICKET COUNT UP", "SelectPlayerScene"},
        {"PARTY GAME", "BEYOND TOP", "SelectPlayerScene"},
        {"PARTY GAME", "RPG", "SelectRPGPlayerScene"},
        {"PARTY GAME", "BOXING", "SelectBoxingPlayerScene"},
        {nullptr, "MATCH MODE", "MatchModeGameScene"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        // A null group marks a key that stands on the main list and needs no group opened before
        // it.
        if (c.group)
            menu->onSelectCallback(c.group);
        const int level = menu->getMenuLevel();
        // Drops the click of the group just opened, so what follows belongs to the game key.
        sounds();
        menu->onSelectCallback(c.key);
        // From the main list the click comes before the decision sound; inside a group the
        // decision sound comes alone.
        const std::vector<std::string> expected =
            c.group ? std::vector<std::string>{"audio/decision4demo.mp3"}
                    : std::vector<std::string>{"audio/btn.mp3", "audio/decision4demo.mp3"};
        EXPECT_EQ(sounds(), expected);
        settle();
        EXPECT_EQ(director()->getSceneCount(), 2u);
        Scene* current = director()->getRunningScene();
        ASSERT_FALSE(current->getChildren().empty());
        EXPECT_EQ(current->getChildren().front()->getTypeName(), c.screen);
        // The player choice has its back button at a fixed path; on the other screens it is
        // searched for in the whole tree.
        EXPECT_TRUE(running<SelectPlayerScene>() ? tap("Scene/Button_back") : tap("//Button_back"));
        settle();
        // The same object as before the push: the menu was kept beneath, not built again, which is
        // why its level and title survive.
        ASSERT_EQ(running<SelectGameScene>(), menu);
        EXPECT_EQ(menu->getMenuLevel(), level);
        EXPECT_EQ(title(), text(c.group ? c.group : "SELECT GAME"));
        if (c.group)
        {
            // Back to the main list, where the next case expects to find its group key.
            ASSERT_TRUE(tap("Scene/Button_back"));
        }
    }
}

TEST_F(GameMenu, ThePlayerChoiceGetsTheKeyAsItsModeName)
{
    menu->onSelectCallback("PARTY GAME");
    menu->onSelectCallback("BEYOND TOP");
    settle();
    auto* players = running<SelectPlayerScene>();
    ASSERT_NE(players, nullptr);
    // The key itself is handed over, not the translated text that the button shows.
    EXPECT_EQ(players->getModeName(), "BEYOND TOP");
}

TEST_F(GameMenu, AGroupKeepsItsScrolledOrderWhenTheUserComesBackToIt)
{
    menu->onSelectCallback("01 GAME");
    ASSERT_EQ(centreTitle(), text("301"));
    // One step up: the list turns by one key.
    Node* mid = find("//ButtonMid");
    const Vec2 from = centreOf(mid);
    press(from);
    // Seventeen moves of 10 units make a gradual drag of 170, and the release is at the last
    // point, so the finger does not jump.
    for (int dy = 10; dy <= 170; dy += 10)
        moveTo(Vec2(from.x, from.y + static_cast<float>(dy)));
    release(Vec2(from.x, from.y + 170));
    step(0.5);
    const std::string turned = centreTitle();
    // Checks that the list turned, without fixing which key came to the centre; the exact text is
    // compared with itself later.
    EXPECT_NE(turned, text("301"));

    ASSERT_TRUE(tap("Scene/Button_back"));
    // The main list has its own order, which the turn inside the group left alone.
    EXPECT_EQ(centreTitle(), text("01 GAME"));
    menu->onSelectCallback("01 GAME");
    EXPECT_EQ(centreTitle(), turned);
}

TEST_F(GameMenu, BackOnTheMainListGoesToTheMainMenu)
{
    ASSERT_TRUE(tap("Scene/Button_back"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/back_listdemo.mp3"});
    settle();
    EXPECT_NE(running<MainScene>(), nullptr);
    // One scene is left, so the main menu takes the place of this one instead of lying on top of
    // it.
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(GameMenu, AKeyNoRowNamesOnlyClicks)
{
    menu->onSelectCallback("NOT A GROUP");
    EXPECT_EQ(menu->getMenuLevel(), SelectGameScene::LEVEL_MAIN);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    menu->onSelectCallback("PARTY GAME");
    sounds();
    // The key exists, but in another group: inside PARTY GAME it neither sounds nor opens a
    // screen, unlike the unknown key on the main list, which clicks.
    menu->onSelectCallback("1501");
    settle();
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_TRUE(sounds().empty());
}

} // namespace
