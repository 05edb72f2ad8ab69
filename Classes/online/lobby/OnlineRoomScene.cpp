#include "online/lobby/OnlineRoomScene.h"

#include "online/lobby/OnlineMenuScene.h"
#include "online/lobby/TitleBackScreen.h"

engine::Scene* OnlineRoomScene::createScene(int mode)
{
    static const char* const titles[] = {"01 GAME", "STANDARD CRICKET", "PRACTICE"};
    const char* title = mode >= 0 && mode <= 2 ? titles[mode] : "ONLINE BATTLE";
    return TitleBackScreen::createScene(title, [] { return OnlineMenuScene::createScene(); });
}
