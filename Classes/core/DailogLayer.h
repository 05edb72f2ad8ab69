// The confirmation box: one text, OK that answers the caller and Cancel that closes the box.
#pragma once

#include "engine/Scene.h"
#include "ui/Widget.h"

#include <functional>
#include <string>

// The box's answer; OK is the only one it reports.
enum ClickType
{
    CLICK_OK = 0
};

class DailogLayer : public engine::Layer
{
public:
    // Null when the box cannot be built (its layout is missing).
    static DailogLayer* create();
    // A box asking `text`, not yet on any screen.
    static DailogLayer* creatDailog(std::string text);

    bool init() override;
    void onEnter() override;

    void setContext(std::string text);
    void registerBtnListener();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Receives the answer when OK is pressed; the box stays until the owner of the function removes it.
    std::function<void(ClickType)> callback;

private:
    engine::Node* getRoot() const;

    std::string message;
    const char* const mTag = "DailogLayer";
    // Cancel has been handled: the box is on its way out and takes no further answer.
    bool mClosing = false;
};
