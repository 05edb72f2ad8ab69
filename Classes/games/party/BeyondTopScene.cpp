// The BEYOND TOP screen in its least form.
#include "games/party/BeyondTopScene.h"

#include "core/MainScene.h"
#include "engine/Director.h"
#include "games/party/BeyondTopGameLogic.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace engine;

Scene* BeyondTopScene::createScene()
{
    Scene* scene = Scene::create();
    if (auto* layer = create())
        scene->addChild(layer);
    return scene;
}

BeyondTopScene* BeyondTopScene::create()
{
    return createRef<BeyondTopScene>();
}

bool BeyondTopScene::init()
{
    if (!Layer::init())
        return false;
    BeyondTopGameLogic* logic = BeyondTopGameLogic::getInstance();
    logic->bingCCBluetooth();

    const Size visible = Director::getInstance()->getVisibleSize();
    auto* title = ui::Text::create("BEYOND TOP", "", 72);
    title->setName("Text_title");
    title->setPosition(Vec2(visible.width / 2, visible.height - 120));
    addChild(title);

    std::string names;
    for (const std::string& name : logic->getRoleNames())
        names += (names.empty() ? "" : "  ") + name;
    auto* players = ui::Text::create(names, "", 48);
    players->setName("Text_players");
    players->setPosition(Vec2(visible.width / 2, visible.height / 2));
    addChild(players);

    auto* home = ui::Button::create("Res/ui/button.png", "Res/ui/button_pressed.png");
    home->setName("Button_home");
    home->setTitleText("Home");
    home->setTitleFontSize(48);
    home->setContentSize(Size(320, 110));
    home->setPosition(Vec2(visible.width / 2, 140));
    home->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType event)
                                { homeBtnCallback(sender, event); });
    addChild(home);
    return true;
}

void BeyondTopScene::homeBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    BeyondTopGameLogic::removeAllData();
    // Home starts a fresh stack, so that the screens beneath the game do not pile up game after game.
    Director::getInstance()->popToRootScene();
    Director::getInstance()->replaceScene(TransitionFade::create(0.4f, MainScene::createScene()));
}
