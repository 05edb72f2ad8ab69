// The coin of the first-throw toss: spins fast while tossed, slowly once it has landed.
#pragma once

#include "engine/Sprite.h"

class CoinSprite : public engine::Sprite
{
public:
    static CoinSprite* create();
    bool init() override;

    void toFast();
    void toSlow();

private:
    void spin(const char* animationKey);

    const char* mTag = "CoinSprite";
};
