// The RPG hero choice: the candidates, the cards and their name list, the level dialog, start and back,
// and the back button's effect.
#include "games/party/SelectRPGPlayerScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/party/DailogLevelLayer.h"
#include "games/party/PartyAnimations.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RPGGameScene.h"
#include "layouts/SelectRGBPlayerSceneLayout.h"
#include "online/client/OnlineUserProfile.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <memory>

using namespace engine;
namespace L = layouts::SelectRGBPlayerScene;

namespace
{
constexpr int kOwnerId = -100;
constexpr int kAnonymousId = -101;
constexpr const char* kAnonymousName = "Guest";
constexpr int kFirstRole = ROLE_7;
constexpr int kMostHeroes = 4;
constexpr float kFadeSeconds = 0.4f;
constexpr float kCardSeconds = 0.2f;
constexpr float kEmptyCardScale = 0.85f;
constexpr float kListRemovalDelay = 0.01f;
constexpr float kBackEffectInterval = 5.0f;
constexpr float kBackEffectScale = 2.0f;
const Size kListSize(300, 300);
const Size kItemSize(300, 100);
constexpr float kItemFontSize = 40;

std::string cardPicture(RoleType role, bool assigned)
{
    return "Res/rpg/varorozer_rpg_role_" + std::to_string(static_cast<int>(role)) + (assigned ? ".png" : "_mask.png");
}

Player candidate(int userId, const std::string& name, bool owner)
{
    Player player;
    player.userId = userId;
    player.name = name;
    player.isMaster = owner;
    return player;
}
} // namespace

Scene* SelectRPGPlayerScene::createScene()
{
    // A new visit starts with an empty hero list at level Beginner.
    RPGGameLogic::removeAllData();
    Scene* scene = Scene::create();
    scene->setName("Scene");
    if (SelectRPGPlayerScene* layer = create())
        scene->addChild(layer);
    return scene;
}

SelectRPGPlayerScene* SelectRPGPlayerScene::create()
{
    return createRef<SelectRPGPlayerScene>();
}

bool SelectRPGPlayerScene::init()
{
    if (!Layer::init())
        return false;
    initObject();
    setName(mClassTag);
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    if (!root)
        return false;
    addChild(root);
    if (BleCtrlLayer* overlay = BleCtrlLayer::create())
    {
        overlay->setName("BleCtrlLayer");
        addChild(overlay);
    }
    mScrollView = ui::findNode<ui::ScrollView>(root, L::kScrollView);
    if (mScrollView)
    {
        for (int tag = 0; tag < L::kCards; ++tag)
            if (auto* card = mScrollView->getChildByTag<ui::Widget>(tag))
            {
                card->setTouchEnabled(true);
                card->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                            { roleCallback(sender, type); });
            }
    }
    auto buttons = [this](Ref* sender, ui::Widget::TouchEventType type) { clickBtnCallback(sender, type); };
    if (auto* start = ui::findNode<ui::Button>(root, L::kButtonStart))
        start->addTouchEventListener(buttons);
    if (auto* level = ui::findNode<ui::Button>(root, L::kButtonLevel))
        level->addTouchEventListener(buttons);
    mBackBtn = ui::findNode<ui::Button>(root, L::kButtonBack);
    if (mBackBtn)
        mBackBtn->addTouchEventListener(buttons);
    return true;
}

void SelectRPGPlayerScene::onEnter()
{
    Layer::onEnter();
    SoundEngine::getInstance()->preloadEffect("audio/healthing.mp3");
    SoundEngine::getInstance()->preloadEffect("audio/turnmonster.mp3");
    schedule(&SelectRPGPlayerScene::showButtonAnimation, kBackEffectInterval);
}

void SelectRPGPlayerScene::onExit()
{
    log("<%s> onExit", mClassTag);
    SoundEngine::getInstance()->unloadEffect("audio/selectplayerokdemo.mp3");
    Layer::onExit();
}

// --- candidates and the name list -------------------------------------------------------------------

void SelectRPGPlayerScene::initObject()
{
    log("<%s> initObject", mClassTag);
    std::vector<Player> all;
    all.push_back(candidate(kOwnerId, SqlUtil::getMyName(), true));
    for (OnlineUserProfile* record : SqlUtil::getAllGuestData())
    {
        // The records are ours to release.
        std::unique_ptr<OnlineUserProfile> guest(record);
        all.push_back(candidate(guest->getUserID(), guest->getNickName(), false));
    }
    all.push_back(candidate(kAnonymousId, kAnonymousName, false));

    RPGGameLogic* rules = RPGGameLogic::getInstance();
    mCandidateList.clear();
    for (const Player& player : all)
    {
        if (rules->UserIdIsSelect(player.userId))
            continue;
        log("<%s> showPlayerNamelist: %s", mClassTag, player.name.c_str());
        mCandidateList.push_back(player);
    }
}

void SelectRPGPlayerScene::showPlayerNamelist(RoleType, const Vec2& position)
{
    initObject();
    log("<%s> showPlayerNamelist: %f,%f", mClassTag, static_cast<double>(position.x), static_cast<double>(position.y));
    if (!mScrollView)
        return;
    mScrollView->removeChildByName(L::kListView, true);
    auto* list = ui::ListView::create();
    list->setName(L::kListView);
    list->setDirection(ui::ScrollView::Direction::VERTICAL);
    list->setContentSize(kListSize);
    list->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    list->setAnchorPoint(Vec2(0.5f, 1.0f));
    list->setPosition(position);
    for (const Player& player : mCandidateList)
    {
        // Named by its text, so that a script can pick "//listView/Guest".
        ui::Text* item = ui::Text::create(player.name, "", kItemFontSize);
        item->setName(player.name);
        item->setTextAreaSize(kItemSize);
        item->setTextHorizontalAlignment(TextHAlignment::CENTER);
        item->setTextVerticalAlignment(ui::TextVAlignment::CENTER);
        item->setAnchorPoint(Vec2(0.5f, 0.5f));
        item->setTouchEnabled(true);
        list->pushBackCustomItem(item);
    }
    list->addEventListener([this](Ref* sender, ui::ListView::EventType type) { clickItemCallback(sender, type); });
    // Over the cards.
    mScrollView->addChild(list, 10);
    mIsListShow = true;
}

void SelectRPGPlayerScene::clickItemCallback(Ref* sender, ui::ListView::EventType type)
{
    log("clickItemCallback");
    auto* list = dynamic_cast<ui::ListView*>(sender);
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !list)
        return;
    const ssize_t index = list->getCurSelectedIndex();
    if (index < 0 || static_cast<size_t>(index) >= mCandidateList.size())
        return;
    log("clickItemCallback selectindex:%d", static_cast<int>(index));
    ui::Widget* item = list->getItem(index);
    log("select %s", item ? item->getDescriptionText().c_str() : "");
    // The list goes a moment later; a second tap before then must not put a second player on the card.
    list->setTouchEnabled(false);
    scheduleOnce(&SelectRPGPlayerScene::delectListView, kListRemovalDelay);
    const Player chosen = mCandidateList[static_cast<size_t>(index)];
    showRoleCard(chosen.userId, chosen.name);
}

void SelectRPGPlayerScene::delectListView(float)
{
    if (mScrollView)
        mScrollView->removeChildByName(L::kListView, true);
    mIsListShow = false;
}

// --- the cards --------------------------------------------------------------------------------------

ui::Widget* SelectRPGPlayerScene::card(RoleType role) const
{
    return mScrollView ? mScrollView->getChildByTag<ui::Widget>(static_cast<int>(role) - kFirstRole) : nullptr;
}

void SelectRPGPlayerScene::showRoleCard(int userId, std::string name)
{
    if (ui::Widget* shown = card(mNowRole))
    {
        if (auto* look = dynamic_cast<ui::Layout*>(shown))
            look->setBackGroundImage(cardPicture(mNowRole, true));
        shown->runAction(ScaleTo::create(kCardSeconds, 1.0f));
        if (Node* plate = shown->getChildByName(L::kTextView))
        {
            plate->setVisible(true);
            if (auto* text = plate->getChildByName<ui::Text>(L::kText))
                text->setString(name);
        }
    }
    RPGGameLogic::getInstance()->addRule(mNowRole, userId, std::move(name));
    updateStartButton();
}

void SelectRPGPlayerScene::resetRoleCard(RoleType role)
{
    if (ui::Widget* shown = card(role))
    {
        if (auto* look = dynamic_cast<ui::Layout*>(shown))
            look->setBackGroundImage(cardPicture(role, false));
        shown->runAction(ScaleTo::create(kCardSeconds, kEmptyCardScale));
        if (Node* plate = shown->getChildByName(L::kTextView))
        {
            plate->setVisible(false);
            if (auto* text = plate->getChildByName<ui::Text>(L::kText))
                text->setString("");
        }
    }
    RPGGameLogic::getInstance()->delectRule(role);
    updateStartButton();
}

void SelectRPGPlayerScene::updateStartButton()
{
    Node* root = getChildByName(L::kRoot);
    auto* start = root ? ui::findNode<ui::Button>(root, L::kButtonStart) : nullptr;
    if (start)
        start->setEnabled(RPGGameLogic::getInstance()->getPlayerCount() >= 1);
}

void SelectRPGPlayerScene::roleCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<SelectRPGPlayerScene> ruleCallback");
    auto* tapped = dynamic_cast<ui::Widget*>(sender);
    if (mIsListShow || !tapped)
        return;
    const int tag = tapped->getTag();
    if (tag < 0 || tag >= L::kCards)
        return;
    const auto role = static_cast<RoleType>(kFirstRole + tag);
    bool& selected = mCardSelected[tag];
    if (!selected && RPGGameLogic::getInstance()->getPlayerCount() < kMostHeroes)
    {
        selected = true;
        showPlayerNamelist(role, tapped->getPosition());
        mNowRole = role;
        return;
    }
    selected = false;
    resetRoleCard(role);
}

// --- the buttons ------------------------------------------------------------------------------------

void SelectRPGPlayerScene::clickBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button)
        return;
    const std::string& name = button->getName();
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    if (name == L::kButtonLevel)
    {
        if (DailogLevelLayer* dialog = DailogLevelLayer::creatDailog())
            addChild(dialog, 20);
    }
    else if (name == L::kButtonStart)
    {
        // The button is offered from the first hero on; a game without heroes never starts.
        if (rules->getPlayerCount() < 1)
            return;
        rules->init();
        Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, RPGGameScene::createScene()));
        SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
    }
    else if (name == L::kButtonBack)
    {
        SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
        RPGGameLogic::removeAllData();
        Director::getInstance()->popScene();
    }
}

void SelectRPGPlayerScene::showButtonAnimation(float)
{
    if (!mBackBtn)
        return;
    if (mBackEffect && mBackEffect->getParent() == mBackBtn)
        mBackEffect->removeFromParentAndCleanup(true);
    mBackEffect = Sprite::create();
    const Size size = mBackBtn->getContentSize();
    mBackEffect->setPosition(Vec2(size.width / 2, size.height / 2));
    mBackEffect->setScale(kBackEffectScale);
    mBackBtn->addChild(mBackEffect);
    Sprite* effect = mBackEffect;
    party::animateOnce(effect, "btn_option",
                       [this, effect]
                       {
                           if (mBackEffect == effect)
                               btnBackAnimationEnd();
                       });
}

void SelectRPGPlayerScene::btnBackAnimationEnd()
{
    log("btnOptionAnimationEnd");
    if (!mBackEffect)
        return;
    Sprite* effect = mBackEffect;
    mBackEffect = nullptr;
    effect->removeFromParentAndCleanup(true);
}
