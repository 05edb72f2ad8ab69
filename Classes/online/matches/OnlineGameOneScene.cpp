#include "online/matches/OnlineGameOneScene.h"

#include "online/matches/OnlineMatchTitleScreen.h"

engine::Scene* OnlineGameOneScene::createScene()
{
    return OnlineMatchTitleScreen::createScene("01 GAME", 0);
}
