// The one client of the game server: the connection, the request envelope and numbering, routing of answers
// and pushes to their receivers, the logged-in user, the room members and the room record.
#pragma once

#include "net/WebSocket.h"
#include "online/client/BattleRoomInfo.h"
#include "online/client/BattleUser.h"
#include "online/client/OnlineUserProfile.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseProtocol;
class LoginProtocol;
class ScutCallBack;
class GameListener;
class InviteListener;
class ConnectServerCallback;
class ConnectionWatcher;

class OnlineCenter : public net::WebSocket::Delegate
{
public:
    // The current client; a new one (message number 0, not logged in) at first use and after a close.
    static OnlineCenter* getInstance();

    bool isConnect();
    // Opens the connection unless one is open or being opened.
    void connect();
    // The client owns the request from here on. Without an open connection the request is kept (one login
    // and one other request; a later one replaces the earlier, whose receiver is never called) and sent
    // when the connection opens, the login first.
    void login(LoginProtocol* request, ScutCallBack* receiver);
    void send(BaseProtocol* request, ScutCallBack* receiver);
    // The same, with the hand-over of the request spelled in the type; the project's callers use these.
    void login(std::unique_ptr<LoginProtocol> request, ScutCallBack* receiver);
    void send(std::unique_ptr<BaseProtocol> request, ScutCallBack* receiver);
    // Builds the envelope and sends the frame; assumes an open connection.
    void send(BaseProtocol* request);
    void send(std::unique_ptr<BaseProtocol> request);
    void send(unsigned char* bytes, int length, ScutCallBack* receiver);
    void send(unsigned char* bytes, int length);
    void sendHeartbeat();
    void startHeartbeat() {}
    void endHeartbeat() {}
    void removeCallback(ScutCallBack* receiver);

    bool IsLogin();
    OnlineUserProfile* getUserProfile();
    BattleRoomInfo* getBattleInfo();
    // The opponent in the room record; -1 without a record or without both players.
    static int getMatchUserId();

    std::vector<std::shared_ptr<BattleUser>> getBattleUserList();
    void setBattleUserList(std::vector<std::shared_ptr<BattleUser>> list);
    int changeBattleUser(std::shared_ptr<BattleUser> user);
    void clearBattleInfo();
    void jsonParseBattleUserList(std::string json);

    void setConnectCallback(ConnectServerCallback* receiver);
    void setInviteListener(InviteListener* listener);
    void setBattleListener(GameListener* listener);

    // The connection's notifications (main thread).
    void onOpen(net::WebSocket* ws) override;
    void onMessage(net::WebSocket* ws, const net::WebSocket::Data& data) override;
    void onClose(net::WebSocket* ws) override;
    void onError(net::WebSocket* ws, const net::WebSocket::ErrorCode& error) override;

    // One message as the connection delivers it (benchmarks and fuzzing feed it without a connection). A
    // message that ends the session ends this client: it is gone when the call returns.
    void receive(const std::string& text, bool binary);

    // A receiver that goes away: it is removed from the current client (if there is one).
    static void withdraw(ScutCallBack* receiver);
    static void withdraw(GameListener* listener);
    static void withdraw(InviteListener* listener);
    static void withdraw(ConnectServerCallback* receiver);

    // Watchers of the connection's loss, kept across clients (a watcher added twice is told once).
    static void watchConnection(ConnectionWatcher* watcher);
    static void unwatchConnection(ConnectionWatcher* watcher);
    // The box of a session that has gone ("online_start_error", its OK leads to the main menu) over the
    // running scene, for a screen that needs the session it has lost; nothing when the loss being reported
    // came with the server's end of the session, whose box is shown already, or a box of this loss stands.
    static void showLostSessionBox();

    // For the driver and tests: the state of the connection ("none", "connecting", "open", "closing",
    // "closed"), the user id and the next message number.
    std::string connectionState() const;
    int getUserId() const { return userId_; }
    int getMessageNumber() const { return messageNumber_; }
    // Whether a client exists, without making one.
    static bool hasInstance();
    // Drops the current client without a word to anybody (tests, the end of the program).
    static void purge();
    // The traffic as the log shows it ("sent FRAME", "received MsgId=.. ActionId=.. ErrorCode=.."), kept
    // while recording is on; taking it empties it.
    static void recordTraffic(bool on);
    static std::vector<std::string> takeTraffic();

private:
    OnlineCenter();
    ~OnlineCenter() override;
    OnlineCenter(const OnlineCenter&) = delete;
    OnlineCenter& operator=(const OnlineCenter&) = delete;

    struct Pending
    {
        std::unique_ptr<BaseProtocol> request;
        ScutCallBack* receiver = nullptr;
    };
    // Counts the notifications being handled, so the client is deleted only once the outermost has returned.
    struct Busy
    {
        explicit Busy(OnlineCenter* c);
        ~Busy();
        OnlineCenter* center;
    };

    void sendNow(std::unique_ptr<BaseProtocol> request, ScutCallBack* receiver);
    void handleMessage(const std::string& text);
    void route(int errorCode, int actionId, const std::string& text, ScutCallBack* receiver);
    static void showStartError();
    // What a close does: everything is let go, the client stops being the instance and the watchers hear
    // of the loss.
    void end();

    std::unique_ptr<net::WebSocket> socket_;
    int userId_ = 0;
    std::string sessionId_;
    int messageNumber_ = 0;
    bool loginPending_ = false;
    bool requestPending_ = false;
    bool isLogin_ = false;
    ConnectServerCallback* connectCallback_ = nullptr;
    std::unique_ptr<OnlineUserProfile> profile_;
    std::unique_ptr<BattleRoomInfo> room_;
    InviteListener* inviteListener_ = nullptr;
    GameListener* battleListener_ = nullptr;
    std::map<int, ScutCallBack*> receivers_;
    std::vector<std::shared_ptr<BattleUser>> members_;
    Pending pendingLogin_;
    Pending pendingRequest_;
    int busy_ = 0;
    bool ended_ = false;
    // The server ended the session (10004): the loss that follows brings no second box.
    bool sessionEnded_ = false;
};
