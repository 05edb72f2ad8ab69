// The BOXING role choice: six boxer cards on which the users put two to four players (the owner, stored
// guests with a user id, or the anonymous guest), in the throwing order of their assignment; start opens
// the BOXING screen, back returns to the game menu.
#pragma once

#include "core/Player.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/party/BoxingRole.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

#include <array>
#include <string>
#include <vector>

class SelectBoxingPlayerScene : public engine::Layer
{
public:
    // Discards the BOXING rules object first, so that the choice starts with an empty role list. The
    // caller pushes the scene; its back button pops it.
    static engine::Scene* createScene();
    static SelectBoxingPlayerScene* create();

    SelectBoxingPlayerScene() = default;
    ~SelectBoxingPlayerScene() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;

    // The candidates the next name list offers.
    void initObject();
    void showPlayerNamelist(BoxingRoleType role, const engine::Vec2& position);
    void clickItemCallback(int index);
    void delectListView(float dt);
    void showRoleCard(int userId, const std::string& name);
    void resetRoleCard(BoxingRoleType role);
    void roleCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void clickBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showButtonAnimation(float dt);

    const std::vector<Player>& candidates() const { return mCandidateList; }

private:
    engine::Node* card(int role) const;
    void updateStartButton();

    const char* const mClassTag = "SelectBoxingPlayerScene";
    std::array<bool, 6> mCardSelected{};
    bool mIsListShow = false;
    int mNowRole = 0;
    engine::ui::ScrollView* mScrollView = nullptr;
    std::vector<Player> mCandidateList;
    engine::ui::Button* mBackBtn = nullptr;
    engine::RefPtr<engine::Sprite> mBackEffect;
};
