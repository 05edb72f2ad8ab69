// The 01 screen tests' fixture: a fresh board, database and settings, a 01 game started as the player
// choice starts one, and lookups of the screen's widgets, the board's commands and the sounds.
#pragma once

#include "board/HostNatives.h"
#include "core/Context.h"
#include "core/DailogLayer.h"
#include "core/MyResources.h"
#include "core/Player.h"
#include "core/SqlUtil.h"
#include "engine/UserDefault.h"
#include "games/zero_one/GameOneControllLayer.h"
#include "games/zero_one/GameOneLogic.h"
#include "games/zero_one/GameOneScene.h"
#include "host/Host.h"
#include "layouts/01GameControlLayerLayout.h"
#include "layouts/01GameSceneLayout.h"
#include "layouts/DailogLayerLayout.h"
#include "support/GameScreenFixture.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace darts_test
{

class GameOneScreen : public GameScreenTest
{
protected:
    void SetUp() override { GameScreenTest::SetUp(); }
    void TearDown() override
    {
        GameOneLogic::removeAllData();
        GameScreenTest::TearDown();
        Context::mPlayerList.clear();
    }

    static Player player(const std::string& name, int in = 0, int out = 0, int bull = 0)
    {
        Player p;
        p.name = name;
        p.isAnonymous = name == "Guest"; // the player choice's anonymous guest
        p.inOption = in;
        p.outOption = out;
        p.bullEye = bull;
        return p;
    }

    // Starts the game as the player choice does and lets the screen enter and its (instant) transition end.
    GameOneScene* startGame(int score, const std::vector<Player>& players)
    {
        Context::setPlayerOrder(players);
        GameOneLogic::removeAllData();
        GameOneLogic::getInstance()->init(static_cast<int>(Context::mPlayerList.size()), score);
        director()->replaceScene(GameOneScene::createScene());
        frames(2);
        return screen();
    }

    static void setAutoChange(bool on) { engine::UserDefault::getInstance()->setBoolForKey("AutoChange", on); }

    // The running scene's 01 screen, or null.
    GameOneScene* screen() const { return running<GameOneScene>(); }
    template <class T>
    bool runningIs() const
    {
        return running<T>() != nullptr;
    }
    GameOneControllLayer* bar() const { return findBelow<GameOneControllLayer>(screen()); }
    // A node of the screen's layout by a path below its root "Scene".
    engine::Node* part(const std::string& path) const
    {
        return layoutPart(screen(), layouts::ZeroOneGameScene::kRoot, path);
    }
    std::string text(const std::string& path) const { return textOf(part(path), path); }
    engine::Color4B colour(const std::string& path) const { return colourOf(part(path)); }
    // Card i of the player layout.
    engine::Node* card(int i) const { return part("Panel_player/Layer_player/#" + std::to_string(i)); }
    engine::ui::Button* changeButton() const
    {
        GameOneControllLayer* b = bar();
        engine::Node* root = b ? b->getChildByName(layouts::ZeroOneGameControlLayer::kRoot) : nullptr;
        return root ? engine::ui::findNode<engine::ui::Button>(root, layouts::ZeroOneGameControlLayer::kBtnChange)
                    : nullptr;
    }
    bool changeButtonShown() const
    {
        engine::ui::Button* button = changeButton();
        return button && button->isVisible();
    }
    // A run-time child of the screen layer ("Bull", "Bust", "GameEnd", "AlertDailog").
    engine::Node* screenChild(const std::string& name) const
    {
        GameOneScene* s = screen();
        return s ? s->getChildByName(name) : nullptr;
    }
    engine::Node* panel3Child(const std::string& name) const
    {
        engine::Node* panel = part(layouts::ZeroOneGameScene::kPanel3);
        return panel ? panel->getChildByName(name) : nullptr;
    }
    // The text of a banner: its second child is the title.
    std::string bannerText(const std::string& name) const
    {
        engine::Node* banner = panel3Child(name);
        if (!banner || banner->getChildrenCount() < 2)
            return "<no " + name + ">";
        return banner->getChildren()[1]->getDescriptionText();
    }
    // The texts of the checkout route that is shown, or empty when none is.
    std::vector<std::string> route() const
    {
        std::vector<std::string> darts;
        engine::Node* hint = panel3Child(layouts::ZeroOneGameScene::kHint);
        if (!hint || !hint->isVisible())
            return darts;
        for (int k = 0; k < 3; ++k)
        {
            engine::Node* dartText = hint->getChildByTag(k);
            if (dartText && dartText->isVisible())
                darts.push_back(dartText->getDescriptionText());
        }
        return darts;
    }
    int remaining(int player) const { return Context::mPlayerList[static_cast<size_t>(player)].total_Score; }

    // Opens the option menu, picks an entry that asks first and answers OK.
    void confirmOption(const std::string& entry)
    {
        ASSERT_TRUE(tap("//btn_option"));
        step(0.2);
        ASSERT_TRUE(tap("//" + entry));
        step(0.3);
        DailogLayer* box = findBelow<DailogLayer>(bar());
        ASSERT_NE(box, nullptr) << "no confirmation box";
        ASSERT_TRUE(tap(engine::ui::findNode<engine::Node>(box->getChildByName(layouts::DailogLayer::kRoot),
                                                           layouts::DailogLayer::kButtonOk)));
    }
    // The first node of class T below `node`, depth first.
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    void boardChange() { ASSERT_TRUE(host::Host::instance().sendChangeButton()); }
    void boardError() { ASSERT_TRUE(host::Host::instance().sendBoardError()); }

    // The board's commands since the last call.
    std::vector<host::BoardCommand> newCommands()
    {
        const auto& all = host::Host::instance().boardCommands();
        std::vector<host::BoardCommand> fresh(all.begin() + static_cast<long>(all.indexAfter(seen_)), all.end());
        seen_ = all.total();
        return fresh;
    }
    // Which of the twenty numbers a steady command lights, in the given colour (r, g, b switches).
    static std::vector<int> litNumbers(const host::BoardCommand& command, int r, int g, int b)
    {
        std::vector<int> lit;
        if (command.frames.empty())
            return lit;
        for (int number = 1; number <= 20; ++number)
        {
            const host::BoardLight& light = command.frames[0].lights[static_cast<size_t>(number - 1)];
            if (light.on && light.r == r && light.g == g && light.b == b)
                lit.push_back(number);
        }
        return lit;
    }
    static std::vector<int> allNumbers()
    {
        std::vector<int> all;
        for (int number = 1; number <= 20; ++number)
            all.push_back(number);
        return all;
    }

private:
    size_t seen_ = 0;
};

} // namespace darts_test
