// The RPG's level dialog: Beginner, Hard or Legend, set in the RPG rules object at once; the level in force
// is the one button disabled.
#pragma once

#include "engine/Scene.h"
#include "ui/Widget.h"

class DailogLevelLayer : public engine::Layer
{
public:
    // Null when the dialog cannot be built.
    static DailogLevelLayer* create();
    // The same as create(); the caller adds the dialog to its screen.
    static DailogLevelLayer* creatDailog();

    ~DailogLevelLayer() override = default;
    void onEnter() override;
    bool init() override;

    void registerBtnListener();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    engine::Node* getRoot() const;
    // Enables every level button but the one with that tag.
    void markChosen(int tag);

    const char* const mTag = "DailogLayer";
};
