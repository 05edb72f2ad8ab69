// The RPG hero choice: the candidates, the cards and their name list, the level dialog, start and back,
// and the back button's effect.
#include "games/party/SelectRPGPlayerScene.h"

#include "audio/SoundEngine.h"
#include "core/DialogLook.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/party/DailogLevelLayer.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RPGGameScene.h"
#include "games/party/RoleChoiceParts.h"
#include "layouts/SelectRGBPlayerSceneLayout.h"
#include "ui/FindNode.h"

using namespace engine;
namespace L = layouts::SelectRGBPlayerScene;

namespace
{
// Assigns players to four hero cards and mirrors each assignment in the RPG rules object at once.
// A card tap enters roleCallback, which opens a name list or frees the card; the picked name
// passes through clickItemCallback to showRoleCard, which uses mNowRole to know the card. Removal
// of the list is delayed, and until then mIsListShow blocks other card taps. Cards are tagged from
// 0 while heroes start at ROLE_7, so code converts between the two with kFirstRole. Start and back
// differ in what becomes of the rules object: one initialises it for the game, the other discards
// it.
constexpr int kFirstRole = ROLE_7;
// Start is offered from the first hero on.
constexpr int kHeroesNeeded = 1;
constexpr float kFadeSeconds = 0.4f;
constexpr float kListRemovalDelay = 0.01f;
constexpr float kBackEffectInterval = 5.0f;

// The hero's number goes into the file name unchanged: ROLE_7 assigned gives
// varorozer_rpg_role_7.png, unassigned varorozer_rpg_role_7_mask.png.
std::string cardPicture(RoleType role, bool assigned)
{
    return "Res/rpg/varorozer_rpg_role_" + std::to_string(static_cast<int>(role)) + (assigned ? ".png" : "_mask.png");
}
} // namespace

Scene* SelectRPGPlayerScene::createScene()
{
    // A new visit starts with an empty hero list at level Beginner.
    RPGGameLogic::removeAllData();
    Scene* scene = Scene::create();
    scene->setName("Scene");
    // If the layer cannot be built, the scene is returned without it.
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
    // Card tags index mCardSelected directly, so a layout with a different number of cards stops
    // the build instead of reaching past the array.
    static_assert(L::kCards == std::tuple_size_v<decltype(mCardSelected)>);
    if (!Layer::init())
        return false;
    // Asks the rules object who is already chosen, so createScene has to discard old data before
    // this runs.
    initObject();
    setName(mClassTag);
    Node* root =
        role_choice::openScreen(this, L::kFile, L::kScrollView, L::kCards, mScrollView,
                                [this](Ref* sender, ui::Widget::TouchEventType type) { roleCallback(sender, type); });
    if (!root)
        return false;
    dialog_look::listen(root, std::array{L::kButtonStart, L::kButtonLevel, L::kButtonBack},
                        [this](Ref* sender, ui::Widget::TouchEventType type) { clickBtnCallback(sender, type); });
    mBackBtn = ui::findNode<ui::Button>(root, L::kButtonBack);
    return true;
}

void SelectRPGPlayerScene::onEnter()
{
    Layer::onEnter();
    SoundEngine::getInstance()->preloadEffect("audio/healthing.mp3");
    SoundEngine::getInstance()->preloadEffect("audio/turnmonster.mp3");
    // Runs again every five seconds for as long as the scene is active.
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
    // Users already on a card are filtered out through the rules object, so the list goes out of
    // date with each assignment or removal.
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    mCandidateList = role_choice::candidates(mClassTag, [rules](int userId) { return rules->UserIdIsSelect(userId); });
}

void SelectRPGPlayerScene::showPlayerNamelist(RoleType, const Vec2& position)
{
    // Rebuilt for each opening, so a player freed from another card is offered again and one
    // assigned since the last list is not.
    initObject();
    log("<%s> showPlayerNamelist: %f,%f", mClassTag, static_cast<double>(position.x), static_cast<double>(position.y));
    if (!mScrollView)
        return;
    role_choice::showNameList(mScrollView, mCandidateList, position, [this](int index) { clickItemCallback(index); });
    mIsListShow = true;
}

void SelectRPGPlayerScene::clickItemCallback(int index)
{
    // The index belongs to the list on screen; anything outside the current candidates is dropped
    // before the list is touched.
    if (index < 0 || static_cast<size_t>(index) >= mCandidateList.size())
        return;
    // The tapped item belongs to the list, so the list is taken down by a timer after this
    // callback has returned.
    scheduleOnce(&SelectRPGPlayerScene::delectListView, kListRemovalDelay);
    const Player chosen = mCandidateList[static_cast<size_t>(index)];
    showRoleCard(chosen.userId, chosen.name);
}

void SelectRPGPlayerScene::delectListView(float)
{
    role_choice::removeNameList(mScrollView);
    mIsListShow = false;
}

// --- the cards --------------------------------------------------------------------------------------

Node* SelectRPGPlayerScene::card(RoleType role) const
{
    // Turns the hero back into the card's tag: ROLE_7 is tag 0 and ROLE_10 is tag 3. Null when
    // there is no scroll view or no such card.
    return mScrollView ? mScrollView->getChildByTag(static_cast<int>(role) - kFirstRole) : nullptr;
}

void SelectRPGPlayerScene::showRoleCard(int userId, std::string name)
{
    role_choice::showAssignedCard(card(mNowRole), cardPicture(mNowRole, true), name);
    // The name is moved from here, so the card has to be drawn first. The start button comes last
    // because it depends on the new hero count.
    RPGGameLogic::getInstance()->addRule(mNowRole, userId, std::move(name));
    updateStartButton();
}

void SelectRPGPlayerScene::resetRoleCard(RoleType role)
{
    role_choice::showEmptyCard(card(role), cardPicture(role, false));
    // The hero leaves the rules object before the button update, which may have to withdraw start
    // when this was the last hero.
    RPGGameLogic::getInstance()->delectRule(role);
    updateStartButton();
}

void SelectRPGPlayerScene::updateStartButton()
{
    role_choice::updateStartButton(getChildByName(L::kRoot), L::kButtonStart,
                                   RPGGameLogic::getInstance()->getPlayerCount(), kHeroesNeeded);
}

void SelectRPGPlayerScene::roleCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> ruleCallback", mClassTag);
    if (mIsListShow)
        return;
    // The tag is checked before it becomes a role and an array index; a negative value means that
    // no card was tapped.
    const int tag = role_choice::tappedCard(sender, L::kCards);
    if (tag < 0)
        return;
    const auto role = static_cast<RoleType>(kFirstRole + tag);
    // A reference, so the assignments below change the card's entry in mCardSelected itself.
    bool& selected = mCardSelected[static_cast<size_t>(tag)];
    if (role_choice::tapOpensList(selected, RPGGameLogic::getInstance()->getPlayerCount()))
    {
        // Set as soon as the list opens; the player is put on the card later, when a name is
        // picked.
        selected = true;
        showPlayerNamelist(role, static_cast<Node*>(sender)->getPosition());
        // Remembered for showRoleCard, which receives the chosen player but not the card.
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
        // The dialog is placed at order 20 to lie above the screen's own content, and is skipped
        // if it could not be created.
        if (DailogLevelLayer* dialog = DailogLevelLayer::creatDailog())
            addChild(dialog, 20);
    }
    else if (name == L::kButtonStart)
    {
        // The button is offered from the first hero on; a game without heroes never starts.
        if (rules->getPlayerCount() < kHeroesNeeded)
            return;
        // Has to run before RPGGameScene::createScene(), which is evaluated as an argument on the
        // next line. The hero list made here stays in the rules object for that screen.
        rules->init();
        Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, RPGGameScene::createScene()));
        SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
    }
    else if (name == L::kButtonBack)
    {
        SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
        // Drops the heroes and the chosen level before the caller's scene returns.
        RPGGameLogic::removeAllData();
        Director::getInstance()->popScene();
    }
}

void SelectRPGPlayerScene::showButtonAnimation(float)
{
    role_choice::showBackEffect(mBackBtn, mBackEffect);
}
