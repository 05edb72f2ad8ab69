// What the party games' results screens share: the layout with the connection overlay, the board link
// (its change button means again), white board lights on entry, and the home, again and share buttons. A
// game's results screen derives from it, builds its own ranking view and names its rules object's calls.
#pragma once

#include "board/BleCtrlLayer.h"
#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "engine/Scene.h"
#include "ui/Widget.h"

#include <memory>
#include <string>

class PartyResultsScene : public engine::Layer, public bluetooth_plugin::CCBluetoothDelegate
{
public:
    void onEnter() override;

    void registerBtnListener();
    void homeBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void restartGameBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void facebookBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void afterCaptureScreen(bool succeeded, const std::string& path);

    // The board's change button means again; every other message is ignored.
    void onTest(const char* text) override;
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

protected:
    // `homeLogName` names the home button's log lines ("X::homeBtnCallback", "X::ENDED").
    explicit PartyResultsScene(const char* homeLogName) : mHomeLogName(homeLogName) {}

    // Loads the results layout sized to the screen and adds the connection overlay; false when the layout
    // has no "Scene" root.
    bool loadFrame(const char* layoutFile);
    engine::Node* panel() const;

    // --- the game's rules object and screen ---
    virtual void discardRules() = 0;
    // What home gives back besides the rules object.
    virtual void releaseResources() {}
    virtual void restartRules() = 0;
    virtual engine::Scene* createGameScene() = 0;
    // BEYOND TOP also logs the beginning of a touch on again and share.
    virtual bool logsTouchBegan() const { return false; }

    BleCtrlLayer* mBleCtrlLayer = nullptr;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    bool mIsCapturing = false;

private:
    const char* const mHomeLogName;
    // Home or again has been chosen: the screen is on its way out and takes no second choice.
    bool mLeaving = false;
};
