#include "online/matches/OnlineCountUpGameScene.h"

#include "online/lobby/OnlineRoomScene.h"
#include "online/lobby/TitleBackScreen.h"

engine::Scene* OnlineCountUpGameScene::createScene()
{
    return TitleBackScreen::createScene("PRACTICE", [] { return OnlineRoomScene::createScene(2); });
}
