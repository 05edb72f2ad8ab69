// The round-count dialog: five round limits, the one in force marked, every choice reported at once.
#pragma once

#include "engine/Scene.h"
#include "games/OptionLayer.h"
#include "ui/Widget.h"

#include <cstdint>
#include <functional>
#include <string>

class DailogRoundSettingLayer : public engine::Layer
{
public:
    // Null when the dialog cannot be built.
    static DailogRoundSettingLayer* create();
    // The dialog for the limit in force (8, 10, 15, 20 or the largest int); the caller sets `callback`
    // and adds it.
    static DailogRoundSettingLayer* creatDailog(int totalRound);

    bool init() override;
    void onEnter() override;

    // Does nothing; kept for callers that give every dialog a text.
    void setContext(std::string text);
    void registerBtnListener();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Receives each choice; the dialog stays open until OK.
    std::function<void(RoundType)> callback;

private:
    engine::Node* getRoot() const;
    // Marks the chosen round button: it alone is disabled.
    void markChosen(int tag);

    const char* const mTag = "DailogRoundSettingLayer";
    int32_t mTotalRound = 20;
};
