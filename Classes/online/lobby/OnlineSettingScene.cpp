#include "online/lobby/OnlineSettingScene.h"

#include "online/lobby/OnlineMenuScene.h"
#include "online/lobby/TitleBackScreen.h"

engine::Scene* OnlineSettingScene::createScene()
{
    return TitleBackScreen::createScene("SETTING", [] { return OnlineMenuScene::createScene(); });
}
