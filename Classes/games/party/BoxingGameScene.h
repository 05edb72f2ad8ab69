// The BOXING play screen: one card per boxer, the round, the last dart's text, the round and thrower
// banners, the bull effect, the board error box and the end animation before the results. It does what
// the BOXING rules object asks through BoxingGameSceneDelegate.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/OfflineGameScreen.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/BoxingGameSceneDelegate.h"
#include "ui/Text.h"

#include <string>
#include <vector>

class BoxingGameControllLayer;
class BoxingRoleSprite;

class BoxingGameScene : public GameScreen<BoxingGameScene, BoxingGameLogic, BoxingGameSceneDelegate>
{
public:
    // Out of line: the sprites it holds are only declared here.
    BoxingGameScene();
    ~BoxingGameScene() override;

    void onEnter() override;
    bool init() override;

    // --- what the rules object asks ---
    void callRoleAttack(int index) override;
    void callRoleTake(int index, int damage) override;
    void callRoleAddBlood(int index) override;
    void reInitRole() override;
    void updateResultScreen() override;
    void updateRoundScreen() override;
    void runChangeRoundAnimation(std::string text) override;
    void runChangePlayerAnimation(int index) override;
    void changePlayer(int index) override;
    void resetScreen() override;
    void endGame() override;
    void showErrorMsg(std::string text) override;

    // --- timers ---
    void roleAttackEnd(float dt);
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void restartgame(float dt);
    void goEndGameScence(float dt);

    // Every card shows the numbers of the round.
    void setRoleHitNumber();
    void setDartTextColor(engine::ui::Text* text, const std::string& s);

    const std::vector<engine::RefPtr<BoxingRoleSprite>>& getRoleSprites() const { return mRoleSpriteList; }

private:
    engine::Node* viewPanel() const;
    BoxingRoleSprite* card(int index) const;
    // The dart's animations are over 1.0 s after the last hurt or heal began.
    void scheduleAttackEnd();

    const char* const mClassTag = "BoxingGameScene";
    int mNowPlayer = 0;
    engine::Sprite* mBullSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    std::vector<engine::RefPtr<BoxingRoleSprite>> mRoleSpriteList; // holds a reference to each card
    engine::Node* mRolePanel = nullptr;
    BoxingGameControllLayer* mCtrlLayer = nullptr;
};
