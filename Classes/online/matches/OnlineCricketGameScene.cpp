#include "online/matches/OnlineCricketGameScene.h"

#include "online/lobby/OnlineRoomScene.h"
#include "online/lobby/TitleBackScreen.h"

engine::Scene* OnlineCricketGameScene::createScene()
{
    return TitleBackScreen::createScene("STANDARD CRICKET", [] { return OnlineRoomScene::createScene(1); });
}
