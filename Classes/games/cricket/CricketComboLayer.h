// The Cricket combo display: the marks of a turn's three darts as big pictures, one after the other, over
// the whole screen, for a turn of five marks or more.
#pragma once

#include "core/Score.h"
#include "engine/Ref.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

class CricketComboLayer : public engine::ui::Layout
{
public:
    // Null when the layout cannot be loaded.
    static CricketComboLayer* create();

    CricketComboLayer() = default;
    // The Cricket rules object's current turn.
    bool init() override;
    // The three darts of `turn`, read once: later changes of the turn do not reach the display.
    bool initWithTurn(const Score& turn);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void registerBtnListener() {}
    void BtnCallback() {}

    // The big picture of one stored dart (area, score).
    static const char* pictureOf(int area, int score);

protected:
    explicit CricketComboLayer(const char* tag) : mTag(tag) {}

private:
    engine::ui::ImageView* mCombo1 = nullptr;
    engine::ui::ImageView* mCombo2 = nullptr;
    engine::ui::ImageView* mCombo3 = nullptr;
    const char* const mTag = "CricketComboLayer";
};
