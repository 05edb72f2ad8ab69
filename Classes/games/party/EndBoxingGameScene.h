// The BOXING results screen: the boxers ranked by the blood they have left, each with its picture, name,
// blood and hit count; home, again (also the board's change button) and share.
#pragma once

#include "board/BleCtrlLayer.h"
#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "engine/Scene.h"
#include "ui/Widget.h"

#include <memory>
#include <string>

class EndBoxingGameScene : public engine::Layer, public bluetooth_plugin::CCBluetoothDelegate
{
public:
    // A new scene whose ranking is built from the finished game the BOXING rules object still holds.
    static engine::Scene* createScene();
    static EndBoxingGameScene* create();

    EndBoxingGameScene() = default;
    ~EndBoxingGameScene() override;

    void onEnter() override;
    bool init() override;

    void onTest(const char* text) override;
    // The board's change button plays again.
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    void initRankView();
    // Writes each boxer's rank: by blood left, highest first, equal blood sharing a place.
    void rankToHigh();
    void registerBtnListener();
    void homeBtnCallback(engine::ui::Widget::TouchEventType type);
    void restartGameBtnCallback(engine::ui::Widget::TouchEventType type);
    void facebookBtnCallback(engine::ui::Widget::TouchEventType type);

    bool isCapturing() const { return mIsCapturing; }

private:
    BleCtrlLayer* mBleCtrlLayer = nullptr;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    bool mIsCapturing = false;
    bool mLeaving = false;
};
