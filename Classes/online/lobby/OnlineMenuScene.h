// The online menu: a wheel of the three online game modes, whose tapped centre opens that mode's waiting
// room, with buttons back to the main menu and to the online profile editor.
#pragma once

#include "core/MenuCallback.h"
#include "engine/Scene.h"
#include "online/client/ScutCallBack.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class OnlineMenuScene : public engine::Layer, public ScutCallBack, public MenuCallback
{
public:
    static engine::Scene* createScene();
    static OnlineMenuScene* create();

    OnlineMenuScene();
    bool init() override;
    void onEnter() override;

    // The wheel's tapped centre title: opens the waiting room of its mode.
    void onSelectCallback(std::string title) override;
    void scutCallback(int actionId, std::string json) override;
    // The screen's button handler: acts by the button's tag when a touch ends.
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // No caller.
    void idle();

    // The online game mode of the last selection (0 until one).
    int getGameMode() const { return mGameMode; }

private:
    // The wheel rotates this very list in place; the scene outlives the wheel, its child.
    std::vector<std::string> mEntryList;
    engine::ui::Button* backButton = nullptr;
    int mGameMode = 0;

    engine::Node* mRoot = nullptr;
    // The wheel of the latest entry, retained so that a later entry can replace it.
    engine::RefPtr<engine::Node> mWheel;
};
