// The marks board of the online Cricket screen: both players' marks on 20 to 15 and the bull, the targets
// closed by both struck out, drawn afresh from the online Cricket rules object at every call.
#pragma once

#include "engine/Scene.h"
#include "ui/ImageView.h"

class OnlineCricketScoreLayer : public engine::Layer
{
public:
    // Null when the board's layout cannot be loaded. The rules object must have been initialised.
    static OnlineCricketScoreLayer* create();
    bool init() override;

    // Every picture drawn again: a player out of play shows every target closed; the strike-outs are
    // hidden, then shown again for the targets closed by every player.
    void updataAllScoreArea();
    // One target (15 to 20, 25 or 50 for the bull) drawn again for every player; other numbers change
    // nothing.
    void updataScoreArea(int number);
    // The target shown closed for every player and struck out.
    void closeScoreArea(int number);
    // The spoiler marks of the players who no longer throw.
    void updataSpoiler();

    // The picture for that many marks on `view`.
    void updataScoreView(int count, engine::ui::ImageView*& view);
    // The same; `closed` is cleared when the count is below 3.
    void updataScoreView(int count, engine::ui::ImageView*& view, bool& closed);
    static const char* pictureOf(int count);

private:
    engine::Node* board() const;
    const char* const mTag = "OnlineCricketScoreLayer";
};
