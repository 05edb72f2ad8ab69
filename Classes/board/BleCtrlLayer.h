// The connection overlay of the menu screens: shows the board's link state, takes the board events while
// it is on screen and greets a new connection with a sweep of the board's lights.
#pragma once

#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <memory>

class BleCtrlLayer : public engine::Layer, public bluetooth_plugin::CCBluetoothDelegate
{
public:
    static BleCtrlLayer* create();

    BleCtrlLayer() = default;
    ~BleCtrlLayer() override;
    // Adds the overlay, named "BleCtrlLayer", to `screen` above what it holds so far: the same layer under
    // the same name on every screen that shows the board link; null (and nothing added) when it cannot be made.
    static BleCtrlLayer* addTo(engine::Node* screen);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Darts and test texts mean nothing on a menu screen.
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    // Sends a light command or light script and takes over the buffer. Static, so that a screen may send
    // from its own initialisation, before this layer has entered the scene.
    static void sendCommand(unsigned char* data, int length);
    // Every board light on and white, sent as the steady frame.
    static void sendSteadyWhite();

    // The end of the connect sweep: the board back to steady white.
    void ledScriptEnd(float dt);

    // Asks for a scan when a touch ends; no widget is wired to it.
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Wires nothing: the state button only shows the link state.
    void registerBtnListener();
    // Plays "btn_bleState" once over the state button; nothing schedules it.
    void showButtonAnimation(float dt);

private:
    void buttonAnimationEnd(engine::Node* sprite);
    // The state button as the layout holds it, or null.
    engine::ui::Button* findStateButton() const;

    std::unique_ptr<bluetooth_plugin::CCBluetooth> bluetooth;
    engine::ui::Button* stateButton = nullptr;
    engine::Sprite* animationSprite = nullptr;
    const char* tag = "BleCtrlLayer";
};
