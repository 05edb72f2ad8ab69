// What every offline game's control bar shares: the change-player button with its entrance, pulse and
// automatic change, the periodic button effects, the award video, the restore of the steady board lights
// after a light script, the connection indicator, the test controls and the option menu with its dialogs.
// A game's bar derives from it, implements its own control interface by calling these helpers, and hands
// it the game's rules object, on which it calls the rules interface.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/GameRules.h"
#include "games/OptionLayer.h"
#include "games/OptionLayerCallback.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <string>

// The log lines that not every game's bar writes.
struct BarLogLines
{
    bool touchEventType = true;     // "TouchEventType" at every touch that ends on a bar button
    bool changeBtnAnimation = true; // "changeBtnAnimation" at every pulse of the change button
    bool ledScriptEnd = true;       // "<tag> ledScriptEnd" when the steady lights are restored
};

class GameControllLayerBase : public engine::Layer, public OptionLayerCallback
{
public:
    // Loads the shared bar layout and shows the board link on the connection indicator.
    bool init() override;
    void onEnter() override;

    // Attaches BtnCallback to the change, option, test entry and test change buttons.
    void registerBtnListener();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The option menu's choices that every game handles alike.
    void optionCallback(OptionLayerCallback::Type type) override;

    // The game has ended: the change button goes, with its pulse and a pending automatic change.
    void stopChangePlayerBtn();

    // Timers and action ends.
    void showButtonAnimation(float dt);
    void btnOptionAnimationEnd();
    void btnBleStateAnimationEnd();
    void changeBtnShowEnd();
    void changeBtnAnimation(float dt);
    void runAutoChangePlayer(float dt);
    void playVideo(float dt);
    void ledScriptEnd(float dt);

protected:
    GameControllLayerBase(const char* tag, RulesHandle rules, float effectInterval = 8.0f, BarLogLines logLines = {})
        : mRules(rules), mTag(tag), mEffectInterval(effectInterval), mLogLines(logLines)
    {
    }

    // --- what a game's bar calls to carry out its control interface ---
    // Brings the change button in from the centre; its pulse and (with "AutoChange") the automatic change
    // follow the entrance.
    void showChangeButton();
    // Hides the change button and ends its entrance, pulse and automatic change, and the award video.
    void resetChangeButton();
    // Plays the award video after `delay` seconds (0: the next frame); a later request before then
    // replaces the path.
    void playScoreVideo(const std::string& path, float delay);
    void showConnectionState(bool connected);
    // Sends the steady board lights `seconds` from now; a later request replaces a pending one.
    void restoreLightsAfter(float seconds);

    // --- the game's rules object ---
    // The change of player that the change button, the test change, the option menu and the automatic
    // change ask for; an online match sends it to the opponent before it is made.
    virtual void rulesChangePlayer() { mRules->changePlayer(); }
    // The dictionary key of the game's help picture.
    virtual const char* helpKey() = 0;
    // Whether the option menu offers the round limit now; by default only in the first round.
    virtual bool roundSettingOffered() { return mRules->getNowRound() <= 1; }
    // Whether the bar may change the player by itself after the "AutoChange" delay.
    virtual bool autoChangeOffered() { return true; }

    engine::Node* getRoot() const;
    // Once the game is over none of the option menu's choices act, so that its results open and are
    // written as it ended; true (with a log line) when `what` is refused for that reason.
    bool refusedAfterTheEnd(const char* what);
    engine::ui::Button* findChangeButton() const;

    // Reached anew at every call: the rules object is made on first use and goes with removeAllData.
    const RulesHandle mRules;
    engine::ui::Button* mChangeBtn = nullptr;
    engine::ui::Button* mOptionBtn = nullptr;
    engine::ui::Button* mStateBtn = nullptr;
    // Held, so that a finished effect that removed itself is never touched again.
    engine::RefPtr<engine::Sprite> mOptionEffect;
    engine::RefPtr<engine::Sprite> mStateEffect;
    std::string mVideoPath;
    const char* const mTag;
    // Seconds between the option button's and the connection indicator's effects.
    const float mEffectInterval;
    const BarLogLines mLogLines;
};
