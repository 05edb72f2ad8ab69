/*
 * Shows a titled screen from its layout and, when the back button's touch ends, fades to the scene
 * made by the function it was given. That function is kept from creation until the touch, so the
 * next scene is built only when the user leaves.
 */
#include "online/lobby/TitleBackScreen.h"

#include "audio/SoundEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/TitleBackSceneLayout.h"
#include "online/lobby/OnlineScreenSetup.h"
#include "ui/FindNode.h"
#include "ui/Text.h"

#include <utility>

using namespace engine;
namespace L = layouts::TitleBackScene;

Scene* TitleBackScreen::createScene(const std::string& title, std::function<Scene*()> back)
{
    Scene* scene = Scene::create();
    // A layer that fails to initialise leaves an empty scene, and the caller still gets that scene
    // to show.
    if (TitleBackScreen* layer = TitleBackScreen::create(title, std::move(back)))
        scene->addChild(layer);
    return scene;
}

TitleBackScreen* TitleBackScreen::create(const std::string& title, std::function<Scene*()> back)
{
    auto* screen = new TitleBackScreen();
    // Both members are set before init() runs, because init() writes the title into the layout's
    // text.
    screen->title = title;
    screen->back = std::move(back);
    if (!screen->init())
    {
        // The object has not been handed to the autorelease pool yet, so it is deleted directly.
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

bool TitleBackScreen::init()
{
    if (!Layer::init())
        return false;
    Node* root = OnlineScreenSetup::prepare(this, L::kFile);
    // A layout without this text or the button below is tolerated: that part is skipped and init()
    // still succeeds.
    if (auto* text = ui::findNode<ui::Text>(root, L::kTextTitle))
        text->setString(title);
    if (auto* button = ui::findNode<ui::Button>(root, L::kButtonBack))
        button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                      { newBtnCallback(sender, type); });
    return true;
}

void TitleBackScreen::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    auto* node = dynamic_cast<Node*>(sender);
    // An empty function is refused here, since calling one would throw.
    if (!node || node->getTag() != L::kTagBack || !back)
        return;
    log("TitleBackScreen: back from %s", title.c_str());
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, back()));
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
}
