// The help dialog: one game's help picture in a scrolling list, closed by OK.
#pragma once

#include "engine/Scene.h"
#include "ui/ListView.h"
#include "ui/Widget.h"

#include <string>

class DailogGameHelpLayer : public engine::Layer
{
public:
    // Null when the dialog cannot be built.
    static DailogGameHelpLayer* create();
    // The dialog showing the picture file `picture` (the text of a game's help key); the caller adds it.
    static DailogGameHelpLayer* creatDailog(const char* picture);

    bool init() override;
    void onEnter() override;

    // Puts the picture into the list view.
    void setContext(const char* picture);
    void registerBtnListener();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    engine::Node* getRoot() const;

    // A copy of the name: the caller's text need not outlive the call.
    std::string mPicture;
    engine::ui::ListView* mListView = nullptr;
    const char* const mTag = "DailogGameHelpLayer";
};
