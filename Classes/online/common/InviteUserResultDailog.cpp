/*
 * Shows a received invitation and turns the press of either button into one answer request.
 * creatDailog stores the invitation and the inviter and loads the layout, while the texts, the
 * card and the button listeners are set up in onEnter, through regViewItem. BtnCallback copies the
 * invitation's fields into the answer, takes the dialog off its parent and then hands the answer
 * to callback, so callback has to be set before the user can press.
 */
#include "online/common/InviteUserResultDailog.h"

#include "core/DialogLook.h"
#include "engine/Log.h"
#include "layouts/InviteBattleLayout.h"
#include "online/common/MemberCard.h"
#include "ui/FindNode.h"

#include <array>

using namespace engine;
namespace L = layouts::InviteBattle;

namespace
{

// The invited game as the dialog names it; null where the layout's text stays.
const char* gameTypeText(int gameMode, int gameType)
{
    // The mode is tested first because a type number has no meaning alone: type 1 is "701" outside
    // modes 1 and 2 but has no text in mode 2, and mode 1 is Cricket whatever the type.
    if (gameMode == 1)
        return "Cricket";
    if (gameMode == 2)
        return gameType == 2 ? "Count Up" : gameType == 3 ? "Cricket Count Up" : gameType == 4 ? "Half it" : nullptr;
    return gameType == 0 ? "501" : gameType == 1 ? "701" : nullptr;
}

} // namespace

InviteUserResultDailog* InviteUserResultDailog::create()
{
    return createRef<InviteUserResultDailog>();
}

InviteUserResultDailog* InviteUserResultDailog::creatDailog(InviteBattleInfo* invitation, BattleUser* inviter)
{
    // Ownership is taken before the checks, so the early returns free the invitation too; the
    // caller must not use or delete it after this call.
    std::unique_ptr<InviteBattleInfo> taken(invitation);
    if (!taken || !inviter)
        return nullptr;
    InviteUserResultDailog* dialog = create();
    if (!dialog)
        return nullptr;
    dialog->mInvitation = std::move(taken);
    dialog->mInviter = *inviter;
    dialog->initView();
    return dialog;
}

bool InviteUserResultDailog::init()
{
    if (!Layer::init())
        return false;
    log("< %s > init", mTag.c_str());
    return true;
}

void InviteUserResultDailog::initView()
{
    dialog_look::addLayout(this, L::kFileResult, L::kDailog);
}

void InviteUserResultDailog::onEnter()
{
    Layer::onEnter();
    regViewItem();
    dialog_look::popIn(getChildByName(L::kRoot), L::kDailog);
}

void InviteUserResultDailog::regViewItem()
{
    // A dialog made by create() alone has no invitation: it gets no texts and no listeners, so its
    // buttons do nothing.
    Node* root = getChildByName(L::kRoot);
    if (!root || !mInvitation)
        return;
    if (const char* game = gameTypeText(mInvitation->getGameMode(), mInvitation->getGameType()))
        dialog_look::setText(root, L::kTextGameType, game);
    // Without the draw the inviter throws first, so the invited user throws last.
    dialog_look::setText(root, L::kTextFirst, mInvitation->isRandom() ? "RANDOM FIRST ATTACK" : "LAST ATTACK");
    MemberCard::fill(ui::findNode<Node>(root, L::kPanelInfo), ui::findNode<Node>(root, L::kImageDef), mInviter);
    const std::array<const char*, 2> buttons{L::kButtonStart, L::kButtonCancel};
    dialog_look::listen(root, buttons,
                        [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); });
}

void InviteUserResultDailog::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    // mClosing lets a single press through, so a touch that ends on the other button while the
    // dialog is going cannot produce a second answer.
    if (type != ui::Widget::TouchEventType::ENDED || mClosing || !mInvitation)
        return;
    auto* node = dynamic_cast<Node*>(sender);
    if (!node)
        return;
    auto answer = std::make_unique<InviteBattleAgree>();
    answer->setUserID(mInvitation->getUserId());
    answer->setGameMode(mInvitation->getGameMode());
    answer->setGameType(mInvitation->getGameType());
    answer->setRandom(mInvitation->isRandom());
    answer->setMasterFirst(mInvitation->isMasterFirst());
    log("<%s> BtnCallback", mTag.c_str());
    // Both buttons share this handler: the start button's tag means accepted, and any other tag
    // counts as a refusal.
    answer->setAgree(node->getTag() == L::kTagStart);
    mClosing = true;
    // The parent may hold the last reference, so this one keeps the dialog, and with it the
    // callback member, alive until the callback has returned.
    RefPtr<InviteUserResultDailog> keep(this);
    removeFromParent();
    if (callback)
        callback(std::move(answer));
}

void InviteUserResultDailog::getImage()
{
    scheduleOnce([this](float dt) { setImage(dt); }, 0.5f, "InviteUserResultDailog.setImage");
}

void InviteUserResultDailog::setImage(float)
{
    log("< %s > setImage: %s", mTag.c_str(), mImagePath.c_str());
    MemberCard::reloadPicture(mImage, mImagePath);
}
