// A screen that shows its title and a button back to the screen it came from: what an online screen shows
// while it has no more to offer. It carries the board overlay and lights the board white like every
// online screen.
#pragma once

#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <functional>
#include <string>

class TitleBackScreen : public engine::Layer
{
public:
    // `back` makes the scene that the back button fades to (0.4 s, "audio/back_listdemo.mp3").
    static engine::Scene* createScene(const std::string& title, std::function<engine::Scene*()> back);
    static TitleBackScreen* create(const std::string& title, std::function<engine::Scene*()> back);

    bool init() override;

    // Acts on the back button's tag when a touch ends.
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    const std::string& getTitle() const { return title; }

private:
    std::string title;
    std::function<engine::Scene*()> back;
};
