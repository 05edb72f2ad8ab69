// A match screen that shows the game and its two players and leaves the match by its back button: what an
// online match shows while its play is not built.
#pragma once

#include "engine/Scene.h"

#include <string>

class OnlineMatchTitleScreen
{
public:
    // The players are those of the running game's player list. The back button tells the server that
    // this device leaves the match and fades to the waiting room of `mode` (0 01, 1 Cricket, 2 count-up).
    static engine::Scene* createScene(const std::string& title, int mode);

    // The name of the text that shows player `index` (0 or 1).
    static std::string playerTextName(int index);
    // What that text shows: the nickname and the country code, or "-" without that player.
    static std::string playerText(int index);
};
