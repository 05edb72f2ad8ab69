// The stand-in game server's state and protocol: accounts, sessions, rooms, invitations, the match relay,
// and the control lines that tests use to set it up and to force answers, pushes and drops. It knows
// connections only by number; the network layer (Network.h) carries the frames.
#pragma once

#include "Envelope.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin
{

// What the server asks of the network layer. Every call about a connection that is gone does nothing.
class Outlet
{
public:
    virtual void sendText(int conn, const std::string& text) = 0;
    virtual void sendBinary(int conn, const std::string& bytes) = 0;
    // Ends the connection with a close handshake.
    virtual void close(int conn) = 0;
    // Cuts the TCP connection without a close handshake.
    virtual void drop(int conn) = 0;
    // Runs `task` on the server's thread after `seconds`.
    virtual void after(double seconds, std::function<void()> task) = 0;

protected:
    ~Outlet() = default;
};

class GameServer
{
public:
    explicit GameServer(Outlet& outlet) : outlet_(outlet) {}

    // Game connections.
    void opened(int conn);
    void received(int conn, const std::string& data, bool binary);
    void closed(int conn);
    // New game connections are turned away while this is on.
    bool refusing() const { return refuse_; }

    // One control line; the answer is "ok", "ok ..." or "error ...".
    std::string control(const std::string& line);

    // The server's records, public for the writers of their JSON forms.
    struct Account
    {
        int id = 0;
        std::string mail, password, nick, vexloId, headIcon = "def.jpg", signature, lang;
        std::map<std::string, double> stats; // PPR, PPD, MPR, MPD and the ranking keys
        int total = 0;
        std::string fb, line, ig, whats;
        // A social id that the 1011 answer gives as null or leaves out (account lines "Fb=(null)",
        // "Fb=(none)"), until the user edits it.
        enum class SocialForm
        {
            Null,
            Missing
        };
        std::map<std::string, SocialForm> socialForm;
        std::set<int> friends;
        int conn = 0; // the connection holding the session, 0 none
        // Control pushes for the user while not connected, sent right after the next login's answer.
        std::vector<std::string> heldPushes;
        std::string sid;
        int room = -1; // the game mode of the room the user is in
        int match = 0; // the match the user is in, 0 none
    };
    struct Match
    {
        int master = 0, first = 0, last = 0, mode = 0, type = 0;
        std::string rtcRoom;
        std::set<int> players; // those who have not left it yet
    };
    struct Invitation
    {
        int mode = 0, type = 0;
        bool masterFirst = false, isRandom = false, isMatch = false;
    };
    struct Connection
    {
        int uid = 0;
        std::string sid;
    };
    struct Hook
    {
        enum class Kind
        {
            Error,
            Delay,
            Never,
            Raw,
            Binary,
            Drop
        } kind = Kind::Never;
        int code = 0;
        double seconds = 0;
        std::string text;
    };

private:
    // A request being handled: its connection and number, and where its answer goes.
    struct Call
    {
        int conn = 0;
        const Request& request;
        int actionId = 0;
        std::optional<std::string> answer;
        std::string fault; // a required value missing or unreadable
        int msgId() const { return request.msgId.value_or(0); }
    };

    void handle(int conn, const Request& r);
    bool hasSession(int conn, const Request& r) const;
    void dispatch(Call& c);
    void deliver(int conn, const std::string& text, const Hook* hook);

    // Required values; a missing or unreadable one sets the call's fault and gives a default.
    std::string text(Call& c, const char* name);
    int integer(Call& c, const char* name);
    bool boolean(Call& c, const char* name);

    void registerAccount(Call& c);
    void login(Call& c);
    void editUser(Call& c);
    void ranking(Call& c);
    void friends(Call& c);
    void searchId(Call& c);
    void addFriend(Call& c);
    void editSocial(Call& c);
    void social(Call& c);
    void guest(Call& c);
    void userData(Call& c);
    void enterRoom(Call& c);
    void invite(Call& c);
    void answerInvitation(Call& c);
    void exitRoom(Call& c);
    void relayRoom(Call& c);
    void relayAction(Call& c);
    void exitGame(Call& c);
    void score(Call& c);

    Account* account(int uid);
    Account* user(const Call& c) { return account(connections_.at(c.conn).uid); }
    void startMatch(Account& inviter, Account& invitee, const Invitation& inv);
    void push(int uid, int actionId, const std::string& text);
    void leaveRoom(Account& a);
    void leaveMatch(Account& a, bool tellOpponent);
    void roomChanged(const Account& a, int mode, int action);
    void endSession(Account& a);

    std::string controlAccount(const std::vector<std::string>& words);
    std::string controlNext(const std::vector<std::string>& words, const std::string& line);
    std::string controlFrames();
    void reset();

    Outlet& outlet_;
    std::map<int, Account> accounts_;
    int nextUid_ = 1;
    std::map<int, Connection> connections_;
    std::map<int, std::vector<int>> rooms_; // game mode -> user ids in order of entry
    std::map<int, Match> matches_;
    int nextMatch_ = 1;
    std::map<std::pair<int, int>, Invitation> invitations_; // (inviter, invitee)
    std::map<int, std::deque<Hook>> hooks_;                 // ActionId -> forced handling of its next requests
    std::vector<std::pair<int, int>> droppedPushes_;        // (ActionId, user id or 0 for anyone)
    std::vector<std::string> frames_;
    bool refuse_ = false;
    int generation_ = 0; // bumped by reset, so that delayed answers from before it are not sent
};

} // namespace standin
