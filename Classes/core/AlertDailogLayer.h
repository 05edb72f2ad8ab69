// The message box: one text and an OK button that runs the caller's result function and closes the box.
#pragma once

#include "engine/Scene.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <functional>
#include <string>

class AlertDailogLayer : public engine::Layer
{
public:
    // Screens find the box they show by this name, to keep or replace it.
    static constexpr const char* kName = "AlertDailog";

    // Null when the box cannot be built (its layout is missing).
    static AlertDailogLayer* create();
    // A box showing `text`, not yet on any screen.
    static AlertDailogLayer* creatDailog(std::string text);

    bool init() override;
    void onEnter() override;

    void setContext(std::string text);
    // Rebuilds the box from another layout with the same node names, keeping the text; called before the
    // box is added to a parent, since the button is bound on entry.
    void changeCsb(std::string file);
    void registerBtnListener();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Run when OK is pressed, before the box removes itself; may be empty.
    std::function<void()> callback;

private:
    // Loads `file` as the box's content with its panel at scale 0, hidden until the box enters.
    bool loadCsb(const std::string& file);
    engine::Node* getRoot() const;

    std::string message;
    const char* const mTag = "AlertDailogLayer";
    // OK has been handled: the box is on its way out and takes no further answer.
    bool mClosing = false;
};
