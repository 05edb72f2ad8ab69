// The invitation dialog: the chosen room member's card, the game type of the room's mode and who throws
// first; start hands the opener an invitation request, cancel closes without one.
#pragma once

#include "engine/Scene.h"
#include "online/client/BattleUser.h"
#include "online/client/InviteBattleProtocol.h"
#include "ui/Widget.h"

#include <functional>
#include <memory>
#include <string>

class InviteUserDailog : public engine::Layer
{
public:
    // Keeps its own copy of `member`; null when the dialog cannot be built (or without a member).
    static InviteUserDailog* creatDailog(int gameMode, BattleUser* member);
    static InviteUserDailog* create();

    bool init() override;
    void onEnter() override;

    void setGameMode(int gameMode) { mGameMode = gameMode; }
    void initView();
    void regViewItem();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void CheckBoxCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Reloads the picture at the picture path into the picture node after 0.5 s; nothing calls it.
    void getImage();
    void setImage(float);

    int getGameMode() const { return mGameMode; }
    int getGameType() const { return mGameType; }
    bool isRandom() const { return mRandom; }
    const BattleUser& getMember() const { return mMember; }

    // Called with a new invitation that the function then owns; empty: the invitation is dropped.
    std::function<void(std::unique_ptr<InviteBattleProtocol>)> callback;

private:
    void close();

    BattleUser mMember{0, false};
    std::string mTag = "InviteUserDailog";
    int mGameMode = 0;
    int mGameType = 0;
    bool mRandom = false;
    std::string mImagePath;
    engine::Node* mImage = nullptr;
    bool mClosing = false;
};
