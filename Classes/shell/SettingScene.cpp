// The settings screen: every change is written to the settings store at once and applied to the sound.
#include "shell/SettingScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/EffectSprite.h"
#include "core/Screens.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "layouts/SettingSceneLayout.h"
#include "ui/CheckBox.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <algorithm>
#include <cmath>

using namespace engine;
namespace L = layouts::SettingScene;

namespace
{
// The handlers tell the controls apart by these tags, which have to agree with the ones in the
// layout. A control with another tag ends in the default case and changes nothing.
constexpr int kTagMute = 1;
constexpr int kTagAutoChange = 2;
constexpr int kTagVolumeDown = 10;
constexpr int kTagVolumeUp = 11;
// On the 0 to 100 scale, ten taps lead from full volume to silence.
constexpr float kVolumeStep = 10.0f;
constexpr float kVolumeMax = 100.0f;
constexpr float kBackAnimationInterval = 5.0f;

// A null sender or one that is not a node yields the invalid tag, so the switch on the result
// needs no null check of its own.
int tagOf(Ref* sender)
{
    auto* node = dynamic_cast<Node*>(sender);
    return node ? node->getTag() : Node::INVALID_TAG;
}
} // namespace

Scene* SettingScene::createScene()
{
    Scene* scene = Scene::create();
    if (SettingScene* layer = SettingScene::create())
        scene->addChild(layer);
    return scene;
}

SettingScene* SettingScene::create()
{
    return createRef<SettingScene>();
}

float SettingScene::storedVolume()
{
    float volume = UserDefault::getInstance()->getFloatForKey("Volume", kVolumeMax);
    // A hand-edited or damaged file must not push the effects or the bar out of range.
    if (std::isnan(volume))
        return kVolumeMax;
    // The test for NaN has to come before this: clamp compares, every comparison with NaN is
    // false, and NaN would pass through unchanged. A stored 250 becomes 100 and a stored -5
    // becomes 0.
    return std::clamp(volume, 0.0f, kVolumeMax);
}

bool SettingScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);

    BleCtrlLayer::addTo(this);

    KeyValueFile* store = UserDefault::getInstance();
    // The boxes take their stored state here, while the listeners are attached only in onEnter().
    if (auto* autoChange = ui::findNode<ui::CheckBox>(root, L::kCheckBoxAutoChange))
        autoChange->setSelected(store->getBoolForKey("AutoChange", false));
    if (auto* mute = ui::findNode<ui::CheckBox>(root, L::kCheckBoxMute))
        mute->setSelected(store->getBoolForKey("Mute", false));

    volumeBar = ui::findNode<ui::LoadingBar>(root, L::kLoadingBarVolume);
    if (volumeBar)
        volumeBar->setPercent(storedVolume());
    return true;
}

// Listeners first, then the timer: installEventListener() also sets backButton, which the timed
// animation plays on.
void SettingScene::onEnter()
{
    Layer::onEnter();
    installEventListener();
    schedule(&SettingScene::showButtonAnimation, kBackAnimationInterval);
}

void SettingScene::installEventListener()
{
    Node* root = layoutRoot();
    if (!root)
        return;
    // One handler serves both switches and another both volume buttons; the tag of the sender
    // decides what is done.
    auto onSwitch = [this](Ref* sender, ui::Widget::TouchEventType type) { CheckBoxCallBack(sender, type); };
    auto onVolume = [this](Ref* sender, ui::Widget::TouchEventType type) { VolumeCtrlBtnCallBack(sender, type); };
    if (auto* mute = ui::findNode<ui::CheckBox>(root, L::kCheckBoxMute))
        mute->addTouchEventListener(onSwitch);
    if (auto* autoChange = ui::findNode<ui::CheckBox>(root, L::kCheckBoxAutoChange))
        autoChange->addTouchEventListener(onSwitch);
    backButton = ui::findNode<ui::Button>(root, L::kButtonBack);
    if (backButton)
        backButton->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BackMenuCallBack(sender, type); });
    if (auto* high = ui::findNode<ui::Button>(root, L::kButtonVolumeHigh))
        high->addTouchEventListener(onVolume);
    if (auto* low = ui::findNode<ui::Button>(root, L::kButtonVolumeLow))
        low->addTouchEventListener(onVolume);
}

void SettingScene::CheckBoxCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallBack", logTag);
    auto* box = dynamic_cast<ui::CheckBox*>(sender);
    if (!box)
        return;
    // The tap has already toggled the box: its state is the new setting.
    bool on = box->isSelected();
    KeyValueFile* store = UserDefault::getInstance();
    switch (box->getTag())
    {
    case kTagMute:
        store->setBoolForKey("Mute", on);
        if (on)
        {
            // Muting also overwrites the stored volume with 0, so the earlier level is not kept.
            // Sound, store and bar are changed together so that they agree.
            SoundEngine::getInstance()->setEffectsVolume(0);
            store->setFloatForKey("Volume", 0);
            if (volumeBar)
                volumeBar->setPercent(0);
        }
        else
        {
            // Muting stored 0, so unmuting stays silent until the volume is raised.
            SoundEngine::getInstance()->setEffectsVolume(storedVolume() / kVolumeMax);
        }
        // One flush after both branches writes the switch, and the volume if it was changed, in a
        // single step.
        store->flush();
        break;
    case kTagAutoChange:
        store->setBoolForKey("AutoChange", on);
        store->flush();
        break;
    default:
        break;
    }
}

void SettingScene::VolumeCtrlBtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> VolumeCtrlBtnCallBack", logTag);
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    float volume = storedVolume();
    KeyValueFile* store = UserDefault::getInstance();
    switch (tagOf(sender))
    {
    case kTagVolumeDown:
        // At the end of the scale the method returns at once: nothing is stored and no sound is
        // played. The volume-up case does the same at 100.
        if (volume <= 0)
            return;
        // The lower bound matters for values that are not multiples of ten: 5 - 10 ends at 0, not
        // at -5.
        volume = std::max(0.0f, volume - kVolumeStep);
        store->setFloatForKey("Volume", volume);
        if (volumeBar)
            volumeBar->setPercent(volume);
        // Stepping down to 0 counts as muting, so the stored switch and the box on screen follow.
        if (volume <= 0)
        {
            store->setBoolForKey("Mute", true);
            setMuteSwitch(true);
        }
        store->flush();
        break;
    case kTagVolumeUp:
        if (volume >= kVolumeMax)
            return;
        // Stepping up always ends the mute. From a muted 0 the first tap gives 10, stores Mute as
        // false and clears the box; 95 goes to 100, not 105.
        volume = std::min(kVolumeMax, volume + kVolumeStep);
        store->setFloatForKey("Volume", volume);
        store->setBoolForKey("Mute", false);
        if (volumeBar)
            volumeBar->setPercent(volume);
        setMuteSwitch(false);
        store->flush();
        break;
    default:
        return;
    }
    // Only a real change gets here. The engine is given a fraction, so 70 becomes 0.7, and it is
    // set before the effect plays so that the tap is heard at the new level.
    SoundEngine::getInstance()->setEffectsVolume(volume / kVolumeMax);
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}

void SettingScene::BackMenuCallBack(Ref*, ui::Widget::TouchEventType type)
{
    log("< %s > BackMenuCallBack", logTag);
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    // Swaps out the whole scene stack for a fresh main menu, so nothing from before is left
    // beneath it.
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, screens::mainMenu()));
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
}

void SettingScene::showButtonAnimation(float)
{
    if (!backButton)
        return;
    // An animation still on the button from the previous round is taken off first, so that one
    // sprite at a time is tracked and shown.
    if (btnAnimationSprite)
    {
        btnAnimationSprite->removeFromParent();
        btnAnimationSprite = nullptr;
    }
    btnAnimationSprite =
        effects::playOn(backButton, "btn_option", 2.0f, [this](Node* node) { btnBackAnimationEnd(node); });
}

void SettingScene::btnBackAnimationEnd(Node* sprite)
{
    log("btnOptionAnimationEnd");
    // The pointer is cleared only if the sprite that ended is the tracked one. Otherwise a newer
    // animation would lose its pointer, and showButtonAnimation() could no longer remove it.
    if (sprite == btnAnimationSprite)
        btnAnimationSprite = nullptr;
    sprite->removeFromParent();
}

Node* SettingScene::layoutRoot() const
{
    // The root is looked up by its layout name on each call and may be null; both callers check
    // for that.
    return getChildByName(L::kRoot);
}

// Changes only the box on screen. Writing the Mute setting is left to the caller, as both volume
// cases do.
void SettingScene::setMuteSwitch(bool on)
{
    if (Node* root = layoutRoot())
        if (auto* mute = ui::findNode<ui::CheckBox>(root, L::kCheckBoxMute))
            mute->setSelected(on);
}
