// The in-game option menu every offline game's control bar opens: it slides in from the right edge,
// confirms the choices that change the game and reports them through OptionLayerCallback. Also the
// round dialog's answer (RoundType) and the help text keys every game's bar passes to the help dialog.
#pragma once

#include "engine/Scene.h"
#include "games/OptionLayerCallback.h"
#include "ui/Button.h"
#include "ui/Widget.h"

// The round dialog's answer; every caller maps it with roundLimitOf.
enum RoundType
{
    ROUND_8 = 0,
    ROUND_10 = 1, // the button is named "Button_12round", but it has always meant 10 rounds
    ROUND_15 = 2,
    ROUND_20 = 3,
    ROUND_INFINITE = 4,
};

// The round limit a RoundType stands for; the largest int means no limit. False (and `limit` untouched)
// for a value outside the five answers.
bool roundLimitOf(int roundType, int& limit);

// The dictionary keys whose texts name each game's help picture.
inline constexpr const char* kGameHelp01Game = "gamehelp_01game";
inline constexpr const char* kGameHelpCricket = "gamehelp_cricket";
inline constexpr const char* kGameHelpCutThroat = "gamehelp_cutThroat";
inline constexpr const char* kGameHelpCountUp = "gamehelp_countup";
inline constexpr const char* kGameHelpCricketCountUp = "gamehelp_cricket_countup";
inline constexpr const char* kGameHelpHalfIt = "gamehelp_halfit";
inline constexpr const char* kGameHelpBeyondTop = "gamehelp_beyound_top";
inline constexpr const char* kGameHelpBoxing = "gamehelp_boxing";
inline constexpr const char* kGameHelpRpg = "gamehelp_rgb";

class OptionLayer : public engine::Layer
{
public:
    // Null when the menu cannot be built.
    static OptionLayer* create();

    bool init() override;
    void onEnter() override;

    // The receiver of the choices; not owned (the control bar that adds the menu outlives it).
    void setOptionCallback(OptionLayerCallback* cb);
    // The round limit may no longer change: the round entry is disabled and greyed. Called after create
    // and before the menu enters the scene.
    void RoundSettingDisable();
    // Run on scene entry: the touch handler and the entries' labels.
    void registerBtnListener();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    engine::Node* getRoot() const;
    // The OK/Cancel box for a choice that changes the game; OK reports it and closes the menu.
    void confirm(OptionLayerCallback::Type type, const char* messageKey);
    void report(OptionLayerCallback::Type type);

    OptionLayerCallback* mCallback = nullptr;
    engine::ui::Button* mRoundSettingBtn = nullptr;
    engine::ui::Button* mResetDartBtn = nullptr;
    engine::ui::Button* mRestartBtn = nullptr;
    engine::ui::Button* mBackMainBtn = nullptr;
    engine::ui::Button* mChangePlayerBtn = nullptr;
    engine::ui::Button* mHelpBtn = nullptr;
    engine::ui::Button* mConnectBtn = nullptr;
    const char* const mTag = "OptionLayer";
    // A choice has been confirmed or the menu dismissed: it is on its way out and takes no more touches.
    bool mClosing = false;
};
