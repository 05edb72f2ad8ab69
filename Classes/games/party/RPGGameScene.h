// The RPG's screen: the boss at the top, a sprite per hero along the bottom, the heal number, the round,
// the turn's dart texts and the banners; it shows what the RPG rules object asks through
// RPGGameSceneDelegate and reports back when an attack or strike has been shown.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/OfflineGameScreen.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RPGGameSceneDelegate.h"
#include "ui/Text.h"

#include <functional>
#include <string>
#include <vector>

class BossSprite;
class RoleSprite;
class RPGGameControllLayer;

class RPGGameScene : public GameScreen<RPGGameScene, RPGGameLogic, RPGGameSceneDelegate>
{
public:
    // Out of line: the sprites it holds are only declared here.
    RPGGameScene();
    ~RPGGameScene() override;

    bool init() override;
    void onEnter() override;

    // --- what the rules object asks ---
    void callRoleAttack(int hero) override;
    void callBossAttack(int hero) override;
    void callBossAllAttack() override;
    void callRoleAddBlood() override;
    void reInitRoleAndBoss() override;
    void updateResultScreen() override;
    void updateRoundScreen() override;
    void runChangeRoundAnimation(std::string title) override;
    void runChangePlayerAnimation(int hero) override;
    void changePlayer(int hero) override;
    void resetScreen() override;
    void endGame() override;
    void showErrorMsg(std::string text) override;

    // --- timers ---
    void roleAttackShown(float dt);
    void bossAttackStart(float dt);
    void bossAttackShown(float dt);
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);
    void restartgame(float dt);

    BossSprite* bossSprite() const { return mBossSprite; }
    // The hero sprite with that index, or null.
    RoleSprite* roleSprite(int hero) const;

private:
    engine::Node* sceneRoot() const;
    engine::Node* viewPanel() const;
    void showHealNumber();
    // Shows an attack or strike effect in `parent` playing the animation `key` once; `over` runs when it
    // ends or when it is taken away before its end.
    void showAttackSprite(engine::Node* parent, engine::Sprite* effect, const char* key, std::function<void()> over);
    void removeAttackSprite();
    // The rules object hears that an attack or heal has been shown, `seconds` from now.
    void roleAttackShownIn(float seconds);
    // Every standing hero rests while the boss gets ready; the strike starts 0.1 s later.
    void prepareStrike();
    void strikeTargets();

    const char* const mTag = "RPGGameScene";
    int mReadyIndex = 0;
    int mBossTarget = 0;
    bool mIsSingleAttack = true;
    // The heroes standing when a strike on all began: only they shake.
    std::vector<int> mStrikeTargets;
    BossSprite* mBossSprite = nullptr;
    std::vector<RoleSprite*> mRoleSprites;
    engine::Node* mPlayerPanel = nullptr;
    engine::ui::Text* mEnrichText = nullptr;
    engine::Sprite* mAttackSprite = nullptr;
    std::function<void()> mAttackOver;
    engine::Sprite* mBullSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    RPGGameControllLayer* mCtrlLayer = nullptr;
};
