// The shared control bar: change button, button effects, award video, light restore, test controls and
// the option menu's common choices.
#include "games/GameControllLayerBase.h"

#include "core/Language.h"
#include "core/Screens.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "games/DailogGameHelpLayer.h"
#include "games/DailogRoundSettingLayer.h"
#include "games/VideoLayer.h"
#include "layouts/01GameControlLayerLayout.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/TextField.h"

using namespace engine;
namespace L = layouts::ZeroOneGameControlLayer;

namespace
{
constexpr float kEffectScale = 2.0f;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kEntranceScale = 10.0f;
const Vec2 kChangeButtonPlace(1707.46f, 343.01f);
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseInterval = 1.0f;
constexpr float kAutoChangeDelay = 5.0f;
constexpr const char* kAutoChangeKey = "AutoChange";
constexpr const char* kVideoName = "VideoPlayer";
constexpr size_t kTestTextBytes = 9;

constexpr int kEnterTag = 7;
constexpr int kTestChangeTag = 8;
constexpr int kChangeTag = 36;
constexpr int kOptionTag = 45;

// One pulse of the change button.
FiniteTimeAction* pulse()
{
    return Sequence::create({ScaleTo::create(kPulseSeconds, kPulseScale), ScaleTo::create(kPulseSeconds, 1.0f)});
}
} // namespace

bool GameControllLayerBase::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    if (!root)
        return false;
    addChild(root);
    mStateBtn = ui::findNode<ui::Button>(root, L::kButtonState);
    if (mStateBtn)
        mStateBtn->setEnabled(!mRules->getConnectState());
    return true;
}

void GameControllLayerBase::onEnter()
{
    log("<%s> onEnter", mTag);
    Layer::onEnter();
    schedule(&GameControllLayerBase::showButtonAnimation, mEffectInterval);
}

Node* GameControllLayerBase::getRoot() const
{
    return getChildByName(L::kRoot);
}

ui::Button* GameControllLayerBase::findChangeButton() const
{
    Node* root = getRoot();
    return root ? ui::findNode<ui::Button>(root, L::kBtnChange) : nullptr;
}

void GameControllLayerBase::registerBtnListener()
{
    Node* root = getRoot();
    if (!root)
        return;
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); };
    if (auto* change = ui::findNode<ui::Button>(root, L::kBtnChange))
        change->addTouchEventListener(handler);
    mOptionBtn = ui::findNode<ui::Button>(root, L::kBtnOption);
    if (mOptionBtn)
        mOptionBtn->addTouchEventListener(handler);
    if (auto* enter = ui::findNode<ui::Button>(root, L::kBtnEnter))
        enter->addTouchEventListener(handler);
    if (auto* testChange = ui::findNode<ui::Button>(root, L::kBtnTestChange))
        testChange->addTouchEventListener(handler);
}

// --- the button effects ---------------------------------------------------------------------------

void GameControllLayerBase::showButtonAnimation(float)
{
    auto play = [](ui::Button* button, RefPtr<Sprite>& effect, const char* key, std::function<void()> end)
    {
        if (!button)
            return;
        if (effect && effect->getParent())
            effect->removeFromParentAndCleanup(true);
        effect = Sprite::create();
        if (!effect)
            return;
        const Size size = button->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
        button->addChild(effect.get());
        effect->setScale(kEffectScale);
        if (Animation* animation = AnimationCache::getInstance()->getAnimation(key))
            effect->runAction(Sequence::create({Animate::create(animation), CallFunc::create(std::move(end))}));
    };
    play(mOptionBtn, mOptionEffect, "btn_option", [this] { btnOptionAnimationEnd(); });
    play(mStateBtn, mStateEffect, "btn_bleState", [this] { btnBleStateAnimationEnd(); });
}

void GameControllLayerBase::btnOptionAnimationEnd()
{
    log("btnOptionAnimationEnd");
    if (mOptionEffect && mOptionEffect->getParent())
        mOptionEffect->removeFromParentAndCleanup(true);
}

void GameControllLayerBase::btnBleStateAnimationEnd()
{
    if (mStateEffect && mStateEffect->getParent())
        mStateEffect->removeFromParentAndCleanup(true);
}

// --- the change button ----------------------------------------------------------------------------

void GameControllLayerBase::showChangeButton()
{
    mChangeBtn = findChangeButton();
    if (!mChangeBtn)
        return;
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    // A new entrance starts from scratch: no pulse of an earlier one runs on.
    mChangeBtn->stopAllActions();
    mChangeBtn->setScale(kEntranceScale);
    mChangeBtn->setOpacity(0);
    mChangeBtn->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    mChangeBtn->setVisible(true);
    mChangeBtn->runAction(Sequence::create(
        {Spawn::create({FadeIn::create(kEntranceSeconds), MoveTo::create(kEntranceSeconds, kChangeButtonPlace),
                        ScaleTo::create(kEntranceSeconds, 1.0f)}),
         CallFunc::create([this] { changeBtnShowEnd(); })}));
}

void GameControllLayerBase::changeBtnShowEnd()
{
    // A game that ended while the button came in needs no change of player any more.
    if (!mChangeBtn || mRules->IsGameOver())
        return;
    mChangeBtn->runAction(pulse());
    unschedule(&GameControllLayerBase::changeBtnAnimation);
    schedule(&GameControllLayerBase::changeBtnAnimation, kPulseInterval);
    if (autoChangeOffered() && UserDefault::getInstance()->getBoolForKey(kAutoChangeKey, false))
    {
        unschedule(&GameControllLayerBase::runAutoChangePlayer);
        scheduleOnce(&GameControllLayerBase::runAutoChangePlayer, kAutoChangeDelay);
    }
}

void GameControllLayerBase::changeBtnAnimation(float)
{
    if (mLogLines.changeBtnAnimation)
        log("changeBtnAnimation");
    if (mChangeBtn)
        mChangeBtn->runAction(pulse());
}

void GameControllLayerBase::runAutoChangePlayer(float)
{
    if (mRules->IsGameOver())
        return;
    rulesChangePlayer();
    if (mChangeBtn)
        mChangeBtn->setVisible(false);
}

void GameControllLayerBase::resetChangeButton()
{
    if (ui::Button* button = findChangeButton())
    {
        // Ending the entrance too keeps a reset during it from starting the pulse and the automatic
        // change on the hidden button.
        button->stopAllActions();
        button->setVisible(false);
    }
    unschedule(&GameControllLayerBase::changeBtnAnimation);
    unschedule(&GameControllLayerBase::runAutoChangePlayer);
    // A video asked for in the turn that has just ended is not started after it.
    unschedule(&GameControllLayerBase::playVideo);
    if (auto* video = getChildByName<VideoLayer>(kVideoName))
    {
        RefPtr<VideoLayer> keep(video);
        video->stopAndCancel();
        removeChildByName(kVideoName, true);
    }
}

void GameControllLayerBase::stopChangePlayerBtn()
{
    log("<%s> stopChangePlayerBtn", mTag);
    if (ui::Button* button = findChangeButton())
    {
        button->stopAllActions();
        button->setVisible(false);
    }
    unschedule(&GameControllLayerBase::changeBtnAnimation);
    unschedule(&GameControllLayerBase::runAutoChangePlayer);
}

bool GameControllLayerBase::refusedAfterTheEnd(const char* what)
{
    if (!mRules->IsGameOver())
        return false;
    // Between the end and the results nothing may restart, leave or change the finished game: its results
    // open and are written as it ended.
    log("<%s> %s: the game is over", mTag, what);
    return true;
}

// --- award video, lights, connection ---------------------------------------------------------------

void GameControllLayerBase::playScoreVideo(const std::string& path, float delay)
{
    mVideoPath = path;
    // A request while one is pending keeps that one's time and plays the newer path.
    scheduleOnce(&GameControllLayerBase::playVideo, delay);
}

void GameControllLayerBase::playVideo(float)
{
    VideoLayer* video = VideoLayer::creatLayer(mVideoPath);
    if (!video)
        return;
    video->setName(kVideoName);
    addChild(video);
}

void GameControllLayerBase::restoreLightsAfter(float seconds)
{
    unschedule(&GameControllLayerBase::ledScriptEnd);
    scheduleOnce(&GameControllLayerBase::ledScriptEnd, seconds);
}

void GameControllLayerBase::ledScriptEnd(float)
{
    if (mLogLines.ledScriptEnd)
        log("<%s> ledScriptEnd", mTag);
    mRules->sendLEDCommand();
}

void GameControllLayerBase::showConnectionState(bool connected)
{
    Node* root = getRoot();
    if (auto* state = root ? ui::findNode<ui::Button>(root, L::kButtonState) : nullptr)
        state->setEnabled(!connected);
}

// --- taps -----------------------------------------------------------------------------------------

void GameControllLayerBase::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    if (mLogLines.touchEventType)
        log("TouchEventType");
    auto* widget = dynamic_cast<ui::Widget*>(sender);
    if (!widget)
        return;
    RefPtr<GameControllLayerBase> keep(this);
    switch (widget->getTag())
    {
    case kEnterTag:
    {
        Node* root = getRoot();
        auto* field = root ? ui::findNode<ui::TextField>(root, L::kTextEdit) : nullptr;
        if (!field)
            return;
        // The test channel carries at most nine bytes.
        const std::string text = field->getString().substr(0, kTestTextBytes);
        mRules->onTest(text.c_str());
        break;
    }
    case kTestChangeTag:
        rulesChangePlayer();
        break;
    case kChangeTag:
        log("change player");
        rulesChangePlayer();
        widget->setVisible(false);
        unschedule(&GameControllLayerBase::runAutoChangePlayer);
        break;
    case kOptionTag:
    {
        log("option");
        OptionLayer* menu = OptionLayer::create();
        if (!menu)
            return;
        menu->setOptionCallback(this);
        if (!roundSettingOffered())
            menu->RoundSettingDisable();
        addChild(menu);
        break;
    }
    default:
        break;
    }
}

// --- the option menu ------------------------------------------------------------------------------

void GameControllLayerBase::optionCallback(OptionLayerCallback::Type type)
{
    log("<%s> optionCallback", mTag);
    log("<%s> Click: %s", mTag, OptionLayerCallback::typeName(type));
    if (refusedAfterTheEnd(OptionLayerCallback::typeName(type)))
        return;
    switch (type)
    {
    case ROUND_SETTING:
    {
        // A game that does not offer the round limit now takes no round dialog, whatever reached the menu.
        if (!roundSettingOffered())
            break;
        DailogRoundSettingLayer* dialog = DailogRoundSettingLayer::creatDailog(mRules->getTotalRound());
        if (!dialog)
            return;
        // The dialog is a child of this bar, so the bar is there whenever the dialog answers.
        dialog->callback = [this](RoundType answer)
        {
            if (refusedAfterTheEnd("round setting"))
                return;
            int limit = 0;
            if (roundLimitOf(answer, limit))
                mRules->setTotalRound(limit);
        };
        addChild(dialog);
        break;
    }
    case RESET_DART:
        mRules->reThrowDart();
        unschedule(&GameControllLayerBase::runAutoChangePlayer);
        break;
    case RESTART_GAME:
        mRules->reStartInGaming();
        // The restarted game gets a new screen and bar; until it does, this bar's pending automatic
        // change must not skip the first player's turn.
        resetChangeButton();
        break;
    case BACK_MAINVIEW:
    {
        engine::Scene* home = screens::mainMenu();
        // Nothing of this game may run on until the main menu replaces it: a timer would otherwise
        // reach for a rules object that is gone.
        unscheduleAllCallbacks();
        if (ui::Button* button = findChangeButton())
            button->stopAllActions();
        mRules.discard();
        // A fresh stack: the game-type menu beneath the game would otherwise pile up game after game.
        Director::getInstance()->replaceAllScenes(home);
        break;
    }
    case CHANGE_PLAYER:
        rulesChangePlayer();
        break;
    case GAME_HELP:
    {
        const std::string picture = Language::getStringByKey(helpKey());
        if (DailogGameHelpLayer* dialog = DailogGameHelpLayer::creatDailog(picture.c_str()))
            addChild(dialog);
        break;
    }
    case CONNECT_BLE:
        break;
    }
}
