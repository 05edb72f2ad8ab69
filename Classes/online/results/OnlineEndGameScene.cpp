// The online results screen: ranking and rows, the one upload of the own result, the opponent's social
// ids, the rematch in both directions, and the way back to the waiting room.
#include "online/results/OnlineEndGameScene.h"

#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "core/Context.h"
#include "core/Language.h"
#include "core/MyResources.h"
#include "core/PlayerRanking.h"
#include "core/ScreenShare.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/OnlineEndGameSceneLayout.h"
#include "online/client/BaseResult.h"
#include "online/client/ExitGameProtocol.h"
#include "online/client/GetSNSProtocol.h"
#include "online/client/InviteBattleInfo.h"
#include "online/client/JsonReader.h"
#include "online/client/NetSprite.h"
#include "online/client/OnlineCenter.h"
#include "online/client/PictureAddress.h"
#include "online/common/InviteUserDailog.h"
#include "online/common/InviteUserResultDailog.h"
#include "online/common/OnlineMessageBox.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"
#include "wire/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

using namespace engine;
namespace L = layouts::OnlineEndGameScene;

namespace
{

// Length of the scene fades in seconds.
constexpr float kFade = 0.4f;
constexpr const char* kDefaultPicture = "Res/online/uesr.jpg";

// The match whose result this device has uploaded: its room record and that record's video room, which the
// server gives anew for every match. A second results screen of the same match uploads nothing.
struct Uploaded
{
    // Only compared, never followed, so it may stay here after the record itself is gone. An equal
    // address alone does not prove the same match, which is why the video room is compared too.
    const BattleRoomInfo* room = nullptr;
    std::string rtcRoom;
};
// Kept outside the class because each results screen is a new layer, and a member would forget the
// upload with the old one.
Uploaded gUploaded;

// Ties a button of the layout, by name for finding it and by tag for recognising the tapped one,
// to its picture with and without a known id.
struct SocialButton
{
    const char* name;
    int tag;
    const char* withId;
    const char* withoutId;
};
// Read by the same index as the array from `socialIds()`, so both must keep the same order and the
// same length of four. Swapping two rows here would show one network's id behind another's button.
const SocialButton kSocialButtons[] = {
    {L::kButtonFb, L::kTagFb, "Res/online/onlineEnd/icon_fb.png", "Res/online/onlineEnd/icon_fb_touch.png"},
    {L::kButtonLi, L::kTagLi, "Res/online/onlineEnd/icon_li.png", "Res/online/onlineEnd/icon_li_touch.png"},
    {L::kButtonIg, L::kTagIg, "Res/online/onlineEnd/icon_ig.png", "Res/online/onlineEnd/icon_ig_touch.png"},
    {L::kButtonWs, L::kTagWs, "Res/online/onlineEnd/icon_ws.png", "Res/online/onlineEnd/icon_ws_touch.png"},
};

void playEffect(const char* sound)
{
    SoundEngine::getInstance()->playEffect(sound, false, 1.0f, 0.0f, 1.0f);
}

// The pattern must take exactly one double. "PPD %.2f" with 25.456 gives "PPD 25.46"; text beyond
// 63 characters is cut off.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Null without a client. Callers treat that, like a missing room record, as "no match known" and
// skip what depends on it.
OnlineUserProfile* ownProfile()
{
    return OnlineCenter::hasInstance() ? OnlineCenter::getInstance()->getUserProfile() : nullptr;
}

BattleRoomInfo* roomRecord()
{
    return OnlineCenter::hasInstance() ? OnlineCenter::getInstance()->getBattleInfo() : nullptr;
}

// The room member with that user id, or null.
std::shared_ptr<BattleUser> member(int userId)
{
    // `opponentId` answers -1 when the match is unknown, and its result is passed straight in
    // here, so a negative id has to mean nobody. The shared pointer returned keeps the member
    // alive for the caller even if the list is replaced meanwhile.
    if (userId < 0 || !OnlineCenter::hasInstance())
        return nullptr;
    for (const std::shared_ptr<BattleUser>& m : OnlineCenter::getInstance()->getBattleUserList())
        if (m && m->getUserID() == userId)
            return m;
    return nullptr;
}

// Text that is no JSON object and a field that cannot be read as a boolean both count as false, so
// callers need no separate error path.
bool holdsTrue(const std::string& json, const char* name)
{
    JsonReader reader(json);
    bool value = false;
    return reader.root() && reader.readBool(*reader.root(), name, value) && value;
}

} // namespace

Scene* OnlineEndGameScene::createScene(int gameMode, int gameType)
{
    return screens::onlineResults(gameMode, gameType);
}

// The order matters: mode, type and outcome are set and the layout is attached before
// `initRankView`, which reads all of them. If the layout fails to load, the layer is still built
// and the own result is still uploaded, only no rows are shown.
Scene* OnlineEndGameScene::createScene(int gameMode, int gameType, online_results::MatchOutcome outcome)
{
    Scene* scene = Scene::create();
    OnlineEndGameScene* layer = create();
    if (!layer)
        return scene;
    log("mType::%d", gameType);
    layer->mGameMode = gameMode;
    layer->mGameType = gameType;
    layer->mOutcome = std::move(outcome);
    if (Node* root = ui::LayoutLoader::loadSized(L::kFile))
        layer->addChild(root);
    layer->mBleCtrlLayer = BleCtrlLayer::addTo(layer);
    layer->initRankView();
    scene->addChild(layer);
    return scene;
}

OnlineEndGameScene* OnlineEndGameScene::create()
{
    return createRef<OnlineEndGameScene>();
}

// Also covers a layer that is destroyed without ever having been entered, for which `onExit` does
// not run.
OnlineEndGameScene::~OnlineEndGameScene()
{
    withdraw();
}

bool OnlineEndGameScene::init()
{
    return Layer::init();
}

// The room record holds both users without saying which one is this device. With own id 7, the
// pairs (7, 12) and (12, 7) both give 12. The result is -1 while the session, the room or one of
// its users is missing.
int OnlineEndGameScene::opponentId()
{
    const OnlineUserProfile* me = ownProfile();
    const BattleRoomInfo* room = roomRecord();
    if (!me || !room || !room->getFirstUser() || !room->getLastUser())
        return -1;
    return room->getFirstUser()->userId != me->getUserID() ? room->getFirstUser()->userId : room->getLastUser()->userId;
}

// --- ranking, rows and the upload ------------------------------------------------------------------------

void OnlineEndGameScene::rankToLow()
{
    log("rankToLow");
    player_ranking::rank(Context::mPlayerList, true);
}

void OnlineEndGameScene::rankToHigh()
{
    log("rankToHigh");
    // A Cricket match is won by closing every target, also on equal points; at the round limit no one
    // has won and points alone decide.
    int winner = -1;
    // Other modes pass -1 even if the outcome names a winner, so there the points decide.
    if (mGameMode == online_results::kModeCricket)
        winner = mOutcome.winner;
    player_ranking::rank(Context::mPlayerList, false, winner);
}

void OnlineEndGameScene::initRankView()
{
    // Ranking comes first because the ranks choose the rows below. 01 ranks in the opposite
    // direction to Cricket and count-up; an unknown mode leaves the ranks as they were.
    if (mGameMode == online_results::kMode01)
        rankToLow();
    else if (mGameMode == online_results::kModeCricket || mGameMode == online_results::kModeCountUp)
        rankToHigh();

    Node* root = getChildByName(L::kRoot);
    std::vector<Player>& players = Context::mPlayerList;
    const int count = std::min(static_cast<int>(players.size()), 2);
    // Two players of rank 1 are a draw, for which neither the winner's nor the loser's panel fits,
    // so the rows are then found by the tags 0 and 1. Otherwise the rank picks the panel: ranks 2
    // and 1 put player 0 into the loser's panel and player 1 into the winner's. A single player is
    // never a draw.
    const bool draw = count == 2 && players[0].rank == 1 && players[1].rank == 1;
    for (int i = 0; i < count; ++i)
    {
        Node* row = nullptr;
        if (root)
            row = draw ? root->getChildByTag(i)
                       : root->getChildByName(players[static_cast<size_t>(i)].rank == 1 ? L::kPanelWin : L::kPanelLose);
        fillRow(row, players[static_cast<size_t>(i)], i);
    }
}

// Does two jobs: shows one player in `row`, and uploads the result if that player is this device's
// user. `row` may be null, in which case only the upload part runs. `index` is the player's place
// in the list and also selects the turns in the outcome, so both must be in the same order.
void OnlineEndGameScene::fillRow(Node* row, Player& player, int index)
{
    // Worked out before the row is looked at, because the upload needs the marks even when there
    // is no row to show them in.
    online_results::MarksPerRound marks;
    // A player without turns has none to count.
    if (mGameMode == online_results::kModeCricket && index >= 0 && static_cast<size_t>(index) < mOutcome.turns.size())
        marks = online_results::marksPerRound(mOutcome.turns[static_cast<size_t>(index)], mOutcome.mprRound);
    if (row)
    {
        log("%s", player.name.c_str());
        if (auto* name = ui::findNode<ui::Text>(row, L::Row::kTextName))
            name->setString(player.name);
        const std::string score = std::to_string(player.total_Score);
        log("score_text %s", score.c_str());
        if (auto* text = ui::findNode<ui::Text>(row, L::Row::kTextScore))
            text->setString(score);
        if (auto* flag = ui::findNode<ui::ImageView>(row, L::Row::kImageLang))
            flag->loadTexture(Language::getCountryIcon(player.lang));
        if (auto* badge = ui::findNode<ui::ImageView>(row, L::Row::kImageClass))
            badge->loadTexture(MyResources::getRankingClassImage(static_cast<float>(player.ratingClass)));
        if (auto* frame = ui::findNode<ui::ImageView>(row, L::Row::kImageDef))
        {
            auto* icon = dynamic_cast<NetSprite*>(frame->getChildByName(L::Row::kImageIcon));
            // Creates the icon only when the frame has none yet. If creation fails, `icon` stays
            // null and the frame keeps its own look.
            if (!icon && (icon = NetSprite::create(kDefaultPicture)) != nullptr)
            {
                icon->setName(L::Row::kImageIcon);
                icon->setImageContentSize(frame->getContentSize());
                icon->setAnchorPoint(Vec2(0, 0));
                icon->setPosition(Vec2(0, 0));
                frame->addChild(icon);
            }
            if (icon)
                icon->setFullImageUrl(PictureAddress::download(player.headIconUrl), player.headIconUrl);
        }
        if (auto* rate = ui::findNode<ui::Text>(row, L::Row::kTextRt))
        {
            // Hidden first, so a mode without a rate, such as count-up, shows no leftover text
            // from the layout.
            rate->setVisible(false);
            if (mGameMode == online_results::kMode01)
            {
                rate->setString(format("PPD %.2f", static_cast<double>(player.calculatePPD())));
                rate->setVisible(true);
            }
            else if (mGameMode == online_results::kModeCricket)
            {
                rate->setString(format("MPR %.2f", static_cast<double>(marks.allRounds)));
                rate->setVisible(true);
            }
        }
    }

    // Only the own row is uploaded, once per match, and only while the session and its match are known.
    const OnlineUserProfile* me = ownProfile();
    const BattleRoomInfo* room = roomRecord();
    if (!me || !room || player.userId != me->getUserID())
        return;
    // Both parts have to match. The same record with a new video room is a new match, and its
    // result is sent.
    if (gUploaded.room == room && gUploaded.rtcRoom == room->getRTCRoomID())
    {
        log("<%s> the result of this match is already uploaded", mTag);
        return;
    }
    // Noted before sending. The upload has no callback, so the match counts as uploaded as soon as
    // the request is handed over.
    gUploaded = {room, room->getRTCRoomID()};
    OnlineCenter::getInstance()->send(online_results::scoreUpload(player, mGameMode, mGameType, marks), nullptr);
}

// --- entry and exit --------------------------------------------------------------------------------------

void OnlineEndGameScene::onEnter()
{
    Layer::onEnter();
    // From here the Bluetooth plugin reports to this layer, until `withdraw` clears it as the
    // delegate.
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
    playEffect("audio/wingamedemo.mp3");
    registerBtnListener();
    BleCtrlLayer::sendSteadyWhite();
    // Without a client (the connection has closed) no invitation can come, and none is made for it.
    if (!OnlineCenter::hasInstance())
        return;
    OnlineCenter* client = OnlineCenter::getInstance();
    // Registers the layer for invitations even when the opponent turns out to be unknown below;
    // only the question for social ids is left out then.
    client->setInviteListener(this);
    const int opponent = opponentId();
    if (opponent < 0)
    {
        log("<%s> no match to name the opponent of: no social ids asked", mTag);
        return;
    }
    auto query = std::make_unique<GetSNSProtocol>();
    query->setUserId(opponent);
    // The answer comes back to `scutCallback`, which fills the social buttons.
    client->send(std::move(query), this);
}

void OnlineEndGameScene::onExit()
{
    withdraw();
    Layer::onExit();
}

// Takes the layer back from everything that holds a bare pointer to it: pending requests, the
// invitation listener and the Bluetooth delegate. Without this a late answer would reach a
// destroyed layer. Both `onExit` and the destructor call it, so it must stay harmless when
// repeated. The casts choose the overload, since the layer is both kinds of listener.
void OnlineEndGameScene::withdraw()
{
    OnlineCenter::withdraw(static_cast<ScutCallBack*>(this));
    OnlineCenter::withdraw(static_cast<InviteListener*>(this));
    bluetooth_plugin::clearDelegateIf(this);
}

void OnlineEndGameScene::registerBtnListener()
{
    Node* root = getChildByName(L::kRoot);
    if (auto* rematch = ui::findNode<ui::Button>(root, L::kButtonRematch))
        rematch->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                       { restartGameBtnCallback(sender, type); });
    if (auto* next = ui::findNode<ui::Button>(root, L::kButtonNext))
        next->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                    { nextBtnCallback(sender, type); });
}

// --- answers -----------------------------------------------------------------------------------------

void OnlineEndGameScene::scutCallback(int actionId, std::string json)
{
    // The answer to this device's own exit request takes the same way out as the opponent's
    // leaving.
    if (actionId == wire::ActionId::ExitGame)
    {
        remoteExitGame();
        return;
    }
    if (actionId != wire::ActionId::GetSNS)
        return;
    JsonReader reader(json);
    if (!reader.root())
    {
        log("<%s> social ids that are no JSON object: nothing changes", mTag);
        return;
    }
    const std::pair<const char*, std::string*> ids[] = {
        {"Fb", &mFacebook}, {"Line", &mLine}, {"Ig", &mInstagram}, {"Whats", &mWhatsApp}};
    for (const auto& [name, field] : ids)
        reader.readText(*reader.root(), name, *field);
    // The social buttons get their listeners only here, so they do nothing until a readable answer
    // has arrived.
    installSNSView();
}

void OnlineEndGameScene::installSNSView()
{
    Node* root = getChildByName(L::kRoot);
    const std::array<const std::string*, 4> ids = socialIds();
    for (size_t i = 0; i < std::size(kSocialButtons); ++i)
    {
        auto* button = ui::findNode<ui::Button>(root, kSocialButtons[i].name);
        if (!button)
            continue;
        button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                      { SNSBtnCallBack(sender, type); });
        // The same picture is set for all three button states, so it tells only whether an id is
        // known and does not change on a press.
        const char* picture = ids[i]->empty() ? kSocialButtons[i].withoutId : kSocialButtons[i].withId;
        button->loadTextures(picture, picture, picture);
    }
}

void OnlineEndGameScene::SNSBtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> BtnCallBack", mTag);
    auto* node = dynamic_cast<Node*>(sender);
    // A touch reports several phases; acting on the last one alone gives one box per tap.
    if (type != ui::Widget::TouchEventType::ENDED || !node)
        return;
    const std::array<const std::string*, 4> ids = socialIds();
    for (size_t i = 0; i < std::size(kSocialButtons); ++i)
    {
        if (kSocialButtons[i].tag != node->getTag())
            continue;
        // One box at a time, as every online screen shows it.
        OnlineMessageBox::show(this, *ids[i]);
        return;
    }
}

// --- the match listener ---------------------------------------------------------------------------------

void OnlineEndGameScene::addRoom(std::string) {}

// The match is over on this screen, so further match data changes nothing.
void OnlineEndGameScene::BattleDataListener(std::string) {}

void OnlineEndGameScene::remoteExitGame()
{
    // The own exit answer and the opponent's leaving can both arrive. The first one sets the flag
    // and starts the fade; the second returns here and does not replace the scene again.
    if (mLeaving)
        return;
    mLeaving = true;
    Director::getInstance()->replaceScene(TransitionFade::create(kFade, screens::onlineRoom(mGameMode)));
}

// --- buttons ---------------------------------------------------------------------------------------------

void OnlineEndGameScene::restartGameBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    // Looked up anew on each tap, because `battleUserChange` may have removed the opponent since
    // the screen opened.
    std::shared_ptr<BattleUser> opponent = member(opponentId());
    if (!opponent)
    {
        log("<%s> the opponent is not in the room: no rematch", mTag);
        return;
    }
    InviteUserDailog* dialog = InviteUserDailog::creatDailog(mGameMode, opponent.get());
    if (!dialog)
        return;
    // Nothing is sent until the dialog calls back. The dialog is a child of this layer, which is
    // why the callback can hold a bare `this`.
    dialog->callback = [this](std::unique_ptr<InviteBattleProtocol> request)
    {
        request->setReMatch(true);
        OnlineCenter::getInstance()->send(std::move(request), this);
    };
    addChild(dialog);
}

void OnlineEndGameScene::nextBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    // Only asks to leave; the scene changes when the answer reaches `scutCallback`. `mLeaving`
    // must not be set here, or `remoteExitGame` would return early and the screen would stay.
    OnlineCenter::getInstance()->send(std::make_unique<ExitGameProtocol>(), this);
}

// --- the invitation listener ----------------------------------------------------------------------------

void OnlineEndGameScene::showBox(const char* key)
{
    OnlineMessageBox::show(this, Language::getStringByKey(key));
}

void OnlineEndGameScene::inviteCallback(std::string json)
{
    log("inviteCallback: %s", json.c_str());
    // Tested before the success flag, because an ended session leads to the main menu and not just
    // to a message. The change waits for the box's callback, which captures nothing and so does
    // not depend on this layer.
    if (BaseResult(json).getErrorCode() == wire::ErrorCode::SessionEnded)
    {
        if (AlertDailogLayer* box = OnlineMessageBox::show(this, Language::getStringByKey("online_logined")))
            box->callback = []
            { Director::getInstance()->replaceScene(TransitionFade::create(kFade, screens::mainMenu())); };
        playEffect("audio/error.mp3");
        return;
    }
    // An answer that cannot be read also shows "invite_fail".
    showBox(holdsTrue(json, "success") ? "wait_invite" : "invite_fail");
}

void OnlineEndGameScene::hasInviteListener(std::string json)
{
    log("hasInviteListener: %s", json.c_str());
    playEffect("audio/error.mp3");
    // Owned here until the dialog is made, so an invitation from someone who is not in the room is
    // freed by the early return. `release` then hands it over to the dialog.
    auto invitation = std::make_unique<InviteBattleInfo>(json);
    std::shared_ptr<BattleUser> inviter = member(invitation->getUserId());
    if (!inviter)
        return;
    InviteUserResultDailog* dialog = InviteUserResultDailog::creatDailog(invitation.release(), inviter.get());
    if (!dialog)
        return;
    dialog->callback = [](std::unique_ptr<InviteBattleAgree> answer)
    {
        answer->setReMatch(true);
        // Sent without a callback, so no answer to it comes back to this layer.
        OnlineCenter::getInstance()->send(std::move(answer), nullptr);
    };
    addChild(dialog);
}

void OnlineEndGameScene::rejectInviteListener(std::string json)
{
    // An accepted invitation shows nothing. A missing or unreadable "agree" counts as a rejection.
    if (holdsTrue(json, "agree"))
        return;
    showBox("invite_reject");
}

// Nothing to do here: changes of single members are handled in `battleUserChange`.
void OnlineEndGameScene::hasRoomUserChangeListener() {}

// Keeps the client's member list up to date while the results are shown, since
// `restartGameBtnCallback` and `hasInviteListener` look people up in it. Events of another game
// mode are ignored.
void OnlineEndGameScene::battleUserChange(int action, int gameMode, std::shared_ptr<BattleUser> user)
{
    if (gameMode != mGameMode || !user || !OnlineCenter::hasInstance())
        return;
    OnlineCenter* client = OnlineCenter::getInstance();
    if (action == wire::MemberAction::Entered || action == wire::MemberAction::Changed)
    {
        client->changeBattleUser(std::move(user));
        return;
    }
    if (action != wire::MemberAction::Left)
        return;
    // Works on a copy that is put back at the end. Members are matched by id and not by pointer,
    // as the event may carry a different object for the same person: with 7 and 12 listed, the
    // leaving of 12 keeps 7. Empty entries stay.
    std::vector<std::shared_ptr<BattleUser>> members = client->getBattleUserList();
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [&](const std::shared_ptr<BattleUser>& m)
                                 { return m && m->getUserID() == user->getUserID(); }),
                  members.end());
    client->setBattleUserList(std::move(members));
}

void OnlineEndGameScene::readyGame()
{
    log("readyGame");
    // Marked as leaving only if the match really starts. After that a late exit notice cannot pull
    // the player out of the new match; on failure the buttons stay usable.
    if (screens::startRoomMatch())
        mLeaving = true;
}

// --- the board and the share step -----------------------------------------------------------------------

void OnlineEndGameScene::onTest(const char*) {}

void OnlineEndGameScene::onDataResult(unsigned char*, int)
{
    // Throws at the board no longer count here, so the data is only noted in the log.
    log("<%s> onDataResult", mTag);
}

void OnlineEndGameScene::onConnectionStateResult(bool) {}

void OnlineEndGameScene::afterCaptureScreen(bool succeeded, const std::string& path)
{
    // A failed capture is passed on as well, and the dialog step decides what to do with it.
    screen_share::openDialog(mTag, succeeded, path);
}
