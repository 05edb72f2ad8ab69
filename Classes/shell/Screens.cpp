// The shell makes the screens that the rooms below it go back or on to.
#include "core/Screens.h"

#include "online/lobby/OnlineMenuScene.h"
#include "online/lobby/OnlineRoomScene.h"
#include "setup/SelectPlayerScene.h"
#include "shell/MainScene.h"

namespace screens
{

engine::Scene* mainMenu()
{
    return MainScene::createScene();
}

engine::Scene* onlineMenu()
{
    return OnlineMenuScene::createScene();
}

engine::Scene* onlineRoom(int gameMode)
{
    return OnlineRoomScene::createScene(gameMode);
}

engine::Scene* selectPlayer(const std::string& mode)
{
    return SelectPlayerScene::createScene(mode);
}

bool startRoomMatch()
{
    return OnlineRoomScene::startRoomMatch();
}

} // namespace screens
