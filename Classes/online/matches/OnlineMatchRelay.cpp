// The relay of an online match between the two devices.
#include "online/matches/OnlineMatchRelay.h"

#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/Language.h"
#include "core/MyUtility.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "online/client/AddWebRTCProtocol.h"
#include "online/client/ExitGameProtocol.h"
#include "online/client/GameData.h"
#include "online/client/OnlineCenter.h"
#include "online/client/SendGameActionProtocol.h"
#include "online/matches/OnlineMatchScreenParts.h"
#include "ui/ImageView.h"

#include <cstdio>
#include <memory>
#include <utility>

using namespace engine;
using online_match_screen::kImageTimer;
using online_match_screen::kPanel3;
using online_match_screen::kPanelPlayer;
using online_match_screen::kPanelReady;
using online_match_screen::kTotalScore;

namespace
{
constexpr float kFirstCheckSeconds = 5.0f;
constexpr int kStartRetries = 2;
constexpr float kTickSeconds = 1.0f;
constexpr float kWaitSeconds = 0.25f;
constexpr float kWatchSeconds = 1.0f;
constexpr float kFadeSeconds = 0.4f;

OnlineUserProfile* ownProfile()
{
    return OnlineCenter::hasInstance() ? OnlineCenter::getInstance()->getUserProfile() : nullptr;
}

BattleRoomInfo* room()
{
    return OnlineCenter::hasInstance() ? OnlineCenter::getInstance()->getBattleInfo() : nullptr;
}
} // namespace

// --- shared by the three matches ------------------------------------------------------------------

bool OnlineMatchRelay::isOwnUser(int userId)
{
    const OnlineUserProfile* profile = ownProfile();
    return profile != nullptr && profile->getUserID() == userId;
}

bool OnlineMatchRelay::isOpponent(int userId)
{
    const int opponent = OnlineCenter::getMatchUserId();
    return opponent != -1 && opponent == userId && !isOwnUser(userId);
}

bool OnlineMatchRelay::isOwnPlayer(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return false;
    return isOwnUser(Context::mPlayerList[static_cast<size_t>(index)].userId);
}

bool OnlineMatchRelay::isOpponentPlayer(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return false;
    return isOpponent(Context::mPlayerList[static_cast<size_t>(index)].userId);
}

void OnlineMatchRelay::sendGameAction(int action, int area, int value)
{
    sendGameAction(action, area, value, OnlineCenter::getMatchUserId());
}

void OnlineMatchRelay::sendGameAction(int action, int area, int value, int toUserId)
{
    auto request = std::make_unique<SendGameActionProtocol>();
    request->setToUserID(toUserId);
    request->setGameAction(action);
    request->setArea(area);
    request->setValue(value);
    OnlineCenter::getInstance()->send(std::move(request));
}

bool OnlineMatchRelay::acceptsAction(const GameData& data, bool opponentThrowing, const char* tag)
{
    const int from = data.getFromUserId();
    const bool fromOpponent = isOpponent(from);
    const int action = data.getGameAction();
    const char* why = nullptr;
    if (!fromOpponent && !isOwnUser(from))
        why = "from neither player";
    else if (action == wire::GameAction::Ready)
        return true;
    else if (!fromOpponent)
        why = "from the own user";
    else if (action != wire::GameAction::Dart && action != wire::GameAction::ChangeTurn)
        why = "of no known kind";
    else if (!opponentThrowing)
        why = "outside the opponent's turn";
    else if (action == wire::GameAction::Dart && !MyUtility::isBoardDart(data.getArea(), data.getValue()))
        why = "not a dart of the board";
    if (why == nullptr)
        return true;
    log("<%s> game action %d (%d, %d) from %d dropped: %s", tag, action, data.getArea(), data.getValue(), from, why);
    return false;
}

// --- one match screen's relay ---------------------------------------------------------------------

OnlineMatchRelay::OnlineMatchRelay(Match& match, Values values) : match_(match), values_(values) {}

OnlineMatchRelay::~OnlineMatchRelay() = default;

Node* OnlineMatchRelay::rootChild(const char* name)
{
    Node* root = match_.relayRoot();
    return root ? root->getChildByName(name) : nullptr;
}

bool OnlineMatchRelay::ownUserThrows()
{
    return isOwnPlayer(match_.relayThrowerIndex());
}

void OnlineMatchRelay::enter()
{
    mIsReady = false;
    if (!OnlineCenter::hasInstance() || !room())
    {
        // The connection closed before the match began: nothing can be relayed.
        mConnectionLost = true;
    }
    else
    {
        OnlineCenter::getInstance()->setBattleListener(match_.relayListener());
        const OnlineUserProfile* profile = ownProfile();
        if (profile && room()->isRoomMaster(profile->getUserID()))
            joinVideoRoom();
    }
    Node* screen = match_.relayScreen();
    screen->scheduleOnce([this](float) { startGame(); }, kFirstCheckSeconds, kStartKey);
    // The loss of the connection is heard at once; the look each second also finds a match the server
    // forgot (its room record gone) without a close.
    OnlineCenter::watchConnection(this);
    screen->schedule([this](float) { watchConnection(); }, kWatchSeconds, kWatchKey);
}

void OnlineMatchRelay::exit()
{
    OnlineCenter::unwatchConnection(this);
    OnlineCenter::withdraw(match_.relayListener());
    // The roads out of a running match end the call themselves; one lost to the connection leaves by the
    // box that leads home, and perhaps before the look has found the loss.
    if (!mLeaving && (mConnectionLost || room() == nullptr))
        webrtc_plugin::CCWebRTC::disConnect();
}

void OnlineMatchRelay::connectionLost(bool)
{
    watchConnection();
}

void OnlineMatchRelay::joinVideoRoom()
{
    const BattleRoomInfo* info = room();
    if (!info)
        return;
    const bool front = UserDefault::getInstance()->getBoolForKey("CamaraFront", true);
    mWebRTC = std::make_unique<webrtc_plugin::CCWebRTC>(match_.relayVideoReceiver());
    webrtc_plugin::CCWebRTC::startConnect(info->getRTCRoomID(), front);
}

void OnlineMatchRelay::onConnectedToRTCRoom()
{
    log("<%s> onConnectedToRTCRoom", values_.tag);
    const BattleRoomInfo* info = room();
    const OnlineUserProfile* profile = ownProfile();
    if (mIsStart || mConnectionLost || !info || !profile)
        return;
    if (info->isRoomMaster(profile->getUserID()))
    {
        // The room notice goes to the opponent, whichever of the two throws first.
        auto notice = std::make_unique<AddWebRTCProtocol>();
        notice->setToUserID(OnlineCenter::getMatchUserId());
        notice->setSuccess(true);
        OnlineCenter::getInstance()->send(std::move(notice));
        return;
    }
    sendGameAction(wire::GameAction::Ready, 0, 0, info->getMasterID());
    sendGameAction(wire::GameAction::Ready, 0, 0, profile->getUserID());
}

void OnlineMatchRelay::addRoom(const std::string&)
{
    log("master has add room.");
    if (mConnectionLost)
        return;
    joinVideoRoom();
}

void OnlineMatchRelay::BattleDataListener(const std::string& json)
{
    GameData data(json);
    if (mConnectionLost || !acceptsAction(data, match_.relayOpponentThrowing(), values_.tag))
        return;
    switch (data.getGameAction())
    {
    case wire::GameAction::Ready:
        mIsReady = true;
        break;
    case wire::GameAction::Dart:
        match_.relayApply(data);
        break;
    case wire::GameAction::ChangeTurn:
        match_.relayApply(data);
        // The main view follows the thrower: the opponent's video while the opponent throws.
        webrtc_plugin::CCWebRTC::switchRemoteScreen(!ownUserThrows());
        break;
    default:
        break;
    }
}

void OnlineMatchRelay::startGame()
{
    log("start game");
    if (mLeaving || mIsStart)
        return;
    if (mIsReady && !mConnectionLost)
    {
        mIsStart = true;
        if (Node* ready = rootChild(kPanelReady))
            ready->setVisible(false);
        for (const char* shown : {kPanel3, kPanelPlayer, kTotalScore})
            if (Node* node = rootChild(shown))
                node->setVisible(true);
        match_.relayStart();
        return;
    }
    if (mStartCheckCount < kStartRetries)
    {
        ++mStartCheckCount;
        match_.relayScreen()->scheduleOnce([this](float) { startGame(); }, values_.retrySeconds, kStartKey);
        return;
    }
    showStartError();
}

void OnlineMatchRelay::showStartError()
{
    Node* screen = match_.relayScreen();
    Scene* running = Director::getInstance()->getRunningScene();
    const bool boxShown = screen->getChildByName(AlertDailogLayer::kName) != nullptr ||
                          (running && running->getChildByName(AlertDailogLayer::kName) != nullptr);
    if (boxShown)
    {
        // Another box (a board error) is open: the start error follows once it has been answered.
        if (!screen->isScheduled(kWaitKey))
            screen->schedule([this](float) { showStartError(); }, kWaitSeconds, kWaitKey);
        return;
    }
    screen->unschedule(kWaitKey);
    AlertDailogLayer* box = AlertDailogLayer::creatDailog(Language::getStringByKey("online_start_error"));
    if (!box)
        return;
    box->changeCsb("OnlineAlertDailogLayer.csb");
    if (mConnectionLost)
        box->callback = []
        { Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, screens::mainMenu())); };
    else
        box->callback = [this] { remoteExitGame(); };
    screen->addChild(box);
    SoundEngine::getInstance()->playEffect("audio/error.mp3");
}

void OnlineMatchRelay::watchConnection()
{
    if (mConnectionLost || mLeaving || room() != nullptr)
        return;
    // The client forgot the match when the connection closed: the match cannot go on, and the way out
    // leads home, since there is no room to go back to.
    log("<%s> the connection closed during the match", values_.tag);
    mConnectionLost = true;
    Node* screen = match_.relayScreen();
    screen->unschedule(kTimerKey);
    screen->unschedule(kStartKey);
    screen->unschedule(kWatchKey);
    mTimerCount = 0;
    // Nobody is at the other end any more: the camera and the call stop now, not at the box's OK.
    webrtc_plugin::CCWebRTC::disConnect();
    // A session the server ended brings the client's own box, whose OK leads home already.
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && running->getChildByName(AlertDailogLayer::kName) != nullptr)
        return;
    showStartError();
}

void OnlineMatchRelay::StartReciprocal()
{
    mTimerCount = 0;
    if (Node* timer = rootChild(kImageTimer))
        timer->setVisible(false);
    Node* screen = match_.relayScreen();
    if (mLeaving || mConnectionLost || !ownUserThrows() || screen->isScheduled(kTimerKey))
        return;
    screen->schedule([this](float) { dartTimer(); }, kTickSeconds, kTimerKey);
}

void OnlineMatchRelay::StopReciprocal()
{
    mTimerCount = 0;
    match_.relayScreen()->unschedule(kTimerKey);
}

void OnlineMatchRelay::dartTimer()
{
    ++mTimerCount;
    log("<%s>dartTimer: %d", values_.tag, mTimerCount);
    const int left = kTurnSeconds - mTimerCount;
    auto* timer = dynamic_cast<ui::ImageView*>(rootChild(kImageTimer));
    if (left <= kCountdownSeconds && left >= 0)
    {
        if (timer)
        {
            char picture[64];
            std::snprintf(picture, sizeof picture, "Res/online/online_01/0524_VS_time_%02d.png", left);
            timer->loadTexture(picture);
            timer->setVisible(true);
        }
        SoundEngine::getInstance()->playEffect("audio/timer.mp3");
    }
    if (mTimerCount < kTurnSeconds)
        return;
    if (timer)
        timer->setVisible(false);
    StopReciprocal();
    match_.relayEndOwnTurn();
}

void OnlineMatchRelay::remoteExitGame()
{
    if (mLeaving)
        return;
    mLeaving = true;
    log("<%s> remoteExitGame", values_.tag);
    // The screen fades out with the rules object gone: none of its timers may reach for it.
    match_.relayScreen()->unscheduleAllCallbacks();
    webrtc_plugin::CCWebRTC::disConnect();
    // The exit goes out before the listener is cleared: its answer then finds nobody.
    if (OnlineCenter::hasInstance())
        OnlineCenter::getInstance()->send(std::make_unique<ExitGameProtocol>());
    match_.relayDiscardRules();
    OnlineCenter::withdraw(match_.relayListener());
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, screens::onlineRoom(values_.roomMode)));
}

void OnlineMatchRelay::leaveFinishedMatch()
{
    if (mLeaving)
        return;
    mLeaving = true;
    OnlineCenter::withdraw(match_.relayListener());
    webrtc_plugin::CCWebRTC::disConnect();
    Director::getInstance()->replaceScene(match_.relayResultsScene());
}
