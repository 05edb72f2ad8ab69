// The BEYOND TOP screen: the player cards with their lives bars, the big turn total, the dart texts, the
// thrower's last five rounds, the round count and the target, the banners and effects, the clear or miss
// overlay, the board error box and the end; it does what the rules object asks through
// BeyondTopGameSceneDelegate and opens the results when the game is over.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/OfflineGameScreen.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/party/BeyondTopGameSceneDelegate.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <string>
#include <vector>

class BeyondTopGameControllLayer;

class BeyondTopScene : public CardGameScreen<BeyondTopScene, BeyondTopGameLogic, BeyondTopGameSceneDelegate>
{
public:
    BeyondTopScene();

    bool init() override;
    void onEnter() override;

    // --- what the rules object asks ---
    void updateScreen(int player) override;
    void updateResultScreen(int player) override;
    void updateRoundScreen() override;
    void resetScreen() override;
    void reInitRole() override;
    void changePlayer(int player) override;
    void runChangeRoundAnimation(std::string text) override;
    void runChangePlayerAnimation(int player) override;
    void runShowClearorMissAnimation(int result) override;
    void endGame() override;
    void showErrorMsg(std::string text) override;

    // --- timers ---
    void showCardEffect(float dt);
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);
    void restartgame(float dt);

    // The name of the clear or miss overlay in "Scene", and of a card's lives bar.
    static constexpr const char* kTurnOverlay = "TurnOverlay";
    static constexpr const char* kStarView = "StarView";
    static constexpr const char* kStarBar = "StarBar";

private:
    engine::Node* targetView() const;
    // A card's lives bar with the lives its player has left.
    void showLives(int player);
    void removeTurnOverlay();

    const char* const mTag = "BeyondTopScene";
    const char* const mTargetFormat = "Target  %d";
    int mFocusedPlayer = -1;
    engine::Vec2 mFocusedPos;
    engine::Sprite* mHitEffect = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    std::vector<engine::RefPtr<engine::ui::ImageView>> mCardBgList;
    std::vector<engine::RefPtr<engine::Sprite>> mCardEffectList;
    BeyondTopGameControllLayer* mCtrlLayer = nullptr;
};
