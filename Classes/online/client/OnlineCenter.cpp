// The game server client: envelope, numbering, routing, heartbeat and the connection's life.
#include "online/client/OnlineCenter.h"

#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/Endpoints.h"
#include "online/client/BaseResult.h"
#include "online/client/BattleUserAction.h"
#include "online/client/ConnectServerCallback.h"
#include "online/client/ConnectionWatcher.h"
#include "online/client/GameListener.h"
#include "online/client/GlobalSchedule.h"
#include "online/client/HearbeatProtocol.h"
#include "online/client/InviteListener.h"
#include "online/client/JsonReader.h"
#include "online/client/LogExcerpt.h"
#include "online/client/LogRedaction.h"
#include "online/client/LoginProtocol.h"
#include "online/client/ParamText.h"
#include "online/client/ScutCallBack.h"
#include "wire/Vocabulary.h"

#include <algorithm>
#include <deque>

namespace
{
// Runs the game server connection through one current client. send() numbers and frames the
// requests, handleMessage() matches replies to receivers by that number and passes pushed events
// to the invite and battle listeners. A login and a request made while unconnected wait in one
// slot each until onOpen() sends them. When the connection closes or the session ends, end()
// detaches the client from gInstance, tells the watchers and leaves the deletion to Busy, so the
// next getInstance() builds a fresh client. Watchers and recorded traffic are kept outside the
// client and outlast it.
OnlineCenter* gInstance = nullptr;
bool gRecording = false;
std::deque<std::string> gTraffic;
constexpr size_t kKeptTraffic = 10000;
// Plain pointers, not owned: a watcher has to call unwatchConnection() before it is destroyed.
std::vector<ConnectionWatcher*> gWatchers;
// The box about the loss being reported stands already (the server's 10004 box or one shown for it).
bool gLossBoxShown = false;

void record(std::string line)
{
    if (!gRecording)
        return;
    // The newest lines win: with 10000 kept, the next one pushes out the oldest.
    if (gTraffic.size() >= kKeptTraffic)
        gTraffic.pop_front();
    gTraffic.push_back(std::move(line));
}

} // namespace

// Marks a notification as running. Notifications can nest, as when a close is reported from inside
// socket_->close(), so this is a count and only the outermost one may delete the client.
OnlineCenter::Busy::Busy(OnlineCenter* c) : center(c)
{
    ++center->busy_;
}

OnlineCenter::Busy::~Busy()
{
    // The closed client and its connection go once the outermost notification has returned.
    if (--center->busy_ == 0 && center->ended_)
        delete center;
}

OnlineCenter::OnlineCenter() = default;

OnlineCenter::~OnlineCenter()
{
    // An ended client has already given up gInstance, and a newer client may be using the
    // heartbeat schedule by now, so only the current one stops it.
    if (gInstance == this)
    {
        gInstance = nullptr;
        GlobalSchedule::stop();
    }
}

OnlineCenter* OnlineCenter::getInstance()
{
    if (!gInstance)
        gInstance = new OnlineCenter();
    return gInstance;
}

bool OnlineCenter::hasInstance()
{
    // Asks without creating a client, unlike getInstance().
    return gInstance != nullptr;
}

void OnlineCenter::purge()
{
    // Deleting null does nothing, so this also works when there is no client.
    delete gInstance;
    gInstance = nullptr;
    GlobalSchedule::stop();
}

void OnlineCenter::recordTraffic(bool on)
{
    gRecording = on;
    if (!on)
        gTraffic.clear();
}

std::vector<std::string> OnlineCenter::takeTraffic()
{
    // Hands the lines over and empties the record; recording itself goes on.
    std::vector<std::string> out(gTraffic.begin(), gTraffic.end());
    gTraffic.clear();
    return out;
}

bool OnlineCenter::isConnect()
{
    return socket_ && socket_->isOpen();
}

std::string OnlineCenter::connectionState() const
{
    if (!socket_)
        return "none";
    switch (socket_->getReadyState())
    {
    case net::WebSocket::State::CONNECTING:
        return "connecting";
    case net::WebSocket::State::OPEN:
        return "open";
    case net::WebSocket::State::CLOSING:
        return "closing";
    case net::WebSocket::State::CLOSED:
        break;
    }
    return "closed";
}

void OnlineCenter::connect()
{
    // A call made while an attempt is running joins it: the request waits in its slot for
    // onOpen().
    if (socket_ && (socket_->getReadyState() == net::WebSocket::State::CONNECTING || socket_->isOpen()))
        return;
    // A login counts for one connection only and has to be made again on the new one.
    isLogin_ = false;
    // The earlier connection (closing or closed) goes with its notifications.
    socket_ = std::make_unique<net::WebSocket>();
    socket_->init(*this, net::Endpoints::gameServer());
    // The callback hears 0 when an attempt begins, 1 when it times out or fails, and 2 once a
    // waiting login has been sent.
    if (connectCallback_)
        connectCallback_->connectCallback(0);
}

// Takes over the raw pointer: the request is deleted by the client even if it never goes out, so
// the caller must not delete it or use it again.
void OnlineCenter::login(LoginProtocol* request, ScutCallBack* receiver)
{
    login(std::unique_ptr<LoginProtocol>(request), receiver);
}

void OnlineCenter::login(std::unique_ptr<LoginProtocol> request, ScutCallBack* receiver)
{
    std::unique_ptr<BaseProtocol> owned = std::move(request);
    if (!owned)
        return;
    if (isConnect())
    {
        // This login goes out now, so onOpen() must not send an older waiting one as well.
        loginPending_ = false;
        sendNow(std::move(owned), receiver);
        return;
    }
    loginPending_ = true;
    pendingLogin_.request = std::move(owned); // an earlier pending login goes unsent
    pendingLogin_.receiver = receiver;
    connect();
}

void OnlineCenter::send(BaseProtocol* request, ScutCallBack* receiver)
{
    send(std::unique_ptr<BaseProtocol>(request), receiver);
}

void OnlineCenter::send(std::unique_ptr<BaseProtocol> request, ScutCallBack* receiver)
{
    std::unique_ptr<BaseProtocol> owned = std::move(request);
    if (!owned)
        return;
    if (isConnect())
    {
        sendNow(std::move(owned), receiver);
        return;
    }
    requestPending_ = true;
    pendingRequest_.request = std::move(owned); // an earlier pending request goes unsent, its receiver too
    pendingRequest_.receiver = receiver;
    connect();
}

void OnlineCenter::sendNow(std::unique_ptr<BaseProtocol> request, ScutCallBack* receiver)
{
    // Filed under the number that send() is about to put into the frame. Nothing may advance
    // messageNumber_ between these two steps, or the reply would not find its receiver.
    if (receiver)
        receivers_[messageNumber_] = receiver;
    send(std::move(request));
}

void OnlineCenter::send(BaseProtocol* request)
{
    send(std::unique_ptr<BaseProtocol>(request));
}

void OnlineCenter::send(std::unique_ptr<BaseProtocol> request)
{
    std::unique_ptr<BaseProtocol> owned = std::move(request);
    if (!owned)
        return;
    // Values go out byte for byte; one the frame cannot carry keeps the whole request back (the request
    // has logged which of its values), and its number and receiver are not used up.
    const std::string params = owned->toParamString();
    const std::optional<char> bad = ParamText::uncarried(sessionId_);
    if (params.empty() || bad)
    {
        if (bad)
            engine::log("Request not sent: the session id holds %s, which a request cannot carry",
                        ParamText::describe(*bad).c_str());
        // Takes back what sendNow() may have filed. The number is used again by the next request,
        // whose reply would otherwise go to this receiver.
        receivers_.erase(messageNumber_);
        return;
    }
    // With number 5, user 42 and session id abc the frame starts with
    // ?d=MsgId=5&sign=&uid=42&st=st&sid=abc& and the request's own parameters follow.
    std::string frame = "?d=MsgId=" + std::to_string(messageNumber_) + "&sign=&uid=" + std::to_string(userId_) +
                        "&st=st&sid=" + sessionId_ + "&" + params;
    if (socket_)
        socket_->send(frame);
    // The log and the record get the redacted text; the socket was given the full frame.
    std::string shown = LogRedaction::frame(frame);
    engine::log("Send Command to netWork:%s", logExcerpt(shown).c_str());
    record("sent " + shown);
    ++messageNumber_;
}

// Sends ready-made bytes unchanged. No number is written into them, so the receiver is called only
// if the reply carries the number that is current at this call. Bytes given while unconnected are
// dropped, whereas a request object would be kept for onOpen().
void OnlineCenter::send(unsigned char* bytes, int length, ScutCallBack* receiver)
{
    if (!isConnect() || !bytes || length < 0)
        return;
    if (receiver)
        receivers_[messageNumber_] = receiver;
    send(bytes, length);
}

void OnlineCenter::send(unsigned char* bytes, int length)
{
    if (!isConnect() || !bytes || length < 0)
        return;
    socket_->send(bytes, static_cast<unsigned int>(length));
    std::string shown = LogRedaction::frame(std::string(reinterpret_cast<const char*>(bytes), length));
    engine::log("Send byte Command to netWork:%s", logExcerpt(shown).c_str());
    record("sent " + shown);
    ++messageNumber_;
}

void OnlineCenter::sendHeartbeat()
{
    send(std::make_unique<HearbeatProtocol>());
}

// To be called before a receiver is destroyed, since the map and both slots hold plain pointers. A
// waiting request still goes out, only with nobody to hear its reply.
void OnlineCenter::removeCallback(ScutCallBack* receiver)
{
    for (auto it = receivers_.begin(); it != receivers_.end();)
        it = it->second == receiver ? receivers_.erase(it) : std::next(it);
    if (pendingLogin_.receiver == receiver)
        pendingLogin_.receiver = nullptr;
    if (pendingRequest_.receiver == receiver)
        pendingRequest_.receiver = nullptr;
}

bool OnlineCenter::IsLogin()
{
    return isLogin_;
}

// Null until a login succeeds and again after end(). The client owns the profile and replaces it
// at the next successful login, so the pointer should not be kept.
OnlineUserProfile* OnlineCenter::getUserProfile()
{
    return profile_.get();
}

BattleRoomInfo* OnlineCenter::getBattleInfo()
{
    return room_.get();
}

// The other player's id, whichever place they have in the room: with first 7, last 9 and own id 7
// the result is 9. It is -1 without a client, a match or both players.
int OnlineCenter::getMatchUserId()
{
    if (!gInstance || !gInstance->room_)
        return -1;
    const GameUser* first = gInstance->room_->getFirstUser();
    const GameUser* last = gInstance->room_->getLastUser();
    if (!first || !last)
        return -1;
    return first->userId != gInstance->userId_ ? first->userId : last->userId;
}

// The list is a copy, but the users in it are shared with the client.
std::vector<std::shared_ptr<BattleUser>> OnlineCenter::getBattleUserList()
{
    return members_;
}

void OnlineCenter::setBattleUserList(std::vector<std::shared_ptr<BattleUser>> list)
{
    members_ = std::move(list);
}

// Replaces the user with the same id in place, or appends a new one, and returns the index in both
// cases. With ids 3, 5 and 8 in the list, a user with id 5 gives 1 and one with id 6 gives 3. Null
// gives -1 and changes nothing.
int OnlineCenter::changeBattleUser(std::shared_ptr<BattleUser> user)
{
    if (!user)
        return -1;
    for (size_t i = 0; i < members_.size(); ++i)
    {
        if (members_[i] && members_[i]->getUserID() == user->getUserID())
        {
            members_[i] = std::move(user);
            return static_cast<int>(i);
        }
    }
    members_.push_back(std::move(user));
    return static_cast<int>(members_.size() - 1);
}

// Empties the member list only; the match in room_ stays.
void OnlineCenter::clearBattleInfo()
{
    members_.clear();
}

void OnlineCenter::jsonParseBattleUserList(std::string json)
{
    // Cleared first, so a text without a readable battleList leaves an empty list, not the
    // previous members.
    members_.clear();
    JsonReader reader(json, true);
    const rapidjson::Value* list = reader.root() ? JsonReader::array(*reader.root(), "battleList") : nullptr;
    if (list)
    {
        for (const rapidjson::Value& entry : list->GetArray())
        {
            // An entry lacking its id or its busy flag is skipped, and the rest of the list is
            // still read.
            if (!entry.IsObject() || !entry.HasMember("UserID") || !entry.HasMember("isBattle"))
                continue;
            int id = 0;
            bool busy = false;
            reader.readInt(entry, "UserID", id);
            reader.readBool(entry, "isBattle", busy);
            // The player's own entry is left out, which relies on userId_ having been set by the
            // login.
            if (id == userId_)
                continue;
            auto user = std::make_shared<BattleUser>(id, busy);
            std::string text;
            if (reader.readText(entry, "nickName", text))
                user->setNickName(text);
            std::string lang;
            // TW is filled in only for a missing or null Lang; a value of some other type does not
            // get it.
            if (!reader.readText(entry, "Lang", lang) && (!entry.HasMember("Lang") || entry["Lang"].IsNull()))
                lang = "TW";
            user->setLang(lang);
            float number = 0;
            if (reader.readNumber(entry, "MPR", number))
                user->setMPR(number);
            number = 0;
            if (reader.readNumber(entry, "PPD", number))
                user->setPPD(number);
            int total = 0;
            reader.readInt(entry, "Total", total);
            user->setTotal(static_cast<float>(total));
            std::string icon;
            reader.readText(entry, "HeadIcon", icon);
            user->setHeadIcon(icon);
            members_.push_back(std::move(user));
        }
    }
    engine::log("BattleUserList: %d", static_cast<int>(members_.size()));
}

// Not owned, like the two listeners below: each has to be withdrawn before it is destroyed.
void OnlineCenter::setConnectCallback(ConnectServerCallback* receiver)
{
    connectCallback_ = receiver;
}

void OnlineCenter::setInviteListener(InviteListener* listener)
{
    inviteListener_ = listener;
}

void OnlineCenter::setBattleListener(GameListener* listener)
{
    battleListener_ = listener;
}

// Works on gInstance directly, so that a receiver going away after the client does not create a
// new one.
void OnlineCenter::withdraw(ScutCallBack* receiver)
{
    if (gInstance)
        gInstance->removeCallback(receiver);
}

void OnlineCenter::withdraw(GameListener* listener)
{
    // Cleared only while it is still this listener: a successor may have been set before the old
    // one withdraws.
    if (gInstance && gInstance->battleListener_ == listener)
        gInstance->battleListener_ = nullptr;
}

void OnlineCenter::withdraw(InviteListener* listener)
{
    if (gInstance && gInstance->inviteListener_ == listener)
        gInstance->inviteListener_ = nullptr;
}

void OnlineCenter::withdraw(ConnectServerCallback* receiver)
{
    if (gInstance && gInstance->connectCallback_ == receiver)
        gInstance->connectCallback_ = nullptr;
}

void OnlineCenter::watchConnection(ConnectionWatcher* watcher)
{
    // A watcher added twice is kept once and so is told once.
    if (watcher && std::find(gWatchers.begin(), gWatchers.end(), watcher) == gWatchers.end())
        gWatchers.push_back(watcher);
}

void OnlineCenter::unwatchConnection(ConnectionWatcher* watcher)
{
    gWatchers.erase(std::remove(gWatchers.begin(), gWatchers.end(), watcher), gWatchers.end());
}

// Several watchers may ask for the box about the same loss; once one is up, the flag makes the
// other calls do nothing.
void OnlineCenter::showLostSessionBox()
{
    if (!gLossBoxShown)
        showStartError();
}

void OnlineCenter::onOpen(net::WebSocket* ws)
{
    // Events of a replaced connection, or arriving after end(), are ignored; the other socket
    // handlers check the same.
    if (ended_ || ws != socket_.get())
        return;
    Busy busy(this);
    engine::log("Send Text WS was opened.");
    bool loginSent = false;
    if (loginPending_)
    {
        loginPending_ = false;
        // Moved out and the slot emptied before sending, so this login cannot go out twice and the
        // slot is free again.
        Pending login = std::move(pendingLogin_);
        pendingLogin_ = {};
        if (login.request)
        {
            sendNow(std::move(login.request), login.receiver);
            loginSent = true;
        }
    }
    // A request kept beside the login goes out right after it, under its own number.
    if (requestPending_)
    {
        requestPending_ = false;
        Pending request = std::move(pendingRequest_);
        pendingRequest_ = {};
        if (request.request)
            sendNow(std::move(request.request), request.receiver);
    }
    // Comes after both slots have been emptied, so whatever the callback sends gets a later
    // number.
    if (loginSent && connectCallback_)
        connectCallback_->connectCallback(2);
}

void OnlineCenter::onMessage(net::WebSocket* ws, const net::WebSocket::Data& data)
{
    if (ended_ || ws != socket_.get())
        return;
    receive(std::string(data.bytes, data.len > 0 ? static_cast<size_t>(data.len) : 0), data.isBinary);
}

void OnlineCenter::receive(const std::string& text, bool binary)
{
    if (ended_)
        return;
    // Keeps the client alive while handleMessage() calls out and perhaps ends it. The deletion
    // happens when this function is left, so callers must not touch a member afterwards.
    Busy busy(this);
    engine::log("Send Text WS was onMessage.:%d", static_cast<int>(text.size()));
    if (binary)
        engine::log("data.isBinary");
    handleMessage(text);
}

// Routes one message by its error code and action. On success the client's own state changes
// first, then a listener is told, then the receiver filed under the message number. A refusal
// reaches the receiver for three actions only. An ended session closes the connection once the
// message has been dealt with.
void OnlineCenter::handleMessage(const std::string& text)
{
    // Redacted whole, then cut: a cut first could leave a secret's beginning where redaction cannot see it.
    engine::log("response text msg: %s", logExcerpt(LogRedaction::received(text)).c_str());
    BaseResult header(text);
    if (gRecording)
        record("received MsgId=" + (header.hasMsgID() ? std::to_string(header.getMsgID()) : std::string("-")) +
               " ActionId=" + std::to_string(header.getActionID()) +
               " ErrorCode=" + std::to_string(header.getErrorCode()));
    const int msgId = header.getMsgID();
    const bool numbered = header.hasMsgID();
    const int actionId = header.hasActionID() ? header.getActionID() : 0;
    const int errorCode = header.getErrorCode();

    // The receiver is looked up when it is called: a listener called first may have withdrawn it.
    auto callReceiver = [&]
    {
        if (!numbered || ended_)
            return;
        auto it = receivers_.find(msgId);
        if (it == receivers_.end())
            return;
        ScutCallBack* receiver = it->second;
        // Erased before the call, because the receiver may send or withdraw, which changes the map
        // under the iterator. It also means that one request is answered at most once.
        receivers_.erase(it);
        receiver->scutCallback(actionId, text);
    };

    if (errorCode == wire::ErrorCode::Success)
    {
        switch (actionId)
        {
        case wire::ActionId::Login:
        {
            isLogin_ = true;
            profile_ = std::make_unique<OnlineUserProfile>(text);
            // The user id and session id taken here go into the frames that send() builds from now
            // on.
            userId_ = profile_->getUserID();
            sessionId_ = profile_->getSessionID();
            // Each beat looks up the current client and would create one if there were none, so
            // the schedule has to stop whenever the client goes.
            GlobalSchedule::setBeat([] { OnlineCenter::getInstance()->sendHeartbeat(); });
            GlobalSchedule::start(30, 30);
            break;
        }
        case wire::ActionId::MatchStart:
        {
            auto room = std::make_unique<BattleRoomInfo>(text);
            if (!room->getFirstUser() || !room->getLastUser())
            {
                // A match needs both players: starting one without would crash the match screens.
                engine::log("OnlineCenter: a match start without both players is dropped");
                // The return below skips the clean-up at the end of this function, so the receiver
                // is dropped here, without being called.
                if (numbered)
                    receivers_.erase(msgId);
                return;
            }
            // Stored before the listener is called, so that readyGame() can already read the match
            // and the opponent's id.
            room_ = std::move(room);
            if (inviteListener_)
                inviteListener_->readyGame();
            break;
        }
        case wire::ActionId::Invitation:
            if (inviteListener_)
                inviteListener_->hasInviteListener(text);
            break;
        case wire::ActionId::InviteBattleAgree:
            if (inviteListener_)
                inviteListener_->rejectInviteListener(text);
            break;
        case wire::ActionId::InviteBattle:
            if (inviteListener_)
                inviteListener_->inviteCallback(text);
            break;
        case wire::ActionId::AddWebRTC:
            if (battleListener_)
                battleListener_->addRoom(text);
            break;
        case wire::ActionId::OpponentAction:
            if (battleListener_)
                battleListener_->BattleDataListener(text);
            break;
        case wire::ActionId::ExitGame:
            // The receiver called after the switch finds the match and its listener already gone.
            battleListener_ = nullptr;
            room_.reset();
            break;
        case wire::ActionId::RemoteExitGame:
            if (battleListener_)
                battleListener_->remoteExitGame();
            break;
        case wire::ActionId::RoomMemberList:
            // Rebuilt before the listener is told, so that it reads the new members.
            jsonParseBattleUserList(text);
            if (inviteListener_)
                inviteListener_->hasRoomUserChangeListener();
            break;
        case wire::ActionId::EnterRoom:
            jsonParseBattleUserList(text);
            break;
        case wire::ActionId::MemberChange:
        {
            BattleUserAction change(text);
            // The member is shared: a listener that keeps it holds it, otherwise it goes with the record.
            if (inviteListener_)
                inviteListener_->battleUserChange(change.getAction(), change.getGameMode(), change.getUesr());
            break;
        }
        default:
            break;
        }
        callReceiver();
    }
    else if (errorCode == wire::ErrorCode::Refused)
    {
        // For any other action a refusal is silent: its receiver is dropped below without a call.
        if (actionId == wire::ActionId::Login || actionId == wire::ActionId::SearchVexloId ||
            actionId == wire::ActionId::AddFriend)
            callReceiver();
    }
    else if (errorCode == wire::ErrorCode::SessionEnded)
    {
        // An invitation or a room entry passes the ended session on to its own listener or
        // receiver; other actions get the error box.
        if (actionId == wire::ActionId::InviteBattle)
        {
            if (inviteListener_)
                inviteListener_->inviteCallback(text);
        }
        else if (actionId == wire::ActionId::EnterRoom)
            callReceiver();
        else
            showStartError();
    }
    // A numbered message uses up its receiver whether or not it was called, so the map does not
    // grow with unanswered entries.
    if (numbered)
        receivers_.erase(msgId);

    // Has to be set before close(), which may run onClose() and end() at once, and end() passes
    // this flag on to the watchers.
    if (errorCode == wire::ErrorCode::SessionEnded)
        sessionEnded_ = true;
    if (errorCode == wire::ErrorCode::SessionEnded && !ended_)
    {
        // The work on the message is done; the close may be reported inside the call to close.
        if (socket_)
            socket_->close();
        // Does nothing if close() has already ended the client.
        end();
    }
}

// Puts the error box on the running scene; its callback fades to the main menu in 0.4 seconds.
// Without a scene or a box nothing is shown, no sound is played and gLossBoxShown is left as it
// was.
void OnlineCenter::showStartError()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    AlertDailogLayer* box = AlertDailogLayer::creatDailog(Language::getStringByKey("online_start_error"));
    if (!box)
        return;
    box->changeCsb("OnlineAlertDailogLayer.csb");
    box->callback = []
    { engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.4f, screens::mainMenu())); };
    scene->addChild(box, 999);
    gLossBoxShown = true;
    engine::SoundEngine::getInstance()->playEffect("audio/error.mp3", false, 1.0f, 0.0f, 1.0f);
}

void OnlineCenter::onClose(net::WebSocket* ws)
{
    if (ended_ || ws != socket_.get())
        return;
    Busy busy(this);
    engine::log("Send Text WS was onClose.");
    end();
}

void OnlineCenter::onError(net::WebSocket* ws, const net::WebSocket::ErrorCode& error)
{
    if (ended_ || ws != socket_.get())
        return;
    Busy busy(this);
    engine::log("Send Text WS was onError. %d", static_cast<int>(error));
    // Other errors stop the heartbeat without a word to the callback. The client is not ended here
    // but in onClose().
    if ((error == net::WebSocket::ErrorCode::TIME_OUT || error == net::WebSocket::ErrorCode::CONNECTION_FAILURE) &&
        connectCallback_)
        connectCallback_->connectCallback(1);
    GlobalSchedule::stop();
}

// Ends the client for good. It has to run under a Busy, which deletes the object afterwards: the
// socket may be the very caller, so it is not destroyed here.
void OnlineCenter::end()
{
    if (ended_)
        return;
    // Set before the rest is torn down, so that calls coming back in meanwhile are turned away.
    ended_ = true;
    profile_.reset();
    room_.reset();
    isLogin_ = false;
    connectCallback_ = nullptr;
    inviteListener_ = nullptr;
    battleListener_ = nullptr;
    receivers_.clear();
    members_.clear();
    pendingLogin_ = {};
    pendingRequest_ = {};
    loginPending_ = requestPending_ = false;
    GlobalSchedule::stop();
    // Let go before the watchers are told: one that calls getInstance() gets a new client, whose
    // heartbeat is not disturbed because the schedule was stopped above.
    if (gInstance == this)
        gInstance = nullptr;
    // Whatever waits on this connection hears at once that nothing more will come. A watcher may withdraw
    // others (a box that goes takes its watcher with it), so each is looked up before it is told.
    gLossBoxShown = sessionEnded_;
    // A copy, because watchers may be added or removed during the loop; one added meanwhile is not
    // told of this loss.
    const std::vector<ConnectionWatcher*> watchers = gWatchers;
    for (ConnectionWatcher* watcher : watchers)
        if (std::find(gWatchers.begin(), gWatchers.end(), watcher) != gWatchers.end())
            watcher->connectionLost(sessionEnded_);
}
