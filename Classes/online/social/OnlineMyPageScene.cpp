#include "online/social/OnlineMyPageScene.h"

#include "core/MainScene.h"
#include "online/lobby/TitleBackScreen.h"

engine::Scene* OnlineMyPageScene::createScene()
{
    return TitleBackScreen::createScene("MY PAGE", [] { return MainScene::createScene(); });
}
