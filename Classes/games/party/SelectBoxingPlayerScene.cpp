// The BOXING role choice: cards, name lists, assignment into the rules object's role list, start and back.
#include "games/party/SelectBoxingPlayerScene.h"

#include "audio/SoundEngine.h"
#include "core/DialogLook.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/BoxingGameScene.h"
#include "games/party/RoleChoiceParts.h"
#include "layouts/SelectBoxingPlayerSceneLayout.h"
#include "ui/FindNode.h"

#include <cstdio>

using namespace engine;
namespace L = layouts::SelectBoxingPlayerScene;

namespace
{
// Lets users put players on six boxer cards and keeps the rules object's role list in step with
// what the cards show. A tap on a card reaches roleCallback, which either opens a name list or
// clears the card; a tap on a name goes through clickItemCallback to showRoleCard, which updates
// the card, the rules object and the start button. The two taps are linked by mNowRole, the card
// whose list was opened last. While mIsListShow is set, further card taps are ignored. Start hands
// the filled rules object to the game screen, and back discards it.
constexpr int kPlayersNeeded = 2;
constexpr float kFade = 0.4f;
constexpr float kListRemoveDelay = 0.01f;
constexpr float kBackEffectInterval = 5.0f;
constexpr const char* kSounds[] = {"audio/boxing_punch1.mp3", "audio/boxing_punch2.mp3", "audio/boxing_punch3.mp3",
                                   "audio/healthing.mp3"};

// Role values count from 0 and the picture files from 1, so role 0 unassigned gives
// varorozer_rpg_role_1_mask.png and role 5 assigned gives varorozer_rpg_role_6.png.
std::string cardPicture(int role, bool assigned)
{
    char picture[64];
    std::snprintf(picture, sizeof picture,
                  assigned ? "Res/rpg/varorozer_rpg_role_%d.png" : "Res/rpg/varorozer_rpg_role_%d_mask.png", role + 1);
    return picture;
}
} // namespace

Scene* SelectBoxingPlayerScene::createScene()
{
    // Must come before create(): init() builds the candidates by asking the rules object who is
    // already chosen, and old data would hide those players.
    BoxingGameLogic::removeAllData();
    Scene* scene = Scene::create();
    scene->setName("Scene");
    // Without a layer the caller still gets a scene, just an empty one.
    if (auto* layer = create())
        scene->addChild(layer);
    return scene;
}

SelectBoxingPlayerScene* SelectBoxingPlayerScene::create()
{
    return createRef<SelectBoxingPlayerScene>();
}

SelectBoxingPlayerScene::~SelectBoxingPlayerScene() = default;

bool SelectBoxingPlayerScene::init()
{
    if (!Layer::init())
        return false;
    initObject();
    setName(mClassTag);
    // The card tags run from 0 and double as the role value and the index into mCardSelected, so
    // the layout's card count must not exceed that array's six entries.
    Node* root =
        role_choice::openScreen(this, L::kFile, L::kScrollView, L::kCardCount, mScrollView,
                                [this](Ref* sender, ui::Widget::TouchEventType type) { roleCallback(sender, type); });
    if (!root)
        return false;
    dialog_look::listen(root, std::array{L::kButtonStart, L::kButtonBack},
                        [this](Ref* sender, ui::Widget::TouchEventType type) { clickBtnCallback(sender, type); });
    mBackBtn = ui::findNode<ui::Button>(root, L::kButtonBack);
    return true;
}

void SelectBoxingPlayerScene::onEnter()
{
    Layer::onEnter();
    for (const char* sound : kSounds)
        SoundEngine::getInstance()->preloadEffect(sound);
    // Repeats every five seconds while the scene runs, not once.
    schedule(&SelectBoxingPlayerScene::showButtonAnimation, kBackEffectInterval);
}

void SelectBoxingPlayerScene::onExit()
{
    log("<%s> onExit", mClassTag);
    Layer::onExit();
    SoundEngine::getInstance()->unloadEffect("audio/selectplayerokdemo.mp3");
}

// Finds a card by its tag, which equals the role value; null when there is no scroll view or no
// such child.
Node* SelectBoxingPlayerScene::card(int role) const
{
    return mScrollView ? mScrollView->getChildByTag(role) : nullptr;
}

void SelectBoxingPlayerScene::initObject()
{
    // The predicate leaves out users who already hold a role, so the result is right just until
    // the next assignment or removal. That is why showPlayerNamelist calls this again before each
    // list.
    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    mCandidateList = role_choice::candidates(mClassTag, [rules](int userId) { return rules->UserIdIsSelect(userId); });
}

void SelectBoxingPlayerScene::roleCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> ruleCallback", mClassTag);
    if (mIsListShow)
        return;
    // A negative result means the sender is no card of this screen, and it must be turned away
    // before k is used as an array index.
    const int k = role_choice::tappedCard(sender, L::kCardCount);
    if (k < 0)
        return;
    const auto role = static_cast<BoxingRoleType>(k);
    if (role_choice::tapOpensList(mCardSelected[static_cast<size_t>(k)],
                                  BoxingGameLogic::getInstance()->getPlayerCount()))
    {
        // The card counts as taken from the moment its list opens, before a name is picked. The
        // assignment itself follows in showRoleCard.
        mCardSelected[static_cast<size_t>(k)] = true;
        showPlayerNamelist(role, static_cast<Node*>(sender)->getPosition());
        mNowRole = k;
        return;
    }
    // Clearing the flag together with the role makes the card free for a new list at the next tap.
    mCardSelected[static_cast<size_t>(k)] = false;
    resetRoleCard(role);
}

void SelectBoxingPlayerScene::showPlayerNamelist(BoxingRoleType, const Vec2& position)
{
    initObject();
    log("<%s> showPlayerNamelist: %f,%f", mClassTag, static_cast<double>(position.x), static_cast<double>(position.y));
    // The index the list reports refers to mCandidateList as it was built for this list, so the
    // candidates must not be rebuilt while it is open.
    role_choice::showNameList(mScrollView, mCandidateList, position, [this](int index) { clickItemCallback(index); });
    mIsListShow = true;
}

void SelectBoxingPlayerScene::clickItemCallback(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= mCandidateList.size())
        return;
    // The list is removed a moment later instead of here, because this call comes from a tap on
    // one of its own items.
    scheduleOnce(&SelectBoxingPlayerScene::delectListView, kListRemoveDelay);
    const Player chosen = mCandidateList[static_cast<size_t>(index)];
    showRoleCard(chosen.userId, chosen.name);
}

void SelectBoxingPlayerScene::delectListView(float)
{
    role_choice::removeNameList(mScrollView);
    // Card taps are accepted again from here on, once the list is gone.
    mIsListShow = false;
}

void SelectBoxingPlayerScene::showRoleCard(int userId, const std::string& name)
{
    role_choice::showAssignedCard(card(mNowRole), cardPicture(mNowRole, true), name);
    // The rules object must be updated before updateStartButton, which reads the player count from
    // it.
    BoxingGameLogic::getInstance()->addRule(static_cast<BoxingRoleType>(mNowRole), userId, name);
    updateStartButton();
}

void SelectBoxingPlayerScene::resetRoleCard(BoxingRoleType role)
{
    role_choice::showEmptyCard(card(role), cardPicture(role, false));
    BoxingGameLogic::getInstance()->delectRule(role);
    updateStartButton();
}

void SelectBoxingPlayerScene::updateStartButton()
{
    role_choice::updateStartButton(getChildByName(L::kRoot), L::kButtonStart,
                                   BoxingGameLogic::getInstance()->getPlayerCount(), kPlayersNeeded);
}

void SelectBoxingPlayerScene::clickBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button)
        return;
    if (button->getName() == L::kButtonStart)
    {
        BoxingGameLogic* rules = BoxingGameLogic::getInstance();
        // A game needs two boxers, whatever state the button is in.
        if (rules->getPlayerCount() < kPlayersNeeded)
        {
            log("<%s> start: %d boxers are too few", mClassTag, rules->getPlayerCount());
            return;
        }
        // The rules are prepared before createScene() runs, so the game screen is built on an
        // initialised rules object. Replacing this scene takes the role choice off the scene
        // stack.
        rules->init();
        Director::getInstance()->replaceScene(TransitionFade::create(kFade, BoxingGameScene::createScene()));
        SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
    }
    else if (button->getName() == L::kButtonBack)
    {
        SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
        // Leaving by the back button drops the assignments before the caller's scene comes back.
        BoxingGameLogic::removeAllData();
        Director::getInstance()->popScene();
    }
}

void SelectBoxingPlayerScene::showButtonAnimation(float)
{
    // The effect sprite is held in a RefPtr member, so it stays available from one run of the
    // timer to the next.
    role_choice::showBackEffect(mBackBtn, mBackEffect);
}
