// The match screen: the game toggles, OK to the player choice, back, and the back button's effect.
#include "setup/MatchModeGameScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/EffectSprite.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/MatchGameLogic.h"
#include "layouts/MatchModeLayout.h"
#include "setup/SelectPlayerScene.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;
namespace L = layouts::MatchMode;

namespace
{
constexpr float kFade = 0.4f;
constexpr float kBackAnimationInterval = 5.0f;
constexpr int kOkTag = 113;
constexpr const char* kZeroOne = "501";
constexpr const char* kCricket = "STANDARD CRICKET";
} // namespace

// One row for each game, in match order. The tags must agree with those in the layout, because
// switchGame tells the two toggles apart by tag alone and ignores a touch whose tag is not in its
// row: 62 is the Cricket toggle of the second game.
const MatchModeGameScene::GameToggles MatchModeGameScene::kToggles[3] = {
    {L::kButtonG101, L::kButtonG1CR, 1, 0},
    {L::kButtonG201, L::kButtonG2CR, 60, 62},
    {L::kButtonG301, L::kButtonG3CR, 61, 63},
};

// If the layer cannot be made, the caller still gets a scene, only an empty one.
Scene* MatchModeGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (MatchModeGameScene* layer = create())
        scene->addChild(layer);
    return scene;
}

MatchModeGameScene* MatchModeGameScene::create()
{
    return createRef<MatchModeGameScene>();
}

Node* MatchModeGameScene::layoutRoot() const
{
    return getChildByName(L::kRoot);
}

bool MatchModeGameScene::init()
{
    if (!Layer::init())
        return false;
    addChild(ui::LayoutLoader::loadSized(L::kFile));
    BleCtrlLayer::addTo(this);
    return true;
}

void MatchModeGameScene::onEnter()
{
    Layer::onEnter();
    // Runs on every entry, so returning from the player choice also begins a new match. The order
    // matters: the old data goes, the match is set up, the modes are filled in from the toggles,
    // and only then can OK be judged.
    MatchGameLogic::removeAllData();
    MatchGameLogic::getInstance()->init();
    // Coming back from the player choice the toggles still show the earlier choice: the new match takes it.
    modesFromToggles();
    updateOkButton();

    Node* root = layoutRoot();
    if (root)
    {
        // Kept for showButtonAnimation, which does nothing while this is null.
        mBackBtn = ui::findNode<ui::Button>(root, L::kButtonBack);
        if (mBackBtn)
            mBackBtn->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                            { BackMenuCallBack(sender, type); });
        using Handler = void (MatchModeGameScene::*)(Ref*, ui::Widget::TouchEventType);
        // In the same order as the rows of kToggles, since one index picks both the handler and
        // the button names.
        const Handler handlers[3] = {&MatchModeGameScene::G1SwitchCallBack, &MatchModeGameScene::G2SwitchCallBack,
                                     &MatchModeGameScene::G3SwitchCallBack};
        for (int game = 0; game < 3; ++game)
        {
            const Handler handler = handlers[game];
            for (const char* name : {kToggles[game].zeroOneName, kToggles[game].cricketName})
            {
                if (auto* toggle = ui::findNode<ui::Button>(root, name))
                    toggle->addTouchEventListener([this, handler](Ref* sender, ui::Widget::TouchEventType type)
                                                  { (this->*handler)(sender, type); });
            }
        }
        if (auto* ok = ui::findNode<ui::Button>(root, L::kButtonOk))
            ok->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                      { BtnCallBack(sender, type); });
    }
    // The earlier timer is dropped first, so a second entry does not build on the one from the
    // first.
    unschedule(&MatchModeGameScene::showButtonAnimation);
    schedule(&MatchModeGameScene::showButtonAnimation, kBackAnimationInterval);
    SoundEngine::getInstance()->preloadEffect("audio/selectmodedemo.mp3");
}

// Reads the choice back from the buttons, where switchGame left it: the disabled toggle of a pair
// is the chosen one. If neither is disabled the game gets no mode, and everyGameChosen then keeps
// OK off.
void MatchModeGameScene::modesFromToggles()
{
    Node* root = layoutRoot();
    if (!root)
        return;
    MatchGameLogic* match = MatchGameLogic::getInstance();
    for (int game = 0; game < 3; ++game)
    {
        auto* zeroOne = ui::findNode<ui::Button>(root, kToggles[game].zeroOneName);
        auto* cricket = ui::findNode<ui::Button>(root, kToggles[game].cricketName);
        // The 501 toggle is asked first, so it would win if both toggles of a pair were disabled.
        if (zeroOne && !zeroOne->isEnabled())
            match->getGameRound(game)->setGameMode(kZeroOne);
        else if (cricket && !cricket->isEnabled())
            match->getGameRound(game)->setGameMode(kCricket);
    }
}

// Shared by the three toggle handlers, with `game` from 0 to 2. It keeps the toggles and the match
// in step: tag 62 in game 1 disables the Cricket toggle, enables the 501 one and stores "STANDARD
// CRICKET".
void MatchModeGameScene::switchGame(int game, Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    SoundEngine::getInstance()->playEffect("audio/btn.mp3");
    auto* touched = dynamic_cast<Node*>(sender);
    Node* root = layoutRoot();
    if (!touched || !root)
        return;
    const GameToggles& toggles = kToggles[game];
    const int tag = touched->getTag();
    if (tag != toggles.zeroOneTag && tag != toggles.cricketTag)
        return;
    const bool zeroOne = tag == toggles.zeroOneTag;
    auto* chosen = ui::findNode<ui::Button>(root, zeroOne ? toggles.zeroOneName : toggles.cricketName);
    auto* other = ui::findNode<ui::Button>(root, zeroOne ? toggles.cricketName : toggles.zeroOneName);
    // Disabling the chosen toggle both marks it and stops it from being pressed twice. The other
    // one is enabled so that the player can still change the choice.
    if (chosen)
        chosen->setEnabled(false);
    if (other)
        other->setEnabled(true);
    MatchGameLogic::getInstance()->getGameRound(game)->setGameMode(zeroOne ? kZeroOne : kCricket);
    updateOkButton();
}

// An empty mode string means that the game has not been chosen yet; one such game is enough to
// answer false.
bool MatchModeGameScene::everyGameChosen() const
{
    MatchGameLogic* match = MatchGameLogic::getInstance();
    for (int game = 0; game < 3; ++game)
        if (match->getGameRound(game)->getGameMode().empty())
            return false;
    return true;
}

void MatchModeGameScene::updateOkButton()
{
    // A match with a game left unchosen would stop at that game with nothing to start: OK waits for all.
    Node* root = layoutRoot();
    // Has to be called after every change of a mode, as the button does not follow the match by
    // itself.
    if (auto* ok = root ? ui::findNode<ui::Button>(root, L::kButtonOk) : nullptr)
        ok->setEnabled(everyGameChosen());
}

void MatchModeGameScene::G1SwitchCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    switchGame(0, sender, type);
}

void MatchModeGameScene::G2SwitchCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    switchGame(1, sender, type);
}

void MatchModeGameScene::G3SwitchCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    switchGame(2, sender, type);
}

void MatchModeGameScene::BtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> BtnCallBack", mTag);
    auto* touched = dynamic_cast<Node*>(sender);
    // A null sender, or one that is not a node, makes the cast give null and is ignored like a
    // wrong tag.
    if (type != ui::Widget::TouchEventType::ENDED || !touched || touched->getTag() != kOkTag)
        return;
    // Asks again rather than relying on the button's look, because updateOkButton can only disable
    // a button that it finds.
    if (!everyGameChosen())
    {
        log("<%s> a game of the match has no mode yet", mTag);
        return;
    }
    // Pushed, not replaced: this screen stays beneath with its toggles as they are, which is what
    // lets onEnter restore the modes on the way back.
    Director::getInstance()->pushScene(TransitionFade::create(kFade, SelectPlayerScene::createScene("MATCH MODE")));
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}

void MatchModeGameScene::BackMenuCallBack(Ref*, ui::Widget::TouchEventType type)
{
    log("< %s >BackMenuCallBack", mTag);
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    Director::getInstance()->popScene();
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
}

void MatchModeGameScene::showButtonAnimation(float)
{
    if (!mBackBtn)
        return;
    // The last effect is removed before its pointer is overwritten, otherwise an effect still
    // playing could no longer be reached.
    effects::remove(mBtnAnimationSprite);
    mBtnAnimationSprite = effects::playOn(mBackBtn, "btn_option", 2.0f, [this](Node*) { btnBackAnimationEnd(); });
}

void MatchModeGameScene::btnBackAnimationEnd()
{
    effects::remove(mBtnAnimationSprite);
}
