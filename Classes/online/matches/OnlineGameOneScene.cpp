#include "online/matches/OnlineGameOneScene.h"

#include "online/lobby/OnlineRoomScene.h"
#include "online/lobby/TitleBackScreen.h"

engine::Scene* OnlineGameOneScene::createScene()
{
    return TitleBackScreen::createScene("01 GAME", [] { return OnlineRoomScene::createScene(0); });
}
