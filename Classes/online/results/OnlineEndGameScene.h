// The screen every online match ends on: the two players ranked with their scores, flags, classes and
// pictures, the own result uploaded, the opponent's social ids behind four buttons, a rematch invitation
// both ways, and next to the waiting room.
#pragma once

#include "board/BleCtrlLayer.h"
#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "core/Player.h"
#include "engine/Scene.h"
#include "online/client/GameListener.h"
#include "online/client/InviteListener.h"
#include "online/client/ScutCallBack.h"
#include "online/results/OnlineResultRecord.h"
#include "ui/Widget.h"

#include <array>
#include <memory>
#include <string>

class OnlineEndGameScene : public engine::Layer,
                           public bluetooth_plugin::CCBluetoothDelegate,
                           public ScutCallBack,
                           public GameListener,
                           public InviteListener
{
public:
    // What a finished match opens: (0, 0) after 01, (1, 5) after Cricket, (2, 2..4) after the count-up
    // games. Ranks the players, fills the rows and uploads the own result before it returns; the match
    // screen replaces itself by the scene without a transition.
    static engine::Scene* createScene(int gameMode, int gameType);
    // This form asks the match that has just ended for what the next one is handed (screens::onlineResults).
    // The same with what the match knows that the screen reads: a Cricket match hands its winner and its
    // players' turns (the screen never reaches into a match's rules object). An empty outcome ranks a
    // Cricket result by points alone and shows "MPR 0.00".
    static engine::Scene* createScene(int gameMode, int gameType, online_results::MatchOutcome outcome);
    static OnlineEndGameScene* create();

    ~OnlineEndGameScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void scutCallback(int actionId, std::string json) override;

    // The screen is never the match listener; only its own leave answer leads to remoteExitGame.
    void addRoom(std::string json) override;
    void BattleDataListener(std::string json) override;
    void remoteExitGame() override;

    void inviteCallback(std::string json) override;
    void hasInviteListener(std::string json) override;
    void rejectInviteListener(std::string json) override;
    void hasRoomUserChangeListener() override;
    // Shows nothing, but keeps the client's member list current, so that a rematch finds who is there.
    void battleUserChange(int action, int gameMode, std::shared_ptr<BattleUser> user) override;
    void readyGame() override;

    // Darts and the change button mean nothing here.
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    void restartGameBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void nextBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void SNSBtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void registerBtnListener();
    void installSNSView();
    void initRankView();
    void rankToLow();
    void rankToHigh();
    // The share step of the results screens; nothing on this screen starts it.
    void afterCaptureScreen(bool succeeded, const std::string& path);

    int getGameMode() const { return mGameMode; }
    int getGameType() const { return mGameType; }
    const std::string& getFacebookId() const { return mFacebook; }
    const std::string& getLineId() const { return mLine; }
    const std::string& getInstagramId() const { return mInstagram; }
    const std::string& getWhatsAppId() const { return mWhatsApp; }

    // The opponent's user id in the room record, or -1 without a record or a logged-in profile.
    static int opponentId();

private:
    void fillRow(engine::Node* row, Player& player, int index);
    void showBox(const char* key);
    // Facebook, Line, Instagram, WhatsApp: the order of the four social buttons.
    std::array<const std::string*, 4> socialIds() const { return {&mFacebook, &mLine, &mInstagram, &mWhatsApp}; }
    // Stops being the invitation listener, the answer receiver and the board receiver, where it still is.
    void withdraw();

    int mGameMode = 0;
    int mGameType = 0;
    online_results::MatchOutcome mOutcome;
    BleCtrlLayer* mBleCtrlLayer = nullptr;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    std::string mFacebook;
    std::string mLine;
    std::string mInstagram;
    std::string mWhatsApp;
    bool mLeaving = false;
    const char* const mTag = "OnlineEndGameScene";
};
