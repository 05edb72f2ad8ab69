// The per-player options of an 01 game (in, out and bull rule), slid in beside the player choice; its OK
// starts the game.
#pragma once

#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class SingleModeLayer : public engine::Layer
{
public:
    // Context::mPlayerList is filled before: building reads it.
    static SingleModeLayer* createLayer(std::string mode);
    static SingleModeLayer* create();
    bool init() override;

    void btn_In_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void btn_Out_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void btn_Bull_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void btn_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    const std::string& getModeName() const { return modeName; }

private:
    // The position in `keys` of the key whose text the button shows; 0 when none matches.
    static size_t positionOf(const std::vector<std::string>& keys, engine::ui::Button* button);
    static void step(const std::vector<std::string>& keys, engine::Ref* sender);
    engine::Node* layoutRoot() const;

    std::string modeName;
};
