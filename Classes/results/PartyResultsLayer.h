// What the party games' results screens share: the layout with the connection overlay, becoming the board
// receiver on entry with white lights and the win sound, the home, again and share buttons, the board's
// change button as again, the competition ranking and the style of the result lines. A game's results
// screen derives from it and builds its own ranking view; what home and again do to the game is what the
// game that ended handed over (`PartyLeaving`).
#pragma once

#include "board/BleCtrlLayer.h"
#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "engine/Scene.h"
#include "results/PartyOutcome.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class PartyResultsLayer : public engine::Layer, public bluetooth_plugin::CCBluetoothDelegate
{
public:
    void onEnter() override;

    void onTest(const char* text) override;
    // The board's change button means again; every other message is ignored.
    void onDataResult(unsigned char* data, int length) override;
    void onConnectionStateResult(bool connected) override;

    // Wires home, again and share under "Scene"/"Panel".
    void registerBtnListener();
    void homeBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void restartGameBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void facebookBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void afterCaptureScreen(bool succeeded, const std::string& path);

    bool isCapturing() const { return mIsCapturing; }

    // Competition ranking, highest value first: equal values share a place and the next value takes its
    // position (30, 30, 12 give 1, 1, 3). The ranks come back in the order of `values`.
    static std::vector<int> rankToHigh(const std::vector<int>& values);
    // Ranks `rows` by their `value` (rankToHigh), writes each row's `rank` and hands the ranks, in the order
    // of `rows`, to `writeRanks` when there is one.
    template <class Row>
    static void rankRows(std::vector<Row>& rows, int Row::*value, void (*writeRanks)(const std::vector<int>&))
    {
        std::vector<int> values;
        for (const Row& row : rows)
            values.push_back(row.*value);
        const std::vector<int> ranks = rankToHigh(values);
        for (size_t i = 0; i < ranks.size(); ++i)
            rows[i].rank = ranks[i];
        if (writeRanks)
            writeRanks(ranks);
    }
    // One line of a player's result list: yellow, size 35, "Res/fonts/Arial Bold.ttf".
    static engine::ui::Text* resultLine(const std::string& text);
    // `pattern` (one "%d") with `value`, as the result lines show numbers.
    static std::string formatted(const char* pattern, int value);

protected:
    // The two lines home writes: at every touch event, and when the touch ends.
    struct HomeLogLines
    {
        const char* touch;
        const char* ended;
    };
    // `logsTouchBegan`: again and share also log "TouchEventType::BEGAN" when a touch on them begins.
    PartyResultsLayer(const char* tag, HomeLogLines homeLines, bool clearsCaptureOnEntry, bool logsTouchBegan);

    // Loads the results layout at the visible size and adds it, then the connection overlay; the root, or
    // null when the layout cannot be loaded.
    engine::Node* loadView(const char* file);

    const char* const mTag;
    BleCtrlLayer* mBleCtrlLayer = nullptr;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    bool mIsCapturing = false;
    // What home and again do to the game that ended.
    PartyLeaving mLeave;

private:
    const HomeLogLines mHomeLines;
    const bool mClearsCaptureOnEntry;
    const bool mLogsTouchBegan;
    // Home or again has been chosen: the screen is on its way out and takes no second choice.
    bool mLeaving = false;
};

// A party results screen that shows the `Outcome` its game hands it (`results/PartyOutcome.h`).
template <class Outcome>
class PartyResultsOf : public PartyResultsLayer
{
protected:
    using PartyResultsLayer::PartyResultsLayer;

    // A new scene holding a new `Screen` (create(), then initRankView()) that shows `outcome` and leaves as
    // it tells.
    template <class Screen>
    static engine::Scene* sceneShowing(Outcome outcome)
    {
        engine::Scene* scene = engine::Scene::create();
        if (Screen* layer = Screen::create())
        {
            layer->mLeave = outcome.leaving;
            layer->mOutcome = std::move(outcome);
            layer->initRankView();
            scene->addChild(layer);
        }
        return scene;
    }

    Outcome mOutcome;
};
