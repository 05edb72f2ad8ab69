/*
 * Shows the dialog that invites one member to a battle and turns the choices made in it into a
 * request. creatDailog() stores the mode and a copy of the member before initView() picks the
 * layout, and onEnter() connects the buttons and fills the member's card. Touches change mGameType
 * and mRandom, which the start button reads when it builds the request for callback. Start and
 * cancel both end in close(), after which the touch handlers ignore further input.
 */
#include "online/common/InviteUserDailog.h"

#include "core/DialogLook.h"
#include "engine/Log.h"
#include "layouts/InviteBattleLayout.h"
#include "online/common/MemberCard.h"
#include "ui/FindNode.h"

#include <array>
#include <memory>

using namespace engine;
namespace L = layouts::InviteBattle;

namespace
{

// The game types of a mode: its layout, the type at creation and the buttons that choose among them.
struct ModeLook
{
    const char* file;
    int defaultType;
    std::vector<std::pair<const char*, int>> types; // button path, game type
};

// Any mode other than 1 and 2 gets the 01 look. The tables are static, so the returned reference
// and the path pointers in it stay valid and are the same at each call.
const ModeLook& lookOf(int gameMode)
{
    static const ModeLook zeroOne{L::kFile01, 0, {{L::kButton501, 0}, {L::kButton701, 1}}};
    static const ModeLook cricket{L::kFileCricket, 5, {}};
    static const ModeLook practice{L::kFilePractice, 2, {{L::kButtonCu, 2}, {L::kButtonCcu, 3}, {L::kButtonHt, 4}}};
    return gameMode == 1 ? cricket : gameMode == 2 ? practice : zeroOne;
}

// A missing root, a path that finds nothing or a node that is no widget is passed over silently.
void enable(Node* root, const char* path, bool on)
{
    if (auto* widget = dynamic_cast<ui::Widget*>(root ? ui::lookupNode(root, path) : nullptr))
        widget->setEnabled(on);
}

} // namespace

InviteUserDailog* InviteUserDailog::create()
{
    return createRef<InviteUserDailog>();
}

InviteUserDailog* InviteUserDailog::creatDailog(int gameMode, BattleUser* member)
{
    log("< InviteUserDailog > setGameMode");
    if (!member)
        return nullptr;
    InviteUserDailog* dialog = create();
    if (!dialog)
        return nullptr;
    // The mode must be set before initView(), which chooses the layout and the first game type
    // from it. The member is copied, so the dialog does not need the caller's object afterwards.
    dialog->setGameMode(gameMode);
    dialog->mMember = *member;
    dialog->initView();
    return dialog;
}

bool InviteUserDailog::init()
{
    if (!Layer::init())
        return false;
    log("< %s > init", mTag.c_str());
    return true;
}

void InviteUserDailog::initView()
{
    const ModeLook& look = lookOf(mGameMode);
    mGameType = look.defaultType;
    dialog_look::addLayout(this, look.file, L::kDailog);
}

void InviteUserDailog::onEnter()
{
    Layer::onEnter();
    regViewItem();
    dialog_look::popIn(getChildByName(L::kRoot), L::kDailog);
}

void InviteUserDailog::regViewItem()
{
    log("< %s > regViewItem %d", mTag.c_str(), mGameMode);
    Node* root = getChildByName(L::kRoot);
    if (!root)
        return;
    auto onButton = [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); };
    std::vector<const char*> buttons;
    for (const auto& [path, type] : lookOf(mGameMode).types)
        buttons.push_back(path);
    buttons.push_back(L::kButtonStart);
    buttons.push_back(L::kButtonCancel);
    dialog_look::listen(root, buttons, onButton);
    const std::array<const char*, 2> pair{L::kButtonFirst, L::kButtonRandom};
    dialog_look::listen(root, pair,
                        [this](Ref* sender, ui::Widget::TouchEventType type) { CheckBoxCallBack(sender, type); });
    MemberCard::fill(ui::findNode<Node>(root, L::kPanelInfo), ui::findNode<Node>(root, L::kImageDef), mMember);
}

void InviteUserDailog::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED || mClosing)
        return;
    log("<%s> BtnCallback", mTag.c_str());
    auto* node = dynamic_cast<Node*>(sender);
    if (!node)
        return;
    const int tag = node->getTag();
    Node* root = getChildByName(L::kRoot);
    // Type buttons are recognised by being the same node as the sender, the other two by their
    // tags; this search therefore comes first and returns on a match.
    for (const auto& [path, gameType] : lookOf(mGameMode).types)
    {
        const auto* button = root ? ui::lookupNode(root, path) : nullptr;
        if (button != node)
            continue;
        mGameType = gameType;
        // The chosen button is disabled and the others enabled: after a touch on 701 only 501 can
        // be pressed. Comparing the path pointers is enough, as both come from the same static
        // table.
        for (const auto& [other, unused] : lookOf(mGameMode).types)
            enable(root, other, other != path);
        return;
    }
    if (tag == L::kTagCancel)
        close();
    else if (tag == L::kTagStart)
    {
        auto request = std::make_unique<InviteBattleProtocol>();
        request->setUserID(mMember.getUserID());
        request->setGameMode(mGameMode);
        request->setGameType(mGameType);
        request->setRandom(mRandom);
        // The dialog goes first: the function may replace the screen that holds it.
        RefPtr<InviteUserDailog> keep(this);
        // Removal may drop the last other reference to the dialog; `keep` holds it so that
        // callback can still be read and called.
        close();
        if (callback)
            callback(std::move(request));
    }
}

void InviteUserDailog::CheckBoxCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED || mClosing)
        return;
    log("<%s> BtnCallBack", mTag.c_str());
    auto* node = dynamic_cast<Node*>(sender);
    if (!node || (node->getTag() != L::kTagFirst && node->getTag() != L::kTagRandom))
        return;
    // The two buttons exclude each other: the one that was touched is disabled and the other can
    // be pressed.
    mRandom = node->getTag() == L::kTagRandom;
    Node* root = getChildByName(L::kRoot);
    enable(root, L::kButtonFirst, mRandom);
    enable(root, L::kButtonRandom, !mRandom);
}

void InviteUserDailog::close()
{
    // Set before the removal, so a touch that still reaches a dialog kept alive cannot send a
    // second request.
    mClosing = true;
    removeFromParent();
}

void InviteUserDailog::getImage()
{
    // The path is read when the timer fires, half a second later, so a change of mImagePath in
    // between takes effect.
    scheduleOnce([this](float dt) { setImage(dt); }, 0.5f, "InviteUserDailog.setImage");
}

void InviteUserDailog::setImage(float)
{
    log("< %s > setImage: %s", mTag.c_str(), mImagePath.c_str());
    MemberCard::reloadPicture(mImage, mImagePath);
}
