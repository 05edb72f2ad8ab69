// The RPG boss on screen: its body, which loops the animation of its blood state, and its blood bar.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "games/party/BloodState.h"
#include "ui/LoadingBar.h"

class BossSprite : public engine::Node
{
public:
    static BossSprite* create();
    bool init() override;
    void onEnter() override;

    // The body loops the animation of the boss's blood state.
    void runDefaultAnimation();
    // The hit shake; 0.8 s later the bar follows the blood and the body its state.
    void runTakeAnimation();
    // The bar moves to the boss's blood over 0.5 s and takes the look of its state.
    void BloodBarChange();
    // The body shows its still frame again (any loop or shake ends with it).
    void StopAnimation();

    engine::Sprite* body() const { return mBody; }
    engine::ui::LoadingBar* bloodBar() const { return mBloodBar; }
    rpg::BloodState bloodState() const { return mBloodState; }

private:
    void takeAnimationEnd(float dt);
    float ratio() const;

    const char* const mTag = "BossSprite";
    engine::Sprite* mBody = nullptr;
    rpg::BloodState mBloodState = rpg::BLOOD_HIGH;
    engine::ui::LoadingBar* mBloodBar = nullptr;
};
