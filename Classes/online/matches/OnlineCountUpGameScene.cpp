#include "online/matches/OnlineCountUpGameScene.h"

#include "online/matches/OnlineMatchTitleScreen.h"

engine::Scene* OnlineCountUpGameScene::createScene()
{
    return OnlineMatchTitleScreen::createScene("PRACTICE", 2);
}
