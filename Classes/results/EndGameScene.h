// The results screen of the 01, Cricket and count-up games: the ranking, ratings and awards, the statistics
// added to the local database, the books of a match, and again / home / next / share.
#pragma once

#include "board/BleCtrlLayer.h"
#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "core/GameType.h"
#include "engine/Scene.h"
#include "results/GameOutcome.h"
#include "ui/Widget.h"

#include <memory>
#include <optional>
#include <string>

class EndGameScene : public engine::Layer, public bluetooth_plugin::CCBluetoothDelegate
{
public:
    // Ranks the players, saves the game's statistics and keeps the match's books before it returns; the
    // caller replaces the running scene with the new one at once. The game that ended tells its outcome;
    // without one, the rules object of `type` is asked (through the screens seam, which knows every game).
    static engine::Scene* createScene(GameType::GameType type);
    static engine::Scene* createScene(GameType::GameType type, GameOutcome outcome);
    static EndGameScene* create();

    EndGameScene() = default;
    ~EndGameScene() override;
    void onEnter() override;
    bool init() override;

    void onTest(const char* text) override;
    // The board's change button means next in a match and again otherwise (01 game and standard Cricket).
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;
    // Nothing schedules these.
    void runLedScript(float dt);
    void ledScriptEnd(float dt);

    void homeBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void facebookBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void restartGameBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void nextBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void afterCaptureScreen(bool succeeded, const std::string& path);
    void nextMatchModeGame();
    void startMatchModeGame(std::string mode);
    void rankToLow();
    void rankToHigh();
    void initRankView();
    void registerBtnListener();

    GameType::GameType getType() const { return mType; }
    bool isSharing() const { return mIsSharing; }

private:
    // The game was a game of the best-of-three match.
    bool isMatchGame();
    // Ranks by total score, ascending or descending, with a Cricket game's winner first; equal totals
    // share the place of the first of them.
    void rank(bool lowFirst);
    // The player who won the Cricket game that ended, or -1 (no winner, or another kind of game).
    int winnerIndex();
    // The marks per round of the player in `slot`, none when the player began no turn.
    std::optional<float> marksPerRound(int slot) const;
    void showPlayer(int slot, engine::Node* root);
    // Writes the game's statistics in one go; a failure is shown on the screen in one line.
    void saveStatistics(engine::Node* root);

    GameType::GameType mType = GameType::TYPE_01;
    GameOutcome mOutcome;
    BleCtrlLayer* mBleCtrlLayer = nullptr;
    bool mIsSharing = false;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    // A second results screen for the game just shown, made before it has been entered, writes nothing.
    bool mWritesStatistics = true;
    const char* const mTag = "EndGameScene";
};
