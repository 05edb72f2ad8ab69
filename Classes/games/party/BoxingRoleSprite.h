// One boxer's card on the BOXING screen: the glow of its throwing slot, the boxer's picture in four looks
// by blood (fresh, hurt, badly hurt, dead), the strip of number badges, the blood bar, and the hit and
// heal animations after which the look follows the blood.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "games/party/BoxingRole.h"
#include "ui/Frame.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Timeline.h"

class BoxingRoleSprite : public engine::Node
{
public:
    static BoxingRoleSprite* create();
    static BoxingRoleSprite* createNode(BoxingRoleType type);

    ~BoxingRoleSprite() override;
    bool init() override;

    // The boxer's place in the role list: the glow's colour and the boxer read from the rules object.
    void setInfoViewBg(int index);
    // The fresh picture of the boxer.
    void initSprite();
    // The thrower's card is raised and its picture bobs.
    void setReady(bool ready);
    // The thrower's card shows its heal number, every other card its three hit numbers.
    void setHitNumber();
    // The picture of the look the last BloodBarChange computed.
    void runDefaultAnimation();
    void runTakeAnimation(int damage);
    void runAddBloodAnimation();
    // The bar follows the boxer's blood; the look to show next is computed from it.
    void BloodBarChange();
    void setInfoEnable(bool flag);
    void StopAnimation();

    void TakeAnimationEnd();
    void AddBloodAnimationEnd();
    void FrameEventCallFunc(engine::ui::Frame* frame);

    int getBloodLevel() const { return mBloodLevel; }
    bool isReady() const { return mIsReady; }
    engine::Sprite* getRoleSprite() const { return mRoleSprite; }

private:
    // The picture of the boxer by pattern ("Res/boxing/role%d/boxing_role%d_1.png").
    std::string picture(const char* pattern) const;
    const BoxingRole* role() const;
    void showRoleSprite(const std::string& file);

    const char* const mClassTag = "BoxingRoleSprite";
    int mPlayerIndex = 0;
    BoxingRoleType mRoleType = BOXING_ROLE_1;
    int mRoleNumber = 1;
    int mBloodLevel = 3;
    engine::ui::ImageView* mRadiance = nullptr;
    engine::ui::Layout* mCardArea = nullptr;
    engine::ui::ScrollView* mRoleView = nullptr;
    engine::Sprite* mRoleSprite = nullptr;
    engine::ui::Layout* mRoleInfoView = nullptr;
    engine::ui::ImageView* mNumberBg1 = nullptr;
    engine::ui::ImageView* mNumberBg2 = nullptr;
    engine::ui::ImageView* mNumberBg3 = nullptr;
    engine::Sprite* mBloodBarBg = nullptr;
    engine::ui::LoadingBar* mBloodBar = nullptr;
    engine::Node* mTakeNode = nullptr;
    // The hit animation's node and timeline, read from its layout once per card: every hit plays them
    // again instead of reading the file anew.
    engine::RefPtr<engine::Node> mAttackNode;
    engine::RefPtr<engine::ui::Timeline> mAttackTimeline;
    engine::Sprite* mAddBloodSprite = nullptr;
    bool mIsReady = false;
};
