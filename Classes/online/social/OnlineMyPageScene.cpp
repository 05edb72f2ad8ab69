// The online my page: its layout, the overlay, the tab switches and the ways home.
#include "online/social/OnlineMyPageScene.h"
#include "core/Screens.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/Screens.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/NewMyPageSceneLayout.h"
#include "online/common/OnlineConnectionWatch.h"
#include "online/social/OnlineFriendInfoLayer.h"
#include "online/social/OnlineMasterInfoLayer.h"
#include "online/social/OnlineRankingInfoLayer.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::NewMyPageScene;

// The scene owns the page as its child. If the page cannot be created, the caller still gets a
// scene, only an empty one.
Scene* OnlineMyPageScene::createScene()
{
    Scene* scene = Scene::create();
    if (OnlineMyPageScene* layer = create())
        scene->addChild(layer);
    return scene;
}

OnlineMyPageScene* OnlineMyPageScene::create()
{
    return createRef<OnlineMyPageScene>();
}

// A layout that fails to load does not make init fail, so the code that looks up nodes later has
// to cope with missing ones. The first tab is not built here but in onEnter.
bool OnlineMyPageScene::init()
{
    if (!Layer::init())
        return false;
    if (Node* root = ui::LayoutLoader::loadSized(L::kFile))
        addChild(root);
    BleCtrlLayer::addTo(this);
    OnlineConnectionWatch::sessionScreen(this);
    return true;
}

Node* OnlineMyPageScene::getLayoutRoot() const
{
    return getChildByName(L::kRoot);
}

// A tab is recognised only by its name, which onEnter and showTab set before adding it. A tab
// added without that name would not be found here, nor removed at the next switch.
Node* OnlineMyPageScene::getView() const
{
    Node* panel = ui::lookupNode(getLayoutRoot(), L::kPanelView);
    return panel ? panel->getChildByName(kViewName) : nullptr;
}

// The first tab is added directly and not through showTab, so it comes without the fade, the sound
// and the change of the tab buttons.
void OnlineMyPageScene::onEnter()
{
    Layer::onEnter();
    if (Node* panel = ui::findNode<Node>(getLayoutRoot(), L::kPanelView))
        if (OnlineMasterInfoLayer* stats = OnlineMasterInfoLayer::createLayer())
        {
            stats->setName(kViewName);
            panel->addChild(stats);
        }
    installEventListener();
    SoundEngine::getInstance()->preloadEffect("audio/selectmodedemo.mp3");
}

void OnlineMyPageScene::installEventListener()
{
    log("<%s> installEventListener", mTag);
    Node* root = getLayoutRoot();
    mBack = ui::findNode<ui::Button>(root, L::kButtonBack);
    if (mBack)
        mBack->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                     { BackMenuCallBack(sender, type); });
    // The three tab buttons are kept because showTab compares these pointers with the chosen one.
    mStats = ui::findNode<ui::Button>(root, L::kButtonStats);
    mGroup = ui::findNode<ui::Button>(root, L::kButtonGroup);
    mRanking = ui::findNode<ui::Button>(root, L::kButtonRanking);
    for (ui::Button* button : {mStats, mGroup, mRanking})
        if (button)
            button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BtnCallBack(sender, type); });
}

void OnlineMyPageScene::BtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> BtnCallBack", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (type != ui::Widget::TouchEventType::ENDED || !widget)
        return;
    // The tag decides which tab is built. The new tab is created as an argument, so it already
    // exists when showTab removes the old one.
    switch (widget->getTag())
    {
    case L::kTagStats:
        showTab(OnlineMasterInfoLayer::createLayer(), mStats, L::kTextStats);
        break;
    case L::kTagGroup:
        showTab(OnlineFriendInfoLayer::createLayer(), mGroup, L::kTextGroup);
        break;
    case L::kTagRanking:
        showTab(OnlineRankingInfoLayer::createLayer(), mRanking, L::kTextRanking);
        break;
    case L::kTagHome:
        // Null keeps goHome silent, because this case plays its own sound right after.
        goHome(nullptr);
        SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3", false, 1.0f, 0.0f, 1.0f);
        break;
    default:
        break;
    }
}

void OnlineMyPageScene::showTab(Node* tab, ui::Button* chosen, const char* label)
{
    // The chosen button is disabled, so a second tap cannot rebuild the tab and ask the server
    // again. With mGroup chosen, mStats and mRanking become enabled and mGroup does not.
    for (ui::Button* button : {mStats, mGroup, mRanking})
        if (button)
            button->setEnabled(button != chosen);
    Node* root = getLayoutRoot();
    // The paths are compared by their characters, not by pointer. For kTextGroup that label
    // becomes 143 high and the other two go back to 100.
    for (const char* path : {L::kTextStats, L::kTextGroup, L::kTextRanking})
        if (auto* text = ui::findNode<ui::Text>(root, path))
            text->setContentSize(std::string(path) == label ? Size(606, 143) : Size(606, 100));
    Node* panel = ui::findNode<Node>(root, L::kPanelView);
    if (!panel)
        return;
    // The old tab goes before the new one comes, so at most one child carries kViewName and
    // getView has a single answer.
    if (Node* previous = panel->getChildByName(kViewName))
        panel->removeChild(previous, true);
    if (tab)
    {
        tab->setName(kViewName);
        panel->addChild(tab);
        tab->runAction(FadeIn::create(0.5f));
    }
    SoundEngine::getInstance()->playEffect("audio/selectmodedemo.mp3", false, 1.0f, 0.0f, 1.0f);
}

void OnlineMyPageScene::goHome(const char* sound)
{
    Scene* menu = screens::mainMenu();
    auto* fade = TransitionFade::create(0.4f, menu);
    if (sound)
        SoundEngine::getInstance()->playEffect(sound);
    Director::getInstance()->replaceScene(fade);
}

void OnlineMyPageScene::BackMenuCallBack(Ref*, ui::Widget::TouchEventType type)
{
    log("< %s >BackMenuCallBack", mTag);
    if (type == ui::Widget::TouchEventType::ENDED)
        goHome("audio/decision4demo.mp3");
}

void OnlineMyPageScene::showButtonAnimation(float)
{
    if (!mBack)
        return;
    // A sprite from an earlier call is removed first, so that two animations do not overlap on the
    // button.
    if (mBackAnimation)
        mBack->removeChild(mBackAnimation, true);
    mBackAnimation = Sprite::create();
    if (!mBackAnimation)
        return;
    mBackAnimation->setPosition(Vec2(mBack->getContentSize().width / 2, mBack->getContentSize().height / 2));
    mBack->addChild(mBackAnimation);
    Animation* animation = AnimationCache::getInstance()->getAnimation("btn_option");
    // Without a cached animation the empty sprite stays on the button until the next call removes
    // it.
    if (!animation)
        return;
    mBackAnimation->setScale(2.0f);
    mBackAnimation->runAction(
        Sequence::create({Animate::create(animation), CallFunc::create([this] { btnBackAnimationEnd(); })}));
}

void OnlineMyPageScene::btnBackAnimationEnd()
{
    log("btnOptionAnimationEnd");
    if (mBack && mBackAnimation)
        mBack->removeChild(mBackAnimation, true);
    // Cleared so that the next showButtonAnimation does not try to remove a sprite that is already
    // gone.
    mBackAnimation = nullptr;
}
