// The shared part of the party results screens: entry, buttons, board messages, ranking and line style.
#include "results/PartyResultsLayer.h"

#include "audio/SoundEngine.h"
#include "core/BoardEvent.h"
#include "core/ScreenShare.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace engine;

namespace
{
constexpr float kFadeSeconds = 0.4f;
constexpr float kLineSize = 35;
constexpr const char* kLineFont = "Res/fonts/Arial Bold.ttf";
const Color4B kYellow(255, 255, 0, 255);
// Every party results layout holds its buttons here.
constexpr const char* kRoot = "Scene";
constexpr const char* kButtonHome = "Panel/Button_home";
constexpr const char* kButtonAgain = "Panel/Button_again";
constexpr const char* kButtonFacebook = "Panel/Button_facebook";
} // namespace

PartyResultsLayer::PartyResultsLayer(const char* tag, HomeLogLines homeLines, bool clearsCaptureOnEntry,
                                     bool logsTouchBegan)
    : mTag(tag), mHomeLines(homeLines), mClearsCaptureOnEntry(clearsCaptureOnEntry), mLogsTouchBegan(logsTouchBegan)
{
}

// Must run before onEnter, because registerBtnListener looks for the buttons among the children
// added here. A layout that fails to load adds no root, but the connection overlay is still
// created and null goes back to the caller.
Node* PartyResultsLayer::loadView(const char* file)
{
    Node* root = ui::LayoutLoader::loadSized(file);
    if (root)
        addChild(root);
    mBleCtrlLayer = BleCtrlLayer::addTo(this);
    return root;
}

void PartyResultsLayer::onEnter()
{
    // The overlay enters first and registers itself; this screen takes the board after it.
    Layer::onEnter();
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
    SoundEngine::getInstance()->playEffect("audio/wingamedemo.mp3");
    registerBtnListener();
    BleCtrlLayer::sendSteadyWhite();
    // Only a screen that asked for it forgets a pending capture here. On the others the flag stays
    // as it was until afterCaptureScreen clears it.
    if (mClearsCaptureOnEntry)
        mIsCapturing = false;
}

void PartyResultsLayer::registerBtnListener()
{
    Node* root = getChildByName(kRoot);
    if (!root)
        return;
    using Handler = void (PartyResultsLayer::*)(Ref*, ui::Widget::TouchEventType);
    const std::pair<const char*, Handler> buttons[] = {
        {kButtonHome, &PartyResultsLayer::homeBtnCallback},
        {kButtonAgain, &PartyResultsLayer::restartGameBtnCallback},
        {kButtonFacebook, &PartyResultsLayer::facebookBtnCallback},
    };
    for (const auto& [path, handler] : buttons)
    {
        // A button that the layout lacks is skipped, so the other two still work. The init-capture
        // copies the member pointer, since a structured binding cannot be captured directly before
        // C++20.
        if (auto* button = ui::findNode<ui::Button>(root, path))
            button->addTouchEventListener([this, handler = handler](Ref* sender, ui::Widget::TouchEventType type)
                                          { (this->*handler)(sender, type); });
    }
}

void PartyResultsLayer::onTest(const char*) {}

void PartyResultsLayer::onConnectionStateResult(bool) {}

void PartyResultsLayer::onDataResult(unsigned char* data, int length)
{
    // The board has no touch to report, so the press is passed on as a finished touch with no
    // sender. That works because restartGameBtnCallback never reads its sender, and the press
    // meets the same mLeaving check as a tap.
    if (BoardEvent::read(data, length).kind == BoardEvent::Change)
        restartGameBtnCallback(nullptr, ui::Widget::TouchEventType::ENDED);
}

void PartyResultsLayer::homeBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("%s", mHomeLines.touch);
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    log("%s", mHomeLines.ended);
    // Set before the rules object is discarded, so that a second tap, or the change button during
    // the fade, can neither discard again nor start a game on it. Nothing sets it back: the choice
    // is final for this screen.
    mLeaving = true;
    if (mLeave.discard)
        mLeave.discard();
    // Home starts a fresh stack: the screens beneath the game would pile up game after game.
    Director::getInstance()->replaceAllScenes(TransitionFade::create(kFadeSeconds, screens::mainMenu()));
}

void PartyResultsLayer::restartGameBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::restartGameBtnCallback");
    if (mLogsTouchBegan && type == ui::Widget::TouchEventType::BEGAN)
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    log("TouchEventType::ENDED");
    // Returns before mLeaving is set, so a game without a replay can still be left through home.
    if (!mLeave.replay)
        return;
    // One press, or one change button during the fade, starts one new game.
    mLeaving = true;
    // The restart comes before the replay, because the screen that replay makes belongs to the
    // game that restart has just begun.
    if (mLeave.restart)
        mLeave.restart();
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, mLeave.replay()));
}

void PartyResultsLayer::facebookBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::facebookBtnCallback");
    if (mLogsTouchBegan && type == ui::Widget::TouchEventType::BEGAN)
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    if (mIsCapturing)
        return;
    // Set before the capture is asked for: if the answer came at once, setting it afterwards would
    // leave the flag on and block every later share.
    mIsCapturing = true;
    screen_share::capture(this,
                          [this](bool succeeded, const std::string& path) { afterCaptureScreen(succeeded, path); });
}

void PartyResultsLayer::afterCaptureScreen(bool succeeded, const std::string& path)
{
    // Runs for a failed capture too, so the flag is cleared either way and share can be tried
    // again.
    screen_share::openDialog(mTag, succeeded, path);
    mIsCapturing = false;
}

// Walks a sorted copy from the top and writes each place back to the positions in `values` that
// hold that number. For 12, 30, 20, 30 the copy is 30, 30, 20, 12 and the result is 4, 1, 3, 1. An
// empty list gives an empty result.
std::vector<int> PartyResultsLayer::rankToHigh(const std::vector<int>& values)
{
    log("rankToHigh");
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    log("----->size:%d", static_cast<int>(values.size()));
    std::vector<int> ranks(values.size(), 0);
    int rank = 0;
    for (size_t p = 0; p < sorted.size(); ++p)
    {
        log("score::%d", sorted[p]);
        // The place moves on only when the value changes, and then jumps to the position in the
        // sorted copy, which leaves the gap after a tie. The test for p == 0 also keeps sorted[p -
        // 1] inside the vector.
        if (p == 0 || sorted[p] != sorted[p - 1])
            rank = static_cast<int>(p) + 1;
        for (size_t i = 0; i < values.size(); ++i)
        {
            // Every equal value gets the place at once; the next round of a tie writes the same
            // number again.
            if (values[i] == sorted[p])
                ranks[i] = rank;
        }
    }
    return ranks;
}

ui::Text* PartyResultsLayer::resultLine(const std::string& text)
{
    auto* line = ui::Text::create(text, kLineFont, kLineSize);
    line->setTextColor(kYellow);
    return line;
}

std::string PartyResultsLayer::formatted(const char* pattern, int value)
{
    char text[64];
    // The result is cut at 63 characters plus the terminator. The pattern has to consume exactly
    // one int, as snprintf cannot check it at run time.
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
