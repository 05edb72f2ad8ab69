// The game-type menu: one wheel that shows the main list of game groups or one group's games, and leads to
// the player choice, the role choices and the match screen.
#pragma once

#include "core/MenuBtnLayer.h"
#include "core/MenuCallback.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class SelectGameScene : public engine::Layer, public MenuCallback
{
public:
    static engine::Scene* createScene();
    static SelectGameScene* create();

    SelectGameScene();
    bool init() override;
    void onEnter() override;

    void onSelectCallback(std::string key) override;
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showButtonAnimation(float dt);
    void btnBackAnimationEnd();
    // Ends the program; no button is bound to it.
    void menuCloseCallback(engine::Ref* sender);

    // Which list the wheel shows (menuLevel).
    enum MenuLevel
    {
        LEVEL_MAIN = 0,
        LEVEL_ZERO_ONE = 1,
        LEVEL_CRICKET = 2,
        LEVEL_PRACTICE = 3,
        LEVEL_PARTY = 4,
    };
    int getMenuLevel() const { return menuLevel; }

private:
    void setTitle(const std::string& key);
    void showList(int level, const std::string& titleKey, std::vector<std::string>& list);
    // Pushes the next screen behind a fade, then plays the decision sound.
    void pushNext(engine::Scene* scene);

    MenuBtnLayer* mMenu = nullptr;
    engine::ui::Button* mBackBtn = nullptr;
    engine::Sprite* mBtnAnimationSprite = nullptr;
    // The wheel turns these very lists, so each keeps its order for the life of the screen.
    std::vector<std::string> mainList;
    std::vector<std::string> zeroOneList;
    std::vector<std::string> practiceList;
    std::vector<std::string> partyList;
    std::vector<std::string> cricketList;
    int menuLevel = LEVEL_MAIN;
};
