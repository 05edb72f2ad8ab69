// The Cricket marks board: every player's marks on 20 to 15 and the bull, the closed targets and the
// cut-throat spoilers, drawn afresh from the rules object.
#pragma once

#include "engine/Scene.h"

#include <string>

class CricketScoreLayer : public engine::Layer
{
public:
    // Null when the board's layout cannot be loaded.
    static CricketScoreLayer* create();
    bool init() override;

    // Every column and header drawn again; targets closed by every player shown closed.
    void updataAllScoreArea();
    // The spoiler markers of the players who no longer throw.
    void updataSpoiler();
    // One target (15 to 20, 25 or 50 for the bull) drawn again in every column; other numbers change nothing.
    void updataScoreArea(int target);
    // The target shown closed in every column, its header greyed and struck through.
    void closeScoreArea(int target);

    // The board picture for that many marks.
    static const char* pictureOf(int marks);

private:
    engine::Node* board() const;
    engine::Node* column(int player) const;
    const char* const tag = "CricketScoreLayer";
};
