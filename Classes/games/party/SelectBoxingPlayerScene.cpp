// The BOXING role choice in its least form.
#include "games/party/SelectBoxingPlayerScene.h"

#include "audio/SoundEngine.h"
#include "engine/Director.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace engine;

Scene* SelectBoxingPlayerScene::createScene()
{
    Scene* scene = Scene::create();
    if (auto* layer = create())
        scene->addChild(layer);
    return scene;
}

SelectBoxingPlayerScene* SelectBoxingPlayerScene::create()
{
    return createRef<SelectBoxingPlayerScene>();
}

bool SelectBoxingPlayerScene::init()
{
    if (!Layer::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    auto* title = ui::Text::create("BOXING", "", 72);
    title->setName("Text_title");
    title->setPosition(Vec2(visible.width / 2, visible.height - 120));
    addChild(title);

    auto* back = ui::Button::create("Res/ui/button.png", "Res/ui/button_pressed.png");
    back->setName("Button_back");
    back->setTitleText("Back");
    back->setTitleFontSize(48);
    back->setContentSize(Size(220, 100));
    back->setPosition(Vec2(150, 990));
    back->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType event)
                                { backBtnCallback(sender, event); });
    addChild(back);
    return true;
}

void SelectBoxingPlayerScene::backBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
    Director::getInstance()->popScene();
}
