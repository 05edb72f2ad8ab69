// The answer dialog of an invitation that another room member sent: the invited game, who throws first and
// the inviter's card; accept and refuse each hand the opener the answer request.
#pragma once

#include "engine/Scene.h"
#include "online/client/BattleUser.h"
#include "online/client/InviteBattleAgree.h"
#include "online/client/InviteBattleInfo.h"
#include "ui/Widget.h"

#include <functional>
#include <memory>
#include <string>

class InviteUserResultDailog : public engine::Layer
{
public:
    // Takes `invitation` over (also when it returns null) and keeps its own copy of `inviter`; null when the
    // dialog cannot be built (or without an invitation or inviter).
    static InviteUserResultDailog* creatDailog(InviteBattleInfo* invitation, BattleUser* inviter);
    static InviteUserResultDailog* create();

    bool init() override;
    void onEnter() override;

    void initView();
    void regViewItem();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Reloads the picture at the picture path into the picture node after 0.5 s; nothing calls it.
    void getImage();
    void setImage(float);

    const InviteBattleInfo* getInvitation() const { return mInvitation.get(); }
    const BattleUser& getInviter() const { return mInviter; }

    // Called with a new answer that the function then owns; empty: the answer is dropped.
    std::function<void(std::unique_ptr<InviteBattleAgree>)> callback;

private:
    std::string mTag = "InviteUserResultDailog";
    std::unique_ptr<InviteBattleInfo> mInvitation;
    BattleUser mInviter{0, false};
    std::string mImagePath;
    engine::Node* mImage = nullptr;
    bool mClosing = false;
};
