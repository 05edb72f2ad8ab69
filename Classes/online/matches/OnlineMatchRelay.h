// What keeps the two devices of an online match in step: the ready handshake that puts both into the
// match's video call, the start check, the opponent's relayed darts and changes of turn, the turn timer of
// the device whose user throws, the opponent's exit and the ways out of the match. The three match screens
// own one each through their shared base (OnlineMatchScreen), which is its Match, and differ only in the
// values they give it.
#pragma once

#include "board/CCWebRTC.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "online/client/ConnectionWatcher.h"
#include "wire/Vocabulary.h"

#include <memory>
#include <string>

class GameData;
class GameListener;

class OnlineMatchRelay : public ConnectionWatcher
{
public:
    // The turn ends after this many seconds without a dart; the countdown shows for the last of them.
    static constexpr int kTurnSeconds = 30;
    static constexpr int kCountdownSeconds = 15;

    // Whether `userId` is this device's logged-in user; false once the connection and its profile are gone.
    static bool isOwnUser(int userId);
    // Whether `userId` is the opponent of the room record; false without a record.
    static bool isOpponent(int userId);
    // The same for the player at `index` of the player list; false without one there.
    static bool isOwnPlayer(int index);
    static bool isOpponentPlayer(int index);
    // One game action for the opponent (or for `toUserId` when given), without an answer receiver.
    static void sendGameAction(int action, int area, int value);
    static void sendGameAction(int action, int area, int value, int toUserId);
    // The one check of the opponent's input for every match: a ready from the opponent or from the own user
    // (the guest's own copy); a dart or a change only from the opponent, while `opponentThrowing` (the match
    // runs and it is the opponent's turn), a dart only as the board can report it. The rest is logged
    // with `tag` and dropped.
    static bool acceptsAction(const GameData& data, bool opponentThrowing, const char* tag);

    // What differs between the three matches.
    struct Values
    {
        const char* tag;    // the screen's class name in the log lines
        float retrySeconds; // spacing of the two start retries after the first check at 5 s
        int roomMode;       // the waiting room after an exit: 0 01, 1 Cricket, 2 count-up
    };

    // What the relay needs of its match screen and rules object.
    class Match
    {
    public:
        // The screen: the timers run on it and the message boxes go over it.
        virtual engine::Node* relayScreen() = 0;
        // The layout root "Scene" with "Panel_ready", "Panel_3", "Panel_player", "Image_timer".
        virtual engine::Node* relayRoot() = 0;
        virtual GameListener* relayListener() = 0;
        virtual webrtc_plugin::CCWebRTCDelegate* relayVideoReceiver() = 0;
        // Index in the player list of the player now throwing.
        virtual int relayThrowerIndex() = 0;
        // The match runs and the opponent throws.
        virtual bool relayOpponentThrowing() = 0;
        // Applies a checked dart or change of turn to the rules object.
        virtual void relayApply(GameData& data) = 0;
        // The turn timer ran out: the own turn ends from this device (sent, then changed).
        virtual void relayEndOwnTurn() = 0;
        // The start check passed and the game panels show: the first turn.
        virtual void relayStart() = 0;
        virtual void relayDiscardRules() = 0;
        // Where a finished match goes.
        virtual engine::Scene* relayResultsScene() = 0;

    protected:
        ~Match() = default;
    };

    OnlineMatchRelay(Match& match, Values values);
    ~OnlineMatchRelay() override;
    OnlineMatchRelay(const OnlineMatchRelay&) = delete;
    OnlineMatchRelay& operator=(const OnlineMatchRelay&) = delete;

    // The screen entered: it becomes the match listener, the master joins the video room, the start check
    // is due in 5 s.
    void enter();
    // The screen leaves: it stops being the match listener, and a match lost to the connection that leaves
    // by a road of its own (a box leading home) leaves the video call too.
    void exit();
    // The connection is lost: the match stops at once, and so does the video call.
    void connectionLost(bool sessionEndShown) override;

    void onConnectedToRTCRoom();
    void addRoom(const std::string& json);
    void BattleDataListener(const std::string& json);
    void startGame();
    void StartReciprocal();
    void StopReciprocal();
    void dartTimer();
    // The opponent left, or the start failed: back to the waiting room of the match's mode.
    void remoteExitGame();
    // The match ended: on to the results.
    void leaveFinishedMatch();

    bool isReady() const { return mIsReady; }
    bool isStart() const { return mIsStart; }
    int getTimerCount() const { return mTimerCount; }
    int getStartCheckCount() const { return mStartCheckCount; }
    // The connection closed while the match ran: nothing is relayed any more.
    bool isConnectionLost() const { return mConnectionLost; }

    static constexpr const char* kStartKey = "OnlineMatchRelay.startGame";
    static constexpr const char* kTimerKey = "OnlineMatchRelay.dartTimer";
    static constexpr const char* kWaitKey = "OnlineMatchRelay.startErrorWait";
    static constexpr const char* kWatchKey = "OnlineMatchRelay.connection";

private:
    void joinVideoRoom();
    // The third failed start check: the start-error box, once no other box is shown.
    void showStartError();
    void watchConnection();
    engine::Node* rootChild(const char* name);
    bool ownUserThrows();

    Match& match_;
    const Values values_;
    std::unique_ptr<webrtc_plugin::CCWebRTC> mWebRTC;
    bool mIsReady = false;
    bool mIsStart = false;
    int mTimerCount = 0;
    int mStartCheckCount = 0;
    bool mLeaving = false;
    bool mConnectionLost = false;
};
