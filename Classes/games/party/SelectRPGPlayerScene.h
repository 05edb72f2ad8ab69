// The RPG hero choice: four hero cards on which the users put players (the owner, the anonymous guest and
// the stored guests that carry a user id), the level dialog, and the start of the game. Every assignment
// goes straight into the RPG rules object's hero list, whose order is the throwing order.
#pragma once

#include "core/Player.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/party/RoleType.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

#include <array>
#include <string>
#include <vector>

class SelectRPGPlayerScene : public engine::Layer
{
public:
    // Discards the RPG rules object first, so that the choice starts with no hero at level Beginner. The
    // caller pushes the scene; its back button pops it.
    static engine::Scene* createScene();
    // Null when the screen cannot be built.
    static SelectRPGPlayerScene* create();

    ~SelectRPGPlayerScene() override = default;
    void onEnter() override;
    void onExit() override;
    bool init() override;

    // Rebuilds the candidates: the owner, the stored guests with a user id, the anonymous guest, less those
    // already on a card.
    void initObject();
    // Opens the name list of the card of that hero below `position` (the card's place).
    void showPlayerNamelist(RoleType role, const engine::Vec2& position);
    // Takes the candidate at `index` of the open list.
    void clickItemCallback(int index);
    void delectListView(float dt);
    // Puts the candidate on the card whose list was opened last.
    void showRoleCard(int userId, std::string name);
    void resetRoleCard(RoleType role);
    void roleCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void clickBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showButtonAnimation(float dt);

    const std::vector<Player>& candidates() const { return mCandidateList; }
    bool isListShown() const { return mIsListShow; }

private:
    engine::Node* card(RoleType role) const;
    // Start is offered from the first hero on.
    void updateStartButton();

    const char* const mClassTag = "SelectRPGPlayerScene";
    // Per card: assigned, or its name list is open.
    std::array<bool, 4> mCardSelected{};
    bool mIsListShow = false;
    RoleType mNowRole = ROLE_7;
    engine::ui::ScrollView* mScrollView = nullptr;
    std::vector<Player> mCandidateList;
    engine::ui::Button* mBackBtn = nullptr;
    engine::RefPtr<engine::Sprite> mBackEffect;
};
