/*
 * Builds a plain match scene on top of `TitleBackScreen`: the title and back button come from
 * there, and two player texts are added to its screen node. The texts are taken from
 * `Context::mPlayerList` once, at creation, so the list must be filled before and later changes to
 * it do not show.
 */
#include "online/matches/OnlineMatchTitleScreen.h"

#include "core/Context.h"
#include "engine/Log.h"
#include "online/client/ExitGameProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/lobby/TitleBackScreen.h"
#include "ui/Text.h"

using namespace engine;

namespace
{
constexpr const char* kFont = "Res/fonts/Arial Bold.ttf";
constexpr float kFontSize = 56;
constexpr float kPlayerX[2] = {560, 1360};
constexpr float kPlayerY = 540;
} // namespace

Scene* OnlineMatchTitleScreen::createScene(const std::string& title, int mode)
{
    // `mode` is captured by value because the callback runs long after this call has returned.
    Scene* scene = TitleBackScreen::createScene(title,
                                                [mode]
                                                {
                                                    log("OnlineMatchTitleScreen: leaving the match");
                                                    OnlineCenter::getInstance()->send(new ExitGameProtocol(), nullptr);
                                                    return OnlineRoomScene::createScene(mode);
                                                });
    // The first child of the scene carries the content. A scene without children is returned as it
    // is, without player texts.
    Node* screen = scene->getChildren().empty() ? nullptr : scene->getChildren().front();
    if (!screen)
        return scene;
    for (int i = 0; i < 2; ++i)
    {
        auto* text = ui::Text::create(playerText(i), kFont, kFontSize);
        text->setName(playerTextName(i));
        text->setPosition(Vec2(kPlayerX[i], kPlayerY));
        screen->addChild(text);
    }
    return scene;
}

std::string OnlineMatchTitleScreen::playerTextName(int index)
{
    // Names count from one: index 0 gives "Text_player1".
    return "Text_player" + std::to_string(index + 1);
}

std::string OnlineMatchTitleScreen::playerText(int index)
{
    // With a single player in the list, index 1 yields "-", so both texts are still created.
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return "-";
    const Player& player = Context::mPlayerList[static_cast<size_t>(index)];
    return player.name + " (" + player.lang + ")";
}
