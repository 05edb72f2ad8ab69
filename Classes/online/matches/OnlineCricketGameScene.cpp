#include "online/matches/OnlineCricketGameScene.h"

#include "online/matches/OnlineMatchTitleScreen.h"

engine::Scene* OnlineCricketGameScene::createScene()
{
    return OnlineMatchTitleScreen::createScene("STANDARD CRICKET", 1);
}
