// An RPG hero on screen: its body, which loops a resting or ready animation by its blood state (or shows
// the death picture), and its name plate with the blood bar.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "games/party/BloodState.h"
#include "games/party/RoleType.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"

#include <string>

class RoleSprite : public engine::Node
{
public:
    // Registers the animations of that hero type first.
    static RoleSprite* createNode(RoleType type);
    static RoleSprite* create();
    bool init() override;
    void onEnter() override;

    RoleType getRoleType() const { return mRoleType; }
    // The hero's index in the rules object's list; the name plate takes that slot's picture.
    void setInfoViewBg(int index);
    void setRoleName(std::string name);
    void setReady(bool ready);
    bool isReady() const { return mIsReady; }
    void initSprite();
    void runDefaultAnimation();
    void runTakeAnimation();
    void runAddBloodAnimation();
    void BloodBarChange();
    void StopAnimation();

    // Whether the body shows the death picture.
    bool showsDeath() const;
    engine::Sprite* body() const { return mBody; }
    engine::ui::LoadingBar* bloodBar() const { return mBloodBar; }
    rpg::BloodState bloodState() const { return mBloodState; }

private:
    void takeAnimationEnd(float dt);
    float ratio() const;
    int blood() const;
    void setBody(engine::Sprite* body);

    const char* const mTag = "RoleSprite";
    int mIndex = 0;
    RoleType mRoleType = ROLE_1;
    rpg::BloodState mBloodState = rpg::BLOOD_HIGH;
    bool mIsReady = false;
    engine::Sprite* mBody = nullptr;
    engine::Sprite* mAddBloodSprite = nullptr;
    engine::ui::Layout* mInfoView = nullptr;
    engine::ui::LoadingBar* mBloodBar = nullptr;
};
